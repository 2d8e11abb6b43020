// A rock that rises out of the ground (the axe's smash raises one): from each time it is shown it
// grows a step at a time from nothing, its height taille and its width taille / rationTaille, by
// taille += Maxtaille - taille / rationGrossi, so it settles at Maxtaille x rationGrossi high. It
// plays its sound when shown if HasSound. Hidden, it is back to nothing.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace vf {

class Montagne final : public Component {
public:
    float taille = 0;
    float Maxtaille = 0.34f;  // world units added per step before the settling term
    float rationTaille = 1.25f; // height over width
    float rationGrossi = 5;   // the settled height is Maxtaille x this
    bool HasSound = false;
    const AudioClip* PowerAbility = nullptr;

    void OnEnable() override;
    void FixedUpdate() override;
    void OnDisable() override;
};

} // namespace vf
