// Reading saved records back from JSON the forgiving way stored settings need: a missing member
// keeps the record's default, a member of the wrong type makes the whole text unreadable.
#pragma once

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

namespace vf::JsonFields {

inline bool ReadInt(const nlohmann::json& object, std::string_view name, int& out) {
    auto it = object.find(name);
    if (it == object.end()) return true;
    if (!it->is_number_integer()) return false;
    auto v = it->get<int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(v);
    return true;
}

inline bool ReadBoolList(const nlohmann::json& object, std::string_view name, std::vector<bool>& out) {
    auto it = object.find(name);
    if (it == object.end()) return true;
    if (!it->is_array()) return false;
    std::vector<bool> values;
    for (const auto& item : *it) {
        if (!item.is_boolean()) return false;
        values.push_back(item.get<bool>());
    }
    out = std::move(values);
    return true;
}

} // namespace vf::JsonFields
