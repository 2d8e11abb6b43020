#include "progression/GameManager.h"

#include "platform/core/Device.h"
#include "platform/core/Time.h"

namespace vf {

bool GameManager::HasInternet() { return Device::IsNetworkReachable(); }

void GameManager::Update() { InGameTime += Time::deltaTime(); }

} // namespace vf
