/*
 * Makes the character skin component known to the type registry, field by field, and registers the
 * content checks for skins and effects.
 */
#include "game/tools/ToolTypes.h"

#include "engine/core/FieldCodec.h"
#include "game/tools/CharacterSkin.h"
#include "game/tools/EffectContentChecks.h"
#include "game/tools/SkinContentChecks.h"

namespace vantage {

void RegisterToolTypes() {
    // The names bones, rootBone and lods must stay the keys that CheckTemplate reads.
    TypeRegistry::Get()
        .Add<CharacterSkin>("CharacterSkin")
        .Field("bones", &CharacterSkin::bones)
        .Field("rootBone", &CharacterSkin::rootBone)
        .Field("lods", &CharacterSkin::lods)
        .Field("screenHeights", &CharacterSkin::screenHeights)
        .Field("size", &CharacterSkin::size);
    RegisterSkinContentChecks();
    RegisterEffectContentChecks();
}

}  // namespace vantage
