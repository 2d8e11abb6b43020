// Orthographic 2D camera looking along -z at the y-up world. The world pass draws what the main
// camera sees; game code converts touches to world points and back through it.
//
// Units: orthographicSize is half the view height in world units; the view width follows the 16:9
// screen. The camera's world position comes from its transform (x, y); its rotation and scale are
// not used. Screen points are logical pixels of the 1280 x 720 screen, origin bottom-left, y up.
#pragma once

#include "platform/core/Bounds2D.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Affine2D.h"

namespace vf {

class Camera : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    float orthographicSize = 5;              // world units, half the view height
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};

    // The first enabled camera of the current runtime tagged "MainCamera", else the first enabled
    // camera (in creation order), else null.
    static Camera* main();

    Vector2 WorldToScreenPoint(Vector3 world) const;
    // The world point under a screen point, on the z = 0 plane.
    Vector3 ScreenToWorldPoint(Vector2 screen) const;
    // What the camera sees, in world units.
    Bounds2D ViewBounds() const;
    // Screen pixels per world unit.
    float PixelsPerUnit() const;
    // World units to device logical pixels (origin top-left, y down), for the tessellator.
    Affine2D WorldToDevice() const;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace vf
