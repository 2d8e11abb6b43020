/*
 * Builds the screen where fighters, arena and difficulty are chosen, and turns its buttons into
 * changes of the session that GameManager holds. Build creates the widgets and stores them in the
 * menu's fields; Awake then arranges them for the session's mode and subscribes the buttons. While
 * the menu is up, Update copies both pickers into the session. Play copies them once more, refuses
 * a locked face, stores the arena and loads the fight, or sets up a tournament and loads its
 * scene.
 */
#include "ui/SelectMenu.h"

#include <algorithm>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/graphics/Art.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PlayerFocusScope.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/Constants.h"
#include "progression/GameData.h"
#include "progression/GameManager.h"
#include "progression/SaveGameData.h"
#include "progression/TournamentController.h"
#include "services/AdHelper.h"
#include "services/FireBaseController.h"
#include "services/GameSceneManager.h"
#include "services/SceneMusic.h"
#include "services/TransformUtil.h"
#include "ui/CharacterPickerUI.h"
#include "ui/CoinText.h"
#include "ui/MapUIScrollView.h"
#include "ui/MenuIcons.h"
#include "ui/ShopDialog.h"
#include "ui/SkinLockedUI.h"
#include "ui/TourmentLevelSelect.h"
#include "ui/Widgets.h"

namespace vf {
namespace {

// The centre column: the arena slot (or the Survival card) above a row of two buttons.
constexpr float kDesignHalfHeight = 360;
// The arena slot and the Survival card share this offset and size, so one takes the other's place
// when the mode changes.
constexpr float kSlotOffsetY = 35;
constexpr Vector2 kSlotSize{460, 226};
// Height of the button row's centre above the bottom edge. The builders take off half a button's
// height to place its lower edge: 225 - 36 = 189.
constexpr float kRowY = 225;
constexpr Vector2 kRowButton{220, 72};

// The icon does not take taps, so pressing the picture on a button reaches the button itself.
Image* AddIcon(RectTransform* parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
               std::shared_ptr<const VectorDrawing> drawing) {
    Image* icon = Widgets::AddImage(Widgets::MakeRect(parent, name, anchor, position, size), Color::White());
    icon->drawing = std::move(drawing);
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    return icon;
}

RectTransform* RectOf(Component* c) { return c->GetComponent<RectTransform>(); }

// A fighter's title ribbon across the top edge of its panel.
RectTransform* MakeTitle(RectTransform* panel, const std::string& name, Color color) {
    // The ribbon is left able to take taps because player 2's title carries a Button;
    // BuildFighters switches that off for player 1's.
    RectTransform* title = Widgets::MakeRect(panel, name, {0.5f, 1}, {0, 26}, {250, 54});
    Image* ribbon = Widgets::AddImage(title, color, 27);
    ribbon->outlineWidth = 4;
    ribbon->outlineColor = Palette::Ink;
    return title;
}

void AddTitleText(RectTransform* title, const std::string& name, const std::string& text) {
    Widgets::AddTitle(Widgets::MakeFill(title, name), text, 32);
}

// Besides two decorations, this creates the scene's main camera. The decorations take no taps, so
// they cannot get in the way of the controls they overlap.
void BuildBackground(RectTransform* canvas) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<Camera>()->backgroundColor = Palette::Night;
    Widgets::AddImage(Widgets::MakeRect(canvas, "Halo", {0.5f, 0.5f}, {0, -20}, {1000, 560}), Palette::Dusk.WithAlpha(0.55f),
                      280)
        ->raycastTarget = false;
    Widgets::AddImage(Widgets::MakeRect(canvas, "TopBar", {0.5f, 1}, {0, 0}, {1280, 104}), Palette::Ink.WithAlpha(0.35f))
        ->raycastTarget = false;
}

// The back and coin buttons are only stored here; they do nothing until Awake subscribes them. The
// amount starts as "0" and is handed to a CoinText component on the same button.
void BuildTopBar(RectTransform* canvas, SelectMenu* menu) {
    Button* back = Widgets::MakeButton(canvas, "backButton", "", {0, 1}, {24, -16}, {88, 72}, Palette::Dusk);
    AddIcon(RectOf(back), "Icon", {0.5f, 0.5f}, {0, 0}, {40, 40}, MenuIcons::BackArrow());
    menu->backButton = back;

    RectTransform* title = Widgets::MakeRect(canvas, "ModeTitle", {0.5f, 1}, {0, -14}, {640, 78});
    menu->modeTitle = Widgets::AddTitle(title, "", 54, Palette::Gold);

    Button* coins = Widgets::MakeButton(canvas, "coinButton", "", {1, 1}, {-24, -16}, {210, 72}, Palette::Dusk);
    AddIcon(RectOf(coins), "Coin", {0, 0.5f}, {12, 0}, {50, 50}, MenuIcons::Coin());
    Text* amount = Widgets::AddTitle(Widgets::MakeRect(RectOf(coins), "Amount", {1, 0.5f}, {-18, 0}, {130, 50}), "0",
                                     34, Palette::Gold);
    amount->alignment = TextAnchor::MiddleRight;
    coins->gameObject()->AddComponent<CoinText>()->coinText = amount;
    menu->coinButton = coins;
}

// Makes both fighter panels whatever the mode; DisplayGameMode later decides whether the second
// one and its title are seen.
void BuildFighters(RectTransform* canvas, SelectMenu* menu, const FighterFigure& figure) {
    CharacterPickerUI* left = CharacterPickerUI::Build(canvas, "character1", figure, true, Palette::Blue);
    CharacterPickerUI* right = CharacterPickerUI::Build(canvas, "character2", figure, false, Palette::Red);
    menu->character1UIPicker = left;
    menu->character2UIPicker = right;
    menu->character1 = left->gameObject();
    menu->character2 = right->gameObject();
    // With two people choosing, each player's keys or pad stay in their own fighter's panel.
    for (auto [panel, player] : {std::pair{left, 1}, std::pair{right, 2}}) {
        auto* scope = panel->gameObject()->AddComponent<PlayerFocusScope>();
        scope->player = player;
        // Off until UsePlayerPanels finds that two people are playing, so a single player can move
        // through the whole screen.
        scope->SetEnabled(false);
    }
    menu->character2SelectButton = right->buttonRow->gameObject();

    RectTransform* title1 = MakeTitle(RectOf(left), "player1Title", Palette::Blue);
    AddTitleText(title1, "Label", "PLAYER 1");
    title1->GetComponent<Image>()->raycastTarget = false;
    menu->player1Title = title1->gameObject();

    RectTransform* title2 = MakeTitle(RectOf(right), "player2Title", Palette::Red);
    // The order of these two labels matters: DisplayGameMode picks them by child index, 0 for
    // "PLAYER 2" and 1 for "COMPUTER". A child added before them would shift both.
    AddTitleText(title2, "Variant0", "PLAYER 2");
    AddTitleText(title2, "Variant1", "COMPUTER");
    title2->gameObject()->AddComponent<Button>();
    menu->player2Title = title2->gameObject();
}

void BuildCentre(RectTransform* canvas, SelectMenu* menu) {
    RectTransform* vs = Widgets::MakeRect(canvas, "_vsImage", {0.5f, 1}, {0, -100}, {98, 98});
    Image* badge = Widgets::AddImage(vs, Palette::Orange, 49);
    badge->outlineWidth = 5;
    badge->outlineColor = Palette::Ink;
    badge->raycastTarget = false;
    Widgets::AddTitle(Widgets::MakeFill(vs, "Label"), "VS", 46);
    menu->_vsImage = vs->gameObject();

    RectTransform* slot = Widgets::MakeRect(canvas, "MapSlot", {0.5f, 0.5f}, {0, kSlotOffsetY}, kSlotSize);
    menu->mapSlot = slot->gameObject();
    menu->mapUIScrollView = MapUIScrollView::Build(slot);

    // The two buttons of the row sit at -122 and 122. Their centres are 244 apart and each is 220
    // wide, which leaves a gap of 24.
    Button* ai = Widgets::MakeButton(canvas, "aiLevelButton", "", {0.5f, 0}, {-122, kRowY - kRowButton.y * 0.5f},
                                     kRowButton, Palette::Blue);
    Widgets::AddTitle(Widgets::MakeRect(RectOf(ai), "Caption", {0, 0.5f}, {16, 0}, {140, 40}), "CPU LEVEL", 23)
        ->alignment = TextAnchor::MiddleLeft;
    RectTransform* level = Widgets::MakeRect(RectOf(ai), "Level", {1, 0.5f}, {-10, 0}, {54, 54});
    Image* disc = Widgets::AddImage(level, Palette::Ink.WithAlpha(0.55f), 27);
    disc->raycastTarget = false;
    menu->aiLevelText = Widgets::AddTitle(Widgets::MakeFill(level, "Value"), "", 36, Palette::Gold);
    menu->aiLevelButton = ai;

    RectTransform* mirrorGroup =
        Widgets::MakeRect(canvas, "mirrorGroup", {0.5f, 0}, {122, kRowY - kRowButton.y * 0.5f}, kRowButton);
    // The button needs this group around it. Awake takes the button's parent as mirrorGo and the
    // mode layouts hide and show that object, so a button placed straight on the canvas would hide
    // the whole menu.
    Button* mirror = Widgets::MakeButton(mirrorGroup, "mirrorButton", "", {0.5f, 0.5f}, {0, 0}, kRowButton, Palette::Dusk);
    menu->mirrorOnSprite = MenuIcons::CheckOn();
    menu->mirrorOffSprite = MenuIcons::CheckOff();
    // Starts with the unchecked picture, which agrees with Awake, where the session's same-weapon
    // choice is cleared.
    menu->mirrorIcon = AddIcon(RectOf(mirror), "mirrorIcon", {0, 0.5f}, {14, 0}, {46, 46}, menu->mirrorOffSprite);
    Widgets::AddTitle(Widgets::MakeRect(RectOf(mirror), "Caption", {1, 0.5f}, {-12, 0}, {146, 52}), "SAME\nWEAPON", 21)
        ->alignment = TextAnchor::MiddleLeft;
    menu->mirrorButton = mirror;

    Button* play = Widgets::MakeButton(canvas, "playButton", "PLAY", {0.5f, 0}, {0, 44}, {320, 100}, Palette::Orange);
    play->focusFirst = true;
    menu->playButton = play;
}

void BuildSurvivalCard(RectTransform* canvas, SelectMenu* menu) {
    RectTransform* card = Widgets::MakeRect(canvas, "survivalImage", {0.5f, 0.5f}, {0, kSlotOffsetY}, kSlotSize);
    Image* back = Widgets::AddImage(card, Palette::Panel, 26);
    back->outlineWidth = 5;
    back->outlineColor = Palette::Ink;
    back->raycastTarget = false;
    Image* course = AddIcon(card, "Course", {0.5f, 1}, {0, -14}, {300, 150}, Art::Drawing("Maps/survival"));
    // AddIcon keeps a drawing's proportions; this one is meant to fill its 300 by 150 area
    // instead.
    course->preserveAspect = false;
    Widgets::AddText(Widgets::MakeRect(card, "Hint", {0.5f, 0}, {0, 14}, {440, 40}), "Beat as many as you can", 26,
                     Palette::Text, TextAnchor::MiddleCenter, true);

    // Survival hides fighter 2's title, so the player count has its own button here.
    const float rowBelowCard = (kRowY - kRowButton.y * 0.5f) - (kDesignHalfHeight + kSlotOffsetY - kSlotSize.y * 0.5f);
    // The button is a child of the card, so it shows and hides with it, but it must line up with
    // the row the other modes use. On a canvas 720 high the card's lower edge is at 360 + 35 - 113
    // = 282 and the row's at 189, so the button goes 93 below the card's edge.
    Button* players =
        Widgets::MakeButton(card, "twoPlayerButton", "", {0.5f, 0}, {0, rowBelowCard}, kRowButton, Palette::Dusk);
    menu->playersIcon = AddIcon(RectOf(players), "Icon", {0, 0.5f}, {12, 0}, {56, 56}, MenuIcons::OnePlayer());
    menu->playersText =
        Widgets::AddTitle(Widgets::MakeRect(RectOf(players), "Caption", {1, 0.5f}, {-12, 0}, {142, 52}), "", 24);
    menu->playersText->alignment = TextAnchor::MiddleLeft;
    // Subscribed here and not in Awake, since the menu keeps no field for this button. It shares
    // its handler with the second fighter's title.
    players->onClick.Subscribe([menu] { menu->OnPlayer2ButtonClicked(); });
    menu->survivalImage = card->gameObject();
}

void BuildTournamentGroup(RectTransform* canvas, SelectMenu* menu) {
    RectTransform* group = Widgets::MakeRect(canvas, "tournamentGroup", {0.5f, 0.5f}, {196, 20}, {840, 430});
    Widgets::AddTitle(Widgets::MakeRect(group, "Title", {0.5f, 1}, {0, 0}, {800, 56}), "CHOOSE A DIFFICULTY", 40);
    Widgets::AddText(Widgets::MakeRect(group, "Note", {0.5f, 1}, {0, -54}, {800, 34}),
                     "16 fighters, 4 rounds: win them all to take the prize", 24, Palette::Muted);
    TourmentLevelSelect* select = TourmentLevelSelect::Build(group);
    menu->tournamentLevelSelect = select;
    // Index 0 is easy, 1 normal and 2 hard, for the buttons and the reward texts alike. Awake
    // binds the handlers and fills in the rewards by these fields, so a change of order in the
    // level select must be matched here.
    menu->tournamentEasyButton = select->buttons[0];
    menu->tournamentNormalButton = select->buttons[1];
    menu->tournamentHardButton = select->buttons[2];
    menu->easyRewardText = select->rewardTexts[0];
    menu->normalRewardText = select->rewardTexts[1];
    menu->hardRewardText = select->rewardTexts[2];
    menu->tournamentGroup = group->gameObject();
}

const char* ModeTitle(GameMode mode) {
    switch (mode) {
    case GameMode::Single: return "SINGLE MATCH";
    case GameMode::Versus: return "VERSUS";
    case GameMode::Survival: return "SURVIVAL";
    case GameMode::Tournament: return "TOURNAMENT";
    }
    return "";
}

// Accepts null, so the mode layouts can name a widget without first checking that it was built.
void SetShown(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// With no game data, or an index outside the face list, the face counts as not locked, so missing
// data does not keep the player from starting.
bool FaceLocked(int index) {
    GameData* data = GameData::Instance();
    if (!data || index < 0 || index >= static_cast<int>(data->Faces.size())) return false;
    return data->Faces[static_cast<size_t>(index)].IsLocked();
}

std::string Describe(const CharacterPicker& p) {
    return "colour " + std::to_string(p.colorIndex) + " face " + std::to_string(p.faceIndex) + " weapon " +
           std::to_string(p.weaponIndex);
}

} // namespace

GameObject* SelectMenu::Build(const FighterFigure& figure) {
    BuildScope scope;
    RectTransform* canvas = Widgets::MakeCanvas("SelectMenu", 0);
    BuildBackground(canvas);
    // The menu is added before most widgets because the builders store what they make in its
    // fields. Awake skips fields that are null, so it must not run until the builders are done, or
    // those buttons would stay unsubscribed.
    auto* menu = canvas->gameObject()->AddComponent<SelectMenu>();
    BuildTopBar(canvas, menu);
    BuildFighters(canvas, menu, figure);
    BuildCentre(canvas, menu);
    BuildSurvivalCard(canvas, menu);
    BuildTournamentGroup(canvas, menu);
    menu->skinLockedAnimation = SkinLockedUI::Build(canvas);
    return canvas->gameObject();
}

// Goes round from 1 to MAX_AI_LEVEL and never gives 0. With a maximum of 5, level 4 gives 5 % 5 =
// 0, which is turned into 5, and level 5 gives 6 % 5 = 1.
int SelectMenu::NextAiLevel(int level) {
    const int next = (level + 1) % Constants::MAX_AI_LEVEL;
    return next == 0 ? Constants::MAX_AI_LEVEL : next;
}

// The first fighter's face counts in every mode, the second's only in Versus. In Single, for
// example, a locked face on fighter 2 does not stop the match.
bool SelectMenu::LockedFaceBlocksPlay(GameMode mode, bool face1Locked, bool face2Locked) {
    return face1Locked || (mode == GameMode::Versus && face2Locked);
}

void SelectMenu::Awake() {
    Instance = this;
    // Must come before DisplayGameMode, which hides and shows the same-weapon button through
    // mirrorGo.
    if (mirrorButton && mirrorButton->transform()->parent()) mirrorGo = mirrorButton->transform()->parent()->gameObject();
    GameManager* session = GameManager::Instance();
    // The saved number is cast to the enum, so it is first held to the three difficulties: a
    // stored 7 becomes 2 and a stored -1 becomes 0.
    tournamentMode_ = static_cast<TournamentMode>(std::clamp(SaveGameData::TournamentSaveMode().Value(), 0, 2));
    DisplayGameMode(session ? session->GameMode : GameMode::Single);
    // The same-weapon choice does not carry over from an earlier visit: the flag and the check
    // mark are both reset here so that they agree.
    if (session) session->RandomSameWeapon = false;
    DisplayMirrorButton(false);

    if (mirrorButton) mirrorButton->onClick.Subscribe([this] { OnMirrorButtonClicked(); });
    if (backButton) backButton->onClick.Subscribe([this] { OnBackButtonClicked(); });
    if (coinButton) coinButton->onClick.Subscribe([this] { OnCloseButtonClicked(); });
    if (playButton) playButton->onClick.Subscribe([this] { OnPlayButtonclicked(); });
    if (aiLevelButton) aiLevelButton->onClick.Subscribe([this] { OnAiButtonClicked(); });
    if (tournamentEasyButton) tournamentEasyButton->onClick.Subscribe([this] { OnTournamentEasyButtonClicked(); });
    if (tournamentNormalButton) tournamentNormalButton->onClick.Subscribe([this] { OnTournamentNormalButtonClicked(); });
    if (tournamentHardButton) tournamentHardButton->onClick.Subscribe([this] { OnTournamentHardButtonClicked(); });
    if (player2Title)
        if (auto* button = player2Title->GetComponent<Button>())
            button->onClick.Subscribe([this] { OnPlayer2ButtonClicked(); });

    if (aiLevelText) aiLevelText->text = std::to_string(session ? session->AiLevel : 0);
    // The rewards shown are read from the tournament controller, so they follow its values.
    // Without one the texts stay as the level select made them.
    if (const TournamentController* bracket = TournamentController::Instance()) {
        if (easyRewardText) easyRewardText->text = std::to_string(bracket->EasyRewardCoin);
        if (normalRewardText) normalRewardText->text = std::to_string(bracket->NormalRewardCoin);
        if (hardRewardText) hardRewardText->text = std::to_string(bracket->HardRewardCoin);
    }
}

void SelectMenu::Start() {
    if (SceneMusic::Instance) SceneMusic::Instance->UpdateMusic();
}

// Copying every frame means the pickers need not report their changes. It also means that a picker
// written to the session by other code is overwritten while this menu is up.
void SelectMenu::Update() { CopyPickersToSession(); }

void SelectMenu::OnDestroy() {
    // If a newer menu has already set itself as Instance, the old one leaves it alone when it
    // goes.
    if (Instance == this) Instance = nullptr;
}

void SelectMenu::CopyPickersToSession() const {
    GameManager* session = GameManager::Instance();
    if (!session) return;
    if (character1UIPicker) session->character1Picker = character1UIPicker->picker;
    if (character2UIPicker) session->character2Picker = character2UIPicker->picker;
}

// Hides the widgets that depend on the mode, then shows the ones this mode uses, so nothing is
// left over from the mode before. mapSlot is not among those hidden first: each case has to set
// it, and a new mode must do so too. The VS badge is the opposite, on unless a case turns it off.
void SelectMenu::DisplayGameMode(GameMode gameMode) {
    for (GameObject* hidden : {aiLevelButton ? aiLevelButton->gameObject() : nullptr, mirrorGo.Get(), character2.Get(),
                               player2Title.Get(), tournamentGroup.Get(), survivalImage.Get(),
                               character2SelectButton.Get()})
        SetShown(hidden, false);
    SetShown(_vsImage, true);
    if (modeTitle) modeTitle->text = ModeTitle(gameMode);
    switch (gameMode) {
    case GameMode::Single:
        SetShown(aiLevelButton ? aiLevelButton->gameObject() : nullptr, true);
        SetShown(mirrorGo, true);
        SetShown(character2, true);
        SetShown(player2Title, true);
        // Child 1 of the title is the "COMPUTER" label, since the second fighter is not a person
        // here.
        if (player2Title) TransformUtil::ActiveChild(player2Title->transform(), 1);
        SetShown(mapSlot, true);
        SetShown(character2SelectButton, true);
        break;
    case GameMode::Versus:
        SetShown(mirrorGo, true);
        SetShown(character2, true);
        SetShown(player2Title, true);
        if (player2Title) TransformUtil::ActiveChild(player2Title->transform(), 0);
        SetShown(mapSlot, true);
        SetShown(character2SelectButton, true);
        break;
    case GameMode::Survival:
        SetShown(survivalImage, true);
        SetShown(mapSlot, false);
        if (player2Title) TransformUtil::ActiveChild(player2Title->transform(), 0);
        // Whether the second fighter is seen depends on the session's player count, so that part
        // is left to the method that the toggle also calls.
        DisplayPlayer2InSurvival();
        break;
    case GameMode::Tournament:
        SetShown(tournamentGroup, true);
        SetShown(mapSlot, false);
        SetShown(_vsImage, false);
        if (tournamentLevelSelect) tournamentLevelSelect->StartMode(TournamentMode::Easy);
        break;
    }
    // The second fighter's title only toggles the second player in Survival; elsewhere keys and
    // pads pass it by.
    if (auto* title = player2Title ? player2Title->GetComponent<Button>() : nullptr)
        title->SetInteractable(gameMode == GameMode::Survival);
    // This reads the mode from the session, not from the gameMode argument, so a caller should set
    // the session's mode before asking for its layout.
    UsePlayerPanels();
}

// Switches both panels together. Versus always has two people, Survival only while its second
// player is on; with no session the panels are not split. It runs after a mode layout and after
// the Survival toggle, the two places where the answer can change.
void SelectMenu::UsePlayerPanels() {
    GameManager* session = GameManager::Instance();
    const bool two = session && (session->GameMode == GameMode::Versus ||
                                 (session->GameMode == GameMode::Survival && session->TwoPlayerSurvival));
    for (GameObject* panel : {character1.Get(), character2.Get()})
        if (auto* scope = panel ? panel->GetComponent<PlayerFocusScope>() : nullptr) scope->SetEnabled(two);
}

// Changes the picture only; the choice itself is the session's RandomSameWeapon, which the caller
// sets.
void SelectMenu::DisplayMirrorButton(bool isOn) {
    if (mirrorIcon) mirrorIcon->drawing = isOn ? mirrorOnSprite : mirrorOffSprite;
}

void SelectMenu::OnWeaponSelect() {
    GameManager* session = GameManager::Instance();
    if (!session || (session->GameMode != GameMode::Single && session->GameMode != GameMode::Versus)) return;
    // Weapon index 0 stands for a random weapon. Sharing one random weapon makes sense only when
    // both fighters leave it to chance, so a definite pick on either side hides the button. The
    // modes turned away above have it hidden already and must not get it back.
    const bool bothRandom = character1UIPicker && character2UIPicker && character1UIPicker->picker.weaponIndex == 0 &&
                            character2UIPicker->picker.weaponIndex == 0;
    SetShown(mirrorGo, bothRandom);
}

// Brings the panel, the icon and the caption in line with the session's player count. No session
// counts as one player.
void SelectMenu::DisplayPlayer2InSurvival() {
    GameManager* session = GameManager::Instance();
    const bool two = session && session->TwoPlayerSurvival;
    SetShown(character2, two);
    if (playersIcon) playersIcon->drawing = two ? MenuIcons::TwoPlayers() : MenuIcons::OnePlayer();
    if (playersText) playersText->text = two ? "2 PLAYERS" : "1 PLAYER";
    UsePlayerPanels();
}

void SelectMenu::OnPlayer2ButtonClicked() {
    GameManager* session = GameManager::Instance();
    // The title's button is wired in every mode, so the mode is checked here before the player
    // count is flipped.
    if (!session || session->GameMode != GameMode::Survival) return;
    session->TwoPlayerSurvival = !session->TwoPlayerSurvival;
    DisplayPlayer2InSurvival();
}

void SelectMenu::OnTournamentEasyButtonClicked() { OnTournamentModeClicked(TournamentMode::Easy); }
void SelectMenu::OnTournamentNormalButtonClicked() { OnTournamentModeClicked(TournamentMode::Normal); }
void SelectMenu::OnTournamentHardButtonClicked() { OnTournamentModeClicked(TournamentMode::Hard); }

// Keeps three holders of the difficulty in step: tournamentMode_, which Play and StartTournament
// read, the controller, and the buttons on screen. Setting only one of them would let the screen
// and the tournament differ.
void SelectMenu::OnTournamentModeClicked(TournamentMode mode) {
    tournamentMode_ = mode;
    if (TournamentController* bracket = TournamentController::Instance()) bracket->SelectMode(mode);
    if (tournamentLevelSelect) tournamentLevelSelect->SelectMode(mode);
}

// Called from Play after the pickers were copied, so the session's fighters are current when the
// tournament is created and saved. The difficulty is selected again because it may come from the
// saved value, with no difficulty button pressed on this visit.
void SelectMenu::StartTournament() {
    TournamentController* bracket = TournamentController::Instance();
    if (!bracket) {
        Log::Error("SelectMenu: there is no tournament controller; the tournament cannot start");
        return;
    }
    // The opponents' level always goes with the difficulty the tournament is stored and paid at.
    bracket->SelectMode(tournamentMode_);
    bracket->NewTournament();
    bracket->SaveCharacters();
    GameSceneManager::LoadScene(GameSceneManager::TOURNAMENT_SCENE);
}

void SelectMenu::OnAiButtonClicked() {
    GameManager* session = GameManager::Instance();
    if (!session) return;
    // The new level is written to the session at once, so Play has nothing to copy for it.
    session->AiLevel = NextAiLevel(session->AiLevel);
    if (aiLevelText) aiLevelText->text = std::to_string(session->AiLevel);
}

void SelectMenu::OnMirrorButtonClicked() {
    GameManager* session = GameManager::Instance();
    if (!session) return;
    session->RandomSameWeapon = !session->RandomSameWeapon;
    DisplayMirrorButton(session->RandomSameWeapon);
}

void SelectMenu::OnCloseButtonClicked() {
    // Without a shop dialog the coin button does nothing.
    if (ShopDialog* shop = ShopDialog::Instance()) shop->Show();
}

void SelectMenu::OnBackButtonClicked() { GameSceneManager::LoadScene(GameSceneManager::HOME_SCENE); }

// The order of the steps matters: copy the choices, refuse a locked face, store the arena, then
// try an ad, report the event and leave the scene. A refused press therefore changes no arena,
// asks for no ad and reports no play.
void SelectMenu::OnPlayButtonclicked() {
    GameManager* session = GameManager::Instance();
    if (!session) {
        Log::Error("SelectMenu: there is no session (GameManager); the match cannot start");
        return;
    }
    // A choice made this frame is in the session before the fight reads it.
    CopyPickersToSession();
    if (LockedFaceBlocksPlay(session->GameMode, FaceLocked(session->character1Picker.faceIndex),
                             FaceLocked(session->character2Picker.faceIndex))) {
        if (skinLockedAnimation) skinLockedAnimation->Show();
        Log::Info("SelectMenu Skin locking cant play game!!");
        return;
    }
    // Unlike the fighters, the arena is not copied each frame; the session gets it only here.
    if (mapUIScrollView) session->MapUIIndex = mapUIScrollView->CurrentMapData();
    Log::Info(std::string("SelectMenu Play: ") + GameModeName(session->GameMode) + ", fighter 1 " +
              Describe(session->character1Picker) + ", fighter 2 " + Describe(session->character2Picker) +
              ", arena entry " + std::to_string(session->MapUIIndex) + ", computer level " +
              std::to_string(session->AiLevel));
    // The chance of an ad depends on the mode. It is tried before the scene is left, and the match
    // goes on whether or not one is shown.
    if (AdHelper* ads = AdHelper::Instance()) ads->TryShowIntersittialWithPercent(AdHelper::StartRate(session->GameMode));
    switch (session->GameMode) {
    case GameMode::Single:
        FireBaseController::PushEvent(FireBaseController::SINGLE_MODE_PLAY);
        // The computer's level is reported for Single only, the one mode that shows the level
        // button.
        FireBaseController::PushEventLevelAI_SingleMode_Play(session->AiLevel);
        break;
    case GameMode::Versus: FireBaseController::PushEvent(FireBaseController::VERSUS_MODE_PLAY); break;
    case GameMode::Survival: FireBaseController::PushEvent(FireBaseController::SURVIVAL_MODE_PLAY); break;
    case GameMode::Tournament:
        // A tournament has no single event of its own; it is reported by the difficulty it is
        // about to start at.
        switch (tournamentMode_) {
        case TournamentMode::Easy: FireBaseController::PushEvent(FireBaseController::TOURNAMENT_EASY_PLAY); break;
        case TournamentMode::Normal: FireBaseController::PushEvent(FireBaseController::TOURNAMENT_NORMAL_PLAY); break;
        case TournamentMode::Hard: FireBaseController::PushEvent(FireBaseController::TOURNAMENT_HARD_PLAY); break;
        }
        break;
    }
    // A tournament does not go straight to a fight: StartTournament loads its own scene, so this
    // must return before the gameplay scene is loaded below.
    if (session->GameMode == GameMode::Tournament) {
        StartTournament();
        return;
    }
    // Survival is played as one match against the computer until its own course exists.
    GameSceneManager::LoadScene(GameSceneManager::GAMEPLAY_SCENE);
}

} // namespace vf
