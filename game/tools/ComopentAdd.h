#pragma once
// The ragdoll builder: finds a humanoid rig's main bones by name and gives them colliders, rigid
// bodies and character joints, lists the rig's bodies, gives each listed body a hit box, and
// removes such parts again. It works on a character template's object form (the JSON the scene
// loader reads), so what it builds is saved with the template. Each request is a one-shot flag,
// served and cleared by the next Run, in a fixed order.
//
// The rig is the object the builder is given and every object below it; objects that come
// from another template file keep that file's parts and are not looked into.
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace vantage {

class ComopentAdd {
public:
    using Json = nlohmann::ordered_json;

    /// Twist and swing limits of one joint, degrees.
    struct JointLimits {
        float lowTwist = -20, highTwist = 20, swing1 = 10, swing2 = 0;
    };

    /// `rig` must outlive the builder (the builder adds and removes components, never objects).
    explicit ComopentAdd(Json& rig);

    bool isRetiveData = false;
    /// The objects of the rig that carry a rigid body, in hierarchy order.
    std::vector<std::string> _listOfJoints;
    bool AssignHitboxesToList = false;
    bool isWantToRemoveHitboxes = false;
    bool isWantToRemoveCharacterJoint = false;
    bool isWantToRemoveRigidBody = false;
    bool isWantToRemoveColliders = false;
    /// The bone map: paths of the bones from the rig's root ("Hips/Spine"); empty: not found.
    std::string hips;
    std::string lefthips;
    std::string leftKnee;
    std::string leftfoot;
    std::string righthips;
    std::string rightKnee;
    std::string rightfoot;
    std::string LeftArm;
    std::string LeftForeArm;
    std::string RightArm;
    std::string RightForeArm;
    std::string middleSpine;
    std::string head;
    bool isFind = false;
    bool isCreateRagdoll = false;

    /// Which owner reference of a hit box names the character (BodyPartHitbox's "enemy",
    /// "civil", "zombie" or "santa"); it is set to the rig's root, where the character's
    /// controller sits. Empty: hit boxes get no owner.
    std::string ownerField = "enemy";
    /// Limits by the joint's bone ("leftKnee", "head", ...); a bone not listed gets the default.
    std::map<std::string, JointLimits> jointLimits;

    /// Serves every flag that is set, in order, and clears it. False when a step could not run
    /// (a bone the build needs is not mapped): `error` then names it and nothing was built.
    bool Run(std::string& error);
    /// Fills the bone map from the bone names (when `isFind` is set).
    void FindRagdollObjects();
    /// Builds the ragdoll (when `isCreateRagdoll` is set); false and `error` when a bone is
    /// missing.
    bool CreateRagdoll(std::string& error);

    /// The object of the rig at a path from its root ("." for the root itself), or nullptr.
    Json* At(const std::string& path) const;

private:
    struct Node {
        Json* object;
        std::string path;
        bool active;  // active in the hierarchy
    };
    std::vector<Node> Walk() const;
    /// The rig's components of these types, removed; returns how many.
    int RemoveAll(const std::vector<std::string>& types);

    void CreateCollider_Hips();
    void CreateCollider_Head();
    void CreateCollider_UpperArm_L();
    void CreateCollider_UpperArm_R();
    void CreateCollider_LowerArm_L();
    void CreateCollider_LowerArm(bool isRight);
    void CreateCollider_Ribs();
    void CreateCollider_Thigh_L();
    void CreateCollider_Thigh_R();
    void CreateCollider_Shin_L();
    void CreateCollider_Shin_R();
    void CreateRigidbody(const std::string& object);
    void CreateCharacterJoint(const std::string& object, const std::string& ParentObject, const std::string& bone);
    void AddCollider(const std::string& bone, const std::string& type, Json fields);

    Json& rig_;
};

/// The limits a person's joints get: knees bend backwards only, elbows forwards only, hips
/// mostly forwards, a stiff back and neck (twist turns about the bone's -X axis).
std::map<std::string, ComopentAdd::JointLimits> HumanoidJointLimits();

/// What the rig tool's "add" does to a humanoid template's root: map the bones and build the
/// ragdoll with the humanoid limits, then, in a second pass, list the bodies and give them hit
/// boxes owned through `ownerField` (unless the rig has hit boxes already). False and `error`
/// when a bone is missing (the rig is then unchanged).
bool AddRagdoll(ComopentAdd::Json& rig, const std::string& ownerField, std::string& error);
/// What its "remove" does: every hit box, joint, rigid body and collider of the rig goes.
void RemoveRagdoll(ComopentAdd::Json& rig);

}  // namespace vantage
