/*
 * Builds three difficulty cards in a row and marks one of them as chosen. Build fills parallel
 * arrays (animators, glows, canvas groups, buttons, prize texts) in which index i is the same card
 * everywhere, and the same index is the numeric value of the mode. StartMode and SelectMode both
 * go through Show, which sets the glow and the dimming of the three cards on each call, so no
 * earlier choice has to be remembered.
 */
#include "ui/TourmentLevelSelect.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/graphics/Animation.h"
#include "platform/graphics/Art.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/MenuIcons.h"
#include "ui/Widgets.h"

namespace vf {
namespace {

// Card size and gap give the row a width of 3 * 236 + 2 * 24 = 756.
constexpr Vector2 kCardSize{236, 300};
constexpr float kGap = 24;
constexpr float kPopSeconds = 0.2f;

// Each difficulty shows the face of the rivals it brings.
struct Difficulty {
    const char* name;
    const char* title;
    const char* note;
    Color color;
    const char* rival;
};
// The order must follow the TournamentMode values, because Show compares the loop index with the
// mode cast to int. Reordering the table alone would light the wrong card.
constexpr Difficulty kDifficulties[3] = {
    {"tournamentEasyButton", "EASY", "Gentle rivals", Color{0.33f, 0.85f, 0.45f, 1}, "Faces/smile"},
    {"tournamentNormalButton", "NORMAL", "A fair fight", Palette::Orange, "Faces/determined"},
    {"tournamentHardButton", "HARD", "Only champions", Palette::Red, "Faces/angry"},
};

// A pulse through `peak` and back to full size, so a card never stays scaled.
void AddPulseClip(Animation* animation, const std::string& name, float peak) {
    AnimationClip clip;
    clip.name = name;
    clip.length = kPopSeconds;
    AnimationTrack& scale = clip.AddTrack("", "localScale");
    AnimationClip::AddKey(scale, 0, 1, KeyInterpolation::EaseInOut);
    // The peak comes at 0.09 s of the 0.2 s clip, a little before the middle, so the return is
    // slightly slower than the start.
    AnimationClip::AddKey(scale, kPopSeconds * 0.45f, peak, KeyInterpolation::EaseInOut);
    AnimationClip::AddKey(scale, kPopSeconds, 1, KeyInterpolation::EaseInOut);
    animation->AddClip(std::move(clip));
    // The clip has been moved away by now, so the trigger is registered from the name parameter
    // and not from clip.name.
    animation->AddTrigger(name, name);
}

} // namespace

TourmentLevelSelect* TourmentLevelSelect::Build(RectTransform* parent) {
    BuildScope scope;
    RectTransform* row = Widgets::MakeRect(parent, "tournamentLevelSelect", {0.5f, 0.5f}, {0, -40},
                                           {3 * kCardSize.x + 2 * kGap, kCardSize.y + 40});
    auto* select = row->gameObject()->AddComponent<TourmentLevelSelect>();
    for (int i = 0; i < 3; ++i) {
        const Difficulty& d = kDifficulties[i];
        // Centres the row on the middle card: with a step of 236 + 24 = 260, the cards stand at x
        // = -260, 0 and 260.
        const float x = (static_cast<float>(i) - 1) * (kCardSize.x + kGap);
        RectTransform* slot = Widgets::MakeRect(row, std::string(d.title) + "Card", {0.5f, 0.5f}, {x, 0}, kCardSize);
        // The group and the animation sit on the slot, the parent of both glow and button, so
        // dimming and pulsing take the whole card along.
        select->canvasGroup[i] = slot->gameObject()->AddComponent<CanvasGroup>();
        select->animators[i] = slot->gameObject()->AddComponent<Animation>();
        // A peak above 1 swells the chosen card, a peak below 1 makes a dropped one shrink
        // briefly. The names are the triggers that Show fires.
        AddPulseClip(select->animators[i], "Select", 1.08f);
        AddPulseClip(select->animators[i], "DeSelect", 0.96f);

        RectTransform* glow = Widgets::MakeFill(slot, "Highlight");
        // The glow reaches 12 units past the card on each side, half of the 24-unit gap, so it
        // stops before the neighbouring card's own glow area.
        glow->SetOffsetMin({-12, -12});
        glow->SetOffsetMax({12, 12});
        Widgets::AddImage(glow, d.color.WithAlpha(0.45f), 40)->raycastTarget = false;
        // Show switches this glow object on for the chosen card and off for the others.
        select->particles[i] = glow->gameObject();

        Button* button = Widgets::MakeButton(slot, d.name, "", {0.5f, 0.5f}, {0, 0}, kCardSize, Palette::Panel);
        select->buttons[i] = button;
        auto* card = button->GetComponent<RectTransform>();
        card->GetComponent<Image>()->cornerRadius = 30;
        Widgets::AddImage(Widgets::MakeRect(card, "Band", {0.5f, 1}, {0, -14}, {kCardSize.x - 28, 64}), d.color, 20)
            ->raycastTarget = false;
        Widgets::AddTitle(Widgets::MakeRect(card, "Title", {0.5f, 1}, {0, -14}, {kCardSize.x, 64}), d.title, 38);
        RectTransform* head = Widgets::MakeRect(card, "Rival", {0.5f, 0.5f}, {0, 26}, {104, 104});
        Image* disc = Widgets::AddImage(head, d.color, 52);
        disc->outlineWidth = 5;
        disc->outlineColor = Palette::Ink;
        disc->raycastTarget = false;
        Image* face = Widgets::AddImage(Widgets::MakeFill(head, "Face"), Color::White());
        face->drawing = Art::Drawing(d.rival);
        face->raycastTarget = false;
        Widgets::AddText(Widgets::MakeRect(card, "Note", {0.5f, 0.5f}, {0, -50}, {kCardSize.x - 20, 30}), d.note, 22,
                         Palette::Muted);
        RectTransform* prize = Widgets::MakeRect(card, "Prize", {0.5f, 0}, {0, 18}, {150, 50});
        Widgets::AddImage(prize, Palette::Ink.WithAlpha(0.6f), 25)->raycastTarget = false;
        Image* coin = Widgets::AddImage(Widgets::MakeRect(prize, "Coin", {0, 0.5f}, {6, 0}, {40, 40}), Color::White());
        coin->drawing = MenuIcons::Coin();
        coin->raycastTarget = false;
        // The prize text starts empty, and Show never writes to it.
        select->rewardTexts[i] = Widgets::AddTitle(Widgets::MakeRect(prize, "Reward", {1, 0.5f}, {-14, 0}, {96, 44}), "",
                                                   30, Palette::Gold);
        select->rewardTexts[i]->alignment = TextAnchor::MiddleRight;
    }
    return select;
}

void TourmentLevelSelect::StartMode(TournamentMode mode) { Show(mode, false); }

void TourmentLevelSelect::SelectMode(TournamentMode mode) { Show(mode, true); }

// The chosen card plays "Select" in both modes; the others play "DeSelect" only when
// deselectOthers is set. For the middle card chosen through SelectMode, card 1 swells at alpha 1
// with its glow on, while cards 0 and 2 shrink briefly and stay at alpha 0.5 without a glow. Each
// reference is tested on its own, so a missing part does not stop the rest.
void TourmentLevelSelect::Show(TournamentMode mode, bool deselectOthers) {
    const int chosen = static_cast<int>(mode);
    for (int i = 0; i < 3; ++i) {
        const bool on = i == chosen;
        if (on && animators[i]) animators[i]->SetTrigger("Select");
        else if (deselectOthers && animators[i]) animators[i]->SetTrigger("DeSelect");
        if (particles[i]) particles[i]->SetActive(on);
        if (canvasGroup[i]) canvasGroup[i]->alpha = on ? 1.0f : 0.5f;
    }
}

} // namespace vf
