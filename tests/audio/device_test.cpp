#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "AudioTestKit.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"

using namespace vantage;
using namespace vantage::testing;

namespace {
// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old, had_ = true;
        setenv(name, value, 1);
    }
    ~ScopedEnv() { had_ ? setenv(name_, old_.c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::string old_;
    bool had_ = false;
};
}  // namespace

TEST(AudioDevice, HeadlessIsSilent) {
    auto device = OpenAudioDevice(true);
    EXPECT_EQ(device->Name(), "silent");
    EXPECT_FALSE(device->WantsSamples());
}

TEST(AudioDevice, NoSoundDeviceFallsBackToSilentWithAWarning) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no_such_driver");
    Log::SetEchoToStderr(false);
    Log::Clear();
    auto device = OpenAudioDevice(false);
    EXPECT_EQ(device->Name(), "silent");
    EXPECT_TRUE(Log::Contains("the game plays silently"));
    Log::SetEchoToStderr(true);
}

TEST(AudioDevice, SdlDeviceTakesTheMix) {
    // SDL's dummy driver consumes sound like real hardware without needing any.
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    std::string error;
    auto device = OpenSdlAudioDevice(error);
    if (!device) GTEST_SKIP() << error;
    EXPECT_TRUE(device->WantsSamples());
    EXPECT_NE(device->Name().find("dummy"), std::string::npos);
    Runtime runtime;
    AudioSystem system(std::move(device));
    runtime.AddSystem(&system);
    GameObject* o = runtime.GetWorld().CreateObject("Music");
    auto* s = o->AddComponent<AudioSource>();
    s->clip = "music_loop";
    s->loop = true;
    s->Play();
    runtime.RunFrames(30, kFrame);
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_NEAR(s->PlaybackTime(), 0.5f, 1e-4);
}

// The window's first frame does not wait for the sound card: the device opens on another thread
// and is taken at the end of a later frame, the voices keeping their play state meanwhile.
struct BackgroundOpenCase {
    const char* name;
    const char* driver;
    bool opens;
};
const BackgroundOpenCase kBackgroundOpens[] = {{"dummy_driver_opens", "dummy", true},
                                               {"no_driver_stays_silent", "no_such_driver", false}};
class BackgroundOpen : public ::testing::TestWithParam<BackgroundOpenCase> {};

TEST_P(BackgroundOpen, TheDeviceIsTakenOnALaterFrame) {
    const BackgroundOpenCase& c = GetParam();
    ScopedEnv driver("SDL_AUDIODRIVER", c.driver);
    Log::SetEchoToStderr(false);
    Log::Clear();
    Runtime runtime;
    AudioSystem system(std::make_unique<SilentAudioDevice>());
    runtime.AddSystem(&system);
    auto* s = runtime.GetWorld().CreateObject("Music")->AddComponent<AudioSource>();
    s->clip = "music_loop";
    s->loop = true;
    s->Play();
    system.OpenDeviceInBackground();
    EXPECT_EQ(system.Device().Name(), "silent") << "nothing waits for the device";
    // Frames go on (a bounded number, a little apart) until the opening has come back.
    for (int i = 0; i < 500 && system.Device().Name() == "silent" && !Log::Contains("plays silently"); ++i) {
        runtime.RunFrames(1, kFrame);
        SDL_Delay(2);
    }
    EXPECT_EQ(system.Device().Name() != "silent", c.opens);
    EXPECT_EQ(Log::Contains("the game plays silently"), !c.opens);
    EXPECT_TRUE(s->IsPlaying());
    runtime.RemoveSystem(&system);
    Log::SetEchoToStderr(true);
}
INSTANTIATE_TEST_SUITE_P(Drivers, BackgroundOpen, ::testing::ValuesIn(kBackgroundOpens),
                         [](const auto& info) { return std::string(info.param.name); });
