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
#include "reports/mawp/report_folder.h"
#include "reports/pressure/page_capture.h"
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
        B_CONE_JUNCTION_REPORT(c, "DO ", FixedText<24>("Kettle Reducer"));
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
