// The continue offer after a lost tournament match or Survival run: watch a video to go on, or
// skip. A bar runs down over TimeToClose seconds of unscaled time and the offer counts as skipped
// when it is empty; the skip control appears after timeShowSkip seconds. A requested video holds
// the countdown until it is watched (WatchedVideo) or fails (the countdown goes on); while a
// video that was not ready loads, the ads-loading dialog shows.
#pragma once

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "services/AdsManager.h"
#include "ui/dialogs/ClickListeners.h"
#include "ui/dialogs/Dialog.h"
#include "ui/dialogs/TournamentContinueState.h"

namespace vf {

class Button;
class Image;
class Transform;

class TournamentContineDialog final : public DialogOf<TournamentContineDialog> {
public:
    static Event<TournamentContinueState>& OnContinueComplete();

    float TimeToClose = 5;
    float timeShowSkip = 1.5f;
    Ref<Image> fillImage;
    Ref<Button> watchVideoButton;
    Ref<Button> skipButton;
    bool IsPause = false;

    static TournamentContineDialog* Build(Transform* parent);

    void Start() override;
    void OnDestroy() override;
    void Update() override;

    void Open() override;
    void OnDialogOpenComplete() override;
    void OnSkipButtonClicked();
    void OnWatchVideoButtonClicked();
    // What the offer does with each state of the video request: `wasLoaded` tells whether a video
    // was ready when it was asked for (the two ways a request goes, see AdsManager).
    void OnVideoState(bool wasLoaded, TYPEADS state);
    // The countdown is running (between the end of the opening effect and its end).
    bool CountingDown() const { return counting_; }

private:
    void StopCountdown() { counting_ = false; }

    ClickListeners listeners_;
    bool counting_ = false;
    float timeLeft_ = 0;
    float timeSinceOpen_ = 0;
};

} // namespace vf
