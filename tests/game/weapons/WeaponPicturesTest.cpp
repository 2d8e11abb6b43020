// Pictures of both fighters holding each weapon, face to face at a close zoom, with the weapon's
// catalogue icon in the corner: one PNG per weapon in the folder named by VEXFOLD_WEAPON_SHOTS.
// Without the variable the test is skipped: it exists for looking at the weapons.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "WeaponFixture.h"
#include "core/appearance/CharacterGameSkin.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/RenderSystem.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/graphics/Art.h"

namespace vf::test {
namespace {

// Each round builds a fresh pair, shows weapon i on both, lets them settle and pose, draws one
// frame to a file and removes the pair again.
TEST_F(WeaponTest, SavesOnePicturePerWeapon) {
    const char* folder = std::getenv("VEXFOLD_WEAPON_SHOTS");
    if (!folder || !*folder) GTEST_SKIP() << "set VEXFOLD_WEAPON_SHOTS to a folder to get the pictures";
    std::filesystem::create_directories(folder);
    // Must come before the device is created. The dummy driver lets SDL start without a display,
    // and the final 0 keeps a driver already set in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    auto device = GraphicsDevice::CreateOffscreen();
    ASSERT_NE(device, nullptr);
    const char* zoom = std::getenv("VEXFOLD_WEAPON_ZOOM");
    const char* pose = std::getenv("VEXFOLD_WEAPON_POSE"); // "x,y": stick held while posing

    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag(Camera::kMainCameraTag);
    cameraObject->transform()->SetPosition({0, 2.2f, 0});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = zoom ? std::strtof(zoom, nullptr) : 4.0f;
    camera->backgroundColor = {0.62f, 0.74f, 0.86f, 1};
    auto* icon = GameObject::Create("Icon")->AddComponent<SpriteRenderer>();
    float half = camera->orthographicSize;
    // Placed relative to the camera's height of 2.2 and its half height, so the icon keeps its
    // place in the picture at another zoom. At the default 4 it sits at (-5.8, 5) and is 1.8 wide.
    icon->transform()->SetPosition({-half * 1.45f, 2.2f + half * 0.7f, 0});
    icon->sortingLayerOrder = 50;

    Vector2 held;
    // A pose with one readable number would leave held half filled, so anything but two numbers
    // falls back to a free stick.
    if (pose && std::sscanf(pose, "%f,%f", &held.x, &held.y) != 2) held = {};
    for (int i = 1; i < WeaponCount(); ++i) {
        Character* one = AddArmedFighter(false, -2.4f);
        Character* two = AddArmedFighter(true, 2.4f);
        one->skinColor->SetSkin({0.22f, 0.67f, 1.0f, 1}, {0.05f, 0.11f, 0.24f, 1});
        two->skinColor->SetSkin({1.0f, 0.3f, 0.36f, 1}, {0.24f, 0.05f, 0.08f, 1});
        one->SetWeapon(i);
        two->SetWeapon(i);
        icon->SetDrawing(Art::Drawing("Weapons/" + WeaponId(i)), {half * 0.45f, half * 0.45f});
        Step(40);
        Hold(StickSide::Left, held);
        // The x is negated because the fighters face each other: the same pose then shows as a
        // mirror image.
        Hold(StickSide::Right, {-held.x, held.y});
        Step(12);
        if (std::getenv("VEXFOLD_WEAPON_ANGLES"))
            for (Character* c : {one, two}) {
                auto* hinge = WeaponObject(c, i)->GetComponent<HingeJoint2D>();
                std::printf("%s %s hand %.1f weapon %.1f joint %.1f limits %.0f..%.0f\n", WeaponId(i).c_str(),
                            c->name().c_str(), c->main2->transform()->eulerZ(),
                            WeaponObject(c, i)->transform()->eulerZ(), hinge->jointAngle(), hinge->limits().min,
                            hinge->limits().max);
            }
        // The device is attached for this one tick, so the settling and posing steps run without
        // drawing. The screenshot has to be requested before the tick that draws it.
        RenderSystem::Of(rt).SetDevice(device.get());
        // The leading zero keeps the files in catalogue order when sorted by name: weapon 5 starts
        // with 05_, weapon 12 with 12_.
        RenderSystem::Of(rt).RequestScreenshot(std::string(folder) + "/" + (i < 10 ? "0" : "") + std::to_string(i) +
                                               "_" + WeaponId(i) + ".png");
        rt.Tick(0.02);
        RenderSystem::Of(rt).SetDevice(nullptr);
        Hold(StickSide::Left, {});
        Hold(StickSide::Right, {});
        rt.Destroy(one->gameObject());
        rt.Destroy(two->gameObject());
        Step();
    }
}

} // namespace
} // namespace vf::test
