/*
 * Builds a fight in two phases. Awake copies the chosen setup into the session, and Start reads it
 * back to create the arena, place the fighters, give them their looks and weapons and show the
 * sticks. Start therefore depends on Awake having filled the session. Each weapon is released
 * through its PauseWeapon right after both fighters are armed.
 */
#include "core/match/PracticeRun.h"

#include "arenas/MapController.h"
#include "core/match/FightSetup.h"
#include "core/match/PauseWeapon.h"
#include "core/match/SpawnPoints.h"
#include "core/rig/Character.h"
#include "core/rig/CharacterWeapon.h"
#include "core/sticks/DualJoystickTouchContoller.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "progression/GameData.h"
#include "progression/GameManager.h"
#include "progression/SaveGameData.h"
#include "services/TransformUtil.h"

namespace vf {
namespace {

// A random weapon is drawn from the real ones, as a match does.
int ChosenWeapon(int index) {
    GameData* data = GameData::Instance();
    // Index 0 asks for a random weapon, so the draw starts at 1; any other index passes through,
    // and without the game data 0 itself is returned.
    if (index != 0 || !data) return index;
    return Random::Range(1, static_cast<int>(data->Weapons.size()));
}

void Unpause(Character* fighter, int weaponIndex) {
    CharacterWeapon* weapons = fighter->characterWeapon;
    // The weapon is the holder's child at the given index; a missing holder, child or PauseWeapon
    // leaves nothing to release.
    Transform* weapon = weapons && weapons->weaponHolder ? weapons->weaponHolder->GetChild(weaponIndex) : nullptr;
    if (auto* pause = weapon ? weapon->gameObject()->GetComponent<PauseWeapon>() : nullptr) pause->UnPause();
}

} // namespace

void PracticeRun::Awake() {
    GameManager* session = GameManager::Instance();
    if (!session) return;
    const FightSetup& setup = FightSetup::Current();
    session->GameMode = GameMode::Versus; // both fighters answer to a stick, none to the computer
    session->MapUIIndex = setup.mapUIIndex;
    session->character1Picker = setup.fighter1;
    session->character2Picker = setup.fighter2;
}

void PracticeRun::Start() {
    GameManager* session = GameManager::Instance();
    if (!session || !fighter1 || !fighter2) {
        Log::Error("Practice: the session or the fighters are missing");
        return;
    }

    int arena = session->GetMapIndex();
    MapController* maps = MapController::Instance();
    // An index outside the list is only logged: the rest of the fight is still set up, without an
    // arena instance.
    if (maps && arena >= 0 && arena < static_cast<int>(maps->Maps.size())) maps->Maps[static_cast<size_t>(arena)].Instantiate();
    else Log::Error("Practice: arena " + std::to_string(arena) + " is not in the arena list");
    SpawnPoints::PlaceFighters(fighter1, fighter2, arena);
    TransformUtil::ActiveChild(backgrounds, arena);

    fighter1->SetColor(session->character1Picker);
    fighter1->SetFace(session->character1Picker, false);
    // Drawn once and kept, because SetWeapon and Unpause must get the same index; a second draw
    // from 0 could release a weapon the fighter does not hold.
    const int weapon1 = ChosenWeapon(session->character1Picker.weaponIndex);
    fighter1->SetWeapon(weapon1);
    fighter2->SetColor(session->character2Picker);
    fighter2->SetFace(session->character2Picker, false);
    const int weapon2 = ChosenWeapon(session->character2Picker.weaponIndex);
    fighter2->SetWeapon(weapon2);
    // No ready beat here: the weapons' skills work from the start.
    Unpause(fighter1, weapon1);
    Unpause(fighter2, weapon2);
    if (sticks) sticks->SetVisbleJoySticks(StickJoyMode::TwoPlayer, SaveGameData::IsJoyStickLeft().Value());
}

} // namespace vf
