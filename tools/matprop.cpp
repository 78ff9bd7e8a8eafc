// matprop CODE TEMPERATURE [--units us|si|metric] [--route library|local]
//         [--program DIR]
// matprop --list [TEXT] [--program DIR]
// matprop --help | --version
//
// Prints a material's properties at a temperature as the engine's material
// property fetch gives them: the identification and header words, then the
// allowable stress, yield and tensile strength, modulus of elasticity, mean
// thermal expansion and thermal conductivity. A value the material data do
// not hold is shown as such (the tool answers no prompt). --route chooses the
// material-property library (the default, as with a code edition) or the
// engine's local material files. Exit status: 0 printed, 1 no such
// material, 2 bad usage or no program folder.
//
// --list prints the materials that the program folder's local material
// files carry, one line each (code, name, UNS number, chart), sorted by
// code; with TEXT only those whose name, short text, second name, UNS number
// or chart contains TEXT, letter case aside. Exit status 1 when none does.
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "command_line.h"
#include "data/access.h"
#include "material/mat_prop.h"
#include "material_list.h"
#include "runhost.h"

namespace fs = std::filesystem;

namespace {

// The folder is found through the Linux link /proc/self/exe, so it does not depend on how the
// program was called. When the link cannot be read the result is ".", which makes the default
// program folder in main relative to the current directory.
std::string binary_folder() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : self.parent_path().string();
}

const char* kHelp =
    "usage: matprop [OPTIONS] CODE TEMPERATURE\n"
    "       matprop --list [TEXT] [--program=DIR]\n"
    "\n"
    "A material's properties at a temperature, as the engine's material\n"
    "property fetch gives them; --list: the materials of the program folder's\n"
    "local material files (those whose texts hold TEXT, letter case aside).\n"
    "\n"
    "      --units=us|si|metric    the unit system of the temperature and the\n"
    "                              values (default us)\n"
    "      --route=library|local   the material-property library (default) or\n"
    "                              the engine's local material files\n"
    "      --program=DIR           the program folder (default: the one\n"
    "                              installed beside this program)\n"
    "      --list                  list the carried materials\n"
    "  -h, --help                  show this help and exit\n"
    "      --version               show the version and exit\n"
    "\n"
    "Exit status: 0 printed, 1 no such material (or none matches), 2 bad usage\n"
    "or no program folder.\n";

// Returns 2, the exit status for bad usage, so a caller can print the message and leave with one
// return statement. Both lines go to stderr and keep stdout free for results.
int usage(const std::string& msg) {
    std::fprintf(stderr, "matprop: %s\n", msg.c_str());
    std::fprintf(stderr,
                 "usage: matprop CODE TEMPERATURE [--units us|si|metric] [--route "
                 "library|local] [--program DIR]\n"
                 "       matprop --list [TEXT] [--program DIR]\n");
    return 2;
}

// The error_code overload of is_directory makes an unreadable or absent path give false instead of
// throwing.
bool is_program_folder(const std::string& program) {
    std::error_code ec;
    return fs::is_directory(fs::path(program) / "DAT" / "PDA", ec);
}

// The carried materials, all or those whose texts contain `text`.
int list_materials(const std::string& program, const std::string& text) {
    if (!is_program_folder(program))
        return usage(program + ": not a program folder (no DAT/PDA in it)");
    int shown = 0;
    for (const hx::ListedMaterial& m : hx::carried_materials(program + "/DAT/PDA")) {
        if (!hx::material_matches(m, text)) continue;
        // The heading waits for the first match, so a search that finds nothing leaves stdout
        // empty and reports on stderr alone.
        if (shown++ == 0) std::printf("%s\n", hx::material_list_heading().c_str());
        std::printf("%s\n", hx::material_list_line(m).c_str());
    }
    if (shown > 0) return 0;
    if (text.empty())
        std::fprintf(stderr, "matprop: the local material files of %s hold no material\n",
                     program.c_str());
    else
        std::fprintf(stderr, "matprop: no material of %s matches \"%s\"\n", program.c_str(),
                     text.c_str());
    return 1;
}

// Was message `number` emitted since the message memory was cleared? (The
// fetches run as component 1, so that each message takes its own entry.)
bool emitted(int64_t number) {
    const hx::MESSAGE_MEMORY& m = hx::engine().messages;
    // Entries count from 1 to 100. A matching number with component 0 does not count as an emitted
    // message.
    for (int i = 1; i <= 100; ++i)
        if (m.number(i) == number && m.component(i) != 0) return true;
    return false;
}

// One fetch with a fresh message memory and no cancelled prompt before it.
struct Fetched {
    float value = 0;
    // The widest of the three flags: fetch also sets it when not_found or over_limit is set, and
    // when the value is zero without any message.
    bool missing = false;
    bool over_limit = false;
    bool not_found = false;
};

