#include "core/match/FightHud.h"

#include "core/match/FightImpact.h"
#include "core/match/FirstMatchHints.h"
#include "core/match/FightingAnimation.h"
#include "core/match/GameBegin.h"
#include "core/match/PlayerTextDisplay.h"
#include "core/match/ReadyFightingAnimation.h"
#include "core/match/ResultMenu.h"
#include "core/match/SkillCue.h"
#include "core/match/barre.h"
#include "core/pause/GamePlayMenu.h"
#include "core/pause/SlowmotionController.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/graphics/Animation.h"
#include "platform/graphics/AnimationClip.h"
#include "platform/graphics/SkeletonAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/Skeletons.h"
#include "ui/ReardInGameCoin.h"
#include "ui/Widgets.h"

namespace vf {
namespace {

constexpr float kBarWidth = 430;
constexpr float kBarHeight = 26;
constexpr Vector2 kSkillTagSize{74, 28};
constexpr Vector2 kSkillGaugeSize{200, 10};
// The weapon's name starts after the skill tag.
constexpr float kWeaponNameIndent = 84;
// Above the sticks' touch areas (which cover the whole screen), so a tap reaches the pause button.
constexpr int kMenuCanvasOrder = 60;
constexpr float kPauseButtonSize = 84;
// Over the sticks and the pause button: once the match is over only the result's buttons take touches.
constexpr int kResultCanvasOrder = 61;

// A pop-in for texts: grows past its size and settles; an optional fade-out at the end.
void AddPop(GameObject* go, float fadeOutAt = -1) {
    AnimationClip clip;
    clip.name = "Pop";
    clip.length = fadeOutAt > 0 ? fadeOutAt + 0.15f : 0.35f;
    AnimationTrack& scale = clip.AddTrack("", "localScale");
    AnimationClip::AddKey(scale, 0, 0.2f, KeyInterpolation::EaseInOut);
    AnimationClip::AddKey(scale, 0.18f, 1.18f, KeyInterpolation::EaseInOut);
    AnimationClip::AddKey(scale, 0.32f, 1.0f, KeyInterpolation::EaseInOut);
    if (fadeOutAt > 0) {
        AnimationTrack& alpha = clip.AddTrack("", "Text.alpha");
        AnimationClip::AddKey(alpha, 0, 1);
        AnimationClip::AddKey(alpha, fadeOutAt, 1);
        AnimationClip::AddKey(alpha, fadeOutAt + 0.15f, 0);
    }
    auto* ani = go->AddComponent<Animation>();
    ani->AddClip(clip);
    ani->defaultClip = "Pop";
    ani->playAutomatically = true;
}

GameObject* ResultText(RectTransform* canvas, const char* name, const std::string& text, Color color) {
    RectTransform* rect = Widgets::MakeRect(canvas, name, {0.5f, 0.5f}, {0, 80}, {1000, 150});
    Widgets::AddTitle(rect, text, 110, color);
    AddPop(rect->gameObject());
    rect->gameObject()->SetActive(false);
    return rect->gameObject();
}

// The skill cue at the bar's outer end under it: the "SKILL" tag, and under the tag and the
// weapon's name the charge gauge, which fills away from the screen's edge.
void SkillCueUnder(RectTransform* holder, RectTransform* weaponName, bool right, Color side) {
    const float sign = right ? -1.0f : 1.0f;
    const float edge = right ? 1.0f : 0.0f;
    RectTransform* tag = Widgets::MakeRect(holder, "SkillTag", {edge, 0}, {sign * kSkillTagSize.x / 2, -20}, kSkillTagSize);
    tag->SetPivot({0.5f, 0.5f});
    Image* face = Widgets::AddImage(tag, SkillCue::FaceColor(false), kSkillTagSize.y / 2);
    face->outlineWidth = 3;
    face->outlineColor = Palette::Ink;
    face->raycastTarget = false;
    RectTransform* letters = Widgets::MakeFill(tag, "Letters");
    Text* text = Widgets::AddText(letters, "SKILL", 17, SkillCue::LetterColor(false), TextAnchor::MiddleCenter, true);
    text->raycastTarget = false;

    RectTransform* gauge = Widgets::MakeRect(holder, "SkillGauge", {edge, 0}, {0, -50}, kSkillGaugeSize);
    Widgets::AddImage(gauge, Palette::Ink, kSkillGaugeSize.y / 2)->raycastTarget = false;
    RectTransform* fill = Widgets::MakeRect(gauge, "Fill", {edge, 0.5f}, {sign * 2, 0},
                                            {kSkillGaugeSize.x - 4, kSkillGaugeSize.y - 4});
    Image* fillImage = Widgets::AddImage(fill, side, (kSkillGaugeSize.y - 4) / 2);
    fillImage->raycastTarget = false;

    auto* cue = holder->gameObject()->AddComponent<SkillCue>();
    cue->playerTwo = right;
    cue->side = side;
    cue->tag = tag->gameObject();
    cue->tagFace = face;
    cue->tagText = text;
    cue->gauge = gauge->gameObject();
    cue->gaugeFill = fill;
    cue->gaugeFillImage = fillImage;
    cue->weaponName = weaponName;
    cue->nameIndent = kWeaponNameIndent;
    tag->gameObject()->SetActive(false);
    gauge->gameObject()->SetActive(false);
}

// One health bar: a frame, the fighter's label, and a unit-sized fill that the health component
// scales; the right bar is mirrored so it empties toward the screen's edge.
GameObject* HealthBar(RectTransform* canvas, bool right, Color side) {
    Vector2 anchor{right ? 1.0f : 0.0f, 1};
    float sign = right ? -1.0f : 1.0f;
    RectTransform* holder = Widgets::MakeRect(canvas, right ? "RightHealthBar" : "LeftHealthBar", anchor,
                                              {sign * 28, -24}, {kBarWidth + 16, 74});
    RectTransform* frame = Widgets::MakeRect(holder, "Frame", {0.5f, 0}, {0, 0}, {kBarWidth + 16, kBarHeight + 16});
    Image* frameImage = Widgets::AddImage(frame, Palette::Ink, 12);
    frameImage->raycastTarget = false;

    RectTransform* scaler = RectTransform::Create("Scaler", frame);
    scaler->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    scaler->SetSizeDelta({1, 1});
    scaler->transform()->SetLocalScale({sign * kBarWidth, kBarHeight, 1});
    RectTransform* back = RectTransform::Create("Background", scaler);
    back->SetSizeDelta({1, 1});
    Image* backImage = Widgets::AddImage(back, Color{0.35f, 0.07f, 0.1f, 1});
    backImage->raycastTarget = false;
    // The health just lost, lingering in a pale tint of the side's colour before it drains.
    RectTransform* lag = RectTransform::Create("Lag", scaler);
    lag->SetSizeDelta({1, 1});
    Image* lagImage = Widgets::AddImage(lag, Color::Lerp(side, Color::White(), 0.65f));
    lagImage->raycastTarget = false;
    RectTransform* fill = RectTransform::Create("Fill", scaler);
    fill->SetSizeDelta({1, 1});
    Image* fillImage = Widgets::AddImage(fill, side);
    fillImage->raycastTarget = false;
    auto* bar = fill->gameObject()->AddComponent<barre>();
    bar->TexteVert = fillImage;
    bar->TexteRouge = backImage;
    bar->lagImage = lagImage;
    bar->playerOne = right; // fighter 2's bar emptying means player 1 wins

    auto label = [&](const char* name, const std::string& text) {
        RectTransform* r = Widgets::MakeRect(holder, name, {right ? 1.0f : 0.0f, 1}, {0, 0}, {300, 34});
        Text* t = Widgets::AddTitle(r, text, 26, side);
        t->alignment = right ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft;
        return r->gameObject();
    };
    // The fighter's weapon, named under the bar on its side (the match controller fills it in),
    // after the skill cue.
    RectTransform* weapon = Widgets::MakeRect(holder, "WeaponLabel", {right ? 1.0f : 0.0f, 0}, {0, -34}, {300, 30});
    Text* weaponText = Widgets::AddTitle(weapon, "", 22, Palette::Text);
    weaponText->alignment = right ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft;
    SkillCueUnder(holder, weapon, right, side);
    GameObject* versusLabel = label("VersusLabel", right ? "PLAYER 2" : "PLAYER 1");
    GameObject* soloLabel = label("SoloLabel", right ? "CPU" : "YOU");
    auto* names = holder->gameObject()->AddComponent<PlayerTextDisplay>();
    names->player1 = versusLabel;
    names->player = soloLabel;
    return holder->gameObject();
}

GameObject* ReadyBeat(RectTransform* canvas) {
    AudioSystem& audio = AudioSystem::Of(Runtime::Current());
    RectTransform* root = Widgets::MakeFill(canvas, "ReadyFight");
    // The announcer's animation is the beat's clock (its events voice the words, its end releases
    // the fighters); it is not drawn, so no figure on the screen reads as a third fighter.
    RectTransform* clock = Widgets::MakeRect(root, "Announcer", {0.5f, 0.5f}, {0, 0}, {1, 1});
    auto* ske = clock->gameObject()->AddComponent<SkeletonAnimation>();
    ske->SetSkeleton(Skeletons::Stickman());

    RectTransform* ready = Widgets::MakeRect(root, "ReadyText", {0.5f, 0.5f}, {0, 110}, {900, 170});
    Widgets::AddTitle(ready, "READY?", 140, Palette::Text);
    AddPop(ready->gameObject(), 0.85f);
    ready->gameObject()->SetActive(false);
    RectTransform* fight = Widgets::MakeRect(root, "FightText", {0.5f, 0.5f}, {0, 110}, {900, 190});
    Widgets::AddTitle(fight, "FIGHT!", 170, Palette::Orange);
    AddPop(fight->gameObject());
    fight->gameObject()->SetActive(false);

    auto* staging = root->gameObject()->AddComponent<FightingAnimation>();
    staging->delay = 0.45f;
    staging->rate = 1.0f;
    staging->texts = {ready->gameObject(), fight->gameObject()};
    staging->replace = true;
    auto* beat = root->gameObject()->AddComponent<ReadyFightingAnimation>();
    beat->ske = ske;
    beat->readyClip = audio.Clip("ready");
    beat->fightingClip = audio.Clip("fight");
    root->gameObject()->SetActive(false);
    return root->gameObject();
}

// The slow motion's dark overlay: the canvas's first child, so the bars and texts stay bright.
void SlowMotion(RectTransform* canvas) {
    RectTransform* overlay = Widgets::MakeFill(canvas, "SlowMotionOverlay");
    Image* image = Widgets::AddImage(overlay, Color::Clear());
    image->raycastTarget = false;
    overlay->gameObject()->AddComponent<SlowmotionController>()->hubImage = image;
}

// The first-match hints: a pill under the pause button, between the health bars.
void Hints(RectTransform* canvas) {
    RectTransform* panel = Widgets::MakeRect(canvas, "FirstMatchHint", {0.5f, 1}, {0, -128}, {760, 52});
    Widgets::AddImage(panel, Palette::Panel.WithAlpha(0.85f), 26)->raycastTarget = false;
    RectTransform* label = Widgets::MakeFill(panel, "Line");
    Text* line = Widgets::AddTitle(label, "", 26, Palette::Gold);
    GameObject* watcher = GameObject::Create("FirstMatchHints", canvas->transform());
    auto* hints = watcher->AddComponent<FirstMatchHints>();
    hints->panel = panel->gameObject();
    hints->line = line;
    panel->gameObject()->SetActive(false);
}

// The knock-out's white flash: over the fight and the slow motion's shade, under the bars and texts.
void ImpactFlash(RectTransform* canvas) {
    RectTransform* overlay = Widgets::MakeFill(canvas, "ImpactFlash");
    Image* image = Widgets::AddImage(overlay, Color::Clear());
    image->raycastTarget = false;
    auto* impact = overlay->gameObject()->AddComponent<FightImpact>();
    impact->flash = image;
    impact->sting = AudioSystem::Named("thud");
}

// Rematch and Home under the result, over the sticks; a clear backdrop takes the touches and
// makes the buttons the layer the keys and pads navigate.
GameObject* ResultButtons() {
    BuildScope scope;
    RectTransform* canvas = Widgets::MakeCanvas("ResultMenu", kResultCanvasOrder);
    RectTransform* backdrop = Widgets::MakeFill(canvas, "Backdrop");
    Widgets::AddImage(backdrop, Color::Clear());
    Button* rematch = Widgets::MakeButton(canvas, "RematchButton", "REMATCH", {0.5f, 0.5f}, {-140, -250}, {240, 80});
    rematch->focusFirst = true;
    Button* home = Widgets::MakeButton(canvas, "ResultHomeButton", "HOME", {0.5f, 0.5f}, {140, -250}, {240, 80},
                                       Palette::Panel);
    for (Button* b : {rematch, home}) b->GetComponent<RectTransform>()->SetPivot({0.5f, 0.5f});
    auto* menu = canvas->gameObject()->AddComponent<ResultMenu>();
    menu->rematchButton = rematch;
    menu->homeButton = home;
    canvas->gameObject()->SetActive(false);
    return canvas->gameObject();
}

// The pause button at the top centre, between the health bars: a rounded button with two bars.
void PauseMenu() {
    BuildScope scope; // the menu wakes with its button set
    RectTransform* canvas = Widgets::MakeCanvas("GamePlayMenu", kMenuCanvasOrder);
    Button* button = Widgets::MakeButton(canvas, "pauseButton", "", {0.5f, 1}, {0, -20},
                                         {kPauseButtonSize, kPauseButtonSize}, Palette::Panel);
    RectTransform* face = button->GetComponent<RectTransform>();
    for (float x : {-13.0f, 13.0f}) {
        RectTransform* bar = Widgets::MakeRect(face, "Bar", {0.5f, 0.5f}, {x, 0}, {16, 40});
        bar->SetPivot({0.5f, 0.5f});
        Image* image = Widgets::AddImage(bar, Palette::Text, 5);
        image->outlineWidth = 3;
        image->outlineColor = Palette::Ink;
        image->raycastTarget = false;
    }
    canvas->gameObject()->AddComponent<GamePlayMenu>()->pauseButton = button;
}

} // namespace

void FightHud::Build(GameBegin* match) {
    AudioSystem& audio = AudioSystem::Of(Runtime::Current());
    RectTransform* canvas = Widgets::MakeCanvas("FightHud", 40);
    SlowMotion(canvas);
    ImpactFlash(canvas);
    Hints(canvas);
    match->LeftHealthBar = HealthBar(canvas, false, Palette::Blue);
    match->RightHealthBar = HealthBar(canvas, true, Palette::Red);
    match->winText = ResultText(canvas, "WinText", "YOU WIN!", Palette::Gold);
    ReardInGameCoin::Parts win = ReardInGameCoin::Build(canvas);
    AddPop(win.title->gameObject());
    match->WinTextWithCoin = win.root;
    match->loseText = ResultText(canvas, "LoseText", "YOU LOSE", Palette::Red);
    match->player1WinText = ResultText(canvas, "Player1WinText", "PLAYER 1 WINS!", Palette::Blue);
    match->player2WinText = ResultText(canvas, "Player2WinText", "PLAYER 2 WINS!", Palette::Red);
    match->fightingAnimation = ReadyBeat(canvas);
    match->winSound = audio.Clip("win");
    match->loseSound = audio.Clip("lose");
    PauseMenu();
    match->resultMenu = ResultButtons();
}

} // namespace vf
