/*
 * Aims the bar at a point ahead of itself along the camera's forward direction, so it stays
 * parallel to the view.
 */
#include "game/cinematics/BillBoard_HealthBar.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

using namespace vantage;

void BillBoard_HealthBar::Start() {
    if (Camera* main = Camera::Main()) cam = &main->gameObject();
}

void BillBoard_HealthBar::LateUpdate() {
    if (GameObject* c = cam.Get()) transform().LookAt(transform().Position() + c->transform().Forward());
}
