// A configuration asset loaded lazily from the read-only data folders, under
// "Global/<type name>.json". T provides `static std::optional<T> Load(const nlohmann::json&)`.
// A load that finds nothing caches nothing, so the next use tries again.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/TypeName.h"
#include "platform/store/DataFolder.h"

namespace vf {

template <class T>
class GlobalConfig {
public:
    static std::string AssetName() { return TypeName<T>(); }

    static T* Instance() {
        if (_instance) return _instance.get();
        auto json = DataFolder::ReadJson("Global/" + AssetName() + ".json");
        if (!json.Ok()) {
            Log::Warning(json.Error());
            return nullptr;
        }
        std::optional<T> loaded = T::Load(json.Value());
        if (!loaded) return nullptr;
        _instance = std::make_unique<T>(std::move(*loaded));
        return _instance.get();
    }

    static void Unload() { _instance.reset(); }

private:
    static inline thread_local std::unique_ptr<T> _instance;
};

} // namespace vf
