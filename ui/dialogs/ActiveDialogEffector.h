// Shows and hides a dialog at once.
#pragma once

#include "ui/dialogs/DialogEffectBase.h"

namespace vf {

class ActiveDialogEffector final : public DialogEffectBase {
public:
    // Activates the dialog's object and raises OnOpenComplete (not OnDialogOpenComplete).
    void Open() override;
    // Deactivates it, then raises OnCloseStart and OnCloseComplete.
    void Close() override;
};

} // namespace vf
