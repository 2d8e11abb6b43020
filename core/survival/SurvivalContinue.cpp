/*
 * Offers the player a rewarded video in exchange for going on, and reports the outcome once
 * through OnContinueComplete. Build creates the prompt hidden, Open arms and shows it, the buttons
 * call Answer, and Complete hides it and raises the event. The answered_ flag links these steps:
 * it starts true, so answers are ignored until Open clears it, and Complete sets it again.
 */
#include "core/survival/SurvivalContinue.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "services/AdHelper.h"
#include "ui/Widgets.h"

namespace vf {
namespace {
// Over the fight, its interface and the sticks; under the dialogs (the wait for a video, the
// no-video alert) and the ads.
constexpr int kContinueCanvasOrder = 200;
} // namespace

void SurvivalContinue::ShowRewardedVideo(std::function<void()> watched) {
    AdHelper* ads = AdHelper::Instance();
    if (!ads) {
        // The callback is dropped here, so the prompt stays open and can still be declined.
        Log::Warning("Survival continue: there is no ad pacing in this run, so no video to watch");
        return;
    }
    ads->ShowRewardWithLoading(std::move(watched), nullptr);
}

SurvivalContinue* SurvivalContinue::Build() {
    RectTransform* canvas = Widgets::MakeCanvas("SurvivalContinue", kContinueCanvasOrder);
    RectTransform* backdrop = Widgets::MakeFill(canvas, "Backdrop");
    Widgets::AddImage(backdrop, Palette::Ink.WithAlpha(0.6f));
    RectTransform* panel = Widgets::MakeRect(canvas, "panel", {0.5f, 0.5f}, {0, 0}, {700, 360});
    panel->SetPivot({0.5f, 0.5f});
    Widgets::AddImage(panel, Palette::Panel, 28);
    RectTransform* title = Widgets::MakeRect(panel, "Title", {0.5f, 1}, {0, -40}, {640, 80});
    Widgets::AddTitle(title, "CONTINUE?", 64, Palette::Gold);
    RectTransform* line = Widgets::MakeRect(panel, "Line", {0.5f, 1}, {0, -118}, {640, 40});
    Widgets::AddText(line, "Watch a video to go on with full health", 26, Palette::Text);
    Button* watch = Widgets::MakeButton(panel, "watchButton", "WATCH VIDEO", {0.5f, 0}, {-160, 60}, {290, 84});
    Button* skip = Widgets::MakeButton(panel, "skipButton", "NO THANKS", {0.5f, 0}, {160, 60}, {290, 84}, Palette::Dusk);
    // Both buttons stand on their bottom centre. At 160 either side of the middle and 290 wide,
    // they leave a gap of 30 between them.
    for (Button* b : {watch, skip}) b->GetComponent<RectTransform>()->SetPivot({0.5f, 0});
    watch->focusFirst = true;
    auto* prompt = canvas->gameObject()->AddComponent<SurvivalContinue>();
    prompt->watchButton = watch;
    prompt->skipButton = skip;
    // Wired here, not when it wakes: it stays hidden (and asleep) until the first offer.
    watch->onClick.Subscribe([prompt] { prompt->Answer(true); });
    skip->onClick.Subscribe([prompt] { prompt->Answer(false); });
    Instance = prompt;
    canvas->gameObject()->SetActive(false);
    return prompt;
}

void SurvivalContinue::Answer(bool watch) {
    if (answered_) return;
    if (!watch) {
        Complete(false);
        return;
    }
    // The video may outlast the fight scene, so the callback holds a Ref and checks it before
    // touching the prompt.
    Ref<SurvivalContinue> self(this);
    ShowRewardedVideo([self] {
        if (self) self->Complete(true);
    });
}

void SurvivalContinue::Open() {
    answered_ = false;
    gameObject()->SetActive(true);
}

bool SurvivalContinue::IsOpen() const { return gameObject()->activeSelf(); }

void SurvivalContinue::Complete(bool watched) {
    // Answer leaves the offer open while a video is pending, so a second outcome can still arrive;
    // only the first one counts.
    if (answered_) return;
    answered_ = true;
    gameObject()->SetActive(false);
    // Raised last, when the prompt is already closed, so a listener that opens a new offer does
    // not have it undone here.
    OnContinueComplete.Raise(watched);
}

} // namespace vf
