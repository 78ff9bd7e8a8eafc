// The saddle report: the choice and order of the Zick and saddle design
// pages, the horn formula by the tangent length against 8 R, the conversion
// of Zick's psi values, and the verdict beside each checked stress.
#include "reports/supports/saddle_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/access.h"
#include "data/engine_state.h"
#include "reports/pressure/report_folder.h"
#include "reports/supports/saddle_pages.h"
#include "util/line_format.h"

namespace hx {
namespace {

using test::number;
using test::sent_keys;
using test::sent_pages;

class SaddleReport : public test::WriterTest {
  protected:
    // Records of a saddle pair already in the read buffers (the writer
    // uses them as they are outside the output section), US units.
    void SetUp() override {
        WriterTest::SetUp();
        RC(4) = 3;
        RC(95) = 1;
        RC(99) = 1;
        RC(100) = 1;
        ZDIMG(123) = 1;
        word(1, 21) = 30000;   // total load, lbf
        word(1, 33) = 12.25f;  // R, in
        word(1, 45) = 120;     // L, in
        word(2, 53) = 4;       // ribs
    }
    static const test::SentPage* page(const std::string& key) {
        for (const test::SentPage& p : sent_pages())
            if (p.key == key) return &p;
        return nullptr;
    }
};

TEST_F(SaddleReport, ZickAndDesignPagesInTheirOrder) {
    B_SADDLE_REPORT("DO ");
    EXPECT_EQ(sent_keys(), (std::vector<std::string>{"B_MB0032", "B_MB0033", "B_MB0034", "B_MB0035",
                                                     "B_AC0047", "B_AC0048", "B_AC0049", "B_AC0050",
                                                     "B_AC0051", "B_AC0068"}));
}

TEST_F(SaddleReport, RingsReplaceTheHornPagesByTheRingPages) {
    X(1195) = 2;
    word(2, 53) = 1;  // one rib: no outer-rib page
    B_SADDLE_REPORT("DO ");
    EXPECT_EQ(sent_keys(),
              (std::vector<std::string>{"B_MB0032", "B_MB0134", "B_MB0135", "B_MB0136", "B_AC0047",
                                        "B_AC0048", "B_AC0049", "B_AC0050", "B_AC0051"}));
}

// Division 2 takes the stress check to its own pages; the design pages stay
// for the ASME selector only; no load, no Zick page.
TEST_F(SaddleReport, DivisionAndSelectorChooseThePages) {
    X(243) = 2;
    B_SADDLE_REPORT("DO ");
    EXPECT_EQ(sent_keys().front(), "B_AC0047");
    sent_pages().clear();
    X(243) = 0;
    ZDIMG(123) = 2;
    B_SADDLE_REPORT("DO ");
    EXPECT_EQ(sent_keys(),
              (std::vector<std::string>{"B_MB0032", "B_MB0033", "B_MB0034", "B_MB0035"}));
    sent_pages().clear();
    word(1, 21) = 0;
    B_SADDLE_REPORT("DO ");
    EXPECT_TRUE(sent_pages().empty());
}

// In the output section a saddle that was never stored says so.
TEST_F(SaddleReport, SaddleNeverStoredGetsTheNotCalculatedPage) {
    RC(4) = 1;
    B_SADDLE_REPORT("DO ");
    ASSERT_EQ(sent_keys(), std::vector<std::string>{"B_MB0200"});
    EXPECT_EQ(sent_pages()[0].values[1], "Saddle supports: not calculated");
}

// Zick's horn stress takes its long-vessel form at L >= 8 R. With R =
// 12.25 in, 8 R = 98 in: L = 98.5 in is long (98.5 >= 98), though its whole
// feet (8) are fewer than 8 R in feet (8.17); L = 97.5 in is short. The
// 95 in and 96 in cases at R = 12 in: 95 < 96 short, 96 = 96 long.
TEST_F(SaddleReport, HornFormulaComparesTheTangentLengthAsItIs) {
    struct Row {
        float L, R;
        std::string s71;
    };
    const Row rows[] = {{98.5f, 12.25f, "S71 = 3 * Q * K7 / (2 * tsw**2)"},
                        {97.5f, 12.25f, "S71 = 12 * Q * K7 * R/(L *tsw**2)"},
                        {95.0f, 12.0f, "S71 = 12 * Q * K7 * R/(L *tsw**2)"},
                        {96.0f, 12.0f, "S71 = 3 * Q * K7 / (2 * tsw**2)"}};
    for (const Row& r : rows) {
        sent_pages().clear();
        word(1, 45) = r.L;
        word(1, 33) = r.R;
        B_SADDLE_REPORT("DO ");
        const test::SentPage* horn = page("B_MB0034");
        ASSERT_NE(horn, nullptr);
        // Shear triple and verdict (4), the stress unit, then S71 and S72.
        EXPECT_EQ(horn->values[5], r.s71) << r.L;
        EXPECT_EQ(horn->values[6], "S72 = 4*tsw*(b+1.56*(R*tsw)**0.5)") << r.L;
    }
}

// Zick's stresses are held in psi: 10 000 psi prints as 10000 x 0.006895 =
// 68.95 N/mm2 in SI and 10000 x 0.00070307 = 7.0307 kg/mm2 in the metric
// set; the allowable (job units) prints as stored. Lengths held in inches
// take 25.4; the head diameter, held in the job's units, prints as held.
TEST_F(SaddleReport, ZickStressesAreConvertedFromPsi) {
    const float units[] = {2, 3};
    const double expected[] = {68.95, 7.0307};
    for (int i = 0; i < 2; ++i) {
        sent_pages().clear();
        RC(95) = units[i];
        RC(100) = 25.4f;
        PUT_LINE(static_cast<int64_t>(units[i]), "M", {});
        word(1, 23) = 10000;
        word(1, 32) = 137.9f;
        word(2, 6) = 24;   // Di of Zick's analysis, in: 24 x 25.4 = 609.6 mm
        word(2, 8) = 616;  // head diameter, copied in mm from the head record
        B_SADDLE_REPORT("DO ");
        const test::SentPage* geometry = page("B_MB0032");
        ASSERT_NE(geometry, nullptr);
        EXPECT_NEAR(number(geometry->values[19]), 609.6, 0.05);
        EXPECT_NEAR(number(geometry->values[24]), 616, 0.05);
        const test::SentPage* bending = page("B_MB0033");
        ASSERT_NE(bending, nullptr);
        // sigma_p, two head stresses, the unit, then the saddle triple.
        EXPECT_NEAR(number(bending->values[4]), expected[i], expected[i] * 1e-3) << units[i];
        EXPECT_NEAR(number(bending->values[6]), 137.9, 0.05);
    }
}

// Each stress beside its allowable carries its verdict: bending over S E,
// the horn stress below -1.25 S (compressive), the rest within.
//   bending: 18 000 psi + 1 000 psi against S E = 17 000 psi: over;
//   horn: -26 000 psi against -1.25 x 20 000 = -25 000 psi: over;
//   ring compression 9 000 psi against 0.5 Sy = 19 000 psi: ok.
TEST_F(SaddleReport, AFailedCheckPrintsItsVerdict) {
    word(1, 23) = 19000;
    word(1, 24) = 12000;
    word(1, 32) = 17000;
    word(1, 13) = -26000;
    word(1, 14) = -20000;
    word(1, 28) = -25000;
    word(1, 17) = 9000;
    word(1, 18) = 8000;
    word(1, 29) = 19000;
    B_SADDLE_REPORT("DO ");
    const test::SentPage* bending = page("B_MB0033");
    const test::SentPage* horn = page("B_MB0034");
    ASSERT_NE(bending, nullptr);
    ASSERT_NE(horn, nullptr);
    EXPECT_EQ(bending->values[7], "OVERSTRESS");
    EXPECT_EQ(bending->values[11], "ok");
    EXPECT_EQ(horn->values[10], "OVERSTRESS");
    EXPECT_EQ(horn->values[15], "ok");
    // A shear stress of zero at both saddles shows the guarded dashes.
    EXPECT_EQ(horn->values[0], "---");
    EXPECT_EQ(horn->values[3], "");
}

// The vessel not under internal pressure (B_MB0033): the compressive
// stresses at the saddles and at mid-span (psi) against the allowable of
// UG-23(b) printed negative, with their verdicts:
//   saddles -2000 and -1000 psi against -1500: OVERSTRESS;
//   mid-span -500 and -400 psi against -1500: ok.
// Without a chart (allowable 0) the stresses print with dashes and "not
// checked".
TEST_F(SaddleReport, CompressionOfTheVesselNotUnderPressure) {
    using namespace sadrec;
    word(1, COMPRESSION_SADDLE_FIRST) = -2000;
    word(1, COMPRESSION_SADDLE_FIRST + 1) = -1000;
    word(1, COMPRESSION_MID_FIRST) = -500;
    word(1, COMPRESSION_MID_FIRST + 1) = -400;
    word(1, EXTERNAL_PRESSURE_STRESS) = -367.0f;
    word(1, COMPRESSIVE_ALLOWABLE) = 1500;
    word(1, COMPRESSIVE_FACTOR_A) = 0.002551f;
    word(1, COMPRESSIVE_FACTOR_B) = 1500;
    B_SADDLE_REPORT("DO ");
    const test::SentPage* bending = page("B_MB0033");
    ASSERT_NE(bending, nullptr);
    ASSERT_EQ(bending->values.size(), 28u);
    EXPECT_NEAR(number(bending->values[16]), -367, 0.5);
    EXPECT_NEAR(number(bending->values[17]), -2000, 0.5);
    EXPECT_NEAR(number(bending->values[19]), -1500, 0.5);
    EXPECT_EQ(bending->values[20], "OVERSTRESS");
    EXPECT_NEAR(number(bending->values[21]), -500, 0.5);
    EXPECT_EQ(bending->values[24], "ok");
    EXPECT_NEAR(number(bending->values[25]), 0.002551, 1e-6);
    EXPECT_NEAR(number(bending->values[27]), 1500, 0.5);

    sent_pages().clear();
    word(1, COMPRESSIVE_ALLOWABLE) = 0;
    B_SADDLE_REPORT("DO ");
    bending = page("B_MB0033");
    ASSERT_NE(bending, nullptr);
    EXPECT_EQ(bending->values[19], "---");
    EXPECT_EQ(bending->values[20], "not checked");
    EXPECT_EQ(bending->values[25], "no chart");
}

// What ends Zick's span at each saddle: a head with a depth; else the front
// tubesheet (saddle 1 of a unit with a tube side), the rear one of a fixed-
// tubesheet unit (equipment kind 1), or an end taken flat.
TEST(SaddleSpanEnd, ByDepthSaddleAndEquipmentKind) {
    struct Case {
        int saddle;
        float depth, kind;
        std::string_view text;
    };
    for (const Case c :
         {Case{1, 0, 1, "tubesheet"}, Case{2, 0, 1, "tubesheet"}, Case{1, 0, 3, "tubesheet"},
          Case{2, 0, 3, "taken flat"}, Case{2, 9.0f, 2, "formed head"}, Case{1, 0, 5, "taken flat"},
          Case{1, 6.0f, 5, "formed head"}})
        EXPECT_EQ(saddle::span_end_text(c.saddle, c.depth, c.kind), c.text)
            << c.saddle << " " << c.depth << " " << c.kind;
}

TEST(SaddleVerdict, ComparesByTheKindOfCheck) {
    using saddle::Check;
    EXPECT_EQ(saddle::verdict(100, 90, 100, Check::Above), "ok");
    EXPECT_EQ(saddle::verdict(100.5f, 90, 100, Check::Above), "OVERSTRESS");
    EXPECT_EQ(saddle::verdict(-100, -90, -100, Check::Below), "ok");
    EXPECT_EQ(saddle::verdict(-101, -90, -100, Check::Below), "OVERSTRESS");
    EXPECT_EQ(saddle::verdict(-12, 5, -10, Check::Magnitude), "OVERSTRESS");
    EXPECT_EQ(saddle::verdict(-9, 10, -10, Check::Magnitude), "ok");
}

// The rib text of the effective rib length by the number of ribs.
TEST_F(SaddleReport, RibTextByTheNumberOfRibs) {
    struct Row {
        float ribs;
        std::string text;
    };
    const Row rows[] = {{2, "2*G"},          {3, "(G-tw)+2*G"},   {4, "2*(G-tw)+2*G"},
                        {5, "3*(G-tw)+2*G"}, {6, "3*(G-tw)+3*G"}, {7, "n*(G-tw)"}};
    for (const Row& r : rows) {
        sent_pages().clear();
        word(2, 53) = r.ribs;
        B_SADDLE_REPORT("DO ");
        const test::SentPage* ribs = page("B_AC0049");
        ASSERT_NE(ribs, nullptr);
        EXPECT_EQ(ribs->values[3], r.text) << r.ribs;
    }
}

// The web and rib checks take their allowables from the saddle's yield
// strength Sy (0.6 Sy, 2/3 Sy, the AISC Fa with Fy = Sy). With Sy = 36 000
// psi a web interaction fa/Fa + fb/Fb = 1.2 > 1 is an overstress and 0.8
// holds; with no yield strength (0) none of the six checks is made and each
// says "not checked" rather than "ok"; the anchor bolts' check (its own
// material) keeps its verdict.
TEST_F(SaddleReport, ChecksWithoutAYieldStrengthSayNotChecked) {
    auto& w = engine().records.read.word;
    const auto verdicts = [&] {
        sent_pages().clear();
        B_SADDLE_REPORT("DO ");
        std::vector<std::string> v;
        for (const char* key : {"B_AC0048", "B_AC0049", "B_AC0051", "B_AC0068"}) {
            const test::SentPage* p = page(key);
            EXPECT_NE(p, nullptr) << key;
            if (p == nullptr) return v;
            for (const std::string& text : p->values)
                if (text == "ok" || text == "OVERSTRESS" || text == "not checked")
                    v.push_back(text);
        }
        return v;
    };
    w(sadrec::SADDLE_YIELD) = 36000;
    w(sadrec::SADDLE_SHEAR_ALLOWABLE) = 21600;
    w(sadrec::SADDLE_BENDING_ALLOWABLE) = 24000;
    w(sadrec::INNER_INTERACTION) = 1.2f;
    w(sadrec::OUTER_INTERACTION) = 0.8f;
    EXPECT_EQ(verdicts(), (std::vector<std::string>{"ok", "ok", "ok", "ok", "OVERSTRESS", "ok"}));
    w(sadrec::SADDLE_YIELD) = 0;
    w(sadrec::SADDLE_SHEAR_ALLOWABLE) = 0;
    w(sadrec::SADDLE_BENDING_ALLOWABLE) = 0;
    w(sadrec::INNER_INTERACTION) = 0;
    w(sadrec::OUTER_INTERACTION) = 0;
    EXPECT_EQ(verdicts(), std::vector<std::string>(6, "not checked"));
    const test::SentPage* bolts = page("B_AC0050");
    ASSERT_NE(bolts, nullptr);
    EXPECT_EQ(std::count(bolts->values.begin(), bolts->values.end(), "not checked"), 0);
}

}  // namespace
}  // namespace hx
