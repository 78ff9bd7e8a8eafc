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
#include "data/components.h"
#include "data/engine_state.h"
#include "output/report_marks.h"
#include "parts/nozzles/fitted_local_stress.h"
#include "parts/nozzles/fitted_stress_record.h"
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

// These four texts come from the caller's text slots, because the record holds only material
// numbers, which have to be turned into names first.
constexpr std::array<PageField, 4> kNames{txt(kName, "W00L16"), txt(kHostMat, "W00L60"),
                                          txt(kNozzleMat, "W00L60"), txt(kPadMat, "W00L60")};
// All fields but the last four name words of the stored record. The four loads are value slots
// instead, because the figure printed may be the calculation's own load rather than the given one.
// They stand in the order M1, M2, P, M3, the same as the slot enum.
constexpr std::array<PageField, 20> kData{word(fsr::PRESSURE, "E00A2400", "D00L48"),
                                          word(fsr::TEMPERATURE, "E00A2200", "D00L11"),
                                          word(fsr::D_MEAN, "E00A8200", "D00L01"),
                                          word(fsr::D_NECK_MEAN, "E00A8200", "D00L01"),
                                          word(fsr::T_EFFECTIVE, "E00A8200", "D00L01"),
                                          word(fsr::TN, "E00A8200", "D00L01"),
                                          word(fsr::HOST_S, "E00A0200", "D00L28"),
                                          word(fsr::NECK_S, "E00A0200", "D00L28"),
                                          word(fsr::HOST_SY_ROOM, "E00A0200", "D00L28"),
                                          word(fsr::NECK_SY_ROOM, "E00A0200", "D00L28"),
                                          word(fsr::HOST_SU_ROOM, "E00A0200", "D00L28"),
                                          word(fsr::NECK_SU_ROOM, "E00A0200", "D00L28"),
                                          word(fsr::HOST_1_5S, "E00A0200", "D00L28"),
                                          word(fsr::NECK_1_5S, "E00A0200", "D00L28"),
                                          word(fsr::HOST_TOTAL_LIMIT, "E00A0200", "D00L28"),
                                          word(fsr::NECK_TOTAL_LIMIT, "E00A0200", "D00L28"),
                                          val(kM1, "E00A0100", "D00L39"),
                                          val(kM2, "E00A0100", "D00L39"),
                                          val(kP, "E00A0200", "D00L33"),
                                          val(kM3, "E00A0100", "D00L39")};
// RHO appears three times and Q twice because the page shows the same ratio at several places.
// Each place needs its own entry, so the repeats must stay.
constexpr std::array<PageField, 14> kRatios{word(fsr::HOST_RATIO, "E00L3300"),
                                            word(fsr::NECK_RATIO, "E00L3300"),
                                            word(fsr::RHO, "E00L3300"),
                                            word(fsr::Q, "E00L3300"),
                                            word(fsr::RHO, "E00L3300"),
                                            word(fsr::TAU, "E00L3300"),
                                            word(fsr::RHO, "E00L3300"),
                                            word(fsr::Q, "E00L3300"),
                                            word(fsr::D_OVER_TN, "E00L3300"),
                                            word(fsr::SIGMA_H, "E00A0200", "D00L48"),
                                            word(fsr::LOAD_STRESS_M1, "E00A0200", "D00L48"),
                                            word(fsr::LOAD_STRESS_M2, "E00A0200", "D00L48"),
                                            word(fsr::LOAD_STRESS_M3, "E00A0200", "D00L48"),
                                            word(fsr::LOAD_STRESS_P, "E00A0200", "D00L48")};

