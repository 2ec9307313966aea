/*
 * Builds physics components purely by name, without touching their C++ types until the results are
 * compared. Types are registered first, then looked up in the TypeRegistry and added to one object
 * through their type info; after that, JSON values go through each field's reader and the test
 * reads the C++ members back.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/core/FieldCodec.h"
#include "engine/physics/Physics.h"

using namespace vantage;

namespace {

// Resolves no reference at all, which is enough because the fields set here are plain numbers,
// booleans and vectors.
struct NoLookups : FieldContext {
    GameObject* ResolveObject(const std::string&) const override { return nullptr; }
    bool TemplateExists(const std::string&) const override { return false; }
    bool AssetExists(const std::string&) const override { return false; }
};

// A failed ASSERT returns from this helper only, so the calling test goes on. An empty string from
// read means the value was accepted.
void Set(Component& c, const char* field, const Json& value) {
    const TypeInfo* info = TypeRegistry::Get().Of(c);
    ASSERT_NE(info, nullptr);
    const FieldInfo* f = info->FindField(field);
    ASSERT_NE(f, nullptr) << field;
    EXPECT_EQ(f->read(c, value, NoLookups()), "") << field;
}

}  // namespace

TEST(PhysicsRegistration, SceneFilesCanBuildEveryPhysicsComponent) {
    RegisterPhysicsTypes();
    Runtime runtime;
    GameObject* o = runtime.GetWorld().CreateObject("Bone");
    for (const char* name : {"Rigidbody", "BoxCollider", "SphereCollider", "CapsuleCollider", "CharacterJoint"}) {
        const TypeInfo* info = TypeRegistry::Get().Find(name);
        ASSERT_NE(info, nullptr) << name;
        EXPECT_NE(info->add(*o), nullptr) << name;
    }
    auto* capsule = o->GetComponent<CapsuleCollider>();
    Set(*capsule, "isTrigger", true);
    Set(*capsule, "center", Json::array({0, 0.2, 0}));
    Set(*capsule, "height", 0.3);
    Set(*capsule, "direction", 2);
    EXPECT_TRUE(capsule->isTrigger);
    EXPECT_FLOAT_EQ(capsule->center.y, 0.2f);
    EXPECT_FLOAT_EQ(capsule->height, 0.3f);
    EXPECT_EQ(capsule->direction, 2);

    auto* rb = o->GetComponent<Rigidbody>();
    Set(*rb, "mass", 3.125);
    Set(*rb, "isKinematic", true);
    Set(*rb, "angularDrag", 0.05);
    EXPECT_FLOAT_EQ(rb->mass, 3.125f);
    EXPECT_TRUE(rb->isKinematic);

    auto* joint = o->GetComponent<CharacterJoint>();
    Set(*joint, "swing2Limit", 0);
    Set(*joint, "axis", Json::array({-1, 0, 0}));
    EXPECT_EQ(joint->swing2Limit, 0);
    EXPECT_EQ(joint->axis, Vec3(-1, 0, 0));
    // breakForce is not written above, so this checks its default.
    EXPECT_TRUE(std::isinf(joint->breakForce)) << "unbreakable unless set";
}
