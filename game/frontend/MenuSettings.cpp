// Settings (volumes, graphics quality), the quit dialog and the outside links.
#include "engine/render/QualitySettings.h"
#include "engine/services/Config.h"
#include "engine/services/Platform.h"
#include "game/frontend/MenuHelpers.h"
#include "game/frontend/Menu_Manager.h"
#include "game/shared/CustomPrefs.h"
#include "game/shared/GameSound.h"

using namespace vantage;

namespace {
// Takes a configuration key rather than an address, so the links can change without touching the
// code.
void OpenConfiguredLink(const char* key) {
    // An empty or non-web address is refused (with a warning) by the platform.
    Platform::OpenURL(Config::GetString(key));
}
}  // namespace

void Menu_Manager::OnClick_Setting() {
    PlayButtonSound();
    Panel_Handler(main_Panel, setting_Panel, true);
}

void Menu_Manager::OnClickClose_Setting() {
    PlayButtonSound();
    Panel_Handler(setting_Panel, main_Panel, true);
}

// Runs on a change of the slider: the value is stored, then applied to the click sound and the
// game's sounds at once. Without a slider the stored volume stays as it is.
void Menu_Manager::OnUpdateSoundSlider() {
    const Slider* slider = sound_Slider.Get();
    if (!slider) return;
    menu::SetFloat(CustomPrefs::gameSound, slider->Value());
    if (AudioSource* click = button_Click_Sound.Get()) click->volume = slider->Value();
    game_sound::Apply(slider->Value());
    game_sound::MirrorToOptions();  // the options screen's effects volume is this one
}

// Unlike the effects volume, this goes straight to the one music source and not through
// game_sound::Apply.
void Menu_Manager::OnUpdateMusiceSlider() {
    const Slider* slider = musice_Slider.Get();
    if (!slider) return;
    menu::SetFloat(CustomPrefs::gameMusic, slider->Value());
    if (AudioSource* music = gameMusic.Get()) music->volume = slider->Value();
    game_sound::MirrorToOptions();  // the options screen's music volume is this one
}

// The level is applied and stored even if no marker belongs to it. Clearing all the markers first
// leaves at most one lit, and a level outside the list leaves none.
void Menu_Manager::OnClickQualityLevel(int level) {
    QualitySettings::SetQualityLevel(level);
    menu::SetInt(CustomPrefs::gameQuality, level);
    for (const ObjectHandle& marker : selectedQuality) menu::Show(marker, false);
    if (level >= 0 && size_t(level) < selectedQuality.size()) menu::Show(selectedQuality[size_t(level)], true);
}

// Update opens the same dialog on Escape or the back button, without the click sound.
void Menu_Manager::OnClick_Quit() {
    PlayButtonSound();
    Panel_Handler(main_Panel, quit_Panel, true);
}

void Menu_Manager::OnClickQuit_Yes() {
    PlayButtonSound();
    Application::Quit();
}

void Menu_Manager::OnClickQuit_No() {
    PlayButtonSound();
    Panel_Handler(quit_Panel, main_Panel, true);
}

// The four links differ in their configuration key alone.
void Menu_Manager::OnClickRateUS() { OpenConfiguredLink("links.rateUs"); }
void Menu_Manager::OnClickMoreByUs() { OpenConfiguredLink("links.moreByUs"); }
void Menu_Manager::OnClickPrivacyPolicy() { OpenConfiguredLink("links.privacyPolicy"); }
void Menu_Manager::OpenLink() { OpenConfiguredLink("links.website"); }
