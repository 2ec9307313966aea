#pragma once
// Registers the scene fields and by-name operations of the sniper characters and props:
// EnemyBehaviour, WaypointGroup, CivilianHandler, TrafficCar, SantaHandler, FogSetting and
// EdgeClimbTriggerActivate.
void RegisterEnemyTypes();
