/*
 * Time runs from the track clocks through key evaluation into one angle offset per bone, and from
 * there into pose_, which the bounds, bone lookups and drawing read. A successful change of track
 * or skeleton reposes at once, without waiting for Update. It also bumps changeId_, by which
 * Update notices that a handler altered the tracks and stops raising events from the old state.
 * World queries and drawing share SkeletonToWorld, so flipX mirrors them alike.
 */
#include "platform/graphics/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/graphics/SkeletonData.h"
#include "platform/graphics/WorldCanvas.h"
#include "platform/render/Tessellator.h"
#include "platform/render/VectorDrawing.h"

namespace vf {
namespace {
// CurrentAnimation returns a reference, so its empty answer needs a string that outlives the call.
const std::string kNone;
}

void SkeletonAnimation::SetSkeleton(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    // The tracks point into the former data's clips, so they must not survive the swap. This also
    // poses the new skeleton.
    ClearTracks();
}

bool SkeletonAnimation::SetAnimation(int track, const std::string& name, bool loop) {
    if (track < 0 || track >= kMaximumTracks) {
        Log::Warning("SkeletonAnimation on " + gameObject()->name() + ": no track " + std::to_string(track));
        return false;
    }
    const SkeletonAnimationClip* clip = data_ ? data_->FindAnimation(name) : nullptr;
    if (!clip) {
        Log::Warning("SkeletonAnimation on " + gameObject()->name() + ": no animation \"" + name + "\"");
        return false;
    }
    // Failed calls have returned by now, so they disturb neither the running animation nor an
    // event loop in Update.
    ++changeId_;
    Track& t = tracks_[track];
    t.clip = clip;
    t.clock.Start(clip->length, loop ? WrapMode::Loop : WrapMode::Once);
    Repose();
    return true;
}

void SkeletonAnimation::ClearTrack(int track) {
    if (track < 0 || track >= kMaximumTracks) return;
    ++changeId_;
    tracks_[track] = {};
    Repose();
}

void SkeletonAnimation::ClearTracks() {
    ++changeId_;
    for (Track& t : tracks_) t = {};
    Repose();
}

const std::string& SkeletonAnimation::CurrentAnimation(int track) const {
    if (track < 0 || track >= kMaximumTracks || !tracks_[track].clip) return kNone;
    return tracks_[track].clip->name;
}

float SkeletonAnimation::TrackTime(int track) const {
    if (track < 0 || track >= kMaximumTracks) return 0;
    return tracks_[track].clock.time();
}

bool SkeletonAnimation::IsComplete(int track) const {
    // A track without an animation, or out of range, counts as complete, so code waiting for an
    // end is not left waiting.
    if (track < 0 || track >= kMaximumTracks || !tracks_[track].clip) return true;
    return tracks_[track].clock.finished();
}

void SkeletonAnimation::Repose() {
    if (!data_) {
        pose_ = {};
        return;
    }
    const Skeleton& skeleton = data_->skeleton;
    // Starts again from the rest pose, so a bone that no track keys any longer falls back to it.
    offsets_.assign(skeleton.bones.size(), 0.0f);
    Vector2 root;
    for (const Track& t : tracks_) {
        if (!t.clip) continue;
        float time = t.clock.time();
        // Assigned, not added: with 10 degrees from track 0 and 40 from track 1 the offset is 40.
        // Bones the higher track does not key keep the lower track's value.
        for (const auto& keys : t.clip->bones) offsets_[static_cast<size_t>(keys.bone)] = Evaluate(keys.rotation, time);
        if (!t.clip->rootX.empty()) root = {Evaluate(t.clip->rootX, time), Evaluate(t.clip->rootY, time)};
    }
    pose_.Compute(skeleton, offsets_, root);
}

void SkeletonAnimation::Update() {
    if (!data_) return;
    // A negative timeScale counts as 0, so playback halts and never runs backwards.
    float dt = (useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * std::max(timeScale, 0.0f);
    unsigned id = changeId_;
    // Every track moves before any handler runs, so handlers see this frame's pose.
    bool ended[kMaximumTracks] = {};
    // All tracks share one sweep list; track i owns the entries from firstSweep[i] up to
    // firstSweep[i + 1], and the extra slot closes the last track. If track 0 records two sweeps
    // and track 1 one, the starts are 0, 2, 3.
    size_t firstSweep[kMaximumTracks + 1] = {};
    sweeps_.clear();
    for (int i = 0; i < kMaximumTracks; ++i) {
        firstSweep[i] = sweeps_.size();
        Track& t = tracks_[i];
        if (t.clip) ended[i] = t.clock.Advance(dt, [this](const PlaybackClock::Sweep& s) { sweeps_.push_back(s); });
    }
    firstSweep[kMaximumTracks] = sweeps_.size();
    // Repose leaves changeId_ alone, so it does not trip the checks below.
    Repose();

    // Hold the data: a handler may swap the skeleton.
    std::shared_ptr<const SkeletonData> data = data_;
    for (int i = 0; i < kMaximumTracks && changeId_ == id; ++i) {
        const SkeletonAnimationClip* clip = tracks_[i].clip;
        if (!clip) continue;
        for (size_t s = firstSweep[i]; s < firstSweep[i + 1] && changeId_ == id; ++s) {
            VisitEvents(clip->events, sweeps_[s], [&](const AnimationEvent& e) {
                onEvent.Raise(e.name);
                return changeId_ == id;
            });
        }
        // Completion follows the track's own events and is skipped once a handler has changed any
        // track.
        if (ended[i] && changeId_ == id) onComplete.Raise(clip->name);
    }
}

Affine2D SkeletonAnimation::SkeletonToWorld() const {
    // The flip acts first, in the skeleton's own frame, so it mirrors about the object's origin
    // however the object is turned.
    return LocalToWorld() * Affine2D::Scale(Vector2{flipX ? -1.0f : 1.0f, 1.0f});
}

Vector3 SkeletonAnimation::BoneWorldPosition(const std::string& bone, bool tip) const {
    int index = data_ ? data_->skeleton.Find(bone) : -1;
    if (index < 0 || static_cast<size_t>(index) >= pose_.start.size()) return transform()->position();
    Vector2 local = tip ? pose_.end[static_cast<size_t>(index)] : pose_.start[static_cast<size_t>(index)];
    Vector2 p = SkeletonToWorld().Apply(local);
    return {p.x, p.y, transform()->position().z};
}

Bounds2D SkeletonAnimation::WorldBounds() const {
    if (!data_ || pose_.start.empty()) return {};
    const Skeleton& skeleton = data_->skeleton;
    Bounds2D local;
    float widest = skeleton.thickness;
    for (size_t i = 0; i < pose_.start.size(); ++i) {
        local.Encapsulate(pose_.start[i]);
        local.Encapsulate(pose_.end[i]);
        widest = std::max(widest, skeleton.bones[i].thickness);
    }
    // Lines reach half their width beyond the bones, and the widest one stands for all. The head
    // joins afterwards because thicknessScale does not affect its radius.
    local.Expand(0.5f * widest * std::fabs(thicknessScale));
    if (skeleton.headBone >= 0) local.Encapsulate(Bounds2D::FromCenter(pose_.headCenter, {skeleton.headRadius, skeleton.headRadius}));
    return TransformBounds(SkeletonToWorld(), local);
}

void SkeletonAnimation::Draw(WorldCanvas& canvas) {
    // Written as a negated comparison, so a NaN alpha draws nothing too.
    if (!data_ || pose_.start.empty() || !(color.a > 0)) return;
    const Skeleton& skeleton = data_->skeleton;
    Affine2D xf = canvas.worldToDevice() * SkeletonToWorld();
    Mesh2D& mesh = canvas.mesh();
    for (int index : skeleton.drawOrder) {
        size_t i = static_cast<size_t>(index);
        const SkeletonBone& bone = skeleton.bones[i];
        Color c = bone.color.value_or(skeleton.color) * color;
        float width = (bone.thickness > 0 ? bone.thickness : skeleton.thickness) * thicknessScale;
        if (bone.length > 0) Tessellator::FillCapsule(mesh, xf, pose_.start[i], pose_.end[i], width * 0.5f, c);
        // The head is painted right after its bone, so bones later in the draw order cover it.
        if (index != skeleton.headBone) continue;
        Tessellator::FillCircle(mesh, xf, pose_.headCenter, skeleton.headRadius, skeleton.color * color);
        if (face) {
            // Upright when the head bone points up; drawing units are y down.
            float diameter = 2 * skeleton.headRadius;
            // A head angle of 90 gives no rotation, and a radius of 0.5 gives the scale (1, -1).
            face->Draw(mesh, xf * Affine2D::TRS(pose_.headCenter, pose_.headAngle - 90, {diameter, -diameter}), color);
        }
    }
}

} // namespace vf
