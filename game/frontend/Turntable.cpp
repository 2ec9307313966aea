/*
 * Turns the object about the world's up axis, by a drag that belongs to one pointer until it is
 * released and by an idle turn afterwards. Update first settles which pointer holds the drag, then
 * reads its movement and applies one combined rotation.
 */
#include "game/frontend/Turntable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/frontend/CarsMenu.h"

using namespace vantage;

namespace {
const Touch* FindTouch(int64_t id) {
    const auto& all = Input::Touches();
    auto it = std::find_if(all.begin(), all.end(), [id](const Touch& t) { return t.id == id; });
    return it == all.end() ? nullptr : &*it;
}
}  // namespace

void Turntable::Update() {
    if (!dragging_ && CarsMenu::PressOnSceneStarts()) {
        dragging_ = true;
        // The touch is remembered by id because its index can change when other fingers lift.
        finger_ = Input::GetMouseButtonDown(0) ? -1 : Input::GetTouch(0).id;
    }
    float dragged = 0;  // pixels to the right this frame
    if (dragging_) {
        if (finger_ < 0) {
            dragging_ = Input::GetMouseButton(0);
            dragged = Input::MouseDelta().x;
        } else if (const Touch* t = FindTouch(finger_)) {
            dragged = t->deltaPosition.x;
            dragging_ = t->phase != TouchPhase::Ended;
        } else {
            // The touch is no longer listed, so the drag ends without movement.
            dragging_ = false;
        }
        sinceDrag_ = 0;
    } else {
        sinceDrag_ += Time::UnscaledDeltaTime();
    }
    // Dragging right turns the near side of the car to the right, as a hand on a turntable would.
    float degrees = -dragged * degreesPerPixel;
    // The clock starts at a huge value, so the idle turn runs from the first frame.
    if (sinceDrag_ >= idleDelay) degrees += degreesPerSecond * Time::UnscaledDeltaTime();
    if (degrees != 0) transform().Rotate(Vec3(0, 1, 0), degrees, Space::World);
}
