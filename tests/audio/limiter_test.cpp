// The master bus: the loudest mixes the game makes stay under full scale without wrapping, and
// a mix that stays quiet is not touched.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/Limiter.h"
#include "tests/audio/AudioTestKit.h"
#include "tests/common/CaseName.h"

using namespace vantage;
using namespace vantage::testing;

namespace {

constexpr float kMusicCap = 0.25f;  // a mission's music is never louder

ClipPtr Clip(const char* name) {
    ClipPtr clip = ClipLibrary::Get().Find(name);
    EXPECT_TRUE(clip) << name;
    return clip;
}

int LoudestFrame(const AudioClip& clip) {
    int loudest = 0;
    for (int f = 0; f < clip.FrameCount(); ++f)
        if (std::fabs(clip.At(f, 0)) > std::fabs(clip.At(loudest, 0))) loudest = f;
    return loudest;
}

// A mix of the player's shots heard flat at the ear (the weapon sits inside its full-loudness
// distance), and the music: what the mixer gets before the master bus.
struct MixCase {
    const char* name;
    int shots;           // rifle shots at full volume, each starting at the previous one's peak
    float shotVolume;    // the source's volume × the game's effects volume
    float musicVolume;
};
void PrintTo(const MixCase& c, std::ostream* os) { *os << c.name; }

class LoudMix : public ::testing::TestWithParam<MixCase> {
protected:
    /// Plays the case for `seconds` and returns what the mixer summed, frame by frame, beside
    /// what the device was given in `w.output`.
    std::vector<float> Play(AudioWorld& w, float seconds) {
        const MixCase& c = GetParam();
        const ClipPtr shot = Clip("rifle_shot");
        const ClipPtr music = Clip("music_loop");
        const int apart = LoudestFrame(*shot);
        for (int i = 0; i < c.shots; ++i) {
            AudioSource* s = w.Source(shot);
            s->volume = c.shotVolume;
            s->PlayDelayed(float(i * apart) / kAudioSampleRate);
        }
        if (c.musicVolume > 0) {
            AudioSource* m = w.Source(music);
            m->group = AudioGroup::Music;
            m->loop = true;
            m->volume = c.musicVolume;
            m->Play();
        }
        w.Frames(int(std::lround(seconds * 60)));
        std::vector<float> summed(w.output.size(), 0.0f);
        for (size_t i = 0; i < summed.size(); ++i) {
            const int frame = int(i / 2), channel = int(i % 2);
            double sum = 0;
            for (int s = 0; s < c.shots; ++s)
                if (const int f = frame - s * apart; f >= 0 && f < shot->FrameCount())
                    sum += c.shotVolume * shot->At(f, channel);
            if (c.musicVolume > 0) sum += c.musicVolume * music->At(frame % music->FrameCount(), channel);
            summed[i] = float(sum);
        }
        return summed;
    }
};

TEST_P(LoudMix, StaysUnderFullScaleWithoutWrappingOrLosingThePunch) {
    AudioWorld w(true);
    const std::vector<float> summed = Play(w, 1.5f);
    ASSERT_EQ(summed.size(), w.output.size());
    float loudestIn = 0, loudestOut = 0;
    for (size_t i = 0; i < summed.size(); ++i) {
        const float in = summed[i], out = w.output[i];
        loudestIn = std::max(loudestIn, std::fabs(in));
        loudestOut = std::max(loudestOut, std::fabs(out));
        ASSERT_LT(std::fabs(out), 1.0f) << "sample " << i << " of " << in;
        // Wrapped or folded samples change sign or grow; a limited one only shrinks towards 0.
        ASSERT_GE(out * in, 0.0f) << "sample " << i;
        ASSERT_LE(std::fabs(out), std::fabs(in) + 1e-6f) << "sample " << i;
    }
    EXPECT_GT(loudestIn, 1.0f) << "the case is not loud enough to test the bus";
    // The shot is still as loud as the bus allows.
    EXPECT_GT(loudestOut, 0.95f * Limiter::kCeiling);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoudMix,
    ::testing::Values(MixCase{"shot_and_music_at_the_cap", 1, 1.0f, kMusicCap},
                      MixCase{"two_shots_and_music_at_the_cap", 2, 1.0f, kMusicCap},
                      MixCase{"four_shots_at_once", 4, 1.0f, 0.0f}),
    vantage::test::CaseName());

// A quiet mix: alone, and after a loud shot has died away, every sample is what was summed.
struct QuietCase {
    const char* name;
    float loudFirstSeconds;  // loud shots this long before the quiet sound; 0 for none
};
void PrintTo(const QuietCase& c, std::ostream* os) { *os << c.name; }

class QuietMix : public ::testing::TestWithParam<QuietCase> {};

TEST_P(QuietMix, PassesUnchanged) {
    AudioWorld w(true);
    if (const float before = GetParam().loudFirstSeconds; before > 0) {
        for (int i = 0; i < 3; ++i) w.Source(Clip("rifle_shot"))->Play();
        w.Frames(int(std::lround(before * 60)));
        w.output.clear();
    }
    const ClipPtr shot = Clip("rifle_shot");
    AudioSource* quiet = w.Source(shot);
    quiet->volume = 0.5f;  // the shot at half the effects volume
    quiet->Play();
    w.Frames(30);
    float loudest = 0;
    for (size_t i = 0; i < w.output.size(); ++i) {
        const int frame = int(i / 2);
        const float expected = frame < shot->FrameCount() ? 0.5f * shot->At(frame, int(i % 2)) : 0.0f;
        ASSERT_NEAR(w.output[i], expected, 1e-7f) << "sample " << i;
        loudest = std::max(loudest, std::fabs(expected));
    }
    EXPECT_GT(loudest, 0.4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuietMix,
                         ::testing::Values(QuietCase{"alone", 0}, QuietCase{"after_loud_shots_died_away", 2.0f}),
                         vantage::test::CaseName());

}  // namespace
