/*
 * Lays out the card once, then runs it from one value, left_, the seconds still to watch: Update
 * lowers it and Refresh derives the bar, the number and the scenery's position from it. At zero
 * Earn runs the reward callback and a second, shorter countdown leads to Close. The close button,
 * the Back key, a tap, that timer and OnDestroy all end in Close. Both callbacks are moved out of
 * their members before they run, so neither runs twice.
 */
#include "ui/RewardedCard.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/graphics/Art.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/GameData.h"
#include "ui/AdCardFrame.h"
#include "ui/Widgets.h"

namespace vf {
namespace {

constexpr float kWindowWidth = 620;
constexpr float kPanSeconds = 6; // one sweep of the scenery across the window

// The "video": an arena picture wider than its window, slowly panning from side to side. The
// videos go through the arenas in turn (entry 0 is the random choice, not an arena).
RectTransform* BuildVideo(RectTransform* art) {
    RectTransform* window = Widgets::MakeRect(art, "Video", {0.5f, 0.5f}, {-150, 0}, {kWindowWidth, 290});
    window->SetPivot({0.5f, 0.5f});
    Image* frame = Widgets::AddImage(window, Palette::Ink, 20);
    frame->raycastTarget = false;
    RectTransform* viewport = Widgets::MakeFill(window, "Viewport");
    viewport->SetOffsetMin({10, 10});
    viewport->SetOffsetMax({-10, -10});
    viewport->gameObject()->AddComponent<RectMask>();
    // The picture is 800 wide and Refresh moves it up to 90 to either side. The viewport inside
    // the 10-unit border is 600 wide, so at full swing the picture still reaches 310 from the
    // centre on its short side and covers the 300 needed.
    RectTransform* scenery = Widgets::MakeRect(viewport, "Scenery", {0.5f, 0.5f}, {0, 0}, {kWindowWidth + 180, 290});
    scenery->SetPivot({0.5f, 0.5f});
    Image* picture = Widgets::AddImage(scenery, Color::White());
    picture->raycastTarget = false;
    picture->drawing = Art::Drawing("Maps/survival");
    static thread_local size_t s_next = 0;
    if (auto catalogue = GameData::LoadCatalogue(); catalogue.Ok() && (*catalogue)->Maps.size() > 1) {
        const std::vector<MapData>& maps = (*catalogue)->Maps;
        // The counter outlives the card, so the next card moves on to the next arena. With 4
        // entries it gives 1, 2, 3, then 1 again; the size check above keeps the divisor from
        // being zero.
        picture->drawing = maps[1 + s_next++ % (maps.size() - 1)].Icon;
    }
    return scenery;
}

} // namespace

RewardedCard* RewardedCard::Build(Transform* parent, float seconds, std::function<void()> earned,
                                  std::function<void()> closed) {
    BuildScope scope;
    AdCardFrame frame = AdCardFrame::Make(parent, "RewardedAd", "REWARDED VIDEO", Palette::Orange);
    auto* card = frame.root->gameObject()->AddComponent<RewardedCard>();
    // The floor keeps the divisor in Refresh above zero when a caller asks for 0 seconds.
    card->seconds_ = card->left_ = std::max(seconds, 0.1f);
    card->earned_ = std::move(earned);
    card->closed_ = std::move(closed);
    card->titleText = frame.title;
    card->scenery = BuildVideo(frame.art);

    // The countdown in a gold coin to the right of the video.
    RectTransform* coin = Widgets::MakeRect(frame.art, "Countdown", {0.5f, 0.5f}, {330, 30}, {200, 200});
    coin->SetPivot({0.5f, 0.5f});
    Image* disc = Widgets::AddImage(coin, Palette::Gold, 100);
    disc->outlineWidth = 6;
    disc->outlineColor = Palette::Ink;
    disc->raycastTarget = false;
    card->countdownText = Widgets::AddTitle(Widgets::MakeFill(coin, "Seconds"), "", 96);
    Widgets::AddText(Widgets::MakeRect(frame.art, "CountdownLabel", {0.5f, 0.5f}, {330, -110}, {280, 36}),
                     "seconds left", 24, Palette::Muted);

    card->noteText = Widgets::AddText(Widgets::MakeRect(frame.panel, "Note", {0.5f, 0}, {0, 84}, {960, 44}),
                                      "Watch to the end for your reward. Closing early gives nothing.", 28);

    RectTransform* track = Widgets::MakeRect(frame.panel, "ProgressTrack", {0.5f, 0}, {0, 40}, {900, 18});
    Widgets::AddImage(track, Palette::Ink.WithAlpha(0.6f), 9)->raycastTarget = false;
    Image* bar = Widgets::AddImage(Widgets::MakeFill(track, "Progress"), Palette::Orange, 9);
    bar->raycastTarget = false;
    bar->type = Image::Type::Filled;
    card->progressBar = bar;

    Button* close = frame.AddCloseButton("closeAdButton");
    close->onClick.Subscribe([card] { card->Close(); });

    card->builtFrame_ = Time::frameCount();
    card->Refresh();
    return card;
}

void RewardedCard::Update() {
    // The frame that put the card up has had its input: a key pressed in it was for the game.
    if (Time::frameCount() == builtFrame_) return;
    const float dt = Time::unscaledDeltaTime();
    if (earnedDone_) {
        earnedLeft_ -= dt;
        if (earnedLeft_ <= 0 || Input::GetKeyDown(Key::Back)) Close();
        return;
    }
    left_ -= dt;
    if (left_ <= 0) {
        left_ = 0;
        Earn();
    }
    Refresh();
    // If the video ends in this very frame, Back does not close the card, so the earned message is
    // still shown.
    if (!earnedDone_ && Input::GetKeyDown(Key::Back)) Close();
}

void RewardedCard::OnPointerClick(PointerEventData&) {
    if (earnedDone_) Close();
}

void RewardedCard::Refresh() {
    if (progressBar) progressBar->fillAmount = std::clamp(1 - left_ / seconds_, 0.0f, 1.0f);
    // Rounded up: 4.2 seconds left shows 5, and 0 appears only once the video is over.
    if (countdownText) countdownText->text = std::to_string(static_cast<int>(std::ceil(left_)));
    if (scenery) {
        // A full swing there and back takes 6 seconds: at 1.5 seconds the phase is 1 and the
        // picture sits at 90, at 4.5 seconds it sits at -90.
        const float phase = std::sin((seconds_ - left_) / kPanSeconds * 6.2831853f);
        scenery->SetAnchoredPosition({90 * phase, 0});
    }
}

void RewardedCard::Earn() {
    earnedDone_ = true;
    if (titleText) titleText->text = "REWARD EARNED!";
    if (noteText) noteText->text = "The reward is yours. Tap to go on.";
    if (earned_) {
        // A moved-from std::function has no guaranteed state, so the member is also set to nullptr
        // before the call.
        std::function<void()> earned = std::move(earned_);
        earned_ = nullptr;
        earned();
    }
}

void RewardedCard::OnDestroy() {
    // A card taken away some other way still tells the network it is gone.
    Close();
}

void RewardedCard::Close() {
    // An empty closed_ marks a card that has already closed. It stops the second call, which comes
    // from OnDestroy after this method has destroyed the object.
    if (!closed_) return;
    std::function<void()> closed = std::move(closed_);
    closed_ = nullptr;
    earned_ = nullptr;
    closed();
    if (!gameObject()->IsDestroyRequested()) Runtime::Current().Destroy(gameObject());
}

} // namespace vf
