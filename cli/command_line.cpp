// The command lines of the programs, read with getopt_long.
#include "command_line.h"

#include <getopt.h>

#include <cstdio>
#include <cstring>
#include <deque>
#include <map>

namespace hxcli {

namespace {

constexpr int kHelp = 'h';
constexpr int kVersion = 0x100;  // no character: --version has no short form
// Row 3 of the table gets id 0x203, above any character, so a long option's id cannot collide with
// a short letter, with kVersion or with getopt's own results 1, ':' and '?'.
constexpr int kFirstTableId = 0x200;

// -20, -4.5, -.5: a negative number.
bool is_negative_number(const char* a) {
    // A lone "-" is not a number, nor is "-." for want of a digit; an exponent is refused too, so
    // "-1e5" stays an option-like word.
    if (a[0] != '-' || a[1] == '\0') return false;
    bool digit = false;
    for (const char* p = a + 1; *p; ++p) {
        if (*p >= '0' && *p <= '9')
            digit = true;
        else if (*p != '.')
            return false;
    }
    return digit;
}

}  // namespace

// Returns an empty string on success, else the message for the first error, with `out` holding
// what was read before it. `first` must be at least 1, because the element before it fills the
// program-name slot that getopt_long skips.
std::string parse_command_line(int argc, char** argv, int first,
                               const std::vector<OptionSpec>& table, CommandLine& out,
                               bool negative_numbers) {
    out = CommandLine{};
    // getopt_long reads an argument vector whose first element names the
    // program; the arguments follow it. A negative number is handed to it as
    // a stand-in that no option reading takes for an option, and given back.
    std::deque<std::string> stand_ins;
    std::map<const char*, const char*> original;
    std::vector<char*> args{argv[first - 1]};
    for (int i = first; i < argc; ++i) {
        if (negative_numbers && is_negative_number(argv[i])) {
            // Growing a deque at its end leaves its elements where they are, so the pointers
            // already stored in args and original stay valid; a vector could move the strings.
            stand_ins.emplace_back("n");
            char* s = stand_ins.back().data();
            original[s] = argv[i];
            args.push_back(s);
        } else {
            args.push_back(argv[i]);
        }
    }
    // Closes the vector with a null pointer as argv has it; count below leaves it out.
    args.push_back(nullptr);
    // A value given as a separate word comes back as the pointer put into args, so the lookup
    // finds its number. A value joined by "=", as in --name=-5, points inside the user's own word,
    // is not in the map and is returned as it stands.
    const auto given = [&](const char* text) -> std::string {
        const auto it = original.find(text);
        return it != original.end() ? it->second : text;
    };

    // "-": operands come back in their place (value 1), whatever
    // POSIXLY_CORRECT says; ":": a missing value is told apart (':').
    std::string shorts = "-:h";
    std::vector<option> longs;
    for (std::size_t k = 0; k < table.size(); ++k) {
        const OptionSpec& s = table[k];
        longs.push_back({s.name, s.takes_value ? required_argument : no_argument, nullptr,
                         kFirstTableId + static_cast<int>(k)});
        if (s.short_name != 0) {
            shorts += s.short_name;
            if (s.takes_value) shorts += ':';
        }
    }
    longs.push_back({"help", no_argument, nullptr, kHelp});
    longs.push_back({"version", no_argument, nullptr, kVersion});
    longs.push_back({nullptr, 0, nullptr, 0});

    // Finds the table row for either form: a long option reports its id, a short one its letter.
    // Null means the code belongs to no row.
    const auto spec_of = [&](int code) -> const OptionSpec* {
        if (code >= kFirstTableId && code < kFirstTableId + static_cast<int>(table.size()))
            return &table[static_cast<std::size_t>(code - kFirstTableId)];
        for (const OptionSpec& s : table)
            if (s.short_name != 0 && s.short_name == code) return &s;
        return nullptr;
    };
    const auto spelled = [](const OptionSpec& s) { return std::string("--") + s.name; };

    const int count = static_cast<int>(args.size()) - 1;
    ::opterr = 0;
    ::optind = 0;  // start afresh (GNU)
    for (;;) {
        const int c = ::getopt_long(count, args.data(), shorts.c_str(), longs.data(), nullptr);
        if (c == -1) break;
        if (c == 1) {
            out.operands.push_back(given(::optarg));
        } else if (c == kHelp) {
            out.help = true;
        } else if (c == kVersion) {
            out.version = true;
        } else if (c == ':') {
            // For a missing value optopt holds the code of the option concerned, so the message
            // can use its long name even when the short form was typed.
            const OptionSpec* s = spec_of(::optopt);
            return "option '" + (s ? spelled(*s) : std::string(args[::optind - 1])) +
                   "' needs a value";
        } else if (c == '?') {
            // getopt uses '?' for several errors, and optopt tells them apart: a long option's id
            // when it was given an unwanted value, the letter of an unknown short option, or 0 for
            // a long name that is unknown or ambiguous.
            const OptionSpec* s = spec_of(::optopt);
            if (s && ::optopt >= kFirstTableId)
                return "option '" + spelled(*s) + "' takes no value";
            // Both are known options without a value, so they arrive here only when written like
            // --help=x.
            if (::optopt == kHelp || ::optopt == kVersion)
                return std::string("option '") + (::optopt == kHelp ? "--help" : "--version") +
                       "' takes no value";
            if (::optopt != 0) return std::string("unknown option '-") + char(::optopt) + "'";
            return "unknown option '" + std::string(args[::optind - 1]) + "'";
        } else if (const OptionSpec* s = spec_of(c)) {
            // Repeated options are all kept, in the order given, and leave any choice between them
            // to the caller.
            out.options.push_back(
                {s->id, s->takes_value ? given(::optarg) : std::string(), spelled(*s)});
        }
    }
    // After "--" the rest are operands.
    for (int i = ::optind; i < count; ++i) out.operands.push_back(given(args[i]));
    return {};
}

// Returns the exit status for bad usage, so a caller can report and return in one statement.
int usage_error(const std::string& program, const std::string& error) {
    std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", program.c_str(),
                 error.c_str(), program.c_str());
    return 2;
}

void print_version(const std::string& program, const char* version) {
    if (program == "hxmech")
        std::printf("hxmech %s\n", version);
    else
        std::printf("%s (hxmech) %s\n", program.c_str(), version);
}

}  // namespace hxcli
