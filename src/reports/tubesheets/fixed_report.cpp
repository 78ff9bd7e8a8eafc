// B_FIXED_TS_REPORT: set-up of the ASME fixed-tubesheet report (UHX-13).
// Loads the analysis record that the fixed-tubesheet calculation stored for
// the tubesheet and pass; a record never stored gives the "not calculated"
// page, never a page of zeros.
#include "reports/tubesheets/fixed_report.h"

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "output/report_marks.h"
#include "parts/tubesheets/uhx_fixed_words.h"
#include "reports/pressure/maincomp_section.h"
#include "run/record_store.h"
#include "util/float_to_int.h"
#include "util/vocabulary.h"

namespace hx {

float fixed_word(int n) {
    return engine().records.read.word(n);
}

int64_t uhx_record_component(int side, int pass) {
    if (pass == 2) return side == 2 ? 121 : 120;
    return side == 2 ? 16 : 15;
}

int fixed_report_pass(int side) {
    int pass = 1;
    if (X(331) == 2) {
        float& toggle = cell::fixed_report_pass_toggle();
        if (toggle == 2) toggle = 0;
        if (toggle == 1) {
            toggle = 2;
            pass = 2;
        } else if (toggle == 0) {
            toggle = 1;
        }
    } else {
        pass = trunc_to_int(A(31, side == 2 ? 16 : 15));
    }
    // The stored records are of passes 1 and 2 only.
    return pass == 2 ? 2 : 1;
}

void fixed_sheet_step(FixedReportFrame& f) {
    if (++f.sheet_count >= 2) {
        B_PAGE_HEADING(1, -2);
        f.sheet_count = 0;
    }
}

std::string_view fixed_hg_prime_text(bool clad, bool rich_text, int pass, int load_case) {
    // The operating cases take no groove off the plate (UHX-13.5.7).
    if (load_case >= 5) return "0, operating case";
    if (clad) return rich_text ? "EQUATION00139" : "MAX[(hg-clad),(0)]";
    // The new condition takes no allowance off the groove: h'g = hg.
    if (pass == 2) return "hg, new condition";
    return rich_text ? "EQUATION00140" : "MAX[(hg-ct),(0)]";
}

std::string_view shell_ks_formula(float facts) {
    return facts > 0 && facts < 1 ? "E*s ts**3/(6 (1 - vs**2)) ........."
                                  : "Es ts**3/(6 (1 - vs**2)) ..........";
}

std::string_view fixed_delta_text(bool channel, bool hemi_head, bool rich_text) {
    if (channel) {
        if (hemi_head) return rich_text ? "EQUATION00143" : "(Dc**2/(8*Ec*tc))*(1-vc)";
        return rich_text ? "EQUATION00141" : "(Dc**2/(4*Ec*tc))*(1-vc/2)";
    }
    if (hemi_head) return rich_text ? "EQUATION00144" : "(Ds**2/(8*Es*ts))*(1-vs)";
    return rich_text ? "EQUATION00142" : "(Ds**2/(4*Es*ts))*(1-vs/2)";
}

std::string_view fixed_gamma_b_text(int config, bool rich_text) {
    switch (config) {
        case 1:
            return "0";
        case 2:
            return rich_text ? "EQUATION00153" : "(Gc-C)/Do";
        case 3:
            return rich_text ? "EQUATION00154" : "(Gc-G1)/Do";
        case 4:
            return rich_text ? "EQUATION00155" : "(Gc-Gs)/Do";
        default:
            return "-";
    }
}

FixedReportFrame fixed_report_frame(std::string_view mode, int64_t record, int64_t sheets_differ) {
    FixedReportFrame f;
    f.mode = mode;
    f.side = record == 12 ? 2 : 1;
    f.sheets_differ = sheets_differ;
    int32_t rich = 0;
    rtf_is_enabled(rich);
    f.rich_text = rich > 0;
    f.shell_has_bands = ZTKS(comp::TUBE_SIDE) == 1 && ZTYP(comp::SHELL) == 60;
    // A hemispherical front head doubles the channel's delta.
    f.hemi_front_head = f.side == 1 && ZTYP(comp::FRONT_HEAD_CYLINDER) == 33;
    f.pass = fixed_report_pass(f.side);
    return f;
}

void B_FIXED_TS_REPORT(std::string_view mode, int64_t record, int64_t sheets_differ) {
    FixedReportFrame f = fixed_report_frame(mode, record, sheets_differ);
    f.item_1610 = trunc_to_int(X(1610));

    // The opening sheet: with ASME pages only (method 1) and one pass the
    // report continues on the sheet of the section heading.
    if (!(ZDIMI(comp::GENERAL_CODES) == 1 && X(331) != 2)) B_PAGE_HEADING(1, -2);

    int64_t not_stored = 0;
    DSKIO(1, 1, 5, uhx_record_component(f.side, f.pass), not_stored);
    if (not_stored != 0) {
        const FixedText<24> name(sheets_differ == 1 ? BVOS_ENTRY(6, static_cast<int>(record))
                                                    : BVOS_ENTRY(2, 13));
        send_not_calculated_page(mode, name, "ASME UHX-13 tubesheet analysis");
        return;
    }
    const float config = fixed_word(uhxw::CONFIG);
    f.config = config >= 1 && config <= 4 ? trunc_to_int(config) : 0;
    fixed_report_data_pages(f);
    fixed_report_steps_1_to_5(f);
    fixed_report_steps_6_to_9(f);
    fixed_report_shell_pages(f);
    fixed_report_case_pages(f);
    fixed_report_closing_pages(f);
}

}  // namespace hx