// The engine reports through shared state, not through a return value, so the state is reset first
// and the value and messages are read straight after the call. Without the reset, a message left
// by an earlier fetch would be counted against this one.
Fetched fetch(int64_t kind, float code, float t) {
    hx::engine().messages = hx::MESSAGE_MEMORY{};
    hx::engine().material.prompt_cell = 0;
    hx::engine().mat_memory = hx::MAT_PROP_MEMORY{};
    float tt = t;
    hx::B_GET_MAT_PROP(kind, code, tt, 0.0f, 0.0f);
    Fetched f;
    f.value = hx::engine().material.result(1);
    f.not_found = emitted(108);
    f.over_limit = emitted(757);
    // Written as !(value > 0) so that a NaN counts as missing too, along with zero and negative
    // values. A property whose true value is zero could not be told from an absent one here.
    f.missing = f.not_found || f.over_limit || emitted(922) || !(f.value > 0);
    return f;
}

// Runs the fetch at temperature 0 and returns the text left in the shared result_name. Unlike
// fetch it clears no messages, so emitted should not be asked about a call made here.
std::string text_of(int64_t kind, float code) {
    float t = 0;
    hx::B_GET_MAT_PROP(kind, code, t, 0.0f, 0.0f);
    return hx::engine().material.result_name.str();
}

void row(const char* what, const Fetched& f, double scale, const char* unit, int decimals) {
    // Tested before missing, because fetch sets both flags for a temperature above the limit and
    // the more exact reason should be printed.
    if (f.over_limit)
        std::printf("  %-26s above the material's temperature limit\n", what);
    else if (f.missing)
        std::printf("  %-26s not in the material data\n", what);
    else
        std::printf("  %-26s %.*f %s\n", what, decimals, static_cast<double>(f.value) * scale,
                    unit);
}

}  // namespace

