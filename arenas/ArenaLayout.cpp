/*
 * Reads an arena's JSON record into an ArenaLayout and works out the outlines and mirror images of
 * its pieces. FromRecord drives the reading: it hands child readers to the Read functions for
 * pieces, decorations, bounds, props and background, and stores what they produce. For pieces and
 * props the kind is read early, because it decides which styles or fields are accepted. Mistakes
 * are reported to the JsonReader while later sections are still read, and Finish closes the
 * reading. Outline and Mirrored work on a piece already filled in and leave it unchanged.
 */
#include "arenas/ArenaLayout.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace vf {
namespace {

using MaterialChoice = std::pair<std::string_view, Material>;

using MaterialList = std::initializer_list<MaterialChoice>;

// The choices live in the call's full expression, which is as long as JsonReader needs them.
template <class Read>
Material SolidMaterial(Read&& read) {
    // Read is called with the accepted names, so the caller decides which field is read and
    // whether a missing style is an error (Enum, as for pieces) or has a fallback (EnumOr, as for
    // the outer walls).
    return read(MaterialList{
        {"grass", Material::Grass},   {"dirt", Material::Dirt},   {"wood", Material::Wood},
        {"stone", Material::Stone},   {"brick", Material::Brick}, {"marble", Material::Marble},
        {"sand", Material::Sand},     {"snow", Material::Snow},   {"ice", Material::Ice},
        {"metal", Material::Metal},   {"rock", Material::Rock},   {"basalt", Material::Basalt},
        {"roof", Material::Roof},     {"cloud", Material::Cloud}, {"asphalt", Material::Asphalt},
        {"tile", Material::Tile},     {"mud", Material::Mud},     {"crate", Material::Crate},
        {"jungle", Material::Jungle},
    });
}
template <class Read>
Material BouncyMaterial(Read&& read) {
    // The names must differ from the solid ones in meaning as well as spelling: "cloud" is a solid
    // material, so a bouncy pad has to say "cloudBounce".
    return read(MaterialList{
        {"bounce", Material::Bounce}, {"mushroom", Material::Mushroom}, {"cloudBounce", Material::CloudBounce}});
}
template <class Read>
Material HazardMaterial(Read&& read) {
    return read(MaterialList{{"lava", Material::Lava},
                             {"water", Material::Water},
                             {"spikes", Material::Spikes},
                             {"electric", Material::Electric},
                             {"void", Material::Void}});
}

// Half the sum of the cross products of neighbouring points: positive for counter-clockwise,
// negative for clockwise, zero for points on one line. The square (0, 0), (1, 0), (1, 1), (0, 1)
// sums to 2 and gives 1. ReadPiece uses the size to reject flat outlines, Outline the sign to fix
// the winding.
float SignedArea(const std::vector<Vector2>& points) {
    float area = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vector2& a = points[i];
        const Vector2& b = points[(i + 1) % points.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

// Fills a single piece and does not mirror it. "mirror" is in the accepted list only so that it
// isn't refused here; FromRecord reads it from the same element afterwards. A new field has to be
// added to that list as well as read below.
ArenaPiece ReadPiece(JsonReader reader) {
    ArenaPiece piece;
    reader.OnlyFields({"kind", "shape", "center", "size", "rotation", "points", "thickness", "style", "fill",
                                 "top", "trigger", "mirror"});
    piece.kind = reader.Enum<PieceKind>("kind", {{"ground", PieceKind::Ground},
                                                 {"platform", PieceKind::Platform},
                                                 {"wall", PieceKind::Wall},
                                                 {"bouncy", PieceKind::Bouncy},
                                                 {"kill", PieceKind::Kill}});
    piece.shape = reader.Enum<PieceShape>(
        "shape", {{"box", PieceShape::Box}, {"polygon", PieceShape::Polygon}, {"edge", PieceShape::Edge}});
    // The kind decides the styles, the shape the other fields.
    if (!reader.Ok()) return piece;
    switch (piece.shape) {
    case PieceShape::Box:
        piece.center = reader.Vector2("center");
        piece.size = reader.Vector2("size", Limits::Above(0));
        piece.rotation = reader.FloatOr("rotation", 0);
        break;
    case PieceShape::Polygon:
        piece.points = reader.Points("points", 3);
        // The absolute value lets both windings through, since Outline turns clockwise polygons
        // round later. Points such as (0, 0), (2, 0), (4, 0) have area 0 and are refused. Ok comes
        // first so that points which failed to read don't get this message too.
        if (reader.Ok() && std::fabs(SignedArea(piece.points)) < 1e-3f) reader.Reject("points", "the outline has no area");
        break;
    case PieceShape::Edge:
        piece.points = reader.Points("points", 2);
        piece.thickness = reader.FloatOr("thickness", 0.5f, Limits::Above(0));
        break;
    }
    // Adapts the reader to the callable the material functions expect. A style outside the group
    // of the piece's kind, such as "lava" on a wall, is therefore not among the choices offered.
    auto style = [&](MaterialList choices) { return reader.Enum<Material>("style", choices); };
    switch (piece.kind) {
    case PieceKind::Ground:
    case PieceKind::Platform:
    case PieceKind::Wall: piece.material = SolidMaterial(style); break;
    case PieceKind::Bouncy: piece.material = BouncyMaterial(style); break;
    case PieceKind::Kill: piece.material = HazardMaterial(style); break;
    }
    // Left unset when the field is absent, which tells the drawing side to use the material's own
    // colour; a default colour here would override it. The same holds for top.
    if (reader.Has("fill")) piece.fill = reader.Color("fill");
    if (reader.Has("top")) piece.top = reader.Color("top");
    // Presence is tested, not the value, so even "trigger": false is refused on a ground piece.
    // Pieces without the field get true whatever their kind, so code that uses trigger must look
    // at the kind as well, as AddPiece does.
    if (reader.Has("trigger") && piece.kind != PieceKind::Kill)
        reader.Reject("trigger", "only kill pieces can be triggers");
    piece.trigger = reader.BoolOr("trigger", true);
    return piece;
}

// Like ReadPiece, this accepts "mirror" without reading it and leaves the second copy to
// FromRecord. A new decoration type needs its name in the table below besides its enum value.
Decoration ReadDecoration(JsonReader reader) {
    Decoration decoration;
    reader.OnlyFields({"type", "position", "scale", "flip", "front", "color", "mirror"});
    decoration.type = reader.Enum<DecorationType>(
        "type", {{"rock", DecorationType::Rock},         {"bush", DecorationType::Bush},
                 {"grass", DecorationType::Grass},       {"flower", DecorationType::Flower},
                 {"tree", DecorationType::Tree},         {"pine", DecorationType::Pine},
                 {"palm", DecorationType::Palm},         {"cactus", DecorationType::Cactus},
                 {"lamp", DecorationType::Lamp},         {"torch", DecorationType::Torch},
                 {"lantern", DecorationType::Lantern},   {"flag", DecorationType::Flag},
                 {"banner", DecorationType::Banner},     {"crate", DecorationType::Crate},
                 {"barrel", DecorationType::Barrel},     {"pipe", DecorationType::Pipe},
                 {"neon", DecorationType::Neon},         {"fence", DecorationType::Fence},
                 {"column", DecorationType::Column},     {"crystal", DecorationType::Crystal},
                 {"mushroom", DecorationType::Mushroom}, {"deadTree", DecorationType::DeadTree},
                 {"reeds", DecorationType::Reeds},       {"vent", DecorationType::Vent},
                 {"antenna", DecorationType::Antenna},   {"umbrella", DecorationType::Umbrella},
                 {"gear", DecorationType::Gear},         {"monitor", DecorationType::Monitor},
                 {"tank", DecorationType::Tank},         {"chain", DecorationType::Chain},
                 {"statue", DecorationType::Statue},     {"skull", DecorationType::Skull},
                 {"coral", DecorationType::Coral},       {"shell", DecorationType::Shell}});
    decoration.position = reader.Vector2("position");
    decoration.scale = reader.FloatOr("scale", 1, Limits::Above(0));
    decoration.flip = reader.BoolOr("flip", false);
    decoration.front = reader.BoolOr("front", false);
    if (reader.Has("color")) decoration.color = reader.Color("color");
    return decoration;
}

// Kind and colour are required, the rest falls back to the same values as the defaults in
// BackgroundLayer, so a change to one should be made to both. What base and height mean depends on
// the kind, which is why they carry no limits; count starts at 1.
BackgroundLayer ReadLayer(JsonReader reader) {
    BackgroundLayer layer;
    reader.OnlyFields({"kind", "color", "detail", "base", "height", "count", "seed", "speed"});
    layer.kind = reader.Enum<LayerKind>(
        "kind", {{"stars", LayerKind::Stars},       {"clouds", LayerKind::Clouds},   {"sea", LayerKind::Sea},
                 {"mountains", LayerKind::Mountains}, {"hills", LayerKind::Hills},   {"skyline", LayerKind::Skyline},
                 {"dunes", LayerKind::Dunes},       {"iceCliffs", LayerKind::IceCliffs}, {"trees", LayerKind::Trees},
                 {"pines", LayerKind::Pines},       {"jungle", LayerKind::Jungle},   {"buttes", LayerKind::Buttes},
                 {"pagodas", LayerKind::Pagodas},   {"arches", LayerKind::Arches},   {"castle", LayerKind::Castle},
                 {"factory", LayerKind::Factory},   {"domes", LayerKind::Domes},     {"islands", LayerKind::Islands},
                 {"volcano", LayerKind::Volcano},   {"cave", LayerKind::Cave},       {"crystals", LayerKind::Crystals},
                 {"columns", LayerKind::Columns},   {"palms", LayerKind::Palms},     {"fog", LayerKind::Fog},
                 {"ruins", LayerKind::Ruins},       {"aurora", LayerKind::Aurora},   {"planets", LayerKind::Planets}});
    layer.color = reader.Color("color");
    if (reader.Has("detail")) layer.detail = reader.Color("detail");
    layer.base = reader.FloatOr("base", 0);
    layer.height = reader.FloatOr("height", 6);
    layer.count = reader.IntOr("count", 8, Limits::AtLeast(1));
    layer.seed = reader.IntOr("seed", 1);
    layer.speed = reader.FloatOr("speed", 1);
    return layer;
}

BackgroundDesc ReadBackground(JsonReader reader) {
    BackgroundDesc bg;
    reader.OnlyFields({"sky", "skyBottom", "horizon", "celestial", "layers", "water"});
    JsonReader sky = reader.Child("sky");
    // The size is checked before Index(0) and Index(1) are used. The second branch reports a value
    // that is there but has the wrong form; a reader already in error is left alone, so it gets no
    // second message.
    if (sky.Ok() && sky.Json().is_array() && sky.Json().size() == 2) {
        bg.skyTop = sky.Index(0).AsColor();
        bg.skyHorizon = sky.Index(1).AsColor();
    } else if (sky.Ok()) {
        sky.Reject("", "expected [top colour, horizon colour], got " + sky.Json().dump());
    }
    if (reader.Has("skyBottom")) bg.skyBottom = reader.Color("skyBottom");
    bg.horizon = reader.FloatOr("horizon", 0);
    // Passing the current value as the fallback keeps the default in BackgroundDesc alone. The
    // celestial fields below do the same.
    bg.waterColor = reader.ColorOr("water", bg.waterColor);
    if (reader.Has("celestial")) {
        JsonReader celestial = reader.Child("celestial");
        // Once the object is present its kind is required, while position, radius and colour may
        // be left out. To have no body in the sky, a file can omit the object or say "none".
        celestial.OnlyFields({"kind", "position", "radius", "color"});
        bg.celestial = celestial.Enum<CelestialKind>("kind", {{"none", CelestialKind::None},
                                                              {"sun", CelestialKind::Sun},
                                                              {"moon", CelestialKind::Moon},
                                                              {"planet", CelestialKind::Planet}});
        bg.celestialPosition = celestial.Vector2Or("position", bg.celestialPosition);
        bg.celestialRadius = celestial.FloatOr("radius", bg.celestialRadius);
        bg.celestialColor = celestial.ColorOr("color", bg.celestialColor);
    }
    JsonReader layers = reader.Child("layers");
    // The layers keep the order of the file. ArraySize is asked once, before the first element is
    // read.
    for (size_t i = 0, count = layers.ArraySize(); i < count; ++i) bg.layers.push_back(ReadLayer(layers.Index(i)));
    return bg;
}

// A [low, high] pair with low <= high.
Vector2 ReadRange(JsonReader& reader, const std::string& field) {
    Vector2 range = reader.Vector2(field);
    // The pair travels as a Vector2 with x as the low end and y as the high end. Equal ends pass,
    // so [3, 3] pins the value to 3, while [5, 2] is refused.
    if (reader.Ok() && range.x > range.y)
        reader.Reject(field, "expected [low, high] with low <= high, got [" + JsonReader::Number(range.x) + ", " +
                                 JsonReader::Number(range.y) + "]");
    return range;
}

// The kind is read before the field check because each kind accepts its own set. A new kind needs
// a name in this table, a case with its OnlyFields list, and the reads that match that list.
ArenaProp ReadProp(JsonReader reader) {
    ArenaProp prop;
    prop.kind = reader.Enum<PropKind>("type", {{"lift", PropKind::Lift},
                                               {"shuttle", PropKind::Shuttle},
                                               {"turnstile", PropKind::Turnstile},
                                               {"gear", PropKind::Gear},
                                               {"breakable", PropKind::Breakable},
                                               {"crumbling", PropKind::Crumbling},
                                               {"bouncer", PropKind::Bouncer},
                                               {"mine", PropKind::Mine},
                                               {"fireStatue", PropKind::FireStatue},
                                               {"timeBomb", PropKind::TimeBomb},
                                               {"blockRain", PropKind::BlockRain}});
    // Without a valid kind there is no right list of fields to check against, so going on would
    // add misleading messages about fields that may be fine.
    if (!reader.Ok()) return prop;
    // Size and style go together for the props drawn as a solid block. Cases call this after
    // OnlyFields and must list both names there, or the fields would be refused before being read.
    auto body = [&] {
        prop.size = reader.Vector2("size", Limits::Above(0));
        prop.material = SolidMaterial([&](MaterialList choices) { return reader.Enum<Material>("style", choices); });
    };
    // Limits shared by the cases below. Step counts begin at 1, and damage is a share of health
    // from 0 to 1.
    const Limits positive = Limits::Above(0);
    const Limits steps = Limits::AtLeast(1);
    const Limits health = Limits::Between(0, 1);
    switch (prop.kind) {
    case PropKind::Lift:
        reader.OnlyFields({"type", "size", "style", "riseUnits", "upUnitsPerSecond", "downUnitsPerSecond", "onTopSeconds"});
        body();
        prop.riseUnits = reader.Float("riseUnits", positive);
        prop.upUnitsPerSecond = reader.Float("upUnitsPerSecond", positive);
        prop.downUnitsPerSecond = reader.Float("downUnitsPerSecond", positive);
        // Zero is allowed here, unlike for the speeds and the rise, so a lift may turn back
        // without waiting.
        prop.onTopSeconds = reader.FloatOr("onTopSeconds", 2, Limits::AtLeast(0));
        break;
    case PropKind::Shuttle:
        reader.OnlyFields({"type", "size", "style", "leg1UnitsPerSecond", "leg1Steps", "leg2UnitsPerSecond", "leg2Steps",
                           "pauseSteps"});
        body();
        // A leg is a velocity plus a duration in steps. The velocities have no limits because
        // their components carry the direction: a negative x heads left, a negative y down.
        prop.leg1UnitsPerSecond = reader.Vector2("leg1UnitsPerSecond");
        prop.leg1Steps = reader.Int("leg1Steps", steps);
        prop.leg2UnitsPerSecond = reader.Vector2("leg2UnitsPerSecond");
        prop.leg2Steps = reader.Int("leg2Steps", steps);
        prop.pauseSteps = reader.Int("pauseSteps", steps);
        break;
    case PropKind::Turnstile:
        reader.OnlyFields({"type", "size", "style", "degreesPerStep"});
        body();
        // The range starts at 0, so this is a speed without a direction; the direction is drawn at
        // match start.
        prop.degreesPerStep = reader.Float("degreesPerStep", Limits::Between(0, 10));
        break;
    case PropKind::Gear:
        reader.OnlyFields({"type", "radius", "degreesPerFrame", "color"});
        prop.radius = reader.Float("radius", positive);
        // No limits, so a negative value is accepted, unlike the turnstile's speed.
        prop.degreesPerFrame = reader.Float("degreesPerFrame");
        prop.color = reader.ColorOr("color", prop.color);
        break;
    case PropKind::Breakable:
    case PropKind::Crumbling:
        reader.OnlyFields({"type", "size", "style"});
        body();
        break;
    // Has no style, so size is read directly; body() would demand one. The material stays at the
    // default of ArenaProp.
    case PropKind::Bouncer:
        reader.OnlyFields({"type", "size"});
        prop.size = reader.Vector2("size", positive);
        break;
    case PropKind::Mine:
        reader.OnlyFields({"type", "damage"});
        // ArenaProp starts damage at 0, so the fallback has to be given per kind: 0.2 here, 0.06
        // for the fire statue and 0.25 for the time bomb.
        prop.damage = reader.FloatOr("damage", 0.2f, health);
        break;
    case PropKind::FireStatue:
        reader.OnlyFields({"type", "facing", "delayStartSteps", "coolDownSteps", "warningSteps", "fireLengthUnits",
                           "damage"});
        // Maps the two words straight onto the flag. There is no fallback, so a statue must state
        // its side.
        prop.facingLeft = reader.Enum<bool>("facing", {{"left", true}, {"right", false}});
        prop.delayStartSteps = reader.IntOr("delayStartSteps", 0, Limits::AtLeast(0));
        prop.coolDownSteps = reader.IntOr("coolDownSteps", 100, steps);
        prop.warningSteps = reader.IntOr("warningSteps", 50, steps);
        prop.fireLengthUnits = reader.FloatOr("fireLengthUnits", 5, positive);
        prop.damage = reader.FloatOr("damage", 0.06f, health);
        break;
    case PropKind::TimeBomb:
        reader.OnlyFields({"type", "damage"});
        prop.damage = reader.FloatOr("damage", 0.25f, health);
        break;
    case PropKind::BlockRain:
        reader.OnlyFields({"type", "size", "style", "xRange", "heightRange", "pool", "firstSeconds", "everySeconds"});
        body();
        prop.xRange = ReadRange(reader, "xRange");
        prop.heightRange = ReadRange(reader, "heightRange");
        // Capped at 20 and never empty, so at least one block is available to the rain.
        prop.pool = reader.IntOr("pool", 3, Limits::Between(1, 20));
        prop.firstSeconds = reader.FloatOr("firstSeconds", 5, Limits::AtLeast(0));
        prop.everySeconds = reader.FloatOr("everySeconds", 10, positive);
        break;
    }
    return prop;
}

// Writes into the caller's bounds. Only halfWidth must be given, although ArenaBounds has a
// default for it; the other fields fall back to the same values as there. The text passed to
// Because gives the reason behind a limit.
void ReadBounds(JsonReader reader, ArenaBounds& bounds) {
    reader.OnlyFields({"halfWidth", "top", "killY", "wallStyle"});
    bounds.halfWidth =
        reader.Float("halfWidth", Limits::AtLeast(20).Because("the outer walls stand at least 20 from the centre"));
    bounds.top = reader.FloatOr("top", 40, Limits::AtLeast(30).Because("the walls must be high enough"));
    bounds.killY = reader.FloatOr("killY", -40, Limits::AtMost(-30).Because("below all the ground"));
    bounds.wallMaterial = SolidMaterial(
        [&](MaterialList choices) { return reader.EnumOr<Material>("wallStyle", Material::Stone, choices); });
}

} // namespace

std::vector<Vector2> ArenaPiece::Outline() const {
    std::vector<Vector2> outline;
    switch (shape) {
    case PieceShape::Box: {
        // Rotates each corner about the centre, then moves it into place. For size (4, 2) at 90
        // degrees the corner (2, -1) lands at centre + (1, 2). The corners start at the lower left
        // and run counter-clockwise, and turning them keeps that order.
        float c = std::cos(rotation * kDeg2Rad), s = std::sin(rotation * kDeg2Rad);
        Vector2 h = size * 0.5f;
        for (Vector2 corner : {Vector2{-h.x, -h.y}, Vector2{h.x, -h.y}, Vector2{h.x, h.y}, Vector2{-h.x, h.y}})
            outline.push_back({center.x + corner.x * c - corner.y * s, center.y + corner.x * s + corner.y * c});
        break;
    }
    case PieceShape::Polygon:
        outline = points;
        // Callers may rely on a counter-clockwise result while files may list points either way.
        // The reversed copy is built completely before it replaces outline, so reading it
        // backwards here is sound.
        if (SignedArea(outline) < 0) outline = {outline.rbegin(), outline.rend()};
        break;
    case PieceShape::Edge: {
        // The band around the chain: one side forwards, the other back.
        float h = thickness * 0.5f;
        std::vector<Vector2> left, right;
        for (size_t i = 0; i < points.size(); ++i) {
            // Along the chain at this point: towards the next point, from the previous at the end.
            Vector2 d = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
            Vector2 n = Vector2{-d.y, d.x}.Normalized() * h;
            left.push_back(points[i] + n);
            right.push_back(points[i] - n);
        }
        // Going out along the right and back along the left closes the band without crossing it.
        // The chain (0, 0), (2, 0) with thickness 0.5 becomes (0, -0.25), (2, -0.25), (2, 0.25),
        // (0, 0.25).
        outline = right;
        outline.insert(outline.end(), left.rbegin(), left.rend());
        if (SignedArea(outline) < 0) outline = {outline.rbegin(), outline.rend()};
        break;
    }
    }
    return outline;
}

// Copies the piece, so kind, material, colours and trigger carry over. Mirroring reverses the
// sense of a turn, hence the negated angle: a box at (5, 1) turned by 30 degrees becomes one at
// (-5, 1) turned by -30. Fields the shape doesn't use are flipped too, which has no effect on its
// outline.
ArenaPiece ArenaPiece::Mirrored() const {
    ArenaPiece m = *this;
    m.center.x = -center.x;
    m.rotation = -rotation;
    for (Vector2& p : m.points) p.x = -p.x;
    // Keeps the winding, so a mirrored polygon stays counter-clockwise when the original was.
    if (shape == PieceShape::Polygon) m.points = {m.points.rbegin(), m.points.rend()};
    return m;
}

// Fills the layout section by section and returns it through Finish. Decorations and prop slots
// are asked for with Has and may be missing; spawns, bounds, pieces and background are opened
// directly. A new top-level section must also join the list of accepted fields.
Result<ArenaLayout> ArenaLayout::FromRecord(const DataRecord& record) {
    ArenaLayout layout;
    layout.id = record.name;
    layout.file = record.file;
    layout.order = record.order;
    JsonReader reader = record.Reader();
    reader.OnlyFields(
        {"order", "name", "spawns", "bounds", "pieces", "decorations", "propSlots", "background", "ambience"});
    layout.name = reader.String("name");
    layout.ambience = reader.EnumOr<AmbienceKind>("ambience", AmbienceKind::None,
                                                  {{"none", AmbienceKind::None},
                                                   {"wind", AmbienceKind::Wind},
                                                   {"water", AmbienceKind::Water},
                                                   {"lava", AmbienceKind::Lava},
                                                   {"city", AmbienceKind::City}});

    JsonReader spawns = reader.Child("spawns");
    // Checks for exactly two entries before the points are read, because the code below uses
    // indices 0 and 1.
    if (spawns.Ok() && !(spawns.Json().is_array() && spawns.Json().size() == 2)) {
        spawns.Reject("", "expected two points [[x, y], [x, y]], fighter 1 then fighter 2");
    } else if (spawns.Ok()) {
        // Comparing the count before and after shows whether this read failed. Errors from earlier
        // fields therefore don't hide the check on the sides.
        const int before = reader.ErrorCount();
        std::vector<Vector2> spawnPoints = reader.Points("spawns", 2);
        // Both comparisons are strict, so a fighter starting at x = 0 is refused. Heights are not
        // compared.
        if (reader.ErrorCount() == before && !(spawnPoints[0].x < 0 && spawnPoints[1].x > 0))
            spawns.Reject("", "fighter 1 starts left of x = 0 and fighter 2 right of it");
        layout.spawns[0] = spawnPoints[0];
        layout.spawns[1] = spawnPoints[1];
    }

    ReadBounds(reader.Child("bounds"), layout.bounds);

    JsonReader pieces = reader.Child("pieces");
    for (size_t i = 0, count = pieces.ArraySize(); i < count; ++i) {
        JsonReader element = pieces.Index(i);
        ArenaPiece piece = ReadPiece(element);
        bool mirror = element.BoolOr("mirror", false);
        layout.pieces.push_back(piece);
        // The copy is added straight after its original, so with mirrored pieces an index in
        // layout.pieces is no longer the index in the file: in a list whose first piece is
        // mirrored, the file's second piece lands at index 2.
        if (mirror) layout.pieces.push_back(piece.Mirrored());
    }

    if (reader.Has("decorations")) {
        JsonReader decorations = reader.Child("decorations");
        for (size_t i = 0, count = decorations.ArraySize(); i < count; ++i) {
            JsonReader element = decorations.Index(i);
            Decoration decoration = ReadDecoration(element);
            bool mirror = element.BoolOr("mirror", false);
            layout.decorations.push_back(decoration);
            if (mirror) {
                // The original has been stored by now, so the local can be altered and stored
                // again. Flip is toggled rather than set: a decoration at x = -3 already flipped
                // gets a partner at x = 3 that isn't.
                decoration.position.x = -decoration.position.x;
                decoration.flip = !decoration.flip;
                layout.decorations.push_back(decoration);
            }
        }
    }

    if (reader.Has("propSlots")) {
        JsonReader slots = reader.Child("propSlots");
        for (size_t i = 0, count = slots.ArraySize(); i < count; ++i) {
            JsonReader slot = slots.Index(i);
            slot.OnlyFields({"name", "position", "prop"});
            PropSlot place{slot.String("name"), slot.Vector2("position"), std::nullopt};
            // Compares with the slots stored so far, so the later of two equal names is the one
            // reported. This must run before push_back, or a slot would match itself. The Ok test
            // keeps slots whose name or position failed to read out of the comparison.
            for (const PropSlot& other : layout.propSlots)
                if (slot.Ok() && other.name == place.name)
                    slot.Reject("name", "\"" + place.name + "\" names another slot already");
            // A slot without a prop is valid and keeps nullopt, so users of propSlots must test
            // prop before reading it.
            if (slot.Has("prop")) place.prop = ReadProp(slot.Child("prop"));
            layout.propSlots.push_back(place);
        }
    }

    layout.background = ReadBackground(reader.Child("background"));
    // Has to come last, since the layout is moved from here.
    return reader.Finish(std::move(layout));
}

} // namespace vf
