#pragma once
// Registers the daily mission's component classes, operations and content check.
void RegisterDailyTypes();
