/*
 * Puts the home screen together in code and answers its buttons. Build makes the canvas, title,
 * fighters and four mode cards, then hands the buttons to the HomeMenu component, whose Awake
 * subscribes a handler to each one that is set. A mode handler stores the mode in the GameManager
 * session before it asks for the next scene, so that scene can read it. A tournament already under
 * way skips the selection scene if its saved characters load. Start clears the bracket's
 * JustFighting flag, may offer the rating dialog and updates the music.
 */
#include "ui/HomeMenu.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/graphics/Art.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/GameData.h"
#include "progression/GameManager.h"
#include "progression/SaveGameData.h"
#include "progression/TournamentController.h"
#include "services/GameSceneManager.h"
#include "services/RemoteSettingController.h"
#include "services/SceneMusic.h"
#include "services/TransformUtil.h"
#include "ui/CoinSpawnUI.h"
#include "ui/CoinText.h"
#include "ui/FighterPreview.h"
#include "ui/MenuIcons.h"
#include "ui/ShopDialog.h"
#include "ui/Widgets.h"
#include "ui/dialogs/RateDialog.h"
#include "ui/dialogs/SettingDialog.h"

namespace vf {
namespace {

constexpr Vector2 kCardSize{262, 300};
constexpr float kCardGap = 22;
constexpr float kCardsY = 72;
constexpr float kHeroSize = 270;
// The fighters beside the title stand on the floor's edge.
constexpr float kFloorHeight = 384;

// `name` becomes the button object's name, `title` and `note` are the texts on the card, and
// `color` fills the band behind the title.
struct ModeCard {
    const char* name;
    const char* title;
    const char* note;
    Color color;
};
// The order matters: Build assigns the finished buttons by index, so entry 0 becomes singleButton
// and entry 3 tournamentButton. Moving a row here without moving the assignment would make a card
// start another card's mode.
constexpr ModeCard kCards[4] = {
    {"singleButton", "SINGLE", "Beat the computer", Palette::Blue},
    {"versusButton", "VERSUS", "Two players, one screen", Palette::Red},
    {"survialButton", "SURVIVAL", "How long can you last?", Palette::Orange},
    {"tournamentButton", "TOURNAMENT", "16 fighters, one crown", Palette::Gold},
};

// Places a drawing relative to its parent's centre and keeps its proportions inside `size`. It
// takes no pointer hits, because it lies on top of buttons that must receive the press themselves.
Image* AddArt(RectTransform* parent, const std::string& name, Vector2 position, Vector2 size,
              std::shared_ptr<const VectorDrawing> drawing) {
    Image* art = Widgets::AddImage(Widgets::MakeRect(parent, name, {0.5f, 0.5f}, position, size), Color::White());
    art->drawing = std::move(drawing);
    art->preserveAspect = true;
    art->raycastTarget = false;
    return art;
}

// A mode card: a coloured band with the name, a picture and a line saying what the mode is.
Button* MakeCard(RectTransform* canvas, const ModeCard& mode, float x) {
    // The button's own label stays empty, since the title and the note are separate texts placed
    // on the card below.
    Button* button = Widgets::MakeButton(canvas, mode.name, "", {0.5f, 0}, {x, kCardsY}, kCardSize, Palette::Panel);
    auto* card = button->GetComponent<RectTransform>();
    card->GetComponent<Image>()->cornerRadius = 30;
    // Band and title share one rectangle, 262 - 28 = 234 units wide, which leaves 14 on either
    // side. The band is added first so that the title is drawn over it.
    Widgets::AddImage(Widgets::MakeRect(card, "Band", {0.5f, 1}, {0, -14}, {kCardSize.x - 28, 70}), mode.color, 22)
        ->raycastTarget = false;
    Widgets::AddTitle(Widgets::MakeRect(card, "Title", {0.5f, 1}, {0, -14}, {kCardSize.x - 28, 70}), mode.title, 30);
    Widgets::AddText(Widgets::MakeRect(card, "Note", {0.5f, 0}, {0, 16}, {kCardSize.x - 16, 34}), mode.note, 21,
                     Palette::Muted);
    return button;
}

// A fighter in the catalogue's colour, face and weapon of those names.
void AddFighter(RectTransform* parent, const std::string& name, const FighterFigure& figure, Vector2 position,
                float size, bool facingLeft, const std::string& colour, const std::string& face,
                const std::string& weapon) {
    // The preview is built before the catalogue is looked at, so a catalogue that fails to load
    // still leaves a fighter on the screen, with the looks Build gave it.
    FighterPreview preview = FighterPreview::Build(parent, name, figure, position, size, facingLeft);
    auto catalogue = GameData::LoadCatalogue();
    if (!catalogue.Ok()) return;
    // A name that matches no catalogue entry changes nothing, so a renamed asset shows up here as
    // a fighter in its default look and not as an error.
    for (const ColorData& c : (*catalogue)->Colors)
        if (c.assetName == colour) preview.SetColors(c.Body, c.Outline);
    for (const FaceData& f : (*catalogue)->Faces)
        if (f.assetName == face && preview.face) preview.face->drawing = f.FaceSprite;
    const auto& weapons = (*catalogue)->Weapons;
    // The index works as a child number because the preview holds one weapon picture per catalogue
    // weapon. The two orders must stay the same, or another weapon is shown.
    for (size_t i = 0; i < weapons.size(); ++i)
        if (weapons[i].assetName == weapon) TransformUtil::ActiveChild(preview.weaponHolder, static_cast<int>(i));
}

// Runs once all four cards exist, and adds what differs between them. The drawings go in after the
// card's band and texts, as children of the same button.
void AddCardArt(Button* single, Button* versus, Button* survival, Button* tournament, const FighterFigure& figure) {
    auto rect = [](Button* b) { return b->GetComponent<RectTransform>(); };
    AddArt(rect(single), "Art", {0, -6}, {130, 130}, Art::Drawing("Faces/robot"));
    // Both fighters are 140 wide with centres 100 apart, so they overlap by 40 units in the
    // middle. Together they reach 120 to each side, inside the card's half width of 131.
    AddFighter(rect(versus), "Blue", figure, {-50, -14}, 140, false, "azure", "grin", "knife");
    AddFighter(rect(versus), "Red", figure, {50, -14}, 140, true, "crimson", "determined", "spear");
    Image* course = AddArt(rect(survival), "Art", {0, -6}, {220, 120}, Art::Drawing("Maps/survival"));
    // The course picture is stretched to the full 220 by 120 instead of being fitted with its own
    // proportions, which AddArt sets by default.
    course->preserveAspect = false;
    AddArt(rect(tournament), "Art", {0, -6}, {140, 140}, MenuIcons::Trophy());
}

// The mode is written before the scene is requested, so the selection screen finds it in place.
// Without a session the scene is still loaded, only with no mode stored.
void LoadSelection(GameMode mode) {
    if (GameManager* session = GameManager::Instance()) session->GameMode = mode;
    GameSceneManager::LoadScene(GameSceneManager::SELECT_SCENE);
}

} // namespace

GameObject* HomeMenu::Build(const FighterFigure& figure) {
    BuildScope scope;
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<Camera>()->backgroundColor = Palette::Night;

    RectTransform* canvas = Widgets::MakeCanvas("HomeMenu", 0);
    auto* home = canvas->gameObject()->AddComponent<HomeMenu>();
    // The corner radius of 210 is half the height of 420, which rounds both ends fully. Halo and
    // floor are added before the title, fighters and buttons so that they stay behind them.
    Widgets::AddImage(Widgets::MakeRect(canvas, "Halo", {0.5f, 1}, {0, 30}, {980, 420}), Palette::Dusk.WithAlpha(0.7f), 210)
        ->raycastTarget = false;
    Widgets::AddImage(Widgets::MakeRect(canvas, "Floor", {0.5f, 0}, {0, 0}, {1280, kFloorHeight}),
                      Palette::Ink.WithAlpha(0.3f))
        ->raycastTarget = false;

    Widgets::AddTitle(Widgets::MakeRect(canvas, "Title", {0.5f, 1}, {0, -52}, {760, 150}), "VEXFOLD", 124, Palette::Gold);
    Widgets::AddText(Widgets::MakeRect(canvas, "Tagline", {0.5f, 1}, {0, -196}, {760, 40}),
                     "Stick figures. Real physics. One weapon each.", 28, Palette::Text);
    // The two heroes stand at mirrored x positions, and the right one faces left, so they look at
    // each other across the screen.
    AddFighter(canvas, "Fighter1", figure, {-430, 150}, kHeroSize, false, "azure", "determined", "sword");
    AddFighter(canvas, "Fighter2", figure, {430, 150}, kHeroSize, true, "crimson", "angry", "axe");

    Button* settings = Widgets::MakeButton(canvas, "settingButton", "", {0, 1}, {24, -20}, {80, 80}, Palette::Dusk);
    AddArt(settings->GetComponent<RectTransform>(), "Icon", {0, 0}, {52, 52}, MenuIcons::Gear());
    home->settingButton = settings;

    Button* shop = Widgets::MakeButton(canvas, "shopButton", "", {1, 1}, {-24, -20}, {210, 80}, Palette::Dusk);
    auto* shopRect = shop->GetComponent<RectTransform>();
    // The coin picture is kept in a variable because CoinSpawnUI needs its rectangle at the end of
    // Build.
    Image* coin = Widgets::AddImage(Widgets::MakeRect(shopRect, "Coin", {0, 0.5f}, {12, 0}, {54, 54}), Color::White());
    coin->drawing = MenuIcons::Coin();
    coin->raycastTarget = false;
    Text* amount =
        Widgets::AddTitle(Widgets::MakeRect(shopRect, "Amount", {1, 0.5f}, {-18, 0}, {130, 54}), "0", 36, Palette::Gold);
    amount->alignment = TextAnchor::MiddleRight;
    shop->gameObject()->AddComponent<CoinText>()->coinText = amount;
    home->shopButton = shop;

    // One step is 262 + 22 = 284 units. Subtracting 1.5 from the index centres the row of four:
    // the cards land at -426, -142, 142 and 426.
    const float step = kCardSize.x + kCardGap;
    Button* cards[4];
    for (int i = 0; i < 4; ++i) cards[i] = MakeCard(canvas, kCards[i], (static_cast<float>(i) - 1.5f) * step);
    AddCardArt(cards[0], cards[1], cards[2], cards[3], figure);
    cards[0]->focusFirst = true;
    // Awake skips a button that is not set, so a card left out of these assignments would be
    // visible but do nothing when pressed.
    home->singleButton = cards[0];
    home->versusButton = cards[1];
    home->survialButton = cards[2];
    home->tournamentButton = cards[3];
    // Last, so its dark covers the whole screen but the coin counter.
    CoinSpawnUI::Build(canvas, shopRect, coin->GetComponent<RectTransform>());
    return canvas->gameObject();
}

bool HomeMenu::ShouldOfferRating(bool rateButtonClicked, bool rateShowed, float inGameSeconds, int64_t rateSeconds) {
    return !rateButtonClicked && !rateShowed && static_cast<double>(inGameSeconds) >= static_cast<double>(rateSeconds);
}

void HomeMenu::Awake() {
    if (settingButton) settingButton->onClick.Subscribe([this] { OnSettingButtonClicked(); });
    if (shopButton) shopButton->onClick.Subscribe([this] { OnShopButtonClicked(); });
    if (singleButton) singleButton->onClick.Subscribe([this] { OnSingleButtonClicked(); });
    if (versusButton) versusButton->onClick.Subscribe([this] { OnVersusButtonClicked(); });
    if (survialButton) survialButton->onClick.Subscribe([this] { OnSurvialButtonClicked(); });
    if (tournamentButton) tournamentButton->onClick.Subscribe([this] { OnTournamentButtonClicked(); });
}

void HomeMenu::Start() {
    // A result waiting to be recorded is dropped: the bracket records only a match it saw end.
    if (TournamentController* bracket = TournamentController::Instance()) bracket->JustFighting = false;
    OfferRatingPrompt();
    if (SceneMusic::Instance) SceneMusic::Instance->UpdateMusic();
}

void HomeMenu::OfferRatingPrompt() {
    // Without the remote settings there is no threshold to compare with, so the prompt is not
    // offered.
    RemoteSettingController* remote = RemoteSettingController::Instance();
    if (!remote || !ShouldOfferRating(SaveGameData::RateButtonClicked().Value(), GameManager::isRateShowed,
                                      GameManager::InGameTime, remote->RateTime()))
        return;
    // The flag is set before the dialog is looked up, so the one offer of this run counts as used
    // even when there is no dialog to show.
    GameManager::isRateShowed = true;
    if (RateDialog* rate = RateDialog::Instance()) rate->Show();
}

void HomeMenu::OnSingleButtonClicked() { LoadSelection(GameMode::Single); }

void HomeMenu::OnVersusButtonClicked() { LoadSelection(GameMode::Versus); }

void HomeMenu::OnSurvialButtonClicked() {
    LoadSelection(GameMode::Survival);
    SaveGameData::TournamentSecondChanged().SetValue(false);
}

void HomeMenu::OnTournamentButtonClicked() {
    // A running or won tournament goes straight to its bracket; a saved bracket that cannot be
    // played on is abandoned (logged) and a new one is chosen on the selection screen.
    TournamentController* bracket = TournamentController::Instance();
    // The tests run from left to right, and LoadSavedCharacters is called only when a bracket
    // exists and its state is not None. If it returns false, the player goes to the selection
    // screen as for a new tournament.
    if (!bracket || TournamentController::State() == TournamentState::None || !bracket->LoadSavedCharacters()) {
        LoadSelection(GameMode::Tournament);
        return;
    }
    // This path does not go through LoadSelection, so it has to put the mode in the session itself
    // before the bracket scene loads.
    if (GameManager* session = GameManager::Instance()) session->GameMode = GameMode::Tournament;
    GameSceneManager::LoadScene(GameSceneManager::TOURNAMENT_SCENE);
}

void HomeMenu::OnSettingButtonClicked() {
    if (SettingDialog* settings = SettingDialog::Instance()) settings->Show();
}

void HomeMenu::OnShopButtonClicked() {
    if (ShopDialog* shop = ShopDialog::Instance()) shop->Show();
}

} // namespace vf