// Stresses and their allowables both go through this helper, so the two figures of a comparison
// are printed with the same formats.
constexpr PageField s(int k) {
    return word(k, "E00A0200", "D00L48");
}
// kMark0 is 5, so marks 0 to 2 use text slots 5 to 7, just after the range note in slot 4.
constexpr PageField mark(int m) {
    return txt(kMark0 + m, "W00L04");
}
// On the stress pages a mark belongs to the comparison with the same index in that page's kMarks
// row: here mark 0 is K1 against the host limit, mark 1 is K3 and mark 2 is F1, both against the
// nozzle limit. K2 and K4 are printed without a comparison. A change to the fields here has to be
// matched in kMarks.
constexpr std::array<PageField, 11> kStress1{
    s(fsr::K1), mark(0), s(fsr::HOST_TOTAL_LIMIT), s(fsr::K2),
    s(fsr::K3), mark(1), s(fsr::NECK_TOTAL_LIMIT), s(fsr::K4),
    s(fsr::F1), mark(2), s(fsr::NECK_TOTAL_LIMIT)};
constexpr std::array<PageField, 11> kStress2{s(fsr::F2),
                                             s(fsr::F3),
                                             mark(0),
                                             s(fsr::HOST_TOTAL_LIMIT),
                                             s(fsr::F4),
                                             mark(1),
                                             s(fsr::HOST_TOTAL_LIMIT),
                                             s(fsr::F5),
                                             mark(2),
                                             s(fsr::NECK_TOTAL_LIMIT),
                                             s(fsr::F6)};
constexpr std::array<PageField, 11> kStress3{
    s(fsr::F7),  mark(0), s(fsr::HOST_TOTAL_LIMIT), s(fsr::F8),
    s(fsr::F9),  mark(1), s(fsr::NECK_TOTAL_LIMIT), s(fsr::F10),
    s(fsr::F11), mark(2), s(fsr::HOST_TOTAL_LIMIT)};
// Here mark 0 comes after the allowable, not before it as on the three pages above. It also covers
// more than the figure beside it: only E1_HOST is printed, but the mark is set by E1_NOZZLE as
// well.
constexpr std::array<PageField, 11> kStress4{s(fsr::F12),
                                             s(fsr::E1_HOST),
                                             s(fsr::HOST_TOTAL_LIMIT),
                                             mark(0),
                                             s(fsr::E2_HOST),
                                             s(fsr::N1),
                                             mark(1),
                                             s(fsr::NECK_TOTAL_LIMIT),
                                             s(fsr::N2),
                                             mark(2),
                                             s(fsr::NECK_MEMBRANE_LIMIT)};
// Only marks 0 and 1 are placed on this page. The range note closes it and appears on no other
// page, although the range it speaks of concerns the stress pages before it too.
constexpr std::array<PageField, 10> kCombined{s(fsr::S1),
                                              mark(0),
                                              s(fsr::HOST_TOTAL_LIMIT),
                                              word(fsr::HALF_D, "E00L3300"),
                                              word(fsr::REACH, "E00L3300"),
                                              word(fsr::W, "E00L3300"),
                                              s(fsr::S2),
                                              mark(1),
                                              s(fsr::HOST_MEMBRANE_LIMIT),
                                              txt(kRangeNote, "W00L78")};

