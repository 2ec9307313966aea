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
#ifdef VANTAGE_HAS_GAME_SHARED
#include "game/shared/SharedTypes.h"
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
#ifdef VANTAGE_HAS_GAME_SHARED
    RegisterSharedTypes();
#endif
}

}  // namespace vantage::app
