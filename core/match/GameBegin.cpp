/*
 * Turns the session's choices into a running fight, and its end into timed follow-ups. Awake
 * subscribes to the scene loader, the health bar setting and the continue dialog. Start builds the
 * match and pins the fighters; then Start itself or the end of loading begins the ready beat,
 * whose completion releases them. OnGameEnd branches on the mode: a result followed by delayed
 * coroutines, a continue offer, or the end of a Survival run. An offer leaves the match undecided
 * until the answer arrives, and continueOffered_ lets one answer through per offer.
 */
#include "core/match/GameBegin.h"

#include <algorithm>
#include <cctype>

#include "arenas/ArenaLayout.h"
#include "arenas/MapController.h"
#include "arenas/RandomBackgrounds.h"
#include "core/camera/cameraDualJoystick.h"
#include "core/match/FightImpact.h"
#include "core/match/MatchStats.h"
#include "core/match/PauseWeapon.h"
#include "core/match/ReadyFightingAnimation.h"
#include "core/match/SpawnPoints.h"
#include "core/match/barre.h"
#include "core/match/endgame.h"
#include "core/rig/Character.h"
#include "core/rig/CharacterWeapon.h"
#include "core/rig/FighterPrefab.h"
#include "core/sticks/DualJoystickTouchContoller.h"
#include "core/survival/SurvivalMap.h"
#include "core/survival/SurvivalMapPrefab.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "platform/physics/Rigidbody2D.h"
#include "progression/GameData.h"
#include "progression/GameManager.h"
#include "progression/HighScore.h"
#include "progression/SaveGameData.h"
#include "progression/TournamentController.h"
#include "services/AdHelper.h"
#include "services/FireBaseController.h"
#include "services/GameSceneManager.h"
#include "services/SoundManager.h"
#include "services/TransformUtil.h"
#include "ui/Widgets.h"
#include "ui/dialogs/SurvivalEndDialog.h"
#include "ui/dialogs/TournamentContineDialog.h"

