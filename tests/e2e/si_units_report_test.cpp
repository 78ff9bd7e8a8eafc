// The reports of the SI sample jobs, read as a metric shop's engineer reads
// them: every pressure, temperature and length in the unit its page names,
// and the pages of the double tubesheet, the longitudinal baffle, the tube
// under external pressure, the nozzle reinforcement and the test bolting
// with the numbers worked by hand from the jobs' inputs.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/engine_library.h"
#include "e2e/report_text.h"

namespace hxtest {
namespace {

const std::vector<std::string>& si_samples() {
    static const std::vector<std::string> names{
        "aes-floating-si", "bem-bellows-si",    "beu-div2-si",     "beu-double-si",
        "beu-utube-si",    "bfu-longbaffle-si", "deu-hpclosure-si"};
    return names;
}

// The folder a sample runs in, kept for the test program's life.
const TempFolder& folder_of(const std::string& name) {
    static std::map<std::string, std::unique_ptr<TempFolder>> dirs;
    auto& dir = dirs[name];
    if (!dir) dir = std::make_unique<TempFolder>();
    return *dir;
}

// The report text of a sample, run once per test program.
const std::string& report_of(const std::string& name) {
    static std::map<std::string, std::string> reports;
    auto it = reports.find(name);
    if (it != reports.end()) return it->second;
    use_private_settings_home();
    const TempFolder& dir = folder_of(name);
    run_sample(dir, name);
    return reports[name] = read_file(dir.file(name + ".KMX"));
}

// The first number after `label` on the line that holds it (the dots and
// symbols between skipped), and the unit name printed right after it.
struct Printed {
    double value = 0;
    std::string unit;
    bool found = false;
};
Printed printed_after(const std::string& line, const std::string& label) {
    Printed p;
    const std::size_t at = line.find(label);
    if (at == std::string::npos) return p;
    static const std::regex number(R"(^[^0-9-]*?(-?[0-9]+(?:\.[0-9]+)?)(?: ([A-Za-z/0-9*]+))?)");
    std::smatch m;
    const std::string rest = line.substr(at + label.size());
    if (!std::regex_search(rest, m, number)) return p;
    p.value = std::stod(m[1].str());
    p.unit = m[2].str();
    p.found = true;
    return p;
}

// The results file of the same run.
const std::string& results_of(const std::string& name) {
    report_of(name);
    static std::map<std::string, std::string> results;
    auto it = results.find(name);
    if (it != results.end()) return it->second;
    return results[name] = read_file(folder_of(name).file(name + ".results"));
}

std::vector<std::string> report_lines(const std::string& name) {
    return lines_of(report_of(name));
}

// ---------------------------------------------------------------------------
// Over all SI samples: no page prints a pressure, temperature or length in a
// unit other than the one it names.
//   - no number is followed by a US customary unit name (fractions in the
//     names of materials and rules aside), and no moment in N*m carries a
//     scale note "(*10E-3)";
//   - every "Design pressure" field equals a design pressure of the job in
//     its unit: items 7 and 8 are 10 bar and 16 bar (10 bar for
//     bem-bellows-si); 1 bar = 0.1 N/mm2 = 100 kPa;
//   - every "Design temperature" field in C is one of items 5 and 6, 150 C
//     and 120 C;
//   - the allowable stresses of the pressure-part and opening pages print
//     with one decimal (137.9, not 137.895, beside the 137.9 of the other
//     pages);
//   - on every UG-28 cylinder page the thickness less allowances t is a
//     thickness in mm: above 0, not above the nominal thickness, and Do / t
//     of the printed Do and t is the printed Do/t (within the rounding of
//     the printed t, two decimals).
TEST(SiUnitsReport, EveryPressureTemperatureAndLengthIsInTheUnitItsPageNames) {
    // A number (not the denominator of a fraction in a material's or a
    // rule's name, "d <= 2-1/2 in", "D + 5/8 in") followed by a US unit.
    static const std::regex us_unit(
        R"((^|[^/0-9.])[0-9]+(?:\.[0-9]+)? (in|in2|in3|in4|psi|psig|psia|ft|ft2|ft3|lb|lbf|F)\b)");
    for (const std::string& name : si_samples()) {
        SCOPED_TRACE(name);
        const std::set<double> pressures_bar =
            name == "bem-bellows-si" ? std::set<double>{10.0} : std::set<double>{10.0, 16.0};
        const std::vector<std::string> lines = report_lines(name);
        ASSERT_GT(lines.size(), 100u);
        int design_pressures = 0, design_temperatures = 0, cylinder_pages = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string& line = lines[i];
            std::smatch m;
            EXPECT_FALSE(std::regex_search(line, m, us_unit)) << "US unit: " << line;
            EXPECT_EQ(line.find("(*10E-3)"), std::string::npos) << "scale note: " << line;

            for (const std::string label : {"Design pressure, P ", "Design pressure of side"}) {
                const Printed p = printed_after(line, label);
                if (!p.found) continue;
                double bar = -1;
                if (p.unit == "bar") bar = p.value;
                if (p.unit == "N/mm2") bar = p.value * 10;
                if (p.unit == "kPa") bar = p.value / 100;
                ++design_pressures;
                EXPECT_TRUE(pressures_bar.count(std::round(bar * 1000) / 1000) == 1)
                    << "pressure not in its unit: " << line;
            }
            // The allowable of a shell, head, cover, cone or opening prints
            // one way, 137.9 N/mm2 for SA-516 70 (20.0 ksi = 137.895).
            for (const std::string label :
                 {" Allowable stress, S ....", " Allowable stress, Sv", "Long. seam stress, S"}) {
                const Printed s = printed_after(line, label);
                if (s.found && s.unit == "N/mm2") {
                    EXPECT_EQ(s.value, std::round(s.value * 10) / 10) << line;
                }
            }
            const Printed t = printed_after(line, "Design temperature");
            if (t.found && t.unit == "C") {
                ++design_temperatures;
                EXPECT_TRUE(t.value == 150.0 || t.value == 120.0) << line;
            }
            if (line.find("EXTERNAL PRESSURE - CYLINDRICAL SHELL") != std::string::npos) {
                double od = 0, nominal = 0, net = 0, do_t = 0;
                for (std::size_t k = i; k < lines.size() && k < i + 16; ++k) {
                    const Printed a = printed_after(lines[k], "Outside diameter, Do");
                    if (a.found) od = a.value;
                    const Printed b = printed_after(lines[k], "Nominal thickness");
                    if (b.found) nominal = b.value;
                    const Printed c = printed_after(lines[k], "Thickness less allow., t");
                    if (c.found) {
                        net = c.value;
                        EXPECT_EQ(c.unit, "mm");
                    }
                    const Printed d = printed_after(lines[k], "Do/t");
                    if (d.found) do_t = d.value;
                }
                ++cylinder_pages;
                EXPECT_GT(net, 0.0) << "t of the UG-28 page";
                EXPECT_LE(net, nominal);
                if (net > 0) {
                    EXPECT_NEAR(od / net, do_t, do_t * 0.006) << "Do/t against Do and t";
                }
            }
        }
        EXPECT_GT(design_pressures, 0);
        EXPECT_GT(design_temperatures, 0);
        if (name == "bfu-longbaffle-si") {
            EXPECT_GT(cylinder_pages, 0);
        }
    }
}

// ---------------------------------------------------------------------------
// The reinforcement pages print the design pressure in bar: the shell inlet
// S1 of beu-utube-si sits on the shell, P = item 7 = 10 bar (held by the
// calculation as 1.0 N/mm2); the channel inlet T1 on the channel, item 8 =
// 16 bar. The Division 2 pressure-area page of beu-div2-si compares the same
// 16 bar with its Pmax in bar.
TEST(SiUnitsReport, ReinforcementPagesPrintTheDesignPressureInBar) {
    const std::vector<std::string> lines = report_lines("beu-utube-si");
    std::vector<std::string> pressures;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i].find("REINFORCEMENT OF OPENING (ASME VIII-1 UG-37)") != std::string::npos)
            pressures.push_back(lines[i + 1].substr(0, 40));
    const std::vector<std::string> want{
        " Design pressure, P ......... 10 bar     ", " Design pressure, P ......... 10 bar     ",
        " Design pressure, P ......... 16 bar     ", " Design pressure, P ......... 16 bar     "};
    ASSERT_EQ(pressures.size(), want.size());
    for (std::size_t k = 0; k < want.size(); ++k) EXPECT_EQ(pressures[k], want[k].substr(0, 40));

    const std::string div2 = report_of("beu-div2-si");
    EXPECT_NE(div2.find(" P = 16 bar "), std::string::npos);
    EXPECT_NE(div2.find(" P = 10 bar "), std::string::npos);
    EXPECT_EQ(div2.find(" P = 1.6 bar "), std::string::npos);
    EXPECT_EQ(div2.find(" P = 1 bar "), std::string::npos);
}

