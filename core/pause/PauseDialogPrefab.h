// Builds the pause dialog in the house style: a dark backdrop, a rounded panel sliding in from the
// top with the title, the quick settings (on/off switches, the stick side) and the home and resume
// buttons. Objects are named after the dialog's fields, so scripts can tap them.
#pragma once

namespace vf {

class Dialog;
class Transform;

namespace PauseDialogPrefab {
Dialog* Build(Transform* parent);
} // namespace PauseDialogPrefab

} // namespace vf
