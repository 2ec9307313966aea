/*
 * Drives audio sources through whole game frames and checks what they report and what reaches the
 * device. A test takes a source from an AudioWorld, starts it, steps the world with Frames, then
 * reads the source's state or the recorded samples in w.output. The Playback tests look at state
 * alone, because they run both with and without a recording device; the Mixing tests need the
 * recording one. One frame is 735 sample frames at 44100 a second, so 60 frames make a second and
 * each adds 1470 interleaved floats to the output.
 */
#include <gtest/gtest.h>

#include "AudioTestKit.h"
#include "engine/audio/Limiter.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using namespace vantage;
using namespace vantage::testing;

namespace {

// Frames after which the source stops playing; -1 when it still plays after `limit` frames.
int FramesUntilSilent(AudioWorld& w, AudioSource* s, int limit = 400) {
    // Steps before it looks, so the result counts the frame in which the sound ended. A source
    // that is already silent gives 1, not 0.
    for (int i = 1; i <= limit; ++i) {
        w.Frames(1);
        if (!s->IsPlaying()) return i;
    }
    return -1;
}

class Playback : public ::testing::TestWithParam<bool> {  // the parameter: a recording device
protected:
    // GoogleTest sets the parameter before it builds the fixture, so GetParam() can be used in a
    // member initializer.
    AudioWorld w{GetParam()};
    ClipPtr halfSecond = ConstantClip(0.5);
};

}  // namespace

TEST_P(Playback, ClipPlaysForItsLengthInRealTime) {
    AudioSource* s = w.Source(halfSecond);
    EXPECT_FALSE(s->IsPlaying());
    s->Play();
    EXPECT_TRUE(s->IsPlaying());
    w.Frames(15);
    EXPECT_NEAR(s->PlaybackTime(), 0.25f, 1e-6);
    // 15 frames have gone by and 15 are left: 30 frames of 1/60 s make up the clip's 0.5 s.
    EXPECT_EQ(FramesUntilSilent(w, s), 15);
}

TEST_P(Playback, TimeScaleDoesNotSlowTheSound) {
    AudioSource* s = w.Source(halfSecond);
    // At scale 0 game time stands still, so a source that counted scaled time would never finish
    // and FramesUntilSilent would return -1.
    Time::SetTimeScale(0);
    s->Play();
    EXPECT_EQ(FramesUntilSilent(w, s), 30);
}

TEST_P(Playback, PlayDelayedWaitsThenPlaysTheWholeClip) {
    AudioSource* s = w.Source(halfSecond);
    s->PlayDelayed(0.25f);
    EXPECT_TRUE(s->IsPlaying()) << "a waiting clip counts as playing";
    w.Frames(15);
    EXPECT_EQ(s->PlaybackTime(), 0.0f) << "still waiting";
    w.Frames(1);
    EXPECT_GT(s->PlaybackTime(), 0.0f);
    EXPECT_EQ(FramesUntilSilent(w, s), 29);  // 0.25 s + 0.5 s = 45 frames in all
}

TEST_P(Playback, PlayAgainRestartsFromTheStart) {
    AudioSource* s = w.Source(halfSecond);
    s->Play();
    w.Frames(20);
    s->Play();
    EXPECT_EQ(s->PlaybackTime(), 0.0f);
    // 10 frames would be left without the second Play; the full 30 show that it began again.
    EXPECT_EQ(FramesUntilSilent(w, s), 30);
}

TEST_P(Playback, LoopKeepsPlayingUntilStoppedOrUnlooped) {
    AudioSource* s = w.Source(halfSecond);
    s->loop = true;
    s->Play();
    w.Frames(100);  // 1.666 s: three times round and a bit
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_NEAR(s->PlaybackTime(), 1.0f / 6.0f, 1e-5);
    s->loop = false;  // ends at the end of the current pass
    // The clip is 30 frames long, so 100 frames are three passes and 10 frames; 20 remain of the
    // fourth pass.
    EXPECT_EQ(FramesUntilSilent(w, s), 20);

    s->loop = true;
    s->Play();
    w.Frames(3);
    s->Stop();
    EXPECT_FALSE(s->IsPlaying());
    // A further frame shows that the looping clip does not come back after Stop.
    w.Frames(1);
    EXPECT_FALSE(s->IsPlaying());
}

