/*
 * Turns one data record into a checked WeaponDefinition, or into an error that names the offending
 * field. FromRecord reads the weapon's own values, then each part through ReadPart, which hands
 * its shape to ReadCollider and its layers to ReadLook. The readers carry the failure state, and
 * the range checks are guarded by Ok() so that a rule is not tested on a value that failed to
 * read. The helpers may therefore return half-filled structs after a failure; Finish or Fail
 * decides what the caller gets.
 */
#include "weapons/WeaponDefinition.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>

#include "platform/physics/ConvexDecomposition.h"
#include "platform/render/VectorDrawing.h"
#include "platform/store/DataFolder.h"

namespace vf {
namespace {

// Stream output drops trailing zeros, so a limit of 0.5 reads as 0.5 in a message, where
// std::to_string would give 0.500000.
std::string Number(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

WeaponCollider ReadCollider(JsonReader c) {
    WeaponCollider collider;
    collider.shape = c.Enum<WeaponColliderShape>("shape", {{"box", WeaponColliderShape::Box},
                                                            {"circle", WeaponColliderShape::Circle},
                                                            {"capsule", WeaponColliderShape::Capsule},
                                                            {"polygon", WeaponColliderShape::Polygon}});
    // Without a valid shape there is no telling which fields belong here, so nothing more is read.
    if (!c.Ok()) return collider;
    switch (collider.shape) {
    case WeaponColliderShape::Box:
        c.OnlyFields({"shape", "center", "size"});
        collider.center = c.Vector2("center");
        collider.size = c.Vector2("size");
        // Written as a negated "above 0" so that a NaN fails as well; the other size checks follow
        // the same form.
        if (c.Ok() && !(collider.size.x > 0 && collider.size.y > 0)) c.Reject("size", "both sides must be above 0");
        break;
    case WeaponColliderShape::Circle:
        c.OnlyFields({"shape", "center", "radius"});
        collider.center = c.Vector2("center");
        collider.radius = c.Float("radius");
        if (c.Ok() && !(collider.radius > 0)) c.Reject("radius", "must be above 0");
        break;
    case WeaponColliderShape::Capsule:
        c.OnlyFields({"shape", "from", "to", "radius"});
        collider.from = c.Vector2("from");
        collider.to = c.Vector2("to");
        collider.radius = c.Float("radius");
        if (c.Ok() && !(collider.radius > 0)) c.Reject("radius", "must be above 0");
        // Rejected only when both coordinates differ: (0, 0) to (0, 2) passes, (0, 0) to (1, 2)
        // does not. Equal ends pass too.
        if (c.Ok() && collider.from.x != collider.to.x && collider.from.y != collider.to.y)
            c.Reject("to", "a capsule runs horizontally or vertically (use a polygon for a slanted piece)");
        break;
    case WeaponColliderShape::Polygon: {
        c.OnlyFields({"shape", "points"});
        collider.points = c.Points("points", 3);
        std::vector<std::vector<Vector2>> pieces;
        // The decomposition runs here only as a test of the outline; the pieces are thrown away
        // and the collider keeps the points as written.
        if (c.Ok() && !DecomposeConvex(collider.points, 8, pieces))
            c.Reject("points", "the outline crosses itself or has no area");
        break;
    }
    }
    return collider;
}

// The layers are read by the drawing parser; its messages are put back in this file's terms
// ("parts[1].layers[2].radius: ...").
WeaponLook ReadLook(JsonReader& part) {
    JsonReader layers = part.Child("layers");
    size_t count = layers.ArraySize();
    if (part.Ok() && count == 0) part.Reject("layers", "expected at least one layer, or the part is invisible");
    if (!part.Ok()) return {};
    // The list is wrapped under the key "layers" so that the parser's paths, such as
    // layers[2].radius, also hold relative to this part.
    nlohmann::json wrapped = {{"layers", layers.Json()}};
    std::string error;
    std::optional<VectorDrawing> drawing = VectorDrawing::Parse(wrapped.dump(), part.File(), error);
    if (!drawing) {
        // Cuts the file name and the two characters after it from the front, since the part's own
        // Reject reports the place. The min keeps substr from throwing when the message is shorter
        // than that.
        std::string problem = error.substr(std::min(error.size(), part.File().size() + 2));
        // The first ": " parts the path from the message: "layers[2].radius: must be above 0" is
        // rejected at layers[2].radius with "must be above 0". Without a separator the whole text
        // is put on layers.
        size_t split = problem.find(": ");
        if (split == std::string::npos) part.Reject("layers", problem);
        else part.Reject(problem.substr(0, split), problem.substr(split + 2));
        return {};
    }
    return WeaponLook::FromLayers(std::move(drawing->layers));
}

WeaponPart ReadPart(JsonReader p) {
    WeaponPart part;
    p.OnlyFields({"name", "hurts", "collider", "layers", "density", "overHand"});
    part.name = p.String("name");
    part.hurts = p.Bool("hurts");
    part.density = p.FloatOr("density", 1);
    part.overHand = p.BoolOr("overHand", false);
    if (p.Ok() && part.name.empty()) p.Reject("name", "must not be empty");
    if (p.Ok() && !(part.density > 0)) p.Reject("density", "must be above 0");
    // The nested objects are read only once the plain fields have passed.
    if (p.Ok()) part.collider = ReadCollider(p.Child("collider"));
    if (p.Ok()) part.look = ReadLook(p);
    return part;
}

} // namespace

// Flips the piece across the vertical axis through its origin: a center of (2, 1) becomes (-2, 1).
// Size and radius carry over unchanged, and a horizontal or vertical capsule stays one.
WeaponCollider WeaponCollider::Mirrored() const {
    WeaponCollider m = *this;
    auto flip = [](Vector2 v) { return Vector2{-v.x, v.y}; };
    m.center = flip(center);
    m.from = flip(from);
    m.to = flip(to);
    // Reversed so the outline keeps its winding.
    m.points.assign(points.rbegin(), points.rend());
    for (Vector2& p : m.points) p = flip(p);
    return m;
}

Result<WeaponDefinition> WeaponDefinition::FromRecord(const DataRecord& record) {
    JsonReader r = record.Reader();
    WeaponDefinition d;
    d.id = record.name;
    d.order = record.order;
    d.empty = r.BoolOr("empty", false);
    if (r.Ok() && r.Has("empty") && !d.empty) r.Reject("empty", "give it only as true, on the random entry");
    // Catches both mismatches: order 0 without "empty", and any other order with it.
    if (r.Ok() && d.empty != (d.order == 0))
        r.Reject("empty", d.empty ? "only the random entry (order 0) has no body"
                                  : "the random entry (order 0) has no body: give it \"empty\": true");
    // Leaves before a field list is chosen, because which fields are allowed depends on a valid
    // "empty".
    if (!r.Ok()) return Fail(r.Error());
    if (d.empty) {
        r.OnlyFields({"order", "empty", "comment"});
        return r.Finish(std::move(d));
    }

    r.OnlyFields({"order", "comment", "mass", "linearDrag", "angularDrag", "grip", "limits", "parts"});
    d.mass = r.Float("mass");
    if (r.Ok() && !(d.mass >= kMinMass && d.mass <= kMaxMass))
        r.Reject("mass", "expected " + Number(kMinMass) + " to " + Number(kMaxMass) + ", got " + Number(d.mass));
    d.linearDrag = r.Float("linearDrag");
    if (r.Ok() && d.linearDrag < 0) r.Reject("linearDrag", "must not be negative");
    d.angularDrag = r.Float("angularDrag");
    if (r.Ok() && d.angularDrag < 0) r.Reject("angularDrag", "must not be negative");
    d.grip = r.Vector2("grip");
    d.limits = r.Vector2("limits");
    // The rest pose, 0, must lie within the range: [-30, 45] passes, [10, 45] does not.
    if (r.Ok() && !(d.limits.x <= 0 && d.limits.y >= 0))
        r.Reject("limits", "expected [min, max] around the rest pose: min 0 or less, max 0 or more");
    // [-180, 180] spans exactly 360 and is rejected.
    if (r.Ok() && d.limits.y - d.limits.x >= 360) r.Reject("limits", "must span less than a full turn");

    JsonReader parts = r.Child("parts");
    size_t count = parts.ArraySize();
    if (r.Ok() && count == 0) r.Reject("parts", "expected at least one part");
    std::set<std::string> names;
    // The loop watches r while ReadPart works on p, so it counts on a failure in a child reader
    // showing in its parent.
    for (size_t i = 0; i < count && r.Ok(); ++i) {
        JsonReader p = parts.Index(i);
        WeaponPart part = ReadPart(p);
        // insert reports false in second when the name is already in the set, so the later of two
        // equal names is the one rejected.
        if (r.Ok() && !names.insert(part.name).second) p.Reject("name", "\"" + part.name + "\" is used twice");
        d.parts.push_back(std::move(part));
    }
    bool hurts = false;
    for (const WeaponPart& part : d.parts) hurts = hurts || part.hurts;
    if (r.Ok() && !hurts) r.Reject("parts", "no part hurts: mark the striking part with \"hurts\": true");
    return r.Finish(std::move(d));
}

} // namespace vf
