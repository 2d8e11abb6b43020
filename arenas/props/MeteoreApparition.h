// The arena's meteor shower, switched on and off by a weapon's power through Enable: makes its pool
// of meteors when it starts (children of the spawner, all inactive), and every fireTime seconds,
// while Enable is on, drops the first free one from high above the arena at a random x of its
// range (relative to the spawner). With every meteor in the air, that drop is skipped.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"

namespace vf {

class MeteoreApparition final : public Component {
public:
    // How high the meteors start, above every arena's walls.
    static constexpr float kDropHeight = 40;

    Prefab bloc; // the meteor template
    int pooledAmount = 3;
    std::vector<Ref<GameObject>> blocs;
    float fireTime = 10; // seconds to the first drop and between drops
    float MinPosition = 0, MaxPosition = 0;
    float xpos = 0;
    Vector2 blocPoolPosition{10, 3};
    bool Enable = false;

    void Start() override;
    void CreaBlocs();
};

} // namespace vf
