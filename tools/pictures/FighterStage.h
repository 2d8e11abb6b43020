// A fresh headless world to photograph fighters in: flat ground, the real sticks, session, rig and
// sounds (on a silent device), both fighters steered by sticks, and every catalogue weapon in their
// holders. With skills on, every weapon also gets its skill and the sound manager plays them.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Result.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"

namespace vf {

class Character;
class DualJoystickTouchContoller;
class GameObject;
struct RigTuning;

class FighterStage {
public:
    // The pale sky behind the fighters.
    static constexpr Color kSky{0.62f, 0.74f, 0.86f, 1};

    // The error names the sound, rig or weapon file that could not be read.
    static Result<std::unique_ptr<FighterStage>> Create(bool skills);
    ~FighterStage();
    FighterStage(const FighterStage&) = delete;
    FighterStage& operator=(const FighterStage&) = delete;

    Runtime& runtime() { return rt_; }

    // A fighter standing at x on the ground, holding every weapon (none shown until SetWeapon).
    Character* AddFighter(bool playerTwo, float x);
    // Shows the catalogue weapon with this id in the fighter's hand and returns it; null (logged)
    // when no weapon has that id.
    GameObject* Arm(Character* fighter, const std::string& id);

    // Holds a stick as the keyboard would: the next frame's physics steps see it.
    void Hold(StickSide side, Vector2 direction);
    // Holds a stick so that the very next physics step sees it (sticks are otherwise fed after the
    // physics steps of a frame).
    void HoldNow(StickSide side, Vector2 direction);
    // Runs frames of one physics step each; the frame's touch phases move on after each, as the
    // window's event pump does.
    void Step(int steps = 1);

    // Fighter 1 in blue, fighter 2 in red, as in a fight.
    static void Paint(Character* one, Character* two);
    static Vector2 Chest(Character* fighter);
    static GameObject* WeaponObject(Character* fighter, int index);
    static int WeaponCount();
    static const std::string& WeaponId(int index);

private:
    explicit FighterStage(bool skills);
    std::string Build();

    Runtime rt_{1};
    bool skills_;
    std::shared_ptr<const RigTuning> rig_;
    DualJoystickTouchContoller* sticks_ = nullptr;
};

} // namespace vf
