/*
 * Defines the process-wide event lists and thin senders for some of them; Raise is synchronous, so
 * a sender returns only after the handlers have run.
 */
#include "game/shared/EventHandler.h"

Event<> EventHandler::enemyDeath;
Event<> EventHandler::playerFired;
Event<float> EventHandler::playerHit;
Event<> EventHandler::enemyDown;
// No sender function covers this list; raising it means calling Raise on it directly.
Event<> EventHandler::targetHit;
Event<int> EventHandler::onGunPicked;

void EventHandler::SendEnemyDeathEvent() { enemyDeath.Raise(); }

void EventHandler::SendPlayerFireEvent() { playerFired.Raise(); }

void EventHandler::SendEnemyDown() { enemyDown.Raise(); }

void EventHandler::PlayerIsHit(float d) { playerHit.Raise(d); }

void EventHandler::ClearAllForTests() {
    enemyDeath.ClearForTests();
    playerFired.ClearForTests();
    playerHit.ClearForTests();
    enemyDown.ClearForTests();
    targetHit.ClearForTests();
    onGunPicked.ClearForTests();
}
