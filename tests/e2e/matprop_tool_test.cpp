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

struct StressAndYield {
    const char* code;
    const char* temperature;
    const char* allowable;  // ASME II-D 2025 Table 1A
    const char* yield;      // ASME II-D 2025 Table Y-1 (metric), in psi
};

// Table 1A (2025, ksi) and Table Y-1 (2025, MPa at C; the F temperature
// taken to C, the yield interpolated linearly between the 25 C columns,
// / 6.894757 to ksi, kept to 0.01 ksi):
//   SA-240 316L plate (11608, the line without note G5) at 500 F:
//     S = 10.9 ksi; 500 F = 260 C, Sy = 114 - 3 (10/25) = 112.8 MPa
//     = 16.36 ksi.
//   SA-213 TP304 (1904) at 600 F: S = 12.3 ksi; 600 F = 315.56 C,
//     Sy = 129 - 3 (15.56/25) = 127.13 MPa = 18.44 ksi.
//   SA-266 2 (11024) at 650 F: S = 17.8 ksi; 650 F = 343.33 C,
//     Sy = 188 - 5 (18.33/25) = 184.33 MPa = 26.74 ksi.
//   SA-240 S31803 plate (11902) at 400 F: S = 23.9 ksi; 400 F = 204.44 C,
//     Sy = 354 - 5 (4.44/25) = 353.11 MPa = 51.21 ksi.
const StressAndYield kStressAndYield[] = {
    {"11608", "500", "allowable stress           10900 psi",
     "yield strength             16360 psi"},
    {"1904", "600", "allowable stress           12300 psi", "yield strength             18440 psi"},
    {"11024", "650", "allowable stress           17800 psi",
     "yield strength             26740 psi"},
    {"11902", "400", "allowable stress           23900 psi",
     "yield strength             51210 psi"},
};

TEST(MatpropTool, PrintsTable1AStressesAndTableY1Yields) {
    use_private_settings_home();
    TempFolder dir;
    for (const StressAndYield& p : kStressAndYield) {
        SCOPED_TRACE(std::string(p.code) + " at " + p.temperature);
        const std::string out = matprop(dir, {p.code, p.temperature, "--units", "us"});
        EXPECT_NE(out.find(p.allowable), std::string::npos) << out;
        EXPECT_NE(out.find(p.yield), std::string::npos) << out;
    }
}

}  // namespace
}  // namespace hxtest
