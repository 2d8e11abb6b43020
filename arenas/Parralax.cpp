/*
 * Moves a layer against the camera's last step and can copy a line's colour shortly after the
 * start.
 */
#include "arenas/Parralax.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/SpriteRenderer.h"

namespace vf {

void Parralax::Start() {
    if (GameObject* found = GameObject::Find("Main Camera")) Camera = found->transform();
    else Log::Warning("Parralax on '" + name() + "': no object named Main Camera");
    Invoke([this] { Colorisation(); }, 0.04f);
}

void Parralax::FixedUpdate() {
    if (!Camera) return;
    PastCamPos = ActualCamPos;
    ActualCamPos = Camera->position();
    // Past minus actual points against the camera: a step of 0.5 right at Speed 10 and deltaTime
    // 0.02 moves the layer 0.1 left.
    transform()->Translate((PastCamPos - ActualCamPos) * (Speed * Runtime::Current().deltaTime()), Space::World);
}

void Parralax::Colorisation() {
    if (!AdaptColor || !Background) return;
    if (auto* sprite = GetComponent<SpriteRenderer>()) sprite->color = Background->startColor;
}

} // namespace vf
