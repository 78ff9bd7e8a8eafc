// Division 2 buckling allowable under external pressure, ASME VIII-2 4.4:
//   cylinders (4.4.5.1)  Mx = L / sqrt(Ro t), Fhe = 1.6 Ch E t / Do,
//                        Fic from Fhe / Sy, FS from Fic / Sy, Fha = Fic / FS,
//                        Pa = 2 Fha t / Do
//   heads (4.4.7)        Fhe = 0.075 E t / Ro, Pa = 2 Fha t / Ro; an
//                        ellipsoidal head as a sphere of radius Ko Do,
//                        Ko by the head's ratio D/2h
#include "parts/shells/div2_buckling.h"

#include <algorithm>
#include <cmath>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "data/record_word_ref.h"
#include "parts/shells/cylinder_record.h"
#include "parts/shells/head_record.h"
#include "parts/shells/heads.h"
#include "run/messages.h"
#include "util/pi.h"
#include "util/round_to_step.h"

namespace hx {
namespace {

struct Buckling {
    float ro = 0, mx = 0, c = 0, ch = 0, fhe = 0, ratio = 0, fic = 0, fs = 0, fha = 0, pa = 0;
};

float design_factor(float fic, float sy) {
    float fs = 0;
    if (fic <= 0.55f * sy)
        fs = 2.0f;
    else if (fic < sy)
        fs = 2.407f - 0.741f * fic / sy;
    else
        fs = 1.667f;
    return std::clamp(fs, 1.667f, 2.0f);
}

Buckling cylinder(float od, float t, float length, float e, float sy) {
    Buckling b;
    b.ro = od / 2.0f;
    b.mx = length / std::sqrt(b.ro * t);
    b.c = 2.0f * std::pow(od / t, 0.94f);
    if (b.mx <= 1.5f)
        b.ch = 1.0f;
    else if (b.mx <= 13.0f)
        b.ch = 0.92f / (b.mx - 0.579f);
    else if (b.mx < b.c)
        b.ch = 1.12f * std::pow(b.mx, -1.058f);
    else
        b.ch = 0.55f * t / od;
    b.fhe = 1.6f * b.ch * e * t / od;
    b.ratio = b.fhe / sy;
    if (b.ratio >= 2.439f)
        b.fic = sy;
    else if (b.ratio > 0.552f)
        b.fic = 0.7f * sy * std::pow(b.ratio, 0.4f);
    else
        b.fic = b.fhe;
    b.fs = design_factor(b.fic, sy);
    b.fha = b.fic / b.fs;
    b.pa = 2.0f * b.fha * t / od;
    return b;
}

Buckling formed_head(float ro, float t, float e, float sy) {
    Buckling b;
    b.ro = ro;
    b.fhe = 0.075f * e * t / ro;
    b.ratio = b.fhe / sy;
    if (b.ratio >= 6.25f)
        b.fic = sy;
    else if (b.ratio > 1.6f)
        b.fic = 1.31f * sy / (1.15f + sy / b.fhe);
    else if (b.ratio > 0.55f)
        b.fic = 0.45f * sy + 0.18f * b.fhe;
    else
        b.fic = b.fhe;
    b.fs = design_factor(b.fic, sy);
    b.fha = b.fic / b.fs;
    b.pa = 2.0f * b.fha * t / ro;
    return b;
}

// Modulus and yield strength of component k from the main-part material
// data; false for a component without a record there.
bool material_of(int64_t k, float& e, float& sy) {
    MAIN_MATL_DATA& m = engine().main_matl;
    const MatlRecord* r = nullptr;
    if (k >= 1 && k <= 4)
        r = &m.cylinder[k - 1];
    else if (k == 127)
        r = &m.cylinder[4];
    else if (k == 126)
        r = &m.kettle_reducer;
    else if (k == 38)
        r = &m.tubes;
    else if (k >= 61 && k <= 70)
        r = &m.nozzle[k - 61];
    if (r) {
        e = (*r)(14);
        sy = (*r)(11);
        return true;
    }
    if (k >= 5 && k <= 7) {
        e = m.head[k - 5](21);
        sy = m.head[k - 5](18);
        return true;
    }
    return false;
}

}  // namespace

void B_EP_DIV2_CONE(float& de, float& le, float& tc, float& lu, float& dl, float& ds) {
    dl = ZOD(comp::KETTLE_REDUCER);
    ds = ZDIMC(comp::KETTLE_REDUCER);
    const float c = ZDIME(comp::KETTLE_REDUCER);
    float alpha = ZDIMG(comp::KETTLE_REDUCER);
    float lc = ZDIMA(comp::KETTLE_REDUCER);
    if (lc == 0 && alpha != 0)
        lc = B_ROUND_TO_STEP((ZDIMH(comp::KETTLE_REDUCER) - ZDIMD(comp::KETTLE_REDUCER)) /
                                 std::tan(alpha / kDegreesPerRadian5),
                             1.0f, RC(1));
    const float rl = X(1620) + c, rs = X(1621) + c;
    if (alpha == 0 && lc > 0) {
        const float a = ZDIMH(comp::KETTLE_REDUCER) / 2.0f + c,
                    b = ZDIMD(comp::KETTLE_REDUCER) / 2.0f + c;
        float th = 0, al = 0;
        if (a - rl >= b + rs) {
            th = std::atan((a - rl - b - rs) / lc);
            al = th + std::asin(std::clamp((rs + rl) * std::cos(th) / lc, -1.0f, 1.0f));
        } else {
            th = std::atan((b + rs - a + rl) / lc);
            al = th - std::asin(std::clamp((rs + rl) * std::cos(th) / lc, -1.0f, 1.0f));
        }
        alpha = al * kDegreesPerRadian5;
    }
    const float sin_a = std::sin(alpha / kDegreesPerRadian5);
    const float knuckle = X(1619);
    if (knuckle == 1)
        lc += (X(1620) + c) * sin_a;
    else if (knuckle == 2)
        lc += (X(1621) + c) * sin_a;
    else if (knuckle == 3)
        lc += (X(1620) + X(1621) + 2.0f * c) * sin_a;
    if (X(557) > 0) lc = X(557);
    const float cos_a = std::cos(alpha / kDegreesPerRadian5);
    de = cos_a > 0 ? (dl + ds) / (2.0f * cos_a) : 0.0f;
    le = cos_a > 0 ? lc / cos_a : 0.0f;
    tc = ZTKS(comp::KETTLE_REDUCER) - c;
    lu = lc;
}

void B_EP_DIV2(float& od, float& t, float& length, float& radius, WordSpan record, int64_t k) {
    auto rec = [&](int w, const ReadPlace& at = ReadPlace::current()) -> WordLvalue {
        return record.cell(static_cast<std::size_t>(w - 1), at);
    };
    auto rec3 = [&](int w, const ReadPlace& at = ReadPlace::current()) -> WordLvalue {
        return record.size() >= 300 ? record.cell(static_cast<std::size_t>(199 + w), at)
                                    : word_lvalue(engine().records.write.word, 200 + w, at);
    };
    if (record.size() < 120) return;
    const float units = RC(rc::UNIT_SYSTEM);
    const float lf = units == 2 || units == 3 ? 25.4f : 1.0f;
    float step = RC(5);
    if (k == 38) step = units == 2 || units == 3 ? 0.1f : 0.01f;
    if (!(step > 0)) step = lf > 1 ? 1.0f : 0.03125f;
    od *= lf;
    t *= lf;
    length *= lf;
    float e = 0, sy = 0;
    if (!material_of(k, e, sy)) return;
    const float p = std::abs(rec(cyl::EXTERNAL_PRESSURE));
    // The corrosion allowances, a formed head's forming allowance of the
    // thickness used and the under-tolerance with the extra allowance.
    const float allow = rec(cyl::EXTERNAL_CORROSION) + rec(cyl::EXTERNAL_SECOND_ALLOWANCE) +
                        rec(head::EXTERNAL_FORMING_ALLOWANCE) + rec(cyl::EXTERNAL_EXTRA_ALLOWANCE);
    if (!(p > 0) || !(e > 0) || !(sy > 0)) return;

    if (k == 126) {
        float de = 0, le = 0, tc = 0, lu = 0, dl = 0, ds = 0;
        B_EP_DIV2_CONE(de, le, tc, lu, dl, ds);
        rec3(div2b::CONE_DE) = de;
        rec3(div2b::CONE_LE) = le;
        rec3(div2b::CONE_THICKNESS) = tc;
        rec3(div2b::CONE_LENGTH) = lu;
        rec3(div2b::CONE_DL) = dl;
        rec3(div2b::CONE_DS) = ds;
        od = de;
        length = le;
    }
    const bool is_head = k >= 5 && k <= 7;
    float ko = 0;
    if (is_head && ZTYP(k) == 2) {
        // 4.4.7.2: the head as a sphere of radius Ko Do, Ko by the head's own
        // ratio D/2h (record word 64, as the Division 1 path reads K1 by it).
        const float u = rec(cyl::EXTERNAL_SHAPE_RATIO) > 0 ? rec(cyl::EXTERNAL_SHAPE_RATIO) : 2.0f;
        ko = 0.25346f + 0.13995f * u + 0.12238f * u * u - 0.015297f * u * u * u;
        radius = ko * od;
    }
    if (is_head ? !(radius > 0) : !(od > 0 && length > 0)) return;
    auto evaluate = [&](float th) {
        return is_head ? formed_head(radius, th, e, sy) : cylinder(od, th, length, e, sy);
    };

    const float given = t;
    const float radius_limit = is_head ? radius : od / 2.0f;
    Buckling b;
    float th = 0, required = 0;
    bool reached = false;
    // The search ends at the radius; it also ends, the same way, when the
    // thickness no longer grows by a step in single precision (an absurd
    // diameter of 1e9 stops it near 262 144 in) or after more steps than any
    // real shell needs (a radius of 1000 in at the finest step of 0.01 in).
    constexpr int kMaxSteps = 100000;
    int steps = 0;
    while (true) {
        const float next = th + step;
        const bool stuck = !(next > th) || ++steps > kMaxSteps;
        th = next;
        if (th >= radius_limit || stuck) {
            B_EMIT_MESSAGE(kMsgSearchBound, msg::LIMIT, th, radius_limit);
            break;
        }
        b = evaluate(th);
        if (b.pa >= p) {
            reached = true;
            break;
        }
    }
    required = th;
    if (reached && rec(cyl::GIVEN_THICKNESS) <= 0 && given > th) {
        th = given;  // the evaluation ends at the given thickness
        b = evaluate(th);
    }
    if (X(1109) == 2 && reached) {
        const float total = B_ROUND_TO_STEP(required + allow, 1.0f, step);
        rec(cyl::THICKNESS) = std::max<float>(total, rec(cyl::THICKNESS));
        rec(cyl::EXTERNAL_REQUIRED_THICKNESS) = total - allow;
        if (total > rec(cyl::EXTERNAL_THICKNESS)) {
            rec(cyl::EXTERNAL_THICKNESS) = total;
            rec(cyl::EXTERNAL_NET_THICKNESS) = total - allow;
        }
    }
    if (rec(cyl::GIVEN_THICKNESS) > 0) {
        th = given;
        b = evaluate(th);
    }
    t = reached ? required : th;

    rec3(div2b::YIELD) = sy;
    rec3(div2b::MODULUS) = e;
    rec3(div2b::YIELD_COPY) = sy;
    rec3(div2b::RO) = b.ro;
    rec3(div2b::MX) = b.mx;
    rec3(div2b::C) = b.c;
    rec3(div2b::CH) = b.ch;
    rec3(div2b::FHE) = b.fhe;
    rec3(div2b::CLEARED) = 0.0f;
    rec3(div2b::FHE_RATIO) = b.ratio;
    rec3(div2b::FIC) = b.fic;
    rec3(div2b::FS) = b.fs;
    rec3(div2b::FHA) = b.fha;
    if (ko > 0) rec3(div2b::KO) = ko;
    if (is_head) {
        rec(cyl::DIV2_HEAD_MODULUS) = e;
        rec(cyl::DIV2_HEAD_YIELD) = sy;
        rec(cyl::DIV2_HEAD_FHE) = b.fhe;
        rec(cyl::DIV2_HEAD_FHE_RATIO) = b.ratio;
        rec(cyl::DIV2_HEAD_FIC) = b.fic;
        rec(cyl::DIV2_HEAD_FS) = b.fs;
        rec(cyl::DIV2_HEAD_FHA) = b.fha;
        rec(cyl::DIV2_HEAD_RO) = b.ro;
    }
    if (X(1109) == 2) {
        rec(cyl::ALLOWABLE_EXTERNAL_PRESSURE) = b.pa;
        rec(cyl::EXTERNAL_ALLOWABLE) = b.pa / (units == 2 ? 0.1f : units == 3 ? 0.01f : 1.0f);
    }
    if (k == 1) {
        cell::shell_buckling_design_factor() = b.fs;
        A(20, comp::REAR_HEAD_CYLINDER) = b.fha;
    } else if (k >= 2 && k <= 4) {
        A(21, 26 + k) = b.fha;
    } else if (is_head) {
        A(20, 23 + k) = b.fha;
    }
}

}  // namespace hx
