// The click handlers a dialog adds to its buttons, taken off again when the dialog goes, so a
// button never calls into a dialog that is gone. Buttons already gone are skipped.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"

namespace vf {

class Button;

class ClickListeners {
public:
    ClickListeners() = default;
    ClickListeners(const ClickListeners&) = delete;
    ClickListeners& operator=(const ClickListeners&) = delete;
    ~ClickListeners() { Clear(); }

    // Nothing for an empty button.
    void Add(Button* button, std::function<void()> onClick);
    void Clear();

private:
    std::vector<std::pair<Ref<Button>, int>> subscriptions_;
};

} // namespace vf
