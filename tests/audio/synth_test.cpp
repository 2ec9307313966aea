/*
 * Checks the built-in clips as data, without playing them. Most tests walk the BuiltInClips()
 * table and fetch each clip by name from the shared ClipLibrary, then measure its samples: length,
 * peak, loudness, how it ends or loops, and whether making it again gives the same result. The
 * table's loops flag decides which ending rule applies to a clip.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/ClipSynth.h"

using namespace vantage;

namespace {

// Root mean square over the samples of all channels together. The divisor is at least 1, so an
// empty clip gives 0 instead of dividing by zero.
double Rms(const AudioClip& c) {
    double sum = 0;
    for (float s : c.samples) sum += double(s) * s;
    return std::sqrt(sum / std::max<size_t>(1, c.samples.size()));
}

// Largest jump between neighbouring frames of one channel, and the jump across the loop seam.
struct Jumps { float inside = 0, seam = 0; };
// For one channel holding 0, 0.2, 0.1 the largest inside jump is 0.2 and the seam, from the last
// frame back to the first, is 0.1.
Jumps JumpsOf(const AudioClip& c, int channel) {
    Jumps j;
    const int n = c.FrameCount();
    for (int i = 1; i < n; ++i) j.inside = std::max(j.inside, std::fabs(c.At(i, channel) - c.At(i - 1, channel)));
    j.seam = std::fabs(c.At(0, channel) - c.At(n - 1, channel));
    return j;
}

}  // namespace

TEST(BuiltInClips, EveryGameSoundIsThereWithItsLength) {
    const std::map<std::string, double> seconds = {
        {"rifle_shot", 1.4},   {"pistol_shot", 0.6},  {"bullet_flight", 1.2}, {"impact_flesh", 0.35},
        {"impact_stone", 0.45}, {"impact_metal", 1.0}, {"button_click", 0.06}, {"music_loop", 10.0},
        {"car_engine", 1.0},   {"zombie_scream", 1.8}, {"empty_click", 0.12}, {"reload", 1.0},
        {"zombie_attack", 0.45}, {"zombie_death", 1.3},
    };
    ClipLibrary& library = ClipLibrary::Get();
    for (const auto& [name, length] : seconds) {
        ClipPtr clip = library.Find(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->name, name);
        EXPECT_NEAR(clip->Length(), length, 0.001) << name;
    }
    // Equal counts make a new built-in clip fail here until its length is added to the map above.
    EXPECT_EQ(BuiltInClips().size(), seconds.size());
}

TEST(BuiltInClips, AreAudibleAndNeverClip) {
    for (const BuiltInClip& b : BuiltInClips()) {
        ClipPtr clip = ClipLibrary::Get().Find(b.name);
        ASSERT_TRUE(clip) << b.name;
        float peak = 0;
        for (float s : clip->samples) {
            // Needed as a check of its own: std::max(peak, NaN) keeps the old peak, so a NaN
            // sample would go unnoticed below.
            ASSERT_TRUE(std::isfinite(s)) << b.name;
            peak = std::max(peak, std::fabs(s));
        }
        EXPECT_GT(peak, 0.5f) << b.name;
        EXPECT_LE(peak, 1.0f) << b.name;
        // The peak alone could come from a single spike. One sample of 0.6 among 44100 has an RMS
        // of only about 0.003.
        EXPECT_GT(Rms(*clip), 0.02) << b.name;
    }
}

TEST(BuiltInClips, OneShotsEndInSilenceAndLoopsHaveNoSeam) {
    for (const BuiltInClip& b : BuiltInClips()) {
        ClipPtr clip = ClipLibrary::Get().Find(b.name);
        for (int ch = 0; ch < clip->channels; ++ch) {
            if (b.loops) {
                const Jumps j = JumpsOf(*clip, ch);
                // Going round the loop must be no rougher than playing through it.
                EXPECT_LE(j.seam, j.inside) << b.name;
                // The absolute limit is there for noisy loops, whose large inside jumps would let
                // a loud seam pass the comparison above.
                EXPECT_LT(j.seam, 0.05f) << b.name;
            } else {
                EXPECT_NEAR(clip->At(clip->FrameCount() - 1, ch), 0.0f, 1e-6) << b.name << " ends with a click";
            }
        }
    }
}

TEST(BuiltInClips, SynthesisIsTheSameEveryTime) {
    for (const BuiltInClip& b : BuiltInClips()) {
        const AudioClip again = b.make();
        // Samples are compared exactly, so a generator that uses noise must produce the same
        // sequence on each call.
        EXPECT_EQ(again.samples, ClipLibrary::Get().Find(b.name)->samples) << b.name;
    }
}

TEST(BuiltInClips, TheMusicIsStereo) {
    ClipPtr music = ClipLibrary::Get().Find("music_loop");
    EXPECT_EQ(music->channels, 2);
    double difference = 0;
    for (int i = 0; i < music->FrameCount(); ++i) difference += std::fabs(music->At(i, 0) - music->At(i, 1));
    // The mean difference per frame is tested, so a few stray samples are not enough to pass as
    // stereo.
    EXPECT_GT(difference / music->FrameCount(), 1e-3) << "the two channels should not be identical";
}