// The comparisons behind the marks of each stress page: (value word,
// allowable word); the shear mark of page 4 compares the twisting stress E1
// with the host's and with the nozzle's allowable.
struct MarkTest {
    // All four are word numbers in the record, not stresses. A value number of 0 means that there
    // is no comparison, so most rows leave the second pair at 0.
    int value, limit, value2, limit2;
};
// The rows are in the order of kStressTables in B_NZLSTRESS_SUMMARY, and the same index picks the
// table and its marks. A page added, removed or moved in one has to change in the other.
constexpr std::array<std::array<MarkTest, 3>, 5> kMarks{{
    {{{fsr::K1, fsr::HOST_TOTAL_LIMIT, 0, 0},
      {fsr::K3, fsr::NECK_TOTAL_LIMIT, 0, 0},
      {fsr::F1, fsr::NECK_TOTAL_LIMIT, 0, 0}}},
    {{{fsr::F3, fsr::HOST_TOTAL_LIMIT, 0, 0},
      {fsr::F4, fsr::HOST_TOTAL_LIMIT, 0, 0},
      {fsr::F5, fsr::NECK_TOTAL_LIMIT, 0, 0}}},
    {{{fsr::F7, fsr::HOST_TOTAL_LIMIT, 0, 0},
      {fsr::F9, fsr::NECK_TOTAL_LIMIT, 0, 0},
      {fsr::F11, fsr::HOST_TOTAL_LIMIT, 0, 0}}},
    {{{fsr::E1_HOST, fsr::HOST_TOTAL_LIMIT, fsr::E1_NOZZLE, fsr::NECK_TOTAL_LIMIT},
      {fsr::N1, fsr::NECK_TOTAL_LIMIT, 0, 0},
      {fsr::N2, fsr::NECK_MEMBRANE_LIMIT, 0, 0}}},
    {{{fsr::S1, fsr::HOST_TOTAL_LIMIT, 0, 0},
      {fsr::S2, fsr::HOST_MEMBRANE_LIMIT, 0, 0},
      {0, 0, 0, 0}}},
}};

// The data page is the only one built from two blocks, the names first and then the figures.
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

// Reads from the record buffer that DSKIO filled last, so the result belongs to the current nozzle
// only after its record has been read. shown_load and outside_fit_range depend on the same order.
float w(int k) {
    return engine().records.read.word(k);
}

// The load printed: the given one when above 0, else the calculation's own
// (the largest load it found allowable) when above 0, else the given one.
float shown_load(int given, int substitute) {
    // With 0 given and 1200 calculated, 1200 is printed. With -500 given and 0 calculated, both
    // tests fail and the last line returns -500 with its sign.
    if (w(given) > 0) return w(given);
    if (w(substitute) > 0) return w(substitute);
    return w(given);
}

// The fitted factors hold for 20 <= D/T <= 250, d/D >= 0.333 and
// d/D <= t/T <= 3; outside that range the stresses are extrapolations.
bool outside_fit_range() {
    // rho is d/D, q is D/T and tau is t/T. The limits themselves count as inside: rho 0.5, q 100
    // and tau 0.5 are in range, while tau 0.4 with the same rho is outside because tau is below
    // rho.
    const float rho = w(fsr::RHO), q = w(fsr::Q), tau = w(fsr::TAU);
    return q < 20.0f || q > 250.0f || rho < 0.333f || tau < rho || tau > 3.0f;
}

}  // namespace

// The extern declarations in the header give these const tables external linkage. Without that
// include they would be local to this file and other users of the tables would not link.
const PageTable kFitDataTable{kKey135, kDataBlocks};
const PageTable kFitRatioTable{kKey136, kRatioBlocks};
const PageTable kFitStress1Table{kKey137, kStress1Blocks};
const PageTable kFitStress2Table{kKey138, kStress2Blocks};
const PageTable kFitStress3Table{kKey139, kStress3Blocks};
const PageTable kFitStress4Table{kKey140, kStress4Blocks};
const PageTable kFitCombinedTable{kKey141, kCombinedBlocks};

