// The settings store of the current game thread, reached the way game code expects of a device
// preferences API. The app (or a test) installs the store; with none installed an in-memory
// store is created on first use, so nothing ever writes where it should not.
#pragma once

#include <string>

#include "platform/store/SettingsStore.h"

namespace vf {

class PlayerPrefs {
public:
    static bool HasKey(const std::string& key) { return Store().HasKey(key); }
    static int GetInt(const std::string& key) { return Store().GetInt(key); }
    static int GetInt(const std::string& key, int defaultValue) { return Store().GetInt(key, defaultValue); }
    static void SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
    static float GetFloat(const std::string& key) { return Store().GetFloat(key); }
    static float GetFloat(const std::string& key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
    static void SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
    static std::string GetString(const std::string& key) { return Store().GetString(key); }
    static std::string GetString(const std::string& key, const std::string& defaultValue) {
        return Store().GetString(key, defaultValue);
    }
    static void SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
    static void DeleteKey(const std::string& key) { Store().DeleteKey(key); }
    static void Save() { Store().Flush(); }

    // The store used by this thread. Install() takes over a store for the thread's lifetime (or
    // until replaced); Uninstall() drops it.
    static SettingsStore& Store();
    static void Install(SettingsStore store);
    static void Uninstall();
};

} // namespace vf
