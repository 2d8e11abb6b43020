// A full-screen effect over the finished frame: a render pass drawn after the world and every
// interface canvas, over the whole screen, each rendered frame while it is in the render system
// (RenderSystem::AddPass; remove it before it goes). Its settings are named numbers, as a screen
// material's parameters are ("_Amount"), so game code drives an effect without knowing its type.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/graphics/RenderPass.h"

namespace vf {

class ScreenEffect : public RenderPass {
public:
    // Above every interface pass (they start at 100).
    static constexpr int kOrder = 1000;

    int Order() const final { return kOrder; }
    // Lifts any clip the passes before it left, then draws the effect.
    void Draw(GraphicsDevice& device) final;

    void SetFloat(std::string_view name, float value);
    // 0 for a parameter never set.
    float GetFloat(std::string_view name) const;

protected:
    virtual void DrawEffect(GraphicsDevice& device) = 0;

private:
    std::map<std::string, float, std::less<>> floats_;
};

} // namespace vf
