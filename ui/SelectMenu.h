// The selection screen (scene 1): both fighters' panels, the arena, the computer's level, the
// same-weapon option and, by mode, the Survival or Tournament controls. Its choices go into the
// session every frame; Play refuses a closed face and starts the match.
//
// What each mode shows (the rest is hidden; the VS mark shows in every mode but Tournament):
//   Single      computer level, same-weapon option, fighter 2 titled "COMPUTER", arena, fighter 2's buttons
//   Versus      same-weapon option, fighter 2 titled "PLAYER 2", arena, fighter 2's buttons
//   Survival    the Survival card; fighter 2 (without title or buttons) only with two players
//   Tournament  the difficulty row, Easy lit
// Play refuses while fighter 1's face is closed, or in Versus fighter 2's (the computer may wear
// any face).
#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "progression/GameMode.h"
#include "progression/TournamentMode.h"

namespace vf {

class Button;
class CharacterPickerUI;
class Image;
class MapUIScrollView;
class RectTransform;
class SkinLockedUI;
class Text;
class TourmentLevelSelect;
class VectorDrawing;
struct FighterFigure;

class SelectMenu final : public Component {
public:
    static inline thread_local SelectMenu* Instance = nullptr;

    Ref<Button> mirrorButton;
    Ref<Image> mirrorIcon;
    std::shared_ptr<const VectorDrawing> mirrorOnSprite;
    std::shared_ptr<const VectorDrawing> mirrorOffSprite;
    Ref<Button> backButton;
    Ref<Button> playButton;
    Ref<Button> coinButton;
    Ref<Button> aiLevelButton;
    // The mirror button's group, its parent.
    Ref<GameObject> mirrorGo;
    Ref<GameObject> tournamentGroup;
    Ref<GameObject> character1;
    Ref<GameObject> character2;
    Ref<GameObject> player1Title;
    // Carries the two-player button; its children 0 and 1 are the titles "PLAYER 2" and "COMPUTER".
    Ref<GameObject> player2Title;
    Ref<Button> tournamentEasyButton;
    Ref<Button> tournamentNormalButton;
    Ref<Button> tournamentHardButton;
    Ref<CharacterPickerUI> character1UIPicker;
    Ref<CharacterPickerUI> character2UIPicker;
    // The arena picker, and the slot it sits in (shown and hidden with it).
    Ref<MapUIScrollView> mapUIScrollView;
    Ref<GameObject> mapSlot;
    Ref<TourmentLevelSelect> tournamentLevelSelect;
    Ref<Text> easyRewardText;
    Ref<Text> normalRewardText;
    Ref<Text> hardRewardText;
    Ref<SkinLockedUI> skinLockedAnimation;
    Ref<GameObject> survivalImage;
    Ref<GameObject> character2SelectButton;
    Ref<GameObject> _vsImage;
    Ref<Text> aiLevelText;
    Ref<Text> modeTitle;
    Ref<Image> playersIcon;
    Ref<Text> playersText;

    // The screen's canvas with everything on it; `figure` is the fighter the panels show.
    static GameObject* Build(const FighterFigure& figure);

    // The computer's level after `level` on the level button: 1, 2, ... 6, then 1 again.
    static int NextAiLevel(int level);
    // Whether Play must refuse: fighter 1's face is closed, or in Versus fighter 2's.
    static bool LockedFaceBlocksPlay(GameMode mode, bool face1Locked, bool face2Locked);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void DisplayGameMode(GameMode gameMode);
    void DisplayMirrorButton(bool isOn);
    // Called when either fighter's weapon changes: the same-weapon option shows (Single, Versus)
    // only while both fighters have the random weapon.
    void OnWeaponSelect();
    void DisplayPlayer2InSurvival();
    void OnPlayer2ButtonClicked();
    void OnTournamentEasyButtonClicked();
    void OnTournamentNormalButtonClicked();
    void OnTournamentHardButtonClicked();
    void OnAiButtonClicked();
    void OnMirrorButtonClicked();
    // The coin button: the coin shop.
    void OnCloseButtonClicked();
    void OnBackButtonClicked();
    void OnPlayButtonclicked();

private:
    // The fighters' panels are each player's own in the two-player modes.
    void UsePlayerPanels();
    void OnTournamentModeClicked(TournamentMode mode);
    // A new bracket at the chosen difficulty, saved, and the bracket screen.
    void StartTournament();
    void CopyPickersToSession() const;

    TournamentMode tournamentMode_ = TournamentMode::Easy;
};

} // namespace vf
