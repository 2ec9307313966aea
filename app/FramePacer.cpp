#include "app/FramePacer.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace vantage::app {

namespace {
constexpr double kUnknownRefreshHz = 60;
/// Frames needed before the swap is judged.
constexpr std::size_t kFramesToJudge = 5;
/// A swap that waits makes a frame last about a period; one that returns in under half a period
/// for most recent frames does not wait.
constexpr double kNoWaitShare = 0.5;
/// The last stretch of a wait is spun, since a sleep may overshoot by about a millisecond.
constexpr auto kSpin = std::chrono::microseconds(1500);
}  // namespace

FramePacer::FramePacer(double refreshHz, bool vsyncAsked, WaitUntil wait)
    : period_(1.0 / (std::isfinite(refreshHz) && refreshHz > 0 ? refreshHz : kUnknownRefreshHz)),
      vsyncAsked_(vsyncAsked),
      wait_(wait ? std::move(wait) : WaitUntil(PreciseWait)) {}

bool FramePacer::SwapDoesNotWait() const {
    if (!vsyncAsked_) return true;
    const std::size_t n = std::min(count_, kWindow);
    if (n < kFramesToJudge) return false;
    std::array<double, kWindow> sorted = recent_;
    std::nth_element(sorted.begin(), sorted.begin() + n / 2, sorted.begin() + n);
    return sorted[n / 2] < kNoWaitShare * period_;
}

double FramePacer::MinimumFrameSeconds() const {
    if (cap_) return *cap_ > 0 && std::isfinite(*cap_) ? 1.0 / *cap_ : 0.0;
    return SwapDoesNotWait() ? period_ : 0.0;
}

FramePacer::Clock::time_point FramePacer::EndFrame(Clock::time_point frameBegan, Clock::time_point now, bool drawn) {
    if (drawn) recent_[count_++ % kWindow] = std::chrono::duration<double>(now - frameBegan).count();
    double minimum = MinimumFrameSeconds();
    if (!drawn && minimum <= 0) minimum = period_;
    if (minimum <= 0) return now;
    const auto deadline = frameBegan + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(minimum));
    if (deadline <= now) return now;
    wait_(deadline, drawn);
    return deadline;
}

void FramePacer::PreciseWait(Clock::time_point until, bool precise) {
    if (!precise) {
        std::this_thread::sleep_until(until);
        return;
    }
    if (until - Clock::now() > kSpin) std::this_thread::sleep_until(until - kSpin);
    while (Clock::now() < until) std::this_thread::yield();
}

}  // namespace vantage::app
