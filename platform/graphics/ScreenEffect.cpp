/*
 * Draw wraps the subclass's DrawEffect in a clip reset, and parameters live in a map searched by
 * string_view, so SetFloat builds a key string only for a new name.
 */
#include "platform/graphics/ScreenEffect.h"

#include "platform/render/GraphicsDevice.h"

namespace vf {

void ScreenEffect::Draw(GraphicsDevice& device) {
    device.ClearClipRect();
    DrawEffect(device);
}

void ScreenEffect::SetFloat(std::string_view name, float value) {
    auto it = floats_.find(name);
    if (it == floats_.end()) floats_.emplace(std::string(name), value);
    else it->second = value;
}

float ScreenEffect::GetFloat(std::string_view name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

} // namespace vf
