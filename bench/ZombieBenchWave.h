#pragma once
// The zombie wave of the benchmarks: the scene loaded with a target no run reaches, spawning
// stopped, and exactly `count` zombies standing in the yard, flickered in and on the move, with
// a player they cannot kill.
#include <cstdio>
#include <cstdlib>

#include "app/Game.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/kit/FirstPersonPlayer.h"
#include "engine/store/Store.h"
#include "game/zombie/ZombieManager.h"
#include "game/zombie/Zombie_Behavior.h"

namespace vantage::app {

inline int LivingZombies() {
    int n = 0;
    for (GameObject* root : Runtime::Get().GetWorld().Roots())
        if (auto* z = root->GetComponent<Zombie_Behavior>(); z && !z->isDead) ++n;
    return n;
}

inline void StartWave(Game& g, int count) {
    g.GetStore().SetInt("zombieCounter", ZombieManager::kLargestWave);
    g.Scenes().LoadSceneNow("ZombieMode");
    g.Step();
    ZombieManager* wave = ZombieManager::instance;
    if (!wave || !wave->player.Get()) {
        std::fprintf(stderr, "bench: the zombie wave did not start\n");
        std::exit(1);
    }
    wave->player->hitPoints = 1e9f;
    wave->isGameOver = true;  // the spawn that is waiting is the last one
    for (int i = 0; i < 240; ++i) g.Step();
    while (LivingZombies() < count) wave->SpawnZombie();
    for (int i = 0; i < 300; ++i) g.Step();  // flickered in, walking or running
}

}  // namespace vantage::app
