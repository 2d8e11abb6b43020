/*
 * Runs a whole fight without window or sound by building a private runtime, filling in the session
 * and loading the fight scene. After construction the caller checks Ready and then calls Step
 * repeatedly; each step ticks the runtime, finds the current controller again and updates the
 * measurements. Results arrive by two routes: game events set the winner, reason and Survival
 * score, while Step samples distance and posture. The settings store, input feed and game events
 * are reached through static calls, so the destructor has to detach from them.
 */
#include "app/SimulatedMatch.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/FightScene.h"
#include "app/SceneRegistry.h"
#include "app/ServicesPrefab.h"
#include "core/control/PlayerDirection.h"
#include "core/match/GameBegin.h"
#include "core/rig/Character.h"
#include "core/survival/Ai_HP.h"
#include "core/survival/SurvivalMap.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/EventSystem.h"
#include "progression/GameManager.h"
#include "progression/SaveGameData.h"
#include "progression/TournamentController.h"
#include "arenas/MapController.h"
#include "services/GameSceneManager.h"
#include "ui/dialogs/TournamentContineDialog.h"

namespace vf {
namespace {

float Tilt(const Character* c) {
    // fmod keeps the sign of its input, so the angle first falls between -360 and 360 and is then
    // folded to the short way round. 350 becomes -10 and gives 10; -200 becomes 160. The result
    // lies between 0 and 180.
    float a = std::fmod(c->Corps1->transform()->eulerZ(), 360.0f);
    if (a > 180) a -= 360;
    if (a < -180) a += 360;
    return std::fabs(a);
}

} // namespace

SimulatedMatch::SimulatedMatch(const SimulatedMatchSettings& settings, uint64_t seed) : settings_(settings) {
    // The in-memory store goes in before the runtime exists and comes out after it is destroyed,
    // so settings used by the match stay within that span.
    PlayerPrefs::Install(SettingsStore::OpenInMemory());
    InputFeed::Reset();
    runtime_ = std::make_unique<Runtime>(seed);
    Runtime& rt = *runtime_;
    rt.Add(std::make_unique<AudioSystem>(std::make_unique<NullAudioDevice>(), std::make_unique<SoundBank>()));
    // Nothing is drawn and no finger touches a simulated match.
    EventSystem::Of(rt).SetWalkOnlyForInput(true);
    // The standard scenes go in first; the fight is then registered again under the same index,
    // with a builder that also sets up the drivers.
    SceneRegistry::RegisterScenes(rt.scenes());
    // The fight scene as the game builds it, with the computer put at the sticks before its
    // components wake: the first match and every replay alike.
    rt.scenes().RegisterScene(GameSceneManager::GAMEPLAY_SCENE, "Fight", [this] {
        FightScene::Built built = FightScene::Build();
        DriveFighters(built.fighter1, built.fighter2);
    });
    {
        BuildScope scope;
        ServicesPrefab::Build();
    }
    // These values replace what ServicesPrefab took from the FightSetup, and they must be in place
    // before LoadScene builds the fight.
    GameManager* session = GameManager::Instance();
    session->GameMode = settings.mode;
    session->AiLevel = settings.level2;
    // MapUIIndex keeps 0 for random and counts arenas from 1, so map -1 becomes 0 and map 4
    // becomes 5.
    session->MapUIIndex = settings.map >= 0 ? settings.map + 1 : 0;
    session->TwoPlayerSurvival = settings.twoPlayers;
    session->character1Picker = {0, settings.weapon1, 0};
    session->character2Picker = {1, settings.weapon2, 0};
    // Comes after the pickers are set, because the bracket overwrites them with its own fighters.
    if (settings.mode == GameMode::Tournament) SetUpBracket();
    rt.scenes().LoadScene(GameSceneManager::GAMEPLAY_SCENE);

    GameBegin* match = GameBegin::Instance;
    // Leaving here keeps ready_ false and the subscription ids at -1, which tells the destructor
    // there is nothing to unsubscribe.
    if (!match || !match->Character1 || !match->Character2) {
        Log::Error("sim: the fight scene did not set up a match");
        return;
    }
    match_ = match;
    ready_ = true;

    offerSubscription_ = GameBegin::SurvivalContinueOffered().Subscribe([this] {
        continuePending_ = true;
        reason_ = GameBegin::Instance && GameBegin::Instance->endedByHealth ? "health" : "killzone";
    });
    runSubscription_ = GameBegin::SurvivalRunEnded().Subscribe([this](int score) {
        runEnded_ = true;
        score_ = score;
        reason_ = GameBegin::Instance && GameBegin::Instance->endedByHealth ? "health" : "killzone";
    });
    subscription_ = GameBegin::MatchEnded().Subscribe([this](bool player1Win) {
        ++matchesEnded_;
        // Only the first match decides winner_ and its reason; later replays just raise
        // matchesEnded_.
        if (winner_) return;
        winner_ = player1Win ? 1 : 2;
        reason_ = GameBegin::Instance && GameBegin::Instance->endedByHealth ? "health" : "killzone";
    });
}

void SimulatedMatch::SetUpBracket() const {
    TournamentController* bracket = TournamentController::Instance();
    GameManager* session = GameManager::Instance();
    if (settings_.bracket.empty()) {
        bracket->SelectMode(settings_.difficulty);
        bracket->NewTournament();
    } else {
        // A bracket from the settings is continued as it stands instead of being drawn anew. This
        // is how a tournament passes from one SimulatedMatch to the next.
        bracket->characters = settings_.bracket;
        TournamentController::SetState(TournamentState::Processing);
        bracket->SelectMode(settings_.difficulty);
    }
    // The player fights as the bracket shows it, the opponent as its slot is dressed.
    session->character1Picker = bracket->characters[0].picker;
    // With no enemy in the bracket, fighter 2 keeps the picker made from weapon2 in the
    // constructor.
    if (const TournamentCharacter* enemy = bracket->enemyCharacter()) session->character2Picker = enemy->picker;
    const int arenas = static_cast<int>(MapController::Instance()->Maps.size());
    // RandomMapIndex counts from 0, so map 4 stays 4 here although MapUIIndex holds 5.
    bracket->RandomMapIndex = settings_.map >= 0 ? settings_.map : Random::Range(0, arenas);
    SaveGameData::TournamentSecondChanged().SetValue(true);
}

void SimulatedMatch::DriveFighters(Character* fighter1, Character* fighter2) const {
    // Runs inside the scene's builder, before the constructor checks the match, so missing
    // fighters must be tolerated here.
    if (!fighter1 || !fighter2) return;
    if (settings_.level1) {
        PlayerDirection* arm1 = fighter1->playerDirection;
        arm1->autopilotTarget = fighter2->Corps1;
        arm1->autopilotLevel = *settings_.level1;
    }
    // In Versus nobody holds the second stick either: the computer plays it at its level.
    if (settings_.mode == GameMode::Versus) fighter2->playerDirection->AiMaster = true;
    if (settings_.mode == GameMode::Survival && settings_.level1 && settings_.twoPlayers) {
        fighter2->playerDirection->autopilotTarget = fighter1->Corps1;
        fighter2->playerDirection->autopilotLevel = *settings_.level1;
    }
}

void SimulatedMatch::AimAtOpponents() {
    if (!settings_.level1) return;
    SurvivalMap* course = SurvivalMap::Instance;
    if (!course) return;
    // Collected afresh on each call, so the search follows the opponents as the course changes and
    // no stale pointers are kept between steps.
    const std::vector<Ai_HP*> opponents = course->gameObject()->GetComponentsInChildren<Ai_HP>();
    for (Character* fighter : {match_->Character1.Get(), match_->Character2.Get()}) {
        if (!fighter || !fighter->gameObject()->activeSelf()) continue;
        const Vector2 at = fighter->Corps1->transform()->position().xy();
        GameObject* nearest = nullptr;
        float best = 1e9f;
        for (Ai_HP* opponent : opponents) {
            if (opponent->HasTouch) continue;
            const float d = Vector2::Distance(opponent->transform()->position().xy(), at);
            if (d < best) {
                best = d;
                nearest = opponent->gameObject();
            }
        }
        // With opponents at distances 12, 7 and 9 the one at 7 becomes the target. If none
        // qualifies, the previous target stays.
        if (nearest) fighter->playerDirection->autopilotTarget = nearest;
    }
}

void SimulatedMatch::AnswerContinue() {
    if (!settings_.takeContinue || !continuePending_) return;
    // Cleared before the answer is raised, so a new offer made while the answer is being handled
    // is not wiped out.
    continuePending_ = false;
    continued_ = *settings_.takeContinue;
    // Answered as the continue dialog would: a simulated player who takes the continue watches
    // the video to its end.
    TournamentContineDialog::OnContinueComplete().Raise(continued_ ? TournamentContinueState::WatchedVideo
                                                                   : TournamentContinueState::Skip);
}

SimulatedMatch::~SimulatedMatch() {
    // The handlers capture this object, so they are removed before it goes. The runtime is then
    // reset by hand, since as a member it would otherwise outlive the Uninstall call below.
    if (subscription_ >= 0) GameBegin::MatchEnded().Unsubscribe(subscription_);
    if (offerSubscription_ >= 0) GameBegin::SurvivalContinueOffered().Unsubscribe(offerSubscription_);
    if (runSubscription_ >= 0) GameBegin::SurvivalRunEnded().Unsubscribe(runSubscription_);
    runtime_.reset();
    PlayerPrefs::Uninstall();
}

void SimulatedMatch::Step() {
    runtime_->Tick(Runtime::kFixedDeltaTime);
    // Stepped on past its end the match is replayed: a new scene with its own controller.
    match_ = GameBegin::Instance;
    if (!match_ || !match_->Character1 || !match_->Character2) return;
    if (settings_.mode == GameMode::Survival && !runEnded_) {
        // The fighters stand on the course's start once the match has set itself up (first step).
        if (!startKnown_) startX_ = match_->Character1->Corps1->transform()->position().x;
        startKnown_ = true;
        AnswerContinue();
        AimAtOpponents();
        // Keeps the furthest point reached: from a start at -3, reaching 9 gives 12, and falling
        // back to 5 leaves it at 12. It never drops below 0.
        distance_ = std::max(distance_, match_->Character1->Corps1->transform()->position().x - startX_);
    }
    // Steps in which fighter 1's rib is still constrained are left out, so the wait before a fight
    // does not count as upright time.
    if (match_->Character1->rib->constraints() != RigidbodyConstraints2D::None) return;
    ++fighting_;
    if (Tilt(match_->Character1) <= 45) ++upright1_;
    if (Tilt(match_->Character2) <= 45) ++upright2_;
}

int64_t SimulatedMatch::steps() const { return runtime_->fixedStepCount(); }

double SimulatedMatch::upright(int fighter) const {
    // Before any fighting step the share is 1, which also avoids dividing by zero. Later, 300
    // upright steps out of 400 give 0.75.
    if (!fighting_) return 1;
    return static_cast<double>(fighter == 1 ? upright1_ : upright2_) / static_cast<double>(fighting_);
}

int SimulatedMatch::score() const {
    if (runEnded_ || !match_) return score_;
    return match_->survialeScore; // a run still going when time ran out
}

int SimulatedMatch::map() const { return match_ ? match_->MapIndex() : -1; }

int SimulatedMatch::weapon(int fighter) const {
    if (!match_) return 0;
    return fighter == 1 ? match_->weaponIndex1 : match_->weaponIndex2;
}

} // namespace vf
