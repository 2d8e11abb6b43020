// The wait for a video: a ring of dots chasing round while the ad pacing waits for one to load. The
// ad pacing opens and closes it; the back key leaves it alone (it goes by itself when the wait
// ends), and the dialog under it stays in view.
#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "ui/dialogs/Dialog.h"

namespace vf {

class Image;
class Transform;

class AdsLoadingDialog final : public DialogOf<AdsLoadingDialog> {
public:
    static constexpr int kDots = 8;
    static constexpr float kTurnSeconds = 1.0f; // one lap of the bright dot, on unscaled time

    static AdsLoadingDialog* Build(Transform* parent);

    void Update() override;

private:
    std::vector<Ref<Image>> dots_;
};

} // namespace vf
