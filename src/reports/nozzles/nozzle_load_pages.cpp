// B_NZLOAD_PAGES, B_EXLD_PAGE, B_EXLD_BODY: the external-load check of each
// nozzle as the allowable-load calculation stored it in its record, words
// 151 to 200 (block word k = record word 150 + k): the data of host and
// nozzle, gamma = Rm / T and beta = 0.875 ro / Rm with the three curve
// factors, the allowable radial load W = (Sy - min(S, pressure stress)) Rm^2
// / C1 and moment min(Sy Rm^2 ro / C2, Rm^2 ro (Sy - ...) / C3), and the
// loads allowed in combination.
#include "reports/nozzles/nozzle_load_pages.h"

#include <array>
#include <string>

#include "data/access.h"
#include "data/engine_state.h"
#include "output/report_marks.h"
#include "parts/nozzles/nozzle_load_block.h"
#include "reports/nozzles/nozzle_pages.h"
#include "reports/page/page_texts.h"
#include "run/record_store.h"
#include "run/routine_trace.h"
#include "util/float_to_int.h"
#include "util/vocabulary.h"

namespace hx {

namespace {

enum : int { kNozzleName, kHostName, kMaterial };
// Value slots: the constants the pages print, the page number and count.
enum : int { kZero, kOne, kPageNo, kPageCount };

// Page 1: host and nozzle data.
constexpr std::array<PageField, 19> kDataFields{txt(kNozzleName, "W00L24"),
                                                txt(kHostName, "W00L24"),
                                                txt(kMaterial, "W00L50"),
                                                rec(1, nlb::PRESSURE, "E00A1300", "D00L28"),
                                                rec(1, nlb::TEMPERATURE, "E00A1100", "D00L11"),
                                                rec(1, nlb::FACTOR, "F00L2200"),
                                                rec(1, nlb::S, "E00A0200", "D00L28"),
                                                rec(1, nlb::SY, "E00A0200", "D00L28"),
                                                rec(1, nlb::CORROSION, "E00A8200", "D00L01"),
                                                val(kZero, "E00A8200", "D00L01"),
                                                rec(1, nlb::HOST_OD, "E00A8200", "D00L01"),
                                                rec(1, nlb::RM, "E00A8200", "D00L01"),
                                                rec(1, nlb::T, "E00A8100", "D00L01"),
                                                rec(1, nlb::NOZZLE_OD, "E00A8100", "D00L01"),
                                                rec(1, nlb::RO, "E00A8200", "D00L01"),
                                                rec(1, nlb::PAD_T, "E00A8100", "D00L01"),
                                                rec(1, nlb::T_EFFECTIVE, "E00A8200", "D00L01"),
                                                val(kPageNo, "I00L"),
                                                val(kPageCount, "I00L")};
// Page 2: parameters, curve factors and allowable loads.
constexpr std::array<PageField, 17> kAllowableFields{txt(kNozzleName, "W00L24"),
                                                     rec(1, nlb::GAMMA, "F00L9900"),
                                                     rec(1, nlb::BETA, "F00L9900"),
                                                     rec(1, nlb::C1, "F00L2200"),
                                                     rec(1, nlb::C2, "F00L2200"),
                                                     rec(1, nlb::C3, "F00L2200"),
                                                     val(kOne, "F00L9900"),
                                                     rec(1, nlb::SP, "E00A0200", "D00L28"),
                                                     rec(1, nlb::S, "E00A0200", "D00L28"),
                                                     rec(1, nlb::S_USED, "E00A0200", "D00L28"),
                                                     rec(1, nlb::RADIAL_C1, "E00A0000", "D00L33"),
                                                     rec(1, nlb::MOMENT_C2, "E00A0000", "D00L39"),
                                                     rec(1, nlb::MOMENT_C3, "E00A0000", "D00L39"),
                                                     rec(1, nlb::PA, "E00A0000", "D00L33"),
                                                     rec(1, nlb::MA, "E00A0000", "D00L39"),
                                                     val(kPageNo, "I00L"),
                                                     val(kPageCount, "I00L")};
// Page 3: the given loads against the allowable loads and what each load
// leaves of the other: the radial load allowed with the first and with the
// second moment (block words 36, 37, forces) and the moment allowed with
// the given radial load (block word 35).
constexpr std::array<PageField, 11> kCheckFields{txt(kNozzleName, "W00L24"),
                                                 rec(1, nlb::P, "E00A0200", "D00L33"),
                                                 rec(1, nlb::M1, "E00A0000", "D00L39"),
                                                 rec(1, nlb::PA, "F00L0000"),
                                                 rec(1, nlb::M2, "E00A0000", "D00L39"),
                                                 rec(1, nlb::PA_WITH_M1, "E00A0200", "D00L33"),
                                                 rec(1, nlb::PA_WITH_M2, "E00A0200", "D00L33"),
                                                 rec(1, nlb::MA_WITH_P, "E00A0000", "D00L39"),
                                                 rec(1, nlb::MA, "F00L0000"),
                                                 val(kPageNo, "I00L"),
                                                 val(kPageCount, "I00L")};

constexpr std::array<FieldBlock, 1> kDataBlocks{kDataFields};
constexpr std::array<FieldBlock, 1> kAllowableBlocks{kAllowableFields};
constexpr std::array<FieldBlock, 1> kCheckBlocks{kCheckFields};
constexpr std::array<std::string_view, 1> kDataKeys{"B_AC0033"};
constexpr std::array<std::string_view, 1> kAllowableKeys{"B_AC0034"};
constexpr std::array<std::string_view, 1> kCheckKeys{"B_AC0035"};

decltype(auto) block(int k) {
    return engine().records.read.word(k);
}

// The page of number p (1 to 3) of the three.
void send_exld_page(std::string_view mode, int p, PageValues v) {
    const PageTable& t = p == 1 ? kNozzleLoadDataTable
                                : (p == 2 ? kNozzleLoadAllowableTable : kNozzleLoadCheckTable);
    v.value[kZero] = 0.0f;
    v.value[kOne] = 1.0f;
    v.value[kPageNo] = static_cast<float>(p);
    v.value[kPageCount] = 3.0f;
    send_table_page(mode, t.keys[0], t, v);
}

}  // namespace

const PageTable kNozzleLoadDataTable{kDataKeys, kDataBlocks};
const PageTable kNozzleLoadAllowableTable{kAllowableKeys, kAllowableBlocks};
const PageTable kNozzleLoadCheckTable{kCheckKeys, kCheckBlocks};

void B_EXLD_BODY(std::string_view mode, const FixedText<24>& nozzle_name,
                 const FixedText<24>& host_name, int64_t& printed) {
    printed = 0;
    // The shell diameter the pages show is the outside diameter D from
    // which the check took its mean radius Rm = (D - t + c)/2.
    if (RC(17) != 11 && (block(nlb::PRESSURE) == 0 || block(nlb::HOST_OD) == 0)) return;
    printed = 1;
    const std::string material = material_text(3, block(nlb::MATERIAL));
    PageValues v;
    v.text[kNozzleName] = nozzle_name.view();
    v.text[kHostName] = host_name.view();
    v.text[kMaterial] = material;
    int p = 1;
    while (p >= 1 && p <= 3) {
        if (is_report_mode(mode) && p == 1) B_PAGE_HEADING(1, -2);
        send_exld_page(mode, p, v);
        if (mode.substr(0, 1) == "D") {
            ++p;
            continue;
        }
        const char reply = engine().page_control.reply.view()[0];
        if (reply == '7')
            p = p == 1 ? 0 : p - 1;
        else if (reply == '8')
            ++p;
        else
            break;
    }
}

void B_EXLD_PAGE(std::string_view mode, int64_t nozzle) {
    RoutineTagScope tag("EXLD");
    if (!(ZMAT(nozzle) > 0)) return;
    int64_t not_stored = 0;
    DSKIO(1, 1, 2, nozzle, not_stored);
    if (not_stored != 0) return;
    for (int k = 1; k <= nlb::BLOCK_WORDS; ++k)
        block(k) = engine().records.read.word(nlb::BLOCK_OFFSET + k);
    if (block(nlb::NOT_COMPUTED) == 1) return;
    const FixedText<24> nozzle_name(short_component_name(nozzle));
    const FixedText<24> host_name(BVOS_ENTRY(6, static_cast<int>(trunc_to_int64(ZDIMF(nozzle)))));
    int64_t printed = 0;
    B_EXLD_BODY(mode, nozzle_name, host_name, printed);
    if (printed == 1) report_component_break();
}

void B_NZLOAD_PAGES(std::string_view mode, int64_t& current) {
    int64_t n = 61;
    while (n <= 70) {
        if (ZMAT(n) == 0) {
            ++n;
            continue;
        }
        current = n;
        B_EXLD_PAGE(mode, current);
        if (is_report_mode(mode)) {
            n = current + 1;
            continue;
        }
        const char reply = engine().page_control.reply.view()[0];
        if (reply == '7') {
            if (current == 61) return;
            n = current - 1;
        } else if (reply == '8') {
            n = current + 1;
        } else {
            return;
        }
    }
    current = 71;
}

}  // namespace hx
