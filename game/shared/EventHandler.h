#pragma once
// The hub through which characters, the first-person kit and the mode controllers tell each other
// what happened. Six process-wide lists; they start empty and only subscribe and unsubscribe
// change them, across scene loads too. Rules of subscription and delivery: see Event.h.
//
// It is also a scene component with no fields, whose PlayerIsHit lets a scene raise playerHit.
#include "engine/core/Component.h"
#include "game/shared/Event.h"

class EventHandler : public vantage::Component {
public:
    using OnEnemyDead = Event<>::Handler;
    using OnPlayerFire = Event<>::Handler;
    /// damage: health points to take from the player.
    using OnPlayerGetHit = Event<float>::Handler;
    using OnEnemeyDown = Event<>::Handler;
    using OnTargetGetHit = Event<>::Handler;
    /// id: the weapon number of the pickup.
    using GunPick = Event<int>::Handler;

    /// An enemy (or a zombie) has just been killed.
    static Event<> enemyDeath;
    /// The player's weapon has fired a shot.
    static Event<> playerFired;
    /// The player has been hit, with the damage.
    static Event<float> playerHit;
    /// A character has gone limp (ragdoll) after being shot.
    static Event<> enemyDown;
    /// A shooting-range target has been hit.
    static Event<> targetHit;
    /// The player has picked up a weapon, with its number.
    static Event<int> onGunPicked;

    static void SendEnemyDeathEvent();
    static void SendPlayerFireEvent();
    static void SendEnemyDown();
    /// Raises playerHit with `d`.
    void PlayerIsHit(float d);

    /// Tests only: empties all six lists so that one test's subscribers cannot reach the next.
    static void ClearAllForTests();
};
