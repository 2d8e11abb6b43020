/*
 * Plays ColisionSound when the object hit is on layer 10 or 16; a missing object counts as -1,
 * matching neither.
 */
#include "weapons/firearms/rebondLaser.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collision2D.h"
#include "services/SoundManager.h"

namespace vf {

void rebondLaser::OnCollisionEnter2D(const Collision2D& collision) {
    int layer = collision.gameObject ? collision.gameObject->layer() : -1;
    if (layer == 10 || layer == 16) SoundManager::PlayOneShot(ColisionSound, 1);
}

} // namespace vf
