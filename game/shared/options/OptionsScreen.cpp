/*
 * Runs the options screen: its pages, the rows that step or drag an option, and the rows that wait
 * for a new control. A row's change goes to OptionsStore, whose listener, held while the screen is
 * enabled, refreshes the rows. The screen holds one waiting BindingRow at a time in listening_,
 * and the capture flag and prompt panel go on and off with it. Closing, changing page, restoring
 * defaults and disabling therefore go through StopListening.
 */
#include "game/shared/options/OptionsScreen.h"

#include <algorithm>

#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Invocables.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/input/Bindings.h"
#include "engine/input/Input.h"
#include "engine/services/PlayerOptions.h"
#include "game/shared/options/OptionItems.h"

using namespace vantage;

namespace {
void Show(const ObjectHandle& h, bool on) {
    if (GameObject* o = h.Get()) o->SetActive(on);
}
void SetText(const Ref<Text>& label, const std::string& text) {
    if (Text* t = label.Get()) t->text = text;
}
}  // namespace

// ---- the screen ------------------------------------------------------------------------------

void OptionsScreen::Open() {
    gameObject().SetActive(true);
    // page_ outlives a Close, so the screen opens again on the page it last showed.
    ShowPage(page_);
}

void OptionsScreen::Close() {
    StopListening();
    gameObject().SetActive(false);
}

void OptionsScreen::ShowPage(int page) {
    // Must come before the clamp, whose upper bound would be -1, below its lower one. With 4
    // pages, a request for 9 shows page 3.
    if (pages.empty()) return;
    page_ = std::clamp(page, 0, int(pages.size()) - 1);
    // A row on the page being left must not go on waiting for a control while it is hidden.
    StopListening();
    for (size_t i = 0; i < pages.size(); ++i) Show(pages[i], int(i) == page_);
    for (size_t i = 0; i < tabMarkers.size(); ++i) Show(tabMarkers[i], int(i) == page_);
    Refresh();
}

void OptionsScreen::RestoreDefaultBindings() {
    StopListening();
    Bindings::RestoreDefaults();
    Refresh();
}

// Reads the values in force without writing them: OptionRow guards its slider meanwhile, so a
// refresh started by the store's listener does not edit the store again.
void OptionsScreen::Refresh() {
    for (OptionRow* row : gameObject().GetComponentsInChildren<OptionRow>(true)) row->Refresh();
    for (BindingRow* row : gameObject().GetComponentsInChildren<BindingRow>(true)) row->Refresh();
}

void OptionsScreen::OnEnable() {
    // A change from elsewhere (the game's own quality buttons, a second screen) shows at once.
    listener_ = OptionsStore::AddListener([this](const PlayerOptions&) { Refresh(); });
    // Options may have changed while the screen was disabled and had no listener.
    Refresh();
}

void OptionsScreen::OnDisable() {
    // The listener captures `this`, so it must not outlive the enabled screen.
    OptionsStore::RemoveListener(listener_);
    listener_ = 0;
    // Ends a wait even when something other than Close disables the screen; if no row is waiting,
    // the call returns early.
    StopListening();
}

void OptionsScreen::Update() {
    // Tested before the listening check, so a resumed mission closes the screen even in the middle
    // of a wait. With closeWith unset the test is skipped.
    if (const GameObject* under = closeWith.Get(); under && !under->ActiveInHierarchy()) {
        Close();
        return;
    }
    if (Listening()) return;  // the key is the binding's
    if (Input::GetKeyDown(Key::Escape) || Input::GetGamepadButtonDown(GamepadButton::B)) {
        // Both controls are marked used, whichever was pressed, so the press that closes this
        // screen does not also act on the pause panel below.
        Input::UseBack();
        Input::UseGamepadButtonDown(GamepadButton::B);
        Close();
    }
}

void OptionsScreen::StartListening(BindingRow& row) {
    // Set before the Refresh, which compares rows with it to place the prompt. If another row was
    // waiting it is replaced, and the same Refresh gives it back its control's name.
    listening_ = Ref<BindingRow>(&row);
    Bindings::SetCapturing(true);
    Show(listenPanel, true);
    Refresh();
}

void OptionsScreen::StopListening() {
    // Read before the reference is cleared. The clearing in turn comes before the Refresh, or the
    // row would still show its prompt.
    const bool was = listening_.Get() != nullptr;
    listening_ = Ref<BindingRow>();
    if (!was) return;
    Bindings::SetCapturing(false);
    Show(listenPanel, false);
    Refresh();
}

// ---- option rows -----------------------------------------------------------------------------

void OptionRow::Next() {
    if (const auto* item = options_screen::FindOptionItem(option)) options_screen::StepOption(*item, 1);
}

void OptionRow::Previous() {
    if (const auto* item = options_screen::FindOptionItem(option)) options_screen::StepOption(*item, -1);
}

