#pragma once
// The master bus's peak limiter. The game's loud sounds are made near full scale (a shot by the
// player's ear peaks at 0.95), so anything sounding with them (the street's cars, the music, a
// second shot's tail) sums past it. Instead of clipping those sums hard, the limiter lowers the
// whole mix at once to just under full scale and lets it back up over a few tens of
// milliseconds. It never waits to see a peak coming, so it adds no delay; a mix that stays
// under its ceiling passes sample for sample unchanged.
namespace vantage {

class Limiter {
public:
    /// The loudest sample it lets through (about -1 dBFS).
    static constexpr float kCeiling = 0.89f;

    /// Limits `frames` interleaved stereo frames in place; both channels take the same gain, so
    /// a sound keeps its place between the ears.
    void Process(float* stereo, int frames);

private:
    float cut_ = 0;  // 1 - the gain
    int holdLeft_ = 0;  // frames before the gain may rise again
};

}  // namespace vantage
