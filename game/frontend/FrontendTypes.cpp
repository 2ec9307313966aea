/*
 * Makes the front end's components known to the engine under text names. TypeRegistry receives
 * each class with the fields that scene files may set, and Invocables receives the methods that
 * widgets may call. RegisterFrontendTypes is the entry point: it handles the large menu class
 * through two helpers, then the smaller components, and finally the content checks. The text names
 * are a contract with the content and with those checks, which search the scene files for the same
 * type and field names, so a rename has to be made in all of these places.
 */
#include "game/frontend/FrontendTypes.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/Invocables.h"
#include "game/frontend/CarCaption.h"
#include "game/frontend/CarsMenu.h"
#include "game/frontend/GunReSpawnHandler.h"
#include "game/frontend/Menu_Manager.h"
#include "game/frontend/PanelCloser.h"
#include "game/frontend/PickupPrompt.h"
#include "game/frontend/PurchaseQuestion.h"
#include "game/frontend/SceneLink.h"
#include "game/frontend/QualityMarkers.h"
#include "game/frontend/SplashManager.h"
#include "game/frontend/Turntable.h"

using namespace vantage;

namespace {

// The menu's fields are kept apart from its operations because they go to different registries:
// these to the TypeRegistry passed in, the operations to Invocables.
void RegisterMenuFields(TypeRegistry& r) {
    using M = Menu_Manager;
    // The compiler checks the member pointers but not the strings beside them, so a misspelled
    // string builds without complaint and then no longer matches the key in the scene file.
    // Spellings such as "musice_Slider" must stay as the content has them. The checks read
    // "chapter", "Level_Details", "gun_Details", "weapons", "SelectedWeaponsHighlight" and
    // "selectedQuality" from the scene under exactly these names.
    r.Add<M>("Menu_Manager")
        .Field("GameData", &M::GameData)
        .Field("Level_Details", &M::Level_Details)
        .Field("tutorial_Panel", &M::tutorial_Panel)
        .Field("main_Camera_ui", &M::main_Camera_ui)
        .Field("main_Canvas", &M::main_Canvas)
        .Field("main_Panel", &M::main_Panel)
        .Field("mode_Selection_Panel", &M::mode_Selection_Panel)
        .Field("level_Selection_Panel", &M::level_Selection_Panel)
        .Field("setting_Panel", &M::setting_Panel)
        .Field("quit_Panel", &M::quit_Panel)
        .Field("loading_Panel", &M::loading_Panel)
        .Field("PurchaseWeaponPanel", &M::PurchaseWeaponPanel)
        .Field("InsufficientCoinPanel", &M::InsufficientCoinPanel)
        .Field("loading_Bar_panel", &M::loading_Bar_panel)
        .Field("tipsLabel", &M::tipsLabel)
        .Field("zombieMode", &M::zombieMode)
        .Field("zombieModeWarningLabel", &M::zombieModeWarningLabel)
        .Field("level_Splash_Image", &M::level_Splash_Image)
        .Field("level_StartButton", &M::level_StartButton)
        .Field("chapter", &M::chapter)
        .Field("lock_Panel", &M::lock_Panel)
        .Field("level_Lock_Panel", &M::level_Lock_Panel)
        .Field("chapter_Title_Label", &M::chapter_Title_Label)
        .Field("level_Title_Label", &M::level_Title_Label)
        .Field("level_Description", &M::level_Description)
        .Field("level_Counter", &M::level_Counter)
        .Field("levelProgress", &M::levelProgress)
        .Field("chapterCounter", &M::chapterCounter)
        .Field("active_Chapter", &M::active_Chapter)
        .Field("level_Unlock_Checker", &M::level_Unlock_Checker)
        .Field("gun_Details", &M::gun_Details)
        .Field("weapons", &M::weapons)
        .Field("SelectedWeaponsHighlight", &M::SelectedWeaponsHighlight)
        .Field("weapon_Camera", &M::weapon_Camera)
        .Field("weapon_Canvas", &M::weapon_Canvas)
        .Field("weapon_Holder", &M::weapon_Holder)
        .Field("buy_Button", &M::buy_Button)
        .Field("select_Button", &M::select_Button)
        .Field("price_Label", &M::price_Label)
        .Field("coins_Label_weapons", &M::coins_Label_weapons)
        .Field("Cash_Labels_weapons", &M::Cash_Labels_weapons)
        .Field("damage_Slider", &M::damage_Slider)
        .Field("stability_Slider", &M::stability_Slider)
        .Field("fireRate_Slider", &M::fireRate_Slider)
        .Field("range_Slider", &M::range_Slider)
        .Field("magSize_Slider", &M::magSize_Slider)
        .Field("reload_Slider", &M::reload_Slider)
        .Field("active_Gun", &M::active_Gun)
        .Field("logingPanel", &M::logingPanel)
        .Field("nameInputLabel", &M::nameInputLabel)
        .Field("loginButton", &M::loginButton)
        .Field("maleSelect", &M::maleSelect)
        .Field("FemaleSelect", &M::FemaleSelect)
        .Field("playerName", &M::playerName)
        .Field("avatarImage", &M::avatarImage)
        .Field("male", &M::male)
        .Field("female", &M::female)
        .Field("gender", &M::gender)
        .Field("coins_Label", &M::coins_Label)
        .Field("Cash_Labels", &M::Cash_Labels)
        .Field("button_Click_Sound", &M::button_Click_Sound)
        .Field("gameMusic", &M::gameMusic)
        .Field("sound_Slider", &M::sound_Slider)
        .Field("musice_Slider", &M::musice_Slider)
        .Field("selectedQuality", &M::selectedQuality)
        .Field("calculateSteps", &M::calculateSteps)
        .Field("secondsToNextLife", &M::secondsToNextLife)
        .Field("recoveryStartTime", &M::recoveryStartTime)
        .Field("MinutesToRecover", &M::MinutesToRecover)
        .Field("isDailyMissionAvailable", &M::isDailyMissionAvailable)
        .Field("SimpleHourFormat", &M::SimpleHourFormat)
        .Field("npaPanel", &M::npaPanel)
        .Field("modeUnavailable_Panel", &M::modeUnavailable_Panel)
        .Field("modeUnavailable_Label", &M::modeUnavailable_Label);
}

// A method of the menu becomes available to widgets by being listed here; a new button handler
// needs a line of its own besides its declaration in the class.
void RegisterMenuOperations() {
    using M = Menu_Manager;
    // This has to be the same text under which RegisterMenuFields adds the class, since it is what
    // ties the operations to that component type.
    const std::string t = "Menu_Manager";
    Invocables::Register<M>(t, "OnClickPlay", &M::OnClickPlay);
    Invocables::Register<M>(t, "OnClickBack_ModePanel", &M::OnClickBack_ModePanel);
    Invocables::Register<M>(t, "OnClick_Setting", &M::OnClick_Setting);
    Invocables::Register<M>(t, "OnClickClose_Setting", &M::OnClickClose_Setting);
    Invocables::Register<M>(t, "OnUpdateSoundSlider", &M::OnUpdateSoundSlider);
    Invocables::Register<M>(t, "OnUpdateMusiceSlider", &M::OnUpdateMusiceSlider);
    Invocables::Register<M>(t, "OnClickQualityLevel", &M::OnClickQualityLevel);
    Invocables::Register<M>(t, "OnClick_Quit", &M::OnClick_Quit);
    Invocables::Register<M>(t, "OnClickQuit_Yes", &M::OnClickQuit_Yes);
    Invocables::Register<M>(t, "OnClickQuit_No", &M::OnClickQuit_No);
    Invocables::Register<M>(t, "OnClickRateUS", &M::OnClickRateUS);
    Invocables::Register<M>(t, "OnClickMoreByUs", &M::OnClickMoreByUs);
    Invocables::Register<M>(t, "OnClickPrivacyPolicy", &M::OnClickPrivacyPolicy);
    Invocables::Register<M>(t, "OpenLink", &M::OpenLink);
    Invocables::Register<M>(t, "OnClickMale", &M::OnClickMale);
    Invocables::Register<M>(t, "OnClickFemale", &M::OnClickFemale);
    Invocables::Register<M>(t, "OnDoneEdit", &M::OnDoneEdit);
    Invocables::Register<M>(t, "OnClickLogin", &M::OnClickLogin);
    Invocables::Register<M>(t, "PersonalizedAds", &M::PersonalizedAds);
    Invocables::Register<M>(t, "NONPersonalizedAds", &M::NONPersonalizedAds);
    Invocables::Register<M>(t, "OnClickSniper_Mode", &M::OnClickSniper_Mode);
    Invocables::Register<M>(t, "OnClickZombieMode", &M::OnClickZombieMode);
    Invocables::Register<M>(t, "OnClickBack_Level_Selection", &M::OnClickBack_Level_Selection);
    // The misspelling belongs to the name that widgets bind to. Correcting the string here alone
    // would leave bindings written with the old one without a target.
    Invocables::Register<M>(t, "OnClickNextChapater", &M::OnClickNextChapater);
    Invocables::Register<M>(t, "OnClickPreviousChapter", &M::OnClickPreviousChapter);
    Invocables::Register<M>(t, "OnClickNextLevel_Selection", &M::OnClickNextLevel_Selection);
    Invocables::Register<M>(t, "OnClickPreviousLevel_Selection", &M::OnClickPreviousLevel_Selection);
    Invocables::Register<M>(t, "OnClickStart_Level", &M::OnClickStart_Level);
    Invocables::Register<M>(t, "OnClickShootingRange", &M::OnClickShootingRange);
    Invocables::Register<M>(t, "OnClickDailyMission", &M::OnClickDailyMission);
    Invocables::Register<M>(t, "OnClickClose_ModeUnavailable", &M::OnClickClose_ModeUnavailable);
    Invocables::Register<M>(t, "OnClickWeaponSelection", &M::OnClickWeaponSelection);
    Invocables::Register<M>(t, "OnClickBack_WeaponSelection", &M::OnClickBack_WeaponSelection);
    Invocables::Register<M>(t, "OnClickWeapon", &M::OnClickWeapon);
    Invocables::Register<M>(t, "OnClickSelectWeapon", &M::OnClickSelectWeapon);
    Invocables::Register<M>(t, "OnClickBuyWeapon", &M::OnClickBuyWeapon);
    // The OnClick prefix is only a habit of naming. Operations without it, like this one and the
    // dialogs below, are registered in the same way.
    Invocables::Register<M>(t, "BuyWeaponsOnSuccsses", &M::BuyWeaponsOnSuccsses);
    Invocables::Register<M>(t, "ShowPurchaseDialog", &M::ShowPurchaseDialog);
    Invocables::Register<M>(t, "ShowInsufficientCoinDialog", &M::ShowInsufficientCoinDialog);
    Invocables::Register<M>(t, "SelectWeaponsHighlight", &M::SelectWeaponsHighlight);
    Invocables::Register<M>(t, "SaveTimer", &M::SaveTimer);
}

}  // namespace

