#include "tools/pictures/SkillPictures.h"

#include <memory>

#include "core/match/PauseWeapon.h"
#include "core/rig/Character.h"
#include "platform/core/GameObject.h"
#include "platform/graphics/Camera.h"
#include "tools/pictures/FighterStage.h"
#include "tools/pictures/PictureTaker.h"
#include "weapons/blades/lightsab.h"
#include "weapons/lunge/Bouclier.h"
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

// A reloading weapon in fighter 1's hand against a sword: the weapon ready after its warm-up, a
// push of the stick toward `push` let go, then pictures the given steps after the release. Null
// when the catalogue has no such weapon.
GameObject* ReleaseAndShoot(Scene& s, const char* id, Vector2 push, std::initializer_list<int> steps) {
    GameObject* weapon = s.stage->Arm(s.one, id);
    if (!weapon || !s.stage->Arm(s.two, "sword")) return nullptr;
    s.stage->Step(10);
    StartFight(weapon);
    s.stage->Step(110);
    s.Shot(std::string(id) + "_0_ready");
    s.stage->HoldNow(StickSide::Left, push);
    s.stage->Step(4);
    s.stage->HoldNow(StickSide::Left, {});
    s.stage->Step();
    int frame = 1, done = 0;
    for (int at : steps) {
        if (at > done + 1) s.stage->Step(at - done - 1);
        s.Shot(std::string(id) + "_" + std::to_string(frame++) + "_step" + std::to_string(at));
        done = at;
    }
    return weapon;
}

bool KatanaFlame(Scene& s) { return ReleaseAndShoot(s, "katana", {1, 0.3f}, {4, 30, 90, 160}) != nullptr; }
bool SawStretch(Scene& s) { return ReleaseAndShoot(s, "saw", {1, 0.2f}, {3, 20, 60, 95}) != nullptr; }
bool SpearStrokes(Scene& s) { return ReleaseAndShoot(s, "spear", {1, 0}, {3, 6, 10, 30, 75}) != nullptr; }
bool KnifeSlashes(Scene& s) { return ReleaseAndShoot(s, "knife", {1, 0.4f}, {2, 8, 16, 30}) != nullptr; }
bool ScytheGhost(Scene& s) { return ReleaseAndShoot(s, "scythe", {1, 0.2f}, {3, 25, 49, 60}) != nullptr; }

bool AxeLeap(Scene& s) { return ReleaseAndShoot(s, "axe", {0.6f, 0.8f}, {6, 19, 30, 45, 70}) != nullptr; }
bool GlovesRocket(Scene& s) { return ReleaseAndShoot(s, "gloves", {1, 0.1f}, {8, 24, 30, 31, 33, 40, 75}) != nullptr; }

// The shield's skill of the given kind (the roll of the next skill made by hand).
bool ShieldSkill(Scene& s, int power, const std::string& name) {
    GameObject* weapon = s.stage->Arm(s.one, "shield");
    if (!weapon || !s.stage->Arm(s.two, "sword")) return false;
    auto* shield = weapon->GetComponent<Bouclier>();
    s.stage->Step(10);
    StartFight(weapon);
    s.stage->Step(110);
    shield->Power = power;
    s.stage->Step();
    s.Shot(name + "_0_ready");
    s.stage->HoldNow(StickSide::Left, {1, 0.1f});
    s.stage->Step(4);
    s.stage->HoldNow(StickSide::Left, {});
    s.stage->Step();
    int frame = 1, done = 0;
    for (int step : {3, 10, 24}) {
        s.stage->Step(step - done - 1); // the picture takes a step of its own
        s.Shot(name + "_" + std::to_string(frame++) + "_step" + std::to_string(step));
        done = step;
    }
    return true;
}
bool ShieldBash(Scene& s) { return ShieldSkill(s, Bouclier::kBash, "shield_bash"); }
bool ShieldWave(Scene& s) { return ShieldSkill(s, Bouclier::kShockWave, "shield_wave"); }

// The boot walked up to the opponent and kicked up, then swung at it, where the live kick blows up.
bool BootKick(Scene& s) {
    GameObject* weapon = s.stage->Arm(s.one, "boot");
    if (!weapon || !s.stage->Arm(s.two, "sword")) return false;
    s.stage->Step(10);
    StartFight(weapon);
    s.stage->Step(110);
    s.Shot("boot_0_ready");
    s.stage->HoldNow(StickSide::Left, {1, 0});
    s.stage->Step(45);
    s.stage->HoldNow(StickSide::Left, {});
    s.stage->Step();
    s.stage->Step(2);
    s.Shot("boot_1_kick");
    s.stage->HoldNow(StickSide::Left, {1, -1});
    for (int frame = 2; frame <= 6; ++frame) {
        s.stage->Step(3);
        s.Shot("boot_" + std::to_string(frame) + "_swing");
    }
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

// The sabre: one release to the double blade, then a charged lightning and a charged punch let go.
bool SabreForms(Scene& s) {
    GameObject* weapon = ReleaseAndShoot(s, "plasma_blade", {1, 0.2f}, {5, 30});
    auto* sabre = weapon ? weapon->GetComponent<lightsab>() : nullptr;
    if (!sabre) return false;
    for (int power : {lightsab::kLightning, lightsab::kForcePunch}) {
        sabre->power = power;
        sabre->powerAcitavtion = true;
        (power == lightsab::kLightning ? sabre->forceEclair : sabre->forcePunch)->SetActive(true);
        s.stage->Step(20);
        const std::string name = power == lightsab::kLightning ? "plasma_blade_lightning" : "plasma_blade_punch";
        s.Shot(name + "_0_charged");
        s.stage->HoldNow(StickSide::Left, {1, 0.1f});
        s.stage->Step(3);
        s.stage->HoldNow(StickSide::Left, {});
        s.stage->Step(2);
        s.Shot(name + "_1_released");
        s.stage->Step(4);
        s.Shot(name + "_2_released");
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
                   Play{"grenade launcher", GrenadeLauncher}, Play{"portal gun", PortalGun},
                   Play{"katana flame", KatanaFlame}, Play{"sabre forms and powers", SabreForms},
                   Play{"saw stretch", SawStretch}, Play{"spear strokes", SpearStrokes},
                   Play{"knife slashes", KnifeSlashes}, Play{"scythe ghost", ScytheGhost}, Play{"axe leap", AxeLeap},
                   Play{"shield bash", ShieldBash}, Play{"shield wave", ShieldWave}, Play{"boot kick", BootKick},
                   Play{"gloves rocket", GlovesRocket}}) {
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
