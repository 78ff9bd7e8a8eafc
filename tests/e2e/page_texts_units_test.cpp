// Captions, units and digits of sample pages: a pass-partition plate whose
// pressure difference the job does not give, the MDMT ratio row of that
// plate, the tube-joint row named alike on the joint-load page and the
// table of Table A-2's rows, the contact width on the gasket page, the
// expanded-joint page without an empty note, the UG-28 page's factor B and
// Pa, and a nozzle diameter with the digits the job gives it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/engine_library.h"
#include "e2e/report_text.h"
#include "e2e/run_program.h"

namespace hxtest {
namespace {

// beu-utube-si, front pass-partition plate, by hand from the job: SA-516 70
// (item 1244 = 1; S = 20 ksi = 137.9 N/mm2 at 120 C, ASME II-D Table 1A),
// channel ID 600 mm (item 480) < 24 in: carbon steel TEMA minimum tm =
// 0.375 in = 9.525 mm (RCB-9.131), c = 0; two passes and a bonnet front end
// (item 201 = 2) with no edge-support code: the plate is welded into its
// bonnet on three sides, edge condition 1, a = 600 mm (the channel ID), b =
// 400 + 210 = 610 mm (channel length plus head depth). a/b = 0.98361, B1 =
// 0.173 + 0.134 (0.98361 - 0.75) / 0.25 = 0.298214. No q given: in its
// place what tm carries on condition 1, 1.5 S tm^2 / (B1 b^2) = 1.5 x
// 137.895 x 9.525^2 / (0.298214 x 610^2) = 18766.4 / 110965.5 = 0.169121
// N/mm2 = 1.691 bar; condition 1 then needs exactly tm, 9.5 mm as printed:
// ok. Its MDMT ratio row: tr E* / (tn - c) = 9.525 x 1 / (9.525 - 0) =
// 1.00, no reduction (the plate keeps the curve's -28 C).
TEST(PageTextsUnits, PassPlateWithoutAPressureDifference) {
    use_private_settings_home();
    TempFolder dir;
    run_sample(dir, "beu-utube-si");
    const std::vector<std::string> lines = lines_of(read_file(dir.file("beu-utube-si.KMX")));
    const std::string page = page_from(lines, " PASS-PARTITION PLATE (TEMA RCB-9.132)", 14);
    EXPECT_NE(
        page.find(" Plate thickness, t ......... 9.5 mm        Pressure difference, q  1.691 bar"),
        std::string::npos)
        << page;
    EXPECT_NE(
        page.find(" Allowable stress, S ........ 137.9 N/mm2   q not given: a stand-in, see below"),
        std::string::npos)
        << page;
    EXPECT_NE(page.find(" 1      600        610        0.984   0.298   1.691      9.5      *"),
              std::string::npos)
        << page;
    EXPECT_NE(
        page.find(" Edge condition judged, * ... 1, plate welded on three sides (bonnet or cover)"),
        std::string::npos)
        << page;
    EXPECT_NE(
        page.find(" Verdict .................... ok, t meets the required and minimum thickness"),
        std::string::npos)
        << page;
    EXPECT_NE(
        page.find(" q not given: in its place stands what a plate of the TEMA minimum tm carries\n"
                  " on edge condition 1 (the condition judged), 1.5*S*(tm-c)**2/(B*b**2)"),
        std::string::npos)
        << page;
    const std::string ratios =
        page_from(lines, " MDMT REDUCTION RATIOS, THICKNESS, ASME VIII-1 UCS-66(b)(1)(a)", 20);
    EXPECT_NE(ratios.find(" Front Pass Partition           1.00       9.52      1       9.52       0"),
              std::string::npos)
        << ratios;
}

// aes-floating-si, by hand from the job:
//   - tube joint type 3 (item 1012) is row 8 of Table A-2 (the row map of
//     the joint codes); SA-179 tubes 19.05 x 2.108 mm (items 1128, 1129),
//     At = pi tt (do - tt) = pi x 2.108 x 16.942 = 112.197 mm2, Sa = 13.4
//     ksi = 92.39 N/mm2 at 150 C (Table 1A): At Sa = 10366 N; row 8: fr =
//     0.7 untested, 0.9 tested: Lmax = 7256 and 9329 N. Both pages name
//     the joint "joint type 3, Table A-2 row 8" and the table marks row 8.
//   - the tubes under 1.0 N/mm2 shell-side external pressure (item 9): Do
//     = 19.05 mm, t = 2.108 less the 10 % under-tolerance = 1.8972 mm, Do/t
//     = 10.0411; Pa = 4 B / (3 Do/t) with the chart's B = 95 N/mm2 (CS-1)
//     = 380 / 30.123 = 12.615 N/mm2, to the 0.001 N/mm2 of the page's
//     pressures, and B with its unit.
//   - the S1 nozzle, given as 168.3 mm (item 1856, NPS 6), keeps that
//     diameter: 168.3 mm, radius 84.15 mm.
TEST(PageTextsUnits, TubeJointRowContactWidthUg28AndNozzleDigits) {
    use_private_settings_home();
    TempFolder dir;
    run_sample(dir, "aes-floating-si");
    const std::string report = read_file(dir.file("aes-floating-si.KMX"));
    const std::vector<std::string> lines = lines_of(report);
    const std::string load = page_from(lines, " TUBE-TO-TUBESHEET JOINT LOAD (ASME VIII-1", 9);
    EXPECT_NE(
        load.find(" Joint ......................................... joint type 3, Table A-2 row 8\n"
                  " Lmax, joint not tested ........................ 7256 N\n"
                  " Lmax, joint tested ............................ 9329 N"),
        std::string::npos)
        << load;
    const std::string table = page_from(lines, " TUBE-TO-TUBESHEET JOINT LOADS - ", 22);
    EXPECT_NE(table.find(" TUBE-TO-TUBESHEET JOINT LOADS - joint type 3, Table A-2 row 8"),
              std::string::npos)
        << table;
    EXPECT_NE(table.find("\n> 8   0.7    7256                 0.9    9329\n"), std::string::npos)
        << table;
    EXPECT_NE(table.find("\n  3   0      0              *     0.7    7256\n"), std::string::npos)
        << table;
    EXPECT_NE(table.find(" > the joint's own row; * an allowable the largest load exceeds"),
              std::string::npos)
        << table;

    // The gasket page prints no "W = 0 mm"; the expanded-joint pages no
    // empty "Note ." line (fT = 1 here, no note applies).
    EXPECT_EQ(report.find("W =                 0 mm"), std::string::npos);
    EXPECT_EQ(report.find(" Note .\r\n"), std::string::npos);
    EXPECT_EQ(report.find(" Note .\n"), std::string::npos);
    for (const std::string& l : lines) EXPECT_NE(l, " Note .");

    const std::string tubes =
        page_from(lines, " EXTERNAL PRESSURE - CYLINDRICAL SHELL (ASME VIII-1 UG-28)", 16);
    EXPECT_NE(tubes.find(" Chart CS-1           factor B = 95 N/mm2\n"
                         " Pa = 4*B / (3*Dot)              = 12.615 N/mm2"),
              std::string::npos)
        << tubes;

    EXPECT_NE(
        report.find(" Outside diameter, OD ....... 168.3 mm      Radius OR .......... 84.15 mm"),
        std::string::npos);
    EXPECT_EQ(report.find("168.27"), std::string::npos);
}

}  // namespace
}  // namespace hxtest
