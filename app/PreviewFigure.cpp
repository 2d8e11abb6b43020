#include "app/PreviewFigure.h"

#include <algorithm>
#include <map>
#include <string>

#include "core/rig/RigTuning.h"
#include "platform/render/Affine2D.h"

namespace vf::PreviewFigure {
namespace {

// The stance: each part's turn about its joint, relative to the part it hangs from, in degrees
// counter-clockwise with the fighter facing +x (a positive turn swings a hanging limb forward).
const std::map<std::string, float> kStance = {
    {"Corps1", 4},   {"Tete", -4},    {"Cuisse1", -24}, {"Pied1", -6},  {"Cuisse2", 30},
    {"Pied2", -26},  {"Bras1", -28},  {"main1", 40},    {"Bras2", 62},  {"main2", 64},
};

// The arm that holds the weapon (the fight mounts the weapon on main2).
bool IsWeaponArm(const std::string& part) { return part == "Bras2" || part == "main2"; }

float Turn(const std::string& part) {
    auto it = kStance.find(part);
    return it == kStance.end() ? 0.0f : it->second;
}

// Places every part: a part turns about its joint with the part it hangs from, which is placed first.
std::map<std::string, Affine2D> Place(const RigTuning& rig) {
    std::map<std::string, Affine2D> placed;
    std::map<std::string, const RigJoint*> jointOf;
    for (const RigJoint& joint : rig.joints) jointOf[joint.part] = &joint;
    // Joints name their parent; a rig is a tree a few parts deep, so a handful of passes places it.
    for (size_t pass = 0; pass <= rig.parts.size() && placed.size() < rig.parts.size(); ++pass) {
        for (const RigPart& part : rig.parts) {
            if (placed.count(part.name)) continue;
            auto joint = jointOf.find(part.name);
            if (joint == jointOf.end()) {
                placed[part.name] = Affine2D::Identity();
                continue;
            }
            auto parent = placed.find(joint->second->connectedTo);
            if (parent == placed.end()) continue;
            const Vector2 anchor = joint->second->anchor;
            placed[part.name] = parent->second * Affine2D::Translation(anchor) * Affine2D::Rotation(Turn(part.name)) *
                                Affine2D::Translation(-anchor);
        }
    }
    return placed;
}

} // namespace

FighterFigure FromRig(const RigTuning& rig) {
    const std::map<std::string, Affine2D> placed = Place(rig);
    // Drawn in the fight's order: each part, then the round piece over its joint, back to front.
    struct Ordered {
        int order;
        FighterFigure::Piece piece;
    };
    std::vector<Ordered> ordered;
    for (const RigPart& part : rig.parts) {
        auto at = placed.find(part.name);
        if (at == placed.end()) continue;
        const Affine2D& xf = at->second;
        FighterFigure::Piece piece;
        piece.part = part.name;
        piece.radius = part.radius;
        piece.weaponArm = IsWeaponArm(part.name);
        piece.head = part.name == "Tete";
        piece.from = xf.Apply(part.circle ? part.center : part.from);
        piece.to = part.circle ? piece.from : xf.Apply(part.to);
        ordered.push_back({part.order * 2, piece});
    }
    for (const RigJoint& joint : rig.joints) {
        const RigPart* part = rig.Part(joint.part);
        auto at = placed.find(joint.part);
        if (!joint.coupling || !part || at == placed.end()) continue;
        FighterFigure::Piece coupling;
        coupling.part = joint.part;
        coupling.from = coupling.to = at->second.Apply(joint.anchor);
        coupling.radius = part->radius * 1.05f;
        coupling.weaponArm = IsWeaponArm(joint.part);
        ordered.push_back({part->order * 2 + 1, coupling});
    }
    std::stable_sort(ordered.begin(), ordered.end(), [](const Ordered& a, const Ordered& b) { return a.order < b.order; });

    FighterFigure figure;
    figure.outlineWidth = rig.outlineWidth;
    for (const Ordered& o : ordered) figure.pieces.push_back(o.piece);
    auto hand = placed.find("main2");
    figure.hand = hand == placed.end() ? rig.gripOnWeaponHand : hand->second.Apply(rig.gripOnWeaponHand);
    return figure;
}

} // namespace vf::PreviewFigure
