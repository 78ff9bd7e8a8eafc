// The material look-up tool as an engineer runs it: published allowable
// stresses of ASME II-D Table 1A in US customary and SI units, and the same
// property lines through the material library and the engine's own files.
#include <gtest/gtest.h>

#include <sstream>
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

// `matprop --list [TEXT]`: its exit status and the lines it prints.
struct Listed {
    int status = 0;
    std::vector<std::string> lines;
    std::string err;
};

Listed matprop_list(const TempFolder& dir, const std::vector<std::string>& args) {
    std::vector<std::string> argv = {HX_MATPROP};
    argv.insert(argv.end(), args.begin(), args.end());
    argv.insert(argv.end(), {"--program", HX_PROGRAM_DIR});
    Listed l;
    l.status = run_program(argv, dir.file("list.txt"), dir.file("list.err"));
    std::istringstream in(read_file(dir.file("list.txt")));
    for (std::string line; std::getline(in, line);) l.lines.push_back(line);
    l.err = read_file(dir.file("list.err"));
    return l;
}

// The fields of a list line: code, name, UNS number, chart (the name is the
// text between the code and the last two fields).
struct ListLine {
    std::string code, name, uns, chart;
};
ListLine fields(const std::string& line) {
    ListLine f;
    std::istringstream in(line);
    in >> f.code;
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    if (words.size() >= 2) {
        f.chart = words.back();
        f.uns = words[words.size() - 2];
        for (std::size_t i = 0; i + 2 < words.size(); ++i) f.name += (i ? " " : "") + words[i];
    }
    return f;
}

// "516" is in the names of the SA-516 plates carried: 1103 (grade 70, the
// lifting-lug plate), 1107 (grade 60, K02100), 1109 (grade 70, K02700),
// 1289 (grade 70 normalized), 11007 (grade 55, K01800) and 11021 (grade 65,
// K02403), all on chart CS-2 (ASME II-D 2025 Table 1A); the list is sorted
// by code, under a heading line.
TEST(MatpropTool, ListsTheMaterialsWhoseTextsContainTheText) {
    use_private_settings_home();
    TempFolder dir;
    const Listed l = matprop_list(dir, {"--list", "516"});
    ASSERT_EQ(l.status, 0) << l.err;
    ASSERT_EQ(l.lines.size(), 7u);
    EXPECT_EQ(l.lines[0].substr(0, 14), " Code  Materia");
    const ListLine expected[] = {{"1103", "SA-516 70 Plate", "K02700", "CS-2"},
                                 {"1107", "SA-516 60 Plate", "K02100", "CS-2"},
                                 {"1109", "SA-516 70 Plate", "K02700", "CS-2"},
                                 {"1289", "SA-516 70 Plate, normalized", "K02700", "CS-2"},
                                 {"11007", "SA-516 55 Plate", "K01800", "CS-2"},
                                 {"11021", "SA-516 65 Plate", "K02403", "CS-2"}};
    for (std::size_t i = 0; i < 6; ++i) {
        const ListLine f = fields(l.lines[i + 1]);
        EXPECT_EQ(f.code, expected[i].code);
        EXPECT_EQ(f.name, expected[i].name);
        EXPECT_EQ(f.uns, expected[i].uns);
        EXPECT_EQ(f.chart, expected[i].chart);
        EXPECT_LE(l.lines[i + 1].size(), 80u);
    }
    // Letter case aside, and the UNS number and chart are searched too:
    // "s31600" finds the Type 316 materials: the four older codes (1124,
    // 1903, 1905, 1907) and the twelve other 2025 lines of S31600 (11616 to
    // 11627: the SA-182 size and G5 lines, the G5 lines of SA-213, SA-240
    // and SA-312, the SA-249 welded tubes and the SA-312 welded pipes);
    // "cs-1" the tubes on chart CS-1 (SA-179 1403, SA-192, SA-214) and
    // SA-240 405 plate, which Table 1A puts on CS-1.
    const Listed uns = matprop_list(dir, {"--list", "s31600"});
    ASSERT_EQ(uns.status, 0) << uns.err;
    std::vector<std::string> codes;
    for (std::size_t i = 1; i < uns.lines.size(); ++i) codes.push_back(fields(uns.lines[i]).code);
    std::vector<std::string> want = {"1124", "1903", "1905", "1907"};
    for (int c = 11616; c <= 11627; ++c) want.push_back(std::to_string(c));
    EXPECT_EQ(codes, want);
    const Listed chart = matprop_list(dir, {"--list", "cs-1"});
    ASSERT_EQ(chart.lines.size(), 5u);
    EXPECT_EQ(fields(chart.lines[1]).code, "1403");
    EXPECT_EQ(fields(chart.lines[1]).name, "SA-179 Smls. tube");
    EXPECT_EQ(fields(chart.lines[2]).name, "SA-192 Smls. tube");
    EXPECT_EQ(fields(chart.lines[3]).name, "SA-214 Wld. tube");
}

// Without a text every carried material, in ascending codes, each line
// within 80 columns; the bolting (1159) has no chart and ends at its UNS
// number.
TEST(MatpropTool, ListsEveryCarriedMaterialWithoutAText) {
    use_private_settings_home();
    TempFolder dir;
    const Listed l = matprop_list(dir, {"--list"});
    ASSERT_EQ(l.status, 0) << l.err;
    ASSERT_GE(l.lines.size(), 4u);
    int previous = 0;
    bool bolting = false;
    for (std::size_t i = 1; i < l.lines.size(); ++i) {
        EXPECT_LE(l.lines[i].size(), 80u) << l.lines[i];
        const int code = std::stoi(l.lines[i]);
        EXPECT_GT(code, previous) << l.lines[i];
        previous = code;
        if (code == 1159) {
            bolting = true;
            EXPECT_EQ(l.lines[i].substr(l.lines[i].size() - 6), "G41400");
        }
    }
    EXPECT_TRUE(bolting);
}

// No match: a message and status 1, nothing listed; an unknown option or a
// second text: the usage and status 2.
TEST(MatpropTool, ListWithoutMatchOrWithBadUsage) {
    use_private_settings_home();
    TempFolder dir;
    const Listed none = matprop_list(dir, {"--list", "zzz"});
    EXPECT_EQ(none.status, 1);
    EXPECT_TRUE(none.lines.empty());
    EXPECT_NE(none.err.find("no material"), std::string::npos) << none.err;
    EXPECT_NE(none.err.find("\"zzz\""), std::string::npos) << none.err;
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"--list", "--bogus"}, {"--list", "516", "70"}}) {
        const Listed l = matprop_list(dir, bad);
        EXPECT_EQ(l.status, 2);
        EXPECT_NE(l.err.find("usage: matprop"), std::string::npos) << l.err;
    }
}

}  // namespace
}  // namespace hxtest
