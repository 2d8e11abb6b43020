/*
 * Builds the objects a skill puts into the fight and finds one that is out of use. Make leaves its
 * object inactive, which is the state FirstFree looks for, so a pool filled through Make starts
 * out free. CopyParts reads the weapon's children, so the weapon's parts must be built before it
 * runs.
 */
#include "weapons/build/SkillObject.h"

#include "core/hits/Tags.h"
#include "core/rig/FighterPrefab.h"
#include "core/rig/WeaponMount.h"
#include "platform/core/GameObject.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace vf {

int SkillObject::Layer(const WeaponMount& mount) {
    return mount.playerTwo ? FighterPrefab::kSkillLayer2 : FighterPrefab::kSkillLayer1;
}

GameObject* SkillObject::Make(GameObject* weapon, const WeaponMount& mount, const char* name, RigidbodyType2D type) {
    GameObject* go = GameObject::Create(name, weapon->transform());
    go->SetLayer(Layer(mount));
    auto* body = go->AddComponent<Rigidbody2D>();
    body->SetBodyType(type);
    body->SetSleepingAllowed(false);
    if (type == RigidbodyType2D::Dynamic) body->SetCollisionDetection(CollisionDetectionMode2D::Continuous);
    go->SetActive(false);
    return go;
}

// Does not reserve what it returns: until the caller activates the object, a second call gives the
// same one. Null entries are passed over.
GameObject* SkillObject::FirstFree(const std::vector<Ref<GameObject>>& pool) {
    for (GameObject* go : pool)
        if (go && !go->activeSelf()) return go;
    return nullptr;
}

void SkillObject::CopyParts(const GameObject* weapon, GameObject* to) {
    for (Transform* child : weapon->transform()->children()) {
        const GameObject* part = child->gameObject();
        const auto* sprite = part->GetComponent<SpriteRenderer>();
        const auto* collider = part->GetComponent<Collider2D>();
        if (!sprite || !collider) continue;
        // The new child gets no position or turn of its own. BuildPart sets none on the parts
        // either and places them by sprite offset and collider data, so those values carry over
        // unchanged.
        GameObject* look = GameObject::Create(part->name(), to->transform());
        auto* copy = look->AddComponent<SpriteRenderer>();
        copy->SetDrawing(sprite->drawing, sprite->size);
        copy->offset = sprite->offset;
        copy->flipX = sprite->flipX;
        copy->color = sprite->color;
        copy->sortingLayerOrder = sprite->sortingLayerOrder;
        copy->sortingOrder = sprite->sortingOrder;
        if (!part->CompareTag(Tags::arme)) continue;
        // The colliders go on `to` itself, beside its body, and not on the look child, so the tag
        // has to be there as well.
        to->SetTag(Tags::arme);
        if (const auto* polygon = dynamic_cast<const PolygonCollider2D*>(collider)) {
            to->AddComponent<PolygonCollider2D>()->SetPoints(polygon->points());
        } else if (const auto* circle = dynamic_cast<const CircleCollider2D*>(collider)) {
            auto* round = to->AddComponent<CircleCollider2D>();
            round->SetRadius(circle->radius());
            round->SetOffset(circle->offset());
        }
    }
}

} // namespace vf
