#pragma once
// The "Options" screen the main menu and every mode's pause panel open: pages of controls,
// display, audio and accessibility rows over whatever was shown, each change in force at once
// and kept in the player's options file. Its content is the template "OptionsPanel"
// (tools/options_panel.py); the rows find their screen as their parent.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class OptionRow;
class BindingRow;

class OptionsScreen : public vantage::Component {
public:
    /// One page per tab, and the marker under each tab's button.
    std::vector<vantage::ObjectHandle> pages;
    std::vector<vantage::ObjectHandle> tabMarkers;
    /// Covers the screen while a binding waits for its control, with its prompt.
    vantage::ObjectHandle listenPanel;
    /// The panel the screen was opened over: when it goes (a mission resumed), the screen goes too.
    vantage::ObjectHandle closeWith;

    void Open();
    void Close();
    void ShowPage(int page);
    int Page() const { return page_; }
    void RestoreDefaultBindings();
    /// Every row shows the value in force.
    void Refresh();
    /// The binding row waiting for a control, or nullptr.
    BindingRow* Listening() const { return listening_.Get(); }

    void OnEnable() override;
    void OnDisable() override;
    /// Escape or the pad's B closes the screen (and goes no further: the pause stays).
    void Update() override;

private:
    friend class BindingRow;
    void StartListening(BindingRow& row);
    void StopListening();

    int page_ = 0;
    int listener_ = 0;
    vantage::Ref<BindingRow> listening_;
};

/// One option: arrows step it, a slider (when it has one) drags it, the label shows its value.
class OptionRow : public vantage::Component {
public:
    /// The option's id (options_screen::FindOptionItem).
    std::string option;
    vantage::Ref<vantage::Text> valueLabel;
    vantage::Ref<vantage::Slider> slider;

    void Next();
    void Previous();
    /// The slider's value-changed event.
    void OnSlider();
    void Refresh();

private:
    bool refreshing_ = false;
};

/// One action's control: pressing the row waits for the next key, mouse button or wheel turn
/// (Escape gives up); two actions on one control are both shown in red.
class BindingRow : public vantage::Component {
public:
    /// The action's name (engine/input/Bindings.h: "Fire", "Reload", ...).
    std::string action;
    vantage::Ref<vantage::Text> valueLabel;

    void Listen();
    void Refresh();
    void Update() override;

private:
    OptionsScreen* Screen() const;
    int64_t listenFrame_ = 0;
};

/// Registers the screen's components and their operations.
void RegisterOptionsScreenTypes();
