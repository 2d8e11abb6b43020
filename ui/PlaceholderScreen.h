// A scene's stand-in screen while its real content is not there yet: the scene's name and a
// button that goes on to the next scene through the loading screen. The home stand-in also has the
// settings button, so the settings can be changed before the home screen exists.
#pragma once

#include <string>

#include "platform/core/Component.h"

namespace vf {

class PlaceholderScreen final : public Component {
public:
    int sceneIndex = 0;

    static GameObject* Build(int sceneIndex, const std::string& title);
    void Start() override;
};

} // namespace vf
