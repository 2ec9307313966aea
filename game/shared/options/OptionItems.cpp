/*
 * Holds the table of option rows and reads, steps and sets player options through it. A row stores
 * functions, not values: reads are given OptionsStore::Current(), and writes run inside
 * OptionsStore::Edit. The screen finds a row by id and hands it to StepOption or SetSliderOption,
 * which work from the row's kind, range and functions. Choices are passed as list positions, so a
 * row's labels, index and choose functions must agree on one order.
 */
#include "game/shared/options/OptionItems.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/render/RenderSystem.h"

using vantage::CrosshairStyle;
using vantage::DisplayMode;
using vantage::OptionsStore;
using vantage::PlayerOptions;
using vantage::Resolution;

namespace options_screen {

namespace {

using Item = OptionItem;
using Kind = OptionItem::Kind;

std::string Times(float v) { return fmt::format("{:.2f}", v); }
// Rounds to the nearest whole number, so 0.756 shows as 76 where a plain cast would give 75. The
// percent sign is left to the rows that want it.
std::string Percent(float v) { return fmt::format("{}", int(std::lround(v * 100))); }
std::string OnOff(bool v) { return v ? "ON" : "OFF"; }

// A float option as a slider that shows its value through `show`.
#define SLIDER(ID, MEMBER, MIN, MAX, SHOW)                                                     \
    Item {                                                                                     \
        ID, Kind::Slider, MIN, MAX, [](const PlayerOptions& o) { return o.MEMBER; },         \
            [](PlayerOptions& o, float v) { o.MEMBER = v; }, nullptr, nullptr, nullptr,       \
            [](const PlayerOptions& o) { return SHOW(o.MEMBER); }                             \
    }
// A yes/no option as a choice of OFF and ON.
#define TOGGLE(ID, MEMBER)                                                                             \
    Item {                                                                                             \
        ID, Kind::Choice, 0, 1, nullptr, nullptr,                                                      \
            []() { return std::vector<std::string>{"OFF", "ON"}; },                                    \
            [](const PlayerOptions& o) { return o.MEMBER ? 1 : 0; }, [](PlayerOptions& o, int i) { o.MEMBER = i == 1; }, \
            [](const PlayerOptions& o) { return OnOff(o.MEMBER); }                                   \
    }

// Gives a braced list a type: the lambdas below deduce their return type, which they could not do
// from bare braces.
std::vector<std::string> Labels(const std::vector<std::string>& names) { return names; }

// A zero or negative side stands for no fixed size; the resolution row passes 0 and 0 to get the
// label of its first choice.
std::string ResolutionText(int w, int h) { return w > 0 && h > 0 ? fmt::format("{} x {}", w, h) : "FIT TO DISPLAY"; }

int ResolutionIndex(const PlayerOptions& o) {
    // Choice 0 is "FIT TO DISPLAY", so entry i of the list is choice i + 1: if the list starts
    // 1920 x 1080, 1600 x 900, a stored 1600 x 900 gives 2. A size not on offer gives -1.
    if (o.width == 0 || o.height == 0) return 0;
    const auto all = ResolutionChoices();
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].width == o.width && all[i].height == o.height) return int(i) + 1;
    return -1;
}

int FrameCapIndex(const PlayerOptions& o) {
    // The position found here also picks the label in the frameCap row, so those labels must keep
    // the order and length of kFrameCaps. A cap outside the array gives -1.
    const auto* at = std::find(std::begin(PlayerOptions::kFrameCaps), std::end(PlayerOptions::kFrameCaps), o.frameCap);
    return at == std::end(PlayerOptions::kFrameCaps) ? -1 : int(at - std::begin(PlayerOptions::kFrameCaps));
}

int ColorIndex(const PlayerOptions& o) {
    const auto& presets = vantage::CrosshairPresets();
    // Compares the stored colour with the preset's colour, not its name; a custom colour gives -1,
    // which StepOption and the row's text both handle.
    for (size_t i = 0; i < presets.size(); ++i)
        if (o.crosshairColor == presets[i].color) return int(i);
    return -1;
}

