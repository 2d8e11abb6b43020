// The weapon bodies in catalogue order (index 0 is the random entry), read from data/Weapons once
// per game thread and shared read-only by every fighter built on it. Start-up calls Load() and stops
// with its error when a file is broken; code that builds weapons before that (tools, tests) gets
// them loaded on first use.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Result.h"
#include "weapons/build/WeaponDefinition.h"

namespace vf {

class WeaponCatalog {
public:
    static constexpr const char* kFolder = "Weapons";

    // Reads and checks every definition of data/Weapons, the first time on this thread; returns
    // how many there are. On error nothing is kept and the message names the file and the field.
    static Result<int> Load();
    // Reads the definitions of a data folder without keeping them: orders count 0, 1, 2, ...
    static Result<std::vector<WeaponDefinition>> Read(const std::string& relativeFolder);

    // Loads on first use; empty (with the error logged) when the files are broken.
    static const std::vector<WeaponDefinition>& All();
    // The definition of catalogue entry `index`, or null (logged) when there is none.
    static const WeaponDefinition* Get(int index);
};

} // namespace vf
