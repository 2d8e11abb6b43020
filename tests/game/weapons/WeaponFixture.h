// Fighters armed with every catalogue weapon, on the flat ground of the rig tests.
#pragma once

#include "core/rig/CharacterWeapon.h"
#include "game/core/RigFixture.h"
#include "platform/physics/HingeJoint2D.h"
#include "weapons/build/WeaponCatalog.h"
#include "weapons/build/WeaponFactory.h"
#include "weapons/build/WeaponGrip.h"

namespace vf::test {

// Gives each test a freshly loaded catalogue and a way to build armed fighters from it.
class WeaponTest : public RigTest {
protected:
    // The rig comes first, then the catalogue, which must be loaded before a fighter is armed. A
    // failed load is fatal, so the test body does not run.
    void SetUp() override {
        RigTest::SetUp();
        auto loaded = WeaponCatalog::Load();
        ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    }

    Character* AddArmedFighter(bool playerTwo, float x) {
        FighterOptions options;
        options.playerTwo = playerTwo;
        options.spawn = {x, 0};
        options.buildWeapons = WeaponFactory::BuildAll;
        return FighterPrefab::Build(*rig, options);
    }

    static Transform* Holder(Character* fighter) { return fighter->characterWeapon->weaponHolder; }
    // The index is the catalogue index, and it must be below the holder's child count.
    static GameObject* WeaponObject(Character* fighter, int index) {
        return Holder(fighter)->GetChild(index)->gameObject();
    }
    // Includes the empty entry 0, so loops over real weapons run from 1 to this count, exclusive.
    static int WeaponCount() { return static_cast<int>(WeaponCatalog::All().size()); }
    static const std::string& WeaponId(int index) { return WeaponCatalog::All()[static_cast<size_t>(index)].id; }
};

} // namespace vf::test
