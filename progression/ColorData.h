// A fighter colour of the catalogue (data/Data/Colors): body fill and outline. Always available.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Math.h"

namespace vf {

class VectorDrawing;

class ColorData {
public:
    std::string ID;
    std::string assetName;
    std::shared_ptr<const VectorDrawing> Icon;
    Color Body = Color::White();
    Color Outline = Color::Black();
};

} // namespace vf
