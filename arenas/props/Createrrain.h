// A falling-block spawner: makes its pool of blocks when it starts (children of the spawner, all
// inactive), and every fireTime seconds after a first wait drops the first free one at a random
// place of its ranges (world units). With every block of the pool in play, that drop is skipped.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"

namespace vf {

class Createrrain final : public Component {
public:
    Prefab bloc; // the block template
    int pooledAmount = 3;
    std::vector<Ref<GameObject>> blocs;
    float fireTime = 10;      // seconds between drops
    float TimeDepartBloc = 5; // seconds before the first
    float MinPosition = 0, MaxPosition = 0;
    float hauteurObjectmin = 0, hauteurObjectmax = 0;
    float xpos = 0, ypos = 0;
    Vector2 blocPoolPosition{10, 3};

    void Start() override;
    void CreaBlocs();
};

} // namespace vf
