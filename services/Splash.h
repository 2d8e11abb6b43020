// The title card shown once per run when the game starts: it stays up for Time seconds and is
// gone for good after that (re-entering the first scene does not show it again).
#pragma once

#include "platform/core/Component.h"

namespace vf {

class Splash final : public Component {
public:
    float Time = 1.5f;
    static inline thread_local bool isSpashed = false;

    void Awake() override;

private:
    Routine Show();
};

} // namespace vf
