#include "tests/camrig/CamrigFixture.h"

namespace vantage::test {
namespace {

using CartTest = CamrigFixture;

TEST_F(CartTest, ReachesTheEndOfAKnownPathAfterLengthOverSpeedSeconds) {
    SplinePath* p = Path({{0, 0, 0}, {0, 0, 10}});
    PathCart* cart = Cart(p, 2);
    Frames(245);  // 4.9 s
    EXPECT_FALSE(cart->AtEnd());
    EXPECT_NEAR(cart->position, 9.8f, 1e-3f);
    EXPECT_NEAR(cart->transform().Position().z, 9.8f, 1e-2f);
    Frames(5);  // 5.0 s
    EXPECT_TRUE(cart->AtEnd());
    Frames(50);  // stays at the end
    EXPECT_NEAR(cart->position, 10.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(cart->transform().Position(), Vec3(0, 0, 10)), 0.0f, 1e-3f);
    // Aligned with the path.
    EXPECT_NEAR(glm::distance(cart->transform().Forward(), Vec3(0, 0, 1)), 0.0f, 1e-4f);
}

TEST_F(CartTest, FollowsScaledTime) {
    SplinePath* p = Path({{0, 0, 0}, {0, 0, 100}});
    PathCart* cart = Cart(p, 10);
    Time::SetTimeScale(0);
    Frames(50);
    EXPECT_EQ(cart->position, 0.0f);
    Time::SetTimeScale(0.05f);
    Frames(50);  // 1 s of real time is 0.05 s of game time
    EXPECT_NEAR(cart->position, 0.5f, 1e-3f);
    Time::SetTimeScale(1);
}

TEST_F(CartTest, LoopsOrStopsAtTheEnds) {
    struct Case { bool loop; float speed; float seconds; float expected; } cases[] = {
        {true, 3, 4, 2},    // 12 units on a 10-unit path: 2 into the second lap
        {false, 3, 4, 10},  // stops at the end
        {false, -3, 1, 0},  // backwards stops at the start
        {true, -3, 1, 7},   // backwards wraps to the far end
    };
    for (const Case& c : cases) {
        SplinePath* p = Path({{0, 0, 0}, {0, 0, 10}});
        PathCart* cart = Cart(p, c.speed);
        cart->loop = c.loop;
        Frames(int(c.seconds / kFrame + 0.5f));
        EXPECT_NEAR(cart->position, c.expected, 1e-3f) << "loop " << c.loop << " speed " << c.speed;
        world.DestroyImmediate(&p->gameObject());
        world.DestroyImmediate(&cart->gameObject());
    }
}

TEST_F(CartTest, RidesAPathThatMovesWithItsParent) {
    GameObject* bullet = world.CreateObject("Bullet");
    SplinePath* p = Path({{0, 0, 0}, {0, 0, 10}});
    p->transform().SetParent(&bullet->transform(), false);
    PathCart* cart = Cart(p, 0);
    cart->position = 5;
    bullet->transform().SetPosition(Vec3(100, 0, 0));
    Frames(1);
    EXPECT_NEAR(glm::distance(cart->transform().Position(), Vec3(100, 0, 5)), 0.0f, 1e-3f);
}

TEST_F(CartTest, APathThatIsDestroyedLeavesTheCartStanding) {
    SplinePath* p = Path({{0, 0, 0}, {0, 0, 10}});
    PathCart* cart = Cart(p, 1);
    world.Destroy(&p->gameObject());
    Frames(1);  // destroyed at the end of this frame
    const Vec3 before = cart->transform().Position();
    Frames(10);
    EXPECT_EQ(cart->transform().Position(), before);
    EXPECT_FALSE(cart->AtEnd());
}

}  // namespace
}  // namespace vantage::test
