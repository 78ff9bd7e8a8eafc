// B_INTPRESS_REPORT: the frame of the internal-pressure pages. It prepares
// what every page shares (side pressures, radiography text, cladding
// option, base thickness, the equations in text or rich-text form), places
// the page break, and hands the page to the family of the part's shape.
#include "reports/pressure/intpress_report.h"

#include <array>
#include <cmath>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "data/general_cells.h"
#include "data/not_given.h"
#include "material/mat_prop.h"
#include "output/report_marks.h"
#include "parts/shells/cylinder_record.h"
#include "reports/page/page_texts.h"
#include "reports/pressure/intpress_pages.h"
#include "util/float_to_int.h"
#include "util/vocabulary.h"

namespace hx::intpress {

namespace {

// INTPRESS_EQUATIONS 1 to 31, then the opening text, the required-thickness
// label and the nominal-thickness label; tags "EQUATION" + five digits.
constexpr std::array<std::string_view, 31> kEquations{
    "t=(P*OR/(S*E+0.4*P))+cai+cao+tol",
    "t=(P*IR/(2*S*E+0.4*P))+cai+cao+tol",
    "t = (P*OD*K / (2*S*E+2*P*(K-0.1)))+cai+cao+tol",
    "t=(P*IR/(S*E-0.6*P))+cai+cao+tol",
    "t=(P*IR/(S*E-0.6*P))+cai+cao+tol+tc",
    "t=(P*OR/(S*E+0.4*P))+cai+cao+tol+tc",
    "t=(P*IR/(S*E-0.6*P))+cai+cao+tol+tc*(1-Sc/Sb)",
    "t=(P*OR/(S*E+0.4*P))+cai+cao+tol+tc*(1-Sc/Sb)",
    "t = (P*ID*K / (2*S*E-0.2*P))+cai+cao+tol",
    "t = (P*ID*K/(2*S*E-0.2*P))+cai+cao+tol+tc",
    "t = (P*OD*K/(2*S*E+2*P*(K-0.1)))+cai+cao+tol+tc",
    "t = (P*ID*K/(2*S*E-0.2*P))+cai+cao+tol+tc*(1-Sc/Sb)",
    "t = (P*OD*K/(2*S*E+2*P*(K-0.1)))+cai+cao+tol+tc*(1-Sc/Sb)",
    "t = (P*L*M / (2*S*E-0.2*P))+cai+cao+tol",
    "t = (P*LO*M / (2*S*E+P*(M-0.2))+cai+cao+tol",
    "t = (P*L*M / (2*S*E-0.2*P))+cai+cao+tol+tc",
    "t = (P*LO*M / (2*S*E+P*(M-0.2))+cai+cao+tol+tc",
    "t = (P*L*M/(2*S*E-0.2*P))+cai+cao+tol+tc*(1-Sc/Sb)",
    "t = (P*LO*M/(2*S*E+P*(M-0.2))+cai+cao+tol+tc*(1-Sc/Sb)",
    "t = (P*ID/(2*COS(Alpha)*(S*E-0.6*P))+cai+cao+tol",
    "t = (P*Do/(2*COS(Alpha)*(S*E+0.4*P))+cai+cao+tol",
    "t = (P*D/(2*COS(Alpha)*(S*E-0.6*P))+cai+cao+tol+tc",
    "t = (P*D/(2*COS(Alpha)*(S*E-0.6*P))+cai+cao+tol+tc*(1-Sc/Sb)",
    "t = (P*Do/(2*COS(Alpha)*(S*E+0.4*P))+cai+cao+tol+tc",
    "t = (P*Do/(2*COS(Alpha)*(S*E+0.4*P))+cai+cao+tol+tc*(1-Sc/Sb)",
    "t = (P*RI / (2*S*E-0.2*P))+cai+cao+tol",
    "t = (P*RO / (2*S*E+0.8*P))+cai+cao+tol",
    "t = d*Sqrt(CF*P/S*E)+cai+cao+tol+tc",
    "t = d*Sqrt(CF*P/S*E)+cai+cao+tol+tc*(1-Sc/Sb)",
    "t = 5*P*L/(6*S)+cai+cao+tol+tc",
    "t = 5*P*L/(6*S)+cai+cao+tol+tc*(1-Sc/Sb)",
};

// Slot 0 is left empty so that an equation number indexes this table directly, while kEquations
// starts at equation 1 and is indexed with n - 1. Keep that offset of one when adding an equation
// to either table.
constexpr std::array<std::string_view, 34> kTags{"",
                                                 "EQUATION00001",
                                                 "EQUATION00002",
                                                 "EQUATION00003",
                                                 "EQUATION00004",
                                                 "EQUATION00005",
                                                 "EQUATION00006",
                                                 "EQUATION00007",
                                                 "EQUATION00008",
                                                 "EQUATION00009",
                                                 "EQUATION00010",
                                                 "EQUATION00011",
                                                 "EQUATION00012",
                                                 "EQUATION00013",
                                                 "EQUATION00014",
                                                 "EQUATION00015",
                                                 "EQUATION00016",
                                                 "EQUATION00017",
                                                 "EQUATION00018",
                                                 "EQUATION00019",
                                                 "EQUATION00020",
                                                 "EQUATION00021",
                                                 "EQUATION00022",
                                                 "EQUATION00023",
                                                 "EQUATION00024",
                                                 "EQUATION00025",
                                                 "EQUATION00026",
                                                 "EQUATION00027",
                                                 "EQUATION00028",
                                                 "EQUATION00029",
                                                 "EQUATION00030",
                                                 "EQUATION00031",
                                                 "EQUATION00032",
                                                 "EQUATION00033"};

// Drops the fraction, so a code held as 2.9 reads as 2, and narrows the result to int for use as a
// code or vocabulary index.
int int_part(float x) {
    return static_cast<int>(trunc_to_int64(x));
}

}  // namespace

// Records and words both count from 1. The buffer is flat, so word(3, 14) reads position 2 *
// kRecordWords + 14. An index out of range yields 0, which callers testing for "> 0" treat as a
// value that is absent.
float word(int r, int w) {
    if (r < 1 || r > kRecordsPerComponent || w < 1 || w > kRecordWords) return 0.0f;
    return engine().records.read.word(static_cast<long long>(kRecordWords) * (r - 1) + w);
}

// Changes the read buffer in place and does not write to the record store. An index out of range
// is ignored without a signal to the caller.
void set_word(int r, int w, float value) {
    if (r < 1 || r > kRecordsPerComponent || w < 1 || w > kRecordWords) return;
    engine().records.read.word(static_cast<long long>(kRecordWords) * (r - 1) + w) = value;
}

// Takes the flat position over all records of the component. Up to kRecordWords, loaded_word(n) is
// therefore the same value as word(1, n), and higher numbers run on into record 2 and beyond.
float loaded_word(int n) {
    if (n < 1 || n > kRecordsPerComponent * kRecordWords) return 0.0f;
    return engine().records.read.word(n);
}

void set_loaded_word(int n, float value) {
    if (n < 1 || n > kRecordsPerComponent * kRecordWords) return;
    engine().records.read.word(n) = value;
}

// Call this once the frame is filled. The numbers are copied at that moment, so a later change to
// a pressure or thickness in the frame does not reach a PageValues already built. The cladding
// option, the rich-text flag and the page counter are not carried over; a page that needs them
// must read the frame.
PageValues frame_values(const Frame& f) {
    PageValues v;
    v.text[kNameText] = f.name;
    v.text[kTitleText] = f.division_title;
    v.text[kMaterialText] = f.material;
    v.text[kRadiographyText] = f.radiography;
    v.value[kP1Value] = f.p1;
    v.value[kP2Value] = f.p2;
    v.value[kEndLengthValue] = f.end_length;
    v.value[kNetValue] = f.net_thickness;
    v.text[kCladMaterialText] = f.clad_material;
    v.text[kCladSpecText] = f.clad_spec;
    v.text[kCladWordText] = f.cladding_word;
    v.value[kCladStressValue] = f.clad_stress;
    v.value[kBaseValue] = f.base_thickness;
    v.value[kCladThicknessValue] = f.clad_thickness;
    return v;
}

void store_clad_stress(const Frame& f) {
    set_loaded_word(cyl::CLAD_ALLOWABLE_STRESS, f.clad_stress);
}

// Returns 0 for a component outside 1 to 200. B_INTPRESS_REPORT looks up a material name only for
// a code above 0, so the frame's cladding material then keeps its initial value.
float cladding_material(int64_t c) {
    return (c >= 1 && c <= 200) ? A(25, c) : 0.0f;
}

// The three labels 506, 32 and 33 are tested first because they lie outside the 1 to 31 range
// check, which would return an empty view for them. For n = 1 the plain form is kEquations[0] and
// the rich-text form is kTags[1]. The views point to constant text, so they stay valid after the
// frame is gone.
std::string_view equation(const Frame& f, int n) {
    if (n == 506) return f.rich_text ? "EQUATION00506" : "tnom =";
    if (n == 32) return f.rich_text ? "EQUATION00032" : "UG-39(e)(2) h = SQRT(0.5/e) = ";
    if (n == 33) return f.rich_text ? "EQUATION00033" : "treq =";
    if (n < 1 || n > 31) return {};
    return f.rich_text ? kTags[static_cast<std::size_t>(n)]
                       : kEquations[static_cast<std::size_t>(n - 1)];
}

}  // namespace hx::intpress

