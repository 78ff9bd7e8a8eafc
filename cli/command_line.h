// The command lines of the programs (hxmech and its commands, hxmech-print,
// hxmech-view, matprop), read with the C library's getopt_long as the GNU
// tools read theirs: long options as `--name VALUE` or `--name=VALUE` (or any
// unambiguous beginning of the name), short options as `-x VALUE`, `-xVALUE`
// or grouped (`-qv`), options and operands in any order, and `--` ending the
// options. Every program takes `--help` (`-h`) and `--version`.
#pragma once

#include <string>
#include <vector>

namespace hxcli {

// One option of a program or command.
struct OptionSpec {
    const char* name;  // the long name, without the leading "--"
    char short_name;   // 0 when there is none
    bool takes_value;  // a value is required
    int id;            // what the caller sees for it (above 0)
};

struct GivenOption {
    int id;
    std::string value;  // empty for an option without one
    std::string name;   // "--name" as the option table spells it (for messages)
};

struct CommandLine {
    std::vector<GivenOption> options;  // in the order given
    std::vector<std::string> operands;
    bool help = false;
    bool version = false;
};

// Reads argv[first] .. argv[argc - 1] by the table. Returns empty, or the
// usage error to print ("unknown option '--x'", "option '--output' needs a
// value", ...). With `negative_numbers`, an argument such as -20 or -4.5 is
// an operand (a temperature), not a group of short options.
std::string parse_command_line(int argc, char** argv, int first,
                               const std::vector<OptionSpec>& table, CommandLine& out,
                               bool negative_numbers = false);

// The usage error as the GNU tools print it, on standard error:
//   PROGRAM: ERROR
//   Try 'PROGRAM --help' for more information.
// Returns the exit status of bad usage, 2.
int usage_error(const std::string& program, const std::string& error);

// The line `--version` prints: "PROGRAM (hxmech) VERSION".
void print_version(const std::string& program, const char* version);

}  // namespace hxcli
