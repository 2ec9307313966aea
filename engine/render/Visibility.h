#pragma once
// Which renderers some enabled camera sees. A renderer seen at the last pass and seen by no
// camera now makes its object's active components hear OnBecameInvisible, once per object.
namespace vantage {

class World;

class Visibility {
public:
    /// `aspect` is the picture's width / height.
    static void Update(World& world, float aspect);
};

}  // namespace vantage
