// A layer of drawing that the render system runs every rendered frame, in order of `Order()`:
// the world as seen by the cameras is one pass (order 0), each interface canvas system adds its
// own (order 100 and up). A pass draws into the device with meshes and text.
#pragma once

namespace vf {

class GraphicsDevice;

class RenderPass {
public:
    virtual ~RenderPass() = default;
    virtual int Order() const = 0;
    virtual void Draw(GraphicsDevice& device) = 0;
};

} // namespace vf
