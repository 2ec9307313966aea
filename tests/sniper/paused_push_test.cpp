// A body that falls just before the game is paused: its push counts the frames of game time
// only, so the pause's frames add nothing and it does not fly off when play goes on.
#include "tests/sniper/enemy_fixture.h"

#include <functional>

#include "game/sniper/SantaHandler.h"
#include "tests/common/CaseName.h"

namespace enemy_test {
namespace {

using PausedPush = SniperFixture;

struct PushCase {
    const char* name;
    float pushPerFrame;  // velocity change of each frame of the push, times the shot direction
    /// Makes the character, hits the body part it returns along +x, and answers whether the push
    /// is still running.
    std::function<std::pair<Rigidbody*, std::function<bool()>>(PausedPush&)> fall;
};
void PrintTo(const PushCase& c, std::ostream* os) { *os << c.name; }

class PausedPushes : public PausedPush, public ::testing::WithParamInterface<PushCase> {};

const PushCase kPushes[] = {
    {"enemy", 0.75f,
     [](PausedPush& f) {
         EnemyBehaviour* e = f.MakeCharacter("E");
         Rigidbody* chest = f.MakeBodyPart(*e, "Chest");
         e->GetRagdollInfo(200, &chest->transform(), Vec3(0, 1, 0), chest, Vec3(1, 0, 0));
         return std::pair{chest, std::function<bool()>([e] { return e->isRagdoll; })};
     }},
    {"civilian", 1.5f,
     [](PausedPush& f) {
         GameObject* o = f.world().CreateObject("Civilian");
         SniperFixture::AddAnimatedBody(*o);
         CivilianHandler* c = o->AddComponent<CivilianHandler>();
         c->civilianState = States::walk;
         Rigidbody* arm = f.MakeBodyPart(*c, "Arm");
         f.Frames(1);
         c->GetRagdollInfo(arm, &arm->transform(), Vec3(1, 0, 0), Vec3(0));
         return std::pair{arm, std::function<bool()>([c] { return c->isRagdoll; })};
     }},
    {"santa", 0.1f,
     [](PausedPush& f) {
         GameObject* o = f.world().CreateObject("Santa");
         SniperFixture::AddAnimatedBody(*o);
         SantaHandler* santa = o->AddComponent<SantaHandler>();
         Rigidbody* belly = f.MakeBodyPart(*santa, "Belly");
         f.Frames(1);
         santa->DoHit(0, &belly->transform(), Vec3(0), belly, Vec3(1, 0, 0));
         return std::pair{belly, std::function<bool()>([santa] { return santa->isRagdoll; })};
     }},
};

TEST_P(PausedPushes, APauseDuringTheFallsPushAddsNothingToIt) {
    const PushCase& c = GetParam();
    Frames(64);  // a whole second in: the quarter second of the push falls on whole frames
    auto [body, pushing] = c.fall(*this);
    Frames(5);
    Time::SetTimeScale(0);  // paused: the frames go on, game time stands
    Frames(300);
    EXPECT_TRUE(pushing()) << "the push waits for the game to go on";
    Time::SetTimeScale(1);
    Frames(11);
    EXPECT_FALSE(pushing());
    Run(1);
    EXPECT_NEAR(body->Velocity().x, 15 * c.pushPerFrame, 1e-3f) << "pushed on the 15 frames of game time only";
}

INSTANTIATE_TEST_SUITE_P(Fallen, PausedPushes, ::testing::ValuesIn(kPushes), vantage::test::CaseName());

}  // namespace
}  // namespace enemy_test
