#include "game/shared/SharedTypes.h"

#include "engine/core/Reflection.h"
#include "game/shared/EventHandler.h"

void RegisterSharedTypes() {
    vantage::TypeRegistry::Get().Add<EventHandler>("EventHandler");
}