namespace hx {

using intpress::Frame;
using intpress::loaded_word;
using intpress::set_loaded_word;
using intpress::set_word;
using intpress::word;

// Works on whatever record the read buffers hold, so the caller must reload the right one first;
// B_MAINCOMP_SECTION does this with reload(). The frame is filled completely before the shape is
// examined, because the page families receive nothing but the frame and, for some, the shape.
// Radiography and some head words are altered in the read buffer on the way, and those changes
// last until the buffer is loaded again.
void B_INTPRESS_REPORT(std::string_view mode, int64_t component, int64_t page_counter,
                       int64_t case_word, const FixedText<24>& name) {
    EngineState& e = engine();
    Frame f;
    f.mode = mode;
    f.component = component;
    f.case_word = case_word;
    f.name = trimmed_text(name.view());
    int32_t rich = 0;
    rtf_is_enabled(rich);
    f.rich_text = rich > 0;

    // Radiography codes of the two sides.
    const int fallback = RC(252) >= 1 ? intpress::int_part(RC(252)) : 0;
    // A positive code of the side wins over the common one. With X(299) = 0 and RC(252) = 2 the
    // shell side gets code 2; with neither given it gets 0, which leaves the record's radiography
    // word alone.
    const int shell_code = X(299) > 0 ? intpress::int_part(X(299)) : fallback;
    const int tube_code = X(300) > 0 ? intpress::int_part(X(300)) : fallback;

    // The side of the part: a nozzle neck takes its host's.
    const int64_t c = component;
    // For components 61 to 70, ZDIMF holds the number of the host part: neck 63 with a value of 2
    // is treated as part 2 in the side tests below. Other components stand for themselves. A part
    // in neither group keeps the frame's initial pressures and code 0.
    const int64_t host = (c >= 61 && c <= 70) ? trunc_to_int64(ZDIMF(c)) : c;
    int code = 0;
    const bool shell_host = host == 1 || host == 4 || host == 7 || host == 126 || host == 127;
    const bool tube_host = host == 2 || host == 3 || host == 5 || host == 6;
    // When ZTKS of the tube side is 5, the tube-side parts also take the shell-side pressure,
    // static head and radiography code.
    if (shell_host || (tube_host && ZTKS(comp::TUBE_SIDE) == 5)) {
        f.p1 = gen::design_pressure_as_entered(gen::kShellSide);
        f.p2 = gen::static_head(gen::kShellSide);
        code = shell_code;
    } else if (tube_host) {
        f.p1 = gen::design_pressure_as_entered(gen::kTubeSide);
        f.p2 = gen::static_head(gen::kTubeSide);
        code = tube_code;
    }
    // The tubes belong to neither host group, so their pressures are set here. Code 0 keeps the
    // radiography override below from touching their record.
    if (c == 38) {
        f.p1 = gen::design_pressure_as_entered(gen::kTubeSide);
        f.p2 = gen::static_head(gen::kTubeSide);
        code = 0;
    }
    // A part's own code replaces that of its side; part 3, for example, reads A(22, 42). It is
    // considered only when the side already supplied a code above 0.
    if (code > 0 && c >= 1 && c <= 7 && A(22, 39 + c) > 0) code = intpress::int_part(A(22, 39 + c));
    // These words must be set before the radiography text is fetched further down, which uses
    // entry 19 plus the word: -8 leads to entry 11 and -7 to entry 12. Any other code leaves the
    // stored word in force.
    if (code == 1) set_loaded_word(cyl::RADIOGRAPHY, -8.0f);
    if (code == 2) set_loaded_word(cyl::RADIOGRAPHY, -7.0f);

    // Head values kept by the head calculation (equipment kind 3).
    if (c == 6 && ZTKS(comp::TUBE_SIDE) == 3) {
        // The order matches the saved copies: word 14 of record 3 comes from copy 1, and word 37
        // from copy 5. A word is filled only if it is not positive and its copy is, so a value
        // already in the record is never replaced.
        constexpr std::array<int, 5> kWords{14, 12, 19, 36, 37};
        for (int i = 0; i < 5; ++i)
            if (word(3, kWords[static_cast<std::size_t>(i)]) <= 0 &&
                e.head_value_copy.value(i + 1) > 0)
                set_word(3, kWords[static_cast<std::size_t>(i)], e.head_value_copy.value(i + 1));
    }
    f.tema_remark = ZMAT(comp::GENERAL_CODES) != 9;

    // Clad plate material standard (kept for codes outside 0 to 4).
    switch (intpress::int_part(cell::clad_plate_standard())) {
        case 0:
        case 4:
            e.report_writers.clad_spec.assign("-");
            break;
        case 1:
            e.report_writers.clad_spec.assign("ASME SA-263");
            break;
        case 2:
            e.report_writers.clad_spec.assign("ASME SA-264");
            break;
        case 3:
            e.report_writers.clad_spec.assign("ASME SA-265");
            break;
        default:
            break;
    }

    // Cladding option M.
    float m = cell::clad_plate_kind();
    // Parts outside 1 to 7 and 127 keep the clad plate kind read just above.
    if (c == 1 || c == 127 || c == 7)
        m = cell::shell_side_cladding_rule();
    else if (c >= 2 && c <= 6)
        m = cell::tube_side_cladding_rule();
    f.cladding_option = intpress::int_part(m);
    f.cladding_word = BVOS_ENTRY(5, f.cladding_option == 2 ? 13 : 14);

    f.clad_thickness = (c >= 1 && c <= 200) ? A(27, c) : 0.0f;
    f.clad_spec = e.report_writers.clad_spec.view();
    f.clad_stress = (c >= 1 && c <= 200) ? A(26, c) : 0.0f;
    if (const float clad_code = intpress::cladding_material(c); clad_code > 0)
        f.clad_material = material_text(3, clad_code);
    // With a thickness of 0.5 and cladding of 0.125 the base is 0.375. For a component outside 1
    // to 200 the cladding is 0 and the base equals the full thickness.
    f.base_thickness = loaded_word(cyl::THICKNESS) - f.clad_thickness;
    // Despite the field's name, it receives a required value from the record. The unfactored one
    // is used only when both it and its allowable stress are positive.
    f.end_length =
        (loaded_word(cyl::UNFACTORED_ALLOWABLE) > 0 && loaded_word(cyl::REQUIRED_AT_UNFACTORED) > 0)
            ? loaded_word(cyl::REQUIRED_AT_UNFACTORED)
            : loaded_word(cyl::REQUIRED_TRN);
    // Net thickness of the head pages; a clad cover's cladding counts as an
    // allowance when it does not count in the strength.
    const float a =
        (c >= 5 && c <= 7 && ZTYP(c) == 3 && f.cladding_option == 2) ? f.clad_thickness : 0.0f;
    // The outside allowance cao: a cylinder or neck is given none.
    const float cao = given(engine().records.read.word, cyl::OUTSIDE_CORROSION).value_or(0.0f);
    // Deductions are dropped in steps until the result is positive. With 0.5 required, 0.125
    // corrosion, 0.0625 outside allowance and no cladding, the net is 0.3125. With 0.15 required
    // the first difference is negative, so the outside allowance is left out and the net is 0.025.
    // If that fails too, the whole required thickness is used.
    if (loaded_word(cyl::REQUIRED_WITH_CORROSION) - cao - a - loaded_word(cyl::CORROSION) > 0)
        f.net_thickness =
            loaded_word(cyl::REQUIRED_WITH_CORROSION) - cao - a - loaded_word(cyl::CORROSION);
    else if (loaded_word(cyl::REQUIRED_WITH_CORROSION) - a - loaded_word(cyl::CORROSION) > 0)
        f.net_thickness =
            loaded_word(cyl::REQUIRED_WITH_CORROSION) - a - loaded_word(cyl::CORROSION);
    else
        f.net_thickness = loaded_word(cyl::REQUIRED_WITH_CORROSION);
    f.page_counter = page_counter;
    f.division2 = X(1109) == 2;
    // Rounds to the nearest integer, so a stored 1.9999 selects entry 118 and not 117.
    const int n = static_cast<int>(std::lround(X(1998)));
    f.division_title = trimmed_text(BVOS_ENTRY(1, 116 + n));

    // B_MAINCOMP_SECTION starts each part at 1, so its first page gets the break. A cover computed
    // as a cylinder is reported twice with the counter still at 1, and both reports start on a new
    // page.
    if (page_counter % 2 != 0) report_page_break();

    float temperature = 0.0f;
    // The material name is picked up from shared engine state, so read it right after this call,
    // before another material lookup can replace it.
    B_GET_MAT_PROP(3, loaded_word(cyl::MATERIAL), temperature, 0.0f, 0.0f);
    f.material = trimmed_text(e.material.result_name.view());
    f.radiography =
        trimmed_text(BVOS_ENTRY(3, 19 + intpress::int_part(loaded_word(cyl::RADIOGRAPHY))));

    // Adding 1 before truncating keeps a negative fraction out of case 0: -0.5 becomes 0.5, then
    // 0, then -1, and prints no page. Plain truncation would give 0 and print cylinder pages.
    // Whole codes are unchanged.
    const int64_t shape = trunc_to_int64(loaded_word(cyl::HEAD_TYPE) + 1) - 1;
    switch (shape) {
        case 0:
            intpress::cylinder_pages(f);
            if (c == 38 && X(202) == 7 && ZMAT(comp::GENERAL_CODES) <= 3) intpress::ubend_page(f);
            break;
        case 2:
        case 3:
        case 7:
            // The three codes share one writer, so the shape is passed along. Shapes 2 and 3 also
            // go on to thin_head_pages after the switch; shape 7 does not.
            intpress::head_pages(f, shape);
            break;
        case 4:
        case 5:
            intpress::cover_pages(f, shape);
            break;
        // Both codes print the same cone pages, but B_MAINCOMP_SECTION adds junction pages only
        // for shape 6.
        case 6:
        case 8:
            intpress::cone_pages(f);
            break;
        default:
            // Shape code 1 and codes outside 0 to 8: no page.
            break;
    }
    // A thin formed head: the Appendix 1-4(f) pages, and in Division 2 the
    // knuckle pages.
    if (shape == 2 || shape == 3) intpress::thin_head_pages(f, shape);
}

}  // namespace hx
