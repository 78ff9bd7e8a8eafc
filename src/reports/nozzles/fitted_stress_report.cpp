// B_NZLSTRESS_SUMMARY: seven pages per nozzle from its fitted-stress record
// (200 + i): the data of host, nozzle and pad with the allowables (3 S or
// 2 Sy for the total stresses, 1.5 S or Sy for the membrane stresses), the
// ratios d/D, D/T, t/T, d/t with the load stress terms, the stresses of each
// load in nozzle and host, and the combined stresses against their
// allowables. A stress strictly above its allowable is marked.
#include "reports/nozzles/fitted_stress_report.h"

#include <array>
#include <string>

#include "data/access.h"
#include "data/engine_state.h"
#include "output/report_marks.h"
#include "parts/nozzles/fitted_local_stress.h"
#include "reports/nozzles/nozzle_pages.h"
#include "reports/page/page_texts.h"
#include "reports/pressure/maincomp_section.h"
#include "run/record_store.h"
#include "util/vocabulary.h"

namespace hx {

namespace {

// Text slots: names and the marks of the stress pages (mark m at 4 + m).
enum : int { kName, kHostMat, kNozzleMat, kPadMat, kRangeNote, kMark0 };
// Value slots: the four loads as printed (given, else the calculation's own).
enum : int { kM1, kM2, kP, kM3 };

constexpr std::array<PageField, 4> kNames{txt(kName, "W00L16"), txt(kHostMat, "W00L60"),
                                          txt(kNozzleMat, "W00L60"), txt(kPadMat, "W00L60")};
constexpr std::array<PageField, 20> kData{
    word(2, "E00A2400", "D00L48"),  word(1, "E00A2200", "D00L11"),  word(9, "E00A8200", "D00L01"),
    word(14, "E00A8200", "D00L01"), word(8, "E00A8200", "D00L01"),  word(13, "E00A8200", "D00L01"),
    word(24, "E00A0200", "D00L28"), word(25, "E00A0200", "D00L28"), word(17, "E00A0200", "D00L28"),
    word(19, "E00A0200", "D00L28"), word(18, "E00A0200", "D00L28"), word(20, "E00A0200", "D00L28"),
    word(71, "E00A0200", "D00L28"), word(66, "E00A0200", "D00L28"), word(67, "E00A0200", "D00L28"),
    word(68, "E00A0200", "D00L28"), val(kM1, "E00A0100", "D00L39"), val(kM2, "E00A0100", "D00L39"),
    val(kP, "E00A0200", "D00L33"),  val(kM3, "E00A0100", "D00L39")};
constexpr std::array<PageField, 14> kRatios{
    word(15, "E00L3300"),           word(16, "E00L3300"),           word(30, "E00L3300"),
    word(31, "E00L3300"),           word(30, "E00L3300"),           word(32, "E00L3300"),
    word(30, "E00L3300"),           word(31, "E00L3300"),           word(33, "E00L3300"),
    word(34, "E00A0200", "D00L48"), word(35, "E00A0200", "D00L48"), word(36, "E00A0200", "D00L48"),
    word(37, "E00A0200", "D00L48"), word(38, "E00A0200", "D00L48")};

constexpr PageField s(int k) {
    return word(k, "E00A0200", "D00L48");
}
constexpr PageField mark(int m) {
    return txt(kMark0 + m, "W00L04");
}
constexpr std::array<PageField, 11> kStress1{s(39), mark(0), s(67), s(40),   s(41), mark(1),
                                             s(68), s(42),   s(43), mark(2), s(68)};
constexpr std::array<PageField, 11> kStress2{s(44), s(45), mark(0), s(67), s(46), mark(1),
                                             s(67), s(47), mark(2), s(68), s(48)};
constexpr std::array<PageField, 11> kStress3{s(49), mark(0), s(67), s(50),   s(51), mark(1),
                                             s(68), s(52),   s(53), mark(2), s(67)};
constexpr std::array<PageField, 11> kStress4{s(54),   s(55), s(67), mark(0), s(57), s(59),
                                             mark(1), s(68), s(60), mark(2), s(73)};
constexpr std::array<PageField, 10> kCombined{
    s(61), mark(0), s(67), word(62, "E00L3300"),     word(63, "E00L3300"), word(64, "E00L3300"),
    s(65), mark(1), s(72), txt(kRangeNote, "W00L78")};

// The comparisons behind the marks of each stress page: (value word,
// allowable word); the shear mark of page 4 compares word 55 with the host
// and word 56 with the nozzle allowable.
struct MarkTest {
    int value, limit, value2, limit2;
};
constexpr std::array<std::array<MarkTest, 3>, 5> kMarks{{
    {{{39, 67, 0, 0}, {41, 68, 0, 0}, {43, 68, 0, 0}}},
    {{{45, 67, 0, 0}, {46, 67, 0, 0}, {47, 68, 0, 0}}},
    {{{49, 67, 0, 0}, {51, 68, 0, 0}, {53, 67, 0, 0}}},
    {{{55, 67, 56, 68}, {59, 68, 0, 0}, {60, 73, 0, 0}}},
    {{{61, 67, 0, 0}, {65, 72, 0, 0}, {0, 0, 0, 0}}},
}};

constexpr std::array<FieldBlock, 2> kDataBlocks{kNames, kData};
constexpr std::array<FieldBlock, 1> kRatioBlocks{kRatios};
constexpr std::array<FieldBlock, 1> kStress1Blocks{kStress1};
constexpr std::array<FieldBlock, 1> kStress2Blocks{kStress2};
constexpr std::array<FieldBlock, 1> kStress3Blocks{kStress3};
constexpr std::array<FieldBlock, 1> kStress4Blocks{kStress4};
constexpr std::array<FieldBlock, 1> kCombinedBlocks{kCombined};
constexpr std::array<std::string_view, 1> kKey135{"B_MA0135"};
constexpr std::array<std::string_view, 1> kKey136{"B_MA0136"};
constexpr std::array<std::string_view, 1> kKey137{"B_MA0137"};
constexpr std::array<std::string_view, 1> kKey138{"B_MA0138"};
constexpr std::array<std::string_view, 1> kKey139{"B_MA0139"};
constexpr std::array<std::string_view, 1> kKey140{"B_MA0140"};
constexpr std::array<std::string_view, 1> kKey141{"B_MA0141"};

float w(int k) {
    return engine().records.read.word(k);
}

// The load printed: the given one when above 0, else the calculation's own
// (the largest load it found allowable) when above 0, else the given one.
float shown_load(int given, int substitute) {
    if (w(given) > 0) return w(given);
    if (w(substitute) > 0) return w(substitute);
    return w(given);
}

// The fitted factors hold for 20 <= D/T <= 250, d/D >= 0.333 and
// d/D <= t/T <= 3; outside that range the stresses are extrapolations.
bool outside_fit_range() {
    const float rho = w(30), q = w(31), tau = w(32);
    return q < 20.0f || q > 250.0f || rho < 0.333f || tau < rho || tau > 3.0f;
}

}  // namespace

const PageTable kFitDataTable{kKey135, kDataBlocks};
const PageTable kFitRatioTable{kKey136, kRatioBlocks};
const PageTable kFitStress1Table{kKey137, kStress1Blocks};
const PageTable kFitStress2Table{kKey138, kStress2Blocks};
const PageTable kFitStress3Table{kKey139, kStress3Blocks};
const PageTable kFitStress4Table{kKey140, kStress4Blocks};
const PageTable kFitCombinedTable{kKey141, kCombinedBlocks};

void B_NZLSTRESS_SUMMARY(std::string_view mode) {
    static const std::array<const PageTable*, 5> kStressTables{&kFitStress1Table, &kFitStress2Table,
                                                               &kFitStress3Table, &kFitStress4Table,
                                                               &kFitCombinedTable};
    for (int i = 1; i <= 10; ++i) {
        if (!(ZMAT(60 + i) > 0)) continue;
        int64_t not_stored = 0;
        DSKIO(1, 1, 5, fit_stress_record(i), not_stored);
        if (not_stored != 0) continue;
        const std::string name = short_component_name(60 + i);
        report_page_break();
        bool any = false;
        for (int k = 39; k <= 65 && !any; ++k) any = w(k) != 0;
        if (!any) {
            // Nothing was evaluated for this nozzle: say so, not a page of zeros.
            send_not_calculated_page(mode, FixedText<24>(BVOS_ENTRY(6, 60 + i)),
                                     "Local stresses by fitted factors: not calculated");
        } else {
            const std::string host = material_text(3, w(21));
            const std::string nozzle = material_text(3, w(22));
            const std::string pad = w(23) == 0 ? std::string("-") : material_text(3, w(23));
            PageValues v;
            v.text[kName] = name;
            v.text[kHostMat] = host;
            v.text[kNozzleMat] = nozzle;
            v.text[kPadMat] = pad;
            v.text[kRangeNote] =
                outside_fit_range()
                    ? "Outside the range of the fitted factors: stresses are extrapolated"
                    : " ";
            v.value[kP] = shown_load(26, 74);
            v.value[kM1] = shown_load(27, 75);
            v.value[kM2] = shown_load(28, 76);
            v.value[kM3] = shown_load(29, 77);
            send_table_page(mode, "B_MA0135", kFitDataTable, v);
            send_table_page(mode, "B_MA0136", kFitRatioTable, v);
            const std::string overstressed = trimmed_text(BVOS_ENTRY(1, 74)).substr(0, 4);
            for (std::size_t p = 0; p < kStressTables.size(); ++p) {
                for (int m = 0; m < 3; ++m) {
                    const MarkTest& t = kMarks[p][static_cast<std::size_t>(m)];
                    const bool over = (t.value > 0 && w(t.value) > w(t.limit)) ||
                                      (t.value2 > 0 && w(t.value2) > w(t.limit2));
                    v.text[static_cast<std::size_t>(kMark0 + m)] =
                        over ? std::string_view(overstressed) : std::string_view(" ");
                }
                send_table_page(mode, kStressTables[p]->keys[0], *kStressTables[p], v);
            }
        }
        if (i < 10 && ZMAT(61 + i) > 0) report_component_break();
    }
}

}  // namespace hx
