/*
 * Keeps each subscription's id beside its button so Clear can undo it; clearing twice is harmless
 * because the list is emptied.
 */
#include "ui/dialogs/ClickListeners.h"

#include "platform/ui/Button.h"

namespace vf {

void ClickListeners::Add(Button* button, std::function<void()> onClick) {
    if (!button) return;
    subscriptions_.emplace_back(button, button->onClick.Subscribe(std::move(onClick)));
}

void ClickListeners::Clear() {
    for (auto& [button, id] : subscriptions_)
        if (Button* b = button.Get()) b->onClick.Unsubscribe(id);
    subscriptions_.clear();
}

} // namespace vf
