#pragma once
// Registers the front end's component classes (Menu_Manager, SplashManager, PanelCloser),
// their scene-file fields, the operations widgets bind to, and the front
// end's content checks. Safe to call more than once.
void RegisterFrontendTypes();

/// The content checks alone: chapter widgets, level records, the splash speed, the shop's
/// weapons and the quality markers.
void RegisterFrontendContentChecks();