void RegisterFrontendTypes() {
    // Taken by reference so that the additions below, and those in RegisterMenuFields, go into the
    // shared registry and not into a copy.
    TypeRegistry& r = TypeRegistry::Get();
    RegisterMenuFields(r);
    RegisterMenuOperations();

    // CheckSplash looks for this type name and for "speed" in the Splash scene, and reports a
    // speed that is missing or not positive.
    r.Add<SplashManager>("SplashManager")
        .Field("loading_Bar_panel", &SplashManager::loading_Bar_panel)
        .Field("speed", &SplashManager::speed);
    Invocables::Register<SplashManager>("SplashManager", "ShowAd", &SplashManager::ShowAd);

    // No field is registered for this component, so a scene file has nothing to set on it; what it
    // offers is the operation in the next line.
    r.Add<PanelCloser>("PanelCloser");
    Invocables::Register<PanelCloser>("PanelCloser", "Close", &PanelCloser::Close);

    // CheckShowroom reads "Cars" and "Buttons" under these names and expects at least three cars
    // and a named holder. It does not look at currentCar, so a bad start value there goes
    // unreported.
    r.Add<CarsMenu>("CarsMenu")
        .Field("Buttons", &CarsMenu::Buttons)
        .Field("Cars", &CarsMenu::Cars)
        .Field("currentCar", &CarsMenu::currentCar);
    // The type name is repeated as text in each of these calls and must match the one given to
    // Add.
    Invocables::Register<CarsMenu>("CarsMenu", "NextCar", &CarsMenu::NextCar);
    Invocables::Register<CarsMenu>("CarsMenu", "PreviousCar", &CarsMenu::PreviousCar);
    // A component with fields but no operation: the scene sets its menu and label, and no widget
    // can call it by name. The same holds for Turntable below.
    r.Add<CarCaption>("CarCaption").Field("menu", &CarCaption::menu).Field("label", &CarCaption::label);
    r.Add<Turntable>("Turntable")
        .Field("degreesPerSecond", &Turntable::degreesPerSecond)
        .Field("degreesPerPixel", &Turntable::degreesPerPixel)
        .Field("idleDelay", &Turntable::idleDelay);
    // Both the target scene and the escape behaviour are content, so one class can serve different
    // links; a widget follows the link through the "Open" operation.
    r.Add<SceneLink>("SceneLink").Field("sceneName", &SceneLink::sceneName).Field("leaveOnEscape", &SceneLink::leaveOnEscape);
    Invocables::Register<SceneLink>("SceneLink", "Open", &SceneLink::Open);

    // The order of this list carries meaning: entry n - 1 is weapon n, and CheckWeaponSpawners
    // compares the pickup of every entry with its position.
    r.Add<GunReSpawnHandler>("GunReSpawnHandler").Field("Weapons", &GunReSpawnHandler::Weapons);
    // Besides being open to widgets, this method is what the handler itself calls at start and
    // after the respawn delay. Its argument is a weapon number counted from 1, and a number
    // outside the list is ignored.
    Invocables::Register<GunReSpawnHandler>("GunReSpawnHandler", "SpwanGun", &GunReSpawnHandler::SpwanGun);
    r.Add<PickupPrompt>("PickupPrompt").Field("label", &PickupPrompt::label).Field("radius", &PickupPrompt::radius);
    r.Add<PurchaseQuestion>("PurchaseQuestion").Field("shop", &PurchaseQuestion::shop).Field("label", &PurchaseQuestion::label);
    // These markers are a list separate from the menu's "selectedQuality"; CheckQualityMarkers
    // counts the menu's list and not this one.
    r.Add<QualityMarkers>("QualityMarkers").Field("markers", &QualityMarkers::markers);

    // The checks work on the JSON of the scenes and not on the component classes, so they do not
    // depend on the registrations above and can also be registered alone.
    RegisterFrontendContentChecks();
}
