// Base of the dialog effects: the dialog on the same object, found when the effect is created.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "ui/dialogs/IDialogEffect.h"

namespace vf {

class Dialog;

class DialogEffectBase : public Component, public IDialogEffect {
public:
    Ref<Dialog> dialog;

    void Awake() override;
};

} // namespace vf
