/*
 * Checks widget events that a scene file binds to operations on components, named by object,
 * component and method. A scene is put together as JSON with a recording component and one widget;
 * loading it checks the bindings, a click, value or edit fires them, and the recorded calls tell
 * what ran and with which argument. The recording type and its operations have to be registered
 * before a scene is loaded. Faulty bindings must be refused at load time, and the last test calls
 * operations directly by name.
 */
#include "engine/scene/SceneLoader.h"
#include "engine/core/FieldCodec.h"
#include "engine/ui/UiEventCodec.h"
#include "engine/core/Invocables.h"
#include "engine/ui/ScriptWidgets.h"
#include "tests/ui/UiFixture.h"
#include "tests/common/CaseName.h"

namespace vantage::testing {
namespace {

// A stand-in for a menu controller: records every operation called on it.
class Receiver : public Component {
public:
    // One entry per call, in order, with the argument spelled out; comparing the list checks
    // order, value and count together.
    std::vector<std::string> calls;
    void Ping() { calls.push_back("Ping"); }
    void SetLevel(int level) { calls.push_back("SetLevel " + std::to_string(level)); }
    // to_string writes six decimals, so 0.75 gives "0.750000" and the first four characters are
    // "0.75". The cut leaves two decimals only for values from 0 up to below 10.
    void SetVolume(float v) { calls.push_back("SetVolume " + std::to_string(v).substr(0, 4)); }
    void SetName(const std::string& n) { calls.push_back("SetName " + n); }
    // Returns a value, unlike the others, so registering and calling it shows that a result does
    // not get in the way.
    bool SetFlag(bool on) {
        calls.push_back(on ? "SetFlag on" : "SetFlag off");
        return on;
    }
};

class BoundCalls : public UiFixture {
protected:
    // Runs after the base constructor has registered the widget types, and before a test can load
    // a scene that names Receiver.
    BoundCalls() {
        TypeRegistry::Get().Add<Receiver>("Receiver");
        Invocables::Register<Receiver>("Receiver", "Ping", &Receiver::Ping);
        Invocables::Register<Receiver>("Receiver", "SetLevel", &Receiver::SetLevel);
        Invocables::Register<Receiver>("Receiver", "SetVolume", &Receiver::SetVolume);
        Invocables::Register<Receiver>("Receiver", "SetName", &Receiver::SetName);
        Invocables::Register<Receiver>("Receiver", "SetFlag", &Receiver::SetFlag);
        Log::SetEchoToStderr(false);
        Log::Clear();
    }
    ~BoundCalls() override { Log::SetEchoToStderr(true); }

