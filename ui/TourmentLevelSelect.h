// The difficulty row of the selection screen in Tournament mode: one card per difficulty (Easy,
// Normal, Hard, indexed by TournamentMode) with its prize. The chosen card is lit and full, the
// others dimmed to half.
#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "progression/TournamentMode.h"

namespace vf {

class Animation;
class Button;
class CanvasGroup;
class RectTransform;
class Text;

class TourmentLevelSelect final : public Component {
public:
    std::array<Ref<Animation>, 3> animators;
    std::array<Ref<GameObject>, 3> particles;
    std::array<Ref<CanvasGroup>, 3> canvasGroup;
    std::array<Ref<Button>, 3> buttons;
    std::array<Ref<Text>, 3> rewardTexts;

    static TourmentLevelSelect* Build(RectTransform* parent);

    // Lights `mode` ("Select") and dims the others, without animating them.
    void StartMode(TournamentMode mode);
    // As StartMode, and the others play "DeSelect".
    void SelectMode(TournamentMode mode);

private:
    void Show(TournamentMode mode, bool deselectOthers);
};

} // namespace vf
