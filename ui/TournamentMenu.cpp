/*
 * Builds the tournament screen and drives it from the state held by TournamentController. Build
 * creates the widgets and the lookup lists, Awake connects the buttons and hides the outcome
 * parts, and DisplayTournamentData then records a match just fought, picks the win, lose or
 * running view and redraws the bracket. The play button marks the match as fought and loads the
 * arena; the result is recorded when this screen opens again. A claimed prize is first noted as
 * owed and then paid coin by coin as the coins land, with OnDisable paying what is still in the
 * air.
 */
#include "ui/TournamentMenu.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "progression/CoinsOwed.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/Constants.h"
#include "progression/GameData.h"
#include "progression/GameManager.h"
#include "progression/SaveGameData.h"
#include "progression/TournamentController.h"
#include "services/FireBaseController.h"
#include "services/GameSceneManager.h"
#include "services/SceneMusic.h"
#include "ui/MenuIcons.h"
#include "ui/CoinPictures.h"
#include "ui/RoyalCollectingController.h"
#include "ui/ShopDialog.h"
#include "ui/TournamentWinplayerDisplay.h"
#include "ui/Widgets.h"

namespace vf {
namespace {

// The bracket reads from both edges to the middle: slots 0-7 on the left, 8-15 on the right,
// each round one column further in, the champion's place in the centre.
constexpr int kStages = 5;
// The row step of 60 leaves 4 units between neighbouring first-round badges of 56.
constexpr float kRowStep = 60;
constexpr float kCentreY = -22;
// Distance of each stage's column from the centre. Place negates it for the left half; the last
// entry is the champion's column.
constexpr std::array<float, kStages> kStageX{560, 440, 320, 200, 0};
constexpr float kAvatarSize = 56;
constexpr float kChampionSize = 92;
constexpr float kLine = 5;

float AvatarSize(int stage) { return stage == kStages - 1 ? kChampionSize : kAvatarSize; }

// Slots below half the fighter count belong to the left half. The right half repeats the same
// rows, which is why Place and PlaceKey work with slot % half.
bool LeftHalf(int slot) { return slot < Constants::TOURNAMENT_PLAYER_NUMBER / 2; }

// Centre of a slot's place at a stage. At stage s the rows merge in groups of 2^s, and the place
// sits at the mean row of its group. Slot 5 at stage 1 falls in rows 4 and 5, mean 4.5, so y = -22
// + (3.5 - 4.5) * 60 = -82 and x = -440. The 3.5 is the middle of rows 0 to 7.
Vector2 Place(int slot, int stage) {
    if (stage == kStages - 1) return {0, kCentreY};
    const int row = slot % (Constants::TOURNAMENT_PLAYER_NUMBER / 2);
    const int span = 1 << stage;
    const float meanRow = static_cast<float>((row / span) * span) + static_cast<float>(span - 1) / 2;
    const float x = LeftHalf(slot) ? -kStageX[static_cast<size_t>(stage)] : kStageX[static_cast<size_t>(stage)];
    return {x, kCentreY + (3.5f - meanRow) * kRowStep};
}

// Slots that can meet at a place share it: one key per place.
int PlaceKey(int slot, int stage) {
    if (stage == kStages - 1) return 0;
    const int half = Constants::TOURNAMENT_PLAYER_NUMBER / 2;
    const int row = slot % half;
    // Where each stage's keys begin within a half: 8, 4, 2 and 1 places, so 15 in all. Key 0 is
    // the champion's, the left half takes 1 to 15 and the right half 16 to 30. Slots 4 and 5 at
    // stage 1 both give 1 + 0 + 8 + 2 = 11, while slot 12 at stage 1 gives 1 + 15 + 8 + 2 = 26.
    constexpr std::array<int, 4> offset{0, 8, 12, 14};
    return 1 + (LeftHalf(slot) ? 0 : 15) + offset[static_cast<size_t>(stage)] + (row >> stage);
}

void Segment(RectTransform* parent, const std::string& name, Vector2 a, Vector2 b, Color color) {
    const Vector2 centre{(a.x + b.x) / 2, (a.y + b.y) / 2};
    const Vector2 size{std::fabs(b.x - a.x) + kLine, std::fabs(b.y - a.y) + kLine};
    Widgets::AddImage(Widgets::MakeRect(parent, name, {0.5f, 0.5f}, centre, size), color, kLine / 2)->raycastTarget =
        false;
}

// The line from a slot's place at `stage` to its next place: out, along, and in.
RectTransform* Path(RectTransform* parent, const std::string& name, int slot, int stage, Color color) {
    RectTransform* path = Widgets::MakeFill(parent, name);
    const Vector2 from = Place(slot, stage), to = Place(slot, stage + 1);
    // Points towards the middle of the screen, so the same formulas serve both halves. The ends
    // stop at the badges' edges: for slot 0 from stage 0 to 1, the line runs from -560 + 28 = -532
    // to -440 - 28 = -468, with its bend at -500.
    const float inward = LeftHalf(slot) ? 1.0f : -1.0f;
    const float startX = from.x + inward * AvatarSize(stage) / 2;
    const float endX = to.x - inward * AvatarSize(stage + 1) / 2;
    // The step into the final place is already level with it, so the bend is put at the end point
    // and the path comes down to the single "Out" segment.
    const float midX = stage == kStages - 2 ? endX : (from.x + to.x) / 2;
    Segment(path, "Out", {startX, from.y}, {midX, from.y}, color);
    // Comparing floats exactly is enough here: the semi-final winner's row mean is exactly 3.5, so
    // both heights come out as kCentreY.
    if (from.y != to.y) Segment(path, "Along", {midX, from.y}, {midX, to.y}, color);
    if (midX != endX) Segment(path, "In", {midX, to.y}, {endX, to.y}, color);
    return path;
}

Image* Art(RectTransform* parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
           std::shared_ptr<const VectorDrawing> drawing, Color tint = Color::White()) {
    Image* art = Widgets::AddImage(Widgets::MakeRect(parent, name, anchor, position, size), tint);
    art->drawing = std::move(drawing);
    art->preserveAspect = true;
    art->raycastTarget = false;
    return art;
}

void SetShown(GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}
void SetShown(Button* button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

const char* ModeName(TournamentMode mode) {
    switch (mode) {
    case TournamentMode::Easy: return "EASY";
    case TournamentMode::Normal: return "NORMAL";
    case TournamentMode::Hard: return "HARD";
    }
    return "";
}

// Fills the lists the menu works with later: uiCharacters is read from the holder's children,
// avatars and links hold all of them for the reset, and places groups the avatars that stand on
// the same spot.
void BuildBracket(RectTransform* canvas, TournamentMenu* menu) {
    RectTransform* lines = Widgets::MakeFill(canvas, "Lines");
    RectTransform* base = Widgets::MakeFill(lines, "Bracket");
    RectTransform* lit = Widgets::MakeFill(lines, "links");
    const int fighters = Constants::TOURNAMENT_PLAYER_NUMBER;
    // Slots that share a place also share its outgoing line. Drawing it once per key matters
    // because the colour is translucent and stacked copies would look darker; 64 slot and stage
    // pairs come down to 30 lines. A missing key reads as false.
    std::map<int, bool> drawn;
    for (int slot = 0; slot < fighters; ++slot)
        for (int stage = 0; stage < kStages - 1; ++stage)
            if (!drawn[PlaceKey(slot, stage)]) {
                drawn[PlaceKey(slot, stage)] = true;
                Path(base, "Line", slot, stage, Palette::Muted.WithAlpha(0.28f));
            }

    const std::array<const char*, 4> labels{"ROUND 1", "QUARTER", "SEMI", "FINAL"};
    for (size_t stage = 0; stage < labels.size(); ++stage)
        for (float side : {-1.0f, 1.0f}) {
            // The labels stand at y = -22 + 240 + 6 = 224, above the top row, whose centre is at
            // 188. Each stage has one on either side.
            Text* label = Widgets::AddText(
                Widgets::MakeRect(canvas, "RoundLabel", {0.5f, 0.5f},
                                  {side * kStageX[stage], kCentreY + 4 * kRowStep + 6}, {120, 26}),
                labels[stage], 19, Palette::Muted, TextAnchor::MiddleCenter, true);
            label->raycastTarget = false;
        }

    RectTransform* holder = Widgets::MakeFill(canvas, "characterUIHolder");
    menu->characterUIHolder = holder->gameObject();
    // One list for each value PlaceKey can return, 0 to 30. It has to grow with the key range if
    // the bracket changes, since the lists are indexed without a check.
    menu->places.assign(31, {});
    for (int slot = 0; slot < fighters; ++slot) {
        // Slots are created in ascending order, so a row's child index equals its slot number.
        // Awake depends on this when it collects uiCharacters.
        RectTransform* row = Widgets::MakeFill(holder, "Slot" + std::to_string(slot));
        auto* ui = row->gameObject()->AddComponent<TournamentCharacterUI>();
        for (int stage = 0; stage < kStages; ++stage) {
            // Each slot gets its own avatar at every stage, so several overlap on later places:
            // two at stage 1 and all 16 at the champion's. DisplayTournament sorts out which of
            // them may be seen.
            TournamentAvatar* avatar = TournamentAvatar::Build(row, "Place" + std::to_string(stage), Place(slot, stage),
                                                               AvatarSize(stage), LeftHalf(slot));
            ui->avatars.emplace_back(avatar);
            menu->avatars.emplace_back(avatar);
            menu->places[static_cast<size_t>(PlaceKey(slot, stage))].emplace_back(avatar);
            // No link leads on from the champion's place, so a row has five avatars but four
            // links.
            if (stage == kStages - 1) continue;
            // Unlike the base lines, these are made for each slot, since a shared line must light
            // up for the one fighter who won. Slot 0 is the player's and uses the blue of the
            // player's ring.
            RectTransform* link = Path(lit, "Link" + std::to_string(slot) + "_" + std::to_string(stage), slot, stage,
                                       slot == 0 ? Palette::Blue : Palette::Gold);
            ui->links.emplace_back(link->gameObject());
            menu->links.emplace_back(link->gameObject());
        }
    }
}

void BuildBars(RectTransform* canvas, TournamentMenu* menu) {
    Widgets::AddTitle(Widgets::MakeRect(canvas, "Title", {0.5f, 1}, {0, -14}, {600, 70}), "TOURNAMENT", 56, Palette::Gold);
    RectTransform* prize = Widgets::MakeRect(canvas, "Prize", {0.5f, 1}, {0, -84}, {580, 40});
    menu->roundText = Widgets::AddText(Widgets::MakeRect(prize, "roundText", {0, 0.5f}, {0, 0}, {420, 40}), "", 24,
                                       Palette::Text, TextAnchor::MiddleLeft, true);
    Art(prize, "Coin", {1, 0.5f}, {-106, 0}, {34, 34}, MenuIcons::Coin());
    menu->rewardText = Widgets::AddTitle(Widgets::MakeRect(prize, "rewardText", {1, 0.5f}, {-4, 0}, {100, 40}), "0", 30,
                                         Palette::Gold);
    menu->rewardText->alignment = TextAnchor::MiddleLeft;

    Button* home = Widgets::MakeButton(canvas, "homeButton", "", {0, 1}, {24, -20}, {80, 80}, Palette::Dusk);
    Art(home->GetComponent<RectTransform>(), "Icon", {0.5f, 0.5f}, {0, 0}, {50, 50}, MenuIcons::BackArrow());
    menu->homeButton = home;

    Button* coin = Widgets::MakeButton(canvas, "coinButton", "", {1, 1}, {-24, -20}, {210, 80}, Palette::Dusk);
    auto* coinRect = coin->GetComponent<RectTransform>();
    // Kept in a variable because the counter's coin is also the target of the flying prize.
    Image* counterCoin = Art(coinRect, "Coin", {0, 0.5f}, {12, 0}, {54, 54}, MenuIcons::Coin());
    menu->coinText =
        Widgets::AddTitle(Widgets::MakeRect(coinRect, "Amount", {1, 0.5f}, {-18, 0}, {130, 54}), "0", 36, Palette::Gold);
    menu->coinText->alignment = TextAnchor::MiddleRight;
    menu->coinButton = coin;

    // The prize flies from the champion to the counter.
    constexpr int kPrizeCoins = 6;
    constexpr float kCoinSize = 56;
    RectTransform* holder = Widgets::MakeFill(canvas, "Coins");
    for (int i = 0; i < kPrizeCoins; ++i) CoinPictures::Make(holder, kCoinSize);
    auto* effect = canvas->gameObject()->AddComponent<RoyalCollectingController>();
    // The flight starts at the winner display, which BuildEnding creates. If it is absent, the
    // start point is left unset.
    if (menu->winplayerTournament && menu->winplayerTournament->winTournamentPlayer)
        effect->startPoint = menu->winplayerTournament->winTournamentPlayer->GetComponent<RectTransform>();
    effect->target = counterCoin->GetComponent<RectTransform>();
    effect->counter = coinRect;
    effect->coinHolder = holder;
    effect->coinSize = kCoinSize;
    effect->collectClip = AudioSystem::Named("coin");
    menu->coinCollecting = effect;
}

void BuildEnding(RectTransform* canvas, TournamentMenu* menu) {
    menu->winplayerTournament = TournamentWinplayerDisplay::Build(canvas);
    // The victory and defeat banners occupy the same spot. Awake hides both, and only the routine
    // of the actual outcome shows its own.
    RectTransform* win = Widgets::MakeRect(canvas, "WinEffect", {0.5f, 0.5f}, {0, 196}, {760, 64});
    Widgets::AddTitle(win, "VICTORY!", 56, Palette::Gold);
    menu->WinEffect = win->gameObject();
    RectTransform* lose = Widgets::MakeRect(canvas, "LoseEffect", {0.5f, 0.5f}, {0, 196}, {760, 64});
    Widgets::AddTitle(lose, "KNOCKED OUT", 52, Palette::Red);
    menu->LoseEffect = lose->gameObject();
}

void BuildButtons(RectTransform* canvas, TournamentMenu* menu) {
    // Play, claim and replay share this position, so at most one of them may be visible. ShowWin,
    // ShowLose and the claim handler each hide the present one before its successor appears.
    const Vector2 centre{0, 52};
    menu->playButton = Widgets::MakeButton(canvas, "playButton", "FIGHT", {0.5f, 0}, centre, {300, 82});
    menu->playButton->focusFirst = true;
    menu->claimButton =
        Widgets::MakeButton(canvas, "claimButton", "CLAIM PRIZE", {0.5f, 0}, centre, {340, 82}, Palette::Gold);
    menu->replayButton =
        Widgets::MakeButton(canvas, "replayButton", "NEW TOURNAMENT", {0.5f, 0}, centre, {380, 82}, Palette::Blue);
    menu->newTournamentButton =
        Widgets::MakeButton(canvas, "newTournamentButton", "RESTART", {1, 0}, {-130, 46}, {200, 64}, Palette::Dusk);

    // A ring round the player's place with a name tag at its foot.
    RectTransform* arrow = Widgets::MakeRect(canvas, "youArrow", {0.5f, 0.5f}, {0, 0}, {kAvatarSize, kAvatarSize});
    RectTransform* ring = Widgets::MakeFill(arrow, "Ring");
    ring->SetOffsetMin({-5, -5});
    ring->SetOffsetMax({5, 5});
    Image* ringImage = Widgets::AddImage(ring, Color{0, 0, 0, 0}, kAvatarSize / 2 + 5);
    ringImage->outlineWidth = 4;
    ringImage->outlineColor = Palette::Blue;
    ringImage->raycastTarget = false;
    RectTransform* tag = Widgets::MakeRect(arrow, "Tag", {0.5f, 0}, {0, -8}, {46, 20});
    Image* pill = Widgets::AddImage(tag, Palette::Blue, 10);
    pill->outlineWidth = 2;
    pill->outlineColor = Palette::Ink;
    pill->raycastTarget = false;
    Widgets::AddText(Widgets::MakeFill(tag, "Label"), "YOU", 15, Palette::Text, TextAnchor::MiddleCenter, true)
        ->raycastTarget = false;
    menu->youArrow = arrow->gameObject();
}

} // namespace

// Wires everything that Awake later reads. The order of the builders matters: BuildEnding must
// come before BuildBars, because the coin flight takes its start point from the winner display.
GameObject* TournamentMenu::Build() {
    BuildScope scope;
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<Camera>()->backgroundColor = Palette::Night;

    RectTransform* canvas = Widgets::MakeCanvas("TournamentMenu", 0);
    auto* menu = canvas->gameObject()->AddComponent<TournamentMenu>();
    Widgets::AddImage(Widgets::MakeRect(canvas, "Halo", {0.5f, 0.5f}, {0, kCentreY}, {500, 500}),
                      Palette::Dusk.WithAlpha(0.55f), 280)
        ->raycastTarget = false;
    BuildBracket(canvas, menu);
    BuildEnding(canvas, menu);
    BuildBars(canvas, menu);
    BuildButtons(canvas, menu);
    return canvas->gameObject();
}

// Hides every outcome part first, then lets DisplayTournamentData bring back what the state calls
// for; the reverse order would hide the result again. The bracket rows must also be collected
// before that call, since it draws through uiCharacters.
void TournamentMenu::Awake() {
    if (coinButton) coinButton->onClick.Subscribe([this] { OnCoinButtonClicked(); });
    if (claimButton) claimButton->onClick.Subscribe([this] { OnClainButtonClicked(); });
    if (newTournamentButton) newTournamentButton->onClick.Subscribe([this] { OnNewTournamentButtonClicked(); });
    if (replayButton) replayButton->onClick.Subscribe([this] { OnNewTournamentButtonClicked(); });
    if (playButton) playButton->onClick.Subscribe([this] { OnPlayButtonClicked(); });
    if (homeButton) homeButton->onClick.Subscribe([this] { OnHomeButtonClicked(); });
    SetShown(playButton, false);
    SetShown(claimButton, false);
    SetShown(replayButton, false);
    SetShown(WinEffect, false);
    SetShown(LoseEffect, false);
    if (winplayerTournament) winplayerTournament->Show(false);
    uiCharacters.clear();
    if (characterUIHolder)
        for (int i = 0; i < characterUIHolder->transform()->childCount(); ++i)
            uiCharacters.emplace_back(characterUIHolder->transform()->GetChild(i)->gameObject()->GetComponent<TournamentCharacterUI>());
    // The present balance is shown by hand, because the subscription on the next line reacts to
    // changes only.
    ShowCoins(SaveGameData::Coin().Value());
    coinSubscription_ = SaveGameData::Coin().OnValueChange.Subscribe([this](int coins) { ShowCoins(coins); });
    DisplayTournamentData();
}

void TournamentMenu::Start() {
    if (SceneMusic::Instance) SceneMusic::Instance->UpdateMusic();
}

// The subscribed callback holds a bare pointer to this menu, so it must be removed before the menu
// is gone.
void TournamentMenu::OnDestroy() { SaveGameData::Coin().OnValueChange.Unsubscribe(coinSubscription_); }

// Pays the coins that are still in flight when the screen goes away. With 6 coins of 50 and 2
// landed, coinsToPay_ is 4 and 200 is paid here. Setting the count to 0 then makes any late
// landing callback return without paying a second time. ClaimRoutine also calls this directly when
// there is no coin effect.
void TournamentMenu::OnDisable() {
    if (coinsToPay_ <= 0) return;
    Log::Info("TournamentMenu: " + std::to_string(coinsToPay_) + " coins of the prize had not landed; paid now");
    CoinsOwed::Pay(coinsToPay_ * coinShare_);
    coinsToPay_ = 0;
}

void TournamentMenu::ShowCoins(int coins) {
    if (coinText) coinText->text = std::to_string(coins);
}

// The round comes from the number of results the player already has: two results read as "ROUND 3
// OF 4". In any state other than Processing, or with no fighters, the line says the result is
// final.
void TournamentMenu::ShowRound() {
    TournamentController* bracket = TournamentController::Instance();
    if (!roundText || !bracket) return;
    std::string text = ModeName(TournamentController::Mode());
    if (TournamentController::State() == TournamentState::Processing && !bracket->characters.empty())
        text += "  -  ROUND " + std::to_string(bracket->characters[0].matchResutls.size() + 1) + " OF 4";
    else
        text += "  -  FINAL RESULT";
    roundText->text = text;
}

// Brings the screen in line with the tournament's state. A finished match is recorded before
// anything is drawn, so the bracket, the prize, the round line and the saved fighters all reflect
// its outcome. Without a controller it logs an error and leaves the bracket undecided.
void TournamentMenu::DisplayTournamentData() {
    TournamentController* bracket = TournamentController::Instance();
    if (!bracket) {
        Log::Error("TournamentMenu: there is no tournament controller; the bracket stays empty");
        return;
    }
    // A running tournament opened without its bracket (the home screen loads it) reads it here.
    if (TournamentController::State() != TournamentState::None && bracket->characters.empty())
        bracket->LoadSavedCharacters();
    if (TournamentController::State() == TournamentState::Processing) {
        // Shown for every running tournament; ShowWin or ShowLose below hides it again if the
        // match just recorded has ended the run.
        SetShown(playButton, true);
        if (bracket->JustFighting) {
            // Recorded once: opening the screen again shows the bracket as it stands.
            bracket->JustFighting = false;
            // Any outcome other than Won or KnockedOut changes no state, so the tournament goes on
            // and the play button stays.
            const TournamentController::Outcome outcome = bracket->RecordPlayerMatch();
            if (outcome == TournamentController::Outcome::Won) {
                ShowWin();
            } else if (outcome == TournamentController::Outcome::KnockedOut) {
                Log::Info("Show Enemy Win tournament!");
                const int champion = bracket->FindChampion();
                // The winner display shows the tournament's champion here, not the player; the
                // index is checked against the list first.
                if (winplayerTournament && champion < static_cast<int>(bracket->characters.size())) {
                    winplayerTournament->SetPlayer(bracket->characters[static_cast<size_t>(champion)]);
                    winplayerTournament->Show(true);
                }
                TournamentController::SetState(TournamentState::Lose);
                ShowLose();
            }
        }
        // Also reached when the match above has just ended the tournament, in which case the ring
        // is switched on here and hidden again by the state check below.
        if (!bracket->characters.empty()) SetPlayerArrow(bracket->characters[0]);
    } else if (TournamentController::State() == TournamentState::Lose) {
        ShowLose();
    } else if (TournamentController::State() == TournamentState::Win) {
        ShowWin();
    }
    // Reads the state afresh, because ShowWin and ShowLose may have changed it since the branch
    // was chosen. It has to stay after the SetPlayerArrow call.
    if (TournamentController::State() != TournamentState::Processing) SetShown(youArrow, false);
    DisplayTournament(bracket->characters);
    bracket->SaveCharacters();
    if (rewardText) rewardText->text = std::to_string(bracket->GetRewardCoin());
    ShowRound();
}

// Redraws from scratch in three steps that must keep their order: reset every place to undecided
// and unlight the links, draw each fighter's path, then clear the shared places. The last step
// needs all fighters drawn, since any slot of a group may be the one that took the place.
void TournamentMenu::DisplayTournament(const std::vector<TournamentCharacter>& characters) {
    for (TournamentAvatar* avatar : avatars)
        if (avatar) avatar->SetCharacterData(nullptr, TournamentAvatar::State::Ask);
    for (GameObject* link : links) SetShown(link, false);
    for (const TournamentCharacter& character : characters) {
        Log::Info("Character Index: " + std::to_string(character.Index));
        DisplayCharacterUI(character);
    }
    // Where a fighter stands, the others who could have reached the place show nothing.
    for (const auto& place : places) {
        // Slots 0 and 1 share the second place of their paths. If slot 1 won, its avatar there is
        // in the Win state and slot 0's, still Ask, is hidden so its question mark does not cover
        // the fighter. A place nobody has reached keeps its question marks.
        const bool taken = std::any_of(place.begin(), place.end(), [](const Ref<TournamentAvatar>& a) {
            return a && a->state() != TournamentAvatar::State::Ask;
        });
        if (!taken) continue;
        for (TournamentAvatar* avatar : place)
            if (avatar && avatar->state() == TournamentAvatar::State::Ask) avatar->HideAll();
    }
}

// Replays a fighter's results along its row. For results true, false: place 0 shows the fighter,
// link 0 lights and place 1 shows the fighter; the second result then marks place 1 as beaten. A
// fighter with no results yet stands on its first place only.
void TournamentMenu::DisplayCharacterUI(const TournamentCharacter& character) {
    std::string results;
    for (bool won : character.matchResutls) results += won ? "-True" : "-False";
    Log::Info("DisplayCharacterUI character Index:  " + std::to_string(character.Index) + " : " + results);
    if (character.Index < 0 || character.Index >= static_cast<int>(uiCharacters.size()) ||
        !uiCharacters[static_cast<size_t>(character.Index)]) {
        Log::Error("TournamentMenu: no bracket row for slot " + std::to_string(character.Index));
        return;
    }
    TournamentCharacterUI& row = *uiCharacters[static_cast<size_t>(character.Index)];
    // Checks the range and the reference itself, so a row with fewer avatars than results is
    // skipped quietly.
    auto show = [&](size_t stage, TournamentAvatar::State state) {
        if (stage < row.avatars.size() && row.avatars[stage]) row.avatars[stage]->SetCharacterData(&character, state);
    };
    if (character.matchResutls.empty()) {
        Log::Info("Join new match");
        show(0, TournamentAvatar::State::Win);
        return;
    }
    for (size_t k = 0; k < character.matchResutls.size(); ++k) {
        if (!character.matchResutls[k]) {
            show(k, TournamentAvatar::State::Lose);
            continue;
        }
        show(k, TournamentAvatar::State::Win);
        if (k < row.links.size()) SetShown(row.links[k], true);
        // Match 3 is the final, whose winner moves on to place 4; later matches would have no
        // place to lead to.
        if (k <= 3) {
            if (k + 1 < row.avatars.size()) show(k + 1, TournamentAvatar::State::Win);
            else Log::Error("ERROR OUT OF RANGE: " + std::to_string(k));
        }
    }
}

// Puts the ring on the place the player has reached: after two wins that is avatars[2] of row 0.
// The row is fixed, so the player must hold slot 0. If that place does not exist, the ring is
// hidden instead of staying on an old one.
void TournamentMenu::SetPlayerArrow(const TournamentCharacter& player) {
    const size_t n = static_cast<size_t>(player.WinNumber());
    if (!youArrow) return;
    if (uiCharacters.empty() || !uiCharacters[0] || uiCharacters[0]->avatars.size() < n + 1 || !uiCharacters[0]->avatars[n]) {
        youArrow->SetActive(false);
        return;
    }
    TournamentAvatar* place = uiCharacters[0]->avatars[n];
    // The ring becomes a child of the badge itself. The redraw that follows does not hide it,
    // because the badge switches only its own parts on and off.
    youArrow->transform()->SetParent(place->transform(), false);
    if (auto* rect = youArrow->GetComponent<RectTransform>()) {
        // Fitted to the place, the champion's larger one too.
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    }
    youArrow->SetActive(true);
}

// Runs both for a final just won and when the screen opens in the Win state. The state stays Win
// until the prize is claimed, so an unclaimed win is offered again at the next opening.
void TournamentMenu::ShowWin() {
    TournamentController::SetState(TournamentState::Win);
    TournamentController* bracket = TournamentController::Instance();
    if (winplayerTournament && bracket && !bracket->characters.empty()) {
        winplayerTournament->SetPlayer(bracket->characters[0]);
        winplayerTournament->Show(true);
    }
    SetShown(youArrow, false);
    SetShown(playButton, false);
    StartCoroutine(WinRoutine());
    switch (TournamentController::Mode()) {
    case TournamentMode::Easy: FireBaseController::PushEvent(FireBaseController::TOURNAMENT_EASY_WIN); break;
    case TournamentMode::Normal: FireBaseController::PushEvent(FireBaseController::TOURNAMENT_NORMAL_WIN); break;
    case TournamentMode::Hard: FireBaseController::PushEvent(FireBaseController::TOURNAMENT_HARD_WIN); break;
    }
}

// Sets the state to None at once, so Lose lasts only until the defeat is shown. The replay button
// takes the play button's position, and RESTART is hidden because both start a new tournament
// through the same handler.
void TournamentMenu::ShowLose() {
    TournamentController::SetState(TournamentState::None);
    SetShown(playButton, false);
    SetShown(replayButton, true);
    SetShown(newTournamentButton, false);
    StartCoroutine(LoseRoutine());
    switch (TournamentController::Mode()) {
    case TournamentMode::Easy: FireBaseController::PushEvent(FireBaseController::TOURNAMENT_EASY_FAIL); break;
    case TournamentMode::Normal: FireBaseController::PushEvent(FireBaseController::TOURNAMENT_NORMAL_FAIL); break;
    case TournamentMode::Hard: FireBaseController::PushEvent(FireBaseController::TOURNAMENT_HARD_FAIL); break;
    }
}

// The banner appears after half a second and the claim button after a full one, so the prize
// cannot be claimed before the victory is announced.
Routine TournamentMenu::WinRoutine() {
    co_await WaitForSeconds(0.5f);
    SetShown(WinEffect, true);
    co_await WaitForSeconds(0.5f);
    SetShown(claimButton, true);
}

Routine TournamentMenu::LoseRoutine() {
    co_await WaitForSeconds(0.5f);
    SetShown(LoseEffect, true);
}

// Splits the prize into coins of equal value, notes the total as owed and then launches the
// flight. A reward of 300 at 50 per coin gives 6 coins, each paying 50 when it lands.
Routine TournamentMenu::ClaimRoutine() {
    TournamentController* bracket = TournamentController::Instance();
    const int reward = bracket ? bracket->GetRewardCoin() : 0;
    co_await NextFrame();
    GameManager* session = GameManager::Instance();
    const int price = session ? session->tournamentFlycoinPrice : 0;
    // A missing session or a price of 0 gives no coins, which also avoids dividing by zero.
    const int count = price > 0 ? reward / price : 0;
    // Both fields must be set before the flight starts and before the fallback below, as the
    // landing callback and OnDisable calculate from them.
    coinsToPay_ = count;
    coinShare_ = price;
    CoinsOwed::Owe(count * price);
    if (!coinCollecting) {
        Log::Error("TournamentMenu: no coin effect to fly the prize; paid at once");
        OnDisable();
        co_return;
    }
    // The callback holds a reference it can test instead of the bare pointer, because a coin may
    // land after the menu is gone. The count is checked as well: once OnDisable has paid the rest,
    // it is 0 and the landing pays nothing.
    Ref<TournamentMenu> self(this);
    coinCollecting->CollectItem(
        count,
        [self] {
            if (!self || self->coinsToPay_ <= 0) return;
            --self->coinsToPay_;
            CoinsOwed::Pay(self->coinShare_);
        },
        nullptr);
}

// Hands the match over to the arena through GameManager: the opponent's picks, the player's picks
// and the game mode. Without a controller or session nothing happens. With no enemy, the former
// second picker is kept.
void TournamentMenu::OnPlayButtonClicked() {
    TournamentController* bracket = TournamentController::Instance();
    GameManager* session = GameManager::Instance();
    if (!bracket || !session) return;
    const TournamentCharacter* enemy = bracket->enemyCharacter();
    if (enemy) session->character2Picker = enemy->picker;
    // The player fights as the bracket shows it, also after a restart.
    if (!bracket->characters.empty()) session->character1Picker = bracket->characters[0].picker;
    session->GameMode = GameMode::Tournament;
    for (const TournamentCharacter& c : bracket->GetJusthFightingCharacters())
        Log::Info("JustFighting: " + std::to_string(c.Index) + " weapon Index: " + std::to_string(c.picker.weaponIndex));
    if (enemy) Log::Info("Tournament Menu picker 2 weapon: " + std::to_string(enemy->picker.weaponIndex));
    // This flag is what makes DisplayTournamentData record the match when the screen opens again,
    // so it must be set before the scene is loaded.
    bracket->JustFighting = true;
    // The catalogue's arena list starts with the random entry.
    GameData* data = GameData::Instance();
    // Six catalogue entries leave 5 arenas. An empty list, a list of one or a missing catalogue
    // gives 1, so the upper bound passed to Range is never below 1.
    const int arenas = data ? std::max(1, static_cast<int>(data->Maps.size()) - 1) : 1;
    bracket->RandomMapIndex = Random::Range(0, arenas);
    SaveGameData::TournamentSecondChanged().SetValue(false);
    GameSceneManager::LoadScene(GameSceneManager::GAMEPLAY_SCENE);
}

// Hides the claim button first, so a second click cannot start another payment. The state becomes
// None, which keeps a later opening from offering the same prize again.
void TournamentMenu::OnClainButtonClicked() {
    SetShown(claimButton, false);
    SetShown(replayButton, true);
    SetShown(newTournamentButton, false);
    StartCoroutine(ClaimRoutine());
    TournamentController::SetState(TournamentState::None);
}

// Serves both the replay and the RESTART button. The old bracket is reset before the selection
// screen loads, where the next tournament is chosen.
void TournamentMenu::OnNewTournamentButtonClicked() {
    if (TournamentController* bracket = TournamentController::Instance()) bracket->ResetTournament();
    GameSceneManager::LoadScene(GameSceneManager::SELECT_SCENE);
}

void TournamentMenu::OnHomeButtonClicked() { GameSceneManager::LoadScene(GameSceneManager::HOME_SCENE); }

// Opens the shop without a price, so it is a plain visit and not one for missing coins. If no shop
// exists, the click does nothing.
void TournamentMenu::OnCoinButtonClicked() {
    if (ShopDialog* shop = ShopDialog::Instance()) shop->Show();
}

} // namespace vf
