// The UHX-14 load-case table of a floating-head tubesheet: per load case
// (UHX-14.4: cases 1 to 4 of the design pressures, 5 to 8 with the thermal
// terms) the pressures Ps, Pt and Pe, Q2, Q3, Fm, the bending stress and its
// limit, the required thicknesses and, for the stationary tubesheet, the
// shear stress and its limit, with "***" over the case that needs the
// thickest plate and the verdict of the governing bending check.
#include <array>
#include <cmath>
#include <string>

#include "data/access.h"
#include "data/engine_state.h"
#include "data/uhx_float_cases.h"
#include "reports/page/page_texts.h"
#include "reports/tubesheets/float_ts_report.h"

namespace hx {

namespace ufr = uhx_float_record;

namespace {

enum : int { kCell };
enum : int { kBoltText, kMark, kVerdict };

constexpr std::array<PageField, 2> kUnits{unit_name("D00L28"), unit_name("D00L01")};
constexpr std::array<PageField, 1> kBoltHeading{txt(kBoltText, "W00L09")};
constexpr std::array<PageField, 1> kBoltNone{lit("W00L01", " ")};
constexpr std::array<PageField, 1> kMarkCell{txt(kMark, "W00L03")};
constexpr std::array<PageField, 1> kVerdict80{txt(kVerdict, "W00L80")};
constexpr std::array<PageField, 1> kNoVerdict{lit("W00L01", " ")};
constexpr std::array<PageField, 1> kZeroText{lit("W00L01", "0")};
constexpr std::array<PageField, 1> kCell0000{val(kCell, "E00L0000")};
constexpr std::array<PageField, 1> kCell1100{val(kCell, "E00L1100")};
constexpr std::array<PageField, 1> kCell3300{val(kCell, "E00L3300")};
constexpr std::array<PageField, 1> kCell1200{val(kCell, "E00L1200")};
constexpr std::array<PageField, 1> kCell0100{val(kCell, "E00L0100")};
constexpr std::array<PageField, 1> kCell8200{val(kCell, "E00L8200")};

// Rows of the table: quantity and its field; the shear rows only for the
// stationary tubesheet.
struct Row {
    int quantity;
    FieldBlock cell;
    bool front_only;
};
const std::array<Row, 11> kRows{{{ufc::Q3, kCell3300, false},
                                 {ufc::FM_MAX, kCell3300, false},
                                 {ufc::PT, kCell1200, false},
                                 {ufc::PS, kCell1200, false},
                                 {ufc::PE, kCell1200, false},
                                 {ufc::SIGMA, kCell0100, false},
                                 {ufc::SIGMA_ALLOWABLE, kCell0100, false},
                                 {ufc::H_BENDING, kCell8200, false},
                                 {ufc::TAU, kCell0100, true},
                                 {ufc::TAU_ALLOWABLE, kCell0100, true},
                                 {ufc::H_SHEAR, kCell8200, true}}};

// Head: units and the bolt-load heading; tail: the verdict. Rows: marks,
// Q2 and the bolt load, the rows above, the thickness h.
constexpr std::array<PageField, 3> kHead{unit_name("D00L28"), unit_name("D00L01"),
                                         lit("W00L01", " ")};
constexpr std::array<FieldBlock, 1> kHeadBlocks{kHead};
constexpr std::array<FieldBlock, 1> kTailBlocks{kVerdict80};
constexpr std::array<std::string_view, 1> kFront4{"B_MB0002"};
constexpr std::array<std::string_view, 1> kRear4{"B_MA0064"};
constexpr std::array<std::string_view, 1> kFront8{"B_MB0116"};
constexpr std::array<std::string_view, 1> kRear8{"B_MB0117"};

// The first case whose value is above every earlier one (from 0); case 1
// when none is above 0.
int governing_case(const UHX_FLOAT_CASES& q, int entry, int side, int n) {
    int g = 1;
    float largest = 0;
    for (int c = 1; c <= n; ++c) {
        if (q.at(entry, side, c) > largest) {
            largest = q.at(entry, side, c);
            g = c;
        }
    }
    return g;
}

}  // namespace

// 14 rows of n cells for the stationary tubesheet (marks, Q2, W, 11 rows,
// h), 11 for the floating one.
const PageTable kFloatCasesFront4Table{kFront4, kHeadBlocks, kCell0000, 4 * 15, kTailBlocks};
const PageTable kFloatCasesRear4Table{kRear4, kHeadBlocks, kCell0000, 4 * 12, kTailBlocks};
const PageTable kFloatCasesFront8Table{kFront8, kHeadBlocks, kCell0000, 8 * 15, kTailBlocks};
const PageTable kFloatCasesRear8Table{kRear8, kHeadBlocks, kCell0000, 8 * 12, kTailBlocks};

void float_ts_case_table(std::string_view mode, int64_t n_record, int n, FormCount& count,
                         bool bolt_rule) {
    const UHX_FLOAT_CASES& q = engine().uhx_float_cases;
    const TS_CASE_BOLT_LOADS& bolts = engine().ts_case_bolt_loads;
    const bool front = n_record == 11;
    const int side = front ? 1 : 2;
    PageValues v;
    PageBuilder page;
    page.add(kUnits, v);
    if (n == 8) {
        v.text[kBoltText] = "W* x 10-3";
        page.add(kBoltHeading, v);
    } else {
        page.add(kBoltNone, v);
    }
    const int governing = governing_case(q, ufc::H_BENDING, side, n);
    for (int c = 1; c <= n; ++c) {
        v.text[kMark] = c == governing ? "***" : "   ";
        page.add(kMarkCell, v);
    }
    const auto row = [&](int entry, FieldBlock cell) {
        for (int c = 1; c <= n; ++c) {
            v.value[kCell] = q.at(entry, side, c);
            page.add(cell, v);
        }
    };
    row(ufc::Q2, kCell0000);
    const float factor = n == 8 ? 0.001f : 1.0f;
    for (int c = 1; c <= n; ++c) {
        if (bolt_rule && X(1105) == 2 && c > 2) {
            page.add(kZeroText, v);
            continue;
        }
        v.value[kCell] = factor * bolts.at(side, c);
        page.add(kCell1100, v);
    }
    for (const Row& r : kRows)
        if (front || !r.front_only) row(r.quantity, r.cell);
    row(ufc::H, kCell8200);
    const std::string verdict = bvos_text(1, 51);
    if (std::fabs(uhx_value(ufr::SIGMA)) > uhx_value(ufr::SIGMA_ALLOWABLE)) {
        v.text[kVerdict] = verdict;
        page.add(kVerdict80, v);
    } else {
        page.add(kNoVerdict, v);
    }
    count.advance();
    page.send(mode, n == 8 ? (front ? "B_MB0116" : "B_MB0117") : (front ? "B_MB0002" : "B_MA0064"));
}

}  // namespace hx
