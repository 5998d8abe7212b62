#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The arguments of one command as QCommandLineParser read them: options "--name VALUE" (or
// "--name=VALUE") and "--name" switches, the rest positional, each kept byte for byte.
struct CliArguments {
    std::vector<std::string> Positional;
    std::map<std::string, std::vector<std::string>> Values; // every value, in order
    std::set<std::string> Switches;

    // The last value of a value option, when it was given.
    std::optional<std::string> Last(const std::string& name) const;
};

// Parses the arguments after the command name. `valueOptions` and `switches` are the long
// option names the command takes. With `stopAtPositional`, everything from the first positional
// argument on is positional (a command and its own arguments). Nothing for an unknown option or
// an option without its value.
std::optional<CliArguments> ParseCliArguments(const std::vector<std::string>& arguments,
                                              const std::vector<std::string>& valueOptions,
                                              const std::vector<std::string>& switches = {},
                                              bool stopAtPositional = false);
