// A keyframe clip as data: fades, pops, UI transitions and simple scripted motion. Played by the
// Animation component; built in code or loaded from JSON (AnimationClipFile).
//
// Each track animates one property (a name registered in AnimationTargets, e.g. "localScale",
// "SpriteRenderer.alpha", "CanvasGroup.alpha") of an object found by a path relative to the
// player's object ("" is the player's own object, "Panel/Title" a grandchild). Colour properties
// use colorKeys, all others keys. Times are seconds from the clip's start.
#pragma once

#include <string>
#include <vector>

#include "platform/graphics/Keyframe.h"
#include "platform/graphics/PlaybackClock.h"

namespace vf {

struct AnimationEvent {
    float time = 0;
    std::string name;
};

struct AnimationTrack {
    std::string path;
    std::string property;
    std::vector<FloatKey> keys;
    std::vector<ColorKey> colorKeys;
};

struct AnimationClip {
    std::string name;
    float length = 0; // seconds
    WrapMode wrap = WrapMode::Once;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events; // sorted by time (AddEvent keeps them so)

    AnimationTrack& AddTrack(std::string path, std::string property);
    // Adds a key to a float track, keeping the keys sorted.
    static void AddKey(AnimationTrack& track, float time, float value,
                       KeyInterpolation interpolation = KeyInterpolation::Linear);
    static void AddKey(AnimationTrack& track, float time, Color value,
                       KeyInterpolation interpolation = KeyInterpolation::Linear);
    void AddEvent(float time, std::string eventName);
};

// Calls raise(const AnimationEvent&) for each event (sorted by time) inside the sweep, in the
// order the playhead meets them; stops early when raise returns false.
template <class F>
void VisitEvents(const std::vector<AnimationEvent>& events, const PlaybackClock::Sweep& sweep, F&& raise) {
    if (!sweep.backward()) {
        for (const AnimationEvent& e : events)
            if (sweep.Contains(e.time) && !raise(e)) return;
    } else {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (sweep.Contains(it->time) && !raise(*it)) return;
    }
}

} // namespace vf
