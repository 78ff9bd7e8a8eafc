// The neck-check pages of the reinforcement report: the check's own words on
// the pages, an index equal to its limit meets it, an index that misses its
// limit is marked, and a check that stopped before its geometry prints
// nothing.
#include <gtest/gtest.h>

#include "data/record_word_ref.h"
#include "parts/nozzles/neck_check.h"
#include "reports/nozzles/nozzle_page_fixture.h"
#include "reports/nozzles/reinforcement_pages.h"

namespace hx::test {
namespace {

class NeckCheckPages : public NozzlePages {
  protected:
    static float& pad(int n) {
        return word_written(engine().records.read.word, n <= 80 ? 170 + n : n + 50);
    }
    static void send() {
        reinf::ReinfFrame f;
        f.mode = "DO ";
        f.sketch_label = "(a)";
        reinf::send_ratio_check_pages(f);
    }
};

// Shell Dm = 40 in, T' = 0.5 in, tr = 0.4 in; neck do = 8.625 in,
// tn = 0.5 in. By hand:
//   dm = 8.125; rho = 8.125/40 = 0.203125; Dm/T' = 80
//   lambda = rho*sqrt(80) = 1.81681; r = tn/T' = 1 (c1 = 162, c2 = 210)
//   i1 = (1.25*1.81681 + 2 + 2*0.203125^1.5*1) / (1*sqrt(0.203125) + 1)
//      = (2.27101 + 2 + 0.18310)/(0.45069 + 1) = 4.45411/1.45069 = 3.07034
//   limit1 = 2.95*0.5/0.4 = 3.6875: met, no mark
//   i2 = (((228*0.203125 + 162)*1 + 210)*1.81681 + 155)
//        / ((108*1.81681 + 228*0.041260 + 228)*1.81681 + 152)
//      = (418.3125*1.81681 + 155)/(433.6222*1.81681 + 152)
//      = 915.0 / 939.8 = 0.97361
//   limit2 = (0.93 + 0.005*1.81681)*0.4/0.5 = 0.75127: met, no mark
TEST_F(NeckCheckPages, HandIndicesPrintWithoutMarks) {
    const NeckIndices n = neck_indices(40, 0.5f, 8.625f, 0.5f, 0.4f);
    ASSERT_TRUE(n.applicable);
    EXPECT_NEAR(n.i1, 3.0703, 0.001);
    EXPECT_NEAR(n.limit1, 3.6875, 0.0001);
    EXPECT_NEAR(n.i2, 0.9736, 0.001);
    EXPECT_NEAR(n.limit2, 0.7513, 0.0001);
    // The words as the check stores them.
    pad(403) = 0.5f;
    pad(404) = 0.5f;
    pad(407) = n.lambda;
    pad(409) = n.i1;
    pad(410) = n.i2;
    pad(427) = n.limit1;
    pad(428) = n.limit2;
    send();
    ASSERT_EQ(sent_keys(), (std::vector<std::string>{"B_AC0132", "B_AC0133", "B_AC0134"}));
    const std::vector<std::string>& v = sent_pages()[2].values;
    ASSERT_EQ(v.size(), 6u);
    EXPECT_NEAR(number(v[0]), 3.070, 0.001);
    EXPECT_NEAR(number(v[1]), 3.688, 0.001);
    EXPECT_NEAR(number(v[2]), 0.9736, 0.001);
    EXPECT_NEAR(number(v[3]), 0.7513, 0.001);
    EXPECT_EQ(v[4], "");
    EXPECT_EQ(v[5], "");
    EXPECT_NEAR(number(sent_pages()[0].values[10]), 1.8168, 0.001);  // lambda
}

// i1 equal to its limit meets it; i2 below its limit by 0.001 is marked.
TEST_F(NeckCheckPages, EqualMeetsAndAMissIsMarked) {
    pad(404) = 0.5f;
    pad(409) = 3.5f;
    pad(427) = 3.5f;
    pad(410) = 0.8f;
    pad(428) = 0.801f;
    send();
    const std::vector<std::string>& v = sent_pages().at(2).values;
    EXPECT_EQ(v[4], "");
    EXPECT_EQ(v[5], "Second index below its limit: the neck check is not met");
}

// The check stopped before the geometry: no page.
TEST_F(NeckCheckPages, NoGeometryNoPages) {
    send();
    EXPECT_TRUE(sent_pages().empty());
}

}  // namespace
}  // namespace hx::test
