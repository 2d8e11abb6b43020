/*
 * Restarts the label on every enable, then steps through none, one, two and three dots, one step
 * per period, while shown_ keeps counting across enables to move the tip on.
 */
#include "services/LoadingDots.h"

#include "platform/core/Time.h"
#include "platform/ui/Text.h"

namespace vf {

void LoadingDots::OnEnable() {
    clock_ = 0;
    dots_ = 0;
    if (label) label->text = "LOADING";
    if (tip && !tips.empty()) tip->text = tips[shown_++ % tips.size()];
}

void LoadingDots::Update() {
    clock_ += Time::unscaledDeltaTime();
    if (clock_ < period) return;
    // Subtracting keeps the remainder: at 0.35 with a period of 0.3, 0.05 carries over.
    clock_ -= period;
    dots_ = (dots_ + 1) % 4;
    if (label) label->text = "LOADING" + std::string(static_cast<size_t>(dots_), '.');
}

} // namespace vf
