// Owns the loading screen and how long it stays up at least.
#pragma once

#include "platform/core/Ref.h"

#include "progression/Singleton.h"

namespace vf {

class LoadingElement;

class LoadingController final : public Singleton<LoadingController> {
public:
    float MinLoadingTime = 1.0f;
    Ref<LoadingElement> loadingElement;
};

} // namespace vf
