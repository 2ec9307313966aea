/*
 * Edits a humanoid rig's JSON tree in place, passing bones around as path strings that are looked
 * up afresh at each step. Run is the one entry for requests: it lists bodies, adds hit boxes,
 * removes parts by type, then maps bones and builds, in that order. Since listing comes before
 * building, a new ragdoll needs a second Run to get its hit boxes, which is what AddRagdoll does
 * with one builder. The build goes colliders, bodies, joints, because a joint names its parent's
 * body.
 */
#include "game/tools/ComopentAdd.h"

#include <functional>

#include "engine/core/Log.h"

namespace vantage {

namespace {

using Json = ComopentAdd::Json;

// The size test comes first because the subtraction is unsigned: "Hip" against "Spine" would be 3
// - 5 and wrap to a huge offset.
bool EndsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

std::string NameOf(const Json& o) { return o.contains("name") && o["name"].is_string() ? o["name"].get<std::string>() : ""; }

/// The first component of one of these types on an object, or nullptr.
const Json* FindComponent(const Json& o, const std::vector<std::string>& types) {
    // On a const Json, operator[] needs the key to exist, so its absence is ruled out first.
    if (!o.contains("components")) return nullptr;
    for (const Json& c : o["components"])
        for (const std::string& t : types)
            if (c.value("type", "") == t) return &c;
    return nullptr;
}

// Appends without looking for a component of the same type; callers that want at most one test
// with FindComponent first.
void AddComponent(Json& o, const std::string& type, Json fields) {
    if (!o.contains("components")) o["components"] = Json::array();
    Json c = Json::object();
    c["type"] = type;
    c["fields"] = std::move(fields);
    o["components"].push_back(std::move(c));
}

// These lists serve both the "already has one" tests and the removals, so a collider type added to
// the builder must be named here too, or RemoveAll will leave it behind.
const std::vector<std::string> kColliders = {"BoxCollider", "SphereCollider", "CapsuleCollider"};
const std::vector<std::string> kBodies = {"Rigidbody"};
const std::vector<std::string> kJoints = {"CharacterJoint"};
const std::vector<std::string> kHitboxes = {"BodyPartHitbox"};

// Whole numbers become doubles on the way in, so Vec(0, 0.13, 0.05) is stored as [0.0, 0.13,
// 0.05].
Json Vec(double x, double y, double z) {
    Json v = Json::array();
    v.push_back(x);
    v.push_back(y);
    v.push_back(z);
    return v;
}

Json Capsule(double height, double radius, Json centre) {
    Json f = Json::object();
    f["height"] = height;
    f["radius"] = radius;
    f["center"] = std::move(centre);
    f["direction"] = 1;
    return f;
}

Json Box(Json size, Json centre) {
    Json f = Json::object();
    f["size"] = std::move(size);
    f["center"] = std::move(centre);
    return f;
}

}  // namespace

// The four numbers are low twist, high twist, swing 1 and swing 2, so leftKnee turns from -130 to
// 0. Keys are the labels CreateCharacterJoint passes, not the rig's own bone names; a misspelt key
// silently gives that joint the defaults. The hips have no entry because they get no joint.
std::map<std::string, ComopentAdd::JointLimits> HumanoidJointLimits() {
    return {
        {"middleSpine", {-30, 20, 15, 15}}, {"head", {-40, 40, 30, 20}},
        {"LeftArm", {-70, 70, 60, 40}},     {"RightArm", {-70, 70, 60, 40}},
        {"LeftForeArm", {0, 130, 10, 5}},   {"RightForeArm", {0, 130, 10, 5}},
        {"lefthips", {-30, 90, 30, 20}},    {"righthips", {-30, 90, 30, 20}},
        {"leftKnee", {-130, 0, 10, 5}},     {"rightKnee", {-130, 0, 10, 5}},
    };
}

ComopentAdd::ComopentAdd(Json& rig) : rig_(rig) {}

// Depth first, parents before children. The root is "." and its name never enters a path: its
// child Hips is "Hips", and a Spine below that is "Hips/Spine".
std::vector<ComopentAdd::Node> ComopentAdd::Walk() const {
    std::vector<Node> out;
    std::function<void(Json&, const std::string&, bool)> visit = [&](Json& o, const std::string& path, bool active) {
        // A missing "active" counts as true, and an inactive ancestor makes everything below it
        // inactive.
        const bool here = active && o.value("active", true);
        out.push_back({&o, path, here});
        // The object that carries the "template" key has been listed already, so it can still be
        // mapped and given components; only its children are left out.
        if (o.contains("template") || !o.contains("children")) return;  // another file's objects stay its own
        for (Json& child : o["children"]) {
            const std::string name = NameOf(child);
            visit(child, path == "." ? name : path + "/" + name, here);
        }
    };
    visit(rig_, ".", true);
    return out;
}

// Walks the whole rig and returns the first match, so of two siblings with one name only the first
// can be reached. Do not keep the pointer while components are added: ordered_json holds an
// object's members in a vector, and a new key can reallocate them.
Json* ComopentAdd::At(const std::string& path) const {
    for (const Node& n : Walk())
        if (n.path == path) return n.object;
    return nullptr;
}

// Inactive objects are cleaned as well, unlike the body listing in Run. Only component lists
// change here, never the children arrays, so the pointers collected by Walk stay usable during the
// loop.
int ComopentAdd::RemoveAll(const std::vector<std::string>& types) {
    int count = 0;
    for (const Node& n : Walk()) {
        Json& o = *n.object;
        if (!o.contains("components")) continue;
        Json kept = Json::array();
        // Kept components are moved out, which leaves empty values in the old array until it is
        // replaced or erased below.
        for (Json& c : o["components"]) {
            const std::string type = c.value("type", "");
            if (std::find(types.begin(), types.end(), type) != types.end())
                ++count;
            else
                kept.push_back(std::move(c));
        }
        // An object left without components loses the key altogether instead of keeping an empty
        // array; AddComponent creates it again when needed.
        if (kept.empty())
            o.erase("components");
        else
            o["components"] = std::move(kept);
    }
    return count;
}

// Each flag is cleared before its work starts. Removals come before the build, so one Run with
// both kinds of flag strips the old parts and then builds new ones. Only CreateRagdoll can make
// the result false, and by then the earlier requests have been carried out.
bool ComopentAdd::Run(std::string& error) {
    if (isRetiveData) {
        isRetiveData = false;
        Log::Message("Retrived");
        // Cleared first so that a second listing does not double the entries.
        _listOfJoints.clear();
        for (const Node& n : Walk())
            if (n.active && FindComponent(*n.object, kBodies)) _listOfJoints.push_back(n.path);
    }
    if (AssignHitboxesToList) {
        AssignHitboxesToList = false;
        // Uses the list just filled or, without isRetiveData, the one left by an earlier Run.
        for (const std::string& body : _listOfJoints) {
            Json fields = Json::object();
            // Compares whole paths, so the head must be mapped before this Run: FindRagdollObjects
            // comes later in it, too late for this test.
            fields["isHead"] = body == head;  // the game counts head shots by it
            if (!ownerField.empty()) fields[ownerField] = ".";
            // A listed path that no longer leads to an object is passed over.
            if (Json* o = At(body)) AddComponent(*o, "BodyPartHitbox", std::move(fields));
        }
    }
    if (isWantToRemoveHitboxes) {
        isWantToRemoveHitboxes = false;
        Log::Messagef("LengthOfDamages : {}", RemoveAll(kHitboxes));
    }
    if (isWantToRemoveCharacterJoint) {
        isWantToRemoveCharacterJoint = false;
        Log::Messagef("LengthOfJoints : {}", RemoveAll(kJoints));
    }
    if (isWantToRemoveRigidBody) {
        isWantToRemoveRigidBody = false;
        Log::Messagef("LengthOfRigidBody : {}", RemoveAll(kBodies));
    }
    if (isWantToRemoveColliders) {
        isWantToRemoveColliders = false;
        Log::Messagef("LengthOfColliders : {}", RemoveAll(kColliders));
    }
    // Mapping has to come first, as CreateRagdoll refuses to build while a needed path is empty.
    FindRagdollObjects();
    return CreateRagdoll(error);
}

// Stores paths, not names. A bone without a match keeps the path it had, so values set by hand
// survive when nothing matches them.
void ComopentAdd::FindRagdollObjects() {
    if (!isFind) return;
    struct Test {
        const char* text;
        bool endsWith;
        std::string ComopentAdd::*field;
    };
    // Matching is case-sensitive. The "contains" tests accept prefixed names such as
    // "rig:LeftArm", and "LeftForeArm" does not contain "LeftArm", so the two stay apart. Spine
    // and Head must end the name, which rejects "Spine1" and "HeadTop".
    static const Test tests[] = {
        {"Hips", false, &ComopentAdd::hips},
        {"LeftUpLeg", false, &ComopentAdd::lefthips},
        {"RightUpLeg", false, &ComopentAdd::righthips},
        {"LeftLeg", false, &ComopentAdd::leftKnee},
        {"RightLeg", false, &ComopentAdd::rightKnee},
        {"LeftFoot", false, &ComopentAdd::leftfoot},
        {"RightFoot", false, &ComopentAdd::rightfoot},
        {"LeftArm", false, &ComopentAdd::LeftArm},
        {"RightArm", false, &ComopentAdd::RightArm},
        {"LeftForeArm", false, &ComopentAdd::LeftForeArm},
        {"RightForeArm", false, &ComopentAdd::RightForeArm},
        {"Spine", true, &ComopentAdd::middleSpine},
        {"Head", true, &ComopentAdd::head},
    };
    for (const Node& n : Walk()) {
        const std::string name = NameOf(*n.object);
        // Neither loop stops at a match: one object may fill several fields, and a later object in
        // hierarchy order replaces an earlier one.
        for (const Test& t : tests)
            if (t.endsWith ? EndsWith(name, t.text) : name.find(t.text) != std::string::npos) this->*t.field = n.path;
    }
    isFind = false;
}

// Parts that exist already are kept with a warning, so building again on a partly equipped rig
// only fills the gaps.
bool ComopentAdd::CreateRagdoll(std::string& error) {
    if (!isCreateRagdoll) return true;
    isCreateRagdoll = false;
    struct Needed {
        const char* field;
        std::string ComopentAdd::*bone;
        const char* looksFor;
    };
    static const Needed needed[] = {
        {"hips", &ComopentAdd::hips, "a name containing \"Hips\""},
        {"middleSpine", &ComopentAdd::middleSpine, "a name ending with \"Spine\""},
        {"head", &ComopentAdd::head, "a name ending with \"Head\""},
        {"LeftArm", &ComopentAdd::LeftArm, "a name containing \"LeftArm\""},
        {"RightArm", &ComopentAdd::RightArm, "a name containing \"RightArm\""},
        {"LeftForeArm", &ComopentAdd::LeftForeArm, "a name containing \"LeftForeArm\""},
        {"RightForeArm", &ComopentAdd::RightForeArm, "a name containing \"RightForeArm\""},
        {"lefthips", &ComopentAdd::lefthips, "a name containing \"LeftUpLeg\""},
        {"righthips", &ComopentAdd::righthips, "a name containing \"RightUpLeg\""},
        {"leftKnee", &ComopentAdd::leftKnee, "a name containing \"LeftLeg\""},
        {"rightKnee", &ComopentAdd::rightKnee, "a name containing \"RightLeg\""},
    };
    // All eleven paths are tested before the first edit, so a failed build leaves the rig as it
    // was. The error names the first missing bone only.
    for (const Needed& n : needed)
        if ((this->*n.bone).empty()) {
            error = std::string("the rig has no bone for ") + n.field + " (" + n.looksFor + "); nothing was built";
            return false;
        }

    CreateCollider_Hips();
    CreateCollider_Head();
    CreateCollider_UpperArm_L();
    CreateCollider_LowerArm_L();
    // The right forearm, through the shared helper.
    CreateCollider_LowerArm(true);
    CreateCollider_UpperArm_R();
    CreateCollider_Ribs();
    CreateCollider_Thigh_L();
    CreateCollider_Thigh_R();
    CreateCollider_Shin_L();
    CreateCollider_Shin_R();

    // Every body is made before any joint, because CreateCharacterJoint writes connectedBody only
    // if the parent already has one.
    for (const std::string* bone : {&hips, &middleSpine, &LeftArm, &RightArm, &LeftForeArm, &RightForeArm, &lefthips,
                                    &righthips, &leftKnee, &rightKnee, &head})
        CreateRigidbody(*bone);

    // Ten joints tie eleven bodies into a tree rooted at the hips. The last argument is the key
    // into jointLimits.
    CreateCharacterJoint(middleSpine, hips, "middleSpine");
    CreateCharacterJoint(head, middleSpine, "head");
    CreateCharacterJoint(LeftArm, middleSpine, "LeftArm");
    CreateCharacterJoint(RightArm, middleSpine, "RightArm");
    CreateCharacterJoint(LeftForeArm, LeftArm, "LeftForeArm");
    CreateCharacterJoint(RightForeArm, RightArm, "RightForeArm");
    CreateCharacterJoint(lefthips, hips, "lefthips");
    CreateCharacterJoint(righthips, hips, "righthips");
    CreateCharacterJoint(leftKnee, lefthips, "leftKnee");
    CreateCharacterJoint(rightKnee, righthips, "rightKnee");
    return true;
}

// Any of the three collider types blocks a new one: a bone with a BoxCollider gets no capsule. The
// path must lead to an object of the rig.
void ComopentAdd::AddCollider(const std::string& path, const std::string& type, Json fields) {
    Json& bone = *At(path);
    if (const Json* existing = FindComponent(bone, kColliders)) {
        Log::Warning("Existing collider " + NameOf(bone) + " found of type " + existing->value("type", ""));
        return;
    }
    AddComponent(bone, type, std::move(fields));
}

// Sizes here and below are fixed numbers, not measured from the rig.
void ComopentAdd::CreateCollider_Hips() {
    AddCollider(hips, "BoxCollider",
                Box(Vec(0.4454003, 0.1718208, 0.274695), Vec(0.0000128299, 0.02459775, -0.004841924)));
}

void ComopentAdd::CreateCollider_Head() {
    Json f = Json::object();
    f["radius"] = 0.1165681;
    f["center"] = Vec(0, 0.13, 0.05);
    AddCollider(head, "SphereCollider", std::move(f));
}

void ComopentAdd::CreateCollider_UpperArm_L() {
    AddCollider(LeftArm, "CapsuleCollider", Capsule(0.36, 0.06996747, Vec(0, 0.1399349, 0)));
}

void ComopentAdd::CreateCollider_UpperArm_R() {
    AddCollider(RightArm, "CapsuleCollider", Capsule(0.36, 0.06996747, Vec(0, 0.1399349, 0)));
}

void ComopentAdd::CreateCollider_LowerArm_L() {
    AddCollider(LeftForeArm, "CapsuleCollider", Capsule(0.3, 0.06996747, Vec(0, 0.2, 0)));
}

// With false this gives the left forearm the same capsule as CreateCollider_LowerArm_L, so new
// measures must go into both to keep the arms equal.
void ComopentAdd::CreateCollider_LowerArm(bool isRight) {
    AddCollider(isRight ? RightForeArm : LeftForeArm, "CapsuleCollider", Capsule(0.3, 0.06996747, Vec(0, 0.2, 0)));
}

// The centre's y is half the height (0.3779699 / 2 = 0.188985), so the box starts at the bone's
// origin.
void ComopentAdd::CreateCollider_Ribs() {
    AddCollider(middleSpine, "BoxCollider", Box(Vec(0.4454003, 0.3779699, 0.274695), Vec(0, 0.188985, 0)));
}

void ComopentAdd::CreateCollider_Thigh_L() {
    AddCollider(lefthips, "CapsuleCollider", Capsule(0.4143554, 0.08324173, Vec(0.002620019, 0.2071761, 2.679057e-10)));
}

void ComopentAdd::CreateCollider_Thigh_R() {
    AddCollider(righthips, "CapsuleCollider", Capsule(0.4143554, 0.08324173, Vec(0.002620019, 0.2071761, 2.679057e-10)));
}

void ComopentAdd::CreateCollider_Shin_L() {
    AddCollider(leftKnee, "CapsuleCollider", Capsule(0.5019006, 0.06121343, Vec(0.02251899, 0.2509508, 8.040856e-9)));
}

// Mirrors the left shin: only the sign of the centre's x differs.
void ComopentAdd::CreateCollider_Shin_R() {
    AddCollider(rightKnee, "CapsuleCollider", Capsule(0.5019006, 0.06121343, Vec(-0.02251899, 0.2509508, 8.040856e-9)));
}

// Every bone gets the same mass, so eleven new bodies weigh 11 x 3.125 = 34.375 together.
void ComopentAdd::CreateRigidbody(const std::string& path) {
    Json& object = *At(path);
    if (FindComponent(object, kBodies)) {
        Log::Warning("Existing rigidbody " + NameOf(object) + " found");
        return;
    }
    Json f = Json::object();
    f["mass"] = 3.125;
    f["drag"] = 0;
    f["angularDrag"] = 0.05;
    f["isKinematic"] = true;
    f["useGravity"] = true;
    f["detectCollisions"] = true;
    f["constraints"] = 0;
    AddComponent(object, "Rigidbody", std::move(f));
}

void ComopentAdd::CreateCharacterJoint(const std::string& path, const std::string& ParentObject,
                                       const std::string& bone) {
    Json* parent = ParentObject.empty() ? nullptr : At(ParentObject);
    Json& object = *At(path);
    if (FindComponent(object, kJoints)) {
        Log::Warning("Existing joint " + NameOf(object) + " found");
        return;
    }
    JointLimits limits;
    // Without an entry the defaults of JointLimits stay: -20, 20, 10 and 0.
    if (auto it = jointLimits.find(bone); it != jointLimits.end()) limits = it->second;
    Json fields = Json::object();
    // The link is stored as the parent's path. Without a parent body the joint is still made, just
    // with no connectedBody.
    if (parent && FindComponent(*parent, kBodies)) fields["connectedBody"] = ParentObject;
    else
        Log::Warning(NameOf(object) + ": its parent object was not found; initialisation may not be done yet");
    fields["anchor"] = Vec(0, 0, 0);
    fields["axis"] = Vec(-1, 0, 0);
    fields["swingAxis"] = Vec(0, 0, 1);
    fields["lowTwistLimit"] = limits.lowTwist;
    fields["enablePreprocessing"] = false;
    fields["highTwistLimit"] = limits.highTwist;
    fields["swing1Limit"] = limits.swing1;
    fields["swing2Limit"] = limits.swing2;
    AddComponent(object, "CharacterJoint", std::move(fields));
}

bool AddRagdoll(ComopentAdd::Json& rig, const std::string& ownerField, std::string& error) {
    // Must be read before the build. The quotes in the search keep longer type names from
    // matching, and the dump covers inactive objects too.
    const bool hadHitboxes = rig.dump().find("\"BodyPartHitbox\"") != std::string::npos;
    ComopentAdd builder(rig);
    builder.ownerField = ownerField;
    builder.jointLimits = HumanoidJointLimits();
    builder.isFind = true;
    builder.isCreateRagdoll = true;
    if (!builder.Run(error)) return false;
    // The bodies can be listed once they exist: the next pass.
    builder.isRetiveData = true;
    // The same builder is used again because isHead needs the head path mapped by the first Run.
    // Every active body gets a hit box, including bodies the rig had before.
    builder.AssignHitboxesToList = !hadHitboxes;
    return builder.Run(error);
}

// Works by type, so it also takes parts that AddRagdoll did not make. With no build requested Run
// returns true, and the error text stays empty.
void RemoveRagdoll(ComopentAdd::Json& rig) {
    ComopentAdd builder(rig);
    builder.isWantToRemoveHitboxes = true;
    builder.isWantToRemoveCharacterJoint = true;
    builder.isWantToRemoveRigidBody = true;
    builder.isWantToRemoveColliders = true;
    std::string unused;
    builder.Run(unused);
}

}  // namespace vantage
