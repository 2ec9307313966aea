#pragma once
// Bones are the objects under a character, found by name.
#include <string>
#include <vector>

namespace vantage {

class Transform;

namespace skeleton {

/// The first object of `root`'s subtree (root included, depth-first, inactive ones too) whose
/// name is `name`, or nullptr.
Transform* FindBone(Transform& root, const std::string& name);
/// The names of every object in the subtree, depth-first.
std::vector<std::string> Names(const Transform& root);

}  // namespace skeleton
}  // namespace vantage
