/*
 * Turns one JSON record into a checked weapon definition. FromRecord first settles whether the
 * entry has a body, then reads the body's fields and walks the parts; ReadPart passes each part's
 * outline to ReadCollider and its layers to ReadLook. Reading goes on after most errors, so that
 * one pass can report several, while checks that compare values run only once those values were
 * read properly. WeaponCollider::Mirrored serves later, when the weapon is built for fighter 2.
 */
#include "weapons/build/WeaponDefinition.h"

#include <set>

#include "platform/physics/ConvexDecomposition.h"
#include "platform/render/VectorDrawing.h"
#include "platform/store/DataFolder.h"

namespace vf {
namespace {

WeaponCollider ReadCollider(JsonReader c) {
    WeaponCollider collider;
    collider.shape = c.Enum<WeaponColliderShape>("shape", {{"box", WeaponColliderShape::Box},
                                                            {"circle", WeaponColliderShape::Circle},
                                                            {"capsule", WeaponColliderShape::Capsule},
                                                            {"polygon", WeaponColliderShape::Polygon}});
    // The shape decides the other fields.
    if (!c.Ok()) return collider;
    const Limits positive = Limits::Above(0);
    switch (collider.shape) {
    case WeaponColliderShape::Box:
        // Each shape names its own fields, so one left over from another shape, such as a radius
        // on a box, is rejected.
        c.OnlyFields({"shape", "center", "size"});
        collider.center = c.Vector2("center");
        collider.size = c.Vector2("size", positive);
        break;
    case WeaponColliderShape::Circle:
        c.OnlyFields({"shape", "center", "radius"});
        collider.center = c.Vector2("center");
        collider.radius = c.Float("radius", positive);
        break;
    case WeaponColliderShape::Capsule:
        c.OnlyFields({"shape", "from", "to", "radius"});
        collider.from = c.Vector2("from");
        collider.to = c.Vector2("to");
        collider.radius = c.Float("radius", positive);
        // AddCollider can lay a capsule only along x or y. From (0, 0) to (1, 0) passes because
        // the y values are equal; to (1, 0.5) both differ and it is refused. Equal end points pass
        // and make a circle.
        if (c.Ok() && collider.from.x != collider.to.x && collider.from.y != collider.to.y)
            c.Reject("to", "a capsule runs horizontally or vertically (use a polygon for a slanted piece)");
        break;
    case WeaponColliderShape::Polygon: {
        c.OnlyFields({"shape", "points"});
        collider.points = c.Points("points", 3);
        // The pieces are discarded: the decomposition runs here just to learn whether the outline
        // can be split, so a bad one is reported with its field name while loading.
        std::vector<std::vector<Vector2>> pieces;
        if (c.Ok() && !DecomposeConvex(collider.points, 8, pieces))
            c.Reject("points", "the outline crosses itself or has no area");
        break;
    }
    }
    return collider;
}

// The layers are vector drawing layers, read into this file's errors ("parts[1].layers[2].radius").
WeaponLook ReadLook(JsonReader& part) {
    JsonReader layers = part.Child("layers");
    if (layers.Ok() && layers.ArraySize() == 0)
        layers.Reject("", "expected at least one layer, or the part is invisible");
    std::vector<VectorLayer> read = VectorDrawing::ReadLayers(layers);
    // Layers with errors are not measured or scaled; the empty look goes no further than a
    // definition that is already refused.
    if (!layers.Ok()) return {};
    return WeaponLook::FromLayers(std::move(read));
}

WeaponPart ReadPart(JsonReader p) {
    WeaponPart part;
    p.OnlyFields({"name", "hurts", "collider", "layers", "density", "overHand"});
    part.name = p.String("name");
    part.hurts = p.Bool("hurts");
    part.density = p.FloatOr("density", 1, Limits::Above(0));
    part.overHand = p.BoolOr("overHand", false);
    if (p.Ok() && part.name.empty()) p.Reject("name", "must not be empty");
    part.collider = ReadCollider(p.Child("collider"));
    part.look = ReadLook(p);
    return part;
}

} // namespace

// Size and radius are the same on both sides, so only positions change. The outline (0, 0), (2,
// 0), (2, 1) runs counter-clockwise and becomes (-2, 1), (-2, 0), (0, 0), which still does;
// negating x without the reversal would make it clockwise.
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
    // Writing false is refused, so a weapon with a body simply leaves the field out.
    if (r.Ok() && r.Has("empty") && !d.empty) r.Reject("empty", "give it only as true, on the random entry");
    // Catches both mismatches: order 0 without the flag, and the flag on an order such as 3.
    if (r.Ok() && d.empty != (d.order == 0))
        r.Reject("empty", d.empty ? "only the random entry (order 0) has no body"
                                  : "the random entry (order 0) has no body: give it \"empty\": true");
    // Whether the weapon has a body decides its other fields.
    if (!r.Ok()) return r.Finish(std::move(d));
    if (d.empty) {
        r.OnlyFields({"order", "empty", "comment"});
        return r.Finish(std::move(d));
    }

    r.OnlyFields({"order", "comment", "mass", "linearDrag", "angularDrag", "grip", "limits", "parts"});
    d.mass = r.Float("mass", Limits::Between(kMinMass, kMaxMass));
    d.linearDrag = r.Float("linearDrag", Limits::AtLeast(0));
    d.angularDrag = r.Float("angularDrag", Limits::AtLeast(0));
    d.grip = r.Vector2("grip");
    // The count is compared, not Ok(), so that an earlier error, in the mass for example, does not
    // hide a mistake in the limits, while limits that could not be read are not reported twice.
    const int before = r.ErrorCount();
    d.limits = r.Vector2("limits");
    // [-30, 45] passes, spanning 75 degrees. [10, 45] fails because it leaves out the rest pose 0,
    // and [-180, 180] fails the next test because it spans exactly 360.
    if (r.ErrorCount() == before && !(d.limits.x <= 0 && d.limits.y >= 0))
        r.Reject("limits", "expected [min, max] around the rest pose: min 0 or less, max 0 or more");
    else if (r.ErrorCount() == before && d.limits.y - d.limits.x >= 360)
        r.Reject("limits", "must span less than a full turn");

    JsonReader parts = r.Child("parts");
    size_t count = parts.ArraySize();
    if (parts.Ok() && count == 0) parts.Reject("", "expected at least one part");
    std::set<std::string> names;
    for (size_t i = 0; i < count; ++i) {
        JsonReader p = parts.Index(i);
        WeaponPart part = ReadPart(p);
        // A part with errors does not enter its name in the set, so the duplicate check compares
        // properly read parts alone.
        if (p.Ok() && !names.insert(part.name).second) p.Reject("name", "\"" + part.name + "\" is used twice");
        d.parts.push_back(std::move(part));
    }
    bool hurts = false;
    for (const WeaponPart& part : d.parts) hurts = hurts || part.hurts;
    // An empty list has already been reported above, hence the test on count.
    if (parts.Ok() && count > 0 && !hurts)
        parts.Reject("", "no part hurts: mark the striking part with \"hurts\": true");
    return r.Finish(std::move(d));
}

} // namespace vf
