// Owns the loading screen and how long it stays up at least.
#pragma once

#include "progression/Singleton.h"

namespace vf {

class LoadingElement;

class LoadingController final : public Singleton<LoadingController> {
public:
    float MinLoadingTime = 1.0f;
    LoadingElement* loadingElement = nullptr;
};

} // namespace vf
