// A message for the player (no video to show, no connection): SetMessage sets it, or callers set
// messageText before showing; OK and the close control close it.
#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "ui/dialogs/ClickListeners.h"
#include "ui/dialogs/Dialog.h"

namespace vf {

class Button;
class Text;
class Transform;

class AlertDialog final : public DialogOf<AlertDialog> {
public:
    Ref<Text> messageText;
    Ref<Button> okButton;

    static AlertDialog* Build(Transform* parent);

    void SetMessage(const std::string& text);

    void Start() override;
    void OnDestroy() override;

private:
    ClickListeners listeners_;
};

} // namespace vf
