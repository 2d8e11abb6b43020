// A fire-breathing statue. After its first DelayStartTime steps it counts idle steps; every CoolDown
// of them it warns, its eyes blinking every 5 steps for DelayActiveTime steps, then breathes its
// Fire and is idle again. It counts its breaths up to FireTime and starts over; on that breath it is
// idle a step sooner.
#pragma once

#include <climits>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vf {

class SpriteRenderer;
class VectorDrawing;

class FireDaragon final : public Component {
public:
    static constexpr int kIdle = INT_MIN; // countTime while it waits

    int DelayStartTime = 0; // steps
    int CoolDown = 100;
    int DelayActiveTime = 50;
    int FireTime = 100;
    Ref<SpriteRenderer> dragonRender;
    std::shared_ptr<const VectorDrawing> activeSprite;
    std::shared_ptr<const VectorDrawing> normalSprite;
    Ref<GameObject> Fire;
    int countTime = kIdle;
    int countDelay = 0;
    int Tick = 0;
    int _fireTime = 0;
    bool pingpong = false;

    void Awake() override;
    void FixedUpdate() override;

private:
    void Show(const std::shared_ptr<const VectorDrawing>& sprite);
};

} // namespace vf
