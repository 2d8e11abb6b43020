// A reusable picture made of vector shapes: the game's "sprites" (faces on fighters' heads, icons,
// decorations). Loaded from JSON by asset code and drawn each frame into a Mesh2D at any size.
//
// File format. Drawing units: the nominal picture is 1 x 1 centred at (0, 0), +x right and +y down
// (as on screen), so a point [0, -0.5] is the top middle. Angles are degrees from +x towards +y
// (clockwise on screen). Colours are "#rrggbb" or "#rrggbbaa". Layers are drawn in order, each one
// shape with a "fill" colour and/or a "stroke" colour plus "strokeWidth" (the stroke is centred on the
// outline and drawn over the fill). Unknown fields are errors, so a typo never goes unnoticed.
//
//   {
//     "layers": [
//       {"shape": "circle", "center": [0, 0], "radius": 0.5, "fill": "#f2c9a0",
//        "stroke": "#222222", "strokeWidth": 0.03},
//       {"shape": "ellipse", "center": [-0.15, -0.1], "radii": [0.05, 0.08], "rotation": 10, "fill": "#222222"},
//       {"shape": "capsule", "from": [-0.2, 0.2], "to": [0.2, 0.2], "radius": 0.03, "fill": "#802020"},
//       {"shape": "polygon", "points": [[-0.3, -0.4], [0.3, -0.4], [0, -0.2]], "fill": "#ffcc00"},
//       {"shape": "polyline", "points": [[-0.3, -0.3], [0, -0.35], [0.3, -0.3]], "closed": false,
//        "stroke": "#222222", "strokeWidth": 0.05, "strokeWidthEnd": 0.01, "cap": "round", "join": "miter"},
//       {"shape": "roundedRect", "center": [0, 0.3], "size": [0.6, 0.15], "cornerRadius": 0.05,
//        "rotation": 0, "fill": "#ffffff"},
//       {"shape": "arc", "center": [0, 0.1], "radius": 0.2, "startAngle": 20, "endAngle": 160,
//        "stroke": "#222222", "strokeWidth": 0.04, "cap": "butt"}
//     ]
//   }
//
// Optional fields: "rotation" (0), "cornerRadius" (0), "closed" (false), "strokeWidthEnd" (same as
// strokeWidth, polyline only), "cap" ("round" or "butt"; polyline and arc), "join" ("round" or
// "miter"; polyline). Polylines and arcs take a stroke only.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/JsonReader.h"
#include "platform/core/Math.h"
#include "platform/core/Result.h"
#include "platform/render/Affine2D.h"
#include "platform/render/Mesh2D.h"
#include "platform/render/Tessellator.h"

namespace vf {

enum class VectorShape { Circle, Ellipse, Capsule, Polygon, Polyline, RoundedRect, Arc };

// One shape; only the fields its kind uses are read.
struct VectorLayer {
    VectorShape shape = VectorShape::Circle;
    Vector2 center;               // circle, ellipse, roundedRect, arc
    float radius = 0;             // circle, capsule, arc
    Vector2 radii;                // ellipse
    Vector2 size;                 // roundedRect
    float cornerRadius = 0;       // roundedRect
    float rotation = 0;           // ellipse, roundedRect: degrees about the centre
    Vector2 from, to;             // capsule
    std::vector<Vector2> points;  // polygon, polyline
    bool closed = false;          // polyline
    float startAngle = 0, endAngle = 0; // arc
    std::optional<Color> fill;
    std::optional<Color> stroke;
    float strokeWidth = 0;
    float strokeWidthEnd = 0;     // polyline: width at the last point
    StrokeStyle strokeStyle;
};

class VectorDrawing {
public:
    std::vector<VectorLayer> layers;

    // Reads the format above. Every problem is reported, one per line, as "<file>: <field path>:
    // <problem>", e.g. "data/Faces/angry.json: layers[2].radius: expected a number above 0, got -1".
    // Nothing is logged here: the asset code that loads the drawing reports the errors.
    static Result<VectorDrawing> FromJson(const nlohmann::json& json, const std::string& file);
    static Result<VectorDrawing> Parse(std::string_view text, const std::string& file);
    // The layers of an array in another file (a weapon part's look); errors go to that file's reader.
    static std::vector<VectorLayer> ReadLayers(JsonReader layers);

    // xf maps drawing units to logical pixels (for a drawing sized s pixels at p: TRS(p, angle, {s, s})).
    // Every layer colour is multiplied by tint; flipX mirrors the picture about its vertical centre line.
    void Draw(Mesh2D& mesh, const Affine2D& xf, Color tint = Color::White(), bool flipX = false) const;
};

} // namespace vf
