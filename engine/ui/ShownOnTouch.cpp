#include "engine/ui/ShownOnTouch.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

namespace vantage {

void ShownOnTouch::Update() {
    const bool shown = Input::TouchSeen();
    const auto differs = [shown](const ObjectHandle& h) {
        const GameObject* child = h.Get();
        return child && child->ActiveSelf() != shown;
    };
    const auto& children = transform().Children();
    if (std::none_of(children.begin(), children.end(), differs)) return;
    // Switching a child runs its components' handlers, which may change the children: a copy.
    for (const ObjectHandle& h : std::vector<ObjectHandle>(children))
        if (GameObject* child = h.Get(); child && child->ActiveSelf() != shown) child->SetActive(shown);
}

}  // namespace vantage
