#include "parts/flanges/gasket_seat_width.h"

#include "data/access.h"
#include "parts/flanges/flange_fixture.h"

namespace hx::test {
namespace {

using GasketSeatWidth = FlangeCalcTest;

struct SeatCase {
    const char* what;
    float n;
    int64_t sketch, column;
    float w, thick, kind;
    int64_t sketch_out, column_out;
    float w_out, b0, b;
};

// ASME VIII-1 Table 2-5.2 by hand, N = 1 in unless said;
// b = b0 for b0 <= 1/4 in, else 0.5 sqrt(b0).
TEST_F(GasketSeatWidth, Table2_5_2BySketchAndColumn) {
    const SeatCase cases[] = {
        // 1a/1b: b0 = N/2 = 0.5 -> b = 0.5 sqrt(0.5) = 0.35355
        {"1a column II", 1, 1, 2, 0, 0, 0, 1, 2, 0, 0.5f, 0.35355f},
        // N = 0.5: b0 = 0.25 exactly -> b = b0 = 0.25
        {"1a at the 1/4 in limit", 0.5f, 2, 1, 0, 0, 0, 2, 1, 0, 0.25f, 0.25f},
        // 1c/1d: w = 0.5, T = 0.125: b0 = min((w + T)/2, (w + N)/4)
        //      = min(0.3125, 0.375) = 0.3125 -> b = 0.5 sqrt(0.3125) = 0.27951
        {"1c", 1, 3, 2, 0.5f, 0.125f, 0, 3, 2, 0.5f, 0.3125f, 0.27951f},
        // 1c with w = 2 > N: w limited to N = 1; min((1 + 2)/2, 2/4) = 0.5
        {"1c with wide face", 1, 4, 1, 2.0f, 2.0f, 0, 4, 1, 1.0f, 0.5f, 0.35355f},
        // 2 (column I): w = 0.25 <= N/2: (w + N)/4 = 0.3125
        {"2 column I", 1, 5, 1, 0.25f, 0, 0, 5, 1, 0.25f, 0.3125f, 0.27951f},
        // 2 (column II): (w + 3N)/8 = (0.25 + 3)/8 = 0.40625 -> b = 0.31869
        {"2 column II", 1, 5, 2, 0.25f, 0, 0, 5, 2, 0.25f, 0.40625f, 0.31869f},
        // 3: N/4 and 3N/8
        {"3 column I", 1, 6, 1, 0, 0, 0, 6, 1, 0, 0.25f, 0.25f},
        {"3 column II", 1, 6, 2, 0, 0, 0, 6, 2, 0, 0.375f, 0.30619f},
        // 4: 3N/8 and 7N/16 = 0.4375 -> b = 0.33072
        {"4 column I", 1, 7, 1, 0, 0, 0, 7, 1, 0, 0.375f, 0.30619f},
        {"4 column II", 1, 7, 2, 0, 0, 0, 7, 2, 0, 0.4375f, 0.33072f},
        // 5: N/4 and 3N/8
        {"5 column II", 1, 8, 2, 0, 0, 0, 8, 2, 0, 0.375f, 0.30619f},
        // 6 (ring joint): b0 = w/8 = 0.5/8 = 0.0625
        {"6", 1, 9, 1, 0.5f, 0, 0, 9, 1, 0.5f, 0.0625f, 0.0625f},
        // gasket kind 3 forces sketch 6 column I; w = 0 becomes N: 1/8
        {"ring joint kind", 1, 2, 2, 0, 0, 3, 9, 1, 1.0f, 0.125f, 0.125f},
        // sketch 10 becomes 1; code 11 is accepted: N/2
        {"sketch out of range", 1, 10, 1, 0, 0, 0, 1, 1, 0, 0.5f, 0.35355f},
    };
    for (const SeatCase& c : cases) {
        int64_t sketch = c.sketch, column = c.column;
        float w = c.w, b0 = -1, b = -1;
        B_GASKET_SEAT_WIDTH(c.n, sketch, column, w, c.thick, c.kind, b0, b);
        EXPECT_EQ(sketch, c.sketch_out) << c.what;
        EXPECT_EQ(column, c.column_out) << c.what;
        EXPECT_FLOAT_EQ(w, c.w_out) << c.what;
        EXPECT_NEAR(b0, c.b0, 1e-5f) << c.what;
        EXPECT_NEAR(b, c.b, 1e-5f) << c.what;
    }
    EXPECT_TRUE(messages().empty());
}

// Sketch 6 in column II is not in Table 2-5.2: warning 324 with the pair,
// note 328, and sketch 1a column II is used (b0 = N/2).
TEST_F(GasketSeatWidth, PairOutsideTheTableFallsBackToSketch1ColumnII) {
    int64_t sketch = 9, column = 2;
    float w = 0.5f, b0 = 0, b = 0;
    B_GASKET_SEAT_WIDTH(0.4f, sketch, column, w, 0, 0, b0, b);
    EXPECT_EQ(sketch, 1);
    EXPECT_EQ(column, 2);
    EXPECT_FLOAT_EQ(b0, 0.2f);
    ASSERT_EQ(message_numbers(), (std::vector<int>{324, 328}));
    EXPECT_EQ(message(324).value1, 9);
    EXPECT_EQ(message(324).value2, 2);
}

// A column index outside I and II (7) is refused with the pair and the
// gasket is taken as sketch 1a, column II; the routine reads no table row
// with it.
TEST_F(GasketSeatWidth, OutOfRangeColumnIsReportedAndReplaced) {
    int64_t sketch = 3, column = 7;
    float w = 0.5f, b0 = 0, b = 0;
    B_GASKET_SEAT_WIDTH(0.4f, sketch, column, w, 0.1f, 0, b0, b);
    EXPECT_EQ(sketch, 1);
    EXPECT_EQ(column, 2);
    EXPECT_FLOAT_EQ(b0, 0.2f);
    const std::vector<Message> m = messages();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0], (Message{324, "Warning", 17, 3.0f, 7.0f}));
    EXPECT_EQ(m[1].number, 328);
}

// Millimetre job: b0 = 10 mm is above 0.25 x 25.4 = 6.35 mm: the SI form of
// Appendix 2 Table 2-5.2, b = 2.5 sqrt(b0) = 2.5 x 3.16228 = 7.906 mm (the
// inch rule converted, 0.5 x 25.4 x sqrt(10/25.4) = 7.969 mm, is not the
// code's SI value).
TEST_F(GasketSeatWidth, MillimetreJobUsesTheSiFormOfTheCode) {
    RC(100) = 25.4f;
    int64_t sketch = 1, column = 1;
    float w = 0, b0 = 0, b = 0;
    B_GASKET_SEAT_WIDTH(20, sketch, column, w, 0, 0, b0, b);
    EXPECT_FLOAT_EQ(b0, 10);
    EXPECT_NEAR(b, 7.906f, 0.001f);
}

}  // namespace
}  // namespace hx::test