int main(int argc, char** argv) {
    // With the program in /opt/hx/bin this gives /opt/hx/share/hxmech. The ".." is removed from
    // the text alone, without looking at the disk; --program replaces the result below.
    std::string program =
        (fs::path(binary_folder()) / ".." / "share" / "hxmech").lexically_normal();
    std::string code_text, temp_text, units_text = "us", route = "library";
    bool list = false, unit_or_route = false;
    enum { kList = 1, kUnits, kRoute, kProgram };
    const std::vector<hxcli::OptionSpec> table = {{"list", 0, false, kList},
                                                  {"units", 0, true, kUnits},
                                                  {"route", 0, true, kRoute},
                                                  {"program", 0, true, kProgram}};
    hxcli::CommandLine line;
    // A temperature below zero (-20) is an operand, not an option.
    const std::string error = hxcli::parse_command_line(argc, argv, 1, table, line, true);
    if (!error.empty()) return usage(error);
    if (line.help) {
        std::fputs(kHelp, stdout);
        return 0;
    }
    if (line.version) {
        hxcli::print_version("matprop", HX_VERSION);
        return 0;
    }
    // Options are taken in order, so a repeated one keeps its last value. unit_or_route records
    // that --units or --route was given, which their values cannot show: "us" and "library" are
    // also the defaults.
    for (const hxcli::GivenOption& g : line.options) {
        if (g.id == kList) list = true;
        if (g.id == kUnits) units_text = g.value;
        if (g.id == kRoute) route = g.value;
        if (g.id == kProgram) program = g.value;
        unit_or_route = unit_or_route || g.id == kUnits || g.id == kRoute;
    }
    if (line.operands.size() > 2) return usage("more arguments than a code and a temperature");
    if (!line.operands.empty()) code_text = line.operands[0];
    if (line.operands.size() > 1) temp_text = line.operands[1];
    // In list mode the first operand, held in code_text, is the search text and not a code. This
    // branch therefore comes before the checks that demand a number.
    if (list) {
        if (!temp_text.empty()) return usage("--list takes one text");
        if (unit_or_route) return usage("--list takes no --units or --route");
        return list_materials(program, code_text);
    }
    if (code_text.empty() || temp_text.empty()) return usage("a material code and a temperature");
    char* end = nullptr;
    const long code = std::strtol(code_text.c_str(), &end, 10);
    // The end pointer must stand at the closing null, so "12a" is refused. A number too large for
    // long comes back as LONG_MAX and fails the upper bound. Codes up to 99999 are also exact as
    // float, which the cast to c relies on.
    if (!end || *end || code < 1 || code > 99999) return usage("not a material code: " + code_text);
    const float temperature = std::strtof(temp_text.c_str(), &end);
    // strtof accepts "inf" and "nan" and turns an overflow into infinity; isfinite refuses all of
    // these.
    if (!end || *end || !std::isfinite(temperature))
        return usage("not a temperature: " + temp_text);
    int units = 0;
    if (units_text == "us") units = 1;
    if (units_text == "si") units = 2;
    if (units_text == "metric") units = 3;
    if (units == 0) return usage("--units is us, si or metric");
    if (route != "library" && route != "local") return usage("--route is library or local");
    if (!is_program_folder(program))
        return usage(program + ": not a program folder (no DAT/PDA in it)");

    // A run environment of the fetch alone.
    hxhost_config cfg{};
    // The route is chosen by the code year: 2023 for the library, -1 for the local files. The year
    // is read back into A(30, 8) further down, where a nonzero value also lets the table notes be
    // fetched.
    cfg.code_year = route == "library" ? 2023 : -1;
    hxhost_configure(&cfg);
    hx::EngineState& s = hx::engine();
    // The reset comes before the assignments below, so that it cannot undo them.
    hx::reset_run_state(s);
    s.paths.program_folder = program;
    for (int n = 51; n <= 100; ++n) s.units.cell(n) = n;
    hx::RC(hx::rc::UNIT_SYSTEM) = static_cast<float>(units);
    // Millimetres per inch for both si and metric; 1 keeps inches for us.
    hx::RC(hx::rc::LENGTH_FACTOR) = units == 1 ? 1.0f : 25.4f;
    hx::RC(hx::rc::CODE_OPTION) = 1;
    hx::RC(102) = 1;
    hx::RC(hx::rc::ICOMP) = 1;
    hx::A(30, 8) = static_cast<float>(runhost_code_year());
    const float c = static_cast<float>(code);

    // This first fetch also tests that the material exists. Only not_found ends the run; a
    // temperature above a limit is left to the single rows further down.
    const Fetched head = fetch(1, c, temperature);
    if (head.not_found) {
        std::fprintf(stderr, "matprop: material %ld is not in the material data\n", code);
        return 1;
    }
    // A copy, not a reference: the text_of calls below run further fetches through the same result
    // cells, while the header words in h are read until the allowable-stress limit is printed.
    const hx::Cells<float, 30> h = s.material.result;
    const bool us = units == 1;
    const char* tu = us ? "F" : "C";
    const char* su = us ? "psi" : (units == 2 ? "MPa" : "kgf/mm2");
    std::printf("Material %ld: %s\n", code, text_of(3, c).c_str());
    std::printf("  %-26s %s\n", "short text", text_of(4, c).c_str());
    std::printf("  %-26s %s\n", "UNS number", text_of(17, c).substr(0, 6).c_str());
    const std::string chart = text_of(14, c).substr(0, 6);
    // A chart name of blanks alone is printed as "none".
    std::printf("  %-26s %s (identifier %.0f)\n", "external-pressure chart",
                chart.find_first_not_of(' ') == std::string::npos ? "none" : chart.c_str(),
                static_cast<double>(h(18)));
    if (hx::A(30, 8) != 0)
        std::printf("  %-26s %s\n", "table notes (205-240)", text_of(15, c).c_str());
    else
        std::printf("  %-26s %s\n", "table notes", "(need a code edition: --route library)");
    // Word 16 holds 100 times the P-number, so 800 prints as 8.
    std::printf("  %-26s %g / %g\n", "P-No. / group", static_cast<double>(h(16)) / 100.0,
                static_cast<double>(h(17)));
    std::printf("  %-26s %g / %g\n", "class / category", static_cast<double>(h(4)),
                static_cast<double>(h(5)));
    if (us)
        std::printf("  %-26s %.4f lb/in3\n", "density", static_cast<double>(h(11)));
    else
        std::printf("  %-26s %.0f kg/m3\n", "density", static_cast<double>(h(11)) * 1e9);
    std::printf("  %-26s %.2f\n", "Poisson's ratio", static_cast<double>(h(25)));
    std::printf("  %-26s %.0f %s\n", "yield strength, room", static_cast<double>(h(20)), su);
    std::printf("  %-26s %.0f %s\n", "tensile strength, room", static_cast<double>(h(21)), su);
    // The unit letter follows word 2, the record's own unit system, not --units, so a US record
    // shows F even in an SI printout.
    std::printf("  %-26s %g %s (the record's scale)\n", "allowable-stress limit",
                static_cast<double>(h(30)), h(2) >= 2 ? "C" : "F");
    {
        float t = temperature;
        hx::B_GET_MAT_PROP(2, c, t, 0.0f, 0.0f);
        const hx::Cells<float, 30>& g = s.material.result;
        // The row is left out when both m and y are zero. g may be a reference, unlike h, since
        // its cells are read before the next fetch.
        if (g(1) > 0 || g(2) > 0)
            std::printf("  %-26s m %.2f, y %.0f %s, thickness %g %s, facing column %g\n",
                        "gasket data", static_cast<double>(g(1)), static_cast<double>(g(2)), su,
                        static_cast<double>(g(3)), us ? "in" : "mm", static_cast<double>(g(4)));
    }

    std::printf("At %g %s (route: %s):\n", static_cast<double>(temperature), tu, route.c_str());
    const int sd = us ? 0 : 2;
    row("allowable stress", fetch(5, c, temperature), 1.0, su, sd);
    row("yield strength", fetch(6, c, temperature), 1.0, su, sd);
    row("tensile strength", fetch(10, c, temperature), 1.0, su, sd);
    // The fetched modulus is in millions, so 29.0 prints as 29000000 psi; hence the scale of 1e6
    // and no decimals.
    row("modulus of elasticity", fetch(8, c, temperature), 1e6, su, 0);
    row("mean thermal expansion", fetch(7, c, temperature), 1.0, us ? "x 10^-6 /F" : "x 10^-6 /C",
        2);
    row("thermal conductivity", fetch(16, c, temperature), 1.0, us ? "Btu/(h ft F)" : "W/(m K)", 2);
    hxhost_configure(nullptr);
    return 0;
}
