#pragma once
// Registers the shooting range's component classes, operations, content check and its part of
// the hit dispatch (a shot on a range target).
void RegisterRangeTypes();
