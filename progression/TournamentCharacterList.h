// The sixteen fighters of a running tournament, in slot order: the form in which the bracket is
// saved between launches.
#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "progression/TournamentCharacter.h"

namespace vf {

// Wraps the fighters in one object under the member "characters", the shape MClass needs to save
// and reload a record. WriteJson and ReadJson pass each element on to TournamentCharacter, and
// nothing here checks the number or order of fighters.
struct TournamentCharacterList {
    std::vector<TournamentCharacter> characters;

    bool operator==(const TournamentCharacterList&) const = default;

    static void WriteJson(const TournamentCharacterList& list, nlohmann::ordered_json& json) {
        nlohmann::ordered_json array = nlohmann::ordered_json::array();
        for (const auto& c : list.characters) {
            nlohmann::ordered_json item = nlohmann::ordered_json::object();
            TournamentCharacter::WriteJson(c, item);
            array.push_back(item);
        }
        json["characters"] = array;
    }
    static bool ReadJson(const nlohmann::json& json, TournamentCharacterList& list) {
        auto it = json.find("characters");
        // A missing member is not an error: list keeps what it held.
        if (it == json.end()) return true;
        if (!it->is_array()) return false;
        // Collected aside first, so one bad fighter leaves list untouched instead of half filled.
        std::vector<TournamentCharacter> characters;
        for (const auto& item : *it) {
            TournamentCharacter c;
            if (!TournamentCharacter::ReadJson(item, c)) return false;
            characters.push_back(std::move(c));
        }
        list.characters = std::move(characters);
        return true;
    }
};

} // namespace vf