// Goes through the nozzle positions, loads each stored record and sends either one "not
// calculated" page or the seven pages in order. The mode is not examined here, only handed on to
// the page senders.
void B_NZLSTRESS_SUMMARY(std::string_view mode) {
    static const std::array<const PageTable*, 5> kStressTables{&kFitStress1Table, &kFitStress2Table,
                                                               &kFitStress3Table, &kFitStress4Table,
                                                               &kFitCombinedTable};
    for (int i = 1; i <= 10; ++i) {
        if (!(ZMAT(comp::nozzle(i)) > 0)) continue;
        // Reset for every nozzle, so that a missing record does not affect the next one. The read
        // has to come before any call of w().
        int64_t not_stored = 0;
        DSKIO(1, 1, 5, fit_stress_record(i), not_stored);
        if (not_stored != 0) continue;
        const std::string name = short_component_name(60 + i);
        report_page_break();
        bool any = false;
        // A record can exist with nothing in it but zeros in words 39 to 65. The scan stops at the
        // first nonzero word, and one such word is enough to print the full set of pages.
        for (int k = 39; k <= 65 && !any; ++k) any = w(k) != 0;
        if (!any) {
            // Nothing was evaluated for this nozzle: say so, not a page of zeros.
            send_not_calculated_page(mode, FixedText<24>(BVOS_ENTRY(6, 60 + i)),
                                     "Local stresses by fitted factors: not calculated");
        } else {
            // The texts are kept in named strings declared before v, so they outlive every page
            // sent from it and any view of them held there stays valid.
            const std::string host = material_text(3, w(fsr::HOST_MATERIAL));
            const std::string nozzle = material_text(3, w(fsr::NECK_MATERIAL));
            // Material number 0 stands for a nozzle without a pad and prints "-" instead of being
            // looked up.
            const std::string pad = w(fsr::PAD_MATERIAL) == 0
                                        ? std::string("-")
                                        : material_text(3, w(fsr::PAD_MATERIAL));
            // One set of values serves all seven pages. Names, loads and the range note are filled
            // once, while the marks are rewritten before each stress page.
            PageValues v;
            v.text[kName] = name;
            v.text[kHostMat] = host;
            v.text[kNozzleMat] = nozzle;
            v.text[kPadMat] = pad;
            v.text[kRangeNote] =
                outside_fit_range()
                    ? "Outside the range of the fitted factors: stresses are extrapolated"
                    : " ";
            // The loads must be in place before the first page is sent, since the data page is the
            // one that prints them.
            v.value[kP] = shown_load(fsr::LOAD_P, fsr::ALLOWABLE_P);
            v.value[kM1] = shown_load(fsr::LOAD_M1, fsr::ALLOWABLE_M1);
            v.value[kM2] = shown_load(fsr::LOAD_M2, fsr::ALLOWABLE_M2);
            v.value[kM3] = shown_load(fsr::LOAD_M3, fsr::ALLOWABLE_M3);
            send_table_page(mode, "B_MA0135", kFitDataTable, v);
            send_table_page(mode, "B_MA0136", kFitRatioTable, v);
            // The marking word is taken from the vocabulary and cut to four characters. It is
            // declared outside the loop because the marks refer to it by view while the pages are
            // sent.
            const std::string overstressed = trimmed_text(BVOS_ENTRY(1, 74)).substr(0, 4);
            for (std::size_t p = 0; p < kStressTables.size(); ++p) {
                // All three marks are set again for every page, to a blank where nothing is
                // exceeded, so that no mark is carried over from the page before. The third mark
                // of the combined page has no comparison and is left blank.
                for (int m = 0; m < 3; ++m) {
                    const MarkTest& t = kMarks[p][static_cast<std::size_t>(m)];
                    // The tests against 0 ask whether a comparison exists, not whether the stress
                    // is positive. Either pair can set the mark: a host stress of 18000 against
                    // 30000 passes, but 26000 against 24000 in the nozzle still marks the line. A
                    // stress equal to its allowable is not marked.
                    const bool over = (t.value > 0 && w(t.value) > w(t.limit)) ||
                                      (t.value2 > 0 && w(t.value2) > w(t.limit2));
                    v.text[static_cast<std::size_t>(kMark0 + m)] =
                        over ? std::string_view(overstressed) : std::string_view(" ");
                }
                send_table_page(mode, kStressTables[p]->keys[0], *kStressTables[p], v);
            }
        }
        // The break goes only between two nozzles, so it is left out when the next position is
        // unused. Testing i < 10 first keeps the look ahead from going past the tenth position.
        if (i < 10 && ZMAT(comp::nozzle(i + 1)) > 0) report_component_break();
    }
}

}  // namespace hx
