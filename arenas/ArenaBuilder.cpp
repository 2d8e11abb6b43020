/*
 * Turns a layout into a tree of objects under one root. Pieces come first, then the outer walls
 * and the deep kill area, then decorations, prop slots and ambience. Single pieces and outer walls
 * share one helper, so collider, art and kill reporting stay the same for both. The two static
 * hooks let other code react to kill surfaces and fill the slots, and an unset hook is skipped.
 * Templates hold a catalogue index and run the same build when they are instantiated.
 */
#include "arenas/ArenaBuilder.h"

#include <string>

#include "arenas/ArenaAmbience.h"
#include "arenas/ArenaCatalog.h"
#include "arenas/ArenaColliders.h"
#include "arenas/ArenaThumbnail.h"
#include "arenas/DecorationArt.h"
#include "arenas/GameMap.h"
#include "arenas/PieceArt.h"
#include "arenas/map.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace vf {
namespace {

const char* KindName(PieceKind kind) {
    switch (kind) {
    case PieceKind::Ground: return "ground";
    case PieceKind::Platform: return "platform";
    case PieceKind::Wall: return "wall";
    case PieceKind::Bouncy: return "bouncy";
    case PieceKind::Kill: return "kill";
    }
    return "piece";
}

void ReportKill(GameObject* surface, bool trigger) {
    if (ArenaBuilder::onKillSurface) ArenaBuilder::onKillSurface(surface, trigger);
}

GameObject* AddPiece(GameObject* parent, const std::string& name, const ArenaPiece& piece, int order, int seed) {
    GameObject* go = GameObject::Create(name, parent->transform());
    bool trigger = ArenaColliders::AddPiece(go, piece);
    PieceArt::Build(go, piece, order, seed);
    // Reported only after the collider exists, because adding it is what tells whether it is a
    // trigger.
    if (piece.kind == PieceKind::Kill) ReportKill(go, trigger);
    return go;
}

void AddBounds(GameObject* root, const ArenaLayout& layout) {
    const ArenaBounds& b = layout.bounds;
    float bottom = -ArenaBuilder::kGroundDepth;
    float height = b.top - bottom;
    // The walls continue the draw order after the layout's own pieces: with 12 pieces they get 12
    // and 13.
    int order = static_cast<int>(layout.pieces.size());
    for (int side : {-1, 1}) {
        ArenaPiece wall;
        wall.kind = PieceKind::Wall;
        wall.shape = PieceShape::Box;
        wall.material = b.wallMaterial;
        // Shifting the centre by half the thickness puts the inner face exactly on halfWidth. With
        // halfWidth 30 the right wall is centred at 38 and covers 30 to 46.
        wall.center = {static_cast<float>(side) * (b.halfWidth + ArenaBuilder::kWallThickness * 0.5f),
                       bottom + height * 0.5f};
        wall.size = {ArenaBuilder::kWallThickness, height};
        AddPiece(root, side < 0 ? "outer wall left" : "outer wall right", wall, order, order);
        ++order;
    }
    // Far below everything, so nothing ever falls for ever.
    GameObject* deep = GameObject::Create("deep kill", root->transform());
    deep->SetLayer(ArenaColliders::kSceneryLayer);
    // The box reaches 20 units past the outer face of each wall: with halfWidth 30 it is (30 + 16)
    // * 2 + 40 = 132 wide.
    ArenaColliders::AddBox(deep, {0, b.killY}, {(b.halfWidth + ArenaBuilder::kWallThickness) * 2 + 40, 4}, true);
    ReportKill(deep, true);
}

} // namespace

GameObject* ArenaBuilder::BuildPiece(GameObject* parent, const std::string& name, const ArenaPiece& piece, int order,
                                     int seed) {
    return AddPiece(parent, name, piece, order, seed);
}

GameObject* ArenaBuilder::Build(const ArenaLayout& layout, Transform* parent) {
    BuildScope scope;
    GameObject* root = GameObject::Create(layout.id, parent);
    root->AddComponent<GameMap>()->data = ArenaThumbnail::Pictures(layout);
    root->AddComponent<map>()->MapNum = layout.order;

    // Seeds depend only on the arena's order and the piece's index, so a rebuild passes the same
    // ones: piece 7 of arena 3 gets 3007. Reordering pieces in a layout changes their seeds.
    int seed = layout.order * 1000;
    for (size_t i = 0; i < layout.pieces.size(); ++i) {
        const ArenaPiece& piece = layout.pieces[i];
        AddPiece(root, std::string(KindName(piece.kind)) + " " + std::to_string(i), piece, static_cast<int>(i),
                 seed + static_cast<int>(i));
    }
    AddBounds(root, layout);

    GameObject* decorations = GameObject::Create("decorations", root->transform());
    for (size_t i = 0; i < layout.decorations.size(); ++i)
        DecorationArt::Build(decorations, layout.decorations[i], static_cast<int>(i));

    GameObject* slots = GameObject::Create("PropSlots", root->transform());
    for (const PropSlot& slot : layout.propSlots)
        GameObject::Create(slot.name, slots->transform())->transform()->SetPosition(slot.position);
    // Must follow the slot loop, since the hook looks for markers that have to exist by then.
    if (onProps) onProps(root, layout);

    // The clip is assigned after the component is added, and OnEnable reads it, so OnEnable has to
    // run after this assignment for the loop to start.
    if (layout.ambience != AmbienceKind::None)
        root->AddComponent<ArenaAmbience>()->clip =
            AudioSystem::Named(ArenaAmbience::ClipName(layout.ambience));
    return root;
}

Prefab ArenaBuilder::Template(int index) {
    const ArenaLayout* layout = ArenaCatalog::Get(index);
    std::string name = layout ? layout->id : "arena " + std::to_string(index);
    // Captures the index and not the layout, so each instantiation looks the arena up again and
    // builds from the catalogue current at that moment. The template's name stays as it was when
    // the template was made.
    return Prefab(name, [index](Transform* parent) -> GameObject* {
        const ArenaLayout* arena = ArenaCatalog::Get(index);
        return arena ? Build(*arena, parent) : nullptr;
    });
}

std::vector<Prefab> ArenaBuilder::Templates() {
    std::vector<Prefab> templates;
    for (int i = 0; i < ArenaCatalog::Count(); ++i) templates.push_back(Template(i));
    return templates;
}

} // namespace vf
