/*
 * Drives sliders, input fields, image fills and toggles the way a player or a script would, and
 * checks the stored value together with what listeners heard. Pointer and key calls go through the
 * fixture's ui, which finds the widget, changes it and lets it raise its event; listeners append
 * to local lists, so both a missing and a surplus event show. The script steps at the end reach
 * the same widgets by object and return false with a reason where a player could do nothing.
 * Coordinates assume a canvas centred on (960, 540).
 */
#include <cmath>

#include "engine/ui/ScriptWidgets.h"
#include "tests/ui/UiFixture.h"
#include "tests/common/CaseName.h"

namespace vantage::testing {
namespace {

// ---- slider ----------------------------------------------------------------------------------

struct SliderCase {
    const char* name;
    float minValue, maxValue;
    bool whole;
    float start, set;
    float expected;
    bool raises;
    // GoogleTest finds this overload by argument-dependent lookup and prints the row's name where
    // it would otherwise dump the struct's bytes.
    friend void PrintTo(const SliderCase& c, std::ostream* os) { *os << c.name; }
};

class SliderTable : public UiFixture, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(SliderTable, ClampsAndRaisesOnChange) {
    const SliderCase& c = GetParam();
    GameObject* o = MakeRect(MakeCanvas("Canvas"), "Volume", {0.5f, 0.5f}, {0, 0}, {400, 40});
    auto* s = o->AddComponent<Slider>();
    s->minValue = c.minValue;
    s->maxValue = c.maxValue;
    s->wholeNumbers = c.whole;
    // The start value goes in silently and before the listener exists, so whatever lands in seen
    // comes from the one SetValue below.
    s->SetValueWithoutNotify(c.start);
    std::vector<float> seen;
    s->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    s->SetValue(c.set);
    EXPECT_FLOAT_EQ(s->Value(), c.expected);
    if (c.raises) {
        // ASSERT, not EXPECT: with no event the next line would read seen[0] from an empty vector.
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_FLOAT_EQ(seen[0], c.expected);
    } else {
        EXPECT_TRUE(seen.empty());
    }
}

// An event depends on the value after clamping, not on the value asked for: 7 on a slider already
// at 1 clamps back to 1 and stays silent. NaN is not clamped to an end; it leaves 0.5 in place,
// also silently. In whole numbers 3.4 gives 3, and 12.6 gives 10, since rounding must not carry it
// past the maximum.
INSTANTIATE_TEST_SUITE_P(
    Cases, SliderTable,
    ::testing::Values(SliderCase{"inside", 0, 1, false, 0, 0.25f, 0.25f, true},
                      SliderCase{"above the range", 0, 1, false, 0.5f, 1.5f, 1, true},
                      SliderCase{"below the range", 0, 1, false, 0.5f, -2, 0, true},
                      SliderCase{"unchanged", 0, 1, false, 0.75f, 0.75f, 0.75f, false},
                      SliderCase{"clamped to the same value", 0, 1, false, 1, 7, 1, false},
                      SliderCase{"not a number", 0, 1, false, 0.5f, NAN, 0.5f, false},
                      SliderCase{"whole numbers round", 0, 10, true, 0, 3.4f, 3, true},
                      SliderCase{"whole numbers clamp", 0, 10, true, 0, 12.6f, 10, true},
                      SliderCase{"another range", -5, 5, false, 0, -7, -5, true}),
    vantage::test::CaseName());

TEST_F(UiFixture, DraggingASliderFollowsThePointerAndItsFill) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* o = MakeRect(canvas, "Music", {0.5f, 0.5f}, {0, 0}, {400, 40});  // x 760..1160
    GameObject* fill = MakeRect(o, "Fill", {0.5f, 0.5f}, {0, 0}, {400, 40});
    // The fill covers the slider's whole rectangle, so it is taken out of pointer hits and cannot
    // stand between the pointer and the slider.
    fill->AddComponent<UiImage>()->raycastTarget = false;
    auto* s = o->AddComponent<Slider>();
    s->fillImage = Ref<UiImage>(fill->GetComponent<UiImage>());
    std::vector<float> seen;
    s->onValueChanged.AddListener([&](float v) { seen.push_back(v); });

