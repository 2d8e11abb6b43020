/*
 * Arms on a qualifying touch, counts physics steps while armed, then swaps itself for its
 * explosion. Etat gates both halves: it blocks further touches and lets the count run.
 */
#include "core/props/Trap.h"

#include "core/hits/Tags.h"
#include "core/props/PropHarm.h"
#include "platform/core/GameObject.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/Collider2D.h"
#include "services/SoundManager.h"

namespace vf {

void Trap::Disarm() {
    Etat = false;
    timeDisapear = 0;
    if (piege) piege->color = Color::White();
}

void Trap::Start() { Disarm(); }
void Trap::OnEnable() { Disarm(); }
void Trap::OnDisable() { Disarm(); }

void Trap::OnTriggerEnter2D(Collider2D* other) {
    GameObject* touched = other ? other->gameObject() : nullptr;
    if (Etat || !touched) return;
    // An object without a side still arms the mine if it carries the arme tag.
    if (PropHarm::SideOf(touched) < 0 && !touched->CompareTag(Tags::arme)) return;
    SoundManager::PlayOneShot(PowerAbility, 0.2f);
    Etat = true;
    if (piege) piege->color = ColorGrenade;
}

void Trap::FixedUpdate() {
    if (!Etat) return;
    timeDisapear += 1;
    // Counts 1 and 2 return here; the third step goes on.
    if (timeDisapear <= 2) return;
    timeDisapear = 0;
    const Vector3 where = transform()->position();
    gameObject()->SetActive(false);
    if (!Explose) return;
    Explose->transform()->SetPosition(where);
    Explose->SetActive(true);
}

} // namespace vf
