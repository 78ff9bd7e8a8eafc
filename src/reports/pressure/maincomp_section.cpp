// B_MAINCOMP_SECTION: the report section "DetMainComp". It chooses the main
// pressure parts in their fixed order, reloads each part's record into the
// read buffers, builds the component name and the page counter, calls the
// page writers and places the component breaks between the parts. It prints
// nothing itself but marks, and the "not calculated" page of a part whose
// record was never stored.
#include "reports/pressure/maincomp_section.h"

#include <array>
#include <string>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "data/not_given.h"
#include "output/report_marks.h"
#include "parts/shells/cylinder_record.h"
#include "parts/shells/div2_cone_junctions.h"
#include "reports/page/page_engine.h"
#include "reports/pressure/buckling_report.h"
#include "reports/pressure/closure_report.h"
#include "reports/pressure/cone_junction_report.h"
#include "reports/pressure/extpress_report.h"
#include "reports/pressure/floating_cover_rating.h"
#include "reports/pressure/hp_closure_report.h"
#include "reports/pressure/intpress_report.h"
#include "reports/pressure/pass_plate_report.h"
#include "reports/pressure/std_flange_report.h"
#include "reports/pressure/tube_weld_report.h"
#include "run/record_store.h"
#include "util/float_to_int.h"
#include "util/vocabulary.h"

