// A weapon of the catalogue (data/Data/Weapons); index 0 is the random choice.
#pragma once

#include <memory>
#include <string>

#include "progression/LockItem.h"

namespace vf {

class VectorDrawing;

class WeaponData final : public LockItem {
public:
    std::string Name;
    std::shared_ptr<const VectorDrawing> Icon;
};

} // namespace vf