const std::vector<Item>& Items() {
    // Built on the first call and kept until the program ends, so pointers and references to rows
    // stay valid. The 0 and 1 in a Choice row's range have no effect: SetSliderOption turns
    // choices away and StepOption goes by the length of the list.
    static const std::vector<Item> items{
        SLIDER("mouseSensitivity", mouseSensitivity, 0.1f, 5, Times),
        SLIDER("scopeSensitivity", scopeSensitivity, 0.1f, 5, Times),
        TOGGLE("invertY", invertY),
        SLIDER("gamepadSensitivity", gamepadSensitivity, 0.1f, 5, Times),
        TOGGLE("gamepadInvertY", gamepadInvertY),
        Item{"zoomMode", Kind::Choice, 0, 1, nullptr, nullptr,
             []() { return Labels({"TOGGLE", "HOLD"}); },
             [](const PlayerOptions& o) { return o.holdToZoom ? 1 : 0; },
             [](PlayerOptions& o, int i) { o.holdToZoom = i == 1; },
             [](const PlayerOptions& o) { return std::string(o.holdToZoom ? "HOLD" : "TOGGLE"); }},

        Item{"displayMode", Kind::Choice, 0, 1, nullptr, nullptr,
             []() { return Labels({"WINDOWED", "FULLSCREEN", "BORDERLESS"}); },
             [](const PlayerOptions& o) { return int(o.displayMode); },
             [](PlayerOptions& o, int i) { o.displayMode = DisplayMode(i); },
             [](const PlayerOptions& o) {
                 // Picked by the enum's number, as the labels and the cast in choose are, so a new
                 // mode has to take the same place in both lists as in DisplayMode.
                 const char* names[] = {"WINDOWED", "FULLSCREEN", "BORDERLESS"};
                 return std::string(names[int(o.displayMode)]);
             }},
        Item{"resolution", Kind::Choice, 0, 1, nullptr, nullptr,
             []() {
                 // The entry for no fixed size comes first and moves the real sizes up by one, as
                 // ResolutionIndex expects.
                 std::vector<std::string> out{ResolutionText(0, 0)};
                 for (const Resolution& r : ResolutionChoices()) out.push_back(ResolutionText(r.width, r.height));
                 return out;
             },
             ResolutionIndex,
             [](PlayerOptions& o, int i) {
                 // The list is built afresh, so it may differ from the one the index was counted
                 // on. Choice 2 takes all[1]; an index past the end falls back to the default
                 // Resolution, as choice 0 does, instead of reading outside the list.
                 const auto all = ResolutionChoices();
                 const Resolution r = i <= 0 || size_t(i) > all.size() ? Resolution{} : all[size_t(i) - 1];
                 o.width = r.width;
                 o.height = r.height;
             },
             [](const PlayerOptions& o) { return ResolutionText(o.width, o.height); }},
        TOGGLE("vsync", vsync),
        Item{"frameCap", Kind::Choice, 0, 1, nullptr, nullptr,
             []() { return Labels({"UNLIMITED", "30", "60", "120", "144"}); },
             FrameCapIndex,
             [](PlayerOptions& o, int i) { o.frameCap = PlayerOptions::kFrameCaps[size_t(i)]; },
             [](const PlayerOptions& o) { return o.frameCap > 0 ? std::to_string(o.frameCap) : std::string("UNLIMITED"); }},
        SLIDER("fieldOfView", fieldOfView, 60, 100, [](float v) { return fmt::format("{}", int(std::lround(v))); }),
        SLIDER("uiScale", uiScale, 0.75f, 1.25f, [](float v) { return Percent(v) + "%"; }),
        Item{"quality", Kind::Choice, 0, 1, nullptr, nullptr,
             []() { return Labels({"LOW", "MEDIUM", "HIGH"}); },
             [](const PlayerOptions& o) { return o.quality; },
             [](PlayerOptions& o, int i) { o.quality = i; },
             [](const PlayerOptions& o) {
                 const char* names[] = {"LOW", "MEDIUM", "HIGH"};
                 // Quality is a plain int, so the clamp keeps the lookup inside the three names: a
                 // stored 7 shows "HIGH".
                 return std::string(names[std::clamp(o.quality, 0, 2)]);
             }},

        SLIDER("masterVolume", masterVolume, 0, 1, Percent),
        SLIDER("effectsVolume", effectsVolume, 0, 1, Percent),
        SLIDER("musicVolume", musicVolume, 0, 1, Percent),

        Item{"crosshairStyle", Kind::Choice, 0, 1, nullptr, nullptr,
             []() { return Labels({"CROSS", "DOT", "CROSS AND DOT"}); },
             [](const PlayerOptions& o) { return int(o.crosshairStyle); },
             [](PlayerOptions& o, int i) { o.crosshairStyle = CrosshairStyle(i); },
             [](const PlayerOptions& o) {
                 const char* names[] = {"CROSS", "DOT", "CROSS AND DOT"};
                 return std::string(names[int(o.crosshairStyle)]);
             }},
        Item{"crosshairColor", Kind::Choice, 0, 1, nullptr, nullptr,
             []() {
                 std::vector<std::string> out;
                 // Names are offered in preset order, the order ColorIndex counts in and choose
                 // indexes by.
                 for (const auto& p : vantage::CrosshairPresets()) out.push_back(p.name);
                 return out;
             },
             ColorIndex,
             [](PlayerOptions& o, int i) { o.crosshairColor = vantage::CrosshairPresets()[size_t(i)].color; },
             [](const PlayerOptions& o) {
                 const int i = ColorIndex(o);
                 // A colour that matches no preset is shown by its own value in place of a name,
                 // and is still drawn in that colour.
                 const std::string name = i < 0 ? o.crosshairColor : vantage::CrosshairPresets()[size_t(i)].name;
                 return "<color=" + o.crosshairColor + ">" + name + "</color>";
             }},
        SLIDER("crosshairSize", crosshairSize, 0.5f, 2, [](float v) { return Percent(v) + "%"; }),
        TOGGLE("pauseOnFocusLoss", pauseOnFocusLoss),
    };
    return items;
}

