/*
 * Assign gives the generator five prefabs, each wrapping a function that creates a root under the
 * given parent and hangs its pieces on it. Sizes come from the generator's own constants, so the
 * built surfaces match the heights it calculates with.
 */
#include "arenas/survival/CourseTemplates.h"

#include "arenas/ArenaBuilder.h"
#include "arenas/survival/LaunchPad.h"
#include "arenas/survival/SurvivorMapGeneration.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"

namespace vf {
namespace {

using Gen = SurvivorMapGeneration;

// Element origins sit at the generator's height; the floor between the hills is this far below.
constexpr float kFloorBelow = Gen::kFloorTop - 1.5f;
// The course's pieces draw over the floor they stand in.
constexpr int kOrder = 10;

ArenaPiece Box(PieceKind kind, Vector2 center, Vector2 size, Material material) {
    ArenaPiece piece;
    piece.kind = kind;
    piece.shape = PieceShape::Box;
    piece.center = center;
    piece.size = size;
    piece.material = material;
    return piece;
}

// Three steps from the floor, rising to the right (or falling, `down`).
GameObject* Stairs(Transform* parent, const char* name, bool down) {
    GameObject* root = GameObject::Create(name, parent);
    const float step = Gen::kElementWidth / 3;
    for (int i = 0; i < 3; ++i) {
        // The step's height counted from the floor: 1, 2, 3 going up and 3, 2, 1 going down.
        // SurvivorMapGeneration::GroundTop mirrors this order.
        const int rank = down ? 3 - i : i + 1;
        // With the floor at -4.1 the tops are -2.6, -1.1 and 0.4, so the highest step is level
        // with the flat stretch.
        const float top = kFloorBelow + Gen::kHillRise * static_cast<float>(rank) / 3;
        const float x = -Gen::kElementWidth * 0.5f + step * (static_cast<float>(i) + 0.5f);
        // The box reaches from one unit under the floor up to top, and the extra 0.02 of width
        // overlaps the neighbouring step to leave no seam.
        ArenaBuilder::BuildPiece(root, "step " + std::to_string(i),
                                 Box(PieceKind::Ground, {x, (kFloorBelow + top) * 0.5f - 0.5f},
                                     {step + 0.02f, top - kFloorBelow + 1}, Material::Stone),
                                 kOrder + i, 40 + i);
    }
    return root;
}

GameObject* Flat(Transform* parent) {
    GameObject* root = GameObject::Create("EscalierStable", parent);
    const float top = Gen::kTopAbove;
    ArenaBuilder::BuildPiece(root, "top",
                             Box(PieceKind::Ground, {0, (kFloorBelow + top) * 0.5f - 0.5f},
                                 {Gen::kElementWidth, top - kFloorBelow + 1}, Material::Grass),
                             kOrder, 50);
    return root;
}

GameObject* Platform(Transform* parent) {
    GameObject* root = GameObject::Create("Plateform", parent);
    // Centred on the origin, so the deck's top is half its thickness higher, as TopOf expects.
    ArenaBuilder::BuildPiece(root, "deck",
                             Box(PieceKind::Platform, {0, 0}, {Gen::kPlatformWidth, Gen::kPlatformThickness},
                                 Material::Wood),
                             kOrder, 60);
    return root;
}

// Upright: the pad's local x is the world's up once the generator turns it a quarter turn.
GameObject* Pad(Transform* parent) {
    GameObject* root = GameObject::Create("Propulseur", parent);
    // Spans 0.4 to 1.0 along local x, which puts its base on the surface once it is turned; the 3
    // is its width along the ground.
    ArenaBuilder::BuildPiece(root, "pad", Box(PieceKind::Bouncy, {Gen::kTopAbove + 0.3f, 0}, {0.6f, 3}, Material::Bounce),
                             kOrder + 1, 70);
    GameObject* zone = GameObject::Create("throw", root->transform());
    zone->SetLayer(10);
    auto* box = zone->AddComponent<BoxCollider2D>();
    box->SetSize({2.0f, 3.0f});
    // The zone covers 1.0 to 3.0 along local x, starting right at the pad's outer face.
    box->SetOffset({Gen::kTopAbove + 0.6f + 1.0f, 0});
    box->SetIsTrigger(true);
    // MakePlatformsReachable assumes this same rise, so the two must change together.
    zone->AddComponent<LaunchPad>()->rise = Gen::kPadRise;
    return root;
}

} // namespace

void CourseTemplates::Assign(SurvivorMapGeneration& generator) {
    generator.EscalierMonte = Prefab("EscalierMonte", [](Transform* p) { return Stairs(p, "EscalierMonte", false); });
    generator.EscalierDescend = Prefab("EscalierDescend", [](Transform* p) { return Stairs(p, "EscalierDescend", true); });
    generator.EscalierStable = Prefab("EscalierStable", Flat);
    generator.Plateform = Prefab("Plateform", Platform);
    generator.Propulseur = Prefab("Propulseur", Pad);
}

} // namespace vf
