#pragma once
// Keeps a windowed game from drawing faster than anyone can see. Vsync is asked for first; where
// the driver or the compositor ignores the swap interval (software GL, some desktops), frames
// come back from the swap at once and the loop would spin at hundreds of frames a second, eating
// every core and, since some of the game's timings grow with the frame's length, running them at
// the wrong pace. The pacer notices a swap that does not wait and then waits itself, until the
// display's next refresh, by sleeping most of the way and spinning the last stretch.
//
// Times are seconds of wall-clock time.
#include <array>
#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>

namespace vantage::app {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    /// Waits until the given time: `precise`, sleeping then spinning; else sleeping alone (a
    /// frame left undrawn shows nothing, so waking a little late costs nothing). Replaceable
    /// for tests.
    using WaitUntil = std::function<void(Clock::time_point, bool precise)>;

    /// `refreshHz`: the display's refresh rate, 0 or less when unknown (60 is used).
    /// `vsyncAsked`: whether the swap was asked to wait for the display.
    FramePacer(double refreshHz, bool vsyncAsked, WaitUntil wait = PreciseWait);

    /// A frame-rate cap chosen by the player: frames per second, 0 for none; nullopt follows the
    /// display where vsync does not hold (the default).
    void SetCap(std::optional<double> framesPerSecond) { cap_ = framesPerSecond; }

    /// Call once a frame has been drawn and swapped, with the time that frame began. Waits when
    /// the frame came too early and returns the time the next frame begins. A frame left undrawn
    /// (`drawn` false: nothing changed on screen) had no swap to wait in, so it always waits
    /// the cap or the display's period, and it is no evidence about the swap.
    Clock::time_point EndFrame(Clock::time_point frameBegan, Clock::time_point now, bool drawn = true);

    /// The seconds a frame lasts at least, 0 for no wait: the player's cap, or the display's
    /// period while the swap does not wait.
    double MinimumFrameSeconds() const;
    /// Whether the recent frames returned from the swap without waiting for the display.
    bool SwapDoesNotWait() const;

    static void PreciseWait(Clock::time_point until, bool precise = true);

private:
    static constexpr std::size_t kWindow = 15;
    double period_;
    bool vsyncAsked_;
    WaitUntil wait_;
    std::optional<double> cap_;
    std::array<double, kWindow> recent_{};  // work + swap of the last frames, seconds
    std::size_t count_ = 0;
};

}  // namespace vantage::app
