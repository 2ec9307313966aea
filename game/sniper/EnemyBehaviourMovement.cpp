// Walking a waypoint path, patrolling around the start position and looking around.
#include "game/sniper/EnemyBehaviour.h"

#include "game/sniper/GameManager.h"

using namespace vantage;

namespace {
constexpr float kWaypointReached = 0.25f;    // world units
constexpr float kPatrolTargetReached = 0.5f;  // world units
constexpr float kLookAroundSeconds = 3;
}  // namespace

void EnemyBehaviour::PathWalking() {
    if (!waypoint_Movement) return;
    WaypointGroup* group = path.Get();
    auto waypointCount = [&group] { return group ? int(group->wayPoints.size()) : 0; };

    if (pathCounter < waypointCount()) {
        GameObject* waypoint = group->wayPoints[size_t(pathCounter)].Get();
        if (!waypoint ||
            math::Distance(transform().Position(), waypoint->transform().Position()) < kWaypointReached)
            ++pathCounter;
    } else {
        ReachedPathEnd();
    }

    // The end of the path may have started the walk again, so look at the path afresh.
    group = path.Get();
    if (pathCounter < waypointCount()) {
        GameObject* waypoint = group->wayPoints[size_t(pathCounter)].Get();
        if (!waypoint) return;
        Vec3 goal = waypoint->transform().Position();
        transform().LookAt(goal);
        transform().SetPosition(math::MoveTowards(transform().Position(), goal, walk_Speed * Time::DeltaTime()));
    }
}

void EnemyBehaviour::ReachedPathEnd() {
    waypoint_Movement = false;
    const bool escapes = !isFriendlyNow && !isSniper && !getThePositon;
    if (escapes) EnterState(enemyStates::rifleIdle);
    if (escapes && !takeAimShot) {
        // Only the first enemy that gets away fails the mission.
        GameManager* mission = GameManager::instance;
        if (mission && !mission->isGameFailed) {
            mission->InnocentKill("Mission Failed");
            mission->isGameFailed = true;
        }
    }
    if (isFriendlyNow) {
        if (isMirrorAnimation) {
            EnterState(enemyStates::listen);
        } else {
            pathCounter = 0;
            waypoint_Movement = true;
        }
    }
    if (getThePositon) {
        EnterState(enemyStates::Shooting);
        SetAiming(true);
        shoot = true;
        isShooting = true;
    }
    if (isSniper) {
        isTimerActivity = true;
        active_State = enemyStates::Aim;
        SetAiming(true);
        EnterState(enemyStates::Aim);
    }
}

void EnemyBehaviour::Patrolling() {
    if (!random_Movement) return;
    Vec3 position = transform().Position();
    if (math::Distance(position, targetPositon) < kPatrolTargetReached) {
        isWalk = false;
        EnterState(enemyStates::LookAround);
        return;
    }
    Vec3 flat = targetPositon - position;
    flat.y = 0;
    // A frame of no game time (the game paused) turns nobody: the limit below does not shrink
    // with the frame, so it would keep turning the character while everything else stands.
    if (flat != Vec3(0) && Time::DeltaTime() > 0) {
        // The turn limit grows with the time since the scene started, so after the first
        // seconds the character faces its target almost at once.
        float maxDegrees = walk_Speed * float(Time::TimeSinceStart() - sceneStartTime_);
        transform().SetRotation(math::RotateTowards(transform().Rotation(), math::LookRotation(flat), maxDegrees));
    }
    transform().SetPosition(math::MoveTowards(position, targetPositon, walk_Speed * Time::DeltaTime()));
}

void EnemyBehaviour::NewPatrolTarget() {
    float x = Random::Range(-patrolArea, patrolArea);
    float z = Random::Range(-patrolArea, patrolArea);
    targetPositon = startPosition + Vec3(x, 0, z);
}

Routine EnemyBehaviour::LookAroundRoutine() {
    co_await WaitSeconds{kLookAroundSeconds};
    NewPatrolTarget();
    EnterState(enemyStates::walk);  // picks another target: that second one is walked to
}
