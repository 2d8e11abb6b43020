/*
 * Sets up a small match without a window: silent sound, in-memory settings, physics, ground,
 * sticks and the weapon catalogue. Callers create the stage, add and arm fighters, set the sticks
 * and then step time. With skills on, it also adds the sound services and gives the weapons their
 * behaviours. Input and settings are shared by the whole process, so the stage resets them when it
 * starts and when it ends.
 */
#include "tools/pictures/FighterStage.h"

#include "core/appearance/CharacterGameSkin.h"
#include "core/match/MatchStats.h"
#include "core/match/PauseWeapon.h"
#include "core/rig/Character.h"
#include "core/rig/CharacterWeapon.h"
#include "core/rig/FighterPrefab.h"
#include "core/rig/RigTuning.h"
#include "core/rig/WeaponMount.h"
#include "core/sticks/DualJoystickTouchContoller.h"
#include "core/sticks/JoystickBase.h"
#include "core/sticks/LeftJoystick.h"
#include "core/sticks/RightJoystick.h"
#include "core/sticks/StickCanvas.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/store/DataFolder.h"
#include "platform/store/PlayerPrefs.h"
#include "progression/GameManager.h"
#include "services/SoundManager.h"
#include "weapons/build/WeaponBehaviours.h"
#include "weapons/build/WeaponCatalog.h"
#include "weapons/build/WeaponFactory.h"

namespace vf {

// A constructor cannot return an error, so the fallible work is in Build, where an empty string
// means success. On failure the half-built stage is destroyed here, which also undoes its global
// settings.
Result<std::unique_ptr<FighterStage>> FighterStage::Create(bool skills) {
    std::unique_ptr<FighterStage> stage(new FighterStage(skills));
    std::string error = stage->Build();
    if (!error.empty()) return Fail(error);
    return stage;
}

FighterStage::FighterStage(bool skills) : skills_(skills) {
    // No saved values from a player's settings reach the pictures.
    PlayerPrefs::Install(SettingsStore::OpenInMemory());
}

// This body runs before the members are destroyed, so the runtime still exists while input is
// reset and the settings are removed.
FighterStage::~FighterStage() {
    InputFeed::Reset();
    PlayerPrefs::Uninstall();
}

std::string FighterStage::Build() {
    // The real sound recipes on a silent device, so fighters and skills find the sounds they play.
    auto bank = std::make_unique<SoundBank>();
    if (!bank->LoadFolder(DataFolder::PathOf("Audio")))
        return "the sound recipes in " + DataFolder::DisplayName("Audio") + " have errors (see the log above)";
    rt_.Add(std::make_unique<AudioSystem>(std::make_unique<NullAudioDevice>(), std::move(bank)));
    if (skills_) {
        GameObject* services = GameObject::Create("Services");
        services->AddComponent<AudioSource>()->playOnAwake = false;
        services->AddComponent<SoundManager>();
    }
    InputFeed::Reset();
    auto loaded = RigTuning::Load();
    if (!loaded.Ok()) return loaded.Error();
    rig_ = loaded.Value();
    auto* session = GameObject::Create("GameManager")->AddComponent<GameManager>();
    session->GameMode = GameMode::Versus; // both fighters steered by sticks
    Physics2D::SetGravity({0, rig_->gravityUnitsPerSecond2});
    FighterPrefab::ConfigureLayers();
    GameObject* ground = GameObject::Create("Ground");
    ground->SetLayer(FighterPrefab::kSceneryLayer);
    ground->SetTag("sol");
    ground->transform()->SetPosition({0, -0.5f, 0});
    // The box is 1 high and centred at -0.5, so its top is at y 0, the height at which fighters
    // are spawned.
    ground->AddComponent<BoxCollider2D>()->SetSize({400, 1});
    sticks_ = StickCanvas::Build();
    // The catalogue must be loaded before a fighter is added or armed, because the weapon count
    // and ids are read from it.
    auto weapons = WeaponCatalog::Load();
    if (!weapons.Ok()) return weapons.Error();
    if (skills_) {
        MatchStats::Reset();
        Step(); // the sound manager takes its source
    }
    return "";
}

Character* FighterStage::AddFighter(bool playerTwo, float x) {
    FighterOptions options;
    options.playerTwo = playerTwo;
    options.spawn = {x, 0};
    if (skills_) {
        // Weapons built as the factory builds them, each given its skill once.
        options.buildWeapons = [](const WeaponMount& mount) {
            WeaponFactory::BuildAll(mount);
            // BuildAll has filled the holder by now, so its children are the weapons. One that
            // already carries a PauseWeapon is passed over, which keeps a skill from being
            // attached twice.
            for (Transform* child : mount.holder->children())
                if (!child->gameObject()->GetComponent<PauseWeapon>())
                    WeaponBehaviours::Attach(child->gameObject()->name(), child->gameObject(), mount);
        };
    } else {
        options.buildWeapons = WeaponFactory::BuildAll;
    }
    return FighterPrefab::Build(*rig_, options);
}

// The catalogue index also selects the weapon in the fighter's hand and the child of its holder,
// so all three must keep the same order. An unknown id is logged and gives null, which the caller
// has to check.
GameObject* FighterStage::Arm(Character* fighter, const std::string& id) {
    for (int i = 0; i < WeaponCount(); ++i) {
        if (WeaponId(i) != id) continue;
        fighter->SetWeapon(i);
        return WeaponObject(fighter, i);
    }
    Log::Error("Pictures: no weapon '" + id + "' in the catalogue (data/Weapons)");
    return nullptr;
}

void FighterStage::Hold(StickSide side, Vector2 direction) {
    // A zero direction counts as letting go of the stick, and any other as holding it.
    InputFeed::SetStick(side, direction, direction.SqrMagnitude() > 0);
}

// Feeds the stick object as well as the shared input, so the direction is there before the next
// Step. The casts give both branches one pointer type.
void FighterStage::HoldNow(StickSide side, Vector2 direction) {
    Hold(side, direction);
    JoystickBase* stick = side == StickSide::Left ? static_cast<JoystickBase*>(sticks_->leftJoystick)
                                                  : static_cast<JoystickBase*>(sticks_->rightJoystick);
    stick->FeedVirtual(direction, direction.SqrMagnitude() > 0);
}

void FighterStage::Step(int steps) {
    for (int i = 0; i < steps; ++i) {
        // A step is 0.02 s, so 50 of them make a second. Input for the next frame begins after the
        // tick, so what was set before Step is still there for the first tick.
        rt_.Tick(0.02);
        InputFeed::BeginFrame();
    }
}

void FighterStage::Paint(Character* one, Character* two) {
    one->skinColor->SetSkin({0.22f, 0.67f, 1.0f, 1}, {0.05f, 0.11f, 0.24f, 1});
    two->skinColor->SetSkin({1.0f, 0.3f, 0.36f, 1}, {0.24f, 0.05f, 0.08f, 1});
}

Vector2 FighterStage::Chest(Character* fighter) { return fighter->Corps1->transform()->position().xy(); }

GameObject* FighterStage::WeaponObject(Character* fighter, int index) {
    // Relies on the holder having its children in catalogue order, with index below WeaponCount().
    return fighter->characterWeapon->weaponHolder->GetChild(index)->gameObject();
}

int FighterStage::WeaponCount() { return static_cast<int>(WeaponCatalog::All().size()); }

const std::string& FighterStage::WeaponId(int index) { return WeaponCatalog::All()[static_cast<size_t>(index)].id; }

} // namespace vf
