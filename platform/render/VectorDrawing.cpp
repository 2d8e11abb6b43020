#include "platform/render/VectorDrawing.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <nlohmann/json.hpp>
#include <span>

namespace vf {
namespace {

using nlohmann::json;

struct ShapeInfo {
    const char* name;
    VectorShape shape;
    bool canFill;
    std::initializer_list<const char*> fields; // besides shape, fill, stroke, strokeWidth
};

const ShapeInfo kShapes[] = {
    {"circle", VectorShape::Circle, true, {"center", "radius"}},
    {"ellipse", VectorShape::Ellipse, true, {"center", "radii", "rotation"}},
    {"capsule", VectorShape::Capsule, true, {"from", "to", "radius"}},
    {"polygon", VectorShape::Polygon, true, {"points"}},
    {"polyline", VectorShape::Polyline, false, {"points", "closed", "strokeWidthEnd", "cap", "join"}},
    {"roundedRect", VectorShape::RoundedRect, true, {"center", "size", "cornerRadius", "rotation"}},
    {"arc", VectorShape::Arc, false, {"center", "radius", "startAngle", "endAngle", "cap"}},
};

// Reads one JSON object, recording the first problem as "<path>.<field>: <message>".
class FieldReader {
public:
    FieldReader(const json& object, std::string path, std::string& error)
        : object_(object), path_(std::move(path)), error_(error) {}

    bool Failed() const { return !error_.empty(); }
    bool Has(const char* key) const { return object_.contains(key); }

    void Fail(const std::string& field, const std::string& message) {
        if (error_.empty()) error_ = path_ + (field.empty() ? "" : "." + field) + ": " + message;
    }

    void Number(const char* key, float& out, bool required) {
        const json* v = Find(key, required, "a number");
        if (!v) return;
        if (!v->is_number()) return Fail(key, "expected a number");
        out = v->get<float>();
        if (!std::isfinite(out)) Fail(key, "expected a finite number");
    }

    void Positive(const char* key, float& out, bool required) {
        Number(key, out, required);
        if (!Failed() && Has(key) && !(out > 0)) Fail(key, "must be greater than 0");
    }

    void NonNegative(const char* key, float& out) {
        Number(key, out, false);
        if (!Failed() && Has(key) && out < 0) Fail(key, "must not be negative");
    }

    void Point(const char* key, Vector2& out, bool required) {
        const json* v = Find(key, required, "[x, y]");
        if (v && !ReadPoint(*v, out)) Fail(key, "expected [x, y] with two numbers");
    }

    void Size(const char* key, Vector2& out) {
        Point(key, out, true);
        if (!Failed() && !(out.x > 0 && out.y > 0)) Fail(key, "both values must be greater than 0");
    }

    void Points(const char* key, std::vector<Vector2>& out, size_t minimum) {
        const json* v = Find(key, true, "a list of points");
        if (!v) return;
        if (!v->is_array()) return Fail(key, "expected a list of [x, y] points");
        if (v->size() < minimum) return Fail(key, "needs at least " + std::to_string(minimum) + " points");
        out.clear();
        for (size_t i = 0; i < v->size(); ++i) {
            Vector2 p;
            if (!ReadPoint((*v)[i], p))
                return Fail(std::string(key) + "[" + std::to_string(i) + "]", "expected [x, y] with two numbers");
            out.push_back(p);
        }
    }

    void Colour(const char* key, std::optional<Color>& out) {
        const json* v = Find(key, false, "a colour");
        if (!v) return;
        Color c;
        if (!v->is_string() || !Color::FromHex(v->get_ref<const std::string&>().c_str(), c))
            return Fail(key, "expected a colour like \"#rrggbb\" or \"#rrggbbaa\"");
        out = c;
    }

    void Bool(const char* key, bool& out) {
        const json* v = Find(key, false, "true or false");
        if (!v) return;
        if (!v->is_boolean()) return Fail(key, "expected true or false");
        out = v->get<bool>();
    }

    // A string that must be one of the names; returns its index, or -1 when absent or bad.
    int Choice(const char* key, std::span<const char* const> names, bool required) {
        const json* v = Find(key, required, "a name");
        if (!v) return -1;
        std::string options;
        int index = 0;
        for (const char* name : names) {
            if (v->is_string() && v->get_ref<const std::string&>() == name) return index;
            options += std::string(index ? ", " : "") + "\"" + name + "\"";
            ++index;
        }
        std::string found = v->is_string() ? "unknown value \"" + v->get<std::string>() + "\"" : "expected a name";
        Fail(key, found + "; expected one of " + options);
        return -1;
    }

    void OnlyFields(std::initializer_list<const char*> common, std::initializer_list<const char*> extra) {
        for (const auto& item : object_.items()) {
            auto matches = [&](const char* name) { return item.key() == name; };
            bool known = std::any_of(common.begin(), common.end(), matches) ||
                         std::any_of(extra.begin(), extra.end(), matches);
            if (!known) return Fail(item.key(), "unknown field");
        }
    }

private:
    const json* Find(const char* key, bool required, const char* expected) {
        if (Failed()) return nullptr;
        auto it = object_.find(key);
        if (it == object_.end()) {
            if (required) Fail(key, std::string("missing; expected ") + expected);
            return nullptr;
        }
        return &*it;
    }

    static bool ReadPoint(const json& v, Vector2& out) {
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
        out = {v[0].get<float>(), v[1].get<float>()};
        return std::isfinite(out.x) && std::isfinite(out.y);
    }

