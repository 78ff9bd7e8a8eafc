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
// The double tubesheet of beu-double-si rated as built, by the TEMA rule it
// is designed by (RCB-7.132 inverted, P = S eta (3 t / (G F))^2), each plate
// at its own thickness (ArDblTubShThk: outer 50 mm, inner 48 mm):
//   S = 20.0 ksi = 137.895 N/mm2 (SA-105 at 150 C and at room temperature);
//   eta = 1 - 0.907 / (p/d)^2 with p/d = 23.8125 / 19.05 = 1.25 (items
//     1154, 1128; 30-degree layout): 0.41952;
//   F = 1.25 (U-tube tubesheet gasketed on both sides);
//   G = 660 - 2 b, the gasket of the body flanges (660 mm OD, 13 mm wide,
//     b0 = 6.5 mm, b = 2.5 sqrt(b0) = 6.3738 mm): 647.252 mm, G F = 809.066;
//   outer: corroded t = 50 - 5 (the larger of the 5 mm groove and the 3 mm
//     tube-side allowance), new t = 50;
//   inner: corroded t = 48 - 3 (shell-side allowance, item 13), new t = 48;
//   P(45) = 57.850 x (135 / 809.066)^2 = 1.61065 N/mm2 = 16.11 bar;
//   P(50) = 1.98846 N/mm2 = 19.88 bar; P(48) = 1.83256 N/mm2 = 18.33 bar.
// Not the 18.45 / 20.88 bar of the single 55 mm UHX-12 plate of
// beu-utube-si, which is not built here. The MDMT reduction ratio of each
// plate is its pressure ratio (UCS-66(b)): outer 16.11 / 19.88 = 0.81, inner
// 16.11 / 18.33 = 0.88; their reductions (Fig. UCS-66.1) 19.16 F = 10.64 C
// and 12.04 F = 6.69 C, to the nearest degree 11 and 7 (the Code's SI
// values, Fig. UCS-66.1M): the inner tubesheet's MDMT (curve B at t/4 = 12
// mm = 0.4724 in: -9.65 F = -23.14 C, -23 C) becomes -23 - 7 = -30 C, the
// outer one's (t/4 = 12.5 mm = 0.4921 in: -7.76 F = -22.09 C, -22 C)
// -22 - 11 = -33 C.
TEST(SiUnitsReport, DoubleTubesheetIsRatedAsBuilt) {
    const std::vector<std::string> lines = report_lines("beu-double-si");
    // The premises of the hand calculation: the plates as built and the
    // gasket of the body flanges.
    const std::string& results = results_of("beu-double-si");
    ASSERT_NE(results.find("ArDblTubShThk,0,3\n50.000000, \n , \n48.000000, \n"), std::string::npos)
        << "outer tubesheet 50 mm, inner 48 mm";
    ASSERT_NE(report_of("beu-double-si")
                  .find("Gasket outside diameter ..  660 mm          Gasket "
                        "width, N ..  13 mm"),
              std::string::npos);

    // The summary: design and new-and-cold MAWP of each row, in bar.
    struct Row {
        double design = 0, cold = 0;
        bool found = false;
    };
    const auto row = [&](const std::string& name, char side) {
        Row r;
        for (const std::string& line : lines) {
            if (!line.starts_with(" " + name + " ") || line.size() < 40) continue;
            if (line[26] != side) continue;
            std::istringstream in(line.substr(27));
            std::string t1, s1, p1, t2, s2, p2;
            in >> t1 >> s1 >> p1 >> t2 >> s2 >> p2;
            const auto number = [](std::string v) {
                while (!v.empty() && (v.back() == '*' || v.back() == '+')) v.pop_back();
                return std::stod(v);
            };
            r.design = number(p1);
            r.cold = number(p2);
            r.found = true;
            break;
        }
        return r;
    };
    const Row outer_s = row("Front Tubesheet        ", 'S');
    const Row outer_t = row("Front Tubesheet        ", 'T');
    const Row inner = row("Front Inner Tubesheet  ", 'S');
    ASSERT_TRUE(outer_s.found && outer_t.found && inner.found);
    EXPECT_DOUBLE_EQ(outer_s.design, 16.11);
    EXPECT_DOUBLE_EQ(outer_s.cold, 19.88);
    EXPECT_DOUBLE_EQ(outer_t.design, 16.11);
    EXPECT_DOUBLE_EQ(outer_t.cold, 19.88);
    EXPECT_DOUBLE_EQ(inner.design, 16.11);
    EXPECT_DOUBLE_EQ(inner.cold, 18.33);

    // The MDMT page: the inner tubesheet with its ratio and reduction.
    const std::string mdmt = page_from(lines, "MINIMUM DESIGN METAL TEMPERATURE (MDMT)", 20);
    const auto mdmt_row = [&](const std::string& name) {
        for (const std::string& line : lines_of(mdmt))
            if (line.starts_with(" " + name)) return line;
        return std::string();
    };
    const std::string inner_mdmt = mdmt_row("Front Inner Tubesheet");
    const std::string outer_mdmt = mdmt_row("Front Tubesheet ");
    ASSERT_FALSE(inner_mdmt.empty() || outer_mdmt.empty()) << mdmt;
    const auto columns = [](const std::string& line) {
        std::vector<std::string> v;
        std::istringstream in(line.substr(27));
        for (std::string w; in >> w;)
            if (w != "+" && w != "*") v.push_back(w);
        return v;
    };
    EXPECT_EQ(columns(inner_mdmt), (std::vector<std::string>{"B", "-23", "0.88", "7", "-30"}))
        << inner_mdmt;
    EXPECT_EQ(columns(outer_mdmt), (std::vector<std::string>{"B", "-22", "0.81", "11", "-33"}))
        << outer_mdmt;
}

