// Tube spans and buckling length (B_TUBE_SPANS): end lengths, zone spans
// and the end-fixity factor k of TEMA RCB-7.24 / ASME UHX, by hand.
#include "parts/bundle/tube_spans.h"

#include <gtest/gtest.h>

#include "data/access.h"
#include "parts/shells/shells_fixture.h"

namespace hx {
namespace {

// A 120 in fixed bundle with 1 in tubesheets and no projections; end
// lengths 20 in at both ends, central baffle spacings 80 in in all.
class TubeSpans : public test::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        ZDIMB(38) = 120;
        X(202) = 1;
        A(29, 41) = 20;
        A(29, 42) = 20;
        A(29, 39) = 80;
        A(28, 40) = 20;  // central spacing added to the end zones
    }
    float span = 0, k = 0, kl = 0;
    void run() { B_TUBE_SPANS(span, k, kl, 1.0f); }
};

// Inlet span Si = (Li - front + 20) = 20 - 1 + 20 = 39 in, outlet the same.
// Central span 40 in (twice a 20 in spacing) exceeds 0.8 x 39 = 31.2: it
// governs with k = 1.0. A 30 in central span does not: span 39, k = 0.8,
// kL = 31.2 in. Under the European rules (selector 2) the factor is 0.7:
// 0.7 x 39 = 27.3 is below a 30 in central span (which governs, k = 1.0)
// and above a 25 in one (span 39, k = 0.7, kL = 27.3).
TEST_F(TubeSpans, GoverningZoneAndFactor) {
    struct Case {
        float central_span, selector, span, k, kl;
    };
    const Case cases[] = {
        {40, 1, 40, 1.0f, 40},
        {30, 1, 39, 0.8f, 31.2f},
        {30, 2, 30, 1.0f, 30},
        {25, 2, 39, 0.7f, 27.3f},
    };
    for (const Case& c : cases) {
        A(30, 40) = c.central_span;
        ZDIMG(123) = c.selector;
        run();
        EXPECT_FLOAT_EQ(span, c.span) << c.central_span << " " << c.selector;
        EXPECT_FLOAT_EQ(k, c.k);
        EXPECT_NEAR(kl, c.kl, 1e-5);
        EXPECT_FLOAT_EQ(A(31, 38), span);
        EXPECT_FLOAT_EQ(A(26, 38), kl);
    }
    EXPECT_FLOAT_EQ(ZDIMD(39), 19.0f);  // inlet spacing Li - front
    EXPECT_FLOAT_EQ(ZDIMF(39), 19.0f);  // outlet spacing Lo - rear
    EXPECT_FLOAT_EQ(A(28, 41), 20.0f);
}

// Without baffles the span is the tube length less both tube-end offsets:
// 120 - 1 - 1 = 118 in with k = 0.6; a given span of 50 in gives kL = 30.
TEST_F(TubeSpans, NoBafflesAndGivenSpan) {
    A(30, 39) = 120;
    run();
    EXPECT_FLOAT_EQ(span, 118.0f);
    EXPECT_FLOAT_EQ(k, 0.6f);
    EXPECT_NEAR(kl, 70.8f, 1e-4);
    X(1241) = 50;
    run();
    EXPECT_FLOAT_EQ(span, 50.0f);
    EXPECT_NEAR(kl, 30.0f, 1e-5);
}

// An inlet nozzle-zone spacing of 60 in (mode 2) overshoots: 1 + 60 + 80 +
// 1 > 120, so both end lengths become (120 - 80)/2 = 20 in, warning 250.
TEST_F(TubeSpans, OvershootResetsEndLengths) {
    A(29, 41) = 0;
    A(29, 42) = 0;
    A(23, 39) = 60;
    X(203) = 2;
    A(30, 40) = 30;
    run();
    EXPECT_TRUE(has_message(250));
    EXPECT_FLOAT_EQ(A(28, 41), 20.0f);
    EXPECT_FLOAT_EQ(A(28, 42), 20.0f);
    EXPECT_FLOAT_EQ(ZDIMD(39), 19.0f);
}

// U-tube bundle: no rear offset, and without supports in the bend the
// outlet span takes the bend length 3.142 R: So = Lo + U + E with
// E = Lo + 20 = 40, U = 3.142 x 2 = 6.284: 20 + 6.284 + 40 = 66.284 in.
TEST_F(TubeSpans, UBendInOutletSpan) {
    X(202) = 7;
    A(28, 38) = 2;
    A(30, 40) = 30;
    run();
    EXPECT_NEAR(A(31, 39), 66.284f, 1e-4);
    EXPECT_NEAR(span, 66.284f, 1e-4);
    EXPECT_FLOAT_EQ(k, 0.8f);
}

}  // namespace
}  // namespace hx
