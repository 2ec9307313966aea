#include "app/Backends.h"
#include "engine/scene/BuiltinComponents.h"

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
#ifdef VANTAGE_HAS_KIT
    RegisterKitTypes();
#endif
#ifdef VANTAGE_HAS_GAME_SHARED
    RegisterSharedTypes();
#endif
#ifdef VANTAGE_HAS_GAME_ADS
    RegisterAdsTypes();
#endif
}

bool LoadSharedContent(std::string& error) {
#ifdef VANTAGE_HAS_KIT
    try {
        WeaponCatalog::Load();
    } catch (const ContentError& e) {
        error = e.what();
        return false;
    }
#endif
    (void)error;
    return true;
}

}  // namespace vantage::app