    // The value is the pointer's share of the width: (860 - 760) / 400 = 0.25, and 1060 gives 300
    // / 400 = 0.75.
    ui.PointerDown(860, 540);
    EXPECT_FLOAT_EQ(s->Value(), 0.25f);
    ui.PointerMove(1060, 540);
    EXPECT_FLOAT_EQ(s->Value(), 0.75f);
    // Far outside the rectangle the drag still holds, and the value stops at the maximum.
    ui.PointerMove(5000, 540);
    EXPECT_FLOAT_EQ(s->Value(), 1.0f);
    ui.PointerUp(5000, 540);
    ui.PointerMove(760, 540);  // no longer held
    EXPECT_FLOAT_EQ(s->Value(), 1.0f);
    // Three events for the press and two moves: the release at the same place and the move after
    // it add none.
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.75f, 1.0f}));
    EXPECT_FLOAT_EQ(fill->GetComponent<UiImage>()->fillAmount, 1.0f);

    // A press here set 0.25 before; on a slider that is not interactable it must leave 1.
    s->interactable = false;
    ui.PointerDown(860, 540);
    EXPECT_FLOAT_EQ(s->Value(), 1.0f);
}

// ---- text input ------------------------------------------------------------------------------

class InputFixture : public UiFixture {
protected:
    // Builds a field spanning x 660..1260 and y 500..580, so a tap at (960, 540) lands on it and
    // one at (10, 10) misses. The base fixture is complete by now, and ended, though declared
    // below, is constructed before this body runs.
    InputFixture() {
        canvas = MakeCanvas("Canvas");
        GameObject* o = MakeRect(canvas, "Name", {0.5f, 0.5f}, {0, 0}, {600, 80});
        o->AddComponent<UiImage>();
        field = o->AddComponent<InputField>();
        field->onEndEdit.AddListener([this](const std::string& t) { ended.push_back(t); });
    }
    GameObject* canvas;
    InputField* field;
    // Text of each finished edit, in order. GoogleTest makes a new fixture for each test, so it
    // starts empty.
    std::vector<std::string> ended;
};

TEST_F(InputFixture, TypingThenEnterEndsTheEditWithTheText) {
    ui.TextInput("ignored");  // nothing is focused yet
    Tap(960, 540);
    EXPECT_EQ(ui.FocusedInput(), field);
    ui.TextInput("Bob");
    ui.TextInput("by");
    // "Bob" and "by" join to "Bobby"; the backspace takes the last letter and leaves "Bobb".
    ui.KeyBackspace();
    ui.KeyEnter();
    EXPECT_EQ(field->text, "Bobb");
    EXPECT_EQ(ended, (std::vector<std::string>{"Bobb"}));
    EXPECT_EQ(ui.FocusedInput(), nullptr);
    ui.KeyEnter();  // no second end
    EXPECT_EQ(ended.size(), 1u);
}

TEST_F(InputFixture, ATapElsewhereEndsTheEdit) {
    Tap(960, 540);
    ui.TextInput("Ann");
    Tap(10, 10);
    EXPECT_EQ(ended, (std::vector<std::string>{"Ann"}));
    EXPECT_FALSE(field->IsFocused());
}

TEST_F(InputFixture, TheLimitAndTheFilterApplyToTyping) {
    field->characterLimit = 4;
    Tap(960, 540);
    // The tab and the control character are dropped and use up none of the limit, leaving "ab"
    // with room for two more.
    ui.TextInput("a\tb\x01");
    ui.TextInput("\xC3\xA9t\xC3\xA9!");  // "été!"
    // The limit counts characters, not bytes: a, b, é and t are four characters in five bytes. The
    // rest of the input is cut off.
    EXPECT_EQ(field->text, "ab\xC3\xA9t");
    // The second backspace has to take both bytes of é; removing one byte would leave a broken
    // sequence behind.
    ui.KeyBackspace();
    ui.KeyBackspace();
    EXPECT_EQ(field->text, "ab");
    // Two of the four places are free, so it is the filter and not the limit that refuses these
    // bytes: 0xFF never occurs in UTF-8, and 0xC3 lacks its second byte.
    ui.TextInput("\xFF\xC3");  // broken UTF-8 is dropped
    EXPECT_EQ(field->text, "ab");
}

TEST_F(InputFixture, ANonInteractableFieldTakesNoFocus) {
    field->interactable = false;
    Tap(960, 540);
    EXPECT_EQ(ui.FocusedInput(), nullptr);
    std::string why;
    // The script step obeys the same rule as the tap and puts its reason in why.
    EXPECT_FALSE(TypeText(field->gameObject(), "Zed", why));
    EXPECT_NE(why.find("not interactable"), std::string::npos) << why;
    EXPECT_TRUE(ended.empty());
}

TEST_F(InputFixture, HidingTheFieldDropsFocusWithoutAnEvent) {
    Tap(960, 540);
    ui.TextInput("x");
    // The canvas is switched off, not the field itself, so focus has to follow the state of the
    // parents too.
    canvas->SetActive(false);
    EXPECT_EQ(ui.FocusedInput(), nullptr);
    ui.TextInput("y");
    EXPECT_EQ(field->text, "x");
    EXPECT_TRUE(ended.empty());
}

