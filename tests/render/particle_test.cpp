// The particle pool's lifetime, its fixed block and the ground plane; an emitter's burst, rate,
// colour and size over life, and what the headless views count.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/core/Random.h"
#include "engine/render/ViewBuilder.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/render/effects/ParticlePool.h"

namespace vantage::test {
namespace {

// Steps particle pools by hand and emitters by whole frames, then looks at what is alive and
// where. A pool test reserves its block, spawns until refused and passes Step a ParticleMotion;
// the one made here has no gravity, for tests where only age matters. An emitter test places an
// emitter in the world, lets frames run it and reads its particles, or has the ViewBuilder turn
// them into batches and counts.
ParticleMotion Still() {
    ParticleMotion m;
    m.gravity = Vec3(0);
    return m;
}

TEST(ParticlePool, ParticlesDieAtTheEndOfTheirOwnLife) {
    ParticlePool pool;
    pool.Reserve(8);
    for (float life : {0.1f, 0.25f, 0.5f}) ASSERT_TRUE(pool.Spawn(Vec3(0), Vec3(0), life));
    // The running times fall between the lifetimes of 0.1, 0.25 and 0.5 s, so no result hangs on
    // rounding at the moment of death.
    const float steps[] = {0.05f, 0.1f, 0.15f, 0.1f, 0.2f};  // to 0.05, 0.15, 0.3, 0.4, 0.6 s
    const size_t expected[] = {3, 2, 1, 1, 0};
    for (size_t step = 0; step < 5; ++step) {
        pool.Step(steps[step], Still());
        EXPECT_EQ(pool.Count(), expected[step]) << "after step " << step;
    }
    // The pool is empty by now with room for eight, so the refusal is for the zero life and not
    // for want of space.
    EXPECT_FALSE(pool.Spawn(Vec3(0), Vec3(0), 0)) << "a particle with no life is not made";
}

TEST(ParticlePool, AFullPoolRefusesAndReusesFreedSlotsWithoutGrowing) {
    ParticlePool pool;
    pool.Reserve(4);
    const Particle* block = &pool[0];
    // The x position serves as a name: 0 and 1 live 0.1 s, 2 and 3 live 1 s.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(pool.Spawn(Vec3(float(i)), Vec3(0), i < 2 ? 0.1f : 1.0f));
    EXPECT_FALSE(pool.Spawn(Vec3(9), Vec3(0), 1));
    pool.Step(0.2f, Still());  // the first two die: the survivors move into their slots
    ASSERT_EQ(pool.Count(), 2u);
    // Summed because the order of the survivors is left open; from 0 to 3 only 2 and 3 add up to
    // 5.
    EXPECT_EQ(pool[0].position.x + pool[1].position.x, 5.0f) << "the survivors are the ones at 2 and 3";
    EXPECT_TRUE(pool.Spawn(Vec3(7), Vec3(0), 1));
    EXPECT_TRUE(pool.Spawn(Vec3(8), Vec3(0), 1));
    EXPECT_FALSE(pool.Spawn(Vec3(9), Vec3(0), 1));
    EXPECT_EQ(pool.Capacity(), 4u);
    EXPECT_EQ(&pool[0], block) << "the block was never made again";
}

TEST(ParticlePool, GravityAndDragMoveParticles) {
    ParticlePool pool;
    pool.Reserve(2);
    pool.Spawn(Vec3(0, 10, 0), Vec3(4, 0, 0), 10);
    ParticleMotion m;
    m.drag = 0.5f;
    for (int i = 0; i < 60; ++i) pool.Step(1.0f / 60, m);
    // A free fall covers about 4.9 units in a second; the limit of 3 leaves room for the drag.
    EXPECT_LT(pool[0].position.y, 10 - 3.0f) << "about half of g in a second";
    EXPECT_LT(pool[0].velocity.x, 4 * 0.7f) << "drag slowed it";
    // Losing speed at 0.5 a second leaves about 0.61 of it after one second, 2.4 of the 4, between
    // the limits of 2.0 and 2.8.
    EXPECT_GT(pool[0].velocity.x, 4 * 0.5f);
}

struct GroundCase {
    const char* name;
    float bounce;
    bool expectRiseAfterLanding;
    bool endOnLanding = false;
};

class ParticleGround : public ::testing::TestWithParam<GroundCase> {};

TEST_P(ParticleGround, AParticleNeverSinksBelowTheGroundAndLandsOnce) {
    ParticlePool pool;
    pool.Reserve(1);
    pool.Spawn(Vec3(0, 1, 0), Vec3(1, -3, 0), 10);
    ParticleMotion m;
    m.collideWithGround = true;
    m.groundHeight = 0.25f;
    m.bounce = GetParam().bounce;
    m.endOnLanding = GetParam().endOnLanding;
    int landings = 0, stepsOnGround = 0;
    float highestAfter = -1;
    // At most 4 s, well within the life of 10 s, so only landing can empty the pool. The fall of
    // 0.75 units takes about 0.2 s.
    for (int i = 0; i < 240 && pool.Count() == 1; ++i) {
        pool.Step(1.0f / 60, m);
        // Once the particle is gone, slot 0 no longer holds a live one to read.
        if (pool.Count() == 0) break;
        ASSERT_GE(pool[0].position.y, m.groundHeight);
        if (pool[0].justLanded) ++landings;
        // The flag has to stay set after the first touch, in the air as well, or the rise of a
        // bounce would not be recorded.
        if (pool[0].grounded) highestAfter = std::max(highestAfter, pool[0].position.y), ++stepsOnGround;
    }
    EXPECT_EQ(landings, 1) << "the first touch only, which an emitter marks with its decal";
    // The margin of 0.05 tells a real bounce from a particle lying on the ground.
    EXPECT_EQ(highestAfter > m.groundHeight + 0.05f, GetParam().expectRiseAfterLanding);
    if (GetParam().endOnLanding) {
        EXPECT_EQ(pool.Count(), 0u) << "soaked in, long before its life ran out";
        // The particle stays in the pool for the step in which it lands, so its landing can be
        // read once; the next step removes it.
        EXPECT_EQ(stepsOnGround, 1);
        return;
    }
    EXPECT_LT(std::abs(pool[0].velocity.x), 0.6f) << "the ground's friction slowed it";
}

INSTANTIATE_TEST_SUITE_P(Bounce, ParticleGround,
                         ::testing::Values(GroundCase{"Stops", 0.0f, false}, GroundCase{"Bounces", 0.6f, true},
                                           GroundCase{"SoaksIn", 0.0f, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

class ParticleEmitterTest : public RenderFixture {
protected:
    ParticleEmitter* Emitter(const Vec3& at) {
        GameObject* o = World().CreateObject("Smoke");
        o->transform().SetPosition(at);
        auto* e = o->AddComponent<ParticleEmitter>();
        e->maxParticles = 16;
        e->burst = 5;
        e->lifetime = 0.5f;
        // Without jitter all the particles live equally long, which keeps the counts exact.
        e->lifetimeJitter = 0;
        return e;
    }
    FrameStats Stats() {
        ViewData view;
        FrameStats stats;
        builder.Build(*camera, World(), QualitySettings::Levels()[1], 16.0f / 9.0f, view, stats);
        // Kept so that a test can look at the batches after the counts.
        lastView = view;
        return stats;
    }
    ViewBuilder builder;
    ViewData lastView;
};

TEST_F(ParticleEmitterTest, ABurstThenARateUntilTheDurationThenNothing) {
    Random::Seed(3);
    ParticleEmitter* e = Emitter({0, 0, 10});
    e->rate = 60;
    // At 60 a second this gives six particles, and with the burst of five 11 in all. The life of 5
    // s keeps any from dying during the count.
    e->duration = 0.1f;
    e->lifetime = 5;
    Frame();
    EXPECT_EQ(e->Particles().Count(), 6u) << "the burst and one from the rate";
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(e->Particles().Count(), 11u) << "five a tenth of a second at 60 a second, then none";
    EXPECT_EQ(ParticleEmitter::LiveTotal(), 11u);
    e->Play();
    // Playing again adds a new burst at once: 11 + 5 = 16, just what maxParticles allows.
    EXPECT_EQ(e->Particles().Count(), 16u) << "the pool is full";
    e->gameObject().SetActive(false);
    EXPECT_EQ(ParticleEmitter::LiveTotal(), 0u) << "a disabled emitter keeps none";
}

TEST_F(ParticleEmitterTest, AFastEmitterLeavesAnEvenTrailNotClumpsAFrameApart) {
    // A bullet's trail: 25 m/s, 300 a second, so one every 8.3 cm along its way.
    GameObject* o = World().CreateObject("Bullet");
    o->SetActive(false);  // its pool is made when it wakes, at the size set by then
    auto* e = o->AddComponent<ParticleEmitter>();
    e->burst = 0;
    e->maxParticles = 200;
    e->rate = 300;
    e->duration = 100;
    e->lifetime = 5;
    // Without speed or gravity each particle stays where it was born, so its x shows where the
    // emitter placed it.
    e->speed = 0;
    e->gravity = Vec3(0);
    o->transform().SetPosition({0, 0, 10});
    o->SetActive(true);
    Frame();
    for (int i = 0; i < 30; ++i) {
        // A frame's move is 0.42 units and brings five particles. Born together at the emitter's
        // place they would leave gaps of that size; spread along the move they lie 0.083 apart.
        e->transform().SetPosition(e->transform().Position() + Vec3(25.0f / 60, 0, 0));
        Frame();
    }
    std::vector<float> xs;
    for (size_t i = 0; i < e->Particles().Count(); ++i) xs.push_back(e->Particles()[i].position.x);
    // The pool's order need not be the order of birth, so the gaps are measured on sorted places.
    std::sort(xs.begin(), xs.end());
    ASSERT_GT(xs.size(), 140u);
    float widest = 0;
    for (size_t i = 1; i < xs.size(); ++i) widest = std::max(widest, xs[i] - xs[i - 1]);
    EXPECT_LT(widest, 0.15f) << "no gap of a frame's flight (0.42 m)";
    // Thirty moves of 25/60 end at x = 12.5.
    EXPECT_GT(xs.back(), 12.0f) << "the trail reaches where the emitter is";
}

TEST_F(ParticleEmitterTest, ColourAndSizeFollowTheParticlesAge) {
    ParticleEmitter* e = Emitter({0, 0, 10});
    e->startColor = {1, 0.5f, 0, 1};
    e->endColor = {0, 0.5f, 1, 0};
    e->startSize = 0.2f;
    e->endSize = 1.0f;
    Particle p;
    p.life = 2;
    // Half of its life: red goes from 1 to 0.5, and the size is 0.2 + 0.8 × 0.5 = 0.6.
    p.age = 1;
    const Vec4 c = e->ColorOf(p);
    EXPECT_FLOAT_EQ(c.r, 0.5f);
    EXPECT_FLOAT_EQ(c.b, 0.5f);
    EXPECT_FLOAT_EQ(c.a, 0.5f);
    EXPECT_FLOAT_EQ(e->SizeOf(p), 0.6f);
    p.age = 5;
    // Age over life is 2.5 here; without a limit the size would run on to 2.2.
    EXPECT_FLOAT_EQ(e->SizeOf(p), 1.0f) << "past its life it keeps the end size";
}

TEST_F(ParticleEmitterTest, AStretchedSpriteLiesAlongItsFlight) {
    ParticleEmitter* e = Emitter({0, 0, 10});
    e->stretch = 0.1f;
    e->startSize = e->endSize = 0.05f;
    Particle p;
    p.position = {0, 0, 10};
    p.velocity = {20, 0, 0};
    const Mat4 m = e->QuadMatrix(p, math::Identity(), Vec3(0));
    EXPECT_NEAR(glm::length(Vec3(m[1])), 2.0f, 1e-4f) << "0.1 s of a 20 units/s flight";
    // Either direction along the flight will do, hence the absolute value.
    EXPECT_NEAR(std::abs(glm::normalize(Vec3(m[1])).x), 1.0f, 1e-4f);
    EXPECT_NEAR(glm::length(Vec3(m[0])), 0.05f, 1e-4f);
}

TEST_F(ParticleEmitterTest, TheHeadlessViewsCountTheParticlesInOneBatchPerEmitter) {
    ParticleEmitter* smoke = Emitter({0, 0, 10});
    ParticleEmitter* sparks = Emitter({2, 0, 10});
    sparks->additive = true;
    ParticleEmitter* behind = Emitter({0, 0, -10});
    // Keeps its five particles where they are born, so none drifts into view.
    behind->speed = 0;
    Frame();
    const FrameStats s = Stats();
    EXPECT_EQ(s.particles, 10) << "those behind the camera are not drawn";
    int additive = 0, blended = 0;
    for (const DrawBatch& b : lastView.scene.batches) {
        // Picks out the particles' batches from the others in the view.
        if (!b.twoSided) continue;
        EXPECT_TRUE(b.transparent);
        EXPECT_EQ(b.instanceCount, 5u);
        (b.additive ? additive : blended) += 1;
    }
    // Added and blended light need different blending, so the two visible emitters cannot share a
    // batch.
    EXPECT_EQ(additive, 1);
    EXPECT_EQ(blended, 1);
    (void)smoke;
}

}  // namespace
}  // namespace vantage::test
