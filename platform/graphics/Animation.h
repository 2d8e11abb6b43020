// Plays keyframe clips on an object and its children: fades, pops, UI transitions, scripted
// motion. Clips are added by name; Play() starts one from time 0 and applies its first pose at
// once; Update advances it by scaled game time (or unscaled, for UI in a paused game) times speed.
//
// Events: every clip event is raised on onEvent exactly once per pass of the playhead, also when a
// frame skips over it; events at time 0 are raised by the first update after Play. onComplete is
// raised once when a clip that does not loop reaches its end (the last pose stays).
// Triggers: AddTrigger(trigger, clip) then SetTrigger(trigger) plays the clip, a small state
// machine driven by named triggers.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/graphics/AnimationClip.h"
#include "platform/graphics/PlaybackClock.h"

namespace vf {

struct AnimationTarget;

class Animation : public Component {
public:
    bool useUnscaledTime = false;
    float speed = 1;                 // playback rate; below 0 counts as 0
    bool playAutomatically = false;  // plays defaultClip whenever the component is enabled
    std::string defaultClip;

    Event<const std::string&> onEvent;
    Event<> onComplete;

    // A clip with the name of one already added replaces it.
    void AddClip(AnimationClip clip);
    void AddClip(std::shared_ptr<const AnimationClip> clip);
    bool HasClip(const std::string& name) const;
    // Seconds; 0 (and a warning) for an unknown clip.
    float ClipLength(const std::string& name) const;

    // Starts the clip from time 0; false (and a warning) when there is no such clip.
    bool Play(const std::string& name);
    // Stops where it is; the current pose stays.
    void Stop();
    bool IsPlaying() const { return playing_; }
    bool IsPlaying(const std::string& name) const;
    // The clip playing or last played; empty before the first Play.
    const std::string& currentClip() const;
    float time() const { return clock_.time(); }

    void AddTrigger(std::string trigger, std::string clipName);
    void SetTrigger(const std::string& trigger);

    void OnEnable() override;
    void Update() override;

private:
    struct Binding {
        Ref<GameObject> object;
        std::shared_ptr<const AnimationTarget> target;
        const AnimationTrack* track;
    };

    const std::shared_ptr<const AnimationClip>* FindClip(const std::string& name) const;
    void Bind();
    void ApplyPose();
    void RaiseEvents(const PlaybackClock::Sweep& sweep, unsigned playId);

    std::vector<std::shared_ptr<const AnimationClip>> clips_;
    std::map<std::string, std::string> triggers_;
    std::shared_ptr<const AnimationClip> current_;
    std::vector<Binding> bindings_;
    std::vector<PlaybackClock::Sweep> sweeps_;
    PlaybackClock clock_;
    bool playing_ = false;
    unsigned playId_ = 0; // changes with every Play and Stop, so handlers that restart are noticed
};

} // namespace vf
