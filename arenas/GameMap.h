// Sits on the root of an instantiated arena: the arena's sky and water pictures for the code that
// frames the fight.
#pragma once

#include <memory>

#include "arenas/MapBackgroundData.h"
#include "platform/core/Component.h"

namespace vf {

class GameMap final : public Component {
public:
    std::shared_ptr<const MapBackgroundData> data;
};

} // namespace vf
