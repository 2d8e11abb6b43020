#include "platform/graphics/SkeletonData.h"

#include <algorithm>
#include <set>

#include "platform/graphics/JsonFields.h"
#include "platform/graphics/KeyFields.h"

namespace vf {
namespace {

int BoneIndex(JsonFields& where, const std::string& field, const Skeleton& skeleton, const std::string& name) {
    int index = skeleton.Find(name);
    if (index < 0) where.Fail(field, "no bone called \"" + name + "\"");
    return index;
}

Skeleton ReadSkeleton(JsonFields s) {
    Skeleton out;
    s.Only({"color", "thickness", "head", "bones", "drawOrder"});
    out.color = s.ColorOr("color", out.color);
    out.thickness = s.FloatOr("thickness", out.thickness);
    if (s.Ok() && !(out.thickness > 0)) s.Fail("thickness", "must be above 0");

    JsonFields bones = s.Child("bones");
    size_t n = bones.Size();
    if (bones.Ok() && n == 0) bones.Fail("", "a skeleton needs at least one bone");
    for (size_t i = 0; i < n && s.Ok(); ++i) {
        JsonFields b = bones.Index(i);
        b.Only({"name", "parent", "length", "angle", "offset", "color", "thickness"});
        SkeletonBone bone;
        bone.name = b.String("name");
        if (b.Ok() && bone.name.empty()) b.Fail("name", "must not be empty");
        if (b.Ok() && out.Find(bone.name) >= 0) b.Fail("name", "another bone is already called \"" + bone.name + "\"");
        if (b.Has("parent")) {
            std::string parent = b.String("parent");
            bone.parent = out.Find(parent);
            if (b.Ok() && bone.parent < 0) b.Fail("parent", "no earlier bone called \"" + parent + "\"");
        } else if (i > 0 && b.Ok()) {
            b.Fail("parent", "missing (only the first bone is the root)");
        }
        bone.length = b.FloatOr("length", 0);
        if (b.Ok() && bone.length < 0) b.Fail("length", "must not be negative");
        bone.angle = b.FloatOr("angle", 0);
        Vector2 tip = bone.parent >= 0 ? Vector2{out.bones[static_cast<size_t>(bone.parent)].length, 0} : Vector2{};
        bone.offset = b.Vector2Or("offset", tip);
        if (b.Has("color")) bone.color = b.Color("color");
        bone.thickness = b.FloatOr("thickness", 0);
        if (b.Ok() && bone.thickness < 0) b.Fail("thickness", "must not be negative");
        out.bones.push_back(std::move(bone));
    }
    if (!s.Ok()) return out;

    if (s.Has("head")) {
        JsonFields head = s.Child("head");
        head.Only({"bone", "radius"});
        out.headBone = BoneIndex(head, "bone", out, head.String("bone"));
        out.headRadius = head.Float("radius");
        if (head.Ok() && !(out.headRadius > 0)) head.Fail("radius", "must be above 0");
    }

    if (s.Has("drawOrder")) {
        JsonFields order = s.Child("drawOrder");
        std::vector<bool> seen(out.bones.size(), false);
        for (size_t i = 0, count = order.Size(); i < count && s.Ok(); ++i) {
            JsonFields entry = order.Index(i);
            std::string name = entry.AsString();
            int index = entry.Ok() ? out.Find(name) : -1;
            if (!entry.Ok()) break;
            if (index < 0) entry.Fail("", "no bone called \"" + name + "\"");
            else if (seen[static_cast<size_t>(index)]) entry.Fail("", "bone \"" + name + "\" is listed twice");
            else seen[static_cast<size_t>(index)] = true;
            out.drawOrder.push_back(index);
        }
        for (size_t i = 0; i < seen.size() && s.Ok(); ++i)
            if (!seen[i]) order.Fail("", "bone \"" + out.bones[i].name + "\" is missing");
    } else {
        for (size_t i = 0; i < out.bones.size(); ++i) out.drawOrder.push_back(static_cast<int>(i));
    }
    return out;
}

SkeletonAnimationClip ReadAnimation(JsonFields a, const Skeleton& skeleton) {
    SkeletonAnimationClip out;
    a.Only({"name", "length", "bones", "root", "events"});
    out.name = a.String("name");
    if (a.Ok() && out.name.empty()) a.Fail("name", "must not be empty");
    out.length = a.Float("length");
    if (a.Ok() && out.length < 0) a.Fail("length", "must not be negative");
    if (!a.Ok()) return out;

    if (a.Has("bones")) {
        a.Child("bones").ForEachField([&](const std::string& boneName, JsonFields keys) {
            SkeletonAnimationClip::BoneKeys track;
            track.bone = skeleton.Find(boneName);
            if (track.bone < 0) {
                keys.Fail("", "no bone called \"" + boneName + "\"");
                return;
            }
            size_t n = keys.Size();
            if (keys.Ok() && n == 0) keys.Fail("", "a bone needs at least one key");
            float previous = 0;
            for (size_t i = 0; i < n && keys.Ok(); ++i) {
                JsonFields key = keys.Index(i);
                key.Only({"time", "value", "interpolation"});
                FloatKey k;
                k.time = previous = KeyFields::ReadTime(key, previous, i == 0, out.length, "animation");
                k.value = key.Float("value");
                k.interpolation = KeyFields::ReadInterpolation(key);
                track.rotation.push_back(k);
            }
            out.bones.push_back(std::move(track));
        });
    }

    JsonFields root = a.ArrayOr("root");
    float previous = 0;
    for (size_t i = 0, n = root.Size(); i < n && a.Ok(); ++i) {
        JsonFields key = root.Index(i);
        key.Only({"time", "offset", "interpolation"});
        float t = previous = KeyFields::ReadTime(key, previous, i == 0, out.length, "animation");
        Vector2 offset = key.Vector2("offset");
        KeyInterpolation interpolation = KeyFields::ReadInterpolation(key);
        out.rootX.push_back({t, offset.x, interpolation});
        out.rootY.push_back({t, offset.y, interpolation});
    }

    JsonFields events = a.ArrayOr("events");
    for (size_t i = 0, n = events.Size(); i < n && a.Ok(); ++i) {
        JsonFields e = events.Index(i);
        e.Only({"time", "name"});
        float t = e.Float("time");
        std::string name = e.String("name");
        if (e.Ok() && (t < 0 || t > out.length))
            e.Fail("time", "must be between 0 and the animation length " + JsonFields::Number(out.length));
        if (e.Ok() && name.empty()) e.Fail("name", "must not be empty");
        out.events.push_back({t, std::move(name)});
    }
    std::stable_sort(out.events.begin(), out.events.end(),
                     [](const AnimationEvent& x, const AnimationEvent& y) { return x.time < y.time; });
    return out;
}

} // namespace

const SkeletonAnimationClip* SkeletonData::FindAnimation(std::string_view name) const {
    for (const SkeletonAnimationClip& clip : animations)
        if (clip.name == name) return &clip;
    return nullptr;
}

std::optional<SkeletonData> SkeletonData::Parse(std::string_view json, const std::string& sourceName,
                                                std::string& error) {
    error.clear();
    nlohmann::json doc;
    if (!JsonFields::Parse(json, sourceName, doc, error)) return std::nullopt;
    JsonFields root(doc, sourceName, "", error);
    root.Only({"skeleton", "animations"});
    SkeletonData out;
    out.skeleton = ReadSkeleton(root.Child("skeleton"));
    JsonFields animations = root.ArrayOr("animations");
    std::set<std::string> names;
    for (size_t i = 0, n = animations.Size(); i < n && root.Ok(); ++i) {
        JsonFields a = animations.Index(i);
        out.animations.push_back(ReadAnimation(a, out.skeleton));
        if (root.Ok() && !names.insert(out.animations.back().name).second)
            a.Fail("name", "another animation is already called \"" + out.animations.back().name + "\"");
    }
    if (!root.Ok()) return std::nullopt;
    return out;
}

std::optional<SkeletonData> SkeletonData::Load(const std::string& path, std::string& error) {
    std::string text;
    if (!JsonFields::ReadFile(path, text, error)) return std::nullopt;
    return Parse(text, path, error);
}

} // namespace vf
