// A value the game remembers between launches: one entry of the settings store under a key, with
// the default reported while the store has no entry. Reading never writes the default; every
// write raises OnValueChange with the value written (also when it equals the stored one).
// Nothing is cached: every read goes to the store.
#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/store/PlayerPrefs.h"

namespace vf {

template <class T>
class MSaver {
public:
    Event<T> OnValueChange;

    MSaver(std::string key, T defaultValue) : _playerPrefKey(std::move(key)), _defaultValue(std::move(defaultValue)) {}
    virtual ~MSaver() = default;
    MSaver(const MSaver&) = delete;
    MSaver& operator=(const MSaver&) = delete;

    T Value() {
        if (PlayerPrefs::HasKey(_playerPrefKey)) return GetSaveValue();
        return _defaultValue;
    }

    void SetValue(T value) {
        SetSaveValue(value);
        if (OnValueChange.HasSubscribers()) OnValueChange.Raise(value);
    }

    const std::string& Key() const { return _playerPrefKey; }
    const T& DefaultValue() const { return _defaultValue; }

protected:
    virtual T GetSaveValue() = 0;
    virtual void SetSaveValue(T value) = 0;

    std::string _playerPrefKey;
    T _defaultValue;
};

} // namespace vf
