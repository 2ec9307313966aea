/*
 * Ties text names to C++ members in two tables: the type registry holds the fields that files can
 * set, and Invocables holds the methods that can be called by name. The strings are a data format,
 * so a C++ member can be renamed freely, while changing its string cuts off the files and callers
 * that use the old one. A new field or operation needs its own entry here.
 */
#include "engine/anim/AnimTypes.h"

#include "engine/anim/AimController.h"
#include "engine/anim/AimIK.h"
#include "engine/anim/Animator.h"
#include "engine/anim/FullBodyIK.h"
#include "engine/anim/OffscreenIndicator.h"
#include "engine/anim/FaceExpression.h"
#include "engine/anim/RagdollSwitch.h"
#include "engine/anim/TweenPath.h"
#include "engine/anim/TransformTween.h"
#include "engine/anim/UiTween.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Invocables.h"
#include "engine/ui/UiEventCodec.h"

namespace vantage {

// Fields and operations are registered separately: a type's Add chain does not make its methods
// callable, and an Invocables entry does not make a field loadable. A type that needs both appears
// in both kinds of call.
void RegisterAnimTypes() {
    TypeRegistry& r = TypeRegistry::Get();
    // The animation content check looks for the texts "Animator" and "controller" in the raw JSON.
    // If either string changes here alone, that check passes over placed Animators without a word.
    r.Add<Animator>("Animator")
        .Field("controller", &Animator::controller)
        .Field("speed", &Animator::speed)
        .Field("useRealTime", &Animator::useRealTime);
    r.Add<RagdollSwitch>("RagdollSwitch")
        .Field("animator", &RagdollSwitch::animator)
        .Field("startAsRagdoll", &RagdollSwitch::startAsRagdoll)
        .Field("heldWeaponLayer", &RagdollSwitch::heldWeaponLayer);
    r.Add<FaceExpression>("FaceExpression")
        .Field("blinkInterval", &FaceExpression::blinkInterval)
        .Field("blinkLength", &FaceExpression::blinkLength)
        .Field("winceLength", &FaceExpression::winceLength);
    Invocables::Register<FaceExpression>("FaceExpression", "Wince", &FaceExpression::Wince);
    // An AimController driving this solver clears `target` and overwrites `targetPosition` and
    // `weight` on its updates, so values loaded for these three last only while no controller with
    // a live target is at work.
    r.Add<AimIK>("AimIK")
        .Field("bones", &AimIK::bones)
        .Field("boneWeights", &AimIK::boneWeights)
        .Field("aimTransform", &AimIK::aimTransform)
        .Field("axis", &AimIK::axis)
        .Field("target", &AimIK::target)
        .Field("targetPosition", &AimIK::targetPosition)
        .Field("weight", &AimIK::weight)
        .Field("iterations", &AimIK::iterations)
        .Field("maxAngle", &AimIK::maxAngle);
    // `ik` may stay empty when the solver sits on the same object, since Solver falls back to
    // that. The controller's `fresh_` flag is left out on purpose of the field list's role: it is
    // run-time state that OnEnable sets again.
    r.Add<AimController>("AimController")
        .Field("target", &AimController::target)
        .Field("targetOffset", &AimController::targetOffset)
        .Field("weight", &AimController::weight)
        .Field("weightSpeed", &AimController::weightSpeed)
        .Field("followSpeed", &AimController::followSpeed)
        .Field("ik", &AimController::ik);
    r.Add<FullBodyIK>("FullBodyIK")
        .Field("weight", &FullBodyIK::weight)
        .Field("leftFootTarget", &FullBodyIK::leftFootTarget)
        .Field("rightFootTarget", &FullBodyIK::rightFootTarget)
        .Field("leftHandTarget", &FullBodyIK::leftHandTarget)
        .Field("rightHandTarget", &FullBodyIK::rightHandTarget)
        .Field("pinFeet", &FullBodyIK::pinFeet);
    r.Add<TweenPath>("TweenPath")
        .Field("waypoints", &TweenPath::waypoints)
        .Field("points", &TweenPath::points)
        .Field("speed", &TweenPath::speed)
        .Field("loop", &TweenPath::loop)
        .Field("pingPong", &TweenPath::pingPong)
        .Field("faceDirection", &TweenPath::faceDirection)
        .Field("playOnStart", &TweenPath::playOnStart)
        .Field("jumpToFirst", &TweenPath::jumpToFirst)
        .Field("startPoint", &TweenPath::startPoint)
        .Field("onLoop", &TweenPath::onLoop);
    r.Add<UiTween>("UiTween")
        .Field("target", &UiTween::target)
        .Field("animatePosition", &UiTween::animatePosition)
        .Field("fromPosition", &UiTween::fromPosition)
        .Field("toPosition", &UiTween::toPosition)
        .Field("animateScale", &UiTween::animateScale)
        .Field("fromScale", &UiTween::fromScale)
        .Field("toScale", &UiTween::toScale)
        .Field("animateAlpha", &UiTween::animateAlpha)
        .Field("fromAlpha", &UiTween::fromAlpha)
        .Field("toAlpha", &UiTween::toAlpha)
        .Field("duration", &UiTween::duration)
        .Field("delay", &UiTween::delay)
        .Field("ease", &UiTween::ease)
        .Field("playOnEnable", &UiTween::playOnEnable)
        .Field("useRealTime", &UiTween::useRealTime);
    r.Add<OffscreenIndicator>("OffscreenIndicator")
        .Field("color", &OffscreenIndicator::color)
        .Field("offset", &OffscreenIndicator::offset)
        .Field("showOnScreen", &OffscreenIndicator::showOnScreen);
    r.Add<OffscreenIndicatorHud>("OffscreenIndicatorHud")
        .Field("margin", &OffscreenIndicatorHud::margin)
        .Field("verticalMargin", &OffscreenIndicatorHud::verticalMargin)
        .Field("arrowSize", &OffscreenIndicatorHud::arrowSize)
        .Field("arrowSprite", &OffscreenIndicatorHud::arrowSprite);

    // Operations that buttons, scene bindings and scripts may call by name.
    Invocables::Register<Animator>("Animator", "SetTrigger", &Animator::SetTrigger);
    // The type name is part of the key. UiTween and TransformTween below both offer PlayForward
    // and PlayBackward, and only the first string tells them apart.
    Invocables::Register<RagdollSwitch>("RagdollSwitch", "EnableRagdoll", &RagdollSwitch::EnableRagdoll);
    Invocables::Register<RagdollSwitch>("RagdollSwitch", "DisableRagdoll", &RagdollSwitch::DisableRagdoll);
    Invocables::Register<TweenPath>("TweenPath", "Play", &TweenPath::Play);
    Invocables::Register<TweenPath>("TweenPath", "Pause", &TweenPath::Pause);
    Invocables::Register<TweenPath>("TweenPath", "Resume", &TweenPath::Resume);
    // The type name here must match the one in the Invocables entries that follow, as both texts
    // are written by hand and the compiler cannot compare them.
    r.Add<TransformTween>("TransformTween")
        .Field("target", &TransformTween::target)
        .Field("animatePosition", &TransformTween::animatePosition)
        .Field("fromPosition", &TransformTween::fromPosition)
        .Field("toPosition", &TransformTween::toPosition)
        .Field("animateRotation", &TransformTween::animateRotation)
        .Field("fromRotation", &TransformTween::fromRotation)
        .Field("toRotation", &TransformTween::toRotation)
        .Field("duration", &TransformTween::duration)
        .Field("delay", &TransformTween::delay)
        .Field("ease", &TransformTween::ease)
        .Field("playOnEnable", &TransformTween::playOnEnable)
        .Field("useRealTime", &TransformTween::useRealTime);
    Invocables::Register<TransformTween>("TransformTween", "PlayForward", &TransformTween::PlayForward);
    Invocables::Register<TransformTween>("TransformTween", "PlayBackward", &TransformTween::PlayBackward);
    Invocables::Register<UiTween>("UiTween", "PlayForward", &UiTween::PlayForward);
    Invocables::Register<UiTween>("UiTween", "PlayBackward", &UiTween::PlayBackward);
}

}  // namespace vantage