// ---------------------------------------------------------------------------
// The longitudinal baffle of bfu-longbaffle-si (TEMA RCB-9.132): given
// t = 10 mm (item 1212), c = 0, q = 0.5 bar = 0.05 N/mm2 (item 1215),
// S = 20.0 ksi = 137.895 N/mm2 (SA-516 70 at 150 C), a = 4490 mm along the
// shell, b = shell ID 600 mm (item 455); a/b = 7.48:
//   B1 = 0.718 (a/b from 3.0), B2 = 0.5 and B3 = 0.75 (ratio above 2.0);
//   allowable q = 1.5 S t^2 / (B b^2) = 1.5 x 137.895 x 100 / (B x 360000)
//     = 0.0574563 / B N/mm2: 0.080023, 0.114913, 0.076608 N/mm2
//     = 0.800, 1.149, 0.766 bar (the page prints q and the column in bar);
//   required t3 = b sqrt(q B3 / (1.5 S)) = 600 sqrt(0.05 x 0.75 / 206.8425)
//     = 8.079 mm, so 8.1 mm under condition 3, which governs.
TEST(SiUnitsReport, LongitudinalBaffleAllowableIsOnThePrintedThickness) {
    const std::vector<std::string> lines = report_lines("bfu-longbaffle-si");
    const std::string page = page_from(lines, "LONGITUDINAL BAFFLE (TEMA RCB-9.132)", 12);
    ASSERT_FALSE(page.empty());
    const std::vector<std::string> rows = lines_of(page);
    EXPECT_NE(page.find("Plate thickness, t ......... 10 mm"), std::string::npos) << page;
    EXPECT_NE(page.find("Pressure difference, q  0.5 bar"), std::string::npos) << page;
    EXPECT_NE(page.find("q bar"), std::string::npos) << page;
    const std::vector<std::pair<std::string, double>> expected{
        {" 1 ", 0.800}, {" 2 ", 1.149}, {" 3 ", 0.766}};
    for (const auto& [edge, q] : expected) {
        bool seen = false;
        for (const std::string& row : rows) {
            if (!row.starts_with(edge)) continue;
            std::istringstream in(row);
            double cond = 0, a = 0, b = 0, ratio = 0, coeff = 0, allowable = 0;
            in >> cond >> a >> b >> ratio >> coeff >> allowable;
            EXPECT_NEAR(allowable, q, 0.0006) << row;
            seen = true;
        }
        EXPECT_TRUE(seen) << edge << "\n" << page;
    }
    EXPECT_NE(page.find("8.1      *"), std::string::npos) << page;
}

