// A saved record, stored as compact JSON text: one object with the record's fields in declaration
// order, named like the fields, no whitespace. The record type T provides
//   static void WriteJson(const T&, nlohmann::ordered_json&)   (members in declaration order)
//   static bool ReadJson(const nlohmann::json&, T&)            (false when the text does not fit)
// A read from a present entry parses the text anew and returns a fresh object; while the entry is
// absent every read returns the one shared default object. Stored text that cannot be parsed
// reads as absent (the default), with a warning.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/TypeName.h"
#include "progression/MSaver.h"

namespace vf {

template <class T>
class MClass final : public MSaver<std::shared_ptr<T>> {
    using Base = MSaver<std::shared_ptr<T>>;

public:
    MClass(std::string key, std::shared_ptr<T> defaultValue) : Base(std::move(key), std::move(defaultValue)) {}

    static std::string ToJsonText(const T& value) {
        nlohmann::ordered_json json = nlohmann::ordered_json::object();
        T::WriteJson(value, json);
        return json.dump();
    }
    // Null when the text is not a valid form of T.
    static std::shared_ptr<T> FromJsonText(const std::string& text) {
        nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
        if (json.is_discarded() || !json.is_object()) return nullptr;
        auto value = std::make_shared<T>();
        if (!T::ReadJson(json, *value)) return nullptr;
        return value;
    }

protected:
    std::shared_ptr<T> GetSaveValue() override {
        std::string text = PlayerPrefs::GetString(this->_playerPrefKey);
        Log::Info("MClass<T> GetSaveValue  type " + TypeName<T>() + " json: " + text);
        auto value = FromJsonText(text);
        if (!value) {
            Log::Warning("Saved value " + this->_playerPrefKey + " holds text that is not a " + TypeName<T>() +
                         "; using the default");
            return this->_defaultValue;
        }
        return value;
    }

    void SetSaveValue(std::shared_ptr<T> value) override {
        std::string text = value ? ToJsonText(*value) : ToJsonText(T{});
        Log::Info("MClass<T> SetSaveValue  type " + TypeName<T>() + " json: " + text);
        PlayerPrefs::SetString(this->_playerPrefKey, text);
    }
};

} // namespace vf
