// The ratios of ASME VIII-1 UCS-66(b) behind the reduction of a part's MDMT
// (Fig. UCS-66.1): the thickness ratio tr E* / (tn - c) of UCS-66(b)(1)(a)
// and the pressure ratio of UCS-66(b)(1)(b), the smaller of the two, and
// the reduction it allows. tr is the thickness the part requires without
// allowances by the rule that designed it; tn the thickness as built less
// its mill undertolerance and forming allowance; c the allowances.
#include <algorithm>
#include <cstdint>

#include "data/access.h"
#include "data/engine_state.h"
#include "data/general_cells.h"
#include "data/not_given.h"
#include "material/min_design_metal_temp.h"
#include "parts/shells/cylinder_record.h"
#include "parts/shells/head_record.h"
#include "parts/shells/heads.h"
#include "parts/shells/high_pressure_closure.h"
#include "parts/tubesheets/floating_record.h"
#include "run/record_store.h"
#include "util/float_to_int.h"

namespace hx {

namespace {

static_assert(head::DIV2_LIMIT_MESSAGE == 200 + kDiv2HeadLimitWord);

bool celsius() {
    return RC(rc::REPORT_UNITS) >= 2;
}

float rec(int n) {
    return engine().records.read.word(n);
}

// Word n as a value whose 0 means not given: an allowance a part is not
// given (a cylinder's outside corrosion, its forming allowance) is none.
float allowance(int n) {
    const RecordWords& words = engine().records.read.word;
    return given(words, n).value_or(0.0f);
}

// A tubesheet's requirement by one rule, without allowances, and the
// allowances the rule leaves out of it (a requirement of 0: the rule did
// not run).
struct TubesheetNeed {
    float tr = 0, c = 0;
};

// The ASME requirement of tubesheet i (11 front, 12 rear) without its
// corrosion allowances cs + ct (`allowances`): the UHX-13 design's plate, on
// the design's thickness step, less them (a fixed tubesheet: its shell and
// channel stresses may size the plate, which has no closed form); the
// larger of the UHX-12 requirements of the corroded condition and of the
// new one less them (a U-tube tubesheet); the UHX-14 requirement of the
// governing case (a floating-head exchanger's tubesheet). 0 when the
// analysis did not run or sized no plate that is built.
float asme_tubesheet_need(int64_t i, float allowances) {
    const auto side = static_cast<std::size_t>(i - 11);
    // A double tubesheet's plates are designed by TEMA: an ASME result is
    // that of a single plate, which is not built.
    if (gen::double_tubesheet_type() >= 2 && gen::double_tubesheet_type() <= 4) return 0.0f;
    if (gen::equipment_kind() == 1) {
        const UHX_FIXED_RESULTS& u = engine().uhx_fixed_results;
        return u.ran[side] ? std::max(0.0f, u.thickness[side] - allowances) : 0.0f;
    }
    if (X(202) == 7) {
        if (i != 11 || !engine().tsheet_results.utube_ran) return 0.0f;
        const auto& ur = engine().utube_ts_results;
        return std::max(ur.word(ut::RequiredThk), ur.word(ut::RequiredThk + 1) - allowances);
    }
    int64_t not_stored = 1;
    DSKIO(1, 1, 0, i + 4, not_stored);
    return not_stored == 0 ? std::max(0.0f, rec(uhx_float_record::REQUIRED_THICKNESS)) : 0.0f;
}

// UCS-66(b)(1)(a) for tubesheet i: the requirement of a rule with the
// allowances that rule leaves out of it: the shell-side and tube-side
// corrosion (the ASME rules), the shell-side corrosion and the deeper of the
// tube-side corrosion and the pass-partition groove (TEMA RCB-7.1); a clad
// tubesheet counts none. Of the two rules the design takes (item 1023: 1
// the ASME rules, 2 TEMA, 3 and not given both, the larger, 4 the smaller)
// the ratio tr / (tn - c) of the plate as built is the larger (the smaller
// with 4); a rule that did not run leaves the other.
TubesheetNeed tubesheet_need(int64_t i) {
    const bool front = i == 11;
    const bool clad = ZTKS(i + 4) > 0;
    const float cs = front ? ZDIMA(comp::SHELL_SIDE_2) : ZDIMB(comp::SHELL_SIDE_2);
    const float ct = front ? ZDIMA(comp::TUBE_SIDE_2) : ZDIMB(comp::TUBE_SIDE_2);
    const float groove = ZDIMC(i);
    const TubesheetNeed tema{ZDIMG(i + 4), clad ? 0.0f : cs + std::max(ct, groove)};
    const TubesheetNeed asme{asme_tubesheet_need(i, cs + ct), clad ? 0.0f : cs + ct};
    const bool has_tema = tema.tr > 0, has_asme = asme.tr > 0;
    if (!has_tema || !has_asme) return has_asme ? asme : tema;
    const float method = gen::tubesheet_method();
    if (method == 1) return asme;
    if (method == 2) return tema;
    const float tn = ZTKS(i);
    const auto ratio = [tn](const TubesheetNeed& n) {
        return tn - n.c > 0 ? n.tr / (tn - n.c) : 1e35f;
    };
    const bool asme_larger = ratio(asme) > ratio(tema);
    if (method == 4) return asme_larger ? tema : asme;
    return asme_larger ? asme : tema;
}

// A formed head of a Division 2 job (ellipsoidal or torispherical cover,
// or the kettle reducer of those shapes) rated by VIII-2 4.3.6 / 4.3.7.
bool division2_formed_head(int64_t i) {
    return X(1109) == 2 && ((i >= 5 && i <= 7) || i == 126) && (ZTYP(i) == 2 || ZTYP(i) == 3);
}

}  // namespace

float mdmt_ratio_reduction(float r) {
    if (r <= 0.35f) return 140.0f;
    if (r > 1.0f) return 0.0f;
    const float R = 1529.2113f - 9087.0732f * r + 22341.002f * r * r - 27460.553f * r * r * r +
                    16699.82f * r * r * r * r - 4022.3845f * r * r * r * r * r;
    return std::min(std::max(R, 0.0f), 140.0f);
}

bool mdmt_ratio_takes_design_pressure(int64_t component) {
    return component >= 81 && component <= 90 && A(16, component) > 0;
}

float B_MDMT_PRESS_RATIO(float component, float& ratio) {
    const int64_t i = trunc_to_int64(component);
    const float cold = engine().mawp.value(6, i);
    const float hot = engine().mawp.value(3, i);
    float p = cold > 0 && hot > 0 ? std::min(1.0f, hot / cold) : 1.0f;
    float used = hot;
    if (i >= 5 && i <= 7) {
        if (ZTYP(i) != 1 && ZTYP(i) != 4) p = 1.0f;
    } else if ((i >= 11 && i <= 14) || (i >= 17 && i <= 25)) {
        // p as computed; the inner tubesheets 13 and 14 of a double
        // tubesheet carry MAWP entries of their own as the outer ones do
    } else if (i >= 81 && i <= 90) {
        if (mdmt_ratio_takes_design_pressure(i)) {
            used = A(16, i);
            p = cold != 0 ? used / cold : 1e35f;
        }
    } else {
        p = 1.0f;
    }
    auto& d = engine().mdmt_ratio;
    d.value(1, i) = cold;
    d.value(2, i) = used;
    d.value(3, i) = p;
    ratio = p;
    return p;
}

void B_MDMT_COMP_DATA(float component, float& ratio, float& reduction) {
    const int64_t i = trunc_to_int64(component);
    // tr, c, tn and E (d, c, b, a).
    float d = 0.0f, c = 0.0f, b = 0.0f, a = 0.8f;
    int64_t not_stored = 1;
    const bool cylinder_or_head =
        (i >= 1 && i <= 7) || i == 38 || i == 115 || i == 116 || i == 126 || i == 127;
    if (i == 5 && ZTYP(comp::FRONT_HEAD_CYLINDER) == 34) {
        // The cover of a high-pressure closure, from the closure's record:
        // required D sqrt(0.3 P / S) (word 14), the cover as built (27), its
        // allowance (17); a plate without a weld seam.
        DSKIO(1, 1, 0, 200, not_stored);
        if (not_stored == 0) {
            a = 1.0f;
            d = rec(hpc::COVER_THICKNESS_NEEDED);
            b = rec(hpc::COVER_THICKNESS);
            c = rec(hpc::ALLOWANCE);
        }
    } else if (cylinder_or_head) {
        const int64_t record = (i == 38 && ZTYP(comp::TUBES) >= 2) ? 211 : i;
        DSKIO(1, 1, 0, record, not_stored);
        if (not_stored == 0) {
            a = rec(cyl::JOINT_EFFICIENCY);
            c = allowance(cyl::OUTSIDE_CORROSION) + rec(cyl::CORROSION);
            if (ZTYP(i) == 1) {
                d = rec(cyl::REQUIRED_THICKNESS) - rec(cyl::CORROSION);
                b = ZTKS(i);
            } else {
                // The channel of a high-pressure closure is rated under its
                // ring groove: the ratio takes that section's wall.
                const bool groove =
                    i == 2 && ZTYP(comp::FRONT_HEAD_CYLINDER) == 34 && rec(cyl::GROOVE_WALL) > 0;
                d = rec(cyl::REQUIRED_NET_THICKNESS);
                // A formed head of a Division 2 job takes the requirement
                // of VIII-2 4.3.6 / 4.3.7 that rated it (none when the rule
                // could not rate it), not that of UG-32.
                if (division2_formed_head(i))
                    d = rec(head::DIV2_LIMIT_MESSAGE) == 0 ? rec(head::REQUIRED_NET_THICKNESS)
                                                           : 0.0f;
                b = (groove ? rec(cyl::GROOVE_WALL) : rec(cyl::THICKNESS)) -
                    rec(cyl::UNDERTOLERANCE) - allowance(cyl::FORMING_ALLOWANCE);
            }
        }
    } else if ((i >= 61 && i <= 70) || (i >= 151 && i <= 160)) {
        DSKIO(1, 1, 0, i, not_stored);
        if (not_stored == 0) {
            a = rec(cyl::JOINT_EFFICIENCY);
            d = rec(cyl::REQUIRED_TRN);
            c = rec(cyl::CORROSION);
            b = rec(cyl::THICKNESS) - rec(cyl::UNDERTOLERANCE) - allowance(cyl::FORMING_ALLOWANCE);
        }
    } else if (i == 11 || i == 12) {
        // The plate as built against the requirement that governs it.
        const TubesheetNeed need = tubesheet_need(i);
        d = need.tr;
        c = need.c;
        b = ZTKS(i);
        a = 1.0f;
    } else if (i >= 17 && i <= 25) {
        d = ZDIMI(i);
        c = ZDIMB(i);
        b = ZTKS(i);
        a = 1.0f;
    } else if (i == 44 || i == 45) {
        d = ZDIMF(i);
        c = X(93);
        b = ZTKS(i);
        a = 1.0f;
    }

    // 5. UCS-66(b)(1)(a): tr E* / (tn - c), E* not below 0.8.
    const float e_star = std::max(0.8f, a);
    const float e = d > 0 && b > 0 && b - c > 0 ? d * e_star / (b - c) : 1.0f;
    auto& data = engine().mdmt_ratio;
    data.value(4, i) = d;
    data.value(5, i) = e_star;
    data.value(6, i) = b;
    data.value(7, i) = c;
    data.value(8, i) = e;

    // 6. and 7.
    float p = 1.0f;
    B_MDMT_PRESS_RATIO(component, p);
    ratio = std::min(e, p);

    // 8.
    reduction = mdmt_ratio_reduction(ratio);
    if (celsius()) reduction /= 1.8f;
}

}  // namespace hx
