#include <gtest/gtest.h>

#include "AudioTestKit.h"
#include "engine/audio/AudioMath.h"
#include "engine/core/GameObject.h"

using namespace vantage;
using namespace vantage::testing;

TEST(AudioMath, DistanceAttenuation) {
    struct Case { float distance, minD, maxD, expected; };
    const Case cases[] = {
        {0, 1, 500, 1},        {1, 1, 500, 1},         {2, 1, 500, 0.5f},   {10, 2, 500, 0.2f},
        {1000, 1, 100, 0.01f}, {50, 5, 5, 1}, {50, 5, 2, 1},       {3, 0, 10, 1.0f / 3000},  // min 0 is taken as 1 mm
    };
    for (const Case& c : cases)
        EXPECT_NEAR(DistanceAttenuation(c.distance, c.minD, c.maxD), c.expected, 1e-6)
            << c.distance << " " << c.minD << " " << c.maxD;
}

TEST(AudioMath, PanFollowsTheListenersRight) {
    const ListenerPose ears{{0, 0, 0}, {1, 0, 0}};
    EXPECT_NEAR(PanOf(ears, {5, 0, 0}), 1, 1e-6);
    EXPECT_NEAR(PanOf(ears, {-5, 0, 0}), -1, 1e-6);
    EXPECT_NEAR(PanOf(ears, {0, 0, 5}), 0, 1e-6);
    EXPECT_NEAR(PanOf(ears, {0, 0, -5}), 0, 1e-6);
    EXPECT_NEAR(PanOf(ears, {1, 0, 1}), 0.70710678f, 1e-5);
    EXPECT_EQ(PanOf(ears, {0, 0, 0}), 0) << "a source at the listener is centred";
    const ListenerPose turned{{0, 0, 0}, {0, 0, -1}};  // facing +X: its right is -Z
    EXPECT_NEAR(PanOf(turned, {0, 0, -3}), 1, 1e-6);
}

TEST(AudioMath, BlendGain) {
    struct Case { float volume, blend, attenuation, pan, left, right; };
    const Case cases[] = {
        {1, 0, 0.1f, 1, 1, 1},            // flat: distance and direction are ignored
        {0.5f, 0, 0.1f, -1, 0.5f, 0.5f},
        {1, 1, 0.25f, 0, 0.25f, 0.25f},   // positional, straight ahead
        {1, 1, 1, 1, 0, 1},               // hard right: the left channel fades out
        {1, 1, 1, -0.5f, 1, 0.5f},
        {1, 0.5f, 0.2f, 1, 0.3f, 0.6f},   // half positional: loudness 0.6, pan 0.5
        {2, 0, 1, 0, 1, 1},               // volume is clamped to 0..1
        {-1, 0, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const StereoGain g = BlendGain(c.volume, c.blend, c.attenuation, c.pan);
        EXPECT_NEAR(g.left, c.left, 1e-6) << c.volume << " " << c.blend << " " << c.attenuation << " " << c.pan;
        EXPECT_NEAR(g.right, c.right, 1e-6) << c.volume << " " << c.blend << " " << c.attenuation << " " << c.pan;
    }
}

TEST(AudioMath, PositionalSourceIsHeardFromTheListener) {
    AudioWorld w(true);
    GameObject* camera = w.runtime().GetWorld().CreateObject("Camera");
    camera->AddComponent<AudioListener>();
    AudioSource* s = w.Source(ConstantClip(1.0, 0.5f));
    s->spatialBlend = 1;
    s->minDistance = 2;
    s->transform().SetPosition({10, 0, 0});  // to the right, five times the full-loudness distance
    s->Play();
    w.Frames(1);
    EXPECT_NEAR(w.output[0], 0.0f, 1e-6);
    EXPECT_NEAR(w.output[1], 0.5f * 0.2f, 1e-6);

    // The listener walks up to it and turns its back (right now points to -X).
    camera->transform().SetPosition({9, 0, 0});
    camera->transform().SetEulerAngles({0, 180, 0});
    w.output.clear();
    w.Frames(1);
    EXPECT_NEAR(w.output[0], 0.5f, 1e-5);
    EXPECT_NEAR(w.output[1], 0.0f, 1e-5);

    // Without a listener a positional sound is heard flat.
    camera->SetActive(false);
    w.output.clear();
    w.Frames(1);
    EXPECT_NEAR(w.output[0], 0.5f, 1e-6);
    EXPECT_NEAR(w.output[1], 0.5f, 1e-6);
}
