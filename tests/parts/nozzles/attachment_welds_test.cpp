// The least attachment welds of UW-16(c) and Fig. UW-16.1, against hand
// values: the least throats on the nominal walls, the verdicts, and the
// fillets the calculation sizes itself meeting them.
#include "parts/nozzles/attachment_welds.h"

#include <gtest/gtest.h>

namespace hx {
namespace {

// The least attachment welds of UW-16(c) and Fig. UW-16.1 on the nominal
// walls, a throat 0.7 of its leg:
//   S1 of bem-fixed-us (t = 0.375, tn = 0.432 in): tmin = 0.375, tc =
//     min(0.25, 0.2625) = 0.25; the fillet of 0.25 in that the corroded walls
//     gave has a throat of 0.175 < 0.25: FAILS; 0.357143 in gives 0.25: OK.
//   T1 (t = 0.375, tn = 0.337 in): tmin = 0.337, tc = min(0.25, 0.2359) =
//     0.2359; the fillet of 0.212 in gives 0.1484: FAILS; 0.337 in: OK.
//   With a pad te = 0.5 in (Dp 12 in) on S1: neck to pad tmin = min(0.75,
//     0.5, 0.432) = 0.432, tc = min(0.25, 0.3024) = 0.25; pad outer tmin =
//     min(0.75, 0.5, 0.375) = 0.375, least throat 0.1875: a leg of 0.25 in
//     (0.175) FAILS, one of 0.267857 in (0.1875) is OK.
//   Millimetres (SI job, length factor 25.4): t = 10, tn = 10.97 mm: tmin =
//     10, tc = min(6.35, 7) = 6.35 mm; a fillet of 7 mm gives 4.9: FAILS.
//   The two-weld sketch "(i)" (code 11) and the hub "(g)" (16) are not
//   checked here (UW-16(d), the hub's own weld).
TEST(AttachmentWelds, LeastSizesOfUw16cOnTheNominalWalls) {
    struct Case {
        float t, tn, te, w41, w42, lf;
        int sketch;
        float tmin, tc, throat;
        bool neck_ok;
        float pad_required;
        bool pad_ok;
    };
    const Case cases[] = {
        {0.375f, 0.432f, 0, 0.25f, 0, 1, 0, 0.375f, 0.25f, 0.175f, false, 0, true},
        {0.375f, 0.432f, 0, 0.25f / 0.7f, 0, 1, 0, 0.375f, 0.25f, 0.25f, true, 0, true},
        {0.375f, 0.337f, 0, 0.212f, 0, 1, 7, 0.337f, 0.2359f, 0.1484f, false, 0, true},
        {0.375f, 0.337f, 0, 0.337f, 0, 1, 7, 0.337f, 0.2359f, 0.2359f, true, 0, true},
        {0.375f, 0.432f, 0.5f, 0.25f / 0.7f, 0.25f, 1, 0, 0.432f, 0.25f, 0.25f, true, 0.1875f,
         false},
        {0.375f, 0.432f, 0.5f, 0.25f / 0.7f, 0.1875f / 0.7f, 1, 0, 0.432f, 0.25f, 0.25f, true,
         0.1875f, true},
        {10, 10.97f, 0, 7, 0, 25.4f, 0, 10, 6.35f, 4.9f, false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w41);
        OpeningInput in;
        in.t = c.t;
        in.tn = c.tn;
        in.c = in.cn = 0.125f * c.lf;  // the allowances take nothing off
        in.te = c.te;
        in.Dp = c.te > 0 ? 12 : 0;
        in.w41 = c.w41;
        in.w42 = c.w42;
        in.sketch = c.sketch;
        const AttachmentWelds w = uw16_attachment_welds(in, c.lf);
        EXPECT_TRUE(w.neck);
        EXPECT_NEAR(w.tmin, c.tmin, 1e-5);
        EXPECT_NEAR(w.tc, c.tc, 1e-4);
        EXPECT_NEAR(w.throat, c.throat, 1e-4);
        EXPECT_EQ(w.neck_ok, c.neck_ok);
        EXPECT_EQ(w.pad, c.te > 0);
        EXPECT_NEAR(w.pad_required, c.pad_required, 1e-5);
        EXPECT_EQ(w.pad_ok, c.pad_ok);
        EXPECT_EQ(w.ok(), c.neck_ok && c.pad_ok);
        // The least fillet the calculation sizes itself meets the check.
        in.w41 = uw16_neck_leg(in, c.lf);
        in.w42 = c.te > 0 ? pad_fillet_leg(in.te, in.t, c.lf) : 0;
        EXPECT_TRUE(uw16_attachment_welds(in, c.lf).ok());
    }
    OpeningInput two;
    two.t = 0.375f;
    two.tn = 0.432f;
    two.w41 = 0.1f;
    for (int sketch : {11, 16}) {
        two.sketch = sketch;
        EXPECT_FALSE(uw16_attachment_welds(two, 1).neck) << sketch;
        EXPECT_TRUE(uw16_attachment_welds(two, 1).ok()) << sketch;
    }
}

}  // namespace
}  // namespace hx
