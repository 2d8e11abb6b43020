// A fighter drawn in a menu, as the fight draws it: the outline silhouette behind (with the head's
// outline apart), the body, the weapons (one picture per catalogue weapon, one shown), the arm
// that holds the weapon over it, then the face and the special face's decoration. Built from a
// FighterFigure; the fighter facing left is the mirror image.
#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace vf {

class GameObject;
class Image;
class RectTransform;
class Transform;
struct FighterFigure;

struct FighterPreview {
    Ref<RectTransform> root;
    Ref<Image> outline;
    Ref<Image> headOutline; // a child of outline, so hiding the outline hides it too
    Ref<Image> body;
    Ref<Transform> weaponHolder;
    Ref<Image> weaponArm;
    Ref<Image> face;
    Ref<Image> decoration;
    // A padlock beside the head, for a face that is still closed (hidden at first).
    Ref<GameObject> lockMark;

    // A square of `size` UI units under parent, centred at `position` from the parent's centre.
    static FighterPreview Build(RectTransform* parent, const std::string& name, const FighterFigure& figure,
                                Vector2 position, float size, bool facingLeft);

    void SetColors(Color bodyColor, Color outlineColor) const;
};

} // namespace vf