// ---------------------------------------------------------------------------
// The tubes of bfu-longbaffle-si under the shell-side pressure (UG-28):
// Do = 19.05 mm (item 1128), average wall 2.108 mm (items 1129, 1130 = 1)
// with the 10 % under-tolerance of an average-wall tube, so
// t = 2.108 x 0.9 = 1.8972 mm ("1.9 mm") and Do/t = 19.05 / 1.8972 = 10.04;
// the page names both required thicknesses: net of the allowances and with
// them and the under-tolerance.
TEST(SiUnitsReport, TubeExternalPressurePagePrintsTAndDoAsUsed) {
    const std::vector<std::string> lines = report_lines("bfu-longbaffle-si");
    std::string page;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find("EXTERNAL PRESSURE - CYLINDRICAL SHELL") != std::string::npos &&
            i + 2 < lines.size() && lines[i + 1].find("SA-179") != std::string::npos) {
            for (std::size_t k = i; k < i + 20 && k < lines.size(); ++k) page += lines[k] + "\n";
            break;
        }
    ASSERT_FALSE(page.empty());
    EXPECT_NE(page.find("Outside diameter, Do ....... 19.05 mm"), std::string::npos) << page;
    EXPECT_NE(page.find("Thickness less allow., t ... 1.9 mm"), std::string::npos) << page;
    EXPECT_NE(page.find("Do/t .................. 10.04"), std::string::npos) << page;
    EXPECT_NE(page.find("Required thickness, UG-28, net of all allowances"), std::string::npos);
    EXPECT_NE(page.find("Required with allowances and under-tolerance, UG-28"), std::string::npos);
}

