// The home screen (scene 0): the four ways to play, the settings and the coin shop. A mode button
// puts the mode in the session and goes on to the selection screen.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vf {

class Button;
class GameObject;
struct FighterFigure;

class HomeMenu final : public Component {
public:
    Ref<Button> settingButton;
    Ref<Button> shopButton;
    Ref<Button> singleButton;
    Ref<Button> versusButton;
    Ref<Button> survialButton;
    Ref<Button> tournamentButton;

    // The screen's canvas with everything on it; `figure` is the fighter it shows.
    static GameObject* Build(const FighterFigure& figure);

    // The rating prompt is offered once a run, after `rateSeconds` of play, unless the player has
    // already pressed its rate button.
    static bool ShouldOfferRating(bool rateButtonClicked, bool rateShowed, float inGameSeconds, int64_t rateSeconds);

    void Awake() override;
    void Start() override;

    void OnSingleButtonClicked();
    void OnVersusButtonClicked();
    void OnSurvialButtonClicked();
    void OnTournamentButtonClicked();
    void OnSettingButtonClicked();
    void OnShopButtonClicked();

private:
    void OfferRatingPrompt();
};

} // namespace vf
