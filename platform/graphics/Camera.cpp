/*
 * Converts between world units, screen points and device pixels using the transform's position and
 * orthographicSize, and enters or leaves the runtime's RenderSystem as the component is enabled or
 * disabled, which is where main() asks for the camera. The point conversions share PixelsPerUnit,
 * so they must be changed together to stay in agreement.
 */
#include "platform/graphics/Camera.h"

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/graphics/RenderSystem.h"
#include "platform/graphics/Screen.h"

namespace vf {
namespace {
constexpr float kMinimumSize = 1e-4f; // a zero size would make the projection collapse
}

Camera* Camera::main() {
    Runtime* runtime = Runtime::CurrentOrNull();
    if (!runtime) return nullptr;
    auto* system = runtime->Get<RenderSystem>();
    return system ? system->MainCamera() : nullptr;
}

// Half the screen height covers orthographicSize units: 720 pixels and size 5 give 72 pixels per
// unit.
float Camera::PixelsPerUnit() const { return Screen::height * 0.5f / std::max(orthographicSize, kMinimumSize); }

Vector2 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector2 c = transform()->position().xy();
    float ppu = PixelsPerUnit();
    return {(world.x - c.x) * ppu + Screen::width * 0.5f, (world.y - c.y) * ppu + Screen::height * 0.5f};
}

Vector3 Camera::ScreenToWorldPoint(Vector2 screen) const {
    Vector2 c = transform()->position().xy();
    float ppu = PixelsPerUnit();
    return {(screen.x - Screen::width * 0.5f) / ppu + c.x, (screen.y - Screen::height * 0.5f) / ppu + c.y, 0};
}

Bounds2D Camera::ViewBounds() const {
    float halfHeight = std::max(orthographicSize, kMinimumSize);
    return Bounds2D::FromCenter(transform()->position().xy(), {halfHeight * Screen::aspect, halfHeight});
}

// With 72 pixels per unit and the camera at y = 1, a point at y = 3 has screen y 504 and device y
// 360 + 72 - 216 = 216, which is 720 - 504.
Affine2D Camera::WorldToDevice() const {
    Vector2 c = transform()->position().xy();
    float ppu = PixelsPerUnit();
    // Screen point, then the y flip of Screen::ToDevice folded in.
    return {ppu, 0, 0, -ppu, Screen::width * 0.5f - c.x * ppu, Screen::height * 0.5f + c.y * ppu};
}

void Camera::OnEnable() { RenderSystem::Of(Runtime::Current()).Register(this); }

void Camera::OnDisable() {
    if (auto* system = Runtime::Current().Get<RenderSystem>()) system->Unregister(this);
}

} // namespace vf
