/*
 * Destroys the card if this thread has shown it before, otherwise marks it shown and hides it
 * after the delay.
 */
#include "services/Splash.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace vf {

void Splash::Awake() {
    if (isSpashed) {
        Runtime::Current().Destroy(gameObject());
        return;
    }
    StartCoroutine(Show());
}

Routine Splash::Show() {
    isSpashed = true;
    co_await WaitForSeconds(Time);
    gameObject()->SetActive(false);
}

} // namespace vf