// ---- image fill ------------------------------------------------------------------------------

TEST(ImageFill, AmountStaysWithinZeroAndOne) {
    struct Case {
        float set;
        float expected;
    };
    // NaN compares false with every number, so a plain clamp may let it through; here it has to
    // become 0. Infinities go to the nearer end.
    const Case cases[] = {{0.3f, 0.3f}, {1.5f, 1}, {-0.2f, 0}, {NAN, 0}, {INFINITY, 1}, {-INFINITY, 0}};
    for (const Case& c : cases) {
        UiImage image;
        image.fillAmount = c.set;
        EXPECT_FLOAT_EQ(image.fillAmount, c.expected) << c.set;
    }
    UiImage bar;
    bar.fillAmount = 0.95f;
    bar.fillAmount += 0.1f;  // the loading bar's step
    EXPECT_FLOAT_EQ(bar.fillAmount, 1.0f);
    // EXPECT_FLOAT_EQ accepts a value a few steps below 1; this exact comparison does not, and a
    // loop running while the amount is below 1 depends on it.
    EXPECT_FALSE(bar.fillAmount < 1.0f);
    bar.fillAmount -= 3;
    EXPECT_FLOAT_EQ(bar.fillAmount, 0.0f);
}

// ---- toggle ----------------------------------------------------------------------------------

TEST_F(UiFixture, AToggleFlipsAndShowsItsMark) {
    GameObject* o = MakeRect(MakeCanvas("Canvas"), "Sound", {0.5f, 0.5f}, {0, 0}, {80, 80});
    o->AddComponent<UiImage>();
    GameObject* mark = World().CreateObject("Mark", &o->transform());
    auto* t = o->AddComponent<Toggle>();
    t->graphic = mark->Handle();
    std::vector<bool> seen;
    t->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
    Tap(960, 540);
    // The first tap turns it off, so a new toggle starts on.
    EXPECT_FALSE(t->IsOn());
    EXPECT_FALSE(mark->ActiveSelf());
    Tap(960, 540);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    EXPECT_TRUE(mark->ActiveSelf());
}

// ---- script steps ----------------------------------------------------------------------------

TEST_F(UiFixture, ScriptStepsActAsAPlayerAndSayWhyNot) {
    GameObject* canvas = MakeCanvas("Canvas");
    int clicks = 0;
    Button* b = MakeButton(canvas, "Play", {0, 0}, &clicks);
    GameObject* volume = MakeRect(canvas, "Volume", {0.5f, 0}, {0, 100}, {400, 40});
    auto* s = volume->AddComponent<Slider>();
    // Outside the slider's range, so an event that never came cannot pass for a real value.
    float heard = -1;
    s->onValueChanged.AddListener([&](float v) { heard = v; });
    GameObject* name = MakeRect(canvas, "Name", {0.5f, 1}, {0, -100}, {400, 60});
    auto* field = name->AddComponent<InputField>();
    // Text already present shows that TypeText replaces: appending would give "oldRita".
    field->text = "old";
    std::string endText;
    field->onEndEdit.AddListener([&](const std::string& t) { endText = t; });
    GameObject* label = MakeRect(canvas, "Label", {0, 0}, {0, 0}, {10, 10});

    std::string why;
    EXPECT_TRUE(ClickWidget(b->gameObject(), why)) << why;
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(SetSlider(*volume, 2.0f, why)) << why;
    EXPECT_FLOAT_EQ(heard, 1.0f);
    // One call makes the whole edit: the text goes in, the end event fires and no focus is left
    // behind.
    EXPECT_TRUE(TypeText(*name, "Rita", why)) << why;
    EXPECT_EQ(field->text, "Rita");
    EXPECT_EQ(endText, "Rita");
    EXPECT_EQ(ui.FocusedInput(), nullptr);

    EXPECT_FALSE(ClickWidget(*label, why));
    EXPECT_NE(why.find("has no Button"), std::string::npos) << why;
    EXPECT_FALSE(SetSlider(*label, 0.5f, why));
    EXPECT_FALSE(TypeText(*label, "x", why));

    s->interactable = false;
    EXPECT_FALSE(SetSlider(*volume, 0.2f, why));
    EXPECT_NE(why.find("not interactable"), std::string::npos) << why;
    EXPECT_FLOAT_EQ(s->Value(), 1.0f);

    // The button itself stays untouched; its inactive parent is enough for a refusal, and the
    // click count stays at 1.
    canvas->SetActive(false);
    EXPECT_FALSE(ClickWidget(b->gameObject(), why));
    EXPECT_NE(why.find("not active in the hierarchy"), std::string::npos) << why;
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace vantage::testing