    /// A scene with the receiver and one widget of `type` whose `event` field is `bindings`.
    static Json Scene(const std::string& type, const std::string& event, const Json& bindings) {
        // In these nested braces a list of pairs that start with a string becomes an object and
        // other lists become arrays, which is why a list holding one object needs an extra pair of
        // braces.
        return Json{{"objects",
                     {{{"name", "Menu"}, {"components", {{{"type", "Receiver"}}}}},
                      {{"name", "Canvas"},
                       {"components", {{{"type", "Canvas"}}}},
                       {"children",
                        {{{"name", "Widget"},
                          {"components",
                           {{{"type", "UiRect"}},
                            {{"type", "Image"}},
                            {{"type", type}, {"fields", {{event, bindings}}}}}}}}}}}}};
    }
    void Load(const Json& scene) { SceneLoader::LoadSceneJson(scene, "scenes/Test.json", "Test"); }
    // Looks the object up anew on each call and dereferences the result unchecked, so use it only
    // while a scene with Menu is loaded.
    Receiver& Menu() { return *World().FindByPath("Menu")->GetComponent<Receiver>(); }
    GameObject& Widget() { return *World().FindByPath("Canvas/Widget"); }
};

TEST_F(BoundCalls, AClickRunsTheBoundOperationsInOrderThenTheHooks) {
    Load(Scene("Button", "onClick",
               {{{"object", "Menu"}, {"component", "Receiver"}, {"method", "Ping"}},
                {{"object", "Menu"}, {"component", "Receiver"}, {"method", "SetLevel"}, {"args", {2}}}}));
    Button* b = Widget().GetComponent<Button>();
    b->onClick.AddListener([this] { Menu().calls.push_back("hook"); });
    // The centre of the 1920 x 1080 screen set by the fixture, where the widget has to lie with
    // its default rectangle for the tap to land.
    Tap(960, 540);
    EXPECT_EQ(Menu().calls, (std::vector<std::string>{"Ping", "SetLevel 2", "hook"}));
}

TEST_F(BoundCalls, ValueEventsHandTheirValueToOperationsThatTakeIt) {
    Load(Scene("Slider", "onValueChanged",
               {{{"object", "Menu"}, {"component", "Receiver"}, {"method", "SetVolume"}},
                {{"object", "Menu"}, {"component", "Receiver"}, {"method", "SetVolume"}, {"args", {0.3}}},
                {{"object", "Menu"}, {"component", "Receiver"}, {"method", "Ping"}}}));
    // The first binding has no argument and receives the slider's 0.75, the second keeps its fixed
    // 0.3, and the third takes no argument, so the value is dropped.
    Widget().GetComponent<Slider>()->SetValue(0.75f);
    EXPECT_EQ(Menu().calls, (std::vector<std::string>{"SetVolume 0.75", "SetVolume 0.30", "Ping"}));
}

TEST_F(BoundCalls, TheEndOfAnEditHandsOverTheText) {
    Load(Scene("InputField", "onEndEdit",
               {{{"object", "Menu"}, {"component", "Receiver"}, {"method", "SetName"}}}));
    std::string why;
    // Typing has to end the edit as well, since onEndEdit is the event that was bound.
    ASSERT_TRUE(TypeText(Widget(), "Nadia", why)) << why;
    EXPECT_EQ(Menu().calls, (std::vector<std::string>{"SetName Nadia"}));
}

// One faulty binding, the widget type and event it is attached to, and a fragment the error must
// contain.
struct BadBinding {
    const char* name;
    const char* type;
    const char* event;
    Json binding;
    const char* mentions;
    // Lets the test framework print a case by its name instead of as raw bytes.
    friend void PrintTo(const BadBinding& c, std::ostream* os) { *os << c.name; }
};

class BadBindingTable : public BoundCalls, public ::testing::WithParamInterface<BadBinding> {};

TEST_P(BadBindingTable, RefusesTheSceneNamingTheProblem) {
    const BadBinding& c = GetParam();
    try {
        Load(Scene(c.type, c.event, Json::array({c.binding})));
        // Reached only if loading did not throw; FAIL leaves the test at once.
        FAIL() << "the scene was accepted";
    } catch (const ContentError& e) {
        // The message has to say what is wrong, in which event and on which object, so that the
        // spot can be found in a large scene.
        const std::string what = e.what();
        EXPECT_NE(what.find(c.mentions), std::string::npos) << what;
        EXPECT_NE(what.find(std::string(c.type) + "." + c.event), std::string::npos) << what;
        EXPECT_NE(what.find("Canvas/Widget"), std::string::npos) << what;
    }
    // Menu itself is sound and stands before the faulty widget in the file, so its absence shows
    // that the load is undone as a whole.
    EXPECT_EQ(World().FindByPath("Menu"), nullptr);  // nothing of the refused file is left
}

Json Bind(const char* object, const char* component, const char* method) {
    return {{"object", object}, {"component", component}, {"method", method}};
}
// The arguments form a list even when there is a single value; the two_arguments case passes one
// that is too long.
Json BindWith(const char* object, const char* component, const char* method, Json args) {
    Json j = Bind(object, component, method);
    j["args"] = std::move(args);
    return j;
}

// Two rows turn on what the event supplies: a click carries no value, so SetLevel without args has
// nothing to take, and a slider supplies a number where SetName wants a string.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadBindingTable,
    ::testing::Values(
        BadBinding{"unknown_operation", "Button", "onClick", Bind("Menu", "Receiver", "OnClickNope"), "OnClickNope"},
        BadBinding{"unknown_component_type", "Button", "onClick", Bind("Menu", "Nobody", "Ping"), "Nobody"},
        BadBinding{"missing_object", "Button", "onClick", Bind("Nowhere", "Receiver", "Ping"), "Nowhere"},
        BadBinding{"object_without_the_component", "Button", "onClick", Bind("Canvas", "Receiver", "Ping"),
                   "has no Receiver"},
        BadBinding{"argument_of_the_wrong_type", "Button", "onClick",
                   BindWith("Menu", "Receiver", "SetLevel", {"two"}), "whole number"},
        BadBinding{"argument_for_an_operation_without_one", "Button", "onClick",
                   BindWith("Menu", "Receiver", "Ping", {1}), "takes no argument"},
        BadBinding{"missing_argument", "Button", "onClick", Bind("Menu", "Receiver", "SetLevel"), "takes an int"},
        BadBinding{"event_value_of_another_kind", "Slider", "onValueChanged", Bind("Menu", "Receiver", "SetName"),
                   "takes a string"},
        BadBinding{"two_arguments", "Button", "onClick", BindWith("Menu", "Receiver", "SetLevel", {1, 2}),
                   "at most one"},
        BadBinding{"misspelt_key", "Button", "onClick",
                   Json{{"object", "Menu"}, {"component", "Receiver"}, {"metod", "Ping"}}, "metod"}),
    vantage::test::CaseName());

TEST_F(BoundCalls, AGoneTargetIsSkippedWithAWarning) {
    Load(Scene("Button", "onClick", Json::array({Bind("Menu", "Receiver", "Ping")})));
    int hooks = 0;
    Button* b = Widget().GetComponent<Button>();
    b->onClick.AddListener([&] { ++hooks; });
    // The binding was valid when the scene was loaded; its target goes away only now, so the check
    // at load time cannot help. The click still succeeds, and the hook after the skipped binding
    // still runs.
    World().DestroyImmediate(World().FindByPath("Menu"));
    EXPECT_TRUE(b->Click());
    EXPECT_EQ(hooks, 1);
    EXPECT_TRUE(Log::Contains("is gone"));
}

TEST_F(BoundCalls, TheSceneFormRoundTrips) {
    // One binding without args and one with, so writing must leave the key out where there was no
    // argument instead of adding an empty list.
    const Json bindings = Json::array({Bind("Menu", "Receiver", "Ping"), BindWith("Menu", "Receiver", "SetLevel", {3})});
    Load(Scene("Button", "onClick", bindings));
    const TypeInfo* info = TypeRegistry::Get().Find("Button");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->FindField("onClick")->write(*Widget().GetComponent<Button>()), bindings);
}

