/*
 * Speeds up the fuse on contact and, once the bomb's own object is switched off, plays the sound
 * and shows the blast at the bomb's place.
 */
#include "core/hits/BombExplosion.h"

#include "core/control/DestroyInTime.h"
#include "core/hits/Tags.h"
#include "core/rig/FighterPrefab.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collision2D.h"
#include "services/SoundManager.h"

namespace vf {

void BombExplosion::Awake() { fuse_ = GetComponent<DestroyInTime>(); }

void BombExplosion::OnCollisionEnter2D(const Collision2D& collision) {
    const GameObject* other = collision.gameObject;
    if (!other || !fuse_) return;
    if (other->layer() == FighterPrefab::kSceneryLayer && other->CompareTag(Tags::sol)) return;
    // A time of 20 becomes 60, and a second touch makes it 180, so repeated contacts shorten the
    // fuse quickly.
    fuse_->time *= 3;
}

void BombExplosion::OnDisable() {
    // Only a bomb that went away itself goes off, not one whose fighter or scene is put away.
    if (gameObject()->activeSelf()) return;
    Log::Info("Vao: BOM ");
    SoundManager::PlayOneShot(PowerAbilityEXPLOSE, 1);
    if (!Explosion) return;
    // Hidden first so that the SetActive(true) below restarts a blast that is still playing, and
    // so that it is moved while out of sight. Its own z is kept; only x and y follow the bomb.
    Explosion->SetActive(false);
    Vector3 at = transform()->position();
    Explosion->transform()->SetPosition({at.x, at.y, Explosion->transform()->position().z});
    Explosion->SetActive(true);
}

} // namespace vf
