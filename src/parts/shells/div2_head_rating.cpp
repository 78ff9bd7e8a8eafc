// The Division 2 rating of a head once B_BCOVX has designed it: a
// torispherical or ellipsoidal cover by ASME VIII-2 4.3.6 / 4.3.7 within the
// limits of the rule (the required thickness searched from one step up, the
// head raised to it unless its thickness is given, then checked and rated as
// built), a cone by 4.3.4 and a hemispherical head by 4.3.5; the MAWP hot and
// corroded at the design temperature and new and cold at the ambient one.
#include <algorithm>
#include <cmath>

#include "data/access.h"
#include "data/record_word_ref.h"
#include "material/mat_prop_hook.h"
#include "parts/shells/cylinder_record.h"
#include "parts/shells/head_record.h"
#include "parts/shells/heads.h"
#include "parts/shells/mawp_by_type.h"
#include "util/round_to_step.h"

namespace hx {
namespace {

// Word n of the head's records in the write buffer, numbered over them
// together (word w of record r is word 100 (r - 1) + w).
WordLvalue hw(int n, const ReadPlace& at = ReadPlace::current()) {
    return word_lvalue(engine().records.write.word, n, at);
}

// Yield strength and modulus at the ambient temperature (property kinds 6
// and 8, the modulus in millions of the stress unit); a value the material
// does not give stays as passed (the design-temperature value).
void ambient_properties(float material, float t_amb, float& sy, float& ey) {
    float t = t_amb;
    fetch_mat_prop(6, material, t);
    if (engine().material.result(1) > 0) sy = engine().material.result(1);
    t = t_amb;
    fetch_mat_prop(8, material, t);
    if (engine().material.result(1) > 0) ey = engine().material.result(1) * 1000000.0f;
}

// The record words of the knuckle check for a head the rule does not rate:
// its ratios and material values, nothing rated, and the limit that
// stopped it.
void not_rated(const Div2HeadInput& in, float td, float sy, float ey, int64_t message) {
    hw(head::DIV2_DIAMETER) = in.di;
    hw(head::DIV2_CROWN_RADIUS) = in.crown;
    hw(head::DIV2_KNUCKLE_RADIUS) = in.knuckle;
    hw(head::DIV2_THICKNESS) = td;
    hw(head::DIV2_L_OVER_D) = in.di > 0 ? in.crown / in.di : 0.0f;
    hw(head::DIV2_R_OVER_D) = in.di > 0 ? in.knuckle / in.di : 0.0f;
    hw(head::DIV2_L_OVER_T) = td > 0 ? in.crown / td : 0.0f;
    for (int n = head::DIV2_BETA_COSINE; n <= head::DIV2_MODULUS; ++n) hw(n) = 0.0f;
    hw(head::DIV2_YIELD) = sy;
    hw(head::DIV2_EFFICIENCY) = in.e;
    hw(head::DIV2_MODULUS) = ey;
    hw(head::DIV2_LIMIT_MESSAGE) = static_cast<float>(message);
}

}  // namespace

Div2HeadMawp div2_head_rating(const Div2HeadInput& in, WordSpan record1) {
    auto r1 = [&](int w, const ReadPlace& at = ReadPlace::current()) -> WordLvalue {
        return record1.cell(static_cast<std::size_t>(w - 1), at);
    };
    Div2HeadMawp out;
    const bool formed_cover =
        (in.type == 2 || in.type == 3) && ((in.k >= 5 && in.k <= 7) || in.k == 126);
    if (formed_cover) {
        hw(head::DIV2_LIMIT_MESSAGE) = 0.0f;
        // Without the head's material data the check has nothing to work
        // with: the head keeps the thickness and rating it was designed to.
        float s_design = 0, sy = 0, ey = 0;
        if (!div2_head_material(in.k, s_design, sy, ey) || !(in.s > 0) || !(in.di > 0)) return out;
        // The shape of the head first (k, L/D, r/D): outside the rule's
        // limits there is nothing to search.
        Div2HeadLimit limit = div2_head_limit(in.type, in.ratio, in.di, in.crown, in.knuckle, 0.0f);
        float required = 0, exact = 0;
        if (limit.message == 0) {
            // The required net thickness, from one step up (the check adds
            // the first step itself); a designed head takes it with its
            // allowances, at least the minimum thickness and the code
            // minimum of record 1 word 40. The page and the MDMT ratio
            // (UCS-66(b)) take the requirement itself, not rounded up to
            // the step.
            B_DIV2_TORI_CHECK(in.k, in.type, in.di, in.crown, in.knuckle, required, in.e, 0);
            exact = div2_tori_required(in.k, in.di, in.crown, in.knuckle, in.e, required);
            if (!in.keep)
                r1(cyl::THICKNESS) =
                    std::max<float>({B_ROUND_TO_STEP(required + in.c + in.x + in.f, 1.0f, in.step),
                                     in.tm, r1(head::CODE_MINIMUM_THICKNESS)});
        }
        // The head as built: its nominal thickness less the allowances.
        float td = r1(cyl::THICKNESS) - in.c - in.x - in.f;
        if (limit.message == 0)
            limit = div2_head_limit(in.type, in.ratio, in.di, in.crown, in.knuckle, td);
        if (limit.message != 0) {
            not_rated(in, td, sy, ey, limit.message);
            out.outside_rule = true;
            return out;
        }
        B_DIV2_TORI_CHECK(in.k, in.type, in.di, in.crown, in.knuckle, td, in.e, 1);
        hw(head::REQUIRED_NET_THICKNESS) = exact;
        out.rated = true;
        out.hot = hw(head::DIV2_PA);
        ambient_properties(in.material, in.t_amb, sy, ey);
        out.cold = div2_tori_rating(in.di - 2.0f * in.c, in.crown - in.c, in.knuckle - in.c,
                                    td + in.c, in.sa, in.e, sy, ey)
                       .pa;
        return out;
    }
    if (in.type == 6 || in.type == 7) {
        const float td = r1(cyl::THICKNESS) - in.c - in.x - in.f - in.u;
        out.hot = mawp_div2(in.type, in.s, in.e, td, in.di, in.ratio);
        out.cold = mawp_div2(in.type, in.sa, in.e, td + in.c, in.di - 2.0f * in.c, in.ratio);
        out.rated = out.hot > 0;
    }
    return out;
}

}  // namespace hx
