// The first-visit profile dialog: a name and a gender, confirmed once.
#include <charconv>

#include "game/frontend/MenuHelpers.h"
#include "game/frontend/Menu_Manager.h"
#include "game/shared/CustomPrefs.h"

using namespace vantage;

namespace {
std::string NameTyped(const Ref<InputField>& input) {
    const InputField* f = input.Get();
    return f ? f->text : std::string();
}
void SetLoginUsable(const Ref<Button>& button, bool usable) { menu::SetInteractable(button, usable); }
}  // namespace

void Menu_Manager::DoProfiling() {
    if (menu::GetInt(CustomPrefs::isDoneProfile) == 1) {
        PlayerProfileData();
        return;
    }
    Panel_Handler(main_Panel, logingPanel, true);
    SetLoginUsable(loginButton, false);
}

void Menu_Manager::OnClickMale() {
    PlayButtonSound();
    menu::Show(FemaleSelect, false);
    menu::Show(maleSelect, true);
    gender = "0";
    ValidateOnGender();
}

void Menu_Manager::OnClickFemale() {
    PlayButtonSound();
    menu::Show(maleSelect, false);
    menu::Show(FemaleSelect, true);
    gender = "1";
    ValidateOnGender();
}

// Each test looks at the other half only, as the game always did: a gender press checks the
// name, the end of the name edit checks the gender.
void Menu_Manager::ValidateOnGender() { SetLoginUsable(loginButton, !NameTyped(nameInputLabel).empty()); }

void Menu_Manager::OnDoneEdit() { validateOnName(); }

void Menu_Manager::validateOnName() { SetLoginUsable(loginButton, !gender.empty()); }

void Menu_Manager::OnClickLogin() {
    PlayButtonSound();
    int parsed = 0;
    const char* end = gender.data() + gender.size();
    if (!gender.empty() && std::from_chars(gender.data(), end, parsed).ptr == end)
        menu::SetInt(CustomPrefs::playerGender, parsed);
    const std::string name = NameTyped(nameInputLabel);
    if (!name.empty()) menu::SetString(CustomPrefs::playerName, name);
    PlayerProfileData();
    menu::SetInt(CustomPrefs::isDoneProfile, 1);
    Panel_Handler(logingPanel, main_Panel, true);
}

void Menu_Manager::PlayerProfileData() {
    menu::SetText(playerName, menu::GetString(CustomPrefs::playerName));
    UiImage* avatar = avatarImage.Get();
    if (!avatar) return;
    switch (menu::GetInt(CustomPrefs::playerGender)) {
        case 0:
            avatar->sprite = male;
            break;
        case 1:
            avatar->sprite = female;
            break;
        default:
            break;  // any other value leaves the scene's avatar
    }
}
