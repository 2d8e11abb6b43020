#include "platform/graphics/AnimationClipFile.h"

#include <set>

#include "platform/graphics/AnimationTargets.h"
#include "platform/graphics/JsonFields.h"
#include "platform/graphics/KeyFields.h"

namespace vf {
namespace {

AnimationTrack ReadTrack(JsonFields track, float length) {
    AnimationTrack out;
    track.Only({"path", "property", "keys"});
    out.path = track.StringOr("path", "");
    out.property = track.String("property");
    auto target = track.Ok() ? AnimationTargets::Find(out.property) : nullptr;
    if (track.Ok() && !target) track.Fail("property", "unknown property \"" + out.property + "\"");
    if (!track.Ok()) return out;

    JsonFields keys = track.Child("keys");
    size_t n = keys.Size();
    if (keys.Ok() && n == 0) keys.Fail("", "a track needs at least one key");
    float previous = 0;
    for (size_t i = 0; i < n && keys.Ok(); ++i) {
        JsonFields key = keys.Index(i);
        if (target->isColor) {
            key.Only({"time", "color", "interpolation"});
            ColorKey k;
            k.time = previous = KeyFields::ReadTime(key, previous, i == 0, length, "clip");
            k.value = key.Color("color");
            k.interpolation = KeyFields::ReadInterpolation(key);
            out.colorKeys.push_back(k);
        } else {
            key.Only({"time", "value", "interpolation"});
            FloatKey k;
            k.time = previous = KeyFields::ReadTime(key, previous, i == 0, length, "clip");
            k.value = key.Float("value");
            k.interpolation = KeyFields::ReadInterpolation(key);
            out.keys.push_back(k);
        }
    }
    return out;
}

AnimationClip ReadClip(JsonFields clip) {
    AnimationClip out;
    clip.Only({"name", "length", "wrap", "tracks", "events"});
    out.name = clip.String("name");
    if (clip.Ok() && out.name.empty()) clip.Fail("name", "must not be empty");
    out.length = clip.Float("length");
    if (clip.Ok() && out.length < 0) clip.Fail("length", "must not be negative");
    out.wrap = clip.EnumOr("wrap", WrapMode::Once,
                           {{"once", WrapMode::Once}, {"loop", WrapMode::Loop}, {"pingPong", WrapMode::PingPong}});

    JsonFields tracks = clip.ArrayOr("tracks");
    for (size_t i = 0, n = tracks.Size(); i < n && clip.Ok(); ++i) out.tracks.push_back(ReadTrack(tracks.Index(i), out.length));

    JsonFields events = clip.ArrayOr("events");
    for (size_t i = 0, n = events.Size(); i < n && clip.Ok(); ++i) {
        JsonFields e = events.Index(i);
        e.Only({"time", "name"});
        float t = e.Float("time");
        std::string name = e.String("name");
        if (e.Ok() && (t < 0 || t > out.length))
            e.Fail("time", "must be between 0 and the clip length " + JsonFields::Number(out.length));
        if (e.Ok() && name.empty()) e.Fail("name", "must not be empty");
        out.AddEvent(t, std::move(name));
    }
    return out;
}

} // namespace

std::optional<std::vector<AnimationClip>> AnimationClipFile::Parse(std::string_view json, const std::string& sourceName,
                                                                   std::string& error) {
    error.clear();
    nlohmann::json doc;
    if (!JsonFields::Parse(json, sourceName, doc, error)) return std::nullopt;
    JsonFields root(doc, sourceName, "", error);
    root.Only({"clips"});
    JsonFields clips = root.Child("clips");
    std::vector<AnimationClip> out;
    std::set<std::string> names;
    for (size_t i = 0, n = clips.Size(); i < n && root.Ok(); ++i) {
        JsonFields clip = clips.Index(i);
        out.push_back(ReadClip(clip));
        if (root.Ok() && !names.insert(out.back().name).second)
            clip.Fail("name", "another clip is already called \"" + out.back().name + "\"");
    }
    if (!root.Ok()) return std::nullopt;
    return out;
}

std::optional<std::vector<AnimationClip>> AnimationClipFile::Load(const std::string& path, std::string& error) {
    std::string text;
    if (!JsonFields::ReadFile(path, text, error)) return std::nullopt;
    return Parse(text, path, error);
}

} // namespace vf
