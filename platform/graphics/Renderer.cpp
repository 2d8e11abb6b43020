/*
 * Connects a renderer to the runtime's render system while it is enabled, and gives derived
 * classes the matrix and bounds helpers they share.
 */
#include "platform/graphics/Renderer.h"

#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/graphics/RenderSystem.h"

namespace vf {

Affine2D Renderer::LocalToWorld() const {
    const Transform::Matrix& m = transform()->worldMatrix();
    return {m.a, m.b, m.c, m.d, m.tx, m.ty};
}

Bounds2D Renderer::TransformBounds(const Affine2D& xf, const Bounds2D& local) {
    Bounds2D out;
    // An empty box stays empty; its corners are not meaningful points to transform.
    if (local.IsEmpty()) return out;
    out.Encapsulate(xf.Apply(local.min));
    out.Encapsulate(xf.Apply(local.max));
    out.Encapsulate(xf.Apply({local.min.x, local.max.y}));
    out.Encapsulate(xf.Apply({local.max.x, local.min.y}));
    return out;
}

void Renderer::OnEnable() {
    RenderSystem::Of(Runtime::Current()).Register(this);
    OnRendererEnabled();
}

void Renderer::OnDisable() {
    visible_ = false;
    // Looks the system up without Of, so disabling never creates one.
    if (auto* system = Runtime::Current().Get<RenderSystem>()) system->Unregister(this);
    OnRendererDisabled();
}

} // namespace vf
