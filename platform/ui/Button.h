// A pressable control: raises onClick when a press is released over it, while it is interactable.
// Looks and feel come from Selectable.
#pragma once

#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"

namespace vf {

class Button final : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& data) override;
};

} // namespace vf
