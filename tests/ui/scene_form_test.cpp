#include "engine/core/FieldCodec.h"
#include "engine/scene/SceneLoader.h"
#include "tests/ui/UiFixture.h"

namespace vantage::testing {
namespace {

Json Widget(const std::string& name, Json components) {
    return {{"name", name}, {"components", std::move(components)}};
}

TEST_F(UiFixture, WidgetFieldsLoadFromTheSceneForm) {
    const Json scene = {
        {"objects",
         Json::array({{{"name", "Canvas"},
                       {"components", Json::array({{{"type", "Canvas"}, {"fields", {{"sortOrder", 3}}}}})},
                       {"children",
                        Json::array({
                            Widget("Timer", Json::array({{{"type", "UiRect"}, {"fields", {{"anchorMin", {0, 1}}, {"sizeDelta", {300, 80}}}}},
                                                         {{"type", "Text"},
                                                          {"fields", {{"text", "<color=red>00:09</color>"},
                                                                      {"alignment", "MiddleCenter"},
                                                                      {"color", "#FFFFFF"}}}}})),
                            Widget("Bar", Json::array({{{"type", "Image"},
                                                        {"fields", {{"fillAmount", 1.7}, {"fillMethod", "Radial360"}, {"fillOrigin", 2}}}}})),
                            Widget("Volume", Json::array({{{"type", "Slider"},
                                                           {"fields", {{"value", 4.0}, {"maxValue", 10}, {"wholeNumbers", true}}}}})),
                            Widget("Name", Json::array({{{"type", "InputField"}, {"fields", {{"characterLimit", 12}, {"placeholder", "Name"}}}}})),
                            Widget("Sound", Json::array({{{"type", "Toggle"}, {"fields", {{"isOn", false}}}}})),
                            Widget("Play", Json::array({{{"type", "Button"}, {"fields", {{"highlightedColor", "#FF8000"}}}}})),
                            Widget("Quit", Json::array({{{"type", "Button"}, {"fields", {{"highlightedColor", nullptr}}}}})),
                        })}}})}};
    SceneLoader::LoadSceneJson(scene, "scenes/Form.json", "Form");

    EXPECT_EQ(World().FindByPath("Canvas")->GetComponent<Canvas>()->sortOrder, 3);
    const Text* t = World().FindByPath("Canvas/Timer")->GetComponent<Text>();
    EXPECT_EQ(t->alignment, TextAlignment::MiddleCenter);
    EXPECT_EQ(t->text, "<color=red>00:09</color>");
    const UiImage* bar = World().FindByPath("Canvas/Bar")->GetComponent<UiImage>();
    EXPECT_FLOAT_EQ(bar->fillAmount, 1.0f);
    EXPECT_EQ(bar->fillMethod, FillMethod::Radial360);
    EXPECT_FLOAT_EQ(World().FindByPath("Canvas/Volume")->GetComponent<Slider>()->Value(), 4.0f);
    EXPECT_EQ(World().FindByPath("Canvas/Name")->GetComponent<InputField>()->characterLimit, 12);
    EXPECT_FALSE(World().FindByPath("Canvas/Sound")->GetComponent<Toggle>()->IsOn());
    const auto lit = World().FindByPath("Canvas/Play")->GetComponent<Button>()->highlightedColor;
    ASSERT_TRUE(lit.has_value());
    EXPECT_FLOAT_EQ(lit->g, 128.0f / 255);
    EXPECT_FALSE(World().FindByPath("Canvas/Quit")->GetComponent<Button>()->highlightedColor.has_value())
        << "null leaves the highlight to be worked out from the normal tint";
}

TEST_F(UiFixture, AnUnknownAlignmentNamesTheChoices) {
    const Json scene = {{"objects", Json::array({Widget("Label", Json::array({{{"type", "Text"}, {"fields", {{"alignment", "Middle"}}}}}))})}};
    try {
        SceneLoader::LoadSceneJson(scene, "scenes/Form.json", "Form");
        FAIL() << "accepted";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("MiddleCenter"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace vantage::testing
