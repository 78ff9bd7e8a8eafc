// B_NZLOAD_TABLE: the standard flange of a nozzle under external loads,
// ASME VIII-1 UG-44(b): the equivalent pressure Pe = 16 M / (pi G^3) +
// 4 F / (pi G^2) on the gasket reaction diameter G, and Pe + P <= (1 + Fm)
// PR at the design and at the ambient temperature, also written as
// 4 F G + 16 M <= ((1 + Fm) PR - P) pi G^3.
#include "reports/loads/nozzle_load_table.h"

#include <array>
#include <string>

#include "data/access.h"
#include "data/components.h"
#include "output/report_marks.h"
#include "parts/flanges/nozzle_flange_load_record.h"
#include "reports/pressure/maincomp_section.h"
#include "run/record_store.h"
#include "util/vocabulary.h"

namespace hx {

namespace {

constexpr std::string_view kStress = "D00L28";

constexpr std::array<PageField, 14> kFields{
    txt(0, "W00L24"),
    rec(1, nflr::MOMENT, "E00A0000", "D00L39"),
    rec(1, nflr::FORCE, "E00A0200", "D00L55"),
    rec(1, nflr::G, "E00A8200", "D00L01"),
    rec(1, nflr::FM, "E00L2200"),
    rec(1, nflr::PE, "E00A2200", kStress),
    rec(1, nflr::RATING_DESIGN, "E00A2200", kStress),
    rec(1, nflr::MAWP, "E00A2200", kStress),
    rec(1, nflr::LOAD_TERM, "E00L0000"),
    rec(1, nflr::CAPACITY_DESIGN, "E00L0000"),
    rec(1, nflr::RATING_AMBIENT, "E00A2200", kStress),
    rec(1, nflr::MAP, "E00A2200", kStress),
    rec(1, nflr::LOAD_TERM_AMBIENT, "E00L0000"),
    rec(1, nflr::CAPACITY_AMBIENT, "E00L0000"),
};
constexpr std::array<FieldBlock, 1> kBlocks{kFields};
constexpr std::array<std::string_view, 1> kKeys{"B_TE0013"};

}  // namespace

const PageTable kNozzleLoadTable{kKeys, kBlocks};

void B_NZLOAD_TABLE() {
    for (int i = 1; i <= 10; ++i) {
        if (X(3800 + i) == 0 && X(3830 + i) == 0) continue;
        // Loads given for a nozzle that does not exist print nothing.
        if (ZMAT(comp::nozzle(i)) == 0) continue;
        int64_t not_stored = 0;
        DSKIO(1, 1, 1, 170 + i, not_stored);
        const std::string name(BVOS_ENTRY(6, 80 + i));
        report_component_break();
        // A nozzle whose flange check was never stored: the page that says
        // so, no page of zeros.
        if (not_stored != 0) {
            send_not_calculated_page("DO ", FixedText<24>(name),
                                     "Flange under nozzle loads: not calculated");
            continue;
        }
        PageValues v;
        v.text[0] = name;
        send_table_page("DO ", "B_TE0013", kNozzleLoadTable, v);
    }
}

}  // namespace hx
