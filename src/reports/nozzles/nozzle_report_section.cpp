// B_NOZZLES_SECTION: the report section "DetNozzles". For every nozzle, in
// ascending number, the pressure pages of its neck, dome head and dome
// cylinder with the opening-reinforcement pages of the neck and the dome
// cylinder (from a composite of host, component and pad records); then the
// external-load pages, the WRC 107 local stresses, the local stresses by
// fitted factors, the nozzle-flange summary and the equivalent-pressure
// check of each loaded nozzle flange. The driver holds no wording of its
// own: it chooses the pages, their order and the record loaded for each.
#include "reports/nozzles/nozzle_report_section.h"

#include <vector>

#include "data/access.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "data/not_given.h"
#include "data/run_control.h"
#include "data/word_copy.h"
#include "output/report_marks.h"
#include "parts/shells/cylinder_record.h"
#include "reports/loads/nozzle_load_table.h"
#include "reports/nozzles/fitted_stress_report.h"
#include "reports/nozzles/nozzle_flange_summary.h"
#include "reports/nozzles/nozzle_load_pages.h"
#include "reports/nozzles/nozzle_pages.h"
#include "reports/nozzles/reinforcement_report.h"
#include "reports/nozzles/wrc107_report.h"
#include "reports/pressure/cone_junction_report.h"
#include "reports/pressure/extpress_report.h"
#include "reports/pressure/intpress_report.h"
#include "reports/pressure/maincomp_section.h"
#include "run/calc_section_steps.h"
#include "run/record_store.h"
#include "util/float_to_int.h"
#include "util/vocabulary.h"

namespace hx {

namespace {

bool load(int64_t c) {
    int64_t not_stored = 0;
    DSKIO(1, 1, 1, c, not_stored);
    return not_stored == 0;
}

FixedText<24> component_name(int64_t c) {
    return FixedText<24>(BVOS_ENTRY(6, static_cast<int>(c)));
}

// Word k of the record just loaded; the unwritten-word check names the
// routine that reads it.
float buffer_word(int k, const ReadPlace& at = ReadPlace::current()) {
    return read_word(engine().records.read.word, k, at);
}

// The opening-reinforcement pages of component c: the composite record
// (lay_reinforcement_composite) of host, component and pad, then
// B_REINF_REPORT.
void reinforcement_pages(std::string_view mode, int64_t c, int64_t host, int64_t pad) {
    if (!(pad > 0)) return;
    if (!load(pad)) {
        report_component_break();
        return;
    }
    PadWords pad_words;
    for (int k = 1; k <= 504; ++k) copy_word(pad_words, k, engine().records.read.word, k);
    if (!load(c)) return;
    OpeningWords component_words;
    for (int k = 1; k <= 50; ++k) copy_word(component_words, k, engine().records.read.word, k);
    if (!(host > 0) || !load(host)) return;
    const FixedText<24> name = component_name(c);
    lay_reinforcement_composite(pad_words, component_words);
    RC(rc::ICOMP) = static_cast<float>(c);
    B_REINF_REPORT(name, mode);
    report_component_break();
}

// The pressure pages of component c (internal, then external when word 58
// holds an external design pressure) and its reinforcement pages; a cone
// outside design-code selector 4 takes the cone-junction path instead.
void component_pages(std::string_view mode, int64_t c, int64_t host, int64_t pad) {
    const FixedText<24> name = component_name(c);
    if (!load(c)) {
        // A part whose record was never stored: the page says so, never a
        // page of zeros.
        report_page_break();
        send_not_calculated_page(mode, name, "Internal pressure: not calculated");
        return;
    }
    B_INTPRESS_REPORT(mode, c, 1, 0, name);
    // The neck's external-pressure pages: for a neck whose side has an
    // external design pressure (the word is given).
    if (given(engine().records.read.word, cyl::EXTERNAL_PRESSURE).given())
        B_EXTPRESS_REPORT(mode, c, 2, 0, name);
    const bool cone = buffer_word(15) == 6 && trunc_to_int64(ZDIMG(comp::GENERAL_CODES)) != 4;
    if (cone) {
        // The cone-junction pages of the part's junction record (c + 120; a
        // dome head's junction has its own entry), between two component
        // breaks; a junction never stored prints no page of zeros.
        report_component_break();
        const int64_t r =
            c >= 71 && c <= 80 ? comp::nozzle_dome_junction(static_cast<int>(c - 70)) : c + 120;
        // The cone's own allowance beside c, before the junction's record
        // replaces the cone's in the read buffer.
        const float cone_allowance = engine().records.read.word(cyl::UNDERTOLERANCE);
        if (load(r))
            B_CONE_JUNCTION_REPORT(r, mode, name, cone_allowance);
        else
            send_not_calculated_page(mode, name, "Cone-to-cylinder junction: not calculated");
        report_component_break();
        return;
    }
    reinforcement_pages(mode, c, host, pad);
}

}  // namespace

// The pad words keep their places under every design-code selector: laying
// pad words 401-500 over composite words 401-500 for selector 4 would put
// the VIII-2 4.5 values (Di, t, Di/t, Rn, LR, ...) and the neck check's
// stresses where the Division 1 pages read the pad's words 351-400 (the
// chord-plane widths and areas of a hillside opening, the pressure-area
// ratios and Sallow).
void lay_reinforcement_composite(const PadWords& pad, const OpeningWords& component) {
    auto& words = engine().records.read.word;
    for (int k = 1; k <= 50; ++k) copy_word(words, 120 + k, component, k);
    for (int k = 1; k <= 80; ++k) copy_word(words, 170 + k, pad, k);
    for (int k = 201; k <= 504; ++k) copy_word(words, 50 + k, pad, k);
}

void B_NOZZLES_SECTION(std::string_view mode, int64_t& done) {
    done = 0;
    std::vector<int64_t> nozzles;
    for (int64_t n = 61; n <= 70; ++n)
        if (ZMAT(n) != 0) nozzles.push_back(n);

    for (int64_t n : nozzles) {
        const int64_t i = n - 60;
        const int64_t dome = 70 + i;
        const int64_t host = ZMAT(dome) > 0 ? dome : trunc_to_int64(ZDIMF(n));
        component_pages(mode, n, host, 90 + i);
        if (ZMAT(dome) > 0) {
            component_pages(mode, dome, 0, 0);
            if (ZMAT(comp::nozzle_dome_cylinder(i)) > 0)
                component_pages(mode, 150 + i, trunc_to_int64(ZDIMF(n)), 160 + i);
        }
        if (!is_report_mode(mode)) break;
    }

    // The load pages follow the methods the calculation ran: the
    // allowable-load block of a nozzle record holds results only after the
    // allowable-load method, and the fitted-stress records only after the
    // fitted-factor method.
    const NozzleLoadMethods methods = nozzle_load_methods(X(224), X(1798), D(1798), RC(242));
    int64_t current = 0;
    if (methods.nzldet) B_NZLOAD_PAGES(mode, current);
    int64_t status = 0;
    B_WRC107_REPORT(mode, status);
    if (status == 1) report_component_break();
    if (methods.fit_stress) B_NZLSTRESS_SUMMARY(mode);
    B_NOZFLG_SUMMARY(mode);
    B_NZLOAD_TABLE();
}

}  // namespace hx
