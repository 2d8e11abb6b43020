/*
 * Turns a JSON document into a SkeletonData, checking it while reading: first the skeleton, then
 * each animation against it, because keys name bones but are stored by index. Reading mostly
 * carries on after an error so that one load can report several, and the tests of Ok and
 * ErrorCount keep one mistake from causing follow-up messages. The rules that posing and drawing
 * rely on are enforced here: parents before children, known bone names, and a draw order holding
 * every bone once.
 */
#include "platform/graphics/SkeletonData.h"

#include <algorithm>
#include <set>

#include "platform/core/JsonReader.h"
#include "platform/graphics/KeyFields.h"

namespace vf {
namespace {

Skeleton ReadSkeleton(JsonReader s) {
    Skeleton out;
    s.OnlyFields({"color", "thickness", "head", "bones", "drawOrder"});
    out.color = s.ColorOr("color", out.color);
    out.thickness = s.FloatOr("thickness", out.thickness, Limits::Above(0));

    JsonReader bones = s.Child("bones");
    size_t n = bones.ArraySize();
    // Ok is tested first, so a list that has already failed is not also reported as empty.
    if (bones.Ok() && n == 0) bones.Reject("", "a skeleton needs at least one bone");
    for (size_t i = 0; i < n; ++i) {
        JsonReader b = bones.Index(i);
        b.OnlyFields({"name", "parent", "length", "angle", "offset", "color", "thickness"});
        SkeletonBone bone;
        bone.name = b.String("name");
        if (b.Ok() && bone.name.empty()) b.Reject("name", "must not be empty");
        if (b.Ok() && out.Find(bone.name) >= 0) b.Reject("name", "another bone is already called \"" + bone.name + "\"");
        // The first bone cannot name a parent, since no bone has been read yet and the lookup
        // fails; later bones must name one. An accepted skeleton therefore has exactly one root,
        // at index 0.
        if (b.Has("parent")) {
            std::string parent = b.String("parent");
            // Find sees only the bones appended so far, so a bone can name neither itself nor a
            // later one. SkeletonPose::Compute depends on this order.
            bone.parent = out.Find(parent);
            if (b.Ok() && bone.parent < 0) b.Reject("parent", "no earlier bone called \"" + parent + "\"");
        } else if (i > 0) {
            b.Reject("parent", "missing (only the first bone is the root)");
        }
        bone.length = b.FloatOr("length", 0, Limits::AtLeast(0));
        bone.angle = b.FloatOr("angle", 0);
        // Unless the data says otherwise a bone starts at its parent's tip: a parent of length 2
        // gives the offset (2, 0) in the parent's frame.
        Vector2 tip = bone.parent >= 0 ? Vector2{out.bones[static_cast<size_t>(bone.parent)].length, 0} : Vector2{};
        bone.offset = b.Vector2Or("offset", tip);
        if (b.Has("color")) bone.color = b.Color("color");
        bone.thickness = b.FloatOr("thickness", 0, Limits::AtLeast(0));
        // Appended even after an error, so indices stay in step with the list and later bones can
        // still find this one as their parent.
        out.bones.push_back(std::move(bone));
    }
    // The head and the drawing order name bones.
    if (!bones.Ok()) return out;

    if (s.Has("head")) {
        JsonReader head = s.Child("head");
        head.OnlyFields({"bone", "radius"});
        std::string name = head.String("bone");
        out.headBone = out.Find(name);
        if (head.Ok() && out.headBone < 0) head.Reject("bone", "no bone called \"" + name + "\"");
        out.headRadius = head.Float("radius", Limits::Above(0));
    }

    if (s.Has("drawOrder")) {
        JsonReader order = s.Child("drawOrder");
        // Marks the bones already listed. Rejecting repeats here and gaps below leaves only
        // orderings that hold every bone once.
        std::vector<bool> seen(out.bones.size(), false);
        for (size_t i = 0, count = order.ArraySize(); i < count; ++i) {
            JsonReader entry = order.Index(i);
            std::string name = entry.AsString();
            if (!entry.Ok()) continue;
            int index = out.Find(name);
            if (index < 0) entry.Reject("", "no bone called \"" + name + "\"");
            else if (seen[static_cast<size_t>(index)]) entry.Reject("", "bone \"" + name + "\" is listed twice");
            else seen[static_cast<size_t>(index)] = true;
            out.drawOrder.push_back(index);
        }
        // The test of order.Ok() ends the loop after the first missing bone, so an incomplete list
        // gives one message and not one for each bone.
        for (size_t i = 0; i < seen.size() && order.Ok(); ++i)
            if (!seen[i]) order.Reject("", "bone \"" + out.bones[i].name + "\" is missing");
    } else {
        // Without a list the bones are drawn in file order, later ones in front.
        for (size_t i = 0; i < out.bones.size(); ++i) out.drawOrder.push_back(static_cast<int>(i));
    }
    return out;
}

SkeletonAnimationClip ReadAnimation(JsonReader a, const Skeleton& skeleton) {
    SkeletonAnimationClip out;
    a.OnlyFields({"name", "length", "bones", "root", "events"});
    out.name = a.String("name");
    if (a.Ok() && out.name.empty()) a.Reject("name", "must not be empty");
    // Errors are counted around the length alone, so a bad name does not keep the keys and events
    // from being checked.
    const int before = a.ErrorCount();
    // A length of 0 is accepted, which suits a still pose.
    out.length = a.Float("length", Limits::AtLeast(0));
    // Key and event times are checked against the length.
    if (a.ErrorCount() != before) return out;

    if (a.Has("bones")) {
        a.Child("bones").ForEachField([&](const std::string& boneName, JsonReader keys) {
            SkeletonAnimationClip::BoneKeys track;
            track.bone = skeleton.Find(boneName);
            if (track.bone < 0) {
                keys.Reject("", "no bone called \"" + boneName + "\"");
                // Leaves only the lambda, not ReadAnimation, so the root keys and events are still
                // read.
                return;
            }
            size_t n = keys.ArraySize();
            if (keys.Ok() && n == 0) keys.Reject("", "a bone needs at least one key");
            float previous = 0;
            for (size_t i = 0; i < n; ++i) {
                JsonReader key = keys.Index(i);
                key.OnlyFields({"time", "value", "interpolation"});
                FloatKey k;
                // previous hands this key's time to the next call, for comparison with the key
                // after it. It starts again at 0 for each bone.
                k.time = previous = KeyFields::ReadTime(key, previous, i == 0, out.length, "animation");
                k.value = key.Float("value");
                k.interpolation = KeyFields::ReadInterpolation(key);
                track.rotation.push_back(k);
            }
            out.bones.push_back(std::move(track));
        });
    }

    JsonReader root = a.ArrayOr("root");
    float previous = 0;
    for (size_t i = 0, n = root.ArraySize(); i < n; ++i) {
        JsonReader key = root.Index(i);
        key.OnlyFields({"time", "offset", "interpolation"});
        float t = previous = KeyFields::ReadTime(key, previous, i == 0, out.length, "animation");
        Vector2 offset = key.Vector2("offset");
        KeyInterpolation interpolation = KeyFields::ReadInterpolation(key);
        // One offset becomes two keys with the same time and interpolation. rootX and rootY thus
        // have equal length, which Repose relies on when it tests rootX alone.
        out.rootX.push_back({t, offset.x, interpolation});
        out.rootY.push_back({t, offset.y, interpolation});
    }

    JsonReader events = a.ArrayOr("events");
    for (size_t i = 0, n = events.ArraySize(); i < n; ++i) {
        JsonReader e = events.Index(i);
        e.OnlyFields({"time", "name"});
        float t = e.Float("time", Limits::Between(0, out.length).Because("the animation length"));
        std::string name = e.String("name");
        if (e.Ok() && name.empty()) e.Reject("name", "must not be empty");
        out.events.push_back({t, std::move(name)});
    }
    // The file may list events in any order. Equal times keep their file order: a at 0.5, b at 0.2
    // and c at 0.5 become b, a, c.
    std::stable_sort(out.events.begin(), out.events.end(),
                     [](const AnimationEvent& x, const AnimationEvent& y) { return x.time < y.time; });
    return out;
}

} // namespace

// The result points into animations, so it is valid only while this object lives and that vector
// is unchanged. SkeletonAnimation keeps a shared_ptr to the data for this reason.
const SkeletonAnimationClip* SkeletonData::FindAnimation(std::string_view name) const {
    for (const SkeletonAnimationClip& clip : animations)
        if (clip.name == name) return &clip;
    return nullptr;
}

Result<SkeletonData> SkeletonData::FromJson(const nlohmann::json& json, const std::string& file) {
    JsonReader root(json, file, JsonErrors::All);
    root.OnlyFields({"skeleton", "animations"});
    SkeletonData out;
    JsonReader skeleton = root.Child("skeleton");
    // The reader is passed by value, so the check below counts on its copies sharing their error
    // state.
    out.skeleton = ReadSkeleton(skeleton);
    // The animations key the skeleton's bones.
    if (!skeleton.Ok()) return root.Finish(std::move(out));
    JsonReader animations = root.ArrayOr("animations");
    std::set<std::string> names;
    for (size_t i = 0, n = animations.ArraySize(); i < n; ++i) {
        JsonReader a = animations.Index(i);
        out.animations.push_back(ReadAnimation(a, out.skeleton));
        // Only animations that read well enter the set, so a failed one causes no duplicate report
        // as well. Names must be unique because FindAnimation returns the first match.
        if (a.Ok() && !names.insert(out.animations.back().name).second)
            a.Reject("name", "another animation is already called \"" + out.animations.back().name + "\"");
    }
    return root.Finish(std::move(out));
}

Result<SkeletonData> SkeletonData::Parse(std::string_view text, const std::string& file) {
    Result<nlohmann::json> json = JsonReader::Parse(text, file);
    // Text that is not valid JSON ends here, before any field is checked.
    if (!json) return Fail(json.Error());
    return FromJson(*json, file);
}

} // namespace vf
