/*
 * Builds a reusable spark burst with a flash as its child, and resizes both to the strength of a
 * hit. Build returns it hidden; for each hit the caller scales it, then shows it, and its step
 * counter ends the showing. The flash gets its start size only in Scale, so that call belongs
 * before the first showing too.
 */
#include "core/hits/HitSparks.h"

#include <cmath>

#include "core/control/DestroyInTime.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/graphics/ParticleSystem.h"
#include "progression/SaveGameData.h"

namespace vf {
namespace {

// Build names the child with this and Scale finds it by the same name.
constexpr const char* kFlash = "Flash";

void BuildFlash(Transform* parent) {
    GameObject* go = GameObject::Create(kFlash, parent);
    auto* flash = go->AddComponent<ParticleSystem>();
    flash->loop = false;
    flash->playOnAwake = true;
    flash->duration = 0.15f;
    flash->emissionRate = 0;
    // A single particle with no speed: it stays on the contact point, swells to 1.6 times its size
    // and fades.
    flash->bursts.push_back({0, 1});
    flash->startLifetime = {0.09f, 0.11f};
    flash->startSpeed = 0;
    flash->endSizeFactor = 1.6f;
    flash->startColor = {1, 1, 0.92f, 0.95f};
    flash->endColor = {1, 0.6f, 0.2f, 0};
    flash->look = ParticleLook::Circle;
    // Over the fighters and the sparks' streaks, so the hit's point reads through a clinch.
    flash->sortingLayerOrder = 20;
    flash->sortingOrder = 6;
}

} // namespace

// From 8 sparks at strength 0 to 30 at 1; strength 0.5 gives 19.
int HitSparks::SparkCount(float strength) { return 8 + static_cast<int>(std::lround(22 * Mathf::Clamp01(strength))); }

// From 0.35 to 1.5 across the strength range; calm takes 0.6 of that, so the largest flash becomes
// 0.9.
float HitSparks::FlashSize(float strength, bool calm) {
    const float size = 0.35f + 1.15f * Mathf::Clamp01(strength);
    return calm ? size * 0.6f : size;
}

GameObject* HitSparks::Build(Transform* parent) {
    GameObject* go = GameObject::Create("HitSparks", parent);
    auto* sparks = go->AddComponent<ParticleSystem>();
    sparks->loop = false;
    sparks->playOnAwake = true;
    sparks->duration = 0.3f;
    sparks->emissionRate = 0;
    sparks->bursts.push_back({0, SparkCount(0)});
    sparks->startLifetime = {0.2f, 0.45f};
    sparks->startSpeed = {5, 12};
    sparks->startSize = {0.1f, 0.2f};
    sparks->endSizeFactor = 0.3f;
    // A warm white core that cools to orange: it reads on the sky, on stone and on the fighters.
    sparks->startColor = {1.0f, 0.97f, 0.75f, 1};
    sparks->endColor = {1.0f, 0.42f, 0.08f, 0};
    sparks->drag = 1.5f;
    sparks->gravityModifier = 0.6f;
    sparks->shape.type = EmitterShape::Circle;
    sparks->shape.radius = 0.05f;
    sparks->look = ParticleLook::Streak;
    sparks->streakSeconds = 0.06f;
    sparks->sortingLayerOrder = 20;
    sparks->sortingOrder = 5;
    BuildFlash(go->transform());
    // At 0.02 s a step this is 0.5 s, enough for the longest spark of 0.45 s. Until the object is
    // hidden again, CollisionWeapon does not replay it.
    go->AddComponent<DestroyInTime>()->timeToDesactive = 25;
    go->SetActive(false);
    return go;
}

// Call it while the effect is hidden: the burst goes off at time 0 of a showing, so a count set
// later would come too late for it.
void HitSparks::Scale(GameObject* sparks, float strength) {
    if (!sparks) return;
    strength = Mathf::Clamp01(strength);
    if (auto* burst = sparks->GetComponent<ParticleSystem>(); burst && !burst->bursts.empty()) {
        burst->bursts[0].count = SparkCount(strength);
        // Runs from 0.8 to 1.4, so a full hit throws sparks at 7 to 16.8. The ranges are worked
        // out from Build's base numbers and not from the present values, so repeated hits do not
        // add up.
        const float grow = 0.8f + 0.6f * strength;
        burst->startSpeed = {5 * grow, 12 * grow};
        burst->startSize = {0.1f * grow, 0.2f * grow};
    }
    Transform* flashObject = sparks->transform()->Find(kFlash);
    auto* flash = flashObject ? flashObject->gameObject()->GetComponent<ParticleSystem>() : nullptr;
    if (!flash) return;
    // Read at each hit, so a change of the setting shows from the next one. Calm also lowers the
    // flash's alpha, from 0.95 to 0.35.
    const bool calm = SaveGameData::CalmEffects().Value();
    const float size = FlashSize(strength, calm);
    flash->startSize = {size, size};
    flash->startColor.a = calm ? 0.35f : 0.95f;
}

} // namespace vf
