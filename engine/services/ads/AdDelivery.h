#pragma once
// How the ad libraries answer: later, on the main thread, at the start of the first frame after
// `realSeconds` of real time (0: the next frame), never within the call that asked. Nothing is
// delivered once `alive` has expired (the ad object is gone), or when the runtime ends first.
#include <functional>
#include <memory>

namespace vantage::ads {

void DeliverAfter(double realSeconds, std::weak_ptr<void> alive, std::function<void()> delivery);

}  // namespace vantage::ads
