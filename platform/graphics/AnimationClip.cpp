/*
 * Builds clips in code, placing each key and event by time so that callers may add them in any
 * order.
 */
#include "platform/graphics/AnimationClip.h"

#include <algorithm>

namespace vf {
namespace {
template <class K>
void InsertSorted(std::vector<K>& list, K item) {
    // An item goes after those with an equal time: adding 1, 2, then another 1 puts the newer 1
    // second.
    auto at = std::upper_bound(list.begin(), list.end(), item.time,
                               [](float t, const K& k) { return t < k.time; });
    list.insert(at, std::move(item));
}
} // namespace

AnimationTrack& AnimationClip::AddTrack(std::string path, std::string property) {
    // The returned reference may dangle after the next AddTrack(), since the vector can
    // reallocate.
    tracks.push_back({std::move(path), std::move(property), {}, {}});
    return tracks.back();
}

void AnimationClip::AddKey(AnimationTrack& track, float time, float value, KeyInterpolation interpolation) {
    InsertSorted(track.keys, FloatKey{time, value, interpolation});
}

void AnimationClip::AddKey(AnimationTrack& track, float time, Color value, KeyInterpolation interpolation) {
    InsertSorted(track.colorKeys, ColorKey{time, value, interpolation});
}

void AnimationClip::AddEvent(float time, std::string eventName) {
    InsertSorted(events, AnimationEvent{time, std::move(eventName)});
}

} // namespace vf
