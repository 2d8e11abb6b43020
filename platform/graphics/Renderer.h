// Base of everything the world pass draws (sprites, lines, world text, particles, skeletons).
// A renderer is drawn while it is enabled on an active object and inside the main camera's view.
//
// Draw order, back to front: sortingLayerOrder, then sortingOrder, then world z (greater z is
// farther and drawn first), then creation order; so the order is total and the same every run.
//
// Subclasses draw in Draw() and report their world bounds for view culling. Registration with the
// render system happens in OnEnable/OnDisable, which are therefore closed here; subclasses that
// need those moments override OnRendererEnabled/OnRendererDisabled.
#pragma once

#include <cstddef>

#include "platform/core/Bounds2D.h"
#include "platform/core/Component.h"
#include "platform/render/Affine2D.h"

namespace vf {

class WorldCanvas;

class Renderer : public Component {
public:
    int sortingLayerOrder = 0; // coarse layer: background, fighters, effects, ...
    int sortingOrder = 0;      // order inside the layer

    // Drawn in the last rendered frame (inside the camera view). Always false without a device.
    bool isVisible() const { return visible_; }

    // Where the renderer draws, in world units; empty when it draws nothing.
    virtual Bounds2D WorldBounds() const = 0;
    // Appends this renderer's shapes (or text) to the canvas.
    virtual void Draw(WorldCanvas& canvas) = 0;

    void OnEnable() final;
    void OnDisable() final;

protected:
    // The object's local-to-world matrix.
    Affine2D LocalToWorld() const;
    // The box around a local box once placed by xf.
    static Bounds2D TransformBounds(const Affine2D& xf, const Bounds2D& local);

    virtual void OnRendererEnabled() {}
    virtual void OnRendererDisabled() {}

private:
    friend class RenderSystem;
    friend class WorldPass;
    bool visible_ = false;
    std::size_t registryIndex_ = 0; // position in the render system's list while registered
};

} // namespace vf