void OptionRow::OnSlider() {
    // Refresh raises this flag while it moves the slider, so a change event from that move is not
    // taken for a drag by the player and written back.
    if (refreshing_) return;
    const auto* item = options_screen::FindOptionItem(option);
    const Slider* s = slider.Get();
    // Maps the slider's 0 to 1 onto the option's range: for 60 to 100, a position of 0.25 sets 70.
    if (item && s) options_screen::SetSliderOption(*item, item->min + (item->max - item->min) * s->NormalizedValue());
}

void OptionRow::Refresh() {
    const auto* item = options_screen::FindOptionItem(option);
    if (!item) return;
    SetText(valueLabel, options_screen::ShownValue(*item));
    if (Slider* s = slider.Get(); s && item->kind == options_screen::OptionItem::Kind::Slider) {
        refreshing_ = true;
        const float range = item->max - item->min;
        // The reverse of OnSlider: 70 in a range of 60 to 100 gives 10 / 40 = 0.25. An empty range
        // gives 0 rather than a division by zero.
        s->SetNormalizedValue(range > 0 ? (item->get(OptionsStore::Current()) - item->min) / range : 0);
        refreshing_ = false;
    }
}

// ---- binding rows ----------------------------------------------------------------------------

OptionsScreen* BindingRow::Screen() const { return GetComponentInParent<OptionsScreen>(); }

void BindingRow::Listen() {
    // An unknown action name or a missing parent screen starts no wait, so capturing is not
    // switched on for a row that could not bind.
    if (OptionsScreen* screen = Screen(); screen && ParseAction(action)) {
        listenFrame_ = Time::FrameCount();
        screen->StartListening(*this);
    }
}

void BindingRow::Update() {
    OptionsScreen* screen = Screen();
    if (!screen || screen->Listening() != this) return;
    // The key or click that started the wait is not the new control.
    if (Time::FrameCount() <= listenFrame_) return;
    const auto pressed = Bindings::PressedThisFrame();
    if (!pressed) return;
    // Escape can be bound to Pause alone; for other actions it leaves the old control in place.
    // The wait ends below in both cases.
    const auto a = ParseAction(action);
    if (a && !(pressed->kind == Control::Kind::Key && pressed->key == Key::Escape && *a != Action::Pause))
        Bindings::Bind(*a, *pressed);
    // The key is used up: it neither closes the screen nor resumes a paused mission.
    if (pressed->kind == Control::Kind::Key) Input::UseKeyDown(pressed->key);
    // Comes after Bind because its Refresh rereads the bindings, and so shows the new control.
    screen->StopListening();
}

void BindingRow::Refresh() {
    const auto a = ParseAction(action);
    if (!a) return;
    const OptionsScreen* screen = Screen();
    if (screen && screen->Listening() == this) {
        SetText(valueLabel, "<color=#F2A33A>PRESS A KEY...</color>");
        return;
    }
    const std::string name = ControlLabel(Bindings::Of(*a));
    // Looked up on each refresh, and the screen refreshes its rows together, so both rows of a
    // clash turn red and both clear once one is bound elsewhere.
    const auto conflicts = Bindings::Conflicts();
    const bool clash = std::find(conflicts.begin(), conflicts.end(), *a) != conflicts.end();
    SetText(valueLabel, clash ? "<color=#FF5A4F>" + name + " !</color>" : name);
}

// ---- registration ----------------------------------------------------------------------------

void RegisterOptionsScreenTypes() {
    TypeRegistry& r = TypeRegistry::Get();
    r.Add<OptionsScreen>("OptionsScreen")
        .Field("pages", &OptionsScreen::pages)
        .Field("tabMarkers", &OptionsScreen::tabMarkers)
        .Field("listenPanel", &OptionsScreen::listenPanel)
        .Field("closeWith", &OptionsScreen::closeWith);
    // Methods are registered by name, apart from the fields above. The string is the name they are
    // called by, so it has to stay the same if the C++ method is renamed.
    Invocables::Register<OptionsScreen>("OptionsScreen", "Open", &OptionsScreen::Open);
    Invocables::Register<OptionsScreen>("OptionsScreen", "Close", &OptionsScreen::Close);
    Invocables::Register<OptionsScreen>("OptionsScreen", "ShowPage", &OptionsScreen::ShowPage);
    Invocables::Register<OptionsScreen>("OptionsScreen", "RestoreDefaultBindings", &OptionsScreen::RestoreDefaultBindings);

    r.Add<OptionRow>("OptionRow")
        .Field("option", &OptionRow::option)
        .Field("valueLabel", &OptionRow::valueLabel)
        .Field("slider", &OptionRow::slider);
    Invocables::Register<OptionRow>("OptionRow", "Next", &OptionRow::Next);
    Invocables::Register<OptionRow>("OptionRow", "Previous", &OptionRow::Previous);
    Invocables::Register<OptionRow>("OptionRow", "OnSlider", &OptionRow::OnSlider);

    r.Add<BindingRow>("BindingRow")
        .Field("action", &BindingRow::action)
        .Field("valueLabel", &BindingRow::valueLabel);
    Invocables::Register<BindingRow>("BindingRow", "Listen", &BindingRow::Listen);
}
