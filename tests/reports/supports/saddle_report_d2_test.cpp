// The Division 2 saddle pages: the figure and shear page by the saddle
// positions, the ring pages, the head page, the horn formula by L against
// 8 Rm and by the wear plate, and the moments in thousands in SI.
#include "reports/supports/saddle_report_d2.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/access.h"
#include "data/engine_state.h"
#include "reports/pressure/report_folder.h"

namespace hx {
namespace {

using test::number;
using test::sent_keys;
using test::sent_pages;

class SaddleReportD2 : public test::WriterTest {
  protected:
    // A check that ran in US units.
    void SetUp() override {
        WriterTest::SetUp();
        engine().div2_saddle.flag = 1;
    }
    static float& w(int n) { return engine().div2_saddle.word(n); }
    static const test::SentPage* page(const std::string& key) {
        for (const test::SentPage& p : sent_pages())
            if (p.key == key) return &p;
        return nullptr;
    }
};

TEST_F(SaddleReportD2, PagesBySaddlePositionAndRings) {
    struct Row {
        float ratio1, ratio2, rings;
        std::vector<std::string> keys;
    };
    const std::vector<std::string> tail{"B_NP0021", "B_NP0013", "B_NP0014", "B_NP0015"};
    const Row rows[] = {
        {0.6f, 0.4f, 0, {"B_NP0006", "B_NP0007", "B_NP0010", "B_NP0012", "B_NP0016", "B_NP0017"}},
        {0.6f, 0.6f, 0, {"B_NP0005", "B_NP0007", "B_NP0009", "B_NP0012", "B_NP0016", "B_NP0017"}},
        {0.5f, 0.5f, 0, {"B_NP0004", "B_NP0007", "B_NP0010", "B_NP0012", "B_NP0016", "B_NP0017"}},
        {0.6f,
         0.6f,
         2,
         {"B_NP0004", "B_NP0007", "B_NP0008", "B_NP0012", "B_NP0016", "B_NP0019", "B_NP0020"}},
        {0.6f, 0.6f, 3, {"B_NP0005", "B_NP0007", "B_NP0009", "B_NP0012", "B_NP0016"}},
    };
    for (const Row& r : rows) {
        sent_pages().clear();
        w(27) = r.ratio1;
        w(28) = r.ratio2;
        w(138) = r.rings;
        B_SADDLE_REPORT_D2("DO ");
        std::vector<std::string> keys{"B_NP0001", "B_NP0002", "B_NP0003"};
        keys.insert(keys.end(), r.keys.begin(), r.keys.end());
        keys.insert(keys.end(), tail.begin(), tail.end());
        EXPECT_EQ(sent_keys(), keys) << r.ratio1 << " " << r.ratio2 << " " << r.rings;
    }
}

// The head page comes with a head stress and a head type of 2 or 3.
TEST_F(SaddleReportD2, HeadPageByHeadType) {
    w(145) = 12000;
    w(129) = 2;
    B_SADDLE_REPORT_D2("DO ");
    const test::SentPage* head = page("B_NP0011");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->values[0], "K4*Q/(Rm*th)+(P*Ri/(2*th))*(Ri/h2)");
    EXPECT_EQ(head->values[1], "(4.15.18)");
    EXPECT_EQ(head->values[5], "-");  // no 1.25 Sh given
    sent_pages().clear();
    w(129) = 1;
    B_SADDLE_REPORT_D2("DO ");
    EXPECT_EQ(page("B_NP0011"), nullptr);
}

// L = 8 Rm exactly takes the long-vessel horn formula; a wear plate of
// exactly twice the shell thickness is not thick (the "r" form).
TEST_F(SaddleReportD2, HornFormulaByLengthAndWearPlate) {
    struct Row {
        float L, tr;
        std::string key, text, number, marks;
    };
    const Row rows[] = {
        {96, 0, "B_NP0017", "sigma7 = -Q/(4*t*(b+x1+x2))-3*K7*Q/(2*t**2)", "(4.15.24)", ""},
        {95, 0, "B_NP0017", "sigma7* = -Q/(4*t*(b+x1+x2))-12*K7*Q*Rm/(L*t**2)", "(4.15.25)", "*"},
        {96, 0.5f, "B_NP0018", "sigma7,r = -Q/(4*(t+Eta*tr)*b1m)-3*K7*Q/(2*(t+Eta*tr)**2)",
         "(4.15.27)", "r"},
        {95, 0.6f, "B_NP0018", "sigma7,1* = -Q/(4*t*(b+x1+x2))-12*K7,1*Q*Rm/(L*t**2)", "(4.15.31)",
         "1*"},
    };
    for (const Row& r : rows) {
        sent_pages().clear();
        w(16) = 0.25f;
        w(18) = r.L;
        w(167) = 96;
        w(22) = r.tr;
        B_SADDLE_REPORT_D2("DO ");
        const test::SentPage* horn = page(r.key);
        ASSERT_NE(horn, nullptr) << r.key;
        EXPECT_EQ(horn->values[0], r.text);
        EXPECT_EQ(horn->values[1], r.number);
        const std::string marks =
            r.key == "B_NP0017" ? horn->values[9] : horn->values[9] + horn->values[10];
        EXPECT_EQ(marks, r.marks);
    }
}

// Moments: as stored in US units, in thousands in SI (N mm to N m shown as
// thousands): M1 = -2 500 000 prints as -2500.
TEST_F(SaddleReportD2, MomentsInThousandsOutsideUsUnits) {
    w(31) = -2500000;
    engine().div2_saddle.flag = 2;
    B_SADDLE_REPORT_D2("DO ");
    EXPECT_DOUBLE_EQ(number(page("B_NP0002")->values[9]), -2500);
    sent_pages().clear();
    engine().div2_saddle.flag = 1;
    B_SADDLE_REPORT_D2("DO ");
    EXPECT_DOUBLE_EQ(number(page("B_NP0002")->values[9]), -2500000);
}

// A check that never ran prints the page that says so, not zeros.
TEST_F(SaddleReportD2, CheckNeverRunGetsTheNotCalculatedPage) {
    engine().div2_saddle.flag = 0;
    B_SADDLE_REPORT_D2("DO ");
    ASSERT_EQ(sent_keys(), std::vector<std::string>{"B_MB0200"});
    EXPECT_EQ(sent_pages()[0].values[1], "Division 2 saddle check: not calculated");
}

}  // namespace
}  // namespace hx
