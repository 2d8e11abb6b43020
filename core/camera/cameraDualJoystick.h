// The fight camera: follows the two fighters (weighted toward the player in one-player fights)
// and widens its view as they move apart.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace vf {

class Camera;
class GameObject;

class cameraDualJoystick final : public Component {
public:
    Vector3 Zoom;
    Ref<GameObject> Joueur;
    Ref<GameObject> Joueur2;
    float xpos = 0;
    float ypos = 0;
    float delay = 0;
    float tailleCamera = 11.69f;
    float SmouthCamera = 0;
    Ref<Camera> cam;
    float TwoPlayerFocusValue = 11.69f;
    float cameraSurvialSize = 18;

    // The view size for two followed points, by the kind of fight.
    static float ViewSize(float distance, bool versus);
    void Start() override;
    void Update() override;
};

} // namespace vf
