/*
 * Plays keyframe clips by driving a clock and writing the pose for its time to bound objects.
 * Play() looks up the clip, resolves its tracks in Bind(), starts the clock and applies the first
 * pose. Each Update() advances the clock, collects the stretches the playhead covered as sweeps,
 * applies the pose, then raises the events in those sweeps and finally completion. Play and Stop
 * change playId_, which tells Update() that a handler has taken over.
 */
#include "platform/graphics/Animation.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/graphics/AnimationTargets.h"

namespace vf {
namespace {
const std::string kNoClip;
} // namespace

void Animation::AddClip(AnimationClip clip) {
    // VisitEvents() walks the list in order and needs it sorted; the stable sort keeps events with
    // equal times in the order they were given.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    AddClip(std::make_shared<const AnimationClip>(std::move(clip)));
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) return;
    if (!std::is_sorted(clip->events.begin(), clip->events.end(),
                        [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; })) {
        // A shared clip is const, so an unsorted one is copied and sent through the sorting
        // overload, which comes back here with the events in order.
        AddClip(AnimationClip(*clip));
        return;
    }
    for (auto& existing : clips_) {
        if (existing->name == clip->name) {
            // A clip that is playing is also held by current_, so it runs on with its old data
            // until the next Play().
            existing = std::move(clip);
            return;
        }
    }
    clips_.push_back(std::move(clip));
}

// The pointer leads into clips_ and may dangle after the next AddClip(), so use it at once or copy
// the shared pointer.
const std::shared_ptr<const AnimationClip>* Animation::FindClip(const std::string& name) const {
    for (const auto& clip : clips_)
        if (clip->name == name) return &clip;
    return nullptr;
}

bool Animation::HasClip(const std::string& name) const { return FindClip(name) != nullptr; }

float Animation::ClipLength(const std::string& name) const {
    if (auto* clip = FindClip(name)) return (*clip)->length;
    Log::Warning("Animation on " + gameObject()->name() + ": no clip \"" + name + "\"");
    return 0;
}

bool Animation::IsPlaying(const std::string& name) const { return playing_ && current_ && current_->name == name; }

const std::string& Animation::currentClip() const { return current_ ? current_->name : kNoClip; }

bool Animation::Play(const std::string& name) {
    auto* clip = FindClip(name);
    if (!clip) {
        Log::Warning("Animation on " + gameObject()->name() + ": no clip \"" + name + "\" to play");
        return false;
    }
    // Changed only once the clip is found: a Play() with an unknown name leaves the running clip
    // and its remaining events alone.
    ++playId_;
    current_ = *clip;
    Bind();
    clock_.Start(current_->length, current_->wrap);
    playing_ = true;
    ApplyPose();
    return true;
}

void Animation::Stop() {
    // When called from an event handler, this also drops the frame's remaining events and
    // onComplete.
    ++playId_;
    playing_ = false;
}

void Animation::AddTrigger(std::string trigger, std::string clipName) {
    triggers_[std::move(trigger)] = std::move(clipName);
}

void Animation::SetTrigger(const std::string& trigger) {
    auto it = triggers_.find(trigger);
    if (it == triggers_.end()) {
        Log::Warning("Animation on " + gameObject()->name() + ": no trigger \"" + trigger + "\"");
        return;
    }
    Play(it->second);
}

void Animation::OnEnable() {
    if (playAutomatically && !defaultClip.empty()) Play(defaultClip);
}

// Paths and properties are resolved once per Play(), so an object added or renamed later is not
// picked up until the next one. A track that cannot be resolved is skipped with a warning and the
// others still play.
void Animation::Bind() {
    bindings_.clear();
    for (const AnimationTrack& track : current_->tracks) {
        auto report = [&](const char* problem) {
            Log::Warning("Animation on " + gameObject()->name() + ", clip \"" + current_->name + "\", track \"" +
                         track.path + "\" " + track.property + ": " + problem);
        };
        GameObject* object = track.path.empty() ? gameObject() : nullptr;
        if (!object) {
            Transform* found = transform()->Find(track.path);
            object = found ? found->gameObject() : nullptr;
        }
        if (!object) {
            report("no such object");
            continue;
        }
        auto target = AnimationTargets::Find(track.property);
        if (!target) {
            report("no such property");
            continue;
        }
        // Reads the property once as a probe: no value means the object has nothing to animate
        // under that name.
        bool usable = target->isColor ? target->getColor && target->getColor(*object).has_value()
                                      : target->getFloat && target->getFloat(*object).has_value();
        if (!usable) {
            report("the object has nothing to animate there");
            continue;
        }
        // The track pointer leads into the clip held by current_, so bindings must be rebuilt
        // whenever current_ changes.
        bindings_.push_back({object, std::move(target), &track});
    }
}

void Animation::ApplyPose() {
    float t = clock_.time();
    for (const Binding& b : bindings_) {
        GameObject* object = b.object.Get();
        // The object may have been destroyed since Bind().
        if (!object) continue;
        const AnimationTarget& target = *b.target;
        if (target.isColor) {
            if (!b.track->colorKeys.empty() && target.setColor) target.setColor(*object, Evaluate(b.track->colorKeys, t));
            continue;
        }
        if (b.track->keys.empty() || !target.setFloat) continue;
        if (target.stepped) {
            // The last key at or before t decides.
            const auto& keys = b.track->keys;
            // With keys at 0.5 and 1, t = 0.7 finds the key at 1 and steps back to 0.5; t = 0.2
            // has no key before it and takes the first value.
            auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const FloatKey& k) { return x < k.time; });
            target.setFloat(*object, next == keys.begin() ? keys.front().value : std::prev(next)->value);
        } else {
            target.setFloat(*object, Evaluate(b.track->keys, t));
        }
    }
}

void Animation::RaiseEvents(const PlaybackClock::Sweep& sweep, unsigned playId) {
    // Hold the clip: a handler may replace it.
    std::shared_ptr<const AnimationClip> clip = current_;
    VisitEvents(clip->events, sweep, [&](const AnimationEvent& e) {
        onEvent.Raise(e.name);
        return playId_ == playId;
    });
}

void Animation::Update() {
    if (!playing_ || !current_) return;
    float dt = (useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * std::max(speed, 0.0f);
    // Sweeps are gathered first and events raised later, so a handler that calls Play() does not
    // restart the clock in the middle of Advance().
    sweeps_.clear();
    bool ended = clock_.Advance(dt, [this](const PlaybackClock::Sweep& s) { sweeps_.push_back(s); });
    // Cleared before any handler runs, so a Play() from a handler is not undone here.
    if (ended) playing_ = false;
    ApplyPose();
    unsigned playId = playId_;
    for (const PlaybackClock::Sweep& sweep : sweeps_) {
        if (playId_ != playId) return;
        RaiseEvents(sweep, playId);
    }
    if (ended && playId_ == playId) onComplete.Raise();
}

} // namespace vf
