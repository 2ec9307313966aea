#pragma once
// Registers the first-person kit's components with the type registry, and the content check of
// the weapons file.
namespace vantage {
void RegisterKitTypes();
}
