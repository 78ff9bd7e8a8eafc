// The MDMT pages of the sample jobs read as an inspector reads them: the
// part rows of the entry pages (curve, the curve's MDMT, the UG-20(f) mark,
// ratio, reduction, the part's MDMT), the thickness and pressure ratios, the
// verdict of each side and the warnings, against hand calculations from the
// jobs' inputs and Table UCS-66.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/engine_library.h"
#include "e2e/report_text.h"

namespace hxtest {
namespace {

// A sample, or a variant of it with input items added, run once per test
// program: its report lines and its results file.
struct SampleRun {
    std::vector<std::string> lines;
    std::string results;
};

const SampleRun& run_of(const std::string& name, const std::string& added_items = "") {
    static std::map<std::string, std::unique_ptr<TempFolder>> dirs;
    static std::map<std::string, SampleRun> runs;
    const std::string key = name + "|" + added_items;
    const auto it = runs.find(key);
    if (it != runs.end()) return it->second;
    use_private_settings_home();
    auto& dir = dirs[key];
    dir = std::make_unique<TempFolder>();
    std::string text = read_file(std::string(HX_SOURCE_DIR) + "/examples/" + name + ".KMT");
    const std::size_t at = text.find("'[Input-Array]'");
    EXPECT_NE(at, std::string::npos) << name;
    if (at != std::string::npos) text.insert(at, added_items);
    const std::string job = dir->file(name + ".KMT");
    { std::ofstream(job, std::ios::binary) << text; }
    EXPECT_EQ(run_program({HX_CLI, "run", job, "--program", HX_PROGRAM_DIR, "--quiet"},
                          dir->file("stdout.txt")),
              0);
    SampleRun& r = runs[key];
    r.lines = lines_of(read_file(dir->file(name + ".KMX")));
    r.results = read_file(dir->file(name + ".results"));
    return r;
}

// The words after the part name (columns 27 on) of the first row of `part`
// after the first line holding `title`.
std::vector<std::string> row_after(const std::vector<std::string>& lines, const std::string& title,
                                   const std::string& part) {
    bool in = false;
    for (const std::string& l : lines) {
        if (l.find(title) != std::string::npos) in = true;
        if (!in || !l.starts_with(" " + part + " ") || l.size() < 27) continue;
        if (l.substr(1, 24).find_last_not_of(' ') + 1 != part.size()) continue;
        std::vector<std::string> w;
        std::istringstream s(l.substr(26));
        for (std::string x; s >> x;) w.push_back(x);
        return w;
    }
    return {};
}

const std::string kEntries = "MINIMUM DESIGN METAL TEMPERATURE (MDMT), ASME VIII-1 UCS-66";
const std::string kThickness = "MDMT REDUCTION RATIOS, THICKNESS";
const std::string kPressure = "MDMT REDUCTION RATIOS, PRESSURE";
const std::string kVerdict = "VERDICT (UCS-66)";

// The verdict page's lines of one side ("Shell side" or "Tube side").
std::string side_of(const std::vector<std::string>& lines, const std::string& side) {
    const std::string page = page_from(lines, kVerdict, 16);
    const std::size_t at = page.find(" " + side);
    return at == std::string::npos ? std::string() : page.substr(at, 240);
}

// The SI samples whose tube side ended in Warning 873 (-29 C required, -28 C
// achieved): the front pass-partition plate, SA-516 70 fillet-welded into
// its channel, governs with a thickness below 0.394 in (10 mm): Table
// UCS-66 curve B gives -20 F there, which is -28.89 C, the Code's -29 C
// (Table UCS-66M, UG-20(f)), not the -28 C of truncation. Its ratio takes
// no reduction. The specified MDMT of each side is -29 C (items 1716, 1717):
// met, no Warning 873, no impact testing.
class SiExemptionTemperature : public ::testing::TestWithParam<std::string> {};

TEST_P(SiExemptionTemperature, PassPartitionPlateMeetsMinus29) {
    const SampleRun& r = run_of(GetParam());
    EXPECT_EQ(r.results.find("Message,Warning; 873;"), std::string::npos) << GetParam();
    const std::vector<std::string> row = row_after(r.lines, kEntries, "Front Pass Partition");
    ASSERT_GE(row.size(), 5u) << GetParam();
    EXPECT_EQ(row[0], "B");
    EXPECT_EQ(row[1], "-29");
    EXPECT_EQ(row[4], "-29");
    for (const char* side : {"Shell side", "Tube side"}) {
        const std::string s = side_of(r.lines, side);
        EXPECT_NE(s.find("Required MDMT (specified) ............ -29"), std::string::npos) << s;
        EXPECT_NE(s.find("Verdict .............................. ok"), std::string::npos) << s;
    }
}

INSTANTIATE_TEST_SUITE_P(SiSamples, SiExemptionTemperature,
                         ::testing::Values("aes-floating-si", "beu-utube-si", "bem-bellows-si",
                                           "beu-div2-si", "beu-double-si", "bfu-longbaffle-si"),
                         test_name_of);

// bem-fixed-us with its tubesheets given at the 2.0625 in the design reaches
// (items 1032 and 1082): SA-105, curve B of Table UCS-66 at the governing
// thickness t/4 = 0.515625 in (UCS-66(a), the larger of t/4 and the 0.375 in
// shell): -7 F at 0.5 in, -1 F at 0.5625 in, -7 + 6 (0.015625 / 0.0625) =
// -5.5 F, read -5 F. The UHX-13 analysis needs the whole plate (its shell
// stress sized it): tr = 2.0625 - 0.125 - 0.125 = 1.8125 in against tn - c
// = 2.0625 - 0.25 = 1.8125 in, ratio 1, no reduction; the TEMA requirement
// with its own allowances gives the smaller ratio. UG-20(f) holds (P-No. 1
// Group 2, 0.5156 in <= 1 in on curve B, hydrotest, item 32 = 1, design
// temperatures 300 F and 250 F): -20 F, marked "+". The ratios page prints
// the ratio it worked, Rt = 1.8125 x 1 / (2.0625 - 0.25) = 1.00, which takes
// no reduction. Both sides, whose MDMTs are specified at -20 F, achieve
// -20 F: ok.
TEST(MdmtReport, FixedTubesheetTakesTheUhx13PlateAndUg20f) {
    const SampleRun& r = run_of(
        "bem-fixed-us", "'','','FrontTsThk','1',1032,2.0625\n'','','RearTsThk','1',1082,2.0625\n");
    for (const char* part : {"Front Tubesheet", "Rear Tubesheet"}) {
        EXPECT_EQ(row_after(r.lines, kEntries, part),
                  (std::vector<std::string>{"B", "-5", "+", "-", "-", "-20", "*"}))
            << part;
        EXPECT_EQ(row_after(r.lines, kThickness, part),
                  (std::vector<std::string>{"1.00", "1.8125", "1", "2.0625", "0.25"}))
            << part;
    }
    for (const char* side : {"Shell side", "Tube side"}) {
        const std::string s = side_of(r.lines, side);
        EXPECT_NE(s.find("MDMT the parts achieve ............... -20"), std::string::npos) << s;
        EXPECT_NE(s.find("Verdict .............................. ok"), std::string::npos) << s;
    }
}

// bem-tsflange-us with its loose tubesheet flanges given at 3.0 in (front,
// item 687) and 2.8125 in (rear, item 737), SA-105 on curve B: governing
// thickness t/4 = 0.75 in, Table UCS-66 +15 F; 0.703125 in, 10 + 5
// (0.015625 / 0.0625) = 11.25 F, read 11 F. UG-20(f) holds (P-No. 1 Group
// 2, at most 1 in, hydrotest, 300 F / 250 F): each is marked and takes
// -20 F, the curve's value kept in its column. The rings carry the tube
// side's bolted joint: the MAWP and test pages list them for the tube
// side, and the verdict counts them there; the shell side's warmest parts
// are the -55 F plates, its verdict no ring's.
TEST(MdmtReport, TubesheetFlangesAreMarkedAndCountForTheTubeSide) {
    const SampleRun& r =
        run_of("bem-tsflange-us",
               "'','','FrontRingThk','1',687,3.0\n'','','RearRingThk','1',737,2.8125\n");
    EXPECT_EQ(row_after(r.lines, kEntries, "Front Tubesheet Flange"),
              (std::vector<std::string>{"B", "15", "+", "-", "-", "-20", "*"}));
    EXPECT_EQ(row_after(r.lines, kEntries, "Rear Tubesheet Flange"),
              (std::vector<std::string>{"B", "11", "+", "-", "-", "-20", "*"}));
    const std::string mawp = page_from(r.lines, "MAXIMUM ALLOWABLE WORKING PRESSURE", 24);
    EXPECT_NE(mawp.find(" Front Tubesheet Flange   T "), std::string::npos) << mawp;
    const std::string shell = side_of(r.lines, "Shell side");
    EXPECT_NE(shell.find("MDMT the parts achieve ............... -55"), std::string::npos) << shell;
    EXPECT_EQ(shell.find("Tubesheet Flange"), std::string::npos) << shell;
    const std::string tube = side_of(r.lines, "Tube side");
    EXPECT_NE(tube.find("MDMT the parts achieve ............... -20"), std::string::npos) << tube;
}

// beu-double-si: the front inner tubesheet of the integral double
// tubesheet bounds the shell side only (shell fluid on one face, the vented
// gap on the other), so its MDMT counts for the shell side's verdict. Its
// entry (curve B, reduced by its pressure ratio) needs -30 C, warmer than
// every other shell-side part (the outer front tubesheet, counted for both
// sides, -33 C; the shell -104 C): the shell side achieves -30 C, set by the
// inner tubesheet, not -33 C. It meets the -29 C specified (item 1716).
TEST(MdmtReport, InnerTubesheetCountsForTheShellSide) {
    const SampleRun& r = run_of("beu-double-si");
    const std::vector<std::string> row = row_after(r.lines, kEntries, "Front Inner Tubesheet");
    ASSERT_GE(row.size(), 5u);
    EXPECT_EQ(row[4], "-30");
    const std::string shell = side_of(r.lines, "Shell side");
    EXPECT_NE(shell.find("MDMT the parts achieve ............... -30"), std::string::npos) << shell;
    EXPECT_NE(shell.find("Governing part ....................... Front Inner Tubesheet"),
              std::string::npos)
        << shell;
    EXPECT_NE(shell.find("Verdict .............................. ok"), std::string::npos) << shell;
    const std::string tube = side_of(r.lines, "Tube side");
    EXPECT_EQ(tube.find("Inner Tubesheet"), std::string::npos) << tube;
}

// bku-div2-us, a Division 2 job. Its 2:1 ellipsoidal covers are rated by
// VIII-2 4.3.7 as the torispherical head of the same D: L = (0.44 k + 0.02)
// D + c = 0.9 (24) + 0.125 = 21.725 in, r = (0.5/k - 0.08) D + c = 4.205 in
// for the 24 in front cover (P = 200 psi tube side); L = 0.9 (36) + 0.125 =
// 32.525 in for the 36 in shell cover (P = 150 psi); S = 20 000 psi, E =
// 0.85 (spot radiography). The crown governs (Pac = 2 S E / (L/t + 0.5) =
// P): t = L / (2 S E / P - 0.5) = 21.725 / 169.5 = 0.1282 in and 32.525 /
// 226.167 = 0.1438 in (UG-32 would ask 0.1428 and 0.1601 in). The head pages
// print them without allowance, and the MDMT thickness ratio tr E* / (tn -
// c) takes them: 0.1282 (0.85) / (0.375 - 0.125) = 0.44 and 0.1438 (0.85) /
// (0.4375 - 0.125) = 0.39. Each MDMT page says it works the Division 1
// rules, and each pressure page names the Division 1 rules it takes.
TEST(MdmtReport, DivisionTwoHeadsTakeTheirOwnRequirement) {
    const SampleRun& r = run_of("bku-div2-us");
    const std::string report = [&] {
        std::string s;
        for (const std::string& l : r.lines) s += l + "\n";
        return s;
    }();
    EXPECT_NE(report.find("Required t, no allowance .. 0.1282 in"), std::string::npos);
    EXPECT_NE(report.find("Required t, no allowance .. 0.1438 in"), std::string::npos);
    EXPECT_EQ(row_after(r.lines, kThickness, "Front Head Cover"),
              (std::vector<std::string>{"0.44", "0.1282", "0.85", "0.375", "0.125"}));
    EXPECT_EQ(row_after(r.lines, kThickness, "Shell Cover"),
              (std::vector<std::string>{"0.39", "0.1438", "0.85", "0.4375", "0.125"}));
    for (const std::string& title : {kEntries, kThickness, kPressure, kVerdict}) {
        const std::string page = page_from(r.lines, title, 3);
        EXPECT_NE(page.find("Division 2 job: the MDMT by the VIII-1 rules"), std::string::npos)
            << page;
    }
    const std::string head = page_from(r.lines, "INTERNAL PRESSURE - ELLIPSOIDAL HEAD", 3);
    EXPECT_NE(head.find("Division 1 rules applied: E by UW-11 and UW-12, S from II-D Table 1A"),
              std::string::npos)
        << head;
}

// The pressure ratios of aes-floating-si, one meaning a column: a nozzle
// flange rated by its class compares its side's design pressure (10 bar
// shell side, 16 bar tube side, items 7 and 8) with its rating, the others
// their MAWP hot and corroded with their MAWP new and cold, each pressure in
// its own column. The flanges' rating is 19.65 bar: 10 / 19.65 = 0.51,
// 16 / 19.65 = 0.81. The front head cover prints its MAWP hot in the MAWP
// column and a dash under the design pressure.
TEST(MdmtReport, PressureRatioColumnsHoldOneQuantityEach) {
    const SampleRun& r = run_of("aes-floating-si");
    EXPECT_EQ(row_after(r.lines, kPressure, "Flange, Nozzle S1"),
              (std::vector<std::string>{"0.51", "-", "10", "19.65"}));
    EXPECT_EQ(row_after(r.lines, kPressure, "Flange, Nozzle T1"),
              (std::vector<std::string>{"0.81", "-", "16", "19.65"}));
    const std::vector<std::string> cover = row_after(r.lines, kPressure, "Front Head Cover");
    ASSERT_EQ(cover.size(), 4u);
    EXPECT_NE(cover[1], "-");
    EXPECT_EQ(cover[2], "-");
}

}  // namespace
}  // namespace hxtest