namespace hx {

namespace {

// MAINCOMP_ORDER: shell, front and rear head cylinders, shell cover
// cylinder, the three covers, belt cylinder, kettle reducer and cylinder,
// the expansion-joint cylinders, tubes, pass-partition plates, standard
// flange, high-pressure closure, longitudinal baffle.
constexpr std::array<int64_t, 18> kMainCompOrder{1,   2,   3,   4,  5,  6,  7,  117, 126,
                                                 127, 115, 116, 38, 44, 45, 27, 200, 114};

// Reload record `record` into the read buffers; false when it was never
// stored (the buffers then hold zeros, which no page may print as results).
bool reload(int64_t record) {
    int64_t not_stored = 0;
    DSKIO(1, 1, 1, record, not_stored);
    return not_stored == 0;
}

FixedText<24> component_name(int64_t c) {
    return FixedText<24>(BVOS_ENTRY(6, static_cast<int>(c)));
}

constexpr std::array<PageField, 2> kNotCalculatedBlock{txt(0, "W00L24"), txt(1, "W00L60")};
constexpr std::array<FieldBlock, 1> kNotCalculatedBlocks{kNotCalculatedBlock};
constexpr std::array<std::string_view, 1> kNotCalculatedKeys{"B_MB0200"};

// The external-pressure pages follow when record 1 word 58 (the external
// design pressure) is given: not for a part without external pressure.
void external_pressure_pages(std::string_view mode, int64_t c, int64_t& counter,
                             int64_t case_number, const FixedText<24>& name) {
    if (!given(engine().records.read.word, cyl::EXTERNAL_PRESSURE).given()) return;
    B_EXTPRESS_REPORT(mode, c, counter, case_number, name);
    ++counter;
}

}  // namespace

const PageTable kNotCalculatedTable{kNotCalculatedKeys, kNotCalculatedBlocks};

void send_not_calculated_page(std::string_view mode, const FixedText<24>& name,
                              std::string_view subject) {
    PageValues v;
    v.text[0] = name.view();
    v.text[1] = subject;
    send_table_page(mode, "B_MB0200", kNotCalculatedTable, v);
}

void B_MAINCOMP_SECTION(std::string_view mode) {
    const int64_t selector = trunc_to_int64(ZDIMG(comp::GENERAL_CODES));
    const int64_t case_number = 0;
    std::array<int64_t, 18> list{};
    std::size_t count = 0;
    for (int64_t c : kMainCompOrder) {
        if (ZMAT(c) == 0) continue;
        if (c == 117 && (ZTYP(comp::EXP_JOINT) == 93 || ZTYP(comp::EXP_JOINT) == 96 ||
                         !(ZTKS(comp::EXP_JOINT) > 0)))
            continue;
        if (c >= 5 && c <= 7 && selector != 4 && ZTYP(c) == 1) continue;
        list[count++] = c;
    }

    for (std::size_t i = 0; i < count; ++i) {
        const int64_t c = list[i];
        if (c == 117 && selector == 4 && X(1377) == 6) continue;
        if (c == 5 && ZTYP(comp::FRONT_HEAD_CYLINDER) == 34) continue;
        // Pass-partition plates and the longitudinal baffle: their own
        // writer, a new page before the front plate, no break after.
        if (c == 44 || c == 45 || c == 114) {
            if (c == 44) B_PAGE_HEADING(1, -2);
            B_PASS_PLATE_REPORT("DO ", c);
            continue;
        }
        // The standard flange: its own writer, no break after.
        if (c == 27) {
            B_STD_FLANGE_REPORT("DO ");
            continue;
        }
        if (c == 200) {
            report_component_break();
            B_HP_CLOSURE_REPORT("DO ");
            continue;
        }
        const FixedText<24> name = component_name(c);
        // The expansion-joint cylinders: their closure page first.
        if (c == 115 || c == 116) B_CLOSURE_REPORT(mode, c);
        int64_t counter = 1;
        // A cover computed as a cylinder: its cylinder record first.
        if (c >= 5 && c <= 7 && cell::cover_as_cylinder(c) == 1) {
            const bool cylinder = reload(220 + c);
            if (cylinder)
                B_INTPRESS_REPORT(mode, c, counter, case_number, name);
            else
                send_not_calculated_page(mode, name, "Internal pressure: not calculated");
            // The shell calculation stores only the cylinder record of a
            // shell cover computed as a cylinder: no second sequence then.
            if (cylinder && !reload(c)) {
                report_component_break();
                continue;
            }
        }
        const bool stored = reload(c);
        if (!stored) {
            report_page_break();
            send_not_calculated_page(mode, name, "Internal pressure: not calculated");
        } else {
            B_INTPRESS_REPORT(mode, c, counter, case_number, name);
            ++counter;
            external_pressure_pages(mode, c, counter, case_number, name);
            // The floating-head cover: its rating under the shell-side
            // pressure on its convex side.
            if (c == 6 && engine().float_head.cover_rating.evaluated) {
                if (counter % 2 != 0) B_PAGE_HEADING(1, -2);
                B_FLOATING_COVER_RATING_REPORT(mode, name);
                ++counter;
            }
        }
        // The shell under the design loads (the kettle cylinder when there is one).
        if (X(1799) == 2 && ((c == 1 && ZMAT(comp::KETTLE_CYLINDER) == 0) || c == 127))
            B_BUCKLING_REPORT(mode, name);
        // Finned tubes: the finned section continues the page counter.
        if (c == 38 && ZTYP(comp::TUBES) >= 2 && cell::fin_root_diameter() > 0 &&
            cell::finned_tube_wall_under_fins() > 0 &&
            reload(211)) {
            report_component_break();
            B_INTPRESS_REPORT(mode, c, counter, case_number, name);
            ++counter;
            external_pressure_pages(mode, c, counter, case_number, name);
        }
        const float shape = stored ? engine().records.read.word(cyl::HEAD_TYPE) : 0.0f;
        if (!(selector == 4 && shape == 6)) report_component_break();
        if (shape == 6) {
            const int64_t r = c == 6 ? 187 : (c == 5 ? 185 : 183);
            // The cone's own allowance beside c, read before its junction's
            // record replaces the cone's in the read buffer.
            const float cone_allowance = engine().records.read.word(cyl::UNDERTOLERANCE);
            const bool junction = reload(r);
            if (X(1109) == 2) {
                // The junction pages close with a break of their own; when
                // they print nothing (the fitted coefficients not carried),
                // no second break follows the one above.
                const int32_t before = engine().form_writer.pages_printed;
                B_DIV2_CONE_JUNCTION(FixedText<3>(mode), name, 2);
                if (engine().form_writer.pages_printed != before) report_component_break();
            } else {
                // A junction never stored prints no page of zeros.
                if (junction)
                    B_CONE_JUNCTION_REPORT(r, mode, name, cone_allowance);
                else
                    send_not_calculated_page(mode, name,
                                             "Cone-to-cylinder junction: not calculated");
                report_component_break();
            }
        }
        // The tube-to-tubesheet weld of a welded joint (joint types 4 and up).
        if (c == 38 && ZDIMD(comp::TUBES) >= 4) {
            if (reload(38))
                B_TUBEWELD_REPORT("DO ");
            else
                send_not_calculated_page(mode, name, "Tube-to-tubesheet weld: not calculated");
            report_component_break();
        }
    }
}

}  // namespace hx