TEST_P(Playback, OneShotsOverlapTheClipAndEachOther) {
    AudioSource* s = w.Source(halfSecond);
    s->Play();
    w.Frames(20);
    // The one-shots last 15 and 30 frames and start when the clip has 10 left. After those 10
    // frames they have 5 and 20 to go, so the longer one decides when the source falls silent.
    // PlaybackTime follows the clip alone and is back at 0 by then.
    s->PlayOneShot(ClipRef(ConstantClip(0.25)), 0.5f);
    s->PlayOneShot(ClipRef(ConstantClip(0.5)));
    EXPECT_FLOAT_EQ(s->PlaybackTime(), 20 * 735 / 44100.0f) << "a one-shot does not restart the clip";
    w.Frames(10);  // the clip ends; both one-shots still sound
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_EQ(s->PlaybackTime(), 0.0f);
    EXPECT_EQ(FramesUntilSilent(w, s), 20);
}

TEST_P(Playback, StopSilencesOneShotsToo) {
    // With no clip of its own, the source can only count as playing because of the one-shot.
    AudioSource* s = w.Source(nullptr);
    s->PlayOneShot(ClipRef(halfSecond));
    EXPECT_TRUE(s->IsPlaying());
    s->Stop();
    EXPECT_FALSE(s->IsPlaying());
}

TEST_P(Playback, PauseHoldsThePlaceAndUnPauseGoesOn) {
    AudioSource* s = w.Source(halfSecond);
    s->Play();
    w.Frames(10);
    s->Pause();
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_TRUE(s->IsPaused());
    w.Frames(50);
    EXPECT_NEAR(s->PlaybackTime(), 10 * kFrame, 1e-5);
    s->UnPause();
    // 10 frames before the pause and 20 after it make the whole 30; the 50 paused frames use up
    // nothing.
    EXPECT_EQ(FramesUntilSilent(w, s), 20);
}

TEST_P(Playback, PlayOnAwakePlaysEachTimeTheSourceBecomesActive) {
    AudioSource* s = w.Source(halfSecond, true);
    EXPECT_TRUE(s->IsPlaying());
    s->gameObject().SetActive(false);
    EXPECT_FALSE(s->IsPlaying()) << "deactivating stops the sound";
    w.Frames(5);
    s->gameObject().SetActive(true);
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_EQ(s->PlaybackTime(), 0.0f);
}

TEST_P(Playback, InactiveSourceRefusesToPlay) {
    // The refusal is expected here, so it is kept off stderr. Clearing the log first means that an
    // earlier test's message cannot satisfy the check below.
    Log::SetEchoToStderr(false);
    Log::Clear();
    AudioSource* s = w.Source(halfSecond);
    s->SetEnabled(false);
    s->Play();
    s->PlayOneShot(ClipRef(halfSecond));
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_TRUE(Log::Contains("inactive audio source of \"Speaker\""));
    Log::SetEchoToStderr(true);
}

TEST_P(Playback, SourceWithoutAClipPlaysNothing) {
    AudioSource* s = w.Source(nullptr);
    s->Play();
    EXPECT_FALSE(s->IsPlaying());
    w.Frames(2);
}

TEST_P(Playback, DestroyingAPlayingSourceIsSafe) {
    AudioSource* s = w.Source(halfSecond);
    // A looping clip does not end by itself, so an empty active list after three frames must come
    // from the destruction.
    s->loop = true;
    s->Play();
    w.runtime().GetWorld().Destroy(&s->gameObject());
    w.Frames(3);
    EXPECT_TRUE(AudioSource::Active().empty());
}

