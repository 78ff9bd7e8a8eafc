// The pass-partition plate and longitudinal baffle pages (TEMA RCB-9.132)
// and the channel cover's flow-area page.
#include "reports/pressure/pass_plate_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/access.h"
#include "data/engine_state.h"
#include "parts/shells/plate_record.h"
#include "reports/pressure/page_capture.h"
#include "run/record_store.h"

namespace hx {
namespace {

using test::number;
using test::sent_keys;
using test::sent_pages;

class PassPlatePages : public test::PageCapture {
  protected:
    // Plate record of component c: sides 600 x 4490 mm, q = 0.5 (job's
    // pressure unit), governing edge condition 3.
    static void store_plate(int64_t c) {
        auto& w = engine().records.write;
        for (int n = 1; n <= 100; ++n) w.word(n) = 0.0f;
        w.word(13) = 0.5f;
        w.word(17) = 4490.0f;
        w.word(31) = 3.0f;
        w.word(32) = 6.0f;
        w.word(33) = 7.0f;
        int64_t status = 0;
        DSKIO(2, 1, 1, c, status);
        ZMAT(c) = 1109;
        ZTKS(c) = 10.0f;
    }
};

// The longitudinal baffle: its own key and name, the baffle's minimum
// (word 33), the pressure difference as the record holds it (0.5, no
// second unit factor), "*" at the governing edge condition 3, and no
// flow-area page after it.
TEST_F(PassPlatePages, LongitudinalBaffle) {
    ZTKS(124) = 2;
    store_plate(114);
    engine().flow_areas.word(1) = 600.0f;
    engine().flow_areas.word(8) = 1.0e4f;
    B_PASS_PLATE_REPORT("DO ", 114);
    ASSERT_EQ(sent_keys(), (std::vector<std::string>{"B_AC0143"}));
    const auto& v = sent_pages()[0].values;
    ASSERT_EQ(v.size(), static_cast<std::size_t>(kPassPlateTable.form_fields()));
    EXPECT_EQ(v[0], "Longitudinal Baffle");
    EXPECT_DOUBLE_EQ(number(v[3]), 0.5);
    EXPECT_DOUBLE_EQ(number(v[4]), 7.0);
    EXPECT_EQ(v[18], "");
    EXPECT_EQ(v[25], "");
    EXPECT_EQ(v[32], "*");
}

// The edge-support code of the plate (array 21) wins over word 31; the
// flow areas follow the last pass-partition plate (45 when both exist).
TEST_F(PassPlatePages, GoverningCodeAndFlowAreasAfterTheLastPlate) {
    store_plate(44);
    store_plate(45);
    A(21, 44) = 2;
    engine().flow_areas.word(1) = 600.0f;
    engine().flow_areas.word(8) = 1.0e4f;
    B_PASS_PLATE_REPORT("DO ", 44);
    EXPECT_EQ(sent_keys(), (std::vector<std::string>{"B_AC0040"}));
    EXPECT_EQ(sent_pages()[0].values[25], "*");
    EXPECT_EQ(sent_pages()[0].values[32], "");
    B_PASS_PLATE_REPORT("DO ", 45);
    EXPECT_EQ(sent_keys(), (std::vector<std::string>{"B_AC0040", "B_AC0040", "B_AC0136"}));
    EXPECT_EQ(sent_pages()[2].values.size(),
              static_cast<std::size_t>(kFlowAreaTable.form_fields()));
}

// A plate never calculated (no record) prints the "not calculated" page,
// no page of zeros; a plate that does not exist prints nothing.
TEST_F(PassPlatePages, PlateNotCalculatedPrintsItsNotCalculatedPage) {
    B_PASS_PLATE_REPORT("DO ", 45);
    EXPECT_TRUE(sent_pages().empty());
    ZMAT(45) = 1109;
    B_PASS_PLATE_REPORT("DO ", 45);
    EXPECT_EQ(sent_keys(), (std::vector<std::string>{"B_MB0200"}));
}

// What the page says of q and of the edge condition judged, from the plate
// record (fields: q 3, where q comes from 7, the marks 18, 25, 32, the
// edge condition judged 33, the verdict 34, the two note lines 35, 36):
// - q not given, the TEMA minimum's allowable on edge condition 1 standing
//   in, condition 1 judged by the plate's construction (a bonnet's plate):
//   the page names the stand-in and why condition 1 is judged;
// - q given, no edge condition given: the most onerous (3, the governing
//   one) is judged and no note is printed.
TEST_F(PassPlatePages, SaysWhereQComesFromAndWhichEdgeConditionIsJudged) {
    const struct {
        float q_source, stand_in, edge_source, judged;
        const char *q_text, *judged_text, *note1, *note2;
        std::size_t mark;
    } cases[] = {
        {2, 1, 2, 1, "q not given: a stand-in, see below",
         "1, plate welded on three sides (bonnet or cover)",
         "q not given: in its place stands what a plate of the TEMA minimum tm carries",
         "on edge condition 1 (the condition judged), 1.5*S*(tm-c)**2/(B*b**2)", 18},
        {2, 1, 0, 3, "q not given: a stand-in, see below",
         "3, the most onerous (the job gives none)",
         "q not given: in its place stands what a plate of the TEMA minimum tm carries",
         "on edge condition 1 (the largest of the three), 1.5*S*(tm-c)**2/(B*b**2)", 32},
        {1, 0, 0, 3, "q given", "3, the most onerous (the job gives none)", "", "", 32},
        {1, 0, 1, 2, "q given", "2, as the job gives it", "", "", 25},
    };
    for (const auto& c : cases) {
        store_plate(44);
        auto& w = engine().records.write;
        w.word(plate::Q_SOURCE) = c.q_source;
        w.word(plate::STAND_IN_CONDITION) = c.stand_in;
        w.word(plate::EDGE_SOURCE) = c.edge_source;
        w.word(plate::JUDGED_CONDITION) = c.judged;
        w.word(plate::REQUIRED_FIRST + static_cast<int>(c.judged) - 1) = 9.5f;
        int64_t status = 0;
        DSKIO(2, 1, 1, 44, status);
        test::sent_pages().clear();
        B_PASS_PLATE_REPORT("DO ", 44);
        ASSERT_EQ(sent_keys(), (std::vector<std::string>{"B_AC0040"}));
        const auto& v = sent_pages()[0].values;
        ASSERT_EQ(v.size(), static_cast<std::size_t>(kPassPlateTable.form_fields()));
        EXPECT_EQ(v[7], c.q_text);
        EXPECT_EQ(v[33], c.judged_text);
        EXPECT_EQ(v[35], c.note1);
        EXPECT_EQ(v[36], c.note2);
        EXPECT_EQ(v[c.mark], "*");
        EXPECT_EQ(v[34], "ok, t meets the required and minimum thickness");
    }
}

}  // namespace
}  // namespace hx
