// Facts about the machine the game runs on that the game asks about: whether a network is
// reachable, the application identifier and the platform name.
#pragma once

#include <string>

namespace vf::Device {

// True unless no network interface other than loopback is up.
bool IsNetworkReachable();
std::string ApplicationIdentifier();
std::string PlatformName();

} // namespace vf::Device
