// The bracket screen (scene 2): the sixteen fighters of the running tournament on their paths
// through the four rounds, the player's place marked, Play for the next match, and at the end the
// champion with the prize to claim (a won tournament) or a new tournament (a lost one). When it
// opens after a tournament match it records that match's result in the bracket, once.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "progression/TournamentCharacter.h"
#include "ui/TournamentAvatar.h"
#include "ui/TournamentCharacterUI.h"

namespace vf {

class Button;
class GameObject;
class RoyalCollectingController;
class Text;
class TournamentWinplayerDisplay;

class TournamentMenu final : public Component {
public:
    Ref<GameObject> characterUIHolder;
    Ref<Button> coinButton;
    Ref<Button> playButton;
    Ref<Button> claimButton;
    Ref<Button> newTournamentButton;
    Ref<Button> homeButton;
    Ref<Button> replayButton;
    std::vector<Ref<TournamentAvatar>> avatars;
    std::vector<Ref<GameObject>> links;
    Ref<GameObject> WinEffect;
    Ref<GameObject> LoseEffect;
    Ref<GameObject> youArrow;
    Ref<TournamentWinplayerDisplay> winplayerTournament;
    Ref<RoyalCollectingController> coinCollecting;
    Ref<Text> rewardText;
    Ref<Text> coinText;
    Ref<Text> roundText;
    // The avatars standing on each place of the bracket (slots that can meet there share it).
    std::vector<std::vector<Ref<TournamentAvatar>>> places;

    std::vector<Ref<TournamentCharacterUI>> uiCharacters;

    static GameObject* Build();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Coins of the prize still in the air when the screen goes are paid then.
    void OnDisable() override;

    void DisplayTournamentData();
    void DisplayTournament(const std::vector<TournamentCharacter>& characters);
    void DisplayCharacterUI(const TournamentCharacter& character);
    void SetPlayerArrow(const TournamentCharacter& player);
    void ShowWin();
    void ShowLose();

    void OnPlayButtonClicked();
    void OnClainButtonClicked();
    void OnNewTournamentButtonClicked();
    void OnHomeButtonClicked();
    void OnCoinButtonClicked();

private:
    Routine WinRoutine();
    Routine LoseRoutine();
    Routine ClaimRoutine();
    void ShowCoins(int coins);
    void ShowRound();

    int coinSubscription_ = 0;
    int coinsToPay_ = 0;
    int coinShare_ = 0;
};

} // namespace vf