// ---------------------------------------------------------------------------
// The flange-bolting page of the test: the test temperature is the one the
// test stresses were taken at, the new-and-cold temperature of an ASME job,
// 70 F = (70 - 32) / 1.8 = 21.11 C; input item 1117 (not given, 90) is the
// per cent of the bolting's yield strength that limits it in the test:
// SA-193 B7 yields 105 ksi = 723.95 N/mm2, 0.9 x 723.95 = 651.55 N/mm2.
TEST(SiUnitsReport, TestBoltingPagePrintsTheTestTemperatureInCelsius) {
    const std::vector<std::string> lines = report_lines("aes-floating-si");
    const std::string page = page_from(lines, "FLANGE BOLTING IN THE TEST", 10);
    EXPECT_NE(page.find("Test temperature ................................  21.11 C"),
              std::string::npos)
        << page;
    EXPECT_NE(page.find("Bolting limit in the test, per cent of yield ....     90 %"),
              std::string::npos)
        << page;
    EXPECT_NE(page.find("651.55"), std::string::npos) << page;
    EXPECT_EQ(page.find(" 90 C"), std::string::npos) << page;
}

// ---------------------------------------------------------------------------
// The double tubesheet of beu-double-si (type 2, U-tube): the data page is
// titled and named, and prints the tubesheets as the design holds them
// (ArDblTubShThk of the results: outer and inner front tubesheet). By the
// design rule, with the job's allowances: the outer tubesheet is the TEMA
// thickness plus the larger of the pass-partition groove, 5 mm (the results'
// ArDblTubShRecess), and the tube-side allowance, 3 mm (item 14): + 5 mm; the
// inner tubesheet the same TEMA thickness plus the shell-side allowance,
// 3 mm (item 13). The effective thicknesses of the expansion term are those
// totals less 5 and 3 mm, so equal. The tube wall is 2.108 mm (item 1129,
// "2.11") and the tube OD 19.05 mm (item 1128). The shear stress of the
// connecting element is dL over its thickness tg.
TEST(SiUnitsReport, DoubleTubesheetDataPagePrintsTheDesignedThicknesses) {
    const std::vector<std::string> lines = report_lines("beu-double-si");
    const std::string page = page_from(lines, "DOUBLE TUBESHEET - DATA", 22);
    ASSERT_FALSE(page.empty());
    bool named = false;
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (lines[i].find("DOUBLE TUBESHEET - DATA") != std::string::npos)
            named = lines[i - 1].find("Front Tubesheet") != std::string::npos;
    EXPECT_TRUE(named);
    std::vector<double> thickness, effective, diameter;
    const auto numbers = [](const std::string& row, std::size_t from) {
        std::vector<double> v;
        std::istringstream in(row.substr(from));
        for (std::string w; in >> w;)
            if (w != "-") v.push_back(std::stod(w));
        return v;
    };
    for (const std::string& row : lines_of(page)) {
        if (row.starts_with(" Thickness     mm")) thickness = numbers(row, 17);
        if (row.starts_with(" Eff. t - c    mm")) effective = numbers(row, 17);
        if (row.starts_with(" Outside diam. mm")) diameter = numbers(row, 17);
    }
    ASSERT_EQ(thickness.size(), 4u) << page;
    ASSERT_EQ(effective.size(), 2u) << page;
    ASSERT_EQ(diameter.size(), 4u) << page;
    EXPECT_EQ(thickness[0] - effective[0], 5.0);
    EXPECT_EQ(thickness[1] - effective[1], 3.0);
    EXPECT_EQ(effective[0], effective[1]);
    EXPECT_DOUBLE_EQ(thickness[3], 2.11);
    EXPECT_DOUBLE_EQ(diameter[3], 19.05);

    // The design the page prints: the results' outer and inner front
    // tubesheet (the first and third of ArDblTubShThk).
    const std::string& results = results_of("beu-double-si");
    const std::size_t at = results.find("ArDblTubShThk,0,3\n");
    ASSERT_NE(at, std::string::npos);
    std::istringstream in(results.substr(at));
    std::string head, outer, blank, inner;
    std::getline(in, head);
    std::getline(in, outer);
    std::getline(in, blank);
    std::getline(in, inner);
    EXPECT_EQ(std::stod(outer), thickness[0]);
    EXPECT_EQ(std::stod(inner), thickness[1]);

    // The TEMA page: the required (effective) thickness T, corroded, and the
    // requirements with the allowances, T + 5 mm (outer) and T + 3 mm
    // (inner), which the designed thicknesses meet.
    const std::string tema = page_from(lines, "TEMA TUBESHEET THICKNESS", 22);
    const Printed required =
        printed_after(tema, "Required tubesheet thickness ................ mm");
    const std::string totals_text = "outer (groove/tube side) / inner (shell side)";
    ASSERT_NE(tema.find(totals_text), std::string::npos) << tema;
    std::istringstream totals(tema.substr(tema.find(totals_text) + totals_text.size()));
    double outer_total = 0, inner_total = 0, t_new = 0, t_corroded = 0;
    totals >> outer_total >> inner_total;
    std::istringstream req(
        tema.substr(tema.find("Required tubesheet thickness ................ mm") + 49));
    req >> t_new >> t_corroded;
    ASSERT_TRUE(required.found) << tema;
    EXPECT_NEAR(outer_total, t_corroded + 5, 0.051) << tema;
    EXPECT_NEAR(inner_total, t_corroded + 3, 0.051) << tema;
    EXPECT_LE(outer_total, thickness[0]);
    EXPECT_LE(inner_total, thickness[1]);

    // The pressure diameter of the tubes' pressure stress is the TEMA G of
    // the front tubesheet (its pressure page), not 0; the tube stress from
    // pressure is P pi (D^2 - N d^2) / (4 At) with P = 1.6 N/mm2 (item 8),
    // N = 440 (item 1134), d = 19.05 mm and At = N pi/4 (d^2 - (d - 2 x
    // 2.108)^2) = 440 x 0.785398 x (362.9025 - 220.0476) = 49367.3 mm2; with
    // G = 647.3 mm: 1.6 pi (418997.3 - 159677.1) / 197469.2 = 6.60 N/mm2.
    const Printed g = printed_after(page_from(lines, "TEMA TUBESHEET - PRESSURES", 8),
                                    "Diameter G .................");
    const Printed diameter_p = printed_after(page, "Pressure diameter");
    ASSERT_TRUE(g.found && diameter_p.found);
    EXPECT_EQ(diameter_p.value, g.value);
    const double d2 = g.value * g.value;
    const double from_pressure = 1.6 * 3.14159265 * (d2 - 440 * 19.05 * 19.05) / (4 * 49367.3);
    const std::string stresses = page_from(lines, "DOUBLE TUBESHEET - STRESSES", 8);
    const Printed tube_p = printed_after(stresses, "Tubes: from pressure");
    ASSERT_TRUE(tube_p.found) << stresses;
    EXPECT_NEAR(tube_p.value, from_pressure, 0.01) << stresses;

    const std::string element = page_from(lines, "DOUBLE TUBESHEET - DIFFERENTIAL EXPANSION", 4);
    const Printed dl = printed_after(element, "Differential expansion term, dL");
    const Printed shear = printed_after(element, "Shear stress, dL/tg");
    ASSERT_TRUE(dl.found && shear.found) << element;
    EXPECT_NEAR(shear.value, dl.value / thickness[2], 0.01) << element;
}

// ---------------------------------------------------------------------------
// The Code's SI minimum thickness of UG-16(b): 1.5 mm in SI
// (not 1/16 in = 1.59 mm); the shell of beu-utube-si with c = 3 mm (item 13)
// needs 1.5 + 3 = 4.5 mm, the floating-head cover of aes-floating-si with
// 3 mm inside and outside (items 13, 14) 1.5 + 3 + 3 = 7.5 mm.
TEST(SiUnitsReport, MetricJobsTakeTheUg16MinimumInMillimetres) {
    const std::string utube = report_of("beu-utube-si");
    EXPECT_NE(utube.find("Min. thickness (UG-16(b)) .. 4.5 mm"), std::string::npos);
    EXPECT_EQ(utube.find("Min. thickness (UG-16(b)) .. 4.59 mm"), std::string::npos);
    const std::string floating = report_of("aes-floating-si");
    EXPECT_NE(floating.find("Min. after forming ........ 7.5 mm"), std::string::npos);
}

}  // namespace
}  // namespace hxtest