namespace vf {
namespace {

// Without a session the scene counts as a Single match, so callers need no null check of their
// own.
GameMode Mode() {
    GameManager* session = GameManager::Instance();
    return session ? session->GameMode : GameMode::Single;
}

barre* BarBelow(GameObject* holder) { return holder ? holder->GetComponentInChildren<barre>(true) : nullptr; }

// Weapons are small and meet the fighters' colours and every arena's: an ink outline on each part
// of the one in hand keeps its shape readable in a clinch.
constexpr float kWeaponOutline = 0.07f;

void OutlineWeapon(Character* fighter, int weaponIndex) {
    // The weapon index doubles as the child index under weaponHolder, here and in UnpauseWeapon,
    // so the holder's children must keep the order of the weapon list.
    if (!fighter || !fighter->characterWeapon || !fighter->characterWeapon->weaponHolder) return;
    Transform* weapon = fighter->characterWeapon->weaponHolder->GetChild(weaponIndex);
    if (!weapon) return;
    for (SpriteRenderer* sprite : weapon->gameObject()->GetComponentsInChildren<SpriteRenderer>(true)) {
        // Raises thin outlines only: a part at 0.02 goes to 0.07, while one at 0.1 keeps its 0.1.
        sprite->outlineWidth = std::max(sprite->outlineWidth, kWeaponOutline);
        sprite->outlineColor = Palette::Ink;
    }
}

void NameWeapon(GameObject* healthBar, int weaponIndex) {
    Transform* label = healthBar ? healthBar->transform()->Find("WeaponLabel") : nullptr;
    Text* text = label ? label->gameObject()->GetComponent<Text>() : nullptr;
    GameData* data = GameData::Instance();
    // An index outside the weapon list leaves the label with the text it had.
    if (!text || !data || weaponIndex < 0 || weaponIndex >= static_cast<int>(data->Weapons.size())) return;
    std::string name = data->Weapons[static_cast<size_t>(weaponIndex)].Name;
    // A name such as war_axe is shown as WAR AXE. The cast to unsigned char is needed because
    // toupper is undefined for negative char values.
    for (char& c : name) c = c == '_' ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    text->text = name;
}

} // namespace

Event<bool>& GameBegin::MatchEnded() {
    // Built on first use and separate for each thread, so a listener hears only the matches run on
    // the thread it subscribed from. The two events below work the same way.
    thread_local Event<bool> event;
    return event;
}

Event<>& GameBegin::SurvivalContinueOffered() {
    thread_local Event<> event;
    return event;
}

Event<int>& GameBegin::SurvivalRunEnded() {
    thread_local Event<int> event;
    return event;
}

void GameBegin::Awake() {
    Instance = this;
    // The handlers capture this, so their ids are kept for OnDestroy to remove them.
    loadingSubscription_ = GameSceneManager::OnLoadingComplete().Subscribe([this] { GameSceneManager_OnLoadingComplete(); });
    healthBarSubscription_ =
        SaveGameData::IsShowHealthBar().OnValueChange.Subscribe([this](bool show) { IsShowHealthBar_OnValueChange(show); });
    GameManager* session = GameManager::Instance();
    if (session && session->GameMode == GameMode::Single)
        FireBaseController::PushEventLevelAI_SingleMode_MATCH(session->AiLevel);
    if (session && session->GameMode == GameMode::Tournament) ++AdHelper::TournamentCount;
    continueSubscription_ = TournamentContineDialog::OnContinueComplete().Subscribe(
        [this](TournamentContinueState state) { TournamentContineDialog_OnContinueComplete(state); });
}

void GameBegin::OnDestroy() {
    // These events outlive the controller; a handler left behind would call into a destroyed
    // object.
    GameSceneManager::OnLoadingComplete().Unsubscribe(loadingSubscription_);
    SaveGameData::IsShowHealthBar().OnValueChange.Unsubscribe(healthBarSubscription_);
    // This one is made in Start, so the id is still 0 if the controller is destroyed before Start
    // has run.
    if (readySubscription_) ReadyFightingAnimation::OnAnimationComplete().Unsubscribe(readySubscription_);
    TournamentContineDialog::OnContinueComplete().Unsubscribe(continueSubscription_);
    // Cleared only if it still points here, so that a controller which has already taken over is
    // not wiped out.
    if (Instance == this) Instance = nullptr;
}

void GameBegin::Start() {
    // Cleared before anything else, so the counts of the match before do not carry over; the
    // first-match hints read the skill count as something done in this match.
    MatchStats::Reset();
    SetupJoyStick();
    InitGame();
    DisplayerHealthBar();
    // Pinned once InitGame has placed and armed the fighters; ReadyComplete releases them.
    PinFighters(true);
    // Subscribed before the beat can start below, so its completion cannot be missed.
    readySubscription_ = ReadyFightingAnimation::OnAnimationComplete().Subscribe([this] { ReadyComplete(); });
    // A fight scene that was not loaded by the scene loader (the game started in it) gets no
    // loading-complete call: the ready beat starts at once.
    if (!GameSceneManager::Instance() || !GameSceneManager::Instance()->IsLoading()) StartReadyBeat();
}

void GameBegin::SetupJoyStick() {
    DualJoystickTouchContoller* sticks = DualJoystickTouchContoller::Instance;
    if (!sticks) return;
    GameManager* session = GameManager::Instance();
    // Versus has two players by definition; in Survival the session decides. Other modes get the
    // one-player layout.
    bool twoPlayers = Mode() == GameMode::Versus || (Mode() == GameMode::Survival && session && session->TwoPlayerSurvival);
    sticks->SetVisbleJoySticks(twoPlayers ? StickJoyMode::TwoPlayer : StickJoyMode::OnePlayer,
                               SaveGameData::IsJoyStickLeft().Value());
}

void GameBegin::InitGame() {
    GameManager* session = GameManager::Instance();
    Log::Info(std::string("Init Game: ") + GameModeName(Mode()));
    // Without a session or one of the fighters nothing is set up: no looks, no weapons and no
    // arena.
    if (!session || !Character1 || !Character2) return;
    Character1->SetColor(session->character1Picker);
    Character1->SetFace(session->character1Picker, false);
    Character2->SetColor(session->character2Picker);
    if (Mode() == GameMode::Tournament) {
        Log::Info("TOURNAMENT AI weapon Index: " + std::to_string(session->character2Picker.weaponIndex));
        Log::Info("TOURNAMENT AI face Index: " + std::to_string(session->character2Picker.faceIndex));
        Log::Info("TOURNAMENT AI color Index: " + std::to_string(session->character2Picker.colorIndex));
    }
    Character2->SetFace(session->character2Picker, Mode() == GameMode::Single);
    // Runs for every mode, before the arena is built. It sets weaponIndex1 and weaponIndex2, which
    // ReadyComplete uses later.
    SetWeaponCharacterWeapons(session->character1Picker, session->character2Picker);
    switch (Mode()) {
    case GameMode::Survival: CreateSurvivalMap(); break;
    case GameMode::Single:
    case GameMode::Versus:
    case GameMode::Tournament: // its own arena comes with the bracket's draw
        CreateVsModeMap();
        break;
    }
}

void GameBegin::CreateSurvivalMap() {
    // The boundaries belong to the duel arenas; CreateVsModeMap switches them on.
    if (MapBoundaires) MapBoundaires->SetActive(false);
    MapController* maps = MapController::Instance();
    // Checked before anything is built, so a missing course leaves the fighters and the background
    // as they were.
    if (!maps || maps->SurrvialMaps.empty() || !maps->SurrvialMaps.front()) {
        Log::Error("Init Game: there is no Survival course among the map templates");
        return;
    }
    maps->SurrvialMaps.front().Instantiate();
    GameManager* session = GameManager::Instance();
    const bool two = session && session->TwoPlayerSurvival;
    Character1->gameObject()->SetActive(true);
    // In a solo run fighter 2 stays in the scene but inactive.
    Character2->gameObject()->SetActive(two);
    if (two) SetCharacterLayerInSurvial();
    if (const ArenaLayout* course = SurvivalMapPrefab::Layout()) {
        // Both players start on the left of the course, the second just behind the first.
        const Vector2 start = course->spawns[0];
        Character1->transform()->SetPosition({start.x, start.y, 0});
        // With a start at x = -10 the second player stands at x = -14, at the same height.
        Character2->transform()->SetPosition({start.x - 4, start.y, 0});
    }
    // The Survival background is found by its name, while a duel picks its background by arena
    // index.
    if (survivalBackground) {
        Transform* holder = survivalBackground->transform();
        for (int i = 0; i < holder->childCount(); ++i)
            if (holder->GetChild(i)->gameObject()->name() == SurvivalMapPrefab::kBackgroundName)
                TransformUtil::ActiveChild(holder, i);
    }
}

void GameBegin::SetCharacterLayerInSurvial() {
    if (!Character2) return;
    // Goes through the whole hierarchy because each object has a layer of its own. Objects on
    // other layers than fighter 2's two keep theirs.
    for (Transform* t : Character2->gameObject()->GetComponentsInChildren<Transform>(true)) {
        GameObject* go = t->gameObject();
        if (go->layer() == FighterPrefab::kSideLayer2) go->SetLayer(FighterPrefab::kSideLayer1);
        else if (go->layer() == FighterPrefab::kSecondLayer2) go->SetLayer(FighterPrefab::kSecondLayer1);
    }
}

void GameBegin::OfferSurvivalContinue() {
    // Set when the offer is made, not when it is accepted, so the next loss finds it true and ends
    // the run. Tournament matches use the same saved flag.
    SaveGameData::TournamentSecondChanged().SetValue(true);
    // Must be set before ShowContinueOffer: with no dialog that call answers with a skip at once,
    // and the answer would be ignored if no offer were on record.
    continueOffered_ = true;
    SurvivalContinueOffered().Raise();
    // At once: the course and its chasers run on behind the offer, with no knock-out beat.
    ShowContinueOffer();
}

void GameBegin::RescureSurvivalPlayer() {
    // Resumes the run in place, without reloading the scene: the end-of-match flags are cleared,
    // fighter 1's weapon gets back its collisions and the health is refilled.
    STOP = false;
    endedByHealth = false;
    if (Character1) Character1->EnableCollisionWeapon();
    if (SurvivalMap::Instance) SurvivalMap::Instance->SetFullHp();
}

void GameBegin::EndSurvialGame() {
    FireBaseController::PushEvent(FireBaseController::SURVIVAL_MODE_FAIL);
    if (Character1) Character1->RemoveCollisionWeapon();
    if (loseText) loseText->SetActive(true);
    SoundManager::PlayOneShot(loseSound, 1);
    // Raised at once with the score, ahead of the results dialog.
    SurvivalRunEnded().Raise(survialeScore);
    // With the default delayEndGameTime of 3 the results come 2.5 seconds later, which leaves the
    // lose text on screen alone for that time.
    StartCoroutine(ShowSurvivalEndAfter(delayEndGameTime - 0.5f));
}

Routine GameBegin::ShowSurvivalEndAfter(float seconds) {
    co_await WaitForSeconds(seconds);
    // Submitted before the dialog is looked up, so the score is handed in even when there is no
    // dialog to show it.
    const int best = HighScore::Submit(survialeScore);
    if (AdHelper* ads = AdHelper::Instance()) ads->ShowAds();
    if (SurvivalEndDialog* results = SurvivalEndDialog::Instance()) {
        results->SetInformation(best, survialeScore);
        results->Open();
    } else {
        Log::Error("Survival end: the results dialog is not built; the run's best score " + std::to_string(best) +
                   " is saved");
    }
}

void GameBegin::SetWeaponCharacterWeapons(const CharacterPicker& picker1, const CharacterPicker& picker2) {
    GameData* data = GameData::Instance();
    int count = data ? static_cast<int>(data->Weapons.size()) : 0;
    // Kept as members because the weapons are unpaused much later, after the ready beat, and a
    // random pick has to be the same one then.
    weaponIndex1 = picker1.weaponIndex;
    weaponIndex2 = picker2.weaponIndex;
    // Index 0 means that no weapon was picked. The draw starts at 1, so it does not give 0 back.
    if (weaponIndex1 == 0) weaponIndex1 = Random::Range(1, count);
    if (weaponIndex2 == 0) weaponIndex2 = Random::Range(1, count);
    GameManager* session = GameManager::Instance();
    // Overrides fighter 2's own pick or draw: with 4 and 7 chosen, both fight with 4. It has to
    // come after the draws, so that a random first weapon is shared too.
    if (session && session->RandomSameWeapon) weaponIndex2 = weaponIndex1;
    Character1->SetWeapon(weaponIndex1);
    Character2->SetWeapon(weaponIndex2);
    OutlineWeapon(Character1, weaponIndex1);
    OutlineWeapon(Character2, weaponIndex2);
    NameWeapon(LeftHealthBar, weaponIndex1);
    NameWeapon(RightHealthBar, weaponIndex2);
}

void GameBegin::CreateVsModeMap() {
    GameManager* session = GameManager::Instance();
    // Read once and kept for the match: with a random arena, asking the session again could name a
    // different one. MapIndex hands out this stored value.
    mapIndex_ = session ? session->GetMapIndex() : 0;
    // A tournament match is fought where the bracket drew it.
    if (Mode() == GameMode::Tournament && TournamentController::Instance())
        mapIndex_ = TournamentController::Instance()->RandomMapIndex;
    MapController* maps = MapController::Instance();
    // An index outside the list is logged and no arena is built, but the fighters are still placed
    // and the boundaries still switched on.
    if (maps && mapIndex_ >= 0 && mapIndex_ < static_cast<int>(maps->Maps.size()))
        maps->Maps[static_cast<size_t>(mapIndex_)].Instantiate();
    else
        Log::Error("Init Game: arena " + std::to_string(mapIndex_) + " is not in the arena list");
    SpawnPoints::PlaceFighters(Character1, Character2, mapIndex_);
    // The backgrounds are children in the same order as the arena list, so one index serves both.
    if (randomBackground) TransformUtil::ActiveChild(randomBackground->transform(), mapIndex_);
    if (MapBoundaires) MapBoundaires->SetActive(true);
}

void GameBegin::DisplayerHealthBar() {
    // Survival keeps its health in SurvivalMap, so the duel bars are switched off whatever the
    // setting says.
    if (Mode() == GameMode::Survival) {
        if (LeftHealthBar) LeftHealthBar->SetActive(false);
        if (RightHealthBar) RightHealthBar->SetActive(false);
        return;
    }
    // In a duel the setting only changes the bars' alpha. Their objects stay active, so the
    // setting can bring them back in the middle of a match.
    float alpha = SaveGameData::IsShowHealthBar().Value() ? 1.0f : 0.0f;
    for (GameObject* holder : {LeftHealthBar, RightHealthBar})
        if (barre* bar = BarBelow(holder)) bar->SetAlphaHP(alpha);
}

// The argument is not used: DisplayerHealthBar reads the setting itself and also keeps the bars
// off in Survival.
void GameBegin::IsShowHealthBar_OnValueChange(bool) { DisplayerHealthBar(); }

void GameBegin::PinFighters(bool pinned) {
    // Releasing sets the constraints to exactly None, which is what FirstMatchHints tests to tell
    // that the fight has begun. A constraint left on here would keep the hints hidden.
    for (Character* c : {Character1, Character2})
        if (c && c->rib)
            c->rib->SetConstraints(pinned ? RigidbodyConstraints2D::FreezeAll : RigidbodyConstraints2D::None);
}

void GameBegin::StartReadyBeat() {
    // Both Start and the loader's call can ask for the beat; the first one wins, so it is not
    // played twice.
    if (readyStarted_) return;
    readyStarted_ = true;
    if (fightingAnimation) fightingAnimation->SetActive(true);
    else ReadyComplete(); // a scene without the beat starts fighting at once
}

void GameBegin::GameSceneManager_OnLoadingComplete() { StartReadyBeat(); }

void GameBegin::ReadyFightingAnimation_OnAnimationComplete() { ReadyComplete(); }

void GameBegin::UnpauseWeapon(Character* fighter, int weaponIndex) {
    if (!fighter || !fighter->characterWeapon || !fighter->characterWeapon->weaponHolder) return;
    Transform* weapon = fighter->characterWeapon->weaponHolder->GetChild(weaponIndex);
    if (!weapon) return;
    // A weapon without a PauseWeapon component needs no release and is left alone.
    if (auto* pause = weapon->gameObject()->GetComponent<PauseWeapon>()) pause->UnPause();
}

void GameBegin::ReadyComplete() {
    // Also reached straight from StartReadyBeat in a scene without the beat, hence the null check.
    if (fightingAnimation) fightingAnimation->SetActive(false);
    PinFighters(false);
    UnpauseWeapon(Character1, weaponIndex1);
    UnpauseWeapon(Character2, weaponIndex2);
}

void GameBegin::OnGameEnd(bool isPlayer1Win) {
    GameMode mode = Mode();
    Log::Info(std::string("On Game End: ") + GameModeName(mode) + " " + (isPlayer1Win ? "Player1 win" : "Player2 win"));
    if (mode == GameMode::Survival) {
        if (isPlayer1Win) return; // only fighter 1 can lose a run
        // The first loss finds the flag false and makes the offer, which sets it; a loss after a
        // rescue finds it true and ends the run.
        if (SaveGameData::TournamentSecondChanged().Value()) EndSurvialGame();
        else OfferSurvivalContinue();
        return;
    }
    // A fighter killed by a surface may still have health left, so the bar is emptied to agree
    // with the result.
    if (barre* loser = BarBelow(isPlayer1Win ? RightHealthBar : LeftHealthBar)) loser->HpToZero();

    // A tournament match lost for the first time offers one continue instead of ending.
    const bool tournament = mode == GameMode::Tournament;
    // Leaves before MatchEnded is raised, since the match is not decided yet. A skip raises it
    // from the answer's handler, and a watched video replays the match.
    if (tournament && !isPlayer1Win && !SaveGameData::TournamentSecondChanged().Value()) {
        SaveGameData::TournamentSecondChanged().SetValue(true);
        continueOffered_ = true;
        if (FightImpact* impact = FightImpact::Instance) impact->KnockOut();
        StartCoroutine(OfferContinueAfter(FightImpact::kKnockOutBeatSeconds));
        return;
    }

    GameManager* session = GameManager::Instance();
    int level = session ? session->AiLevel : 0;
    float delay = delayEndGameTime;
    GameObject* text = nullptr;
    const AudioClip* sound = nullptr;
    if (tournament) {
        text = isPlayer1Win ? winText : loseText;
        sound = isPlayer1Win ? winSound : loseSound;
    } else if (mode != GameMode::Versus) {
        if (isPlayer1Win) {
            text = WinTextWithCoin;
            sound = winSound;
            FireBaseController::PushEvent(FireBaseController::SINGLE_MODE_WIN);
            FireBaseController::PushEventLevelAI_SingleMode_Win(level);
            // A Single win stays on screen two seconds longer: with the default of 3 the replay
            // comes at 5 seconds and the ad's turn at 4.5, against 3 and 2.5 after a loss.
            delay = delayEndGameTime + 2;
        } else {
            FireBaseController::PushEvent(FireBaseController::SINGLE_MODE_FAIL);
            FireBaseController::PushEventLevelAI_SingleMode_Fail(level);
            text = loseText;
            sound = loseSound;
        }
    } else {
        // Versus has a winner's text for each player and leaves sound null, as there is no single
        // player to cheer or console.
        text = isPlayer1Win ? player1WinText : player2WinText;
    }
    // The knock-out beat first; the result shows when it is over. The replay keeps its own delay.
    if (FightImpact* impact = FightImpact::Instance) impact->KnockOut();
    Character* winner = isPlayer1Win ? Character1 : Character2;
    Character* loser = isPlayer1Win ? Character2 : Character1;
    // Gives the camera both bodies, winner first, to hold while the result is up.
    if (Camera* cam = Camera::main())
        if (auto* follow = cam->GetComponent<cameraDualJoystick>())
            follow->HoldResult(winner ? winner->Corps1 : nullptr, loser ? loser->Corps1 : nullptr);
    StartCoroutine(ShowResultAfter(FightImpact::kKnockOutBeatSeconds, text, sound, isPlayer1Win));
    if (tournament) {
        EndTournament(isPlayer1Win);
    } else {
        StartCoroutine(ReplayAfter(delay));
        StartCoroutine(InterstitialAfter(delay - 0.5f, mode));
    }
    StartCoroutine(FixMapAfter(0.05f));
    // Raised inside this call, while the result text, the replay and the ad are still waiting in
    // their coroutines.
    MatchEnded().Raise(isPlayer1Win);
}

Routine GameBegin::ShowResultAfter(float seconds, Ref<GameObject> text, const AudioClip* sound, bool isPlayer1Win) {
    // Real time, unlike the replay's wait, so a changed time scale does not stretch or shorten the
    // knock-out beat.
    co_await WaitForSecondsRealtime(seconds);
    if (text) text->SetActive(true);
    SoundManager::PlayOneShot(sound, 1);
    Character* winner = isPlayer1Win ? Character1 : Character2;
    if (winner && winner->Corps1)
        FightImpact::Celebrate(winner->Corps1->transform()->position().xy(), isPlayer1Win ? Palette::Blue : Palette::Red);
    const GameMode mode = Mode();
    // A tournament match goes back to its bracket by itself, so it gets no rematch menu.
    if (resultMenu && (mode == GameMode::Single || mode == GameMode::Versus)) resultMenu->SetActive(true);
}

void GameBegin::EndTournament(bool isWinTournament) {
    // The bracket is told at once, before the wait, so the result is in place when its scene
    // loads.
    if (TournamentController* bracket = TournamentController::Instance()) {
        bracket->JustFighting = true;
        bracket->IsWinAMatch = isWinTournament;
    }
    StartCoroutine(BackToBracketAfter(delayEndGameTime));
}

Routine GameBegin::BackToBracketAfter(float seconds) {
    // The two waits add up to the given time: with 3 the ad gets its turn at 2.5 seconds and the
    // bracket loads at 3.
    co_await WaitForSeconds(seconds - 0.5f);
    if (AdHelper* ads = AdHelper::Instance()) ads->ShowAtMatchEnd(GameMode::Tournament);
    co_await WaitForSeconds(0.5f);
    if (GameSceneManager* loader = GameSceneManager::Instance()) loader->LoadSceneWithLoading(GameSceneManager::TOURNAMENT_SCENE);
}

Routine GameBegin::OfferContinueAfter(float seconds) {
    co_await WaitForSecondsRealtime(seconds);
    ShowContinueOffer();
}

void GameBegin::ShowContinueOffer() {
    if (TournamentContineDialog* offer = TournamentContineDialog::Instance()) {
        offer->Show();
        return;
    }
    Log::Error(std::string("GameBegin: the continue offer is missing; the lost ") +
               (Mode() == GameMode::Tournament ? "tournament match" : "Survival run") + " ends");
    // Goes through the same handler as a real answer, so a missing dialog cannot leave the match
    // hanging.
    TournamentContineDialog_OnContinueComplete(TournamentContinueState::Skip);
}

void GameBegin::TournamentContineDialog_OnContinueComplete(TournamentContinueState state) {
    // One answer per offer: a late or repeated one must not rescue a run that has ended.
    if (!continueOffered_) {
        Log::Warning(std::string("GameBegin: a continue answer (") +
                     (state == TournamentContinueState::WatchedVideo ? "watched video" : "skip") +
                     ") came with no continue on offer; it is ignored");
        return;
    }
    // Cleared before the answer is acted on, so a second answer raised while the dialog closes
    // below is turned away by the check above.
    continueOffered_ = false;
    if (Mode() == GameMode::Tournament) {
        if (state == TournamentContinueState::WatchedVideo) {
            // The saved flag is not cleared here, so while it stays set a loss in the replayed
            // match ends it without another offer.
            if (GameSceneManager* loader = GameSceneManager::Instance()) loader->ReplayGame();
        } else {
            if (loseText) loseText->SetActive(true);
            SoundManager::PlayOneShot(loseSound, 1);
            EndTournament(false);
            // OnGameEnd returned early when it made the offer, so listeners get the result here.
            MatchEnded().Raise(false);
        }
    } else if (state == TournamentContinueState::WatchedVideo) {
        RescureSurvivalPlayer();
    } else {
        EndSurvialGame();
    }
    // Closes the dialog if it is still up, whichever way the answer came; one that is already
    // inactive is left alone.
    if (TournamentContineDialog* offer = TournamentContineDialog::Instance(); offer && offer->gameObject()->activeSelf())
        offer->OnBackPressed();
}

Routine GameBegin::ReplayAfter(float seconds) {
    co_await WaitForSeconds(seconds);
    if (GameSceneManager* loader = GameSceneManager::Instance()) loader->ReplayGame();
}

// The mode is passed in from OnGameEnd, so the ad is paced by the mode of the match that ended.
Routine GameBegin::InterstitialAfter(float seconds, GameMode mode) {
    co_await WaitForSeconds(seconds);
    if (AdHelper* ads = AdHelper::Instance()) ads->ShowAtMatchEnd(mode);
}

Routine GameBegin::FixMapAfter(float seconds) {
    co_await WaitForSeconds(seconds);
    FixMap19Collider();
}

void GameBegin::FixMap19Collider() {
    // The arena is the one this match built, not a fresh draw of the session's choice: with a
    // random arena a new draw would test some other arena.
    GameBegin* match = Instance;
    // This runs after a wait and is static, so there may be no controller any more. Survival
    // builds no arena from the list, and its mapIndex_ says nothing.
    if (!match || Mode() == GameMode::Survival) return;
    if (match->MapIndex() == 19) endgame::EnableCollider();
}

} // namespace vf
