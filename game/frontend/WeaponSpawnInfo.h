#pragma once
// One weapon pickup of a scene's GunReSpawnHandler: entry w - 1 of its `Weapons` describes the
// pickup of weapon number w.
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Records.h"

struct WeaponSpawnInfo {
    std::string weaponName;            // for designers; nothing reads it
    vantage::TemplateRef gun_Prefab;   // the pickup to create
    vantage::ObjectHandle spawanPostion;  // where it is created (its position and rotation)
};

template <>
struct vantage::RecordTraits<WeaponSpawnInfo> {
    static constexpr auto fields = std::make_tuple(
        vantage::RecordField{"weaponName", &WeaponSpawnInfo::weaponName},
        vantage::RecordField{"gun_Prefab", &WeaponSpawnInfo::gun_Prefab},
        vantage::RecordField{"spawanPostion", &WeaponSpawnInfo::spawanPostion});
};
