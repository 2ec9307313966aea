#include "app/Backends.h"
#include "engine/scene/Assets.h"
#include "engine/scene/BuiltinComponents.h"

#include <filesystem>

#ifdef VANTAGE_HAS_RENDER
#include "engine/render/RenderTypes.h"
#endif
#ifdef VANTAGE_HAS_AUDIO
#include "engine/audio/AudioSource.h"
#endif
#ifdef VANTAGE_HAS_UI
#include "engine/ui/UiTypes.h"
#endif
#ifdef VANTAGE_HAS_PHYSICS
#include "engine/physics/Physics.h"
#endif
#ifdef VANTAGE_HAS_ANIM
#include "engine/anim/AnimTypes.h"
#endif
#ifdef VANTAGE_HAS_CAMRIG
#include "engine/camrig/CamrigTypes.h"
#endif
#ifdef VANTAGE_HAS_KIT
#include "engine/kit/KitTypes.h"
#include "engine/kit/WeaponCatalog.h"
#endif
#ifdef VANTAGE_HAS_GAME_SHARED
#include "game/shared/SharedTypes.h"
#endif
#ifdef VANTAGE_HAS_GAME_ADS
#include "game/ads/AdsTypes.h"
#endif
#ifdef VANTAGE_HAS_GAME_CINEMATICS
#include "game/cinematics/CinematicsTypes.h"
#endif
#ifdef VANTAGE_HAS_GAME_SNIPER
#include "game/sniper/EnemyTypes.h"
#include "game/sniper/PlayerWeaponHooks.h"
#include "game/sniper/SniperTypes.h"
#endif
#ifdef VANTAGE_HAS_GAME_FRONTEND
#include "game/frontend/FrontendTypes.h"
#endif

namespace vantage::app {

void RegisterAllTypes() {
    RegisterSceneTypes();
#ifdef VANTAGE_HAS_RENDER
    RegisterRenderTypes();
#endif
#ifdef VANTAGE_HAS_AUDIO
    RegisterAudioTypes();
#endif
#ifdef VANTAGE_HAS_UI
    RegisterUiTypes();
#endif
#ifdef VANTAGE_HAS_PHYSICS
    RegisterPhysicsTypes();
#endif
#ifdef VANTAGE_HAS_ANIM
    RegisterAnimTypes();
    RegisterAnimContentChecks();
#endif
#ifdef VANTAGE_HAS_CAMRIG
    RegisterCamrigTypes();
#endif
#ifdef VANTAGE_HAS_KIT
    RegisterKitTypes();
#endif
#ifdef VANTAGE_HAS_GAME_SHARED
    RegisterSharedTypes();
#endif
#ifdef VANTAGE_HAS_GAME_ADS
    RegisterAdsTypes();
#endif
#ifdef VANTAGE_HAS_GAME_CINEMATICS
    RegisterCinematicsTypes();
#endif
#ifdef VANTAGE_HAS_GAME_SNIPER
    RegisterSniperTypes();
    RegisterEnemyTypes();
#endif
#ifdef VANTAGE_HAS_GAME_FRONTEND
    RegisterFrontendTypes();
#endif
}

bool LoadSharedContent(std::string& error) {
#ifdef VANTAGE_HAS_KIT
    // A content folder without weapons (a test fixture) simply has none; a broken file is refused.
    std::error_code ec;
    if (std::filesystem::exists(Assets::Path(WeaponCatalog::kFile), ec)) {
        try {
            WeaponCatalog::Load();
        } catch (const ContentError& e) {
            error = e.what();
            return false;
        }
    }
#endif
#ifdef VANTAGE_HAS_GAME_SNIPER
    InstallPlayerWeaponHooks();
#endif
    (void)error;
    return true;
}

}  // namespace vantage::app
