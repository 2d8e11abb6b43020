// The one command-line parser of the program: a command (the game, `sim`, ...) declares its options
// as a table, the parser checks every value against it and writes --help from it, and a command can
// name subcommands that take over the rest of the line (`vexfold sim --matches 4`).
//
// What is refused, always with exit status 2 and a message naming the option:
//   an unknown option, a stray argument        "unknown option --colour"
//   a missing value                            "--seed needs a value (--seed N)"
//   an empty text                              "--data-dir cannot be empty (--data-dir DIR)"
//   a number that does not parse, is NaN or    "--fps needs a number from 1 to 1000, got 'nan'"
//   infinite, is not whole, or is out of range
//   an option given twice                      "--seed is given twice"
//   an option without the one it works with    "--weapon 3 needs --practice"
//   two options that exclude each other        "give either --seconds or --frames, not both"
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Result.h"

namespace vf {

struct Option {
    enum class Kind { Flag, Text, Whole, Real, Choice };

    std::string name;      // without the leading dashes
    std::string valueName; // as shown in --help ("N", "FILE"); empty for a flag
    std::string help;
    Kind kind = Kind::Flag;
    uint64_t lowWhole = 0, highWhole = std::numeric_limits<uint64_t>::max();
    double lowReal = 0, highReal = std::numeric_limits<double>::max();
    bool aboveLow = false; // Real: the low bound itself is refused
    std::vector<std::string> choices;
    std::string needs; // another option this one only makes sense with

    static Option Flag(std::string name, std::string help);
    // Any text but an empty one.
    static Option Text(std::string name, std::string valueName, std::string help);
    static Option Whole(std::string name, std::string valueName, uint64_t low, uint64_t high, std::string help);
    // A finite number from low to high.
    static Option Real(std::string name, std::string valueName, double low, double high, std::string help);
    // A finite number above zero.
    static Option Positive(std::string name, std::string valueName, std::string help);
    static Option Choice(std::string name, std::vector<std::string> choices, std::string help);
    Option Needs(std::string other) &&;
};

// The options given on one command line, checked against their declarations, so the typed readers
// below can trust the text. Absent options give the fallback.
class ParsedOptions {
public:
    bool Has(const std::string& name) const { return values_.count(name) > 0; }
    std::string Text(const std::string& name, const std::string& fallback = "") const;
    uint64_t Whole(const std::string& name, uint64_t fallback) const;
    // A whole-number option declared with a range that fits an int.
    int Int(const std::string& name, int fallback) const;
    double Real(const std::string& name, double fallback) const;

    void Set(const std::string& name, std::string value) { values_[name] = std::move(value); }

private:
    std::map<std::string, std::string> values_;
};

struct Subcommand {
    std::string name;    // the first argument that selects it: `vexfold sim`
    std::string summary; // one line for the program's --help
    // Gets the arguments after the name; returns the process exit status.
    std::function<int(const std::vector<std::string>&)> run;
};

struct Command {
    std::string program; // as messages and --help name it: "vexfold", "vexfold sim"
    std::string summary; // the first line of --help
    std::vector<Option> options; // --help (-h) and --version are added to every command
    std::vector<std::pair<std::string, std::string>> exclusive; // option pairs that cannot be given together
    std::vector<Subcommand> subcommands;
    std::string notes; // printed at the end of --help
};

class CommandLine {
public:
    // Checks args (without the program name) against the command's options; the error names the
    // option and the value at fault.
    static Result<ParsedOptions> Parse(const Command& command, const std::vector<std::string>& args);
    static std::string Usage(const Command& command);

    // When args[0] names one of the command's subcommands, runs it with the rest and gives its exit
    // status; otherwise nothing.
    static std::optional<int> RunSubcommand(const Command& command, const std::vector<std::string>& args);
    // Parse, with the outcome shown: --help prints the usage and --version the version (exit status
    // 0), a mistake is refused (exit status 2). Returns the options only when the command is to run;
    // otherwise exitStatus says how the process ends.
    static std::optional<ParsedOptions> Read(const Command& command, const std::vector<std::string>& args,
                                             int& exitStatus);
    // Prints a mistake on the command line with a pointer to --help; returns exit status 2.
    static int Refuse(const Command& command, const std::string& error);

    // For an index option whose range is known only once content is loaded (a catalogue entry):
    // empty when the option is absent or below count, else "--weapon 99 is not in the catalogue (0 to 12)".
    static std::string IndexError(const ParsedOptions& given, const std::string& option, size_t count,
                                  const std::string& listName);
};

} // namespace vf