    const json& object_;
    std::string path_;
    std::string& error_;
};

void ReadLayer(const json& value, const std::string& path, VectorLayer& layer, std::string& error) {
    if (!value.is_object()) {
        error = path + ": expected an object";
        return;
    }
    FieldReader in(value, path, error);
    static const std::vector<const char*> shapeNames = [] {
        std::vector<const char*> names;
        for (const ShapeInfo& s : kShapes) names.push_back(s.name);
        return names;
    }();
    int kind = in.Choice("shape", shapeNames, true);
    if (kind < 0) return;
    const ShapeInfo& info = kShapes[kind];
    layer.shape = info.shape;
    if (info.canFill) in.OnlyFields({"shape", "fill", "stroke", "strokeWidth"}, info.fields);
    else in.OnlyFields({"shape", "stroke", "strokeWidth"}, info.fields);

    switch (info.shape) {
    case VectorShape::Circle:
        in.Point("center", layer.center, true);
        in.Positive("radius", layer.radius, true);
        break;
    case VectorShape::Ellipse:
        in.Point("center", layer.center, true);
        in.Size("radii", layer.radii);
        in.Number("rotation", layer.rotation, false);
        break;
    case VectorShape::Capsule:
        in.Point("from", layer.from, true);
        in.Point("to", layer.to, true);
        in.Positive("radius", layer.radius, true);
        break;
    case VectorShape::Polygon: in.Points("points", layer.points, 3); break;
    case VectorShape::Polyline:
        in.Points("points", layer.points, 2);
        in.Bool("closed", layer.closed);
        break;
    case VectorShape::RoundedRect:
        in.Point("center", layer.center, true);
        in.Size("size", layer.size);
        in.NonNegative("cornerRadius", layer.cornerRadius);
        in.Number("rotation", layer.rotation, false);
        break;
    case VectorShape::Arc:
        in.Point("center", layer.center, true);
        in.Positive("radius", layer.radius, true);
        in.Number("startAngle", layer.startAngle, true);
        in.Number("endAngle", layer.endAngle, true);
        break;
    }

    if (info.canFill) in.Colour("fill", layer.fill);
    in.Colour("stroke", layer.stroke);
    if (layer.stroke) {
        in.Positive("strokeWidth", layer.strokeWidth, true);
    } else if (!in.Failed() && in.Has("strokeWidth")) {
        in.Fail("strokeWidth", "given without a \"stroke\" colour");
    }
    layer.strokeWidthEnd = layer.strokeWidth;
    if (info.shape == VectorShape::Polyline) in.NonNegative("strokeWidthEnd", layer.strokeWidthEnd);
    if (info.shape == VectorShape::Polyline || info.shape == VectorShape::Arc) {
        static constexpr const char* caps[] = {"round", "butt"};
        static constexpr const char* joins[] = {"round", "miter"};
        if (in.Choice("cap", caps, false) == 1) layer.strokeStyle.cap = LineCap::Butt;
        if (in.Choice("join", joins, false) == 1) layer.strokeStyle.join = LineJoin::Miter;
        if (!in.Failed() && !layer.stroke)
            in.Fail("stroke", std::string("missing; ") + info.name + " layers need a stroke colour");
    }
    if (!in.Failed() && !layer.fill && !layer.stroke) in.Fail("", "needs a \"fill\" or a \"stroke\" colour");
}

std::string UnknownTopLevelField(const json& root) {
    for (const auto& item : root.items())
        if (item.key() != "layers") return item.key();
    return {};
}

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

std::optional<VectorDrawing> VectorDrawing::Parse(std::string_view text, const std::string& sourceName,
                                                  std::string& error) {
    error.clear();
    json root;
    try {
        root = json::parse(text.begin(), text.end());
    } catch (const json::parse_error& e) {
        // nlohmann's messages start with "[json.exception.parse_error.101] "; the rest says where and why.
        std::string what = e.what();
        if (auto close = what.find("] "); close != std::string::npos) what.erase(0, close + 2);
        error = sourceName + ": invalid JSON: " + what;
        return std::nullopt;
    }

    std::string problem;
    VectorDrawing drawing;
    if (!root.is_object()) {
        problem = "(top level): expected an object with \"layers\"";
    } else if (std::string extra = UnknownTopLevelField(root); !extra.empty()) {
        problem = extra + ": unknown field";
    } else if (!root.contains("layers")) {
        problem = "layers: missing; expected a list of layers";
    } else if (!root["layers"].is_array()) {
        problem = "layers: expected a list of layers";
    } else {
        const json& layers = root["layers"];
        drawing.layers.resize(layers.size());
        for (size_t i = 0; i < layers.size() && problem.empty(); ++i)
            ReadLayer(layers[i], "layers[" + std::to_string(i) + "]", drawing.layers[i], problem);
    }
    if (!problem.empty()) {
        error = sourceName + ": " + problem;
        return std::nullopt;
    }
    return drawing;
}

std::optional<VectorDrawing> VectorDrawing::LoadFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be opened";
        return std::nullopt;
    }
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return Parse(text, path, error);
}

void VectorDrawing::Draw(Mesh2D& mesh, const Affine2D& xf, Color tint, bool flipX) const {
    const Affine2D base = flipX ? xf * Affine2D::Scale(Vector2{-1, 1}) : xf;
    for (const VectorLayer& layer : layers) DrawLayer(mesh, base, layer, tint);
}

} // namespace vf
