// A runtime with a main camera, for graphics tests. OffscreenScene adds an offscreen device so a
// test can render a frame and read its pixels at world points.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/RenderSystem.h"
#include "platform/graphics/Screen.h"
#include "platform/render/GraphicsDevice.h"

namespace vf::testing {

// The runtime is built before SetUp and destroyed after TearDown, so the raw camera pointer stays
// usable throughout a test that does not destroy that object. The fixed seed makes runs
// repeatable.
class GraphicsScene : public ::testing::Test {
protected:
    Runtime rt{42};
    Camera* camera = nullptr;

    void SetUp() override {
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag(Camera::kMainCameraTag);
        camera = go->AddComponent<Camera>();
        camera->orthographicSize = 5;
    }

    template <class T>
    T* Make(const char* name, Vector3 position = {}) {
        GameObject* go = GameObject::Create(name);
        // The object is moved before the component is added, so the component never sees it at the
        // default position.
        go->transform()->SetPosition(position);
        return go->AddComponent<T>();
    }
};

class OffscreenScene : public GraphicsScene {
protected:
    std::unique_ptr<GraphicsDevice> device;
    std::optional<CapturedFrame> frame;
    static constexpr Color kBackground{0, 0, 0.2f, 1};

    void SetUp() override {
        // The final 0 keeps a driver already set in the environment. This has to come before the
        // device is created.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        GraphicsScene::SetUp();
        camera->backgroundColor = kBackground;
        device = GraphicsDevice::CreateOffscreen();
        ASSERT_NE(device, nullptr);
        RenderSystem::Of(rt).SetDevice(device.get());
    }
    // The device belongs to this derived class and is destroyed before the base's runtime, so the
    // runtime must let go of it first.
    void TearDown() override { RenderSystem::Of(rt).SetDevice(nullptr); }

    // Runs one frame (which renders) and reads it back.
    void RenderFrame() {
        rt.Tick(1.0 / 60);
        frame = device->CaptureFrame();
        ASSERT_TRUE(frame.has_value());
    }
    // Needs a RenderFrame first and a point inside the view. With the default camera, (2, 2.5) is
    // screen (784, 540) and is read at pixel (784, 180).
    Color PixelAtWorld(Vector2 world) const {
        Vector2 p = Screen::ToDevice(camera->WorldToScreenPoint(world));
        return frame->At(static_cast<int>(p.x), static_cast<int>(p.y));
    }
};

// Alpha is ignored, and a difference equal to the tolerance still passes.
inline bool Near(Color a, Color b, float tolerance = 0.02f) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline ::testing::AssertionResult ColorIs(Color actual, Color expected, float tolerance = 0.02f) {
    if (Near(actual, expected, tolerance)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "colour (" << actual.r << ", " << actual.g << ", " << actual.b
                                         << "), expected (" << expected.r << ", " << expected.g << ", " << expected.b
                                         << ")";
}

} // namespace vf::testing
