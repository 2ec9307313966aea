/*
 * Walks an object hierarchy recursively, either to find a bone by name or to list all names.
 */
#include "engine/anim/Skeleton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace vantage::skeleton {

Transform* FindBone(Transform& root, const std::string& name) {
    // The parent is tested before its children, so with duplicate names the one reached first in
    // child order wins.
    if (root.gameObject().Name() == name) return &root;
    for (int i = 0; i < root.ChildCount(); ++i)
        if (Transform* child = root.GetChild(i))
            if (Transform* found = FindBone(*child, name)) return found;
    return nullptr;
}

namespace {
void Collect(const Transform& t, std::vector<std::string>& out) {
    // Added before the children, so a parent's name precedes those of its subtree.
    out.push_back(t.gameObject().Name());
    for (int i = 0; i < t.ChildCount(); ++i)
        if (const Transform* child = t.GetChild(i)) Collect(*child, out);
}
}  // namespace

std::vector<std::string> Names(const Transform& root) {
    std::vector<std::string> out;
    Collect(root, out);
    return out;
}

}  // namespace vantage::skeleton
