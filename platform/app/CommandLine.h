// The options every run of the game understands (window or headless, seed, how long, screenshot,
// input script, data directory), plus the game's own options, declared by the game so they are
// checked and listed in --help like the others.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vf {

struct GameOption {
    std::string name;      // without the leading dashes
    std::string valueName; // empty for a flag
    std::string help;
};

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
    bool help = false;
    bool version = false;
    // The game's own options that were given: name -> value ("" for flags).
    std::map<std::string, std::string> game;

    bool Has(const std::string& gameOption) const { return game.count(gameOption) > 0; }
    // The value of a game option as an integer, or fallback when absent; false if it is not a number.
    bool GetInt(const std::string& gameOption, int fallback, int& out) const;
};

class CommandLine {
public:
    // Parses argv (without the program name). On a mistake returns nothing and sets error to a
    // message naming the option.
    static std::optional<AppOptions> Parse(const std::vector<std::string>& args, const std::vector<GameOption>& gameOptions,
                                           std::string& error);
    static std::string Usage(const std::string& program, const std::vector<GameOption>& gameOptions);
};

} // namespace vf
