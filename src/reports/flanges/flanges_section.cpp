// B_FLANGES_SECTION: the report section "DetFlanges". In the report flange
// order it reloads each designed body flange's stored record, rebuilds the
// report layout of the side the flange was calculated as, and prints its
// flange pages; a flange whose record was never stored gets the page "not
// calculated".
#include <array>

#include "data/access.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "output/report_marks.h"
#include "parts/flanges/flange_end_checks.h"
#include "reports/flanges/flange_report_data.h"
#include "reports/page/page_texts.h"
#include "reports/pressure/maincomp_section.h"
#include "run/record_store.h"
#include "util/vocabulary.h"

namespace hx {

namespace {

// Front cover, front head, shell front, shell rear, rear head, rear cover,
// shell cover flange.
constexpr std::array<int64_t, 7> kFlangeOrder{19, 17, 21, 22, 18, 20, 23};

// The side of its joint that a flange's stored record describes it as: 2
// when the shared record holds it in the mating flange's places.
float flange_side(int64_t f) {
    const float rear_head = ZTYP(comp::REAR_HEAD_CYLINDER);
    if (f == 21)
        return (!(ZMAT(comp::BODY_FLANGE_FIRST) > 0) || ZDIMI(comp::KETTLE_REDUCER) == 3 ||
                ZDIMI(comp::KETTLE_REDUCER) == 4)
                   ? 1.0f
                   : 2.0f;
    if (f == 22) {
        if (ZTKS(comp::TUBE_SIDE) == 5) return ZMAT(comp::BODY_FLANGE_FIRST + 1) > 0 ? 2.0f : 1.0f;
        if (rear_head >= 81 && rear_head <= 83) return 2.0f;
        return ZMAT(comp::BODY_FLANGE_LAST) > 0 ? 2.0f : 1.0f;
    }
    return 1.0f;
}

}  // namespace

void B_FLANGES_SECTION(std::string_view mode) {
    EngineState& e = engine();
    std::array<int64_t, 7> list{};
    std::size_t count = 0;
    for (int64_t f : kFlangeOrder)
        if (ZMAT(f) != 0 && ZTYP(f) < 48) list[count++] = f;

    const bool report_output = trimmed_text(mode) == "DO";
    std::size_t k = 0;
    // Each pass reports one flange; the replies of an interactive walk can
    // go back and forth, so the walk is bounded.
    for (int guard = 0; guard < 100 && k < count; ++guard) {
        const int64_t f = list[k];
        const bool skipped = f == 22 && ZTKS(comp::TUBE_SIDE) != 5 &&
                             ZTYP(comp::REAR_HEAD_CYLINDER) >= 41 &&
                             ZTYP(comp::REAR_HEAD_CYLINDER) <= 43;
        if (!skipped) {
            RC(10) = static_cast<float>(f);
            const FixedText<24> name(BVOS_ENTRY(6, static_cast<int>(f)));
            int64_t not_stored = 0;
            DSKIO(1, 1, 5, f, not_stored);
            if (not_stored != 0) {
                B_PAGE_HEADING(1, -2);
                send_not_calculated_page(mode, name, "Flange design: not calculated");
            } else {
                B_FLANGE_REPORT_DATA(f, flange_side(f), flange_stored_words(), name, mode);
            }
            report_component_break();
        }
        if (report_output) {
            ++k;
            continue;
        }
        const char reply = e.page_control.reply.view()[0];
        if (reply == '3') break;
        if (reply == '7') {
            if (k > 0) --k;
        } else if (reply == '8') {
            k = k + 1 < count ? k + 1 : 0;
        } else {
            k = 0;
        }
    }
}

}  // namespace hx
