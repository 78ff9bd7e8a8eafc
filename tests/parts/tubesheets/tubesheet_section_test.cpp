// The corrosion allowance of one side of a tubesheet as the section driver
// chooses it.
#include "parts/tubesheets/tubesheet_section.h"

#include <gtest/gtest.h>

#include "data/access.h"
#include "data/engine_state.h"

namespace hx {
namespace {

struct AllowanceRow {
    float entered, exchanger, material_default;
    bool none;
    float want;
    const char* what;
};

// Carbon steel of class R has a material default of 1/8 in = 3.175 mm;
// stainless steel has none (0).
constexpr AllowanceRow kRows[] = {
    {0, 3.0f, 3.175f, false, 3.0f, "exchanger allowance, material has a default"},
    {0, 3.0f, 0.0f, false, 0.0f, "no material default: none taken over"},
    {0, 0.0f, 3.175f, false, 3.175f, "no exchanger value: the material default"},
    {1.5f, 3.0f, 3.175f, false, 1.5f, "entered for the tubesheets"},
    {-1.0f, 3.0f, 3.175f, false, 0.0f, "-1 entered: none, whatever the defaults"},
    {1.5f, 3.0f, 3.175f, true, 0.0f, "clad tube side: none"},
};

TEST(TubesheetSideAllowance, ByInputsAndDefaults) {
    for (const AllowanceRow& r : kRows)
        EXPECT_EQ(tubesheet_side_allowance(r.entered, r.exchanger, r.material_default, r.none),
                  r.want)
            << r.what;
}

}  // namespace
}  // namespace hx

namespace hx {
namespace {

struct CladRow {
    float total, cladding, credit, item1118;
    float want_total, want_base, want_credit;
};

// Step 1 mm (RUN_CONTROL cell 1):
//   no cladding: totals = ZTKS = 40
//   item 1118 = 2: total 40 + 8 = 48, base 40, credit the whole 8
//   credit factor 0.5: base = 40 - 0.5 x 8 = 36, credit 4, total 36 + 8 = 44
//   credit factor 0.3: base = 40 - 2.4 = 37.6 -> 38 (rounded up), credit 2.4,
//                      total 38 + 8 = 46
constexpr CladRow kClad[] = {
    {40, 0, 0.5f, 0, 40, 40, 0},
    {40, 8, 0.5f, 2, 48, 40, 8},
    {40, 8, 0.5f, 0, 44, 36, 4},
    {40, 8, 0.3f, 0, 46, 38, 2.4f},
};

TEST(TubesheetCladdingTotals, BaseCreditAndTotal) {
    const float saved[] = {ZTKS(12), ZTKS(16),  A(31, 10), X(1118),
                           RC(1),    A(25, 16), A(26, 16), A(27, 16)};
    RC(1) = 1.0f;
    for (const CladRow& r : kClad) {
        ZTKS(12) = r.total;
        ZTKS(16) = r.cladding;
        A(31, 10) = r.credit;
        X(1118) = r.item1118;
        A(27, 16) = 0;
        tubesheet_cladding_totals(12);
        EXPECT_FLOAT_EQ(A(25, 16), r.want_total) << "credit " << r.credit;
        EXPECT_FLOAT_EQ(A(26, 16), r.want_base) << "credit " << r.credit;
        EXPECT_FLOAT_EQ(A(27, 16), r.want_credit) << "credit " << r.credit;
    }
    ZTKS(12) = saved[0];
    ZTKS(16) = saved[1];
    A(31, 10) = saved[2];
    X(1118) = saved[3];
    RC(1) = saved[4];
    A(25, 16) = saved[5];
    A(26, 16) = saved[6];
    A(27, 16) = saved[7];
}

}  // namespace
}  // namespace hx

namespace hx {
namespace {

struct CladDefaultRow {
    float tema_class, item_333, entered_ct, groove;
    float want;
    const char* what;
};

// SI cells: 2 = 3 mm, 6 = 8 mm, 19 = 5 mm; joint type 3 (expanded).
//   class R: 8 mm; with 2 mm entered tube-side allowance 8 + 2 = 10
//   class B (2): 5 mm, but at least 3 + groove 6 = 9
//   item 333 = 2: 10 mm, + 2 = 12
constexpr CladDefaultRow kCladDefault[] = {
    {3, 0, 0, 5, 8, "class R"},
    {3, 0, 2, 5, 10, "plus the entered tube-side allowance"},
    {2, 0, 0, 6, 9, "class B, at least 1/8 in plus the groove"},
    {3, 2, 2, 5, 12, "item 333 = 2"},
};

TEST(TubesheetCladdingDefault, ByClassAndInputs) {
    for (const CladDefaultRow& r : kCladDefault) {
        reset_run_state(engine());
        RC(2) = 3;
        RC(6) = 8;
        RC(19) = 5;
        RC(100) = 25.4f;
        ZDIMD(38) = 3;
        ZMAT(123) = r.tema_class;
        X(333) = r.item_333;
        ZOD(130) = r.entered_ct;
        EXPECT_EQ(default_cladding_thickness(r.groove), r.want) << r.what;
    }
    reset_run_state(engine());
}

}  // namespace
}  // namespace hx
