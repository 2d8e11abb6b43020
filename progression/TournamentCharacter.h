// One fighter of the tournament bracket: its slot, the level it plays at as an opponent, its look
// and the results of the matches it has played, in round order (true = won).
#pragma once

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "progression/CharacterPicker.h"

namespace vf {

struct TournamentCharacter {
    int Index = 0;
    int AiLevel = 1;
    CharacterPicker picker;
    std::vector<bool> matchResutls;

    void Win() { matchResutls.push_back(true); }
    void Lose() { matchResutls.push_back(false); }
    bool isLosed() const { return std::find(matchResutls.begin(), matchResutls.end(), false) != matchResutls.end(); }
    int WinNumber() const { return static_cast<int>(std::count(matchResutls.begin(), matchResutls.end(), true)); }

    bool operator==(const TournamentCharacter&) const = default;

    static void WriteJson(const TournamentCharacter& c, nlohmann::ordered_json& json) {
        json["Index"] = c.Index;
        json["AiLevel"] = c.AiLevel;
        nlohmann::ordered_json picker = nlohmann::ordered_json::object();
        CharacterPicker::WriteJson(c.picker, picker);
        json["picker"] = picker;
        json["matchResutls"] = c.matchResutls;
    }
    static bool ReadJson(const nlohmann::json& json, TournamentCharacter& c) {
        if (!json.is_object()) return false;
        if (!JsonFields::ReadInt(json, "Index", c.Index) || !JsonFields::ReadInt(json, "AiLevel", c.AiLevel)) return false;
        if (auto it = json.find("picker"); it != json.end() && !CharacterPicker::ReadJson(*it, c.picker)) return false;
        return JsonFields::ReadBoolList(json, "matchResutls", c.matchResutls);
    }
};

} // namespace vf
