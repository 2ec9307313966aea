/*
 * Registers the shared components and their named fields with the type registry, then calls the
 * options screen's own registration.
 */
#include "game/shared/SharedTypes.h"

#include "engine/core/FieldCodec.h"
#include "game/shared/EventHandler.h"
#include "game/shared/KillNotice.h"
#include "game/shared/LevelData.h"
#include "engine/ui/Text.h"
#include "game/shared/options/OptionsScreen.h"

void RegisterSharedTypes() {
    vantage::TypeRegistry& r = vantage::TypeRegistry::Get();
    r.Add<EventHandler>("EventHandler");
    // The string is the field's key in the registry, apart from the C++ identifier: renaming the
    // member does not change the key.
    r.Add<LevelData>("LevelData").Field("player_Spwan_Position", &LevelData::player_Spwan_Position);
    r.Add<KillNotice>("KillNotice").Field("label", &KillNotice::label).Field("seconds", &KillNotice::seconds);
    RegisterOptionsScreenTypes();
}