// ---------------------------------------------------------------------------
// The UHX-12 data page, the untubed-segment page and the bellows pages
// print an allowable as the summaries print it, two decimals at most:
// SA-105 20.0 ksi = 137.895 N/mm2 prints 137.9 (not 137.895), SA-179
// 13.4 ksi = 92.39 N/mm2.
TEST(SiUnitsReport, TubesheetPagesPrintAllowablesAsTheSummaries) {
    const std::string utube = report_of("beu-utube-si");
    EXPECT_NE(utube.find("Tubesheet allowable stress, S .......... 137.9 N/mm2"),
              std::string::npos);
    EXPECT_NE(utube.find("Tube allowable stress, St (at Tt) ...... 92.39 N/mm2"),
              std::string::npos);
    EXPECT_EQ(utube.find("137.895"), std::string::npos);
    const std::string bellows = report_of("bem-bellows-si");
    EXPECT_NE(bellows.find("Allowable, S ............... 137.9 N/mm2"), std::string::npos);
    EXPECT_EQ(bellows.find("137.895"), std::string::npos);
    // The collar of the toroidal bellows, SA-516 70 at 150 C: 20.0 ksi =
    // 137.895 N/mm2 with the bellows' own one decimal, not rounded to 138.
    EXPECT_NE(bellows.find("Collar allowable, Sc . 137.9 N/mm2"), std::string::npos);
    EXPECT_EQ(bellows.find("Collar allowable, Sc . 138 "), std::string::npos);
}

// ---------------------------------------------------------------------------
// The double tubesheet's data page prints moduli and expansion coefficients
// as their tables give them, without noise digits, the unit once: at the
// metal temperatures of the job, outer 55 C (item 1007, 131 F), inner
// (88 + 55) / 2 = 71.5 C (items 1008, 1007; 160.7 F), element (55 + 71.5) / 2
// = 63.25 C (145.85 F), tubes 55 C:
//   E of SA-105 (TM-1, C > 0.30 %, as carried: 29.2e6 psi to 100 F, 28.6e6
//     at 200 F) 29.014e6, 28.836e6, 28.925e6 psi = 200 045, 198 816,
//     199 430 N/mm2; of SA-179 (29.4e6 to 100 F, 28.8e6 at 200 F) 29.214e6
//     psi = 201 423 N/mm2; to three significant figures 200000, 199000,
//     199000, 201000;
//   alpha (TE-1 Group 1, 6.5e-6 /F at 100 F, 6.6e-6 at 150 F, 6.7e-6 at
//     200 F) 6.562, 6.6214, 6.5917, 6.562 e-6 /F = 11.81, 11.92, 11.87, 11.81
//     e-6 /C, printed in millionths per C: 11.8, 11.9, 11.9, 11.8.
TEST(SiUnitsReport, DoubleTubesheetDataPagePrintsModuliAndExpansionAsTabulated) {
    const std::vector<std::string> lines = report_lines("beu-double-si");
    const std::string page = page_from(lines, "DOUBLE TUBESHEET - DATA", 22);
    EXPECT_NE(page.find(" Modulus E     N/mm2    200000       199000       199000       201000"),
              std::string::npos)
        << page;
    EXPECT_NE(page.find(" alpha, 1e-6/C          11.8         11.9         11.9         11.8"),
              std::string::npos)
        << page;
}

