#pragma once
// Registers the mission's scene types and their by-name operations (GameManager, LevelData,
// Health_Manager, EnemyBullet, CoverPoint), the finder through which the shot cinematic reaches
// the enemy it kills, and the content checks of the "Sniper_Mode" scene.
void RegisterSniperTypes();
