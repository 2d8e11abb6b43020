// A lift: the platform rises to the height of its top marker, waits there, sinks back to where it
// started and rises again, for as long as the arena exists.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vf {

enum class FerrisState { MoveUp = 0, MoveDown = 1, OnTop = 2 };

class FerrisPlatform final : public Component {
public:
    Ref<Transform> topTransform; // the highest point
    float upSpeed = 0;           // units per second
    float downSpeed = 0;         // units per second
    float OnTopDuration = 2;     // seconds
    Ref<Transform> platform;     // what moves
    FerrisState _state = FerrisState::MoveUp;
    float _onTopTime = 0;
    float _bottomY = 0;

    void Awake() override;
    void FixedUpdate() override;
};

} // namespace vf
