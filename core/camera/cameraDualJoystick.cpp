#include "core/camera/cameraDualJoystick.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/graphics/Camera.h"
#include "progression/GameManager.h"

namespace vf {

float cameraDualJoystick::ViewSize(float distance, bool versus) {
    return 11.69f + (distance - 16.9f) / (versus ? 4.0f : 5.0f);
}

void cameraDualJoystick::Start() {
    if (!cam) cam = GetComponent<Camera>();
    GameManager* session = GameManager::Instance();
    bool survival = session && session->Survival();
    if (cam) cam->orthographicSize = survival ? cameraSurvialSize : tailleCamera;
    SmouthCamera = tailleCamera;
}

void cameraDualJoystick::Update() {
    if (!Joueur || !Joueur2) return;
    GameManager* session = GameManager::Instance();
    GameMode mode = session ? session->GameMode : GameMode::Single;
    bool twoPlayerSurvival = session && session->TwoPlayerSurvival;
    Vector2 p1 = Joueur->transform()->position().xy();
    Vector2 p2 = Joueur2->transform()->position().xy();
    Vector3 c = transform()->position();
    float distance = Vector2::Distance(p1, p2);
    float size = tailleCamera;

    if (mode == GameMode::Survival && !twoPlayerSurvival) {
        xpos = (delay + p1.x - c.x) * 3;
        ypos = (p1.y - c.y) * 3;
    } else if (mode == GameMode::Survival) {
        Vector2 t = (p1 + p2) * 0.5f;
        xpos = (delay + t.x - c.x) * 10;
        ypos = (t.y - c.y) * 3;
        size = std::max(11.69f + (distance - 16.9f) / 10.0f, TwoPlayerFocusValue);
    } else if (mode == GameMode::Versus) {
        Vector2 t = (p1 + p2) * 0.5f;
        xpos = (delay + t.x - c.x) * 3;
        ypos = (t.y - c.y) * 3;
        size = ViewSize(distance, true);
    } else {
        Vector2 t = (p1 * 5.0f + p2) / 6.0f;
        xpos = (delay + t.x - c.x) * 3;
        ypos = (t.y - c.y) * 3;
        size = ViewSize(distance, false);
    }

    float dt = Time::deltaTime();
    transform()->SetPosition({c.x + xpos * dt, c.y + ypos * dt, c.z});
    Vector3 moved = transform()->position();
    Vector3 j = Joueur->transform()->position();
    Zoom = {moved.x - j.x, moved.y - j.y, 0};
    tailleCamera = size;
    if (cam) cam->orthographicSize = tailleCamera;
}

} // namespace vf
