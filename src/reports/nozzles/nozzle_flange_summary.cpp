// B_NOZFLG_SUMMARY: the summary of the ten nozzle-flange positions and the
// detailed pages of every designed nozzle flange (type code below 49), which
// the flange report prints from the pieces of the flange's record.
#include "reports/nozzles/nozzle_flange_summary.h"

#include <array>
#include <string>

#include "data/access.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "output/report_marks.h"
#include "reports/flanges/flange_report_data.h"
#include "reports/nozzles/nozzle_pages.h"
#include "run/record_store.h"
#include "util/float_to_int.h"
#include "util/vocabulary.h"

namespace hx {

namespace {

enum : int { kMark, kKind };
enum : int { kDiameter, kClass, kNeckT, kFlangeT, kPartA, kGasketOd, kGasketA, kCount, kPartOd };
enum : int { kPage = 10, kPages };

constexpr std::array<PageField, 1> kHead{unit_name("D00L01")};
constexpr std::array<PageField, 11> kRow{
    txt(kMark, "C00L03"), txt(kKind, "W00L12"), val(kDiameter, "F00L8200"), val(kClass, "E00L0000"),
    val(kNeckT, "F00L8200"), val(kFlangeT, "F00L8200"), val(kPartA, "F00L8200"),
    val(kGasketOd, "F00L8200"),
    // A gasket whose width neither the standard nor the job gives: "-".
    val(kGasketA, "F00L8200", {}, FieldRule::Positive), val(kCount, "I00L"),
    val(kPartOd, "F00L8200")};
constexpr std::array<PageField, 2> kTail{val(kPage, "I00L"), val(kPages, "I00L")};
constexpr std::array<FieldBlock, 1> kHeadBlocks{kHead};
constexpr std::array<FieldBlock, 1> kTailBlocks{kTail};
constexpr std::array<std::string_view, 1> kKeys{"B_AC0041"};

}  // namespace

const PageTable kNozzleFlangeSummaryTable{kKeys, kHeadBlocks, kRow, 10, kTailBlocks};

int nozzle_flange_label(float type, float set) {
    int k = 0;
    if (type < 50) {
        k = static_cast<int>(trunc_to_int64(type / 10.0f));
        if (k == 1 || k == 2)
            k = 33;
        else if (k == 3)
            k = 34;
        else if (k == 4)
            k = 35;
    } else {
        k = static_cast<int>(trunc_to_int64(type - 49.0f));
        constexpr std::array<int, 8> kStandard{0, 30, 30, 30, 31, 32, 36, 32};
        if (k >= 1 && k <= 7) k = kStandard[static_cast<std::size_t>(k)];
    }
    if (!(k > 0)) return 0;
    if (set == 3 || set == 4) k += 24;
    // Type codes of 57 and above have no label of their own: entries above
    // 60 lie outside the label block.
    return k <= 60 ? k : 0;
}

void B_NOZFLG_SUMMARY(std::string_view mode) {
    const bool do_mode = is_report_mode(mode);
    if (do_mode) B_PAGE_HEADING(1, -2);
    PageBuilder page;
    page.add(kHead, PageValues{});
    std::array<std::string, 10> marks;
    for (int i = 1; i <= 10; ++i) {
        const int f = 80 + i;
        const int label = ZMAT(f) > 0 ? nozzle_flange_label(ZTYP(f), ZDIMJ(f)) : 0;
        if (label == 0) {
            page.add_blanks(kRow);
            continue;
        }
        marks[static_cast<std::size_t>(i - 1)] =
            std::string(engine().job.nozzle_texts[i - 1].view().substr(0, 3));
        PageValues v;
        v.text[kMark] = marks[static_cast<std::size_t>(i - 1)];
        v.text[kKind] = BVOS_ENTRY(4, label);
        v.value[kDiameter] = ZTYP(f) < 50 ? ZOD(f) : ZOD(comp::nozzle(i));
        v.value[kClass] = ZDIMF(f);
        v.value[kNeckT] = ZTKS(comp::nozzle(i));
        v.value[kFlangeT] = ZTKS(f);
        v.value[kPartA] = ZDIMA(comp::nozzle_flange_bolting(i));
        v.value[kGasketOd] = ZOD(comp::nozzle_flange_gasket(i));
        v.value[kGasketA] = ZDIMA(comp::nozzle_flange_gasket(i));
        v.value[kCount] = static_cast<float>(trunc_to_int64(ZNO(comp::nozzle_flange_bolting(i))));
        v.value[kPartOd] = ZOD(comp::nozzle_flange_bolting(i));
        page.add(kRow, v);
    }
    PageValues numbers;
    numbers.value[kPage] = 1;
    numbers.value[kPages] = 1;
    page.add(kTail, numbers);
    page.send(mode, "B_AC0041");
    const char reply = engine().page_control.reply.view()[0];
    if (!do_mode && (reply == '3' || reply == '7')) return;

    // The detailed pages of each designed flange (type code below 49).
    engine().page_control.reply = " ";
    for (int j = 1; j <= 10; ++j) {
        const int f = 80 + j;
        if (!(ZTYP(f) < 49) || ZMAT(f) == 0) continue;
        const FixedText<24> name(BVOS_ENTRY(6, f));
        int64_t not_stored = 0;
        DSKIO(1, 1, 5, f, not_stored);
        // The flange report prints the Appendix 2 pages of this flange.
        B_FLANGE_REPORT_DATA(f, 1.0f, flange_stored_words(), name, mode);
        if (!do_mode && engine().page_control.reply.view()[0] != '8') return;
    }
}

}  // namespace hx
