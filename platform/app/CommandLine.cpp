#include "platform/app/CommandLine.h"

#include <charconv>
#include <sstream>

namespace vf {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end;
}

bool ParseDouble(const std::string& text, double& out) {
    try {
        size_t used = 0;
        out = std::stod(text, &used);
        return used == text.size();
    } catch (...) {
        return false;
    }
}

} // namespace

bool AppOptions::GetInt(const std::string& gameOption, int fallback, int& out) const {
    auto it = game.find(gameOption);
    if (it == game.end()) {
        out = fallback;
        return true;
    }
    return ParseNumber(it->second, out);
}

std::optional<AppOptions> CommandLine::Parse(const std::vector<std::string>& args,
                                             const std::vector<GameOption>& gameOptions, std::string& error) {
    AppOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = "option " + arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (arg == "--headless") o.headless = true;
        else if (arg == "--realtime") o.realtime = true;
        else if (arg == "--fullscreen") o.fullscreen = true;
        else if (arg == "--help" || arg == "-h") o.help = true;
        else if (arg == "--version") o.version = true;
        else if (arg == "--seed") {
            uint64_t seed;
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, seed)) {
                error = "--seed needs a whole number, got '" + v + "'";
                return std::nullopt;
            }
            o.seed = seed;
        } else if (arg == "--seconds") {
            double s;
            if (!value(v)) return std::nullopt;
            if (!ParseDouble(v, s) || s < 0) {
                error = "--seconds needs a number of seconds, got '" + v + "'";
                return std::nullopt;
            }
            o.seconds = s;
        } else if (arg == "--frames") {
            int64_t f;
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, f) || f < 0) {
                error = "--frames needs a whole number, got '" + v + "'";
                return std::nullopt;
            }
            o.frames = f;
        } else if (arg == "--fps") {
            double fps;
            if (!value(v)) return std::nullopt;
            if (!ParseDouble(v, fps) || fps < 1 || fps > 1000) {
                error = "--fps needs a frame rate between 1 and 1000, got '" + v + "'";
                return std::nullopt;
            }
            o.headlessFps = fps;
        } else if (arg == "--width" || arg == "--height") {
            int px;
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, px) || px < 160 || px > 16384) {
                error = arg + " needs a size in pixels, got '" + v + "'";
                return std::nullopt;
            }
            (arg == "--width" ? o.windowWidth : o.windowHeight) = px;
        } else if (arg == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
        } else if (arg == "--script") {
            if (!value(o.script)) return std::nullopt;
        } else if (arg == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (arg.rfind("--", 0) == 0) {
            std::string name = arg.substr(2);
            const GameOption* opt = nullptr;
            for (const auto& g : gameOptions)
                if (g.name == name) opt = &g;
            if (!opt) {
                error = "unknown option " + arg;
                return std::nullopt;
            }
            std::string optValue;
            if (!opt->valueName.empty() && !value(optValue)) return std::nullopt;
            o.game[name] = optValue;
        } else {
            error = "unexpected argument '" + arg + "'";
            return std::nullopt;
        }
    }
    if (o.seconds && o.frames) {
        error = "give either --seconds or --frames, not both";
        return std::nullopt;
    }
    return o;
}

std::string CommandLine::Usage(const std::string& program, const std::vector<GameOption>& gameOptions) {
    std::ostringstream out;
    out << "Usage: " << program << " [options]\n\n"
        << "  --headless            no window and no audio device; frames run as fast as possible\n"
        << "  --realtime            with --headless: pace frames to the wall clock\n"
        << "  --fps N               frame rate of a headless run (default 50: one physics step a frame)\n"
        << "  --seed N              seed of the game's random source (a run with a seed repeats exactly)\n"
        << "  --seconds T           stop after T seconds of run time\n"
        << "  --frames N            stop after N frames\n"
        << "  --screenshot FILE     write what is on screen as PNG when the run ends (also headless)\n"
        << "  --script FILE         play timed input from FILE and print requested snapshots (see README)\n"
        << "  --data-dir DIR        keep settings and the log in DIR (default: XDG data home/vexfold)\n"
        << "  --width W, --height H window size in pixels (default 1280 x 720)\n"
        << "  --fullscreen          start in fullscreen (F11 toggles)\n"
        << "  --version             print the version\n"
        << "  --help                print this help\n";
    if (!gameOptions.empty()) {
        out << "\nGame options:\n";
        for (const auto& g : gameOptions) {
            std::string left = "  --" + g.name + (g.valueName.empty() ? "" : " " + g.valueName);
            if (left.size() < 24) left.resize(24, ' ');
            else left += "  ";
            out << left << g.help << "\n";
        }
    }
    return out.str();
}

} // namespace vf
