#include "engine/ui/ShownOnTouch.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

namespace vantage {

void ShownOnTouch::Update() {
    const bool shown = Input::TouchSeen();
    for (const ObjectHandle& h : std::vector<ObjectHandle>(transform().Children()))
        if (GameObject* child = h.Get(); child && child->ActiveSelf() != shown) child->SetActive(shown);
}

}  // namespace vantage
