#include "weapons/lunge/Montagne.h"

#include "platform/core/Transform.h"
#include "services/SoundManager.h"

namespace vf {

void Montagne::OnEnable() {
    if (HasSound) SoundManager::PlayOneShot(PowerAbility, 1);
}

void Montagne::FixedUpdate() {
    const Vector3 scale{taille / rationTaille, taille, taille};
    // A settled rock stays as it is (its collider is not rebuilt every step).
    if (!(transform()->localScale() == scale)) transform()->SetLocalScale(scale);
    taille = taille + (Maxtaille - taille / rationGrossi);
}

void Montagne::OnDisable() {
    taille = 0;
    transform()->SetLocalScale({0, 0, 0});
}

} // namespace vf
