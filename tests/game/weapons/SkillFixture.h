// Fighters armed with every catalogue weapon and its skill (WeaponBehaviours), on the flat ground
// of the rig tests; skill sounds land on a silent recording device and are counted by name.
#pragma once

#include <string>

#include "WeaponFixture.h"
#include "core/match/MatchStats.h"
#include "core/match/PauseWeapon.h"
#include "core/sticks/JoystickBase.h"
#include "core/sticks/LeftJoystick.h"
#include "core/sticks/RightJoystick.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "services/SoundManager.h"
#include "weapons/build/WeaponBehaviours.h"

namespace vf::test {

class SkillTest : public WeaponTest {
protected:
    void SetUp() override {
        device = new NullAudioDevice();
        rt.Add(std::make_unique<AudioSystem>(std::unique_ptr<AudioDevice>(device), std::make_unique<SoundBank>()));
        GameObject* services = GameObject::Create("Services");
        services->AddComponent<AudioSource>()->playOnAwake = false;
        services->AddComponent<SoundManager>();
        WeaponTest::SetUp();
        MatchStats::Reset();
        Step(); // the sound manager takes its source
    }

    // Weapons built as the factory builds them, each given its skill once.
    Character* AddSkilledFighter(bool playerTwo, float x) {
        FighterOptions options;
        options.playerTwo = playerTwo;
        options.spawn = {x, 0};
        options.buildWeapons = [](const WeaponMount& mount) {
            WeaponFactory::BuildAll(mount);
            for (Transform* child : mount.holder->children())
                if (!child->gameObject()->GetComponent<PauseWeapon>())
                    WeaponBehaviours::Attach(child->gameObject()->name(), child->gameObject(), mount);
        };
        return FighterPrefab::Build(*rig, options);
    }

    static int IndexOf(const std::string& id) {
        for (int i = 0; i < WeaponCount(); ++i)
            if (WeaponId(i) == id) return i;
        ADD_FAILURE() << "no weapon " << id;
        return 0;
    }
    // Shows the weapon in the fighter's hand.
    static GameObject* Arm(Character* fighter, const std::string& id) {
        fighter->SetWeapon(IndexOf(id));
        return WeaponObject(fighter, IndexOf(id));
    }
    static void StartFight(GameObject* weapon) { weapon->GetComponent<PauseWeapon>()->UnPause(); }

    // Holds a stick so that the very next step sees it (the sticks are otherwise fed after the
    // physics steps of a frame).
    void Stick(StickSide side, Vector2 direction) {
        Hold(side, direction);
        JoystickBase* stick = side == StickSide::Left ? static_cast<JoystickBase*>(sticks->leftJoystick)
                                                      : static_cast<JoystickBase*>(sticks->rightJoystick);
        stick->FeedVirtual(direction, direction.SqrMagnitude() > 0);
    }

    int Sounds(const std::string& name) const {
        int n = 0;
        for (const auto& p : device->Played()) n += p.name == name ? 1 : 0;
        return n;
    }

    NullAudioDevice* device = nullptr;
};

} // namespace vf::test
