// Runs the game: parses the command line, prepares the data directory, log and settings store,
// opens the window (or none when headless), adds the runtime's subsystems, lets the game load its
// content and register its scenes, then runs frames until the window closes or the requested run
// time is over. The game supplies a GameDefinition; everything else is the same for every run mode.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/app/CommandLine.h"

namespace vf {

class DataPaths;
class Runtime;

struct GameDefinition {
    std::string title = "Vexfold";
    std::vector<GameOption> options;
    // Loads the game's content and registers its scenes; the data directory is where the game keeps
    // its writable files. Returning false ends start-up with exit status 1; the game has printed
    // what is wrong (a broken data file, say).
    std::function<bool(Runtime&, const AppOptions&, const DataPaths&)> setup;
    // The scene shown first; may depend on the options (a practice run starts in the fight).
    std::function<int(const AppOptions&)> firstScene;
};

class Application {
public:
    // Returns the process exit status.
    static int Run(const std::vector<std::string>& args, const GameDefinition& game);
};

} // namespace vf
