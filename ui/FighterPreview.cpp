/*
 * Assembles a fighter preview from stacked pictures: shadow, outlines, body, weapons, weapon arm,
 * then face, decoration and padlock. The order of creation is the drawing order, so moving a step
 * changes what covers what. Whole-figure layers fill the root, while weapons and head parts are
 * placed by OnFigure, which maps rig units through the same frame. Weapons, decoration and padlock
 * start hidden, for the preview's user to switch on.
 */
#include "ui/FighterPreview.h"

#include "platform/core/GameObject.h"
#include "platform/graphics/Art.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "progression/GameData.h"
#include "ui/FighterFigure.h"
#include "ui/MenuIcons.h"
#include "ui/Widgets.h"

namespace vf {
namespace {

// The weapon picture's side in rig units, and where its grip lies from its centre (the pictures
// hold the handle low on the left and point up to the right).
constexpr float kWeaponSize = 1.9f;
constexpr Vector2 kGripInPicture{-0.24f, -0.24f};

Image* AddPicture(RectTransform* rect, std::shared_ptr<const VectorDrawing> drawing, Color tint = Color::White()) {
    Image* picture = Widgets::AddImage(rect, tint);
    picture->drawing = std::move(drawing);
    picture->raycastTarget = false;
    return picture;
}

// A square rect on the figure centred at a rig point, `rigSize` rig units wide.
RectTransform* OnFigure(RectTransform* figure, const std::string& name, const FighterFigure::Pictures& frame,
                        float size, Vector2 rigCenter, float rigSize) {
    // Scales rig units to UI units: with a frame of 4 and a size of 200, a picture 1.9 rig units
    // wide gets a side of 95.
    const Vector2 at = frame.InFrame(rigCenter) * size;
    const float side = rigSize / frame.frameSize * size;
    return Widgets::MakeRect(figure, name, {0.5f, 0.5f}, at, {side, side});
}

} // namespace

FighterPreview FighterPreview::Build(RectTransform* parent, const std::string& name, const FighterFigure& figure,
                                     Vector2 position, float size, bool facingLeft) {
    FighterPreview preview;
    const FighterFigure::Pictures pictures = figure.Draw();
    RectTransform* root = Widgets::MakeRect(parent, name, {0.5f, 0.5f}, position, {size, size});
    preview.root = root;
    // The rig's origin is taken as the point between the feet, so the shadow lies there.
    const Vector2 feet = pictures.InFrame({0, 0}) * size;
    Widgets::AddImage(Widgets::MakeRect(root, "Shadow", {0.5f, 0.5f}, feet, {size * 0.5f, size * 0.08f}),
                      Palette::Ink.WithAlpha(0.35f), size * 0.04f)
        ->raycastTarget = false;
    // Mirrors the root, so everything placed under it turns too and the positions below can be
    // worked out as for a fighter facing right.
    if (facingLeft) root->transform()->SetLocalScale({-1, 1, 1});

    RectTransform* outline = Widgets::MakeFill(root, "Outline");
    preview.outline = AddPicture(outline, pictures.outline, Color::Black());
    // A child of the outline, so hiding the outline hides it as well, while it can still be
    // switched off alone.
    preview.headOutline = AddPicture(Widgets::MakeFill(outline, "HeadOutline"), pictures.headOutline, Color::Black());
    preview.body = AddPicture(Widgets::MakeFill(root, "Body"), pictures.body);

    RectTransform* holder = Widgets::MakeFill(root, "WeaponHolder");
    preview.weaponHolder = holder->transform();
    // Shifts the picture so that its grip, not its centre, falls on the hand: 0.24 x 1.9 = 0.456
    // rig units right and up, so a hand at (1, 2) puts the centre at (1.456, 2.456).
    const Vector2 weaponCenter = figure.hand - kGripInPicture * kWeaponSize;
    // If the catalogue can't be loaded, the holder stays empty and the fighter is shown without
    // weapons.
    if (auto catalogue = GameData::LoadCatalogue(); catalogue.Ok())
        for (const WeaponData& weapon : (*catalogue)->Weapons) {
            RectTransform* rect = OnFigure(holder, weapon.assetName, pictures, size, weaponCenter, kWeaponSize);
            AddPicture(rect, weapon.Icon)->preserveAspect = true;
            rect->gameObject()->SetActive(false);
        }
    // Made after the weapons so that the arm is drawn over the handle.
    preview.weaponArm = AddPicture(Widgets::MakeFill(root, "WeaponArm"), pictures.weaponArm);

    // For a figure without a head, face, decoration and lockMark are left unset, so users of the
    // preview must check them.
    if (const FighterFigure::Piece* head = figure.Head()) {
        preview.face = AddPicture(OnFigure(root, "Face", pictures, size, head->from, head->radius * 2), nullptr);
        preview.decoration = AddPicture(OnFigure(root, "Decoration", pictures, size, head->from, head->radius * 2),
                                        Art::Drawing("Faces/champion_crown"));
        preview.decoration->gameObject()->SetActive(false);
        // Up and to the side of the head by 0.95 of its radius on each axis, about 1.34 radii from
        // the centre, so the padlock sits at the rim and leaves the face visible.
        const Vector2 beside = head->from + Vector2{head->radius, head->radius} * 0.95f;
        RectTransform* lock = OnFigure(root, "FaceLocked", pictures, size, beside, head->radius * 1.1f);
        AddPicture(lock, MenuIcons::Padlock());
        preview.lockMark = lock->gameObject();
        preview.lockMark->SetActive(false);
    }
    return preview;
}

void FighterPreview::SetColors(Color bodyColor, Color outlineColor) const {
    // The arm is a separate picture, so it has to be tinted along with the body to match it.
    for (Image* part : {body.Get(), weaponArm.Get()})
        if (part) part->color = bodyColor;
    for (Image* part : {outline.Get(), headOutline.Get()})
        if (part) part->color = outlineColor;
}

} // namespace vf
