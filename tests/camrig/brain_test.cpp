/*
 * Checks which virtual camera the CameraBrain picks and what it does to the real camera on the
 * same object. Tests create virtual cameras with Virtual(), run frames, and then read the main
 * camera's position, direction and field of view. Changes to cameras are seen by the brain when a
 * frame runs, so each check comes after a call to Frames.
 */
#include "tests/camrig/CamrigFixture.h"

namespace vantage::test {
namespace {

// The members are initialized in this order, and the order matters: the camera and the brain are
// added to the object created first.
struct BrainTest : CamrigFixture {
    GameObject* cameraObject = world.CreateObject("Main Camera");
    Camera* camera = cameraObject->AddComponent<Camera>();
    CameraBrain* brain = cameraObject->AddComponent<CameraBrain>();

    VirtualCamera* Virtual(const char* name, int priority, const Vec3& at, float fov = 40) {
        GameObject* o = world.CreateObject(name);
        o->transform().SetPosition(at);
        auto* v = o->AddComponent<VirtualCamera>();
        v->priority = priority;
        v->fieldOfView = fov;
        return v;
    }
    Vec3 CameraAt() const { return cameraObject->transform().Position(); }
};

TEST_F(BrainTest, ShowsTheLiveCameraOfHighestPriorityAndLetsGoWhenItIsDeactivated) {
    cameraObject->transform().SetPosition(Vec3(0, 1.6f, 0));
    Frames(1);
    EXPECT_EQ(brain->ActiveCamera(), nullptr);
    EXPECT_EQ(CameraAt(), Vec3(0, 1.6f, 0));  // nothing live: the player's camera is untouched

    VirtualCamera* low = Virtual("Low", 10, Vec3(5, 0, 0), 30);
    VirtualCamera* high = Virtual("High", 20, Vec3(-5, 0, 0), 50);
    Frames(1);
    EXPECT_EQ(brain->ActiveCamera(), high);
    EXPECT_EQ(CameraAt(), Vec3(-5, 0, 0));
    EXPECT_EQ(camera->fieldOfView, 50.0f);

    high->gameObject().SetActive(false);
    Frames(1);
    EXPECT_EQ(brain->ActiveCamera(), low);
    EXPECT_EQ(CameraAt(), Vec3(5, 0, 0));
    EXPECT_EQ(camera->fieldOfView, 30.0f);

    // Priority changes count at once; a disabled component is not live either.
    low->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(brain->ActiveCamera(), nullptr);
    // restoreOnRelease is not set here, so letting go leaves the last pose in place; the test that
    // sets it expects the old pose back.
    EXPECT_EQ(CameraAt(), Vec3(5, 0, 0));  // stays where the last one left it
    cameraObject->transform().SetPosition(Vec3(1, 1, 1));
    Frames(1);
    EXPECT_EQ(CameraAt(), Vec3(1, 1, 1));  // and lets the game move it again
}

TEST_F(BrainTest, EqualPrioritiesGoToTheCameraThatWentLiveLast) {
    VirtualCamera* a = Virtual("A", 10, Vec3(1, 0, 0));
    VirtualCamera* b = Virtual("B", 10, Vec3(2, 0, 0));
    Frames(1);
    EXPECT_EQ(brain->ActiveCamera(), b);
    // Switched off and on with no frame in between. The brain must still rank A as the latest, so
    // going live has to count at the moment of activation, not when a frame happens to notice it.
    a->gameObject().SetActive(false);
    a->gameObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(brain->ActiveCamera(), a);
}

TEST_F(BrainTest, RestoresThePlayersCameraWhenAskedTo) {
    brain->restoreOnRelease = true;
    GameObject* rig = world.CreateObject("Rig");
    rig->transform().SetPosition(Vec3(0, 10, 0));
    cameraObject->transform().SetParent(&rig->transform(), false);
    cameraObject->transform().SetLocalPosition(Vec3(0, 1.6f, 0));
    camera->fieldOfView = 60;
    VirtualCamera* v = Virtual("Shot", 10, Vec3(30, 0, 0), 20);
    Frames(3);
    EXPECT_EQ(CameraAt(), Vec3(30, 0, 0));
    world.Destroy(&v->gameObject());
    Frames(2);  // gone at the end of the first frame, let go in the second
    // The camera hangs under a rig at height 10, so its own place is (0, 11.6, 0) in the world.
    // Checking the local position shows that it returned to its place under the parent.
    EXPECT_EQ(cameraObject->transform().LocalPosition(), Vec3(0, 1.6f, 0));
    EXPECT_EQ(camera->fieldOfView, 60.0f);
}

TEST_F(BrainTest, AnInactiveBrainDrivesNothing) {
    Virtual("Shot", 10, Vec3(30, 0, 0));
    cameraObject->SetActive(false);
    Frames(2);
    // The virtual camera is live, yet the main camera stays at the origin where it was created.
    EXPECT_EQ(CameraAt(), Vec3(0));
    cameraObject->SetActive(true);  // as the cinematic switches the brain's object on
    Frames(1);
    EXPECT_EQ(CameraAt(), Vec3(30, 0, 0));
}

TEST_F(BrainTest, VirtualCameraFollowsAndLooksAtItsTargets) {
    GameObject* victim = world.CreateObject("Victim");
    victim->transform().SetPosition(Vec3(0, 0, 20));
    GameObject* bullet = world.CreateObject("Bullet");
    bullet->transform().SetPosition(Vec3(0, 0, 0));
    VirtualCamera* v = Virtual("Chase", 10, Vec3(0));
    v->follow = bullet;
    v->followOffset = Vec3(0, 1, -2);
    v->lookAt = victim;
    Frames(1);
    EXPECT_NEAR(glm::distance(CameraAt(), Vec3(0, 1, -2)), 0.0f, 1e-4f);
    const Vec3 towards = glm::normalize(Vec3(0, 0, 20) - Vec3(0, 1, -2));
    EXPECT_NEAR(glm::distance(cameraObject->transform().Forward(), towards), 0.0f, 1e-4f);
    // The offset turns with the followed object.
    bullet->transform().SetRotation(math::Euler(0, 90, 0));
    Frames(1);
    // A quarter turn about Y takes +Z to +X, so the offset (0, 1, -2) becomes (-2, 1, 0); the
    // height is unchanged.
    EXPECT_NEAR(glm::distance(CameraAt(), Vec3(-2, 1, 0)), 0.0f, 1e-4f);
}

TEST_F(BrainTest, ACartCameraIsCarriedAlongItsPath) {
    SplinePath* p = Path({{0, 0, 0}, {0, 0, 10}});
    PathCart* cart = Cart(p, 5);
    // The virtual camera has no follow target and moves only as a child of the cart.
    GameObject* camObject = world.CreateObject("CartCamera", &cart->transform());
    camObject->AddComponent<VirtualCamera>();
    Frames(50);  // 1 s: 5 units along
    // The cart must move before the brain reads the camera in each frame; one frame of lag would
    // give 4.9 and fail.
    EXPECT_NEAR(CameraAt().z, 5.0f, 1e-3f);
}

TEST_F(BrainTest, BlendsInRealTimeWhenAskedTo) {
    brain->blendSeconds = 0.2f;
    Virtual("A", 10, Vec3(10, 0, 0));
    Time::SetTimeScale(0.05f);  // the blend follows real time, slow motion or not
    Frames(5);                  // 0.1 s: half way
    // Half of the 0.2 s blend from 0 to 10 gives 5. In scaled time only 0.005 s would have passed,
    // and the camera would hardly have left the start.
    EXPECT_NEAR(CameraAt().x, 5.0f, 1e-3f);
    Frames(5);
    EXPECT_NEAR(CameraAt().x, 10.0f, 1e-3f);
    // The scale is set through a static call and not on the fixture's runtime, so the test puts it
    // back itself.
    Time::SetTimeScale(1);
}

}  // namespace
}  // namespace vantage::test
