#include "parts/tubesheets/tubesheet_section.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "data/general_cells.h"
#include "material/default_corrosion.h"
#include "parts/shells/cylinder_thickness.h"
#include "parts/tubesheets/double_tubesheet.h"
#include "parts/tubesheets/fixed_tubesheet_driver.h"
#include "parts/tubesheets/stationary_tubesheets.h"
#include "parts/tubesheets/tubesheet_allow_press.h"
#include "parts/tubesheets/tubesheet_checks.h"
#include "parts/tubesheets/tubesheet_stress_limits.h"
#include "parts/tubesheets/untubed_segment.h"
#include "run/messages.h"
#include "util/float_to_int.h"
#include "util/round_to_step.h"

namespace hx {

namespace {

using SideWork = TubesheetSide;

float default_allowance(float material) {
    float d = 0;
    B_DEFAULT_CORR(ZMAT(comp::GENERAL_CODES), material, d);
    return d;
}

// Shell-side and tube-side allowances of tubesheet `ts` (11 or 12), with the
// result cells `col` (ZDIMA for the front, ZDIMB for the rear) of 129/130
// replacing them when above 0, and items 13 / 14 = -1 clearing them.
void tubesheet_allowances(long long ts, int col, SideWork& w) {
    const float d = default_allowance(ZMAT(ts));
    const long long clad = ts + 4;
    w.c_s = tubesheet_side_allowance(ZOD(comp::SHELL_SIDE_2), ZDIMA(comp::SHELL_SIDE), d, false);
    if (A(col, comp::SHELL_SIDE_2) > 0) w.c_s = A(col, comp::SHELL_SIDE_2);
    if (X(13) == -1.0f) w.c_s = 0.0f;
    w.c_t =
        tubesheet_side_allowance(ZOD(comp::TUBE_SIDE_2), ZDIMA(comp::TUBE_SIDE), d, ZTKS(clad) > 0);
    if (A(col, comp::TUBE_SIDE_2) > 0) w.c_t = A(col, comp::TUBE_SIDE_2);
    if (X(14) == -1.0f) w.c_t = 0.0f;
    A(col, comp::SHELL_SIDE_2) = w.c_s;
    A(col, comp::TUBE_SIDE_2) = ZMAT(clad) > 0 ? 0.0f : w.c_t;
}

// Pass-partition groove depth of the front tubesheet (ZDIMC(11)) and the
// depth counted in its total.
float front_groove() {
    float g = RC(19);
    if (RC(204) > 0) g = RC(31) * RC(204);
    if (X(1037) > 0) g = X(1037);
    if (X(1049) > 0) {
        g = X(1049);
        ZDIMC(comp::FRONT_TUBESHEET) = g;
    }
    if (X(1037) > 0 && X(1049) > 0 && std::fabs(X(1037) - X(1049)) > 0.001f) {
        RC(10) = 11;
        B_EMIT_MESSAGE(459, msg::WARNING, X(1037), X(1049));
    }
    if ((component_exists(17) || component_exists(21)) &&
        (ZNO(comp::FRONT_HEAD_CYLINDER) == 1.0f || ZNO(comp::BODY_GASKET_FIRST) == 1.0f))
        ZDIMC(comp::FRONT_TUBESHEET) = g;
    if (X(1037) == -1.0f) ZDIMC(comp::FRONT_TUBESHEET) = 0.0f;
    return g;
}

float rear_groove(float front) {
    float g = front;
    if (RC(204) > 0) g = RC(31) * RC(204);
    if (X(1087) > 0) g = X(1087);
    if (X(1099) > 0) {
        g = X(1099);
        ZDIMC(comp::REAR_TUBESHEET) = g;
    }
    if (X(1087) > 0 && X(1099) > 0 && std::fabs(X(1087) - X(1099)) > 0.001f) {
        RC(10) = 12;
        B_EMIT_MESSAGE(459, msg::WARNING, X(1087), X(1099));
    }
    if (component_exists(18) &&
        (ZNO(comp::REAR_HEAD_CYLINDER) == 1.0f || ZNO(comp::BODY_GASKET_FIRST + 1) == 1.0f ||
         ZDIMB(comp::BODY_FLANGE_FIRST + 1) > 0))
        ZDIMC(comp::REAR_TUBESHEET) = g;
    if (X(1087) == -1.0f) ZDIMC(comp::REAR_TUBESHEET) = 0.0f;
    return g;
}

float counted_groove(long long ts, float item_a, float item_b) {
    if (RC(183) == 1.0f) return 0.0f;
    if (!(item_a > 0) && !(item_b > 0) && ZDIMC(comp::TUBE_SIDE) == 1.0f) return 0.0f;
    return ZDIMC(ts);
}

// Outside diameter of tubesheet 11 or 12 from the mating parts, when it is
// not set or the ASME calculation demands a larger shell (A20(1)); an
// entered diameter (items 1031 / 1081) always stands.
void outside_diameters(bool fixed) {
    const float demanded = A(20, comp::SHELL);
    const auto start = [&](long long head, long long cover) {
        float d = ZOD(comp::SHELL);
        const float larger = std::max(ZMAT(head) > 0 ? ZOD(head) : ZOD(cover), demanded);
        if (larger >= ZOD(comp::SHELL)) d = larger;
        return d;
    };
    if ((!(ZOD(comp::FRONT_TUBESHEET) > 0) || demanded > 0) && !(X(1031) > 0)) {
        float d = start(2, 5);
        if (ZTYP(comp::FRONT_TUBESHEET) == 1.0f) {
            if (ZOD(comp::BODY_FLANGE_FIRST + 4) > 0)
                d = ZOD(comp::BODY_FLANGE_FIRST + 4);
            else if (ZOD(comp::BODY_FLANGE_FIRST) > 0)
                d = ZOD(comp::BODY_FLANGE_FIRST);
        } else if (ZTYP(comp::FRONT_TUBESHEET) == 2.0f) {
            d = front_partner_diameter(d);
        }
        if (ZTYP(comp::FRONT_HEAD_CYLINDER) == 35.0f) d = ZOD(comp::BODY_FLANGE_FIRST + 2);
        if (d > 0) ZOD(comp::FRONT_TUBESHEET) = d;
    }
    if (!component_exists(12) || !(!(ZOD(comp::REAR_TUBESHEET) > 0) || demanded > 0) || X(1081) > 0)
        return;
    float d = ZOD(comp::REAR_TUBESHEET);
    if (fixed) {
        d = start(3, 6);
        if (ZTYP(comp::REAR_TUBESHEET) == 1.0f && ZOD(comp::BODY_FLANGE_FIRST + 1) > 0)
            d = ZOD(comp::BODY_FLANGE_FIRST + 1);
        if (ZTYP(comp::REAR_TUBESHEET) == 2.0f) d = rear_partner_diameter(d);
        if (ZTYP(comp::REAR_HEAD_CYLINDER) == 35.0f) d = ZOD(comp::BODY_FLANGE_FIRST + 3);
    } else {
        if (ZTYP(comp::REAR_TUBESHEET) == 1.0f && ZOD(comp::BODY_FLANGE_FIRST + 1) > 0)
            d = ZOD(comp::BODY_FLANGE_FIRST + 1);
        if (ZTYP(comp::REAR_TUBESHEET) == 2.0f)
            d = A(28, comp::REAR_TUBESHEET) > 0 ? A(28, comp::REAR_TUBESHEET)
                                                : ZOD(comp::BODY_GASKET_FIRST + 1);
        if (ZTYP(comp::REAR_HEAD_CYLINDER) > 80) {
            const float gap = RC(11) == 1.0f ? 0.0625f : 2.0f;
            d = ZOD(comp::BAFFLES) > 0
                    ? ZOD(comp::BAFFLES) - gap
                    : std::min(ZDIMH(comp::SHELL), ZDIMH(comp::REAR_HEAD_CYLINDER)) -
                          (RC(11) == 1.0f ? 0.25f : 6.0f);
        } else if (ZTYP(comp::REAR_HEAD_CYLINDER) > 40 && ZTYP(comp::REAR_HEAD_CYLINDER) < 50) {
            d = ZOD(comp::REAR_HEAD_CYLINDER);
        }
    }
    if (d > 0) ZOD(comp::REAR_TUBESHEET) = d;
}

// Tube-side cladding `clad` (15 front, 16 rear) of a tubesheet with groove
// depth `groove`: no tube-side allowance in the total, and the default
// cladding thickness when none is given.
void cladding_default(long long clad, float groove, SideWork& w) {
    if (!(ZMAT(clad) > 0)) return;
    w.c_tg = 0.0f;
    if (ZTKS(clad) > 0) return;
    ZTKS(clad) = default_cladding_thickness(groove);
    if (!(ZOD(comp::TUBE_SIDE_2) > 0)) w.c_t = 0.0f;
}

// While it lives, the fixed-tubesheet analysis keeps message 151 for the
// section to give after its passes.
struct DeferGivenMessage {
    DeferGivenMessage() { engine().uhx_fixed_results.defer_given_message = true; }
    ~DeferGivenMessage() { engine().uhx_fixed_results.defer_given_message = false; }
    DeferGivenMessage(const DeferGivenMessage&) = delete;
    DeferGivenMessage& operator=(const DeferGivenMessage&) = delete;
};

// One pass of the section: the shared inputs, the calculation of the kind,
// the totals and checks. False when the fixed-tubesheet calculation asked
// to stop.
bool tubesheet_pass(int64_t& rerun_request, TubesheetCall& call, SideWork& front, SideWork& rear,
                    bool& repeat) {
    const int kind = trunc_to_int(gen::equipment_kind());
    const float selector = gen::design_code_selector();
    const int method = trunc_to_int(gen::tubesheet_method());
    const float tema_class = ZMAT(comp::GENERAL_CODES);
    const int double_type = trunc_to_int(gen::double_tubesheet_type());
    const bool double_ts = double_type >= 2 && double_type <= 4;
    front = SideWork{};
    rear = SideWork{};
    engine().tsheet_results.utube_rating_due = false;
    front.rated = ZDIMH(comp::FRONT_TUBESHEET_VALUES) > 0;
    rear.rated = ZDIMH(comp::REAR_TUBESHEET_VALUES) > 0;

    if (component_exists(11) && kind >= 1 && kind <= 4) {
        outside_diameters(kind == 1);

        // Corrosion allowances.
        tubesheet_allowances(11, 6, front);
        if (kind == 1) {
            if (ZDIMB(comp::SHELL_SIDE_2) > 0) front.c_s = ZDIMB(comp::SHELL_SIDE_2);
            if (ZDIMB(comp::TUBE_SIDE_2) > 0) front.c_t = ZDIMB(comp::TUBE_SIDE_2);
            rear.c_s = front.c_s;
            rear.c_t = front.c_t;
            ZDIMB(comp::SHELL_SIDE_2) = front.c_s;
            ZDIMB(comp::TUBE_SIDE_2) = ZMAT(comp::REAR_TUBESHEET_VALUES) > 0 ? 0.0f : front.c_t;
        } else if (component_exists(12)) {
            tubesheet_allowances(12, 7, rear);
        }

        // Pass-partition grooves and the tube-side allowance of the totals.
        const float g1 = front_groove();
        front.groove = counted_groove(11, X(1037), X(1049));
        front.c_tg = std::max(front.c_t, front.groove);
        front.excess = front.c_t == 0.0f ? front.groove : 0.0f;
        const bool code_2_plain = selector == 2.0f && !(X(202) == 7.0f && component_exists(17));
        if (code_2_plain || (method == 1 && kind >= 1 && kind <= 3)) front.c_tg = front.c_t;
        if (kind >= 2 && component_exists(21) &&
            (ZNO(comp::FRONT_HEAD_CYLINDER) == 1.0f || ZNO(comp::BODY_GASKET_FIRST + 4) == 1.0f) &&
            !(ZDIMF(comp::FRONT_TUBESHEET) > 0))
            ZDIMF(comp::FRONT_TUBESHEET) = g1;
        if (kind >= 2 && X(1033) == -1.0f) ZDIMF(comp::FRONT_TUBESHEET) = 0.0f;
        rear_groove(g1);
        rear.groove = counted_groove(12, X(1087), X(1099));
        rear.c_tg = std::max(rear.c_t, rear.groove);
        rear.excess = rear.c_t == 0.0f ? rear.groove : 0.0f;
        if (selector == 2.0f || (method == 1 && (kind == 1 || kind == 3))) rear.c_tg = rear.c_t;

        // A clad tube side carries no tube-side allowance in the total.
        cladding_default(15, ZDIMC(comp::FRONT_TUBESHEET), front);
        cladding_default(16, ZDIMC(comp::REAR_TUBESHEET), rear);

        // Tubesheet temperature defaults.
        if (ZTYP(comp::SHELL_SIDE_2) == 0)
            ZTYP(comp::SHELL_SIDE_2) = (ZNO(gen::kShellSide) + ZNO(gen::kTubeSide)) / 2;
        if (ZTYP(comp::TUBE_SIDE_2) == 0)
            ZTYP(comp::TUBE_SIDE_2) = std::max(ZDIMD(gen::kShellSide), ZDIMD(gen::kTubeSide));

        // Specified thicknesses handed to the calculation.
        const auto net_given = [](long long ts, const SideWork& w) {
            return A(31, ts) > 0 ? A(31, ts) - w.c_tg - w.c_s : 0.0f;
        };
        if (kind == 1) {
            front.given = A(31, comp::FRONT_TUBESHEET) > 0 ? A(31, comp::FRONT_TUBESHEET) : 0.0f;
            rear.given = A(31, comp::REAR_TUBESHEET) > 0 ? A(31, comp::REAR_TUBESHEET) : 0.0f;
        } else {
            front.given = net_given(11, front);
            rear.given = net_given(12, rear);
        }

        const bool class4_other_rules =
            (selector == 2.0f || selector == 3.0f) && tema_class == 4.0f;
        if (kind == 1) {
            const bool skip =
                (selector == 2.0f && method == 1) || (class4_other_rules && method != 2);
            if (!skip) {
                B_FIXED_TS(front.given, front.c_s, front.c_t, rear.given, front.t_tema, rear.t_tema,
                           front.t_asme, rear.t_asme, rerun_request);
                if (cell::section_restart_request() == 1.0f) return false;
                if (A(16, comp::FRONT_TUBESHEET_VALUES) == 1.0f) front.c_tg = front.c_t;
                if (A(16, comp::REAR_TUBESHEET_VALUES) == 1.0f) rear.c_tg = rear.c_t;
            }
        } else if (!class4_other_rules) {
            // The rear ASME thickness of the previous pass, after the two
            // floating tubesheets were made alike (the totals keep it in
            // ZDIMF of component 16): the rear's analysis starts there.
            rear.t_asme = ZDIMF(comp::REAR_TUBESHEET_VALUES);
            B_STSTMA(front.given, front.c_s, front.c_t, rear.given, rear.c_s, rear.c_t,
                     front.t_tema, rear.t_tema, front.t_asme, rear.t_asme, rerun_request);
            if (A(16, comp::FRONT_TUBESHEET_VALUES) == 1.0f) front.c_tg = front.c_t;
            if (A(16, comp::REAR_TUBESHEET_VALUES) == 1.0f) rear.c_tg = rear.c_t;
            front.total = B_ROUND_TO_STEP(front.t_tema + front.c_s + front.c_tg, 1, RC(1));
            rear.total = B_ROUND_TO_STEP(rear.t_tema + rear.c_tg + rear.c_s, 1, RC(1));
            if (X(202) != 7.0f) {
                float ts = 11;
                B_TS_ALLOW_PRESS(front.given, front.total, front.c_tg, front.c_s, ts);
                ts = 12;
                B_TS_ALLOW_PRESS(rear.given, rear.total, rear.c_tg, rear.c_s, ts);
            }
            if (ZTKS(comp::FRONT_TUBESHEET) > 0) front.total = ZTKS(comp::FRONT_TUBESHEET);
            if (ZTKS(comp::REAR_TUBESHEET) > 0) rear.total = ZTKS(comp::REAR_TUBESHEET);
        }
        tubesheet_totals(front, rear, call, repeat);
    }

    // Whatever the kind: dimensions, double tubesheets, the cladding cells
    // of components 15 and 16, the untubed segment and the final checks.
    tubesheet_dimensions(call, repeat);
    if ((kind == 1 || X(202) == 7.0f) && double_ts) {
        B_DBL_TSHEET_DESIGN();
        if (X(202) == 7.0f) B_DBL_TSHEET_ALLOW_PRESS();
    }
    for (long long ts : {11LL, 12LL}) {
        const long long clad = ts + 4;
        ZDIMB(clad) = kind == 1 ? 0.0f : ZDIMB(ts);
        ZDIMC(clad) = kind == 1 ? 0.0f : ZDIMD(ts);
    }
    B_UNTUBED_SEGMENT(engine().ts_segment_plate);
    untubed_segment_use(call, repeat);
    tubesheet_final_checks(front, rear, call, repeat);
    // A designed U-tube tubesheet is rated on the plate as built: when the
    // totals of this pass end on another plate than the one the analysis
    // was handed, the next pass works it again (the requirement does not
    // depend on it, so one more pass settles).
    const TSHEET_RESULTS& tr = engine().tsheet_results;
    if (tr.utube_rating_due && ZTKS(comp::FRONT_TUBESHEET) > 0 &&
        ZTKS(comp::FRONT_TUBESHEET) != tr.utube_rated_plate)
        repeat = true;
    return true;
}

}  // namespace

float default_cladding_thickness(float groove) {
    float t = RC(6);
    if (ZDIMD(comp::TUBES) < 1 && ZDIMD(comp::nozzle_flange_bolting(8)) > 3) {
        t = RC(2);
    } else {
        if (ZMAT(comp::GENERAL_CODES) == 2.0f || ZMAT(comp::GENERAL_CODES) == 4.0f) t = RC(19);
        if (X(333) == 2.0f) t = RC(100) == 1.0f ? 0.375f : 10.0f;
    }
    if (ZOD(comp::TUBE_SIDE_2) > 0) t += ZOD(comp::TUBE_SIDE_2);
    return std::max(t, RC(2) + groove);
}

float tubesheet_side_allowance(float entered, float exchanger, float material_default, bool none) {
    if (none || entered == -1.0f) return 0.0f;
    if (entered > 0) return entered;
    if (exchanger > 0 && material_default > 0) return exchanger;
    return material_default;
}

void tubesheet_cladding_totals(long long tubesheet) {
    const long long clad = tubesheet + 4;
    const float total = ZTKS(tubesheet);
    const float cladding = ZTKS(clad);
    const float credit_factor = A(31, tubesheet == 11 ? 9 : 10);
    A(26, clad) = total;
    if (!(cladding > 0)) {
        A(25, clad) = total;
    } else if (X(1118) == 2.0f) {
        A(25, clad) = total + cladding;
        A(27, clad) = cladding;
    } else {
        const float base = B_ROUND_TO_STEP(total - cladding * credit_factor, 1, RC(1));
        A(27, clad) = credit_factor * cladding;
        A(26, clad) = base;
        A(25, clad) = B_ROUND_TO_STEP(base + cladding, 1, RC(1));
    }
}

void B_TUBESHEETS(int64_t& rerun_request) {
    const float saved_icomp = RC(10);
    // Each change the checks make is allowed once per call (the flags of
    // TubesheetCall), so the passes settle; the bound is a safeguard.
    constexpr int kMaxPasses = 10;
    TubesheetCall call;
    SideWork front, rear;
    // A given thickness the fixed-tubesheet analysis finds failing is
    // reported once the passes settle: a pass may yet redesign it.
    const DeferGivenMessage defer;
    // A calculation's request to rerun the chain (a channel it thickened)
    // stands even when a later pass finds nothing more to change.
    rerun_request = 0;
    for (int pass = 1;; ++pass) {
        bool repeat = false;
        int64_t pass_request = 0;
        const bool go_on = tubesheet_pass(pass_request, call, front, rear, repeat);
        if (pass_request == 1) rerun_request = 1;
        if (!go_on) {
            RC(10) = saved_icomp;
            return;
        }
        // A settled pass: the shell stresses of the fixed-tubesheet
        // analysis may have the tubesheets designed afresh (once).
        if (!repeat && !tubesheet_stress_limits(call, front.rated)) break;
        if (pass == kMaxPasses) {
            RC(10) = 11;
            B_EMIT_MESSAGE(kMsgIterationBound, msg::LIMIT, ZTKS(comp::FRONT_TUBESHEET),
                           ZTKS(comp::REAR_TUBESHEET));
            break;
        }
    }
    tubesheet_given_failures();
    if (call.thicknesses_differ && gen::design_code_selector() == 1.0f) {
        RC(10) = 0;
        B_EMIT_MESSAGE(61, msg::WARNING, 0.0f, 0.0f);
    }
    tubesheet_cladding_totals(11);
    tubesheet_cladding_totals(12);
    RC(10) = saved_icomp;
}

}  // namespace hx
