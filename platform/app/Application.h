// Runs the game: reads the command line (or hands it to one of the program's other run modes, such
// as `vexfold sim`), opens the data directory, log and settings store, opens the window (or none
// when headless), adds the runtime's subsystems, lets the game load its content and register its
// scenes, then runs frames until the window closes, the game asks to quit or the requested run time
// is over. The game supplies a GameDefinition; everything else is the same for every run mode.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/CommandLine.h"
#include "platform/core/Event.h"

namespace vf {

class DataPaths;
class Runtime;

// The options every run of the game understands, read from the checked command line.
struct AppOptions {
    bool headless = false;
    bool realtime = false;
    std::optional<uint64_t> seed;
    std::optional<double> seconds;
    std::optional<int64_t> frames;
    std::string screenshot;
    std::string script;
    std::string dataDir;
    double headlessFps = 50; // one physics step per frame
    int windowWidth = 1280;
    int windowHeight = 720;
    bool fullscreen = false;
    // Every option given, the game's own included.
    ParsedOptions given;

    static AppOptions From(const ParsedOptions& given);
};

struct GameDefinition {
    std::string title = "Vexfold";
    std::vector<Option> options; // the game's own, after the ones every run has
    // Other run modes of the same program (`vexfold sim`), chosen by the first argument.
    std::vector<Subcommand> commands;
    // Loads the game's content and registers its scenes; the data directory is where the game keeps
    // its writable files. Returning false ends start-up with exit status 1; the game has printed
    // what is wrong (a broken data file, say).
    std::function<bool(Runtime&, const AppOptions&, const DataPaths&)> setup;
    // Applies the game's own options once the content is loaded, so indices can be checked against
    // it. Gives the mistake (naming the option and value) for a value the content does not have,
    // which ends the run with exit status 2; empty when the run can go on.
    std::function<std::string(const AppOptions&)> applyOptions;
    // The scene shown first; may depend on the options (a practice run starts in the fight).
    std::function<int(const AppOptions&)> firstScene;
};

class Application {
public:
    // Returns the process exit status.
    static int Run(const std::vector<std::string>& args, const GameDefinition& game);
    // The command line of a run of the game: the options every run has, then the game's own.
    static Command CommandFor(const GameDefinition& game);

    // Asks the run on this thread to end after the current frame, as closing the window does: the
    // settings are saved and the log gets its closing line. Outside a run nothing else happens.
    static void Quit();
    // Raised by Quit; the run listens to it while it lasts.
    static Event<>& QuitRequested();
};

} // namespace vf
