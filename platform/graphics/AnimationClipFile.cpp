/*
 * Turns JSON into animation clips, checking fields as it reads them. Parse() makes JSON from text
 * and passes it to FromJson(), which reads each clip with ReadClip() and its tracks with
 * ReadTrack(). Problems are noted on the reader and reading goes on, except where later fields
 * depend on the bad value. The outcome is settled by root.Finish() at the end.
 */
#include "platform/graphics/AnimationClipFile.h"

#include <set>

#include "platform/core/JsonReader.h"
#include "platform/graphics/AnimationTargets.h"
#include "platform/graphics/KeyFields.h"

namespace vf {
namespace {

AnimationTrack ReadTrack(JsonReader track, float length) {
    AnimationTrack out;
    track.OnlyFields({"path", "property", "keys"});
    out.path = track.StringOr("path", "");
    // Comparing the count around this one read means only a bad property ends the track here; an
    // earlier complaint, such as an unexpected field, does not.
    const int before = track.ErrorCount();
    out.property = track.String("property");
    if (track.ErrorCount() != before) return out;
    // The property decides which keys the track takes.
    auto target = AnimationTargets::Find(out.property);
    if (!target) {
        track.Reject("property", "unknown property \"" + out.property + "\"");
        return out;
    }

    JsonReader keys = track.Child("keys");
    size_t n = keys.ArraySize();
    // Checked only when the list itself was readable, so a bad list is not reported again as
    // empty.
    if (keys.Ok() && n == 0) keys.Reject("", "a track needs at least one key");
    float previous = 0;
    for (size_t i = 0; i < n; ++i) {
        JsonReader key = keys.Index(i);
        if (target->isColor) {
            key.OnlyFields({"time", "color", "interpolation"});
            ColorKey k;
            // Each key's time is carried in previous to the check of the next key, and i == 0
            // marks the one with no predecessor. Keys are appended in file order, not sorted in as
            // AddKey() does.
            k.time = previous = KeyFields::ReadTime(key, previous, i == 0, length, "clip");
            k.value = key.Color("color");
            k.interpolation = KeyFields::ReadInterpolation(key);
            out.colorKeys.push_back(k);
        } else {
            key.OnlyFields({"time", "value", "interpolation"});
            FloatKey k;
            k.time = previous = KeyFields::ReadTime(key, previous, i == 0, length, "clip");
            k.value = key.Float("value");
            k.interpolation = KeyFields::ReadInterpolation(key);
            out.keys.push_back(k);
        }
    }
    return out;
}

AnimationClip ReadClip(JsonReader clip) {
    AnimationClip out;
    clip.OnlyFields({"name", "length", "wrap", "tracks", "events"});
    out.name = clip.String("name");
    if (clip.Ok() && out.name.empty()) clip.Reject("name", "must not be empty");
    out.wrap = clip.EnumOr("wrap", WrapMode::Once,
                           {{"once", WrapMode::Once}, {"loop", WrapMode::Loop}, {"pingPong", WrapMode::PingPong}});
    const int before = clip.ErrorCount();
    out.length = clip.Float("length", Limits::AtLeast(0));
    // Key and event times are checked against the length.
    if (clip.ErrorCount() != before) return out;

    JsonReader tracks = clip.ArrayOr("tracks");
    for (size_t i = 0, n = tracks.ArraySize(); i < n; ++i) out.tracks.push_back(ReadTrack(tracks.Index(i), out.length));

    JsonReader events = clip.ArrayOr("events");
    for (size_t i = 0, n = events.ArraySize(); i < n; ++i) {
        JsonReader e = events.Index(i);
        e.OnlyFields({"time", "name"});
        float t = e.Float("time", Limits::Between(0, out.length).Because("the clip length"));
        std::string name = e.String("name");
        if (e.Ok() && name.empty()) e.Reject("name", "must not be empty");
        // AddEvent() sorts by time, so the file may list events in any order.
        out.AddEvent(t, std::move(name));
    }
    return out;
}

} // namespace

Result<std::vector<AnimationClip>> AnimationClipFile::FromJson(const nlohmann::json& json, const std::string& file) {
    JsonReader root(json, file, JsonErrors::All);
    root.OnlyFields({"clips"});
    JsonReader clips = root.Child("clips");
    std::vector<AnimationClip> out;
    std::set<std::string> names;
    for (size_t i = 0, n = clips.ArraySize(); i < n; ++i) {
        JsonReader clip = clips.Index(i);
        out.push_back(ReadClip(clip));
        // Only a clip read without errors claims its name, so a broken clip does not make a later
        // one count as a duplicate.
        if (clip.Ok() && !names.insert(out.back().name).second)
            clip.Reject("name", "another clip is already called \"" + out.back().name + "\"");
    }
    return root.Finish(std::move(out));
}

Result<std::vector<AnimationClip>> AnimationClipFile::Parse(std::string_view text, const std::string& file) {
    Result<nlohmann::json> json = JsonReader::Parse(text, file);
    // Text that is not valid JSON ends here, before any clip is looked at.
    if (!json) return Fail(json.Error());
    return FromJson(*json, file);
}

} // namespace vf
