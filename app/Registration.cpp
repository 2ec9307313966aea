/*
 * Prepares what scenes and game code rely on: one function runs the modules' type registrations in
 * a fixed sequence, engine modules ahead of the game's, and the other loads the weapon catalog and
 * installs the hooks. Only the second can report a failure.
 */
#include <filesystem>

#include "app/Backends.h"
#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioSource.h"
#include "engine/camrig/CamrigTypes.h"
#include "engine/kit/KitTypes.h"
#include "engine/kit/WeaponCatalog.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Assets.h"
#include "engine/scene/BuiltinComponents.h"
#include "engine/ui/UiTypes.h"
#include "game/ads/AdsTypes.h"
#include "game/cinematics/CinematicsTypes.h"
#include "game/daily/DailyTypes.h"
#include "game/frontend/FrontendTypes.h"
#include "game/range/RangeTypes.h"
#include "game/shared/ModeRegistry.h"
#include "game/shared/SharedTypes.h"
#include "game/sniper/EnemyTypes.h"
#include "game/sniper/PlayerWeaponHooks.h"
#include "game/sniper/SniperTypes.h"
#include "game/tools/ToolTypes.h"
#include "game/zombie/ZombieTypes.h"

namespace vantage::app {

void RegisterAllTypes() {
    RegisterSceneTypes();
    RegisterRenderTypes();
    RegisterAudioTypes();
    RegisterUiTypes();
    RegisterPhysicsTypes();
    RegisterAnimTypes();
    RegisterAnimContentChecks();
    RegisterCamrigTypes();
    RegisterKitTypes();
    RegisterSharedTypes();
    RegisterAdsTypes();
    RegisterCinematicsTypes();
    RegisterSniperTypes();
    RegisterEnemyTypes();
    RegisterFrontendTypes();
    RegisterDailyTypes();
    RegisterToolTypes();
    RegisterRangeTypes();
    RegisterZombieTypes();
}

bool LoadSharedContent(std::string& error) {
    // A content folder without weapons (a test fixture) simply has none; a broken file is refused.
    std::error_code ec;
    // With an error_code, exists does not throw; it answers false when the lookup itself fails,
    // and the catalog is then skipped as if absent.
    if (std::filesystem::exists(Assets::Path(WeaponCatalog::kFile), ec)) {
        try {
            WeaponCatalog::Load();
        } catch (const ContentError& e) {
            // Only a ContentError becomes a refusal with a reason. Returning here leaves both
            // hooks below uninstalled by this call.
            error = e.what();
            return false;
        }
    }
    // The hooks go in whether or not a weapon file was found.
    InstallPlayerWeaponHooks();
    ModeRegistry::InstallPauseHooks();
    return true;
}

}  // namespace vantage::app
