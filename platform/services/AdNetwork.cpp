#include "platform/services/AdNetwork.h"

namespace vf {
namespace {
thread_local bool t_initialized = false;
}

void AdNetwork::Initialize(std::function<void()> completion) {
    t_initialized = true;
    if (completion) completion();
}

bool AdNetwork::IsInitialized() { return t_initialized; }

} // namespace vf
