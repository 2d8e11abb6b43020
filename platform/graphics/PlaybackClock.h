// The playhead of a clip of some length and wrap mode, shared by the clip player and the skeleton
// player. Each advance reports the stretches of clip time it swept, so the owner can raise the
// events inside them: every event fires exactly once per pass, also when a long frame skips over
// it, also at time 0 and at the very end.
//
//   Once      0 -> length, then finished
//   Loop      0 -> length, 0 -> length, ...   (an event at 0 and one at the length both fire at
//                                              the wrap, once each)
//   PingPong  0 -> length -> 0 -> length ...  (an event at a turning point fires once per turn)
// Clips of length 0 or less play once.
#pragma once

#include <cstdint>

namespace vf {

enum class WrapMode { Once, Loop, PingPong };

class PlaybackClock {
public:
    // A stretch of clip time swept by one advance; `to < from` while a ping-pong runs backwards.
    struct Sweep {
        float from = 0, to = 0;
        bool includeFrom = false;

        bool Contains(float t) const {
            if (to >= from) return (includeFrom ? t >= from : t > from) && t <= to;
            return (includeFrom ? t <= from : t < from) && t >= to;
        }
        bool backward() const { return to < from; }
    };

    // Restarts at time 0; the next advance includes time 0.
    void Start(float length, WrapMode wrap);

    // Moves the playhead by dt seconds (negative counts as 0) and calls sweep(const Sweep&) for each
    // stretch passed, in order. Returns true when a Once clip reached its end during this call.
    template <class F>
    bool Advance(float dt, F&& sweep);

    float time() const { return time_; } // position in the clip, 0..length
    float length() const { return length_; }
    bool finished() const { return finished_; }

private:
    static constexpr int kMaximumPasses = 256; // a tiny looping clip in a long frame

    float length_ = 0;
    float time_ = 0;
    WrapMode wrap_ = WrapMode::Once;
    bool fresh_ = false;
    bool backward_ = false;
    bool finished_ = true;
};

inline void PlaybackClock::Start(float length, WrapMode wrap) {
    length_ = length > 0 ? length : 0;
    wrap_ = length_ > 0 ? wrap : WrapMode::Once;
    time_ = 0;
    fresh_ = true;
    backward_ = false;
    finished_ = false;
}

template <class F>
bool PlaybackClock::Advance(float dt, F&& sweep) {
    if (finished_) return false;
    float left = dt > 0 ? dt : 0;
    for (int pass = 0; pass < kMaximumPasses; ++pass) {
        if (!backward_) {
            float to = time_ + left < length_ ? time_ + left : length_;
            sweep(Sweep{time_, to, fresh_});
            fresh_ = false;
            left -= to - time_;
            time_ = to;
            if (time_ < length_) return false;
            if (wrap_ == WrapMode::Once) {
                finished_ = true;
                return true;
            }
            if (wrap_ == WrapMode::Loop) {
                time_ = 0;
                fresh_ = true; // time 0 belongs to the new pass
            } else {
                backward_ = true; // the turning point was swept already
            }
        } else {
            float to = time_ - left > 0 ? time_ - left : 0;
            sweep(Sweep{time_, to, false});
            left -= time_ - to;
            time_ = to;
            if (time_ > 0) return false;
            backward_ = false;
        }
        if (left <= 0) return false;
    }
    return false;
}

} // namespace vf
