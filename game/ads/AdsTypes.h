#pragma once
// Registers the scene component classes of the ads and remote services with the type registry
// and their operations for widgets and scripts.
void RegisterAdsTypes();
