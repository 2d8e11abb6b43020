/*
 * Poses two fighters with each catalogue weapon in turn and takes one frame of every pair. Save
 * makes one stage, camera and icon object for the whole run, while the fighters are created and
 * destroyed inside each round. Each round settles the physics, holds the sticks in the requested
 * pose and steps again before the frame is taken. The anonymous helpers only name the file and, on
 * request, print the joint's numbers.
 */
#include "tools/pictures/WeaponPictures.h"

#include <cstdio>

#include "core/rig/Character.h"
#include "platform/core/GameObject.h"
#include "platform/graphics/Art.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "tools/pictures/FighterStage.h"
#include "tools/pictures/PictureTaker.h"

namespace vf::WeaponPictures {
namespace {

// Reads the hand, the weapon and the hinge between them, so it must run while the pose is held and
// before the pair is destroyed. The weapon's object has to carry a HingeJoint2D, because the
// pointer is used unchecked.
void PrintAngles(Character* fighter, int index) {
    GameObject* weapon = FighterStage::WeaponObject(fighter, index);
    auto* hinge = weapon->GetComponent<HingeJoint2D>();
    std::printf("%s %s hand %.1f weapon %.1f joint %.1f limits %.0f..%.0f\n", FighterStage::WeaponId(index).c_str(),
                fighter->name().c_str(), fighter->main2->transform()->eulerZ(), weapon->transform()->eulerZ(),
                hinge->jointAngle(), hinge->limits().min, hinge->limits().max);
}

std::string FileName(int index) {
    // The leading zero keeps a name-sorted folder in catalogue order up to index 99: 7 gives
    // "07_...", 12 gives "12_...".
    return (index < 10 ? "0" : "") + std::to_string(index) + "_" + FighterStage::WeaponId(index) + ".png";
}

} // namespace

bool Save(const PictureOptions& options, PictureTaker& taker, std::string& error) {
    auto created = FighterStage::Create(false);
    if (!created.Ok()) {
        error = created.Error();
        return false;
    }
    FighterStage& stage = **created;
    Runtime& rt = stage.runtime();

    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag(Camera::kMainCameraTag);
    cameraObject->transform()->SetPosition({0, 2.2f, 0});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = options.zoom.value_or(4.0f);
    camera->backgroundColor = FighterStage::kSky;
    auto* icon = GameObject::Create("Icon")->AddComponent<SpriteRenderer>();
    float half = camera->orthographicSize;
    // Position and size scale with the zoom, so the icon keeps its corner at every setting. At the
    // default 4 it sits at x -5.8 and y 5.0 and is 1.8 units square.
    icon->transform()->SetPosition({-half * 1.45f, 2.2f + half * 0.7f, 0});
    icon->sortingLayerOrder = 50;

    const Vector2 held = options.pose;
    // Entry 0 is the random pick, not a weapon of its own.
    for (int i = 1; i < FighterStage::WeaponCount(); ++i) {
        Character* one = stage.AddFighter(false, -2.4f);
        Character* two = stage.AddFighter(true, 2.4f);
        FighterStage::Paint(one, two);
        one->SetWeapon(i);
        two->SetWeapon(i);
        icon->SetDrawing(Art::Drawing("Weapons/" + FighterStage::WeaponId(i)), {half * 0.45f, half * 0.45f});
        stage.Step(40);
        stage.Hold(StickSide::Left, held);
        // The fighters face each other, so x is negated to give both the same pose: {0.5, 0.2} on
        // the left becomes {-0.5, 0.2} on the right.
        stage.Hold(StickSide::Right, {-held.x, held.y});
        stage.Step(12);
        if (options.angles)
            for (Character* c : {one, two}) PrintAngles(c, i);
        taker.Take(rt, FileName(i), [&] { rt.Tick(0.02); });
        // The sticks belong to the stage, not to the fighters; left held, they would already pull
        // at the next pair during its 40 settling steps.
        stage.Hold(StickSide::Left, {});
        stage.Hold(StickSide::Right, {});
        rt.Destroy(one->gameObject());
        rt.Destroy(two->gameObject());
        stage.Step();
    }
    // Only a failed stage makes this function return false. Pictures that could not be written are
    // counted by the taker, and main reads that count.
    return true;
}

} // namespace vf::WeaponPictures
