#include "ui/MirroredDrawing.h"

#include "platform/render/VectorDrawing.h"

namespace vf {

std::shared_ptr<const VectorDrawing> MirroredDrawing(const VectorDrawing& drawing) {
    auto mirrored = std::make_shared<VectorDrawing>(drawing);
    auto flip = [](Vector2& p) { p.x = -p.x; };
    for (VectorLayer& layer : mirrored->layers) {
        flip(layer.center);
        flip(layer.from);
        flip(layer.to);
        for (Vector2& p : layer.points) flip(p);
        layer.rotation = -layer.rotation;
        // An arc from a to b (clockwise) becomes one from 180 - b to 180 - a.
        const float start = layer.startAngle;
        layer.startAngle = 180 - layer.endAngle;
        layer.endAngle = 180 - start;
    }
    return mirrored;
}

} // namespace vf
