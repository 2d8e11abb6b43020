/*
 * Builds the collision shape of an arena piece on a game object supplied by the caller. AddPiece
 * sets layer and tag, then picks a box, edge or polygon collider from the piece's shape and
 * rotation. AddBox is the bare variant and leaves layer and tag alone.
 */
#include "arenas/ArenaColliders.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"

namespace vf::ArenaColliders {
namespace {

const char* TagOf(PieceKind kind) {
    switch (kind) {
    case PieceKind::Ground:
    case PieceKind::Platform: return kGroundTag;
    case PieceKind::Wall: return kWallTag;
    case PieceKind::Bouncy: return kBouncyTag;
    case PieceKind::Kill: return "Untagged";
    }
    return "Untagged";
}

} // namespace

void AddBox(GameObject* object, Vector2 center, Vector2 size, bool trigger) {
    auto* box = object->AddComponent<BoxCollider2D>();
    box->SetSize(size);
    box->SetOffset(center);
    box->SetIsTrigger(trigger);
}

bool AddPiece(GameObject* object, const ArenaPiece& piece) {
    object->SetLayer(kSceneryLayer);
    object->SetTag(TagOf(piece.kind));
    // ArenaPiece::trigger defaults to true, so the kind must be tested too, or ground and walls
    // would become triggers.
    bool trigger = piece.kind == PieceKind::Kill && piece.trigger;
    Collider2D* collider = nullptr;
    // No angle is handed to a box collider, so a visibly turned box goes through Outline() to the
    // polygon branch.
    if (piece.shape == PieceShape::Box && std::fabs(piece.rotation) < 1e-4f) {
        auto* box = object->AddComponent<BoxCollider2D>();
        box->SetSize(piece.size);
        box->SetOffset(piece.center);
        collider = box;
    } else if (piece.shape == PieceShape::Edge) {
        auto* edge = object->AddComponent<EdgeCollider2D>();
        edge->SetPoints(piece.points);
        // The radius extends to both sides of the line, so a thickness of 0.5 gives 0.25.
        edge->SetEdgeRadius(piece.thickness * 0.5f);
        collider = edge;
    } else {
        auto* polygon = object->AddComponent<PolygonCollider2D>();
        polygon->SetPoints(piece.Outline());
        collider = polygon;
    }
    collider->SetIsTrigger(trigger);
    if (piece.kind == PieceKind::Bouncy) collider->SetBounciness(kBounciness);
    return trigger;
}

} // namespace vf::ArenaColliders
