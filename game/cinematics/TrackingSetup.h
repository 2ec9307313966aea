#pragma once
// The camera set-ups the sequencer chooses from: a path and a cart template, and for the flight
// phase the range of shot distances (world units, both bounds excluded) it may film.
#include "engine/core/Handle.h"
#include "engine/core/Records.h"
#include "game/cinematics/CameraPathController.h"

struct TargetTrackingSetup {
    vantage::Ref<CameraPathController> avaliableTrack;
    /// A template whose root has a CameraCartController.
    vantage::TemplateRef avaliableDolly;
};

struct BulletTrackingSetup : TargetTrackingSetup {
    float minDistance = 0;
    float maxDistance = 0;

    bool Covers(float distance) const { return minDistance < distance && distance < maxDistance; }
    /// How far `distance` lies outside the range (0 inside or on a bound).
    float Gap(float distance) const;
};

template <>
struct vantage::RecordTraits<TargetTrackingSetup> {
    static constexpr auto fields = std::make_tuple(
        vantage::RecordField{"avaliableTrack", &TargetTrackingSetup::avaliableTrack},
        vantage::RecordField{"avaliableDolly", &TargetTrackingSetup::avaliableDolly});
};
template <>
struct vantage::RecordTraits<BulletTrackingSetup> {
    static constexpr auto fields = std::make_tuple(
        vantage::RecordField<BulletTrackingSetup, vantage::Ref<CameraPathController>>{
            "avaliableTrack", &BulletTrackingSetup::avaliableTrack},
        vantage::RecordField<BulletTrackingSetup, vantage::TemplateRef>{"avaliableDolly",
                                                                        &BulletTrackingSetup::avaliableDolly},
        vantage::RecordField{"minDistance", &BulletTrackingSetup::minDistance},
        vantage::RecordField{"maxDistance", &BulletTrackingSetup::maxDistance});
};
