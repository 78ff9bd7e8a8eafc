// B_REINF_REPORT: the opening-reinforcement pages of one nozzle neck or dome
// cylinder. The frame settles the attachment sketch of Fig. UW-16.1, the
// two page switches (the pressure-area method of VIII-2 4.5 after the areas,
// or in their place) and the page flow: the data pages and the UG-37 area
// pages under internal pressure, the UG-37(d) page under external pressure
// and the exemption page of UG-36(c)(3). Nothing here is kept from one call
// to the next: every text and switch is derived again for each opening.
#include "reports/nozzles/reinforcement_report.h"

#include "data/access.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "data/not_given.h"
#include "data/run_control.h"
#include "output/report_marks.h"
#include "parts/nozzles/pad_record.h"
#include "parts/shells/cylinder_record.h"
#include "reports/nozzles/reinforcement_pages.h"
#include "util/float_to_int.h"

namespace hx {

using reinf::pad_word;

namespace {

// The opening's own selections, read at its component number c where the
// input assignment stores them (array 22 the pressure-area method, array 23
// the VIII-2 4.5 pages; a large opening beyond the Appendix 1-7 ratio sets
// the second), as the reinforcement calculation reads them.
bool pressure_area_after(int64_t c) {
    return X(1685) == 2 || (c >= 61 && c <= 70 && A(22, c) == 1);
}
bool pressure_area_instead(int64_t c) {
    return X(1736) == 2 || (c >= 61 && c <= 70 && A(23, c) == 1);
}

// The pad component of opening c: 90 + i for neck 60 + i, 160 + i for dome
// cylinder 150 + i.
int64_t pad_of(int64_t c) {
    return c <= 70 ? c + 30 : c + 10;
}

void exemption_page(std::string_view mode) {
    send_table_page(mode, "B_AC0098", reinf::kExemptTable, PageValues{});
}

}  // namespace

void B_REINF_REPORT(const FixedText<24>& name, std::string_view mode) {
    const int64_t c = trunc_to_int64(RC(rc::ICOMP));
    const int64_t p = pad_of(c);
    const bool exempt = pad_word(pad::ADEQUATE) > 0 && A(20, p) > 0;

    // An opening that needs no area calculation, when the run asks for the
    // short form: the exemption page alone.
    if (exempt && RC(256) == 2) {
        exemption_page(mode);
        return;
    }

    reinf::ReinfFrame f;
    f.name = name;
    f.mode = mode;
    int32_t rich = 0;
    rtf_is_enabled(rich);
    f.rich_text = rich > 0;
    // The attachment sketch code as the input gives it and the calculation
    // reads it (the pad component's cell).
    const int g = static_cast<int>(trunc_to_int64(ZDIMG(p)));
    f.sketch_label = reinf::sketch_label(g, pad_word(pad::PAD_THICKNESS) > 0);
    f.two_welds = g >= 11 && g <= 13;

    // The neck check in place of the areas settled the opening: its pages.
    if (X(238) == 2 && A(29, c) == 1) {
        reinf::send_ratio_check_pages(f);
        return;
    }

    // VIII-2 4.5 in place of the areas where the method ran: it has no
    // rule for a flat or a dished cover, whose opening the area replacement
    // rates, and prints, instead.
    const bool div2 = pressure_area_instead(c) && pad_word(pad::DIV2_AREA_AT) > 0;
    const bool alt = pressure_area_after(c);
    // The host's external design pressure is given: the host has one.
    const bool external =
        given(engine().records.read.word, reinf::host_at(cyl::EXTERNAL_PRESSURE)).given();
    // The pressure-area method decided the opening: its pages, not these.
    // Under design-code selector 4 a VIII-2 4.5 result (its limit LH1 above
    // 0) decides it as well.
    const bool pressure_area =
        pad_word(pad::PRESSURE_AREA_PATH) > 0 ||
        (trunc_to_int64(ZDIMG(comp::GENERAL_CODES)) == 4 && pad_word(pad::D2_LH1) > 0);

    if (!div2 && (!alt || external) && !pressure_area) {
        B_PAGE_HEADING(1, -2);
        report_toc_break();
        reinf::send_figure_pages(f, g);
        reinf::send_data_pages(f);
        if (!alt) {
            B_PAGE_HEADING(1, -2);
            reinf::send_area_pages(f);
            reinf::send_channel_page(f, c);
            if (exempt) exemption_page(mode);
        }
        if (external) {
            B_PAGE_HEADING(1, -2);
            if (reinf::hillside_pages_apply()) {
                reinf::send_hillside_external_pages(f);
            } else {
                reinf::send_external_page(f);
                // A large opening: the two-thirds rule under external pressure.
                if (pad_word(pad::LARGE) > 0) reinf::send_large_external_page(f);
            }
        }
    }
    // UW-16: the least sizes of the attachment welds.
    if (!div2) reinf::send_weld_size_page(f);
    // UG-41: the welds along the load paths.
    if (!div2 && !alt) {
        if (!reinf::weld_check_exempt(f.sketch_label)) B_PAGE_HEADING(1, -2);
        reinf::send_weld_pages(f, g >= 2 && g <= 5);
    }
    // Appendix 1-7(b), when its stress check applies to the opening.
    if (pad_word(pad::LARGE_OPENING_CHECK) == 1 && !pressure_area && !alt)
        reinf::send_large_opening_pages(f);
    // The pressure-area method beside the areas.
    if (alt || pressure_area) reinf::send_pressure_area_pages(f);
    // The neck check that did not settle the opening.
    if (X(238) > 1) reinf::send_ratio_check_pages(f);
    // VIII-2 4.5 in place of the areas.
    if (div2) {
        const float theta =
            c >= 61 && c <= 70 ? engine().reinf_report_values.words(2 + (c - 60)) : 0.0f;
        reinf::send_div2_pages(f, g >= 2 && g <= 5, theta);
    }
}

}  // namespace hx
