// Builds the arenas' backgrounds: a sky covering any view, sun or moon, then the drifting layers
// (far to near) each with Parralax. BuildAll puts one background per arena, in arena order, under
// the object that carries RandomBackgrounds; the match activates child i for arena i.
//
// A background is laid out around its holder's origin as the camera's view centre: the holder
// belongs under the Main Camera at local (0, 0), where RandomBackgrounds keeps it framed. Layout
// positions are world positions seen from the camera's start at (0, 4).
#pragma once

#include "arenas/ArenaLayout.h"
#include "platform/core/Math.h"

namespace vf {

class GameObject;
class Transform;

class BackgroundBuilder {
public:
    static constexpr Vector2 kViewCentre{0, 4};
    // Sky drawn this far around the view centre: past the widest zoom and any drift.
    static constexpr float kSkyHalfWidth = 160;
    static constexpr float kSkyHalfHeight = 110;

    static GameObject* Build(const ArenaLayout& layout, Transform* parent);
    // The background of catalog arena `index`; null (logged) when there is none.
    static GameObject* Build(int index, Transform* parent);
    // One child per catalog arena, all but the first inactive.
    static void BuildAll(Transform* randomBackgroundsObject);
};

} // namespace vf
