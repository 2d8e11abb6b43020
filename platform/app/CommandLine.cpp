/*
 * Checks a command line against a table of options and turns it into named text values, or into
 * one message about the first mistake. RunSubcommand should get the arguments first, since Parse
 * treats a command name as a stray argument. Read then wraps Parse and settles help, version and
 * errors. Values are stored as text once Fits has accepted them, and the typed getters convert
 * them again on request. The same table feeds Usage and the error messages, so a changed bound or
 * choice shows up there without further edits.
 */
#include "platform/app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace vf {
namespace {

// AllOptions appends these two to each command's list, so a command should not declare them
// itself.
const Option kHelp = Option::Flag("help", "print this help");
const Option kVersion = Option::Flag("version", "print the version");

std::string Dashed(const std::string& name) { return "--" + name; }

// Bounds as the messages show them: 1000, 0.5, 1e+06.
std::string Show(double value) {
    char text[32];
    // Six significant digits at most, so a longer bound is shown rounded.
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// Completes the sentence "--name needs ..., got ...". Choices a, b and c read as "a, b or c".
std::string ExpectedValue(const Option& o) {
    switch (o.kind) {
    case Option::Kind::Whole: return "a whole number from " + std::to_string(o.lowWhole) + " to " + std::to_string(o.highWhole);
    case Option::Kind::Real:
        // The largest double stands for "no upper bound", which is how Positive comes to read "a
        // number above 0".
        if (o.highReal == std::numeric_limits<double>::max())
            return o.aboveLow ? "a number above " + Show(o.lowReal) : "a number of " + Show(o.lowReal) + " or more";
        return "a number from " + Show(o.lowReal) + " to " + Show(o.highReal);
    case Option::Kind::Choice: {
        std::string words;
        for (size_t i = 0; i < o.choices.size(); ++i)
            words += (i == 0 ? "" : i + 1 == o.choices.size() ? " or " : ", ") + o.choices[i];
        return words;
    }
    case Option::Kind::Flag:
    case Option::Kind::Text: break;
    }
    return o.valueName;
}

// The whole text must be used up: "12x" fails although 12 was read, and so do "-1", "+5", an empty
// text and a number too large for 64 bits.
bool ReadWhole(const std::string& text, uint64_t& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool ReadReal(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // from_chars reads "nan" and "inf" too: neither is a usable setting.
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// Decides by the option's kind whether a value is acceptable; both ends of a range are included,
// except that aboveLow shuts out the lower one.
bool Fits(const Option& o, const std::string& value) {
    switch (o.kind) {
    case Option::Kind::Flag: return true;
    case Option::Kind::Text: return !value.empty();
    case Option::Kind::Whole: {
        uint64_t n = 0;
        return ReadWhole(value, n) && n >= o.lowWhole && n <= o.highWhole;
    }
    case Option::Kind::Real: {
        double x = 0;
        return ReadReal(value, x) && (o.aboveLow ? x > o.lowReal : x >= o.lowReal) && x <= o.highReal;
    }
    case Option::Kind::Choice:
        for (const std::string& c : o.choices)
            if (c == value) return true;
        return false;
    }
    return false;
}

std::vector<Option> AllOptions(const Command& command) {
    std::vector<Option> all = command.options;
    all.push_back(kHelp);
    all.push_back(kVersion);
    return all;
}

// The result points into the given list, so that list must outlive it.
const Option* Find(const std::vector<Option>& options, const std::string& name) {
    for (const Option& o : options)
        if (o.name == name) return &o;
    return nullptr;
}

std::string StrayArgument(const Command& command, const std::string& arg, size_t index) {
    // Only the first argument can be a command name, and only if the program has commands;
    // elsewhere a stray word is just unexpected.
    if (index > 0 || command.subcommands.empty()) return "unexpected argument '" + arg + "'";
    std::string names;
    for (const Subcommand& s : command.subcommands) names += (names.empty() ? "" : ", ") + s.name;
    return "unknown command '" + arg + "' (the commands are: " + names + ")";
}

void Column(std::ostringstream& out, std::string left, const std::string& help) {
    left = "  " + left;
    // Help texts start at column 24. A left part that already fills it, such as 22 characters plus
    // the indent, gets two spaces instead, so the texts never touch.
    if (left.size() < 24) left.resize(24, ' ');
    else left += "  ";
    out << left << help << "\n";
}

} // namespace

Option Option::Flag(std::string name, std::string help) {
    Option o;
    o.name = std::move(name);
    o.help = std::move(help);
    return o;
}

Option Option::Text(std::string name, std::string valueName, std::string help) {
    // The builders stack: each starts from a simpler one and then overwrites the kind, so the
    // order of these assignments matters.
    Option o = Flag(std::move(name), std::move(help));
    o.kind = Kind::Text;
    o.valueName = std::move(valueName);
    return o;
}

Option Option::Whole(std::string name, std::string valueName, uint64_t low, uint64_t high, std::string help) {
    Option o = Text(std::move(name), std::move(valueName), std::move(help));
    o.kind = Kind::Whole;
    o.lowWhole = low;
    o.highWhole = high;
    return o;
}

Option Option::Real(std::string name, std::string valueName, double low, double high, std::string help) {
    Option o = Text(std::move(name), std::move(valueName), std::move(help));
    o.kind = Kind::Real;
    o.lowReal = low;
    o.highReal = high;
    return o;
}

Option Option::Positive(std::string name, std::string valueName, std::string help) {
    Option o = Real(std::move(name), std::move(valueName), 0, std::numeric_limits<double>::max(), std::move(help));
    o.aboveLow = true;
    return o;
}

Option Option::Choice(std::string name, std::vector<std::string> choices, std::string help) {
    std::string valueName;
    // Usage shows the choices joined as "a|b|c" in place of a value name.
    for (const std::string& c : choices) valueName += (valueName.empty() ? "" : "|") + c;
    Option o = Text(std::move(name), std::move(valueName), std::move(help));
    o.kind = Kind::Choice;
    o.choices = std::move(choices);
    return o;
}

// Works on a temporary only, so it chains onto a builder inside an option list. The needed option
// is named here and looked for in Parse.
Option Option::Needs(std::string other) && {
    needs = std::move(other);
    return std::move(*this);
}

std::string ParsedOptions::Text(const std::string& name, const std::string& fallback) const {
    auto it = values_.find(name);
    return it == values_.end() ? fallback : it->second;
}

uint64_t ParsedOptions::Whole(const std::string& name, uint64_t fallback) const {
    auto it = values_.find(name);
    uint64_t n = fallback;
    // An absent option leaves the fallback in place; a present one has normally passed Fits, so
    // reading it succeeds.
    if (it != values_.end()) ReadWhole(it->second, n);
    return n;
}

int ParsedOptions::Int(const std::string& name, int fallback) const {
    // The cast does not check the range: declare the option with a high bound that fits an int.
    return Has(name) ? static_cast<int>(Whole(name, 0)) : fallback;
}

double ParsedOptions::Real(const std::string& name, double fallback) const {
    auto it = values_.find(name);
    double x = fallback;
    if (it != values_.end()) ReadReal(it->second, x);
    return x;
}

// Reads the arguments from left to right, then checks the rules between options, and stops at the
// first mistake.
Result<ParsedOptions> CommandLine::Parse(const Command& command, const std::vector<std::string>& args) {
    const std::vector<Option> options = AllOptions(command);
    ParsedOptions given;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string arg = args[i] == "-h" ? "--help" : args[i];
        if (arg.empty() || arg[0] != '-') return Fail(StrayArgument(command, arg, i));
        // A single-dash argument other than -h is never looked up and ends as an unknown option.
        const Option* option = arg.rfind("--", 0) == 0 ? Find(options, arg.substr(2)) : nullptr;
        if (!option) return Fail("unknown option " + arg);
        const std::string dashed = Dashed(option->name);
        if (given.Has(option->name)) return Fail(dashed + " is given twice");
        std::string value;
        if (option->kind != Option::Kind::Flag) {
            // A value that looks like an option is one left out: `--script --headless`.
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0)
                return Fail(dashed + " needs a value (" + dashed + " " + option->valueName + ")");
            // Advances past the value so the loop does not take it for an argument. A value with
            // one dash, such as -5, gets this far and is judged by Fits.
            value = args[++i];
            // Caught before Fits, whose message would have only the value name to offer for a
            // text.
            if (option->kind == Option::Kind::Text && value.empty())
                return Fail(dashed + " cannot be empty (" + dashed + " " + option->valueName + ")");
            if (!Fits(*option, value)) return Fail(dashed + " needs " + ExpectedValue(*option) + ", got '" + value + "'");
        }
        given.Set(option->name, value);
    }
    // Waits until all arguments are read, so "--fps 60 --headless" passes in either order. Without
    // the second, the message is "--fps 60 needs --headless".
    for (const Option& o : options) {
        if (o.needs.empty() || !given.Has(o.name) || given.Has(o.needs)) continue;
        std::string shown = Dashed(o.name) + (o.kind == Option::Kind::Flag ? "" : " " + given.Text(o.name));
        return Fail(shown + " needs " + Dashed(o.needs));
    }
    for (const auto& [a, b] : command.exclusive)
        if (given.Has(a) && given.Has(b)) return Fail("give either " + Dashed(a) + " or " + Dashed(b) + ", not both");
    return given;
}

std::string CommandLine::Usage(const Command& command) {
    std::ostringstream out;
    out << "Usage: " << command.program << " [options]\n";
    if (!command.subcommands.empty()) out << "       " << command.program << " COMMAND [options]\n";
    out << "\n" << command.summary << "\n\nOptions:\n";
    for (const Option& o : AllOptions(command))
        Column(out, Dashed(o.name) + (o.valueName.empty() ? "" : " " + o.valueName),
               (o.needs.empty() ? "" : "with " + Dashed(o.needs) + ": ") + o.help);
    if (!command.subcommands.empty()) {
        out << "\nCommands (" << command.program << " COMMAND --help lists a command's options):\n";
        for (const Subcommand& s : command.subcommands) Column(out, s.name, s.summary);
    }
    if (!command.notes.empty()) out << "\n" << command.notes << "\n";
    return out.str();
}

// Nothing returned means no command was named and the caller goes on with its own options. A
// command gets the arguments after its name and parses them itself.
std::optional<int> CommandLine::RunSubcommand(const Command& command, const std::vector<std::string>& args) {
    if (args.empty()) return std::nullopt;
    for (const Subcommand& s : command.subcommands)
        if (s.name == args[0]) return s.run({args.begin() + 1, args.end()});
    return std::nullopt;
}

std::optional<ParsedOptions> CommandLine::Read(const Command& command, const std::vector<std::string>& args,
                                               int& exitStatus) {
    Result<ParsedOptions> parsed = Parse(command, args);
    // Asking for help is honoured even on a line with mistakes: it is how one finds them.
    bool help = false;
    // Looks at the raw arguments, so help is found even where Parse stopped earlier, as in
    // "--script --help".
    for (const std::string& a : args) help = help || a == "--help" || a == "-h";
    // Help and version also return no options, so the caller tells them from a mistake by this
    // status.
    exitStatus = 0;
    if (help) {
        std::fputs(Usage(command).c_str(), stdout);
        return std::nullopt;
    }
    if (!parsed.Ok()) {
        exitStatus = Refuse(command, parsed.Error());
        return std::nullopt;
    }
    // Comes after the error check, so --version on a line with a mistake is refused.
    if (parsed->Has("version")) {
        std::printf("vexfold %s\n", VEXFOLD_VERSION);
        return std::nullopt;
    }
    return std::move(parsed.Value());
}

// Prints to the error stream and returns the status for a wrong command line, so callers can
// return its result directly.
int CommandLine::Refuse(const Command& command, const std::string& error) {
    std::fprintf(stderr, "%s: %s\nTry '%s --help'.\n", command.program.c_str(), error.c_str(), command.program.c_str());
    return 2;
}

std::string CommandLine::IndexError(const ParsedOptions& given, const std::string& option, size_t count,
                                    const std::string& listName) {
    // An option left out is no error. With 5 entries, 4 passes and 5 gives "(0 to 4)"; with none,
    // any given index fails, and testing for zero keeps count - 1 from wrapping around.
    if (!given.Has(option) || given.Whole(option, 0) < count) return "";
    std::string range = count == 0 ? "it is empty" : "0 to " + std::to_string(count - 1);
    return Dashed(option) + " " + given.Text(option) + " is not in " + listName + " (" + range + ")";
}

} // namespace vf
