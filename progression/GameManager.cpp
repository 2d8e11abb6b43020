/*
 * Turns the menu choices into concrete indices and keeps the session's counters. Entry 0 of Maps
 * and Faces stands for the random choice, so both random picks leave it out. GetMapIndex shifts
 * the numbers down by one, while GetPlayerRandomFaceIndex starts its search at 1.
 */
#include "progression/GameManager.h"

#include <limits>
#include <vector>

#include "platform/core/Device.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "progression/GameData.h"

namespace vf {

bool GameManager::HasInternet() { return Device::IsNetworkReachable(); }

int GameManager::GetMapIndex() const {
    if (MapUIIndex >= 1) return MapUIIndex - 1;
    GameData* data = GameData::Instance();
    int entries = data ? static_cast<int>(data->Maps.size()) : 0;
    if (!data) Log::Error("GetMapIndex: no GameData; arena 0 is used");
    // Range leaves out its upper bound: with 5 entries it draws 0 to 3, the same arenas as entries
    // 1 to 4.
    return Random::Range(0, entries - 1);
}

int GameManager::GetPlayerRandomFaceIndex() const {
    std::vector<int> open;
    if (GameData* data = GameData::Instance()) {
        for (size_t i = 1; i < data->Faces.size(); ++i)
            if (!data->Faces[i].IsLocked()) open.push_back(static_cast<int>(i));
    }
    if (open.empty()) {
        Log::Warning("GetPlayerRandomFaceIndex: no open face to choose from; face 1 is used");
        return 1;
    }
    return open[static_cast<size_t>(Random::Range(0, static_cast<int>(open.size())))];
}

int GameManager::CountLoadingScreen() {
    int shown = LoadingCount;
    if (LoadingCount < std::numeric_limits<int>::max()) ++LoadingCount;
    return shown;
}

void GameManager::Update() { InGameTime += Time::deltaTime(); }

} // namespace vf
