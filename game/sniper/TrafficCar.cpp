/*
 * Switches a car's sound by the player's distance and recolours its body on request. Start finds
 * the sound source and the player; Update then compares positions and starts or stops the sound.
 */
#include "game/sniper/TrafficCar.h"

#include <array>

#include "engine/kit/FirstPersonPlayer.h"
#include "game/sniper/CharacterParts.h"
#include "game/sniper/GameManager.h"

using namespace vantage;

namespace {
const std::array<Color, 8> kColours = {{
    {1, 0, 0, 1},        // red
    {1, 1, 1, 1},        // white
    {0, 0, 0, 1},        // black
    {0, 1, 0, 1},        // green
    {0, 0, 1, 1},        // blue
    {0.5f, 0.5f, 0.5f, 1},  // grey
    {1, 0, 1, 1},        // magenta
    {0, 1, 1, 1},        // cyan
}};
}  // namespace

// The remainder keeps the index inside the table: 7 gives cyan and 8 wraps round to red.
Color TrafficCarColour(int index) { return kColours[size_t(index) % kColours.size()]; }

void TrafficCar::Start() {
    aud = GetComponent<AudioSource>();
    GetTarget();
}

void TrafficCar::GetTarget() {
    if (GameManager* mission = GameManager::instance)
        if (Transform* player = parts::PlayerTransform(*mission)) target = &player->gameObject();
    // Runs second, so the daily mission's player wins if both controllers exist; with neither,
    // target stays as it was.
    if (ModeController* daily = ModeRegistry::Find(ModeKind::DailyMission))
        if (FirstPersonPlayer* player = daily->ModePlayer()) target = &player->gameObject();
}

bool TrafficCar::CheckDistance() const {
    GameObject* player = target.Get();
    // At exactly Distance the answer is false, so a Distance of 0 keeps the car silent.
    return player && math::Distance(transform().Position(), player->transform().Position()) < float(Distance);
}

void TrafficCar::Update() {
    AudioSource* sound = aud.Get();
    if (!sound) return;
    if (CheckDistance()) {
        // Testing IsPlaying first keeps the sound from restarting on each update.
        if (!sound->IsPlaying()) sound->Play();
    } else if (sound->IsPlaying()) {
        sound->Stop();
    }
}

void TrafficCar::ChangeCarMaterial() {
    random_material = Random::RangeInclusive(0, int(kColours.size()) - 1);
    if (MeshRenderer* body = carBody.Get())
        if (Material* own = body->GetMaterial()) own->color = kColours[size_t(random_material)];
}
