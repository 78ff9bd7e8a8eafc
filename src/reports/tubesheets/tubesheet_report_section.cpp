// B_TUBESHEETS_SECTION: the section "DetTubesheets". It prints no page of
// its own: it decides which tubesheet and expansion-joint writers run, in
// which order and for which tubesheet, loads the component records some of
// them print from, places the component breaks between the page groups, and
// finally puts the base thicknesses of the tubesheets (without credited
// cladding) into the Master Array for the later sections.
#include "reports/tubesheets/tubesheet_report_section.h"

#include <array>
#include <cmath>

#include "data/access.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "data/general_cells.h"
#include "data/run_control.h"
#include "output/report_marks.h"
#include "parts/expansion/joint_driver.h"
#include "reports/tubesheets/bellows_report.h"
#include "reports/tubesheets/european_fixed_report.h"
#include "reports/tubesheets/fixed_report.h"
#include "reports/tubesheets/tema_fixed_report.h"
#include "reports/tubesheets/tubesheet_writers.h"
#include "reports/tubesheets/utube_report.h"
#include "run/record_store.h"
#include "util/float_to_int.h"

namespace hx {

namespace {

// The report's page count (RUN_CONTROL cell 29), grown by each counted page
// heading.
constexpr int kPageCountCell = 29;

// DSKIO mode 1 of component c into the read buffers; true when stored.
bool load(int64_t c) {
    // DSKIO reports a missing record through this flag. It starts at 0, so the load counts as good
    // unless DSKIO sets it.
    int64_t not_stored = 0;
    DSKIO(1, 0, 0, c, not_stored);
    return not_stored == 0;
}

// The bellows pages need the bellows record: a joint that exists and whose
// record 118 the joint design stored.
bool bellows_record_exists() {
    // The material is tested first, so without a joint nothing is read and the buffers keep the
    // record they held.
    return ZMAT(comp::EXP_JOINT) > 0 && load(comp::EXP_JOINT_RECORD_1);
}

// The section's choices, read once at its start and handed unchanged to the blocks. Other cells,
// such as the double-tubesheet type, are read where they are needed.
struct Switches {
    // 1 takes the fixed branch; other kinds go through the ASME and TEMA blocks.
    float kind = 0;          // equipment kind
    float code_option = 0;   // run-control cell 24
    // 2 and 3 choose the European notation for fixed tubesheets and the empty writer for U-tube
    // and floating ones.
    float selector = 0;      // design-code selector
    float method = 0;        // tubesheet method: 1 ASME, 2 TEMA, 3 both
    float bundle = 0;        // bundle type, input item 202
    bool div2 = false;       // division option 2
    bool two_cases = false;  // input item 331 = 2
};

Switches read_switches() {
    Switches s;
    s.kind = gen::equipment_kind();
    s.code_option = RC(rc::CODE_OPTION);
    s.selector = gen::design_code_selector();
    s.method = gen::tubesheet_method();
    s.bundle = X(202);
    s.div2 = X(1109) == 2;
    s.two_cases = X(331) == 2;
    return s;
}

// Sends the U-tube pages, then the floating pages, then a closing call for the rear tubesheet
// under code option 2. Each group ends with its own component break, so the next one starts with
// nothing pending.
void asme_block(std::string_view mode, const Switches& s, TsSectionCalls& calls) {
    // The writers take their arguments by reference, so a variable has to stand even for an
    // argument that a writer does not use. n is set again before each call.
    int64_t n = 0, flag = 1, unused = 0;
    const bool german = s.code_option == 2 || s.code_option == 3;
    // The load stands first in the test: under code options 2 and 3 the loads record is read even
    // when method 2 then skips the pages. Without that record the U-tube and floating pages are
    // left out.
    const bool skip = (german && !load(comp::GENERAL_LOADS)) || s.method == 2;
    if (!skip) {
        // A floating exchanger (kind 3) with selector 2 or 3 also enters here, but the selector
        // test below then gives it the empty writer.
        if (s.kind == 2 || s.bundle == 7 || ((s.selector == 2 || s.selector == 3) && s.kind == 3)) {
            const TsWriter w = s.div2 ? TsWriter::UTubeD2 : TsWriter::UTube;
            if (s.selector == 1 || s.selector == 4) {
                // Two cases are sent as two components, case 1 and then case 2, with a break
                // between them.
                if (s.two_cases) {
                    n = 1;
                    calls.call(w, mode, n, unused);
                    calls.component_break();
                    n = 2;
                    calls.call(w, mode, n, unused);
                } else {
                    // Here 11 is a case number, the governing case, and not the front tubesheet.
                    n = 11;
                    calls.call(w, mode, n, unused);
                }
            } else {
                n = 11;
                calls.call(TsWriter::None, mode, n, unused);
            }
            calls.component_break();
        }
        // Bundle type 7 has had its U-tube pages above, so it is kept out of the floating pages
        // even when the kind is 3 or 4.
        if ((s.kind == 3 || s.kind == 4) && s.bundle != 7) {
            const TsWriter w = s.div2 ? TsWriter::FloatingD2 : TsWriter::Floating;
            n = comp::FRONT_TUBESHEET;
            if (s.selector == 2 || s.selector == 3)
                calls.call(TsWriter::None, mode, n, unused);
            else
                calls.call(w, mode, n, flag);
            calls.component_break();
            calls.page_break();
            // The rear tubesheet gets floating pages under selector 1 alone; with selector 4, for
            // example, the front pages end the group.
            if (s.selector == 1) {
                n = comp::REAR_TUBESHEET;
                flag = 1;
                calls.call(w, mode, n, flag);
                calls.component_break();
            }
        }
    }
    // This stands outside the skip test, so method 2 reaches it too. The empty writer prints
    // nothing and no earlier group is left open, so the base class drops the break that follows.
    if (s.code_option == 2 && ZMAT(comp::REAR_TUBESHEET) > 0 && load(comp::SHELL_SIDE)) {
        n = comp::REAR_TUBESHEET;
        calls.call(TsWriter::None, mode, n, unused);
        calls.component_break();
    }
}

// The writer prints from the record loaded just before it, so a load and its call must stay
// together. A missing inner front or rear record ends the whole block, the bellows pages included;
// a missing front record skips its own pages alone.
void tema_block(std::string_view mode, const Switches& s, TsSectionCalls& calls) {
    int64_t n = 0, unused = 0;
    if (s.method != 1 && load(comp::FRONT_TUBESHEET)) {
        n = comp::FRONT_TUBESHEET;
        calls.call(TsWriter::Tema, mode, n, unused);
        calls.component_break();
    }
    const float dbl = gen::double_tubesheet_type();
    // The method is not asked here: under method 1 the inner front tubesheet still gets its TEMA
    // pages.
    if (s.bundle == 7 && (dbl == 3 || dbl == 4)) {
        if (!load(comp::FRONT_INNER_TUBESHEET)) return;
        n = comp::FRONT_INNER_TUBESHEET;
        calls.call(TsWriter::Tema, mode, n, unused);
        calls.component_break();
    }
    if (s.method != 1) {
        if (!load(comp::REAR_TUBESHEET)) return;
        n = comp::REAR_TUBESHEET;
        calls.call(TsWriter::Tema, mode, n, unused);
        calls.component_break();
    }
    // n merely fills the argument; the bellows writer is given the mode alone.
    if (bellows_record_exists()) calls.call(TsWriter::Bellows, mode, n, unused);
}

// The fixed writer of tubesheet n by selector, division and code option;
// under item 331 = 2 the Division 1 and 2 writers print both cases.
void fixed_asme_pages(std::string_view mode, const Switches& s, int64_t number, int64_t& differ,
                      TsSectionCalls& calls) {
    const bool german = s.code_option == 2 || s.code_option == 3;
    const bool european = s.selector == 2 || s.selector == 3;
    // The European-notation pages print from their own record (122 front,
    // 124 rear), loaded here; without it they print nothing.
    if ((german || european) && !load(number == 11 ? 122 : 124)) return;
    // A copy, because the writer takes it by reference; number stays as it was for the second
    // call.
    int64_t n = number;
    TsWriter w = s.div2 ? TsWriter::FixedD2 : TsWriter::Fixed;
    // The European notation goes before the division: with selector 2 this writer runs even when
    // division option 2 is set.
    if (european) w = TsWriter::FixedDn;
    calls.call(w, mode, n, differ);
    if (s.two_cases && w != TsWriter::FixedDn) {
        // While the Division 2 writer sends no page, this break is dropped, because nothing was
        // printed since the last one.
        calls.component_break();
        n = number;
        calls.call(w, mode, n, differ);
    }
}

// Takes one of three ways: the bellows pages, the server's stress pages, or the joint's own
// results table. A bellows type returns from its own branch even when its record is missing, so it
// does not fall through to the other two.
void joint_pages(std::string_view mode, const Switches& s, TsSectionCalls& calls) {
    int64_t none = 0, unused = 0;
    const bool joint = ZMAT(comp::EXP_JOINT) > 0;
    if (is_bellows_type(ZTYP(comp::EXP_JOINT))) {
        if (s.code_option == 3) {
            if (joint && load(comp::GENERAL_LOADS)) {
                calls.call(TsWriter::BellowsDn, mode, none, unused);
                calls.component_break();
            }
        } else if (bellows_record_exists()) {
            calls.call(TsWriter::Bellows, mode, none, unused);
            calls.component_break();
        }
        return;
    }
    // The joint pages print from the joint's record 118.
    if (!joint || !(ZTYP(comp::EXP_JOINT) > 0) || !load(comp::EXP_JOINT_RECORD_1)) return;
    // The server's pages when it answered in this run, else the joint's own
    // analysis.
    if (X(586) == 2 && engine().exj_stress.row_count > 0) {
        // The summary and the first side follow without a break and so form one component. A
        // second side gets a break before it.
        calls.call(TsWriter::JointSummary, mode, none, unused);
        int64_t side = 1;
        calls.call(TsWriter::JointSides, mode, side, unused);
        if (s.two_cases) {
            calls.component_break();
            side = 2;
            calls.call(TsWriter::JointSides, mode, side, unused);
        }
        return;
    }
    // A status of 0 means the record was stored, and then the group is closed.
    if (calls.joint_results(mode) == 0) calls.component_break();
}

// Sends the TEMA pages, then the ASME pages, then those of the joint. Modes that do not begin with
// D print nothing here, but the section still sets the base thicknesses afterwards.
void fixed_branch(std::string_view mode, const Switches& s, TsSectionCalls& calls) {
    // The comparison loads two records into the shared read buffers, so it has to come before the
    // loads that the writers print from.
    int64_t differ = tubesheets_differ();
    if (mode.empty() || mode[0] != 'D') return;
    int64_t n = 0;
    // Methods 2 and 3 give TEMA pages and method 1 none. A method below 3 other than 1 or 2, such
    // as 0, gives them unless the general code cell is 4. Method 0 with cell 4 thus leaves the
    // ASME pages alone, and with cell 1 it sends both sets.
    const bool tema =
        !(s.method == 1 || (s.method < 3 && s.method != 2 && ZMAT(comp::GENERAL_CODES) == 4));
    if (tema) {
        // A missing record skips its own tubesheet and the next is still tried, unlike in
        // tema_block.
        const auto tsfix = [&](int64_t number) {
            if (!load(number)) return;
            n = number;
            calls.call(TsWriter::TsFix, mode, n, differ);
            calls.component_break();
        };
        tsfix(comp::FRONT_TUBESHEET);
        // When both tubesheets agree, the front pages stand for the two of them.
        if (differ == 1) tsfix(comp::REAR_TUBESHEET);
        const float dbl = gen::double_tubesheet_type();
        if (dbl == 3 || dbl == 4) {
            tsfix(comp::FRONT_INNER_TUBESHEET);
            if (differ == 1) tsfix(comp::REAR_INNER_TUBESHEET);
        }
    }
    if (s.method != 2) {
        const bool joint = ZMAT(comp::EXP_JOINT) > 0;
        fixed_asme_pages(mode, s, comp::FRONT_TUBESHEET, differ, calls);
        // The break is sent when the rear tubesheet or a joint may follow; otherwise the front
        // pages are the last group of this branch.
        if (differ == 1 || joint) calls.component_break();
        if (differ == 1) {
            fixed_asme_pages(mode, s, comp::REAR_TUBESHEET, differ, calls);
            if (joint) calls.component_break();
        }
    }
    joint_pages(mode, s, calls);
}

}  // namespace

// Whether a writer printed is seen from the page count before and after it, so the writers need
// not report it. The flag is set here and not cleared: a silent writer after one that printed does
// not lose the pending break.
void TsSectionCalls::call(TsWriter w, std::string_view mode, int64_t& a, int64_t& b) {
    // Every writer opens its pages with a counted page heading.
    const float pages = RC(kPageCountCell);
    switch (w) {
        case TsWriter::Tema:
            B_TEMA_TS_REPORT(mode, a);
            break;
        case TsWriter::TsFix:
            B_TSFIX_REPORT(mode, a, b);
            break;
        case TsWriter::Fixed:
            B_FIXED_TS_REPORT(mode, a, b);
            break;
        case TsWriter::FixedD2:
            B_FIXED_TS_REPORT_D2(mode, a, b);
            break;
        case TsWriter::FixedDn:
            B_FIXED_TS_REPORT_DN(mode, a, b);
            break;
        case TsWriter::UTube:
            B_UTUBE_TS_REPORT(mode, a);
            break;
        case TsWriter::UTubeD2:
            B_UTUBE_TS_REPORT_D2(mode, a);
            break;
        case TsWriter::Floating:
            B_FLOAT_TS_REPORT(mode, a, b);
            break;
        case TsWriter::FloatingD2:
            B_FLOAT_TS_REPORT_D2(mode, a, b);
            break;
        case TsWriter::None:
            B_TS_REPORT_NONE(mode, a);
            break;
        case TsWriter::Bellows:
            B_BELLOWS_REPORT(mode);
            break;
        case TsWriter::BellowsDn:
            B_BELLOWS_REPORT_DN(mode);
            break;
        case TsWriter::JointSummary:
            B_EXJ_SUMMARY(mode);
            break;
        case TsWriter::JointSides:
            B_EXJ_LOCATION_TABLES(mode, a);
            break;
        case TsWriter::DoubleTs:
            B_DOUBLE_TS_REPORT(mode);
            break;
    }
    if (RC(kPageCountCell) != pages) printed_ = true;
}

// Kept apart from call because this writer hands back a status; it watches the page count in the
// same way.
int64_t TsSectionCalls::joint_results(std::string_view mode) {
    const float pages = RC(kPageCountCell);
    int64_t status = 0;
    B_EXJ_RESULTS_TABLE(mode, status);
    if (RC(kPageCountCell) != pages) printed_ = true;
    return status;
}

// The flag is cleared with the break, so two calls in a row send one break.
void TsSectionCalls::component_break() {
    if (!printed_) return;
    printed_ = false;
    report_component_break();
}

// Goes out whether or not anything was printed, and leaves the pending component break as it is.
void TsSectionCalls::page_break() {
    report_page_break();
}

int64_t tubesheets_differ() {
    // This refers to the shared read buffer. The second load overwrites it, so the front record is
    // copied out first.
    auto& word = engine().records.read.word;
    std::array<float, 500> front{};
    load(comp::FRONT_TUBESHEET_VALUES);
    for (int i = 1; i <= 500; ++i) front[static_cast<std::size_t>(i - 1)] = word(i);
    load(comp::REAR_TUBESHEET_VALUES);
    for (int i = 1; i <= 500; ++i) {
        if (i >= 430 && i <= 440) continue;
        // Signs are ignored and the tolerance is absolute: -0.5 against 0.5 counts as equal, while
        // 1.00000 against 1.00002 differs by 0.00002 and returns 1.
        const float d =
            std::fabs(std::fabs(word(i)) - std::fabs(front[static_cast<std::size_t>(i - 1)]));
        if (d > 1e-5f) return 1;
    }
    // The Master Array cells are compared exactly, without the tolerance used for the record
    // words.
    if (ZMAT(comp::FRONT_TUBESHEET) != ZMAT(comp::REAR_TUBESHEET) ||
        ZTYP(comp::FRONT_TUBESHEET) != ZTYP(comp::REAR_TUBESHEET) ||
        ZOD(comp::FRONT_TUBESHEET) != ZOD(comp::REAR_TUBESHEET) ||
        ZDIMF(comp::FRONT_TUBESHEET_VALUES) != ZDIMF(comp::REAR_TUBESHEET_VALUES) ||
        ZTKS(comp::FRONT_TUBESHEET) != ZTKS(comp::REAR_TUBESHEET))
        return 1;
    // The channel materials count when both input items are 1; otherwise a difference between them
    // is passed over.
    if (X(207) == 1 && X(208) == 1 &&
        ZMAT(comp::FRONT_HEAD_CYLINDER) != ZMAT(comp::REAR_HEAD_CYLINDER))
        return 1;
    if (A(18, comp::GENERAL_SETTINGS) > 0 && std::fabs(A(19, comp::GENERAL_SETTINGS)) > 0) return 1;
    return 0;
}

// Runs the writers first and changes the thickness cells last. The TEMA block follows for every
// kind but 1, even when the ASME block is not entered.
void tubesheet_section(std::string_view mode, TsSectionCalls& calls) {
    engine().routine_tag.tag.assign("TSDE");
    const Switches s = read_switches();
    if (s.kind == 1) {
        fixed_branch(mode, s, calls);
    } else {
        // Kind 4 needs a rear head type above 50 to enter the ASME block, unless code option 2 or
        // 3 lets it in.
        if (s.kind == 2 || s.kind == 3 || (s.kind == 4 && ZTYP(comp::REAR_HEAD_CYLINDER) > 50) ||
            s.code_option == 2 || s.code_option == 3)
            asme_block(mode, s, calls);
        tema_block(mode, s, calls);
    }
    if ((s.kind == 1 || s.bundle == 7) && X(1001) >= 2) {
        int64_t none = 0, unused = 0;
        calls.call(TsWriter::DoubleTs, mode, none, unused);
    }
    // This must stay behind the writers: the tubesheet comparison and the U-tube pages read the
    // same thickness cells and would otherwise see the base value. A stored base of 0 or less
    // leaves the cell alone.
    if (A(26, comp::FRONT_TUBESHEET_VALUES) > 0)
        ZTKS(comp::FRONT_TUBESHEET) = A(26, comp::FRONT_TUBESHEET_VALUES);
    if (A(26, comp::REAR_TUBESHEET_VALUES) > 0)
        ZTKS(comp::REAR_TUBESHEET) = A(26, comp::REAR_TUBESHEET_VALUES);
}

// Leaves the page count unchanged, so a break after it closes nothing by itself.
void B_TS_REPORT_NONE(std::string_view, int64_t&) {}

// A fresh caller object starts with no page pending, so nothing carries over from an earlier run
// of the section.
void B_TUBESHEETS_SECTION(std::string_view mode) {
    TsSectionCalls calls;
    tubesheet_section(mode, calls);
}

}  // namespace hx
