// Plays skeleton animations on a stick figure and draws it: bones as round-ended lines, a round
// head (with an optional face drawing), placed by the object's transform. The loading screen's
// runner and the ready/fight announcer use it.
//
// Tracks: SetAnimation(track, name, loop) plays an animation on a track from its start. Track 0
// is the base; a higher track overrides the bones (and root offset) its animation keys, so an
// arm wave can play over a run. Time advances in Update by scaled game time (or unscaled) times
// timeScale.
//
// Events: each animation event is raised on onEvent once per pass of its track, also when a frame
// skips over it; onComplete gets the animation's name when one that does not loop ends (its last
// pose stays until the track is cleared or set again).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/graphics/PlaybackClock.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/Skeleton.h"

namespace vf {

class SkeletonData;
struct SkeletonAnimationClip;
class VectorDrawing;

class SkeletonAnimation : public Renderer {
public:
    static constexpr int kMaximumTracks = 8;

    Color color = Color::White();  // multiplies the skeleton's colours
    float timeScale = 1;
    bool useUnscaledTime = false;
    bool flipX = false;            // faces left (the data faces right)
    float thicknessScale = 1;      // multiplies every bone's line width
    std::shared_ptr<const VectorDrawing> face; // drawn on the head, sized to it

    Event<const std::string&> onEvent;
    Event<const std::string&> onComplete;

    // Clears every track and shows the rest pose.
    void SetSkeleton(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* skeletonData() const { return data_.get(); }

    // False (and a warning) for an unknown animation or track.
    bool SetAnimation(int track, const std::string& name, bool loop);
    void ClearTrack(int track);
    void ClearTracks();
    // The animation on the track (empty when none) and its time in seconds.
    const std::string& CurrentAnimation(int track) const;
    float TrackTime(int track) const;
    bool IsComplete(int track) const;

    // The current pose in the object's local frame (before flipX).
    const SkeletonPose& pose() const { return pose_; }
    // A bone's tip (or start) in world coordinates; the object's position when there is no such bone.
    Vector3 BoneWorldPosition(const std::string& bone, bool tip = true) const;

    void Update() override;
    Bounds2D WorldBounds() const override;
    void Draw(WorldCanvas& canvas) override;

private:
    struct Track {
        const SkeletonAnimationClip* clip = nullptr;
        PlaybackClock clock;
    };

    void Repose();
    Affine2D SkeletonToWorld() const;

    std::shared_ptr<const SkeletonData> data_;
    Track tracks_[kMaximumTracks];
    std::vector<float> offsets_;
    std::vector<PlaybackClock::Sweep> sweeps_;
    SkeletonPose pose_;
    unsigned changeId_ = 0; // bumped by SetAnimation and clearing, so handlers that change tracks are noticed
};

} // namespace vf
