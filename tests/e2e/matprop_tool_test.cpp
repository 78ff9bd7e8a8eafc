// The material look-up tool as an engineer runs it: published allowable
// stresses of ASME II-D Table 1A in US customary and SI units, and the same
// property lines through the material library and the engine's own files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/engine_library.h"
#include "e2e/run_program.h"

namespace hxtest {
namespace {

// The tool's output for CODE at T with the extra options.
std::string matprop(const TempFolder& dir, const std::vector<std::string>& args) {
    std::vector<std::string> argv = {HX_MATPROP};
    argv.insert(argv.end(), args.begin(), args.end());
    argv.insert(argv.end(), {"--program", HX_PROGRAM_DIR});
    const std::string out = dir.file("matprop.txt");
    EXPECT_EQ(run_program(argv, out, dir.file("matprop.err")), 0);
    return read_file(out);
}

// The lines from the temperature heading on, without the heading (which
// names the route).
std::string property_lines(const std::string& text) {
    const std::size_t at = text.find("\nAt ");
    if (at == std::string::npos) return "";
    return text.substr(text.find('\n', at + 1) + 1);
}

struct Published {
    const char* code;
    const char* temperature;
    const char* units;
    const char* allowable;  // Table 1A, as the tool prints it
};

// SA-516 70 (1109) 20.0 ksi at 300 F and 18.8 ksi at 650 F; SA-179 (1403)
// 13.4 ksi at 400 F; SA-193 B7 (1159) 25.0 ksi at 500 F; in SI the same
// values in MPa (x 6.894757): 137.90, 129.62, 92.39, 172.37.
const Published kPublished[] = {
    {"1109", "300", "us", "allowable stress           20000 psi"},
    {"1109", "650", "us", "allowable stress           18800 psi"},
    {"1403", "400", "us", "allowable stress           13400 psi"},
    {"1159", "500", "us", "allowable stress           25000 psi"},
    {"1109", "148.8889", "si", "allowable stress           137.90 MPa"},
    {"1109", "343.3333", "si", "allowable stress           129.62 MPa"},
    {"1403", "204.4444", "si", "allowable stress           92.39 MPa"},
    {"1159", "260", "si", "allowable stress           172.37 MPa"},
};

TEST(MatpropTool, PrintsThePublishedAllowableStressesByBothRoutes) {
    use_private_settings_home();
    TempFolder dir;
    for (const Published& p : kPublished) {
        SCOPED_TRACE(std::string(p.code) + " at " + p.temperature + " " + p.units);
        const std::string library =
            matprop(dir, {p.code, p.temperature, "--units", p.units, "--route", "library"});
        const std::string local =
            matprop(dir, {p.code, p.temperature, "--units", p.units, "--route", "local"});
        EXPECT_NE(library.find(p.allowable), std::string::npos) << library;
        ASSERT_FALSE(property_lines(library).empty()) << library;
        EXPECT_EQ(property_lines(library), property_lines(local));
    }
}

}  // namespace
}  // namespace hxtest
