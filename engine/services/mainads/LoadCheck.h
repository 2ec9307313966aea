#pragma once
// Why a load of the main network would fail at this moment, if it would.
#include <optional>
#include <string>

#include "engine/services/ads/AdObject.h"

namespace vantage::mainads {

std::optional<ads::LoadFailure> LoadProblem(const std::string& adUnitId);

}  // namespace vantage::mainads
