/*
 * Reads layered pictures from JSON into VectorLayer values and replays them as Tessellator calls.
 * Parse turns text into a JSON tree, FromJson opens a reader on it, and ReadLayers calls ReadLayer
 * for each array element. Problems are noted on the reader, so partly filled layers flow on until
 * Finish turns the outcome into a Result. Draw leaves the drawing unchanged and hands its layers
 * in order to DrawLayer, which appends to the mesh. A new VectorShape needs a name in ReadLayer, a
 * row in kShapes and a case in both switches.
 */
#include "platform/render/VectorDrawing.h"

#include <cmath>

namespace vf {
namespace {

struct ShapeInfo {
    const char* name;
    bool canFill;
    std::vector<std::string_view> fields; // besides shape, fill, stroke, strokeWidth
};

// In the order of VectorShape.
const ShapeInfo kShapes[] = {
    {"circle", true, {"center", "radius"}},
    {"ellipse", true, {"center", "radii", "rotation"}},
    {"capsule", true, {"from", "to", "radius"}},
    {"polygon", true, {"points"}},
    {"polyline", false, {"points", "closed", "strokeWidthEnd", "cap", "join"}},
    {"roundedRect", true, {"center", "size", "cornerRadius", "rotation"}},
    {"arc", false, {"center", "radius", "startAngle", "endAngle", "cap"}},
};

VectorLayer ReadLayer(JsonReader in) {
    VectorLayer layer;
    layer.shape = in.Enum<VectorShape>("shape", {{"circle", VectorShape::Circle},
                                                 {"ellipse", VectorShape::Ellipse},
                                                 {"capsule", VectorShape::Capsule},
                                                 {"polygon", VectorShape::Polygon},
                                                 {"polyline", VectorShape::Polyline},
                                                 {"roundedRect", VectorShape::RoundedRect},
                                                 {"arc", VectorShape::Arc}});
    // The shape decides which fields the layer has.
    if (!in.Ok()) return layer;
    // The enum value is the row number, so kShapes must keep the order of VectorShape. Without the
    // early return above, an unreadable shape would pick a row that does not belong to it and the
    // field checks would mislead.
    const ShapeInfo& info = kShapes[static_cast<size_t>(layer.shape)];
    std::vector<std::string_view> known = {"shape", "stroke", "strokeWidth"};
    // On a polyline or arc "fill" is left out of the list, so OnlyFields reports it as an unknown
    // field.
    if (info.canFill) known.push_back("fill");
    known.insert(known.end(), info.fields.begin(), info.fields.end());
    in.OnlyFields(known);

    // Above excludes 0, while cornerRadius and strokeWidthEnd use AtLeast: square corners and a
    // line tapering to nothing are valid.
    const Limits positive = Limits::Above(0);
    switch (layer.shape) {
    case VectorShape::Circle:
        layer.center = in.Vector2("center");
        layer.radius = in.Float("radius", positive);
        break;
    case VectorShape::Ellipse:
        layer.center = in.Vector2("center");
        layer.radii = in.Vector2("radii", positive);
        layer.rotation = in.FloatOr("rotation", 0);
        break;
    case VectorShape::Capsule:
        layer.from = in.Vector2("from");
        layer.to = in.Vector2("to");
        layer.radius = in.Float("radius", positive);
        break;
    case VectorShape::Polygon: layer.points = in.Points("points", 3); break;
    case VectorShape::Polyline:
        layer.points = in.Points("points", 2);
        layer.closed = in.BoolOr("closed", false);
        break;
    case VectorShape::RoundedRect:
        layer.center = in.Vector2("center");
        layer.size = in.Vector2("size", positive);
        layer.cornerRadius = in.FloatOr("cornerRadius", 0, Limits::AtLeast(0));
        layer.rotation = in.FloatOr("rotation", 0);
        break;
    case VectorShape::Arc:
        layer.center = in.Vector2("center");
        layer.radius = in.Float("radius", positive);
        layer.startAngle = in.Float("startAngle");
        layer.endAngle = in.Float("endAngle");
        break;
    }

    if (info.canFill && in.Has("fill")) layer.fill = in.Color("fill");
    if (in.Has("stroke")) layer.stroke = in.Color("stroke");
    if (layer.stroke) layer.strokeWidth = in.Float("strokeWidth", positive);
    else if (in.Has("strokeWidth")) in.Reject("strokeWidth", "given without a \"stroke\" colour");
    // Without strokeWidthEnd a line keeps one width: 0.05 stays 0.05 to its last point. Only
    // polylines may override this below.
    layer.strokeWidthEnd = layer.strokeWidth;
    if (layer.shape == VectorShape::Polyline) {
        layer.strokeWidthEnd = in.FloatOr("strokeWidthEnd", layer.strokeWidth, Limits::AtLeast(0));
        layer.strokeStyle.join =
            in.EnumOr("join", LineJoin::Round, {{"round", LineJoin::Round}, {"miter", LineJoin::Miter}});
    }
    if (layer.shape == VectorShape::Polyline || layer.shape == VectorShape::Arc)
        layer.strokeStyle.cap = in.EnumOr("cap", LineCap::Round, {{"round", LineCap::Round}, {"butt", LineCap::Butt}});
    // Polylines and arcs must have a stroke; the other shapes need at least one of the two
    // colours. The else keeps an arc with neither from being reported twice.
    if (!info.canFill && !in.Has("stroke"))
        in.Reject("stroke", std::string("missing (") + info.name + " layers need a stroke colour)");
    else if (!in.Has("fill") && !in.Has("stroke"))
        in.Reject("", "needs a \"fill\" or a \"stroke\" colour");
    return layer;
}

} // namespace

// An element with errors still takes its place in the result, so callers must check their reader
// before using the layers.
std::vector<VectorLayer> VectorDrawing::ReadLayers(JsonReader layers) {
    std::vector<VectorLayer> out;
    for (size_t i = 0, n = layers.ArraySize(); i < n; ++i) out.push_back(ReadLayer(layers.Index(i)));
    return out;
}

namespace {

// The fill goes into the mesh before the stroke, so the inner half of the stroke's width lies over
// the fill's edge.
void DrawLayer(Mesh2D& mesh, const Affine2D& xf, const VectorLayer& layer, Color tint) {
    namespace T = Tessellator;
    const bool fill = layer.fill.has_value(), stroke = layer.stroke.has_value();
    const Color fc = fill ? *layer.fill * tint : Color::Clear();
    const Color sc = stroke ? *layer.stroke * tint : Color::Clear();
    const float w = layer.strokeWidth;
    switch (layer.shape) {
    case VectorShape::Circle:
        if (fill) T::FillCircle(mesh, xf, layer.center, layer.radius, fc);
        if (stroke) T::StrokeCircle(mesh, xf, layer.center, layer.radius, w, sc);
        break;
    case VectorShape::Ellipse: {
        // The rightmost factor acts first: the shape is built round the origin, rotated there,
        // moved to its centre, then placed by xf. With centre (0.2, 0) and rotation 90, the rim
        // point (0.1, 0) turns to (0, 0.1) and lands at (0.2, 0.1).
        Affine2D local = xf * Affine2D::Translation(layer.center) * Affine2D::Rotation(layer.rotation);
        if (fill) T::FillEllipse(mesh, local, {}, layer.radii, fc);
        if (stroke) T::StrokeEllipse(mesh, local, {}, layer.radii, w, sc);
        break;
    }
    case VectorShape::Capsule:
        if (fill) T::FillCapsule(mesh, xf, layer.from, layer.to, layer.radius, fc);
        if (stroke) T::StrokeCapsule(mesh, xf, layer.from, layer.to, layer.radius, w, sc);
        break;
    case VectorShape::Polygon:
        if (fill) T::FillPolygon(mesh, xf, layer.points, fc);
        // The outline is a closed line of constant width. Miter joins keep corners pointed up to
        // the default limit; the Butt cap has no effect because closed lines have no caps.
        if (stroke) T::StrokePolyline(mesh, xf, layer.points, true, w, w, sc, {LineJoin::Miter, LineCap::Butt});
        break;
    case VectorShape::Polyline:
        if (stroke)
            T::StrokePolyline(mesh, xf, layer.points, layer.closed, w, layer.strokeWidthEnd, sc, layer.strokeStyle);
        break;
    case VectorShape::RoundedRect: {
        Affine2D local = xf * Affine2D::Translation(layer.center) * Affine2D::Rotation(layer.rotation);
        Rect rect = Rect::FromCenter({}, layer.size);
        if (fill) T::FillRoundedRect(mesh, local, rect, layer.cornerRadius, fc);
        if (stroke) T::StrokeRoundedRect(mesh, local, rect, layer.cornerRadius, w, sc);
        break;
    }
    case VectorShape::Arc:
        if (stroke)
            T::StrokeArc(mesh, xf, layer.center, layer.radius, layer.startAngle, layer.endAngle, w, sc,
                         layer.strokeStyle.cap);
        break;
    }
}

} // namespace

Result<VectorDrawing> VectorDrawing::FromJson(const nlohmann::json& json, const std::string& file) {
    JsonReader root(json, file, JsonErrors::All);
    root.OnlyFields({"layers"});
    VectorDrawing drawing;
    drawing.layers = ReadLayers(root.Child("layers"));
    return root.Finish(std::move(drawing));
}

Result<VectorDrawing> VectorDrawing::Parse(std::string_view text, const std::string& file) {
    Result<nlohmann::json> json = JsonReader::Parse(text, file);
    // A syntax error leaves no tree to check, so it is returned alone, without field errors.
    if (!json) return Fail(json.Error());
    return FromJson(*json, file);
}

void VectorDrawing::Draw(Mesh2D& mesh, const Affine2D& xf, Color tint, bool flipX) const {
    // Scale on the right mirrors in drawing units, before xf: (0.3, -0.1) becomes (-0.3, -0.1) and
    // is then placed. On the left it would also mirror the picture's position and rotation on
    // screen.
    const Affine2D base = flipX ? xf * Affine2D::Scale(Vector2{-1, 1}) : xf;
    for (const VectorLayer& layer : layers) DrawLayer(mesh, base, layer, tint);
}

} // namespace vf
