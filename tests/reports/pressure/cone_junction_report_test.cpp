// The cone-to-cylinder junction pages (Appendix 1-5, and 1-8 under external
// pressure): the pages a junction gets, the ring or no-ring variants, the
// formula of a short cylinder, and the moment-of-inertia verdict.
#include "reports/pressure/cone_junction_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/access.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "parts/tubesheets/shell_band_loads.h"
#include "reports/pressure/page_capture.h"
#include "reports/pressure/report_folder.h"
#include "util/vocabulary.h"

namespace hx {
namespace {

using test::number;
using test::sent_keys;
using test::sent_pages;

void set_vocabulary(std::span<char> e, std::string_view text) {
    std::fill(e.begin(), e.end(), ' ');
    std::copy_n(text.begin(), std::min(text.size(), e.size()), e.begin());
}

bool message_remembered(int64_t component, int64_t number) {
    const MESSAGE_MEMORY& m = engine().messages;
    for (int i = 1; i <= 100; ++i)
        if (m.component(i) == component && m.number(i) == number) return true;
    return false;
}

// The junction writer places component breaks: they go to a report file in
// a temporary job folder.
class ConeJunctionPages : public test::WriterTest {
  protected:
    void SetUp() override {
        WriterTest::SetUp();
        set_vocabulary(bvos_entry_chars(1, 57), "NO RING");
        set_vocabulary(bvos_entry_chars(1, 55), "RING SHORT");
        set_vocabulary(bvos_entry_chars(1, 58), "NO SUPPORT");
        engine().messages = MESSAGE_MEMORY{};
        RC(rc::ICOMP) = 38;
    }
    static void print(int64_t c = 183) {
        B_CONE_JUNCTION_REPORT(c, "DO ", FixedText<24>("Kettle Reducer"), 0.0f);
    }
    static const test::SentPage& page(const std::string& key) {
        for (const test::SentPage& p : sent_pages())
            if (p.key == key) return p;
        static const test::SentPage none;
        return none;
    }
};

// Internal pressure only: the data, loads, large-end and small-end pages,
// nothing of Appendix 1-8 (record 2 word 59 is 0).
TEST_F(ConeJunctionPages, InternalPressureOnlySendsTheFourAppendix15Pages) {
    print();
    EXPECT_EQ(sent_keys(),
              (std::vector<std::string>{"B_AC0043", "B_AC0044", "B_AC0045", "B_AC0046"}));
    EXPECT_EQ(page("B_AC0043").values.size(),
              static_cast<std::size_t>(kJunctionDataTable.form_fields()));
    EXPECT_EQ(page("B_AC0044").values.size(),
              static_cast<std::size_t>(kJunctionLoadsTable.form_fields()));
    EXPECT_EQ(page("B_AC0045").values.size(),
              static_cast<std::size_t>(kJunctionLargeEndTable.form_fields()));
    EXPECT_EQ(page("B_AC0046").values.size(),
              static_cast<std::size_t>(kJunctionSmallEndTable.form_fields()));
}

// Neither end needs a ring (A_r <= A_e at both): the ring material is
// "---" with dashes for Sr and Er, and each end page prints the no-ring
// text followed by six (large end) or seven (small end) dashes.
TEST_F(ConeJunctionPages, NoRingAtEitherEnd) {
    word(1, 24) = 1.0f, word(1, 25) = 2.0f;  // large end: A_r 1 < A_e 2
    word(1, 45) = 0.5f, word(1, 46) = 0.5f;  // small end: equal
    print();
    const auto& loads = page("B_AC0044").values;
    EXPECT_EQ(loads[1], "---");
    EXPECT_EQ(loads[2], "-");
    EXPECT_EQ(loads[3], "-");
    const auto& large = page("B_AC0045").values;
    ASSERT_EQ(large.size(), 15u);
    EXPECT_EQ(large[8], "NO RING");
    EXPECT_TRUE(std::all_of(large.begin() + 9, large.end(), [](auto& s) { return s == "-"; }));
    const auto& small = page("B_AC0046").values;
    ASSERT_EQ(small.size(), 16u);
    EXPECT_EQ(small[8], "NO RING");
    EXPECT_TRUE(std::all_of(small.begin() + 9, small.end(), [](auto& s) { return s == "-"; }));
}

// A ring at the small end: A_rS = 1.20 > A_eS = 0.80 in^2, so the ring of
// entry c + 1 = 184 is shown (height 2, thickness 0.25, required 0.40,
// provided 0.50 in^2: provided >= required, so the verdict is blank); the
// zone sqrt(Rs ts) = sqrt(12.5 x 0.5) = 2.5 in and a quarter 0.625 in from
// record 1 words 50 and 51.
TEST_F(ConeJunctionPages, SmallEndRingFromTheRingEntry) {
    word(1, 45) = 1.20f, word(1, 46) = 0.80f;
    word(1, 50) = 2.5f, word(1, 51) = 0.625f;
    ZDIMA(184) = 2.0f, ZTKS(184) = 0.25f, ZDIMB(184) = 0.40f, ZDIMG(184) = 0.50f;
    print();
    const auto& small = page("B_AC0046").values;
    ASSERT_EQ(small.size(), 16u);
    EXPECT_EQ(small[8], "");  // one blank
    EXPECT_DOUBLE_EQ(number(small[9]), 2.0);
    EXPECT_DOUBLE_EQ(number(small[10]), 0.25);
    EXPECT_NEAR(number(small[11]), 0.40, 1e-6);
    EXPECT_NEAR(number(small[12]), 0.50, 1e-6);
    EXPECT_EQ(small[13], "");
    EXPECT_DOUBLE_EQ(number(small[14]), 2.5);
    EXPECT_NEAR(number(small[15]), 0.625, 1e-3);
    // Provided below required: the vocabulary remark.
    sent_pages().clear();
    ZDIMG(184) = 0.30f;
    print();
    EXPECT_EQ(page("B_AC0046").values[13], "RING SHORT");
}

// Record 3 word 10 of exactly -1 (cylinder too short at the large end)
// selects the cone-only formulas; any other value the first formulas.
TEST_F(ConeJunctionPages, ShortCylinderSelectsTheConeOnlyFormulas) {
    word(3, 10) = -1.0f;
    word(3, 11) = -0.5f;
    print();
    EXPECT_EQ(page("B_AC0045").values[4], "(kL*QL*RL/(Sc*E2))*tan(Alpha)");
    EXPECT_EQ(page("B_AC0045").values[6], "(tc-tr)*(RL*tc/Cos Alpha)**0.5");
    EXPECT_EQ(page("B_AC0046").values[4], "(kS*QS*RS/(Ss*E1)) * (1-DeltaS/Alpha) * tan(Alpha)");
    EXPECT_EQ(page("B_AC0046").values[6], "0.78*(RS*ts)**0.5 * ( (ts-t)+(tc-tr)/Cos Alpha )");
}

// A kettle shell of a fixed-tubesheet exchanger (equipment kind 1, shell
// type 60): the loads page is "B_AC0148" with the line loads on
// "B_AC0149", and the shell-band table "B_MB0155" closes the Appendix 1-5
// pages. The fields are placed from the record and SHELL_BAND_DATA words:
// radii of the ring check record 1 words 18 and 39, the cone stresses
// words 71 and 72; the line loads words 67 to 70, then f (record 1 words
// 17, 38) and Q (words 19, 40).
TEST_F(ConeJunctionPages, KettleOfFixedTubesheetsPrintsTheShellBandPages) {
    ZTKS(125) = 1;
    ZTYP(1) = 60;
    SHELL_BAND_DATA& band = engine().shell_band;
    band.word(67) = 296.9f, band.word(68) = 443.8f;
    band.word(69) = 272.5f, band.word(70) = 370.8f;
    band.word(71) = 1097.1f, band.word(72) = 1639.9f;
    band.word(kShellBandRowsFiled) = 4;
    word(1, 17) = 569.4f, word(1, 38) = 814.6f;
    word(1, 18) = 18.125f, word(1, 39) = 12.125f;
    word(1, 19) = 569.4f, word(1, 40) = 814.6f;
    word(1, 21) = 7.5f, word(1, 42) = 3.25f;
    print();
    EXPECT_EQ(sent_keys(), (std::vector<std::string>{"B_AC0043", "B_AC0148", "B_AC0149", "B_AC0045",
                                                     "B_AC0046", "B_MB0155"}));
    const auto& loads = page("B_AC0148").values;
    ASSERT_EQ(loads.size(), static_cast<std::size_t>(kJunctionBandLoadsTable.form_fields()));
    EXPECT_EQ(loads.size(), 26u);
    EXPECT_NEAR(number(loads[10]), 18.125, 1e-4);
    EXPECT_NEAR(number(loads[11]), 12.125, 1e-4);
    EXPECT_DOUBLE_EQ(number(loads[22]), 1097.0);  // stresses in whole psi
    EXPECT_DOUBLE_EQ(number(loads[23]), 1640.0);
    EXPECT_NEAR(number(loads[24]), 7.5, 1e-3);
    EXPECT_NEAR(number(loads[25]), 3.25, 1e-3);
    const auto& lines = page("B_AC0149").values;
    ASSERT_EQ(lines.size(), 8u);
    const double expected[8] = {296.9, 443.8, 272.5, 370.8, 569.4, 814.6, 569.4, 814.6};
    for (std::size_t i = 0; i < 8; ++i) EXPECT_NEAR(number(lines[i]), expected[i], 0.05) << i;
    EXPECT_EQ(page("B_MB0155").values.size(),
              static_cast<std::size_t>(kJunctionBandTable.form_fields()));
}

// The table: each block's unit names, then the rows of the load cases 1 to
// 4 in turn (block 1 words 1 to 7, block 2 words 8 to 14, block 3 words 15
// to 20 of each row). Word k of row r is set to 100 r + k: the first row
// value of block 2 (field 7 + 28 + 5 = 40) is row 1 word 8 = 108, the last
// field is row 4 word 20 = 420.
TEST_F(ConeJunctionPages, ShellBandTableRowsInBlocks) {
    ZTKS(125) = 1;
    ZTYP(1) = 60;
    SHELL_BAND_DATA& band = engine().shell_band;
    for (int r = 1; r <= kShellBandRows; ++r)
        for (int k = 1; k <= 20; ++k) shell_band_table(band, r, k) = 100.0f * r + k;
    band.word(kShellBandRowsFiled) = 4;
    print();
    const auto& t = page("B_MB0155").values;
    ASSERT_EQ(t.size(), 96u);
    EXPECT_EQ(t[0], "psi");
    EXPECT_EQ(t[4], "lbf/in");
    EXPECT_DOUBLE_EQ(number(t[7]), 101.0);   // row 1 word 1
    EXPECT_DOUBLE_EQ(number(t[13]), 107.0);  // row 1 word 7
    EXPECT_DOUBLE_EQ(number(t[14]), 201.0);  // row 2 word 1
    EXPECT_DOUBLE_EQ(number(t[34]), 407.0);  // row 4 word 7
    EXPECT_EQ(t[35], "lbf/in");
    EXPECT_DOUBLE_EQ(number(t[40]), 108.0);
    EXPECT_DOUBLE_EQ(number(t[67]), 414.0);  // row 4 word 14
    EXPECT_EQ(t[68], "in2");
    EXPECT_DOUBLE_EQ(number(t[72]), 115.0);
    EXPECT_DOUBLE_EQ(number(t[95]), 420.0);
}

// Under external pressure with the line-of-support method (m = 2) the
// Appendix 1-8 pages of the kettle reducer add the load cases: the areas
// "B_AC0150" after the small end, each end's moments of inertia after its
// inertia page. Word k of row r is 100 r + k: "B_AC0150" holds the unit
// names, then per row the words 21, 38, 22, 39 (row 1: 121, 138, 122, 139);
// "B_AC0151" its unit name, then words 23 to 29 of each row (the last 429);
// "B_AC0152" words 30 to 36 (first 130, last 436).
TEST_F(ConeJunctionPages, ExternalPressureShellBandRows) {
    ZTKS(125) = 1;
    ZTYP(1) = 60;
    word(2, 59) = 15.0f;
    A(24, 183) = 2.0f;
    SHELL_BAND_DATA& band = engine().shell_band;
    for (int r = 1; r <= kShellBandRows; ++r)
        for (int k = 1; k <= 39; ++k) shell_band_table(band, r, k) = 100.0f * r + k;
    band.word(kShellBandRowsFiled) = 4;
    print();
    const std::vector<std::string> keys = sent_keys();
    EXPECT_EQ(std::vector<std::string>(keys.begin() + 6, keys.end()),
              (std::vector<std::string>{"B_AC0120", "B_AC0158", "B_AC0121", "B_AC0122", "B_AC0150",
                                        "B_AC0123", "B_AC0151", "B_AC0124", "B_AC0152"}));
    const auto& areas = page("B_AC0150").values;
    ASSERT_EQ(areas.size(), static_cast<std::size_t>(kJunctionBandExtAreaTable.form_fields()));
    EXPECT_EQ(areas[0], "in2");
    EXPECT_DOUBLE_EQ(number(areas[4]), 121.0);
    EXPECT_DOUBLE_EQ(number(areas[5]), 138.0);
    EXPECT_DOUBLE_EQ(number(areas[6]), 122.0);
    EXPECT_DOUBLE_EQ(number(areas[7]), 139.0);
    const auto& large = page("B_AC0151").values;
    ASSERT_EQ(large.size(), static_cast<std::size_t>(kJunctionBandInertiaTable.form_fields()));
    EXPECT_EQ(large[0], "psi");
    EXPECT_DOUBLE_EQ(number(large[1]), 123.0);
    EXPECT_DOUBLE_EQ(number(large[28]), 429.0);
    const auto& small = page("B_AC0152").values;
    EXPECT_DOUBLE_EQ(number(small[1]), 130.0);
    EXPECT_DOUBLE_EQ(number(small[28]), 436.0);
}

// No load case filed (the analysis of the kettle did not run): the page
// that says so, never a table of zeros. A conical head of the same
// exchanger (entry 185) keeps the plain pages, and so does a kettle shell
// whose tubesheets are not fixed (equipment kind 2).
TEST_F(ConeJunctionPages, ShellBandPagesOnlyForTheKettleReducer) {
    ZTKS(125) = 1;
    ZTYP(1) = 60;
    print();
    EXPECT_EQ(sent_keys().back(), "B_MB0200");
    sent_pages().clear();
    print(185);
    EXPECT_EQ(sent_keys(),
              (std::vector<std::string>{"B_AC0043", "B_AC0044", "B_AC0045", "B_AC0046"}));
    sent_pages().clear();
    ZTKS(125) = 2;
    print();
    EXPECT_EQ(sent_keys(),
              (std::vector<std::string>{"B_AC0043", "B_AC0044", "B_AC0045", "B_AC0046"}));
}

// Page headings (each adds 1 to the page count, RUN_CONTROL cell 29): one
// at entry and one before every third form page (before "B_AC0149" and
// "B_AC0046"), 3 per junction; the table pages count apart, a heading
// before every third of them in the run: three junctions give 3 + 3 + 3 +
// 1 = 10 headings, the fourth 3 more.
TEST_F(ConeJunctionPages, TableCounterPlacesAHeadingBeforeEveryThirdTable) {
    ZTKS(125) = 1;
    ZTYP(1) = 60;
    engine().shell_band.word(kShellBandRowsFiled) = 1;
    const float start = RC(29);
    print();
    EXPECT_EQ(RC(29) - start, 3.0f);
    print();
    EXPECT_EQ(RC(29) - start, 6.0f);
    print();
    EXPECT_EQ(RC(29) - start, 10.0f);
    print();
    EXPECT_EQ(RC(29) - start, 13.0f);
}

// The nozzle-dome entries lie beyond the Master Array and apart from the
// test-pressure record 198, the high-pressure closure 200, the fitted and
// WRC 107 nozzle records 201 to 220 and the cover cylinders 225 to 227.
TEST(ConeJunctionEntries, DomeJunctionsHaveTheirOwnRange) {
    for (int i = 1; i <= 10; ++i) {
        EXPECT_GT(comp::nozzle_dome_junction(i), 227);
        EXPECT_LE(comp::nozzle_dome_junction(i), 300);
    }
    EXPECT_EQ(comp::nozzle_dome_junction(10) - comp::nozzle_dome_junction(1), 9);
}

// A dome's junction (no cylinder of its own): side pressures 0 and the two
// cylinder lengths as dashes; its ring cells are not read from another
// part's Master Array cells.
TEST_F(ConeJunctionPages, DomeJunctionPrintsDashesForTheCylinderLengths) {
    A(19, 41) = 150.0f;
    print(comp::nozzle_dome_junction(1));
    const auto& data = page("B_AC0043").values;
    ASSERT_EQ(data.size(), 26u);
    EXPECT_DOUBLE_EQ(number(data[3]), 0.0);
    EXPECT_EQ(data[19], "-");
    EXPECT_EQ(data[20], "-");
}

// Appendix 1-8 with the method code 2 (line of support): the external pages
// follow a component break; the inertia pages come after the area pages,
// the first-trial page of an end only when that trial was made.
TEST_F(ConeJunctionPages, ExternalPressurePagesByMethod) {
    word(2, 59) = 15.0f;
    A(24, 183) = 1.0f;
    print();
    EXPECT_EQ(sent_keys(),
              (std::vector<std::string>{"B_AC0043", "B_AC0044", "B_AC0045", "B_AC0046", "B_AC0120",
                                        "B_AC0158", "B_AC0121", "B_AC0122"}));
    EXPECT_EQ(page("B_AC0121").values.back(), "NO SUPPORT");
    EXPECT_EQ(page("B_AC0121").values.size(),
              static_cast<std::size_t>(kJunctionExtLargeEndTable.form_fields()));
    EXPECT_EQ(page("B_AC0122").values.size(),
              static_cast<std::size_t>(kJunctionExtSmallEndTable.form_fields()));
    EXPECT_EQ(page("B_AC0120").values.size(),
              static_cast<std::size_t>(kJunctionExtDataTable.form_fields()));

    sent_pages().clear();
    A(24, 183) = 2.0f;
    word(3, 16) = 1.0f;  // a first trial at the large end
    print();
    const std::vector<std::string> keys = sent_keys();
    EXPECT_EQ(std::vector<std::string>(keys.begin() + 8, keys.end()),
              (std::vector<std::string>{"B_AC0123", "B_AC0153", "B_AC0124"}));
    EXPECT_EQ(page("B_AC0121").values.back(), "");
}

// The large end's first trial without a ring prints the equivalent area of
// that trial, not the one of the last pass with its ring. Cylinder strip
// L = 20 in, ts = 0.5 in, cone slant Lc = 10 in, tc = 0.5 in, ring 0.5 x 3
// in: AT = (L ts + Lc tc) / 2 = (10 + 5) / 2 = 7.5 in2 without the ring,
// AT = 7.5 + 1.5 = 9.0 in2 with it.
TEST_F(ConeJunctionPages, LargeEndFirstTrialPrintsTheAreaWithoutRing) {
    word(2, 59) = 15.0f;
    A(24, 183) = 2.0f;
    word(3, 16) = 7.5f;  // AT of the trial without a ring
    word(2, 21) = 9.0f;  // AT of the last pass, ring counted
    print();
    const auto& trial = page("B_AC0153").values;
    ASSERT_GT(trial.size(), 2u);
    EXPECT_NEAR(number(trial[2]), 7.5, 1e-4);
}

// Fields 19 to 26 of the external data page are the thicknesses less the
// entry's own corrosion allowance (column 19, cell c): t = 0.30 - 0.125 =
// 0.175 in for entry 185 with ca = 0.125 in.
TEST_F(ConeJunctionPages, ExternalThicknessesLessTheEntrysAllowance) {
    word(2, 59) = 15.0f;
    word(2, 90) = 0.30f;
    A(19, 185) = 0.125f;
    A(19, 183) = 0.0625f;
    print(185);
    EXPECT_NEAR(number(page("B_AC0120").values[18]), 0.175, 1e-4);
}

// The moment-of-inertia verdict: an available I below the required I's
// fails, an available I of 0 fails too (no ring and no strip counted is no
// support), equal passes. The Warning names the junction entry itself and
// the current component is put back.
TEST_F(ConeJunctionPages, InertiaShortfallFailsVisiblyAndNamesTheJunction) {
    EXPECT_TRUE(junction_inertia_short(10.0f, 12.0f));
    EXPECT_TRUE(junction_inertia_short(0.0f, 12.0f));
    EXPECT_FALSE(junction_inertia_short(12.0f, 12.0f));
    EXPECT_FALSE(junction_inertia_short(0.0f, 0.0f));

    word(2, 59) = 15.0f;
    A(24, 185) = 0.0f;
    A(24, 8) = 2.0f;
    word(2, 28) = 12.0f;  // required I's, large end
    word(2, 37) = 0.0f;   // available I
    word(2, 48) = 5.0f;   // required I's, small end
    word(2, 57) = 6.0f;   // available I
    print(185);
    EXPECT_TRUE(message_remembered(185, 955));
    EXPECT_FALSE(message_remembered(126, 955));
    EXPECT_FALSE(message_remembered(185, 956));
    EXPECT_FLOAT_EQ(RC(rc::ICOMP), 38.0f);
}

}  // namespace
}  // namespace hx
