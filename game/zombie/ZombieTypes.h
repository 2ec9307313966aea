#pragma once
/// Registers the zombie mode's components, their scene fields and operations, its content check,
/// and its answers to the player's shots on layer 17.
void RegisterZombieTypes();
