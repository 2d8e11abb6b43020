// The shipped arenas, in catalogue order (index 0 = Dojo): read from data/Arenas/ once at start-up,
// before any scene exists, and then shared read-only by every runtime of the process. Start-up
// calls Load() and stops with its error when a file is broken; code that needs an arena before
// that (tools, tests) gets it loaded on first use.
#pragma once

#include <string>
#include <vector>

#include "arenas/ArenaLayout.h"
#include "platform/core/Result.h"

namespace vf {

class ArenaCatalog {
public:
    // The arenas every build ships, by catalogue index.
    static constexpr int kArenaCount = 24;
    static constexpr const char* kFolder = "Arenas";

    // Reads and checks every layout of data/Arenas and makes them the catalog; returns how many
    // there are. On error nothing changes and the message names the file and the field.
    static Result<int> Load();
    // Reads the layouts of a data folder without installing them.
    static Result<std::vector<ArenaLayout>> Read(const std::string& relativeFolder);

    static bool IsLoaded();
    // Loads on first use; 0 (with the error logged) when the files are broken.
    static int Count();
    // The layout of arena `index`, or null (logged) when there is none.
    static const ArenaLayout* Get(int index);
    static const std::vector<ArenaLayout>& All();
};

} // namespace vf