TEST_F(BoundCalls, OperationsCanBeCalledByNameWithArgumentsFromText) {
    Load(Scene("Button", "onClick", Json::array()));
    Receiver& r = Menu();
    const Invocables& reg = Invocables::Get();
    std::string why;
    InvokeArg arg;
    // ArgFromText reports through its return value: empty text means success, anything else is a
    // failure. The kind to parse for is taken from the operation, here an int.
    ASSERT_EQ(Invocables::ArgFromText("3", reg.Find("Receiver", "SetLevel")->arg, arg), "");
    EXPECT_TRUE(reg.Call(r, "Receiver", "SetLevel", arg, why)) << why;
    EXPECT_TRUE(reg.Call(r, "Receiver", "SetLevel", 2.0f, why)) << why;  // a whole float fits an int
    // A fraction is refused rather than rounded: 2.0 became 2, but 2.5 has no whole value.
    EXPECT_FALSE(reg.Call(r, "Receiver", "SetLevel", 2.5f, why));
    EXPECT_NE(why.find("takes an int"), std::string::npos) << why;
    EXPECT_TRUE(reg.Call(r, "Receiver", "SetFlag", true, why)) << why;
    EXPECT_FALSE(reg.Call(r, "Receiver", "Missing", {}, why));
    EXPECT_NE(why.find("Missing"), std::string::npos) << why;
    // The object passed is a button, so naming Receiver must not be enough to run Ping on it.
    EXPECT_FALSE(reg.Call(*Widget().GetComponent<Button>(), "Receiver", "Ping", {}, why));
    // The whole text has to be a number; reading the 3 and ignoring the rest is not accepted.
    EXPECT_NE(Invocables::ArgFromText("3x", ArgKind::Int, arg), "");
    // Too large for a 32-bit int, whose largest value is 2147483647; the text is refused and not
    // cut down.
    EXPECT_NE(Invocables::ArgFromText("99999999999", ArgKind::Int, arg), "");
    // Six calls were tried and three refused; the refused ones leave no entry.
    EXPECT_EQ(r.calls, (std::vector<std::string>{"SetLevel 3", "SetLevel 2", "SetFlag on"}));
}

}  // namespace
}  // namespace vantage::testing
