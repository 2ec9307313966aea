#pragma once
// One target layout of the shooting range: the parent of the whole layout, its target slots and
// which of them stood last. Exactly one target of a layout stands at a time; each draw raises
// another than the one before.
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Records.h"

struct ShootingRangeLevels {
    /// The layout's label.
    std::string level;
    vantage::ObjectHandle levels_Target_Holder;
    /// The target slots (at least two); movers whose first child is the target when
    /// `movingTargets` is set.
    std::vector<vantage::ObjectHandle> targets;
    bool movingTargets = false;
    /// Index of the target raised last.
    int old_Target = 0;
    /// Index drawn last.
    int rand_Target = 0;

    /// Raises a target other than the last one (the layout's holder shown first).
    void RandomTarget();
};

template <>
struct vantage::RecordTraits<ShootingRangeLevels> {
    static constexpr auto fields = std::make_tuple(
        vantage::RecordField{"level", &ShootingRangeLevels::level},
        vantage::RecordField{"levels_Target_Holder", &ShootingRangeLevels::levels_Target_Holder},
        vantage::RecordField{"targets", &ShootingRangeLevels::targets},
        vantage::RecordField{"movingTargets", &ShootingRangeLevels::movingTargets},
        vantage::RecordField{"old_Target", &ShootingRangeLevels::old_Target},
        vantage::RecordField{"rand_Target", &ShootingRangeLevels::rand_Target});
};
