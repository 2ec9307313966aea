#pragma once
// A player who keeps firing, for the render benchmarks' frames with the shot's effects alive:
// the flash and its light, the smoke, the shells, the dust and the holes where the shots land.
// The weapon never runs dry and nobody hears the shots, so the rest of the frame stays the
// calm frame it is measured beside.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "app/Game.h"
#include "engine/kit/FirstPersonPlayer.h"
#include "engine/kit/KitHooks.h"
#include "engine/kit/KitScripting.h"
#include "engine/kit/LookController.h"
#include "engine/kit/WeaponController.h"
#include "engine/kit/WeaponInventory.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/effects/Decal.h"
#include "engine/render/effects/ParticleEmitter.h"

namespace vantage::app {

class BenchFiring {
public:
    /// Turns the player's look by these angles (degrees) and keeps the game from hearing shots;
    /// `fire` false holds fire, for the same frame without the shots to measure beside.
    BenchFiring(float horizontal, float vertical, bool fire = true) : fire_(fire) {
        player_ = kit_script::FindPlayer();
        if (!player_ || !player_->Weapon() || !player_->Inventory()) {
            std::fprintf(stderr, "bench: no player with a weapon to fire\n");
            std::exit(1);
        }
        if (LookController* look = player_->Look())
            look->SetAngles(look->Horizontal() + horizontal, look->Vertical() + vertical);
        heard_ = std::move(KitHooks::Get().playerFired);
        KitHooks::Get().playerFired = nullptr;
    }
    ~BenchFiring() { KitHooks::Get().playerFired = std::move(heard_); }
    BenchFiring(const BenchFiring&) = delete;
    BenchFiring& operator=(const BenchFiring&) = delete;
    /// Fires whenever the weapon is ready, with a full magazine every time.
    void Step() {
        if (!fire_) return;
        WeaponInventory& inv = *player_->Inventory();
        if (const WeaponRecord* w = inv.Current(); w && inv.MagazineAmmo() < w->magazine)
            inv.SetAmmunition(w->id, w->magazine, inv.ReserveAmmo());
        if (player_->Weapon()->PullTrigger() == FireResult::Fired) ++shots_;
    }
    int Shots() const { return shots_; }
    /// Counts what is alive of the shots' effects after a measured frame.
    void Sample() {
        ++frames_;
        particles_ += double(ParticleEmitter::LiveTotal());
        decals_ += double(Decal::LiveCount());
        if (RenderSystem::Current()->LastFrameStats().pointLights > 0) ++lit_;
    }
    /// The shots fired while measured, and per frame on average the particles and decals alive
    /// and the share of frames a muzzle's light shone in.
    void Report(benchmark::State& state) const {
        const double n = frames_ > 0 ? double(frames_) : 1.0;
        state.counters["shots"] = shots_ - shotsBefore_;
        state.counters["particles"] = particles_ / n;
        state.counters["decals"] = decals_ / n;
        state.counters["lit"] = double(lit_) / n;
    }
    /// Fires through `frames` frames that are not counted: the effects of a few shots alive.
    void WarmUp(Game& g, int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
            g.Step();
        }
        shotsBefore_ = shots_;
    }
    /// One measured frame.
    void Frame(Game& g) {
        Step();
        g.Step();
        Sample();
    }

private:
    FirstPersonPlayer* player_ = nullptr;
    bool fire_ = true;
    std::function<void()> heard_;  // the game's ear for shots, given back afterwards
    int shots_ = 0, shotsBefore_ = 0;
    int frames_ = 0, lit_ = 0;
    double particles_ = 0, decals_ = 0;
};

}  // namespace vantage::app
