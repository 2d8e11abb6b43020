#include "arenas/props/blockrepul.h"

#include "platform/core/GameObject.h"
#include "platform/graphics/SpriteRenderer.h"

namespace vf {
namespace {
// The flash keeps red and blue fixed and runs green down to this, where it rests.
constexpr float kRed = 0.29296875f, kBlue = 25, kRestIntensity = 0.1484375f;
} // namespace

void blockrepul::Start() { Bloc = GetComponent<SpriteRenderer>(); }

void blockrepul::Paint() {
    if (Bloc) Bloc->color = Color{kRed, colorIntensity, kBlue, 1};
}

void blockrepul::OnCollisionEnter2D(const Collision2D&) {
    colorIntensity = 1;
    Paint();
}

void blockrepul::FixedUpdate() {
    if (!(colorIntensity > kRestIntensity)) return;
    colorIntensity -= 0.05f;
    Paint();
}

} // namespace vf
