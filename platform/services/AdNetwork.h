// The advertising network: initialised once at start. The local back end serves no real ads; it
// behaves as an ad network that has finished initialising.
#pragma once

#include <functional>

namespace vf {

class AdNetwork {
public:
    static void Initialize(std::function<void()> completion);
    static bool IsInitialized();
};

} // namespace vf
