// The thickness ratio tr E* / (tn - c) of UCS-66(b)(1)(a) behind the MDMT
// reduction: a tubesheet's requirement by the rule that governs it, with
// that rule's allowances, and a Division 2 formed head's requirement by
// VIII-2 4.3.7. Expected values are worked by hand in the comments.
#include <gtest/gtest.h>

#include "data/access.h"
#include "data/engine_state.h"
#include "material/min_design_metal_temp.h"
#include "parts/shells/shells_fixture.h"
#include "run/record_store.h"

namespace hx {
namespace {

class MdmtRatio : public test::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        use_scratch_folder();
    }
    // The ratio data of component i after B_MDMT_COMP_DATA.
    struct Ratio {
        float tr, tn, c, ratio;
    };
    static Ratio ratio_of(int64_t i) {
        float r = 0, u = 0;
        B_MDMT_COMP_DATA(static_cast<float>(i), r, u);
        auto& d = engine().mdmt_ratio;
        return {d.value(4, i), d.value(6, i), d.value(7, i), d.value(8, i)};
    }
    // The front tubesheet of a U-tube exchanger: a 54 mm plate, 3 mm
    // corrosion allowance on each face, a 5 mm pass-partition groove; TEMA
    // asks 44.85 mm without allowances, UHX-12 45.77 mm in the corroded
    // condition and 48.77 mm new.
    static void utube_front(float method) {
        ZTKS(125) = 2;
        X(202) = 7;
        ZDIMI(123) = method;
        ZTKS(11) = 54;
        ZDIMA(129) = 3;
        ZDIMA(130) = 3;
        ZDIMC(11) = 5;
        ZDIMG(15) = 44.85f;
        engine().tsheet_results.utube_ran = true;
        engine().utube_ts_results.word(ut::RequiredThk) = 45.77f;
        engine().utube_ts_results.word(ut::RequiredThk + 1) = 48.77f;
    }
};

// Each rule's ratio with its own allowances (TEMA RCB-7.1 adds the shell-side
// allowance and the deeper of the tube-side one and the groove; UHX-12
// works h less both faces' allowances):
//   TEMA: 44.85 / (54 - 3 - max(3, 5)) = 44.85 / 46 = 0.975;
//   UHX-12: the larger of 45.77 and 48.77 - 6 = 42.77, 45.77 / (54 - 6) =
//   45.77 / 48 = 0.95354.
// Item 1023: 1 the ASME rule, 2 TEMA, 3 both, the larger ratio (TEMA), 4
// the smaller (UHX-12). Without the groove TEMA leaves 54 - 6 = 48: 44.85 /
// 48 = 0.934375, and with both rules UHX-12 governs. A clad plate counts no
// allowance: 44.85 / 54 = 0.83056, 45.77 / 54 = 0.84759, UHX-12 governs.
TEST_F(MdmtRatio, UtubeTubesheetTakesTheRuleThatGoverns) {
    const struct {
        float method, groove, clad, tr, c, ratio;
    } cases[] = {
        {1, 5, 0, 45.77f, 6, 0.95354f}, {2, 5, 0, 44.85f, 8, 0.975f},
        {3, 5, 0, 44.85f, 8, 0.975f},   {4, 5, 0, 45.77f, 6, 0.95354f},
        {3, 0, 0, 45.77f, 6, 0.95354f}, {3, 5, 10, 45.77f, 0, 0.84759f},
    };
    for (const auto& c : cases) {
        utube_front(c.method);
        ZDIMC(11) = c.groove;
        ZTKS(15) = c.clad;
        const Ratio r = ratio_of(11);
        EXPECT_FLOAT_EQ(r.tr, c.tr) << c.method << " " << c.groove << " " << c.clad;
        EXPECT_FLOAT_EQ(r.c, c.c) << c.method;
        EXPECT_FLOAT_EQ(r.tn, 54.0f);
        EXPECT_NEAR(r.ratio, c.ratio, 1e-5f) << c.method << " " << c.groove;
    }
}

// The fixed tubesheet of bem-fixed-us: UHX-13 sized the plate at 2.0625 in
// (its shell stress governs; the analysis has no closed-form requirement),
// so tr = 2.0625 - 0.125 - 0.125 = 1.8125 in against tn - c = 2.0625 -
// 0.25 = 1.8125 in: ratio 1. TEMA's 1.1875 in with its allowances, 1.1875 /
// (2.0625 - 0.125 - 0.1875) = 0.67857, is the smaller: with both rules
// (item 1023 = 3) the ratio is 1, no reduction.
TEST_F(MdmtRatio, FixedTubesheetTakesTheUhx13Plate) {
    ZTKS(125) = 1;
    ZDIMI(123) = 3;
    ZTKS(11) = 2.0625f;
    ZDIMA(129) = ZDIMA(130) = 0.125f;
    ZDIMC(11) = 0.1875f;
    ZDIMG(15) = 1.1875f;
    engine().uhx_fixed_results.ran[0] = true;
    engine().uhx_fixed_results.thickness[0] = 2.0625f;
    const Ratio r = ratio_of(11);
    EXPECT_FLOAT_EQ(r.tr, 1.8125f);
    EXPECT_FLOAT_EQ(r.tn, 2.0625f);
    EXPECT_FLOAT_EQ(r.c, 0.25f);
    EXPECT_FLOAT_EQ(r.ratio, 1.0f);
    // TEMA alone (item 1023 = 2).
    ZDIMI(123) = 2;
    EXPECT_NEAR(ratio_of(11).ratio, 0.67857f, 1e-5f);
}

