// How a dialog appears and disappears; implemented by an effect component on the dialog's object.
#pragma once

namespace vf {

class IDialogEffect {
public:
    virtual ~IDialogEffect() = default;
    virtual void Open() = 0;
    virtual void Close() = 0;
};

} // namespace vf
