// The one controller of the fight scene: sets a match up from the session (fighters' looks and
// weapons, the arena, the sticks, the health bars), pins the fighters until the ready animation has
// played, and ends the match exactly once when a health bar empties or a fighter touches a killing
// surface: the knock-out beat, then the result (text, sound, confetti over the winner, the Rematch
// and Home buttons where the mode allows them), analytics, and the replay; a tournament match goes
// back to the bracket instead, after one continue offer when it is first lost (as a Survival run
// does before it ends).
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "progression/CharacterPicker.h"
#include "progression/GameMode.h"
#include "ui/dialogs/TournamentContinueState.h"

namespace vf {

class Canvas;
class Character;
class GameObject;
class RandomBackgrounds;

class GameBegin final : public Component {
public:
    static inline thread_local GameBegin* Instance = nullptr;

    float delayToStartTime = 0.5f;
    Ref<GameObject> LeftHealthBar;
    Ref<GameObject> RightHealthBar;
    Ref<GameObject> MapBoundaires;
    Ref<Character> Character1;
    Ref<Character> Character2;
    Ref<GameObject> EndMessager;
    bool STOP = false;
    Ref<GameObject> winText;
    Ref<GameObject> loseText;
    Ref<GameObject> player1WinText;
    Ref<GameObject> player2WinText;
    Ref<GameObject> WinTextWithCoin;
    float delayEndGameTime = 3;
    Ref<RandomBackgrounds> randomBackground;
    Ref<RandomBackgrounds> survivalBackground;
    Ref<GameObject> fightingAnimation;
    // The result's Rematch and Home buttons, shown with the result in Single and Versus matches.
    Ref<GameObject> resultMenu;
    const AudioClip* loseSound = nullptr;
    const AudioClip* winSound = nullptr;
    int weaponIndex1 = 0;
    int weaponIndex2 = 0;
    int survialeScore = 0;
    Ref<Canvas> coinCanvas;
    // How the match ended: a health bar emptied (true) or a killing surface was touched.
    bool endedByHealth = false;

    // Raised after OnGameEnd has shown the result (the headless simulator listens to it).
    static Event<bool>& MatchEnded();
    // Survival: raised when the continue is offered, and when the run ends (with the score).
    static Event<>& SurvivalContinueOffered();
    static Event<int>& SurvivalRunEnded();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void InitGame();
    void SetupJoyStick();
    void SetWeaponCharacterWeapons(const CharacterPicker& picker1, const CharacterPicker& picker2);
    void CreateVsModeMap();
    void CreateSurvivalMap();
    // Puts fighter 2 on fighter 1's side (layers 8 and 9) against the Survival opponents.
    void SetCharacterLayerInSurvial();
    void RescureSurvivalPlayer();
    void EndSurvialGame();
    void DisplayerHealthBar();
    void ReadyComplete();
    void OnGameEnd(bool isPlayer1Win);
    static void FixMap19Collider();
    // The arena this match is played in (an index into the arena list).
    int MapIndex() const { return mapIndex_; }

    // A tournament match's ending: the result, then back to the bracket with it recorded there.
    void EndTournament(bool isWinTournament);
    void FakeWinTournament() { EndTournament(true); }
    // The continue offer's answer. A tournament match is replayed after a watched video and lost
    // after a skip; a Survival run goes on with full health or ends.
    void TournamentContineDialog_OnContinueComplete(TournamentContinueState state);

    void GameSceneManager_OnLoadingComplete();
    void ReadyFightingAnimation_OnAnimationComplete();
    void IsShowHealthBar_OnValueChange(bool show);

private:
    void StartReadyBeat();
    void PinFighters(bool pinned);
    void UnpauseWeapon(Character* fighter, int weaponIndex);
    Routine ReplayAfter(float seconds);
    // The ad pacing's turn, half a second before what follows the match.
    Routine InterstitialAfter(float seconds, GameMode mode);
    Routine FixMapAfter(float seconds);
    void OfferSurvivalContinue();
    Routine ShowSurvivalEndAfter(float seconds);
    Routine ShowResultAfter(float seconds, Ref<GameObject> text, const AudioClip* sound, bool isPlayer1Win);
    Routine BackToBracketAfter(float seconds);
    Routine OfferContinueAfter(float seconds);
    // Shows the continue dialog; without one the offer counts as skipped.
    void ShowContinueOffer();

    int mapIndex_ = 0;
    bool readyStarted_ = false;
    int loadingSubscription_ = 0;
    int healthBarSubscription_ = 0;
    int readySubscription_ = 0;
    int continueSubscription_ = 0;
    // The continue dialog is up (or about to show) and its answer is still to come.
    bool continueOffered_ = false;
};

} // namespace vf
