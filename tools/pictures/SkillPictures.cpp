#include "tools/pictures/SkillPictures.h"

#include <memory>

#include "core/match/PauseWeapon.h"
#include "core/rig/Character.h"
#include "platform/core/GameObject.h"
#include "platform/graphics/Camera.h"
#include "tools/pictures/FighterStage.h"
#include "tools/pictures/PictureTaker.h"
#include "weapons/firearms/bomb.h"
#include "weapons/skill/ActiveEffectBase.h"
#include "weapons/thrust/Hammer.h"
#include "weapons/gadgets/MagnifyingGlass.h"
#include "weapons/gadgets/PaperFan.h"
#include "weapons/thrust/Sword.h"

namespace vf::SkillPictures {
namespace {

// Two fighters with skilled weapons on a fresh stage, and a camera that frames them.
struct Scene {
    std::unique_ptr<FighterStage> stage;
    PictureTaker* taker = nullptr;
    Camera* camera = nullptr;
    Character* one = nullptr;
    Character* two = nullptr;

    // Saves the next frame, the camera between the two chests.
    void Shot(const std::string& name) { ShotAt(name, (FighterStage::Chest(one) + FighterStage::Chest(two)) * 0.5f); }
    // Saves the next frame, the camera over `x`.
    void ShotAt(const std::string& name, Vector2 at) {
        camera->transform()->SetPosition({at.x, 2.4f, -10});
        taker->Take(stage->runtime(), name + ".png", [&] { stage->Step(); });
    }
};

std::string OpenScene(Scene& scene, PictureTaker& taker) {
    auto created = FighterStage::Create(true);
    if (!created.Ok()) return created.Error();
    scene.stage = std::move(created.Value());
    scene.taker = &taker;
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag(Camera::kMainCameraTag);
    scene.camera = cameraObject->AddComponent<Camera>();
    scene.camera->orthographicSize = 3.6f;
    scene.camera->backgroundColor = FighterStage::kSky;
    scene.one = scene.stage->AddFighter(false, -2.2f);
    scene.two = scene.stage->AddFighter(true, 2.2f);
    FighterStage::Paint(scene.one, scene.two);
    return "";
}

void StartFight(GameObject* weapon) { weapon->GetComponent<PauseWeapon>()->UnPause(); }

// A full gauge held for a while, then a flick of the stick and the thrust that follows.
bool SwordThrust(Scene& s) {
    GameObject* weapon = s.stage->Arm(s.one, "sword");
    if (!weapon || !s.stage->Arm(s.two, "sword")) return false;
    auto* sword = weapon->GetComponent<Sword>();
    s.stage->Step(10);
    StartFight(weapon);
    const float full = Sword::SWORD_POWER_RANGE - Sword::kDrainPerStep - 0.01f;
    for (int i = 0; i < 140; ++i) {
        sword->Propulsion = full;
        s.stage->Step();
    }
    sword->Propulsion = full;
    s.Shot("sword_0_full");
    s.stage->HoldNow(StickSide::Left, {1, 0.15f});
    sword->Propulsion = full;
    s.stage->Step();
    s.stage->HoldNow(StickSide::Left, {});
    sword->Propulsion = full;
    s.stage->Step();
    int frame = 1;
    for (int step = 1; step <= 60; ++step) {
        if (step == 3 || step == 10 || step == 20 || step == 32 || step == 45 || step == 58)
            s.Shot("sword_" + std::to_string(frame++) + "_thrust");
        else
            s.stage->Step();
    }
    return true;
}

// The gauge filling and full, then the swing after a flick of the stick.
bool HammerSwing(Scene& s) {
    GameObject* weapon = s.stage->Arm(s.one, "hammer");
    if (!weapon || !s.stage->Arm(s.two, "sword")) return false;
    auto* hammer = weapon->GetComponent<Hammer>();
    s.stage->Step(10);
    StartFight(weapon);
    s.stage->Step(120);
    s.Shot("hammer_0_filling");
    while (hammer->Propulsion > Hammer::kFullGauge) s.stage->Step();
    s.Shot("hammer_1_full");
    s.stage->HoldNow(StickSide::Left, {1, 0.3f});
    s.stage->Step(3);
    s.stage->HoldNow(StickSide::Left, {});
    s.stage->Step();
    int frame = 2;
    for (int step = 1; step <= 56; ++step) {
        if (step == 3 || step == 8 || step == 14 || step == 22 || step == 32 || step == 44)
            s.Shot("hammer_" + std::to_string(frame++) + "_swing");
        else
            s.stage->Step();
    }
    return true;
}

// Both skills' ready cues together, the fan's gust, then the magnifier grown.
bool FanGustAndMagnifier(Scene& s) {
    GameObject* fanObject = s.stage->Arm(s.one, "paper_fan");
    GameObject* glassObject = s.stage->Arm(s.two, "magnifier");
    if (!fanObject || !glassObject) return false;
    auto* fan = fanObject->GetComponent<PaperFan>();
    auto* glass = glassObject->GetComponent<MagnifyingGlass>();
    s.stage->Step(10);
    StartFight(fanObject);
    StartFight(glassObject);
    s.stage->Step(20);
    fan->activeEffect->Active();
    glass->activeEffect->Active();
    s.Shot("fan_0_ready");
    fan->activeEffect->DeActive();
    glass->activeEffect->DeActive();
    fan->ActiveSkill();
    s.stage->Step(8);
    s.Shot("fan_1_gust");
    s.stage->Step(30);
    s.Shot("fan_2_gust");
    fan->DeActiveSkill();
    glass->ActiveSkill();
    s.stage->Step(25);
    s.Shot("magnifier_grown");
    return true;
}

// A gun or launcher aimed at the other fighter: a shot or two while the stick is held, then a
// release and its special at work. `frames` are the steps after the release to show.
bool Firing(Scene& s, const char* id, Vector2 aim, int holdSteps, std::initializer_list<int> frames) {
    GameObject* weapon = s.stage->Arm(s.one, id);
    if (!weapon || !s.stage->Arm(s.two, "sword")) return false;
    s.stage->Step(10);
    StartFight(weapon);
    s.stage->Step(100);
    s.Shot(std::string(id) + "_0_ready");
    s.stage->HoldNow(StickSide::Left, aim);
    int frame = 1;
    for (int step = 1; step <= holdSteps; ++step) {
        if (step == holdSteps / 2 || step == holdSteps) s.Shot(std::string(id) + "_" + std::to_string(frame++) + "_aim");
        else s.stage->Step();
    }
    s.stage->HoldNow(StickSide::Left, {});
    s.stage->Step();
    int last = 0;
    for (int at : frames) {
        s.stage->Step(at - last - 1);
        s.Shot(std::string(id) + "_" + std::to_string(frame++) + "_special");
        last = at;
    }
    return true;
}

bool Pistol(Scene& s) { return Firing(s, "pistol", {1, 0.1f}, 60, {2, 6}); }
bool Rifle(Scene& s) { return Firing(s, "rifle", {1, 0.1f}, 70, {2, 8}); }
bool Bazooka(Scene& s) { return Firing(s, "bazooka", {1, 0.15f}, 70, {3, 15, 40}); }
bool Bow(Scene& s) { return Firing(s, "bow", {1, 0.15f}, 60, {3, 20, 45}); }
// The bomb in flight, then its blast where it goes off.
bool GrenadeLauncher(Scene& s) {
    if (!Firing(s, "grenade_launcher", {1, 0.1f}, 30, {4, 12})) return false;
    auto* launcher = s.stage->Arm(s.one, "grenade_launcher")->GetComponent<bomb>();
    GameObject* shot = launcher->SuperBullet[0];
    for (int i = 0; i < 200 && shot->activeSelf(); ++i) s.stage->Step();
    int frame = 5, last = 0;
    for (int at : {1, 4, 9, 18}) {
        s.stage->Step(at - last - 1);
        s.ShotAt("grenade_launcher_" + std::to_string(frame++) + "_blast", shot->transform()->position().xy());
        last = at;
    }
    return true;
}
bool PortalGun(Scene& s) { return Firing(s, "portal_gun", {1, 0.3f}, 40, {4, 20, 34}); }

} // namespace

bool Save(PictureTaker& taker, std::string& error) {
    // Each on a stage of its own, so no skill's leftovers show in another's pictures.
    struct Play {
        const char* name;
        bool (*play)(Scene&);
    };
    for (Play p : {Play{"sword thrust", SwordThrust}, Play{"hammer swing", HammerSwing},
                   Play{"fan gust and magnifier", FanGustAndMagnifier}, Play{"pistol", Pistol},
                   Play{"rifle", Rifle}, Play{"bazooka", Bazooka}, Play{"bow", Bow},
                   Play{"grenade launcher", GrenadeLauncher}, Play{"portal gun", PortalGun}}) {
        Scene scene;
        error = OpenScene(scene, taker);
        if (!error.empty()) return false;
        if (!p.play(scene)) {
            error = std::string("the ") + p.name +
                    " needs a weapon the catalogue does not have (see the log above); check data/Weapons";
            return false;
        }
    }
    return true;
}

} // namespace vf::SkillPictures
