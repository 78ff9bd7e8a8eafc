#include "reports/nozzles/nozzle_report_section.h"

#include "data/access.h"
#include "data/engine_state.h"
#include "data/run_control.h"
#include "output/report_marks.h"
#include "reports/nozzles/reinforcement_report.h"
#include "reports/pressure/maincomp_section.h"
#include "run/record_store.h"
#include "util/float_to_int.h"
#include "util/vocabulary.h"

namespace hx {

namespace {

// The composite record of the reinforcement report of neck k with its pad p
// and host h: host words 1 to 120 (and 555 to 600), neck words 1 to 50 at
// 121 to 170, pad words 1 to 80 at 171 to 250 and 201 to 504 at 251 to 554.
// False when one of the three records was never stored.
bool load_reinforcement_record(int64_t k, int64_t p, int64_t h) {
    auto& buffer = engine().records.read.word;
    int64_t not_stored = 0;
    DSKIO(1, 1, 6, p, not_stored);
    if (not_stored != 0) return false;
    float pad[600];
    for (int n = 1; n <= 600; ++n) pad[n - 1] = buffer(n);
    DSKIO(1, 1, 1, k, not_stored);
    if (not_stored != 0) return false;
    float neck[50];
    for (int n = 1; n <= 50; ++n) neck[n - 1] = buffer(n);
    DSKIO(1, 1, 6, h, not_stored);
    if (not_stored != 0) return false;
    for (int n = 121; n <= 554; ++n) buffer(n) = 0.0f;
    for (int n = 1; n <= 50; ++n) buffer(120 + n) = neck[n - 1];
    for (int n = 1; n <= 80; ++n) buffer(170 + n) = pad[n - 1];
    for (int n = 201; n <= 504; ++n) buffer(n + 50) = pad[n - 1];
    return true;
}

}  // namespace

// The nozzle pages: for every existing neck with a stored reinforcement,
// its reinforcement pages.
void B_NOZZLES_SECTION(std::string_view mode, int64_t&) {
    for (int64_t k = 61; k <= 70; ++k) {
        if (!component_exists(k)) continue;
        const FixedText<24> name(BVOS_ENTRY(6, static_cast<int>(k)));
        const int64_t host = ZMAT(k + 10) > 0 ? k + 10 : trunc_to_int64(ZDIMF(k));
        if (host < 1 || !load_reinforcement_record(k, k + 30, host)) {
            // An opening whose reinforcement was never stored: said so, not zeros.
            send_not_calculated_page(mode, name, "Opening reinforcement: not calculated");
            report_component_break();
            continue;
        }
        RC(rc::ICOMP) = static_cast<float>(k);
        // A component break only after an opening that printed pages.
        const int64_t lines = engine().unit_lines.file_lines;
        B_REINF_REPORT(name, mode);
        if (engine().unit_lines.file_lines != lines) report_component_break();
    }
}

}  // namespace hx