// Bool() runs each Playback test with false and with true, and the lambda turns the value into the
// last part of the test's name.
INSTANTIATE_TEST_SUITE_P(SilentAndMixing, Playback, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Mixing" : "Silent"; });

TEST(PlayState, IsTheSameWithAndWithoutADevice) {
    // The same busy sequence on both devices, compared frame by frame.
    auto run = [](bool recording) {
        AudioWorld w(recording);
        AudioSource* a = w.Source(ConstantClip(0.3));
        AudioSource* b = w.Source(ConstantClip(0.2));
        std::vector<std::pair<bool, float>> trace;
        for (int frame = 0; frame < 120; ++frame) {
            if (frame == 0) a->Play();
            if (frame == 5) b->PlayDelayed(0.1f);
            if (frame == 10) a->PlayOneShot(ClipRef(ConstantClip(0.4)));
            if (frame == 30) {
                b->loop = true;
                b->Play();
            }
            if (frame == 50) b->Pause();
            if (frame == 70) b->UnPause();
            if (frame == 90) b->Stop();
            // Each action above is taken before the frame is run, so its effect shows in the same
            // trace entry. Every third frame, starting with frame 0, lasts 0.021 s, so that the
            // steps do not all fall on equal boundaries.
            w.runtime().Frame(frame % 3 ? kFrame : 0.021f);  // uneven frames
            trace.emplace_back(a->IsPlaying(), a->PlaybackTime());
            trace.emplace_back(b->IsPlaying(), b->PlaybackTime());
        }
        return trace;
    };
    // The floats are compared exactly: both worlds must do the same arithmetic on time, not merely
    // come close.
    EXPECT_EQ(run(false), run(true));
}

TEST(Mixing, DeviceGetsExactlyTheFramesOfRealTime) {
    AudioWorld w(true);
    // 1/144 s is 306.25 sample frames: the quarter frames must add up, not be lost.
    w.runtime().RunFrames(144, 1.0f / 144.0f);
    // Two floats make one sample frame. Dropping the quarter each time would give 144 * 306 =
    // 44064, which is 36 short and far outside the tolerance.
    EXPECT_NEAR(double(w.output.size()) / 2, 44100.0, 1.0);
}

TEST(Mixing, SourcesAddUpScaledByVolumeAndMasterVolume) {
    AudioWorld w(true);
    AudioSource* a = w.Source(ConstantClip(1.0, 0.4));
    AudioSource* b = w.Source(ConstantClip(1.0, 0.2));
    a->volume = 0.5f;
    w.system().SetMasterVolume(0.5f);
    a->Play();
    b->Play();
    b->PlayOneShot(ClipRef(ConstantClip(1.0, 0.2)), 0.5f);
    w.Frames(1);
    ASSERT_EQ(w.output.size(), 735u * 2);
    // Source volume scales the clip, the one-shot's own volume scales the one-shot, and the master
    // volume scales the sum: 0.5 * (0.2 + 0.2 + 0.1) = 0.25.
    const float expected = 0.5f * (0.4f * 0.5f + 0.2f + 0.2f * 0.5f);
    EXPECT_NEAR(w.output[0], expected, 1e-6);
    EXPECT_NEAR(w.output[1], expected, 1e-6);
    a->mute = true;
    // Emptied so that index 0 is the first sample mixed after muting.
    w.output.clear();
    w.Frames(1);
    EXPECT_NEAR(w.output[0], 0.5f * (0.2f + 0.1f), 1e-6);
}

TEST(Mixing, SilenceAfterTheClipAndThePartialLastFrame) {
    AudioWorld w(true);
    AudioSource* s = w.Source(ConstantClip(1000.0 / kAudioSampleRate, 0.5f));  // 1000 frames
    s->Play();
    w.Frames(2);
    ASSERT_EQ(w.output.size(), 1470u * 2);
    // Sample frame n starts at index 2 * n. The clip's last frame, 999, falls inside the second
    // block, which must be filled up with silence from 1000 on.
    EXPECT_EQ(w.output[2 * 999], 0.5f);
    EXPECT_EQ(w.output[2 * 1000], 0.0f);
    EXPECT_EQ(w.output.back(), 0.0f);
}

TEST(Mixing, DelayIsExactToTheSampleFrame) {
    AudioWorld w(true);
    AudioSource* s = w.Source(ConstantClip(1.0, 0.5f));
    s->PlayDelayed(100.0f / kAudioSampleRate);
    w.Frames(1);
    // A delay of 100 sample frames leaves 0 to 99 silent, so the sound begins in the middle of a
    // block, not at its edge.
    EXPECT_EQ(w.output[2 * 99], 0.0f);
    EXPECT_EQ(w.output[2 * 100], 0.5f);
}

TEST(Mixing, LoudMixIsHeldUnderFullScale) {
    AudioWorld w(true);
    // Four clips of 0.9 add up to 3.6. Every sample is checked, so the limit has to hold from the
    // very first one.
    for (int i = 0; i < 4; ++i) w.Source(ConstantClip(1.0, 0.9f))->Play();
    w.Frames(1);
    for (float v : w.output) ASSERT_NEAR(v, Limiter::kCeiling, 1e-6);
}

TEST(Mixing, StereoClipKeepsItsChannels) {
    AudioWorld w(true);
    auto clip = std::make_shared<AudioClip>();
    clip->channels = 2;
    clip->samples = std::vector<float>(2 * 2000, 0.0f);
    // Left and right differ in size and sign, so swapped or averaged channels would show.
    for (int i = 0; i < 2000; ++i) clip->samples[size_t(2 * i)] = 0.3f, clip->samples[size_t(2 * i + 1)] = -0.6f;
    w.Source(clip)->Play();
    w.Frames(1);
    EXPECT_FLOAT_EQ(w.output[0], 0.3f);
    EXPECT_FLOAT_EQ(w.output[1], -0.6f);
}