// ---------------------------------------------------------------------------
// The tubes of the double tubesheet of beu-double-si: their stress from
// pressure and expansion is compressive (-2.32 N/mm2, as the page prints
// it), so it is held against their buckling allowable across the gap
// (TEMA RCB-7.24), columns of k l = 0.6 g = 0.6 x 25 mm (the default gap):
//   r = 0.25 sqrt(19.05^2 + 14.834^2) = 6.03609 mm, kl/r = 2.48505;
//   Sy = 22.94 - 0.33 x 2/50 = 22.9268 ksi = 158.075 N/mm2 (SA-179, Table
//     Y-1 as carried, at the tube temperature 150 C = 302 F);
//   Et = 29.4 - 0.6 x 31/100 = 29.214e6 psi = 201 423 N/mm2 (Table TM-1 as
//     carried, at the tubes' metal temperature 55 C = 131 F, item 1007);
//   Cc = sqrt(2 pi^2 Et / Sy) = 158.595; Sc0 = Sy (1 - 2.48505 / 317.19)
//     = 156.836; Sc = Sc0 / Fs with Fs = 2.0: 78.42 N/mm2 (below St =
//     13.4 ksi = 92.39 N/mm2).
// The tube surfaces: 440 x pi x 19.05 = 26 332.8 mm2 per mm of tube; inside
// the front tubesheet the tubes pass the outer tubesheet, the gap and the
// inner tubesheet, 50 + 25 + 48 = 123 mm: 3.239 m2, "3.24 m2"; over the
// effective length, the 4800 mm straight length (item 1139) less those
// 123 mm and the 3 mm tube projection (item 1136, its SI default), 4674 mm:
// 123.08 m2.
TEST(SiUnitsReport, DoubleTubesheetTubesInCompressionAndThroughBothPlates) {
    const std::vector<std::string> lines = report_lines("beu-double-si");
    const std::string stresses = page_from(lines, "DOUBLE TUBESHEET - STRESSES", 10);
    EXPECT_NE(stresses.find("total .............. -2.32 N/mm2"), std::string::npos) << stresses;
    EXPECT_NE(stresses.find("allowable, St ...... 92.39 N/mm2"), std::string::npos) << stresses;
    EXPECT_NE(stresses.find("allowable in compression, Sc (TEMA RCB-7.24, kl = 0.6 g) 78.42 N/mm2"),
              std::string::npos)
        << stresses;

    const std::string areas = page_from(lines, "TUBE SURFACE AREAS", 6);
    EXPECT_NE(areas.find("Inside the front tubesheet ...... 3.24 m2"), std::string::npos) << areas;
    EXPECT_NE(areas.find("Over the effective length ....... 123.08 m2"), std::string::npos)
        << areas;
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

// ---------------------------------------------------------------------------
// The wind page of deu-hpclosure-si prints every value with its unit once.
// Shell OD 600 + 2 x 10 = 620 mm = 24.41 in, not above 36 in: effective
// diameter 1.5 x 620 = 930 mm; the exposed length is the vessel's 5727 mm.
//   Af = (5727/25.4) (930/25.4) / 144 x 0.0929 = 225.472 x 36.6142 / 144
//      x 0.0929 = 57.3288 x 0.0929 = 5.3259 m2, printed 5.326 m2 (the
//      area the force is worked on, not "5 m2");
//   q = c Kz Kzt f1 f2 V^2 = 0.04727 x 0.85 x 1 x 1 x 1 x 161^2 = 1041.49
//      N/m2 (V = 161 km/h, Kz = 0.85 of a horizontal vessel);
//   F = q G Cf Af = 1041.49 x 0.85 x 0.63 x 5.3259 = 2970.4 N;
//   the moment F x arm in N*m, its unit once (not "in m *N").
TEST(SiUnitsReport, WindPageValuesCarryTheirUnitOnce) {
    const std::string report = report_of("deu-hpclosure-si");
    EXPECT_NE(report.find(" Projected area, Af .......... 5.326 m2 "), std::string::npos);
    EXPECT_NE(report.find(" Velocity pressure, q ........ 1041.49 N/m2 "), std::string::npos);
    EXPECT_NE(report.find(" Wind force, F = q*G*Cf*Af ... 2970 N "), std::string::npos);
    EXPECT_EQ(report.find("Velocity pressure in"), std::string::npos);
    EXPECT_EQ(report.find("arm, in "), std::string::npos);
    double arm = 0, moment = 0;
    for (const std::string& line : report_lines("deu-hpclosure-si")) {
        const Printed a = printed_after(line, "Lever arm of the wind force .");
        if (a.found) arm = a.value;
        const Printed m = printed_after(line, "Wind moment, F * arm ........");
        if (m.found) {
            moment = m.value;
            EXPECT_EQ(m.unit, "N*m");
        }
    }
    ASSERT_GT(arm, 0.0);
    EXPECT_NEAR(moment, 2970.4 * arm, 1.0);
}

// The closure's groove diameter dg starts from D + 5/8 in, added in an SI
// job as 15.875 mm: D = 606 mm, D + 15.875 = 621.875, printed 621.9 mm
// under a caption in mm. The lifting lug's allowable prints as the other
// pages print SA-516 70 at its design temperature: 20.0 ksi x 6.894757 =
// 137.895, 137.9 N/mm2.
TEST(SiUnitsReport, ClosureGrooveBaseAndLugAllowableInMetricTerms) {
    const std::string report = report_of("deu-hpclosure-si");
    EXPECT_NE(report.find("D + 15.875 mm .... 621.9 mm"), std::string::npos);
    EXPECT_EQ(report.find("D + 5/8 in"), std::string::npos);
    for (const std::string& name : si_samples()) {
        SCOPED_TRACE(name);
        const std::string r = report_of(name);
        EXPECT_NE(r.find(" Allowable stress of the lug, S ........... 137.9 N/mm2 "),
                  std::string::npos);
        EXPECT_EQ(r.find("137.89 N/mm2"), std::string::npos);
    }
}

// The TEMA fixed-tubesheet data page of bem-bellows-si prints the moduli to
// the three figures of Table TM-1 and the expansion coefficients in
// millionths per C, as the double tubesheet's page does:
//   shell SA-516 70 at 90 C = 194 F (TM-1, C <= 0.30 %: 29.4e6 psi to 100 F,
//     28.8e6 at 200 F): 29.4 - 0.6 x 94/100 = 28.836e6 psi = 198 817 N/mm2,
//     199000; tubesheet at 194 F (C > 0.30 %: 29.2e6, 28.6e6): 28.636e6 psi
//     = 197 438 N/mm2, 197000; tubes SA-179 at 55 C = 131 F: 29.214e6 psi =
//     201 423 N/mm2, 201000;
//   alpha (TE-1 Group 1: 6.5e-6 /F at 100 F, 6.6e-6 at 150 F, 6.7e-6 at
//     200 F) shell at 194 F 6.688e-6 /F = 12.04e-6 /C, printed 12.0; tubes at
//     131 F 6.562e-6 /F = 11.81e-6 /C, printed 11.8.
TEST(SiUnitsReport, FixedTubesheetDataPagePrintsModuliAndExpansionAsTabulated) {
    const std::vector<std::string> lines = report_lines("bem-bellows-si");
    const auto numbers_after = [&](const std::string& caption) {
        std::vector<double> values;
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
            if (lines[i].rfind(caption, 0) != 0) continue;
            std::istringstream row(lines[i + 1].substr(40));
            double x = 0;
            while (row >> x) values.push_back(x);
            break;
        }
        return values;
    };
    EXPECT_EQ(numbers_after(" Modulus of elasticity in N/mm2"),
              (std::vector<double>{199000, 197000, 201000}));
    EXPECT_EQ(numbers_after(" Expansion coefficient in 1e-6/C"), (std::vector<double>{12, 11.8}));
}

// No two numbers of a table run together: a number with two or more
// decimals is never followed at once by a point or a minus and a digit
// (the bending table of bem-bellows-si once printed Q3 = -502.5894 and
// Fm = 252.0199 as "-502.5894252.0199", its tube-force table Ft,min of
// cases 4 and 5, -2378.21 and -1, as "-2378.21-1").
TEST(SiUnitsReport, NoTwoNumbersRunTogether) {
    // A column's number stands after two blanks at least; a paragraph
    // number ("Table 4.16.4", "VIII-2 4.18.7.4") after one.
    static const std::regex run_together(R"((^|  )-?[0-9]+\.[0-9]{2,}[-.][0-9])");
    for (const std::string& name : si_samples()) {
        SCOPED_TRACE(name);
        for (const std::string& line : report_lines(name)) {
            std::smatch m;
            EXPECT_FALSE(std::regex_search(line, m, run_together)) << line;
        }
    }
}

}  // namespace
}  // namespace hxtest
