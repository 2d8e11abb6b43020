// An arena entry of the catalogue (data/Data/Maps, data/Data/SurvivalMaps).
#pragma once

#include <memory>
#include <string>

#include "progression/LockItem.h"

namespace vf {

class VectorDrawing;

class MapData final : public LockItem {
public:
    std::string Name;
    std::shared_ptr<const VectorDrawing> Icon;
};

} // namespace vf
