/*
 * Runs a knockout bracket with the player in slot 0 and computer fighters in the rest. Who is
 * still in and who meets whom follow from the results each fighter holds: the unbeaten ones, taken
 * in slot order, pair up as neighbours. NewTournament builds the bracket, RecordPlayerMatch plays
 * a round, and SaveCharacters and LoadSavedCharacters carry it between launches. The state is
 * saved apart from the fighters, so CheckBracket tests that the two agree before a loaded bracket
 * is used.
 */
#include "progression/TournamentController.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "progression/Constants.h"
#include "progression/GameData.h"
#include "progression/GameManager.h"
#include "progression/PrefKey.h"
#include "progression/SaveGameData.h"

namespace vf {
namespace {

// Slots of the unbeaten fighters, in slot order.
std::vector<size_t> Unbeaten(const std::vector<TournamentCharacter>& bracket) {
    std::vector<size_t> slots;
    // Slot order fixes the pairing: neighbours in this list meet, and slot 0 comes first as long
    // as the player is unbeaten.
    for (size_t i = 0; i < bracket.size(); ++i)
        if (!bracket[i].isLosed()) slots.push_back(i);
    return slots;
}

// Earlier slot wins on a draw above one half; exactly one half goes to the later slot.
void Toss(TournamentCharacter& a, TournamentCharacter& b) {
    // Each side gains exactly one result, as the replay in CheckBracket demands.
    if (Random::Value() > 0.5f) {
        a.Win();
        b.Lose();
    } else {
        a.Lose();
        b.Win();
    }
}

std::string SlotName(size_t i) { return "slot " + std::to_string(i); }

} // namespace

TournamentState TournamentController::State() {
    return static_cast<TournamentState>(SaveGameData::TournamentSaveState().Value());
}
void TournamentController::SetState(TournamentState state) {
    SaveGameData::TournamentSaveState().SetValue(static_cast<int>(state));
}
TournamentMode TournamentController::Mode() {
    return static_cast<TournamentMode>(SaveGameData::TournamentSaveMode().Value());
}
void TournamentController::SetMode(TournamentMode mode) {
    SaveGameData::TournamentSaveMode().SetValue(static_cast<int>(mode));
}

std::vector<TournamentCharacter> TournamentController::GetJusthFightingCharacters() const {
    std::vector<TournamentCharacter> list;
    for (size_t slot : Unbeaten(characters)) list.push_back(characters[slot]);
    return list;
}

const TournamentCharacter* TournamentController::enemyCharacter() const {
    std::vector<size_t> slots = Unbeaten(characters);
    // If slot 0 beat slot 1 and slot 3 beat slot 2, the unbeaten begin 0, 3 and the enemy is slot
    // 3. The pointer lasts only until characters is refilled.
    return slots.size() < 2 ? nullptr : &characters[slots[1]];
}

int TournamentController::EnemyLevel() const {
    const TournamentCharacter* enemy = enemyCharacter();
    return enemy ? enemy->AiLevel : 1;
}

// The mode's number doubles as the opponents' starting level, so this has to run before
// NewTournament, which copies StartLevelAI into each opponent.
void TournamentController::SelectMode(TournamentMode mode) {
    SetMode(mode);
    switch (mode) {
    case TournamentMode::Easy:
    case TournamentMode::Normal:
    case TournamentMode::Hard: StartLevelAI = static_cast<int>(mode); break;
    }
}

int TournamentController::GetRewardCoin() const {
    // Switches on the raw stored number, so one that matches no mode pays 0.
    switch (SaveGameData::TournamentSaveMode().Value()) {
    case static_cast<int>(TournamentMode::Easy): return EasyRewardCoin;
    case static_cast<int>(TournamentMode::Normal): return NormalRewardCoin;
    case static_cast<int>(TournamentMode::Hard): return HardRewardCoin;
    default: return 0;
    }
}

// Stores the new state at once but builds the fighters only in memory; SaveCharacters has to
// follow for them to survive a restart.
void TournamentController::NewTournament() {
    Log::Info("New Tournament");
    SetState(TournamentState::Processing);
    SaveGameData::TournamentSecondChanged().SetValue(false);
    characters.clear();
    choicedColors.clear();
    choiedFaces.clear();
    choicedWeapons.clear();

    GameManager* session = GameManager::Instance();
    GameData* data = GameData::Instance();
    TournamentCharacter player;
    if (session) {
        player.picker = session->character1Picker;
        // The player's bracket face is fixed now, so the bracket shows the face that will fight.
        if (player.picker.faceIndex == 0) player.picker.faceIndex = session->GetPlayerRandomFaceIndex();
    }
    characters.push_back(player);

    const int colors = data ? static_cast<int>(data->Colors.size()) : 1;
    const int faces = data ? static_cast<int>(data->Faces.size()) : 1;
    const int weapons = data ? static_cast<int>(data->Weapons.size()) : 1;
    for (int slot = 1; slot < Constants::TOURNAMENT_PLAYER_NUMBER; ++slot) {
        TournamentCharacter fighter;
        fighter.Index = slot;
        fighter.AiLevel = StartLevelAI;
        fighter.picker.colorIndex = GetRandomIndex(colors, choicedColors);
        fighter.picker.faceIndex = GetRandomIndex(faces, choiedFaces);
        fighter.picker.weaponIndex = GetRandomIndex(weapons, choicedWeapons);
        characters.push_back(fighter);
    }
}

// The saved fighters stay in the store, but with the state at None CheckBracket refuses them.
void TournamentController::ResetTournament() {
    characters.clear();
    JustFighting = false;
    IsWinAMatch = false;
    StartLevelAI = 0;
    SetState(TournamentState::None);
    SetMode(TournamentMode::Easy);
}

void TournamentController::SaveCharacters() const {
    auto list = std::make_shared<TournamentCharacterList>();
    list->characters = characters;
    SaveGameData::tournamentCharacterList().SetValue(list);
}

std::string TournamentController::CheckBracket(const std::vector<TournamentCharacter>& bracket) const {
    const size_t count = Constants::TOURNAMENT_PLAYER_NUMBER;
    // Must come first: the code below indexes slots 0 to count - 1 without asking for the size
    // again.
    if (bracket.size() != count)
        return "it holds " + std::to_string(bracket.size()) + " fighters instead of " + std::to_string(count);
    const GameData* data = GameData::Instance();
    for (size_t i = 0; i < count; ++i) {
        const TournamentCharacter& c = bracket[i];
        if (c.Index != static_cast<int>(i))
            return SlotName(i) + " holds Index " + std::to_string(c.Index) + " (slots must be 0 to 15, once each, in order)";
        if (c.matchResutls.size() > static_cast<size_t>(Constants::TOURNAMENT_ROUND))
            return SlotName(i) + " has " + std::to_string(c.matchResutls.size()) + " results, more than there are rounds";
        // A defeat must be the last result: true, false passes and false, true is refused. The
        // replay below relies on this, since it drops a loser from alive without looking at later
        // results.
        auto loss = std::find(c.matchResutls.begin(), c.matchResutls.end(), false);
        if (loss != c.matchResutls.end() && loss + 1 != c.matchResutls.end())
            return SlotName(i) + " played on after a defeat";
        if (c.AiLevel < 0 || c.AiLevel > Constants::MAX_AI_LEVEL)
            return SlotName(i) + " has AiLevel " + std::to_string(c.AiLevel);
        if (data) {
            auto inside = [](int index, size_t size) { return index >= 0 && static_cast<size_t>(index) < size; };
            if (!inside(c.picker.colorIndex, data->Colors.size()) || !inside(c.picker.faceIndex, data->Faces.size()) ||
                !inside(c.picker.weaponIndex, data->Weapons.size()))
                return SlotName(i) + " wears a colour, face or weapon outside the catalogue";
        }
    }
    // Replay the rounds: every unbeaten fighter plays each round, and each pair has one winner.
    std::vector<size_t> alive(count);
    for (size_t i = 0; i < count; ++i) alive[i] = i;
    size_t round = 0;
    for (; round < static_cast<size_t>(Constants::TOURNAMENT_ROUND); ++round) {
        const auto played = [&](size_t slot) { return bracket[slot].matchResutls.size() > round; };
        const bool any = std::any_of(alive.begin(), alive.end(), played);
        // No survivor has a result for this round, so the bracket stops between two rounds, which
        // is a valid place to resume.
        if (!any) break;
        if (!std::all_of(alive.begin(), alive.end(), played))
            return "round " + std::to_string(round + 1) + " is played by some unbeaten fighters only";
        std::vector<size_t> winners;
        for (size_t k = 0; k + 1 < alive.size(); k += 2) {
            const bool a = bracket[alive[k]].matchResutls[round];
            const bool b = bracket[alive[k + 1]].matchResutls[round];
            if (a == b)
                return "in round " + std::to_string(round + 1) + " " + SlotName(alive[k]) + " and " + SlotName(alive[k + 1]) +
                       " did not have one winner";
            winners.push_back(a ? alive[k] : alive[k + 1]);
        }
        // Winners are collected in slot order, so the next pairs are the ones Unbeaten would give
        // during play.
        alive = std::move(winners);
    }
    const TournamentCharacter& player = bracket[0];
    switch (State()) {
    case TournamentState::Processing:
        // A running tournament needs a next match for the player, so a bracket saved after the
        // last win loads only once the state is Win.
        if (player.isLosed() || player.WinNumber() >= Constants::TOURNAMENT_ROUND)
            return "the tournament is stored as running but the player's matches are over";
        break;
    case TournamentState::Win:
        if (player.WinNumber() != Constants::TOURNAMENT_ROUND)
            return "the tournament is stored as won but the player has " + std::to_string(player.WinNumber()) + " wins";
        break;
    default: return "no tournament is stored as running";
    }
    return "";
}

bool TournamentController::LoadSavedCharacters() {
    const std::string key = PrefKey::TOURNAMENT_CHARACTER_LIST;
    std::shared_ptr<TournamentCharacterList> saved = SaveGameData::tournamentCharacterList().Value();
    // Copied, not moved: while the key is absent Value() returns the one default object that later
    // reads share.
    std::vector<TournamentCharacter> bracket = saved ? saved->characters : std::vector<TournamentCharacter>{};
    if (std::string problem = CheckBracket(bracket); !problem.empty()) {
        Log::Error("The saved tournament (" + key + ") cannot be played on: " + problem +
                   ". It is abandoned; start a new tournament from the selection screen.");
        ResetTournament();
        return false;
    }
    characters = std::move(bracket);
    return true;
}

// Reads the result from IsWinAMatch, which must be set first, and leaves saving and the stored
// state to the caller.
TournamentController::Outcome TournamentController::RecordPlayerMatch() {
    // The code below needs both: the player must be unbeaten to be slots[0], and slots[1] must
    // exist.
    if (characters.empty() || characters[0].isLosed() || enemyCharacter() == nullptr) {
        Log::Error("RecordPlayerMatch: the player has no match to record in this bracket; nothing is changed");
        return characters.empty() || characters[0].isLosed() ? Outcome::KnockedOut : Outcome::Won;
    }
    // Taken before any result is added, because each Lose shortens the unbeaten list. The
    // references below stay valid since no fighter is added or removed.
    std::vector<size_t> slots = Unbeaten(characters);
    TournamentCharacter& player = characters[slots[0]];
    TournamentCharacter& enemy = characters[slots[1]];
    if (IsWinAMatch) {
        player.Win();
        enemy.Lose();
    } else {
        player.Lose();
        enemy.Win();
    }
    // Starts at 2 because the first pair was the player's own: with eight unbeaten, the pairs at
    // 2-3, 4-5 and 6-7 are drawn.
    for (size_t k = 2; k + 1 < slots.size(); k += 2) Toss(characters[slots[k]], characters[slots[k + 1]]);
    if (IsWinAMatch)
        return player.matchResutls.size() >= static_cast<size_t>(Constants::TOURNAMENT_ROUND) ? Outcome::Won
                                                                                              : Outcome::NextRound;
    // With four rounds, a loss in the second leaves 4 - 2 = 2 to draw, which takes four unbeaten
    // fighters down to one.
    const int remaining = Constants::TOURNAMENT_ROUND - static_cast<int>(player.matchResutls.size());
    for (int r = 0; r < remaining; ++r) {
        // Listed anew each round, since the last tosses removed half; pairs start at 0 now that
        // the player is out.
        std::vector<size_t> round = Unbeaten(characters);
        for (size_t k = 0; k + 1 < round.size(); k += 2) Toss(characters[round[k]], characters[round[k + 1]]);
    }
    return Outcome::KnockedOut;
}

int TournamentController::FindChampion() const {
    // Starting at -1 lets a fighter with no wins be taken, and the strict comparison keeps the
    // earliest slot on a tie, so an unplayed bracket gives 0.
    int champion = 0, best = -1;
    for (const TournamentCharacter& c : characters)
        if (c.WinNumber() > best) {
            best = c.WinNumber();
            champion = c.Index;
        }
    return champion;
}

int TournamentController::GetRandomIndex(int count, const std::vector<int>& choicedList) {
    std::vector<int> free;
    // With count 4 and choicedList holding 1 and 3, free becomes 0, 2 and the draw below picks a
    // position in it, not the index itself.
    for (int i = 0; i < count; ++i)
        if (std::find(choicedList.begin(), choicedList.end(), i) == choicedList.end()) free.push_back(i);
    if (free.empty()) {
        Log::Error("GetRandomIndex: every entry of a list of " + std::to_string(count) + " is left out; 0 is used");
        return 0;
    }
    return free[static_cast<size_t>(Random::Range(0, static_cast<int>(free.size())))];
}

} // namespace vf
