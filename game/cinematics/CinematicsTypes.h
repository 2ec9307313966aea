#pragma once
// Registers the scene fields and by-name operations of the shot cinematics: Bullet,
// TimeScaleController, CameraCartController, the camera path controllers, BulletTimeController,
// EnemyAnimationController, FloatingScore, BillBoard_HealthBar and DistortionEffect.
void RegisterCinematicsTypes();
