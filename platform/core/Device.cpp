/*
 * Answers platform questions for Linux, reading network state from the system's interface list.
 */
#include "platform/core/Device.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace vf::Device {

bool IsNetworkReachable() {
    ifaddrs* list = nullptr;
    // On failure there is no list to free.
    if (getifaddrs(&list) != 0) return true; // cannot tell: do not claim to be offline
    bool reachable = false;
    for (ifaddrs* it = list; it; it = it->ifa_next) {
        // Entries may come without an address.
        if (!it->ifa_addr) continue;
        unsigned flags = it->ifa_flags;
        // Judges the link only; no host is contacted.
        if ((flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK)) {
            reachable = true;
            // Leaves the loop rather than returning, so the list is still freed.
            break;
        }
    }
    freeifaddrs(list);
    return reachable;
}

std::string ApplicationIdentifier() { return "com.vexfold.game"; }

std::string PlatformName() { return "Linux"; }

} // namespace vf::Device
