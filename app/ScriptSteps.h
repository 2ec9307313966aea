#pragma once
#include <nlohmann/json.hpp>

#include "app/ScriptRunner.h"

namespace vantage::app {

/// Scenes, time, stored keys, fields, activation, the log and the scene tree.
void AddCoreSteps(ScriptRunner& runner);
/// Widgets and operations by name, when the widget toolkit is built in.
void AddWidgetSteps(ScriptRunner& runner);
/// Keys, look motion, gamepad triggers and taps through the scripted input device.
void AddInputSteps(ScriptRunner& runner);
/// Aiming, firing, the scope and reloading through the first-person kit.
void AddKitSteps(ScriptRunner& runner);
/// The window's size and whether the widgets fit it.
void AddWindowSteps(ScriptRunner& runner);

/// Compares a value read back from a field with the expected JSON; numbers within 1e-4.
bool JsonMatches(const nlohmann::json& actual, const nlohmann::json& expected);

}  // namespace vantage::app
