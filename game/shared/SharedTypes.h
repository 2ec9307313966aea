#pragma once
// Registers the scene component classes of the shared game state with the type registry.
void RegisterSharedTypes();
