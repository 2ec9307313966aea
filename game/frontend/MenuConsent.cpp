// The consent step for personalised ads, at every visit of the menu.
#include "engine/core/Log.h"
#include "engine/services/Analytics.h"
#include "game/frontend/AdsBridge.h"
#include "game/frontend/MenuHelpers.h"
#include "game/frontend/Menu_Manager.h"

using namespace vantage;

void Menu_Manager::CheckUserCountry() {
    Log::Message("Checking users country");
    if (AdsBridge::EuBritain()) {
        // The player's choice on the panel starts the ads.
        menu::Show(npaPanel, true);
        return;
    }
    menu::SetString("NonPersonalizedAds", "0");
    AdsBridge::StartInit(*this);
    menu::SetInt("Adsettings", 1);
}

void Menu_Manager::PersonalizedAds() {
    Log::Message("PersonalizedAds");
    Analytics::LogEvent("personalized_ads");
    menu::SetString("NonPersonalizedAds", "0");
    AdsBridge::StartInit(*this);
    menu::SetInt("Adsettings", 1);
}

void Menu_Manager::NONPersonalizedAds() {
    Log::Message("NONPersonalizedAds");
    Analytics::LogEvent("non_personalized_ads");
    menu::SetString("NonPersonalizedAds", "1");
    AdsBridge::StartInit(*this);
    menu::SetInt("Adsettings", 1);
}
