// A time bomb: three seconds after it starts it begins a count-down of 25 to 29 beeping seconds shown
// over it, then goes off (unless the match is over): its explosion (a child) and sound, its body held
// where it is, the count and the bomb itself gone from view. The call keeps coming each second and
// does the same again, so the place where it went off keeps erupting.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vf {

class Rigidbody2D;

class TimeBomb final : public Component {
public:
    static constexpr float kFirstTickSeconds = 3;

    Ref<GameObject> Explosion;
    Ref<GameObject> TimeBombe; // the count's text, hidden until the first tick
    int timeToActivate = 0;
    Ref<Rigidbody2D> rb;
    const AudioClip* PowerAbility = nullptr;
    const AudioClip* boomBeep = nullptr;
    Ref<GameObject> Fuse; // the burning fuse, put out with the bomb

    void Start() override;
    void Bommbedelay();
};

} // namespace vf
