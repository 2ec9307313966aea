#pragma once
// Held state and per-frame edges of a set of buttons (keys, mouse buttons, pad buttons).
// A press and its release inside one frame still give a frame of "held": the release lands at
// the start of the next frame, so a quick tap is never lost between two polls.
#include <bitset>

namespace vantage {

template <int N>
class ButtonEdges {
public:
    /// Clears last frame's edges and lands releases held over from it.
    void BeginFrame() {
        down_.reset();
        up_.reset();
        held_ &= ~deferred_;
        up_ = deferred_;
        deferred_.reset();
    }
    void Press(int i) {
        if (!Valid(i)) return;
        if (deferred_[size_t(i)]) {  // pressed, released and pressed again within one frame
            deferred_.reset(size_t(i));
            return;
        }
        if (held_[size_t(i)]) return;
        held_.set(size_t(i));
        down_.set(size_t(i));
    }
    void Release(int i) {
        if (!Valid(i) || !held_[size_t(i)]) return;
        if (down_[size_t(i)]) {
            deferred_.set(size_t(i));
            return;
        }
        held_.reset(size_t(i));
        up_.set(size_t(i));
    }
    void ReleaseAll() {
        for (int i = 0; i < N; ++i) Release(i);
    }
    bool Held(int i) const { return Valid(i) && held_[size_t(i)]; }
    bool Down(int i) const { return Valid(i) && down_[size_t(i)]; }
    bool Up(int i) const { return Valid(i) && up_[size_t(i)]; }
    bool AnyHeld() const { return held_.any(); }
    bool AnyDown() const { return down_.any(); }

private:
    static bool Valid(int i) { return i >= 0 && i < N; }
    std::bitset<N> held_, down_, up_, deferred_;
};

}  // namespace vantage