// The floating-head exchanger's front tubesheet: UHX-14 asks 35.9581 mm for
// its governing case (word 385 of the record of component 15), TEMA 31.0993
// mm; a 42 mm plate, 3 mm on each face, a 5 mm groove:
//   TEMA 31.0993 / (42 - 8) = 0.91469, UHX-14 35.9581 / (42 - 6) = 0.99884:
//   with both rules UHX-14 governs.
TEST_F(MdmtRatio, FloatingTubesheetTakesTheUhx14Requirement) {
    ZTKS(125) = 3;
    X(202) = 5;
    ZDIMI(123) = 3;
    ZTKS(11) = 42;
    ZDIMA(129) = ZDIMA(130) = 3;
    ZDIMC(11) = 5;
    ZDIMG(15) = 31.0993f;
    auto& w = engine().records.write;
    for (int n = 1; n <= 500; ++n) w.word(n) = 0.0f;
    w.word(385) = 35.9581f;
    int64_t status = 0;
    DSKIO(2, 1, 5, 15, status);
    const Ratio r = ratio_of(11);
    EXPECT_FLOAT_EQ(r.tr, 35.9581f);
    EXPECT_FLOAT_EQ(r.c, 6.0f);
    EXPECT_NEAR(r.ratio, 0.99884f, 1e-5f);
}

// A 2:1 ellipsoidal front cover, 0.375 in as built, c = 0.125 in, E = 0.85:
// UG-32 asks 0.142815 in without allowances (record 1 word 44), VIII-2 4.3.7
// 0.128171 in (record 3 word 14). In a Division 2 job the ratio takes 4.3.7:
// 0.128171 (0.85) / (0.375 - 0.125) = 0.43578; in a Division 1 job UG-32:
// 0.142815 (0.85) / 0.25 = 0.48557. A head the 4.3.7 rule could not rate
// (its limit message in record 3 word 92) takes no thickness ratio (1).
TEST_F(MdmtRatio, DivisionTwoHeadTakesItsOwnRequirement) {
    ZMAT(5) = 1109;
    ZTYP(5) = 2;
    ZTKS(5) = 0.375f;
    const struct {
        float division, limit, ratio;
    } cases[] = {{2, 0, 0.43578f}, {1, 0, 0.48557f}, {2, 3931, 1.0f}};
    for (const auto& c : cases) {
        auto& w = engine().records.write;
        for (int n = 1; n <= 300; ++n) w.word(n) = 0.0f;
        w.word(2) = 0.85f;
        w.word(4) = 0.375f;
        w.word(13) = 0.125f;
        w.word(44) = 0.142815f;
        w.word(214) = 0.128171f;
        w.word(292) = c.limit;
        int64_t status = 0;
        DSKIO(2, 1, 3, 5, status);
        X(1109) = c.division;
        EXPECT_NEAR(ratio_of(5).ratio, c.ratio, 1e-5f) << c.division << " " << c.limit;
    }
}

// The pressure ratio of a nozzle flange rated by its class compares its
// side's design pressure (further component array 16) with its rating, the
// flange's MAWP new and cold: 150 / 285 = 0.52632; another part its MAWP hot
// and corroded with its MAWP new and cold.
TEST_F(MdmtRatio, NozzleFlangeComparesItsDesignPressure) {
    engine().mawp.value(3, 81) = 230;
    engine().mawp.value(6, 81) = 285;
    A(16, 81) = 150;
    float p = 0;
    B_MDMT_PRESS_RATIO(81, p);
    EXPECT_TRUE(mdmt_ratio_takes_design_pressure(81));
    EXPECT_NEAR(p, 0.52632f, 1e-5f);
    EXPECT_FLOAT_EQ(engine().mdmt_ratio.value(2, 81), 150.0f);
    A(16, 81) = 0;
    B_MDMT_PRESS_RATIO(81, p);
    EXPECT_FALSE(mdmt_ratio_takes_design_pressure(81));
    EXPECT_NEAR(p, 230.0f / 285.0f, 1e-6f);
}

}  // namespace
}  // namespace hx
