// Brings the Survival course's opponents back: an opponent removed after a knock-out (or after
// it hurt the player) comes back a little later somewhere ahead of fighter 1, over the ground
// there, so the run never runs out of opponents. Its own life makes it a little faster each time.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vf {

class GameObject;
class SurvivorMapGeneration;

class SurvivalOpponents final : public Component {
public:
    // Steps an opponent stays away before it comes back.
    int backAfterSteps = 250;
    // How far ahead of fighter 1 (whole units, upper bound excluded) and how high over the ground.
    int aheadMin = 24, aheadMax = 44;
    float above = 4;
    // Past this x (near the course's far wall) opponents come back behind fighter 1 instead.
    float farthest = 320;

    std::vector<Ref<GameObject>> opponents;
    Ref<SurvivorMapGeneration> course;

    void FixedUpdate() override;

private:
    std::vector<int> away_;
};

} // namespace vf