#undef SLIDER
#undef TOGGLE

}  // namespace

const std::vector<OptionItem>& AllOptionItems() { return Items(); }

const OptionItem* FindOptionItem(std::string_view id) {
    // Compares the text of the ids, not their addresses. The pointer returned leads into the
    // static table, so the caller must not free it.
    for (const Item& i : Items())
        if (id == i.id) return &i;
    return nullptr;
}

std::string ShownValue(const OptionItem& item) { return item.text(OptionsStore::Current()); }

void StepOption(const OptionItem& item, int step) {
    if (step == 0) return;
    if (item.kind == Kind::Slider) {
        const float now = item.get(OptionsStore::Current());
        // Just the sign of `step` counts. With a range of 0.1 to 5 a tenth is 0.49, so 1 becomes
        // 1.49. SetSliderOption clamps the result, so a slider stops at its ends where a choice
        // wraps.
        SetSliderOption(item, now + (item.max - item.min) / 10 * float(step > 0 ? 1 : -1));
        return;
    }
    const int n = int(item.choices().size());
    // Without this, an empty list would make the modulo below divide by zero.
    if (n == 0) return;
    // The wrap adds n before a second modulo because C++ keeps the sign: with n = 3, stepping back
    // from 0 gives -1 % 3 = -1, then (-1 + 3) % 3 = 2, the last choice. Stepping on from 2 gives 3
    // % 3 = 0.
    const int at = item.index(OptionsStore::Current());
    // A value no choice shows steps to the first or the last choice.
    const int next = at < 0 ? (step > 0 ? 0 : n - 1) : ((at + (step > 0 ? 1 : -1)) % n + n) % n;
    OptionsStore::Edit([&](PlayerOptions& o) { item.choose(o, next); });
}

void SetSliderOption(const OptionItem& item, float value) {
    // The kind test comes first because a Choice row has no set function to call. NaN has to be
    // refused here, since its comparisons are false and the clamp would let it through to the
    // stored options.
    if (item.kind != Kind::Slider || !std::isfinite(value)) return;
    const float v = std::clamp(value, item.min, item.max);
    OptionsStore::Edit([&](PlayerOptions& o) { item.set(o, v); });
}

std::vector<Resolution> ResolutionChoices() {
    // With no render system or window this stays empty, and the usual sizes below make up the
    // whole list.
    std::vector<Resolution> modes;
    Resolution display;
    if (vantage::RenderSystem* render = vantage::RenderSystem::Current())
        if (vantage::Window* w = render->GetWindow()) {
            modes = w->DisplayResolutions();
            display = w->UsableDisplayArea();
        }
    // Besides the display's own modes, the usual window sizes that fit on it.
    static const Resolution usual[] = {{3840, 2160}, {2560, 1440}, {2560, 1080}, {1920, 1080}, {1600, 900},
                                       {1280, 720}, {1024, 768}, {800, 600}};
    for (const Resolution& r : usual) {
        // A width of 0 or less means the display's size is not known, so each usual size passes.
        // On a usable area of 1920 x 1080, 2560 x 1080 fails on width and 1600 x 900 fits. The
        // display's own modes are not tested.
        const bool fits = display.width <= 0 || (r.width <= display.width && r.height <= display.height);
        // The search keeps a size the display already lists from being offered twice.
        if (fits && std::find(modes.begin(), modes.end(), r) == modes.end()) modes.push_back(r);
    }
    // Widest first, then tallest: 2560 x 1440 comes before 2560 x 1080. ResolutionIndex and the
    // row's choose each rebuild the list, so their positions match only because the order is fixed
    // here.
    std::sort(modes.begin(), modes.end(), [](const Resolution& a, const Resolution& b) {
        return a.width != b.width ? a.width > b.width : a.height > b.height;
    });
    return modes;
}

}  // namespace options_screen
