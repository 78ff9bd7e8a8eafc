// The TEMA fixed-tubesheet pages of one tubesheet record (TEMA RCB-7): data,
// flanged extension and ligament pages, the stress tables and the stress
// checks with the tube-joint pages.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "reports/page/page_engine.h"

namespace hx {

// The pages of one record (11, 12, and 13, 14 for double tubesheets of type
// 3 or 4; the tubesheet section walks them); the record is in the read
// buffer.
void B_TSFIX_REPORT(std::string_view mode, int64_t record, int64_t sheets_differ);
void B_TSFIX_STRESS_TABLE(std::string_view mode, int64_t record, int64_t sheets_differ);
void B_TSFIX_STRESS_TABLE2(std::string_view mode, int64_t record, int64_t sheets_differ);

// The side (1 front, 2 rear) of a tubesheet record: 2 for the rear (12) and
// the inner tubesheets (13, 14), else 1.
int tsfix_side(int64_t record);
// The equivalent shell modulus of an enlarged shell section ("B_MB0088")
// of the record's side, when B_KETTLE_SHELL_MODULUS kept one above 0 for it;
// false when there is none (no page).
bool send_tsfix_spring_rate_page(std::string_view mode, int64_t record);

// A word of TUBE_JOINT_DATA as a joint page prints it: from the block as
// the run left it, or from the copy a TEMA fixed tubesheet keeps of its own
// joint in its record.
using JointWord = std::function<float(int)>;
float tube_joint_block_word(int n);

// The expanded-joint pages of the tube joint (Appendix A, A-2) from the
// joint words `joint`: "B_MB0121" for the interface-pressure method 3, else
// "B_MB0156" and "B_MB0157"; the joint temperature and the shear yield are
// the caller's, and `before_page` runs before each page is sent.
void send_expanded_joint_pages(std::string_view mode, const JointWord& joint, float temperature,
                               float shear, const std::function<void()>& before_page);

namespace tsfix {

// Word n (1..600) of the tubesheet record in the read buffers (six records
// of 100 words).
constexpr PageField wd(int n, std::string_view code, std::string_view unit = {}) {
    return rec((n - 1) / 100 + 1, (n - 1) % 100 + 1, code, unit);
}

// The four load cases are stored side by side (1 no joint uncorroded, 2 with
// joint uncorroded, 3 no joint corroded, 4 with joint corroded) and printed
// in the order 1, 3, 2, 4. The last two columns, those with the expansion
// joint, print only when the pass with the joint ran (rule Worked: the
// page values say whether it did, joint_pass_ran()); else each shows "-".
constexpr std::array<PageField, 4> four_columns(PageField c1, PageField c3, PageField c2,
                                                PageField c4) {
    return {c1, c3, worked_only(c2), worked_only(c4)};
}
constexpr std::array<PageField, 4> case_row(int w, std::string_view code) {
    return four_columns(wd(w, code), wd(w + 2, code), wd(w + 1, code), wd(w + 3, code));
}
// A pair (uncorroded, corroded) printed under both joint columns.
constexpr std::array<PageField, 4> pair_row(int w, std::string_view code) {
    return four_columns(wd(w, code), wd(w + 1, code), wd(w, code), wd(w + 1, code));
}
// A table of N rows per case from word b, row by row.
template <int N>
constexpr std::array<PageField, 4 * N> table_rows(int b, std::string_view code) {
    std::array<PageField, 4 * N> out{};
    for (int r = 0; r < N; ++r) {
        const auto row = four_columns(wd(b + r, code), wd(b + 2 * N + r, code), wd(b + N + r, code),
                                      wd(b + 3 * N + r, code));
        for (int i = 0; i < 4; ++i) out[static_cast<std::size_t>(4 * r + i)] = row[i];
    }
    return out;
}

// Mark sets: text slots 4 set + case - 1 of the page values.
enum MarkSet : int {
    kTubeCompression = 0,
    kTubeTension = 1,
    kShellCompression = 2,
    kShellTension = 3
};
constexpr int mark_slot(int set, int c) {
    return 4 * set + c - 1;
}
// A marked block: each value followed by the one-character mark of its case.
constexpr std::array<PageField, 8> marked_block(int w, int set, std::string_view code) {
    return {wd(w, code),
            txt(mark_slot(set, 1), "C00L01"),
            wd(w + 2, code),
            txt(mark_slot(set, 3), "C00L01"),
            worked_only(wd(w + 1, code)),
            txt(mark_slot(set, 2), "C00L01"),
            worked_only(wd(w + 3, code)),
            txt(mark_slot(set, 4), "C00L01")};
}

// The over-stress marks of the record in the read buffer ("*" where a
// stress strictly exceeds its allowable), one rule for every TEMA page.
struct Marks {
    std::array<bool, 16> over{};
    bool at(int set, int c) const { return over[static_cast<std::size_t>(mark_slot(set, c))]; }
};
Marks stress_marks();
// The allowable tube compressive stress of load case c (1..4) that the
// marks test against.
float tube_compressive_allowable(int c);
// Page values whose text slots 0..15 hold the marks.
PageValues mark_values(const Marks& m);

// Whether the record's pass with the expansion joint ran (conditions 2 and
// 4): its factor J of the new condition is then above 0 (the calculation
// sets it to 0 before the passes).
bool joint_pass_ran();

// The heading name of the pages: the tubesheet's component name when the
// two tubesheets differ, else the common tubesheet text.
std::string heading_name(int64_t record, int64_t sheets_differ);
// Word w of the record in the read buffer.
float word(int w);
// Word n of TUBE_JOINT_DATA as the tubesheet's record keeps it (the joint
// its own step evaluated).
float joint_word(int n);
// Page heading between pages.
void heading();

}  // namespace tsfix

extern const PageTable kTsfixDataTable;
extern const PageTable kTsfixSpringRateTable;
extern const PageTable kTsfixDoubleDataTable;
extern const PageTable kTsfixExtensionTable;
extern const PageTable kTsfixLigamentTable;
extern const PageTable kTsfixStressTable;
extern const PageTable kTsfixCombinedStressTable;
extern const PageTable kTsfixTubeDataTable;
extern const PageTable kTsfixFactorTable;
extern const PageTable kTsfixBoltingTable;
extern const PageTable kTsfixShellSideTable;
extern const PageTable kTsfixTubeSideTable;
extern const PageTable kTsfixCombinedTable;
extern const PageTable kTsfixShellCheckTable;
extern const PageTable kTsfixTubeCheckTable;
extern const PageTable kTsfixBucklingTable;
extern const PageTable kTsfixJointLoadTable;
extern const PageTable kTsfixAllowTable;
extern const PageTable kTsfixJointThermalTable;
extern const PageTable kTsfixJointResidualTable;
extern const PageTable kTsfixJointTotalsTable;

}  // namespace hx
