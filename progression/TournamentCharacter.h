// One fighter of the tournament bracket: its slot, the level it plays at as an opponent, its look
// and the results of the matches it has played, in round order (true = won).
#pragma once

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/core/JsonReader.h"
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
    // A missing member keeps its default; a member of the wrong type makes the record unreadable.
    static bool ReadJson(const nlohmann::json& json, TournamentCharacter& c) {
        JsonReader r(json, "saved tournament fighter");
        c.Index = r.IntOr("Index", c.Index);
        c.AiLevel = r.IntOr("AiLevel", c.AiLevel);
        if (r.Has("picker") && !CharacterPicker::ReadJson(*r.Json().find("picker"), c.picker)) return false;
        if (r.Has("matchResutls")) {
            JsonReader list = r.Child("matchResutls");
            std::vector<bool> results;
            for (size_t i = 0, n = list.ArraySize(); i < n; ++i) results.push_back(list.Index(i).AsBool());
            if (list.Ok()) c.matchResutls = std::move(results);
        }
        return r.Ok();
    }
};

} // namespace vf
