// The floating-head cover under pressure on both sides: B_FORFH for the
// torispherical, ellipsoidal and hemispherical covers welded into the
// floating-head flange (internal pressure by the head routine, external
// pressure by UG-33), and the external-pressure evaluation that the dish-only
// cover shares with it.
#pragma once

#include <array>

#include "data/float_head_data.h"
#include "parts/flanges/floating_head_bolting.h"
#include "parts/flanges/floating_head_calc.h"

namespace hx {

// External pressure P' on the convex side of a cover (UG-33, B_EPCAL on a
// cover record of its own). `kind` is the head shape (2 ellipsoidal,
// 3 torispherical, 5 dished, 7 hemispherical); `crown` the inside crown
// radius handed to the rules (kinds 3 and 5), `knuckle` the knuckle radius
// (kind 3), `ratio` D/2h (kind 2).
struct CoverExternal {
    float required = 0;  // thickness P' needs, allowances included
    float rating = 0;    // allowable external pressure of t
    bool evaluated = false;
    CoverExternalCase values;  // the evaluation of t, for the report
};
struct CoverShape {
    float kind = 5, crown = 0, knuckle = 0, ratio = 0;
};
CoverExternal cover_external(float t, float od, float p_reversed, float temperature, float material,
                             float ci, float co, float& exam, const CoverShape& shape);

// Keep the two evaluations behind the cover's shell-side rating (design and
// new and cold) for its report page.
void keep_cover_rating(const CoverExternal& hot, const CoverExternal& cold, float p_reversed,
                       float material);

// The arguments B_SIFHF hands to B_FORFH.
struct WeldedCoverInput {
    float bore = 0;         // new bore of the flange (the cover's inside diameter)
    float s_given = 0;      // cover allowable given (0: from the material)
    float p = 0;            // tube-side pressure P on the concave side
    float p_reversed = 0;   // shell-side pressure P' on the convex side
    float temperature = 0;  // design temperature
    float ambient = 0;      // ambient temperature
    float exam = 1;         // joint examination code (1, 2, 3)
    float ci = 0, co = 0;   // inside and outside allowances
    float material = 0;
    float given_t = 0;  // given cover thickness (0: designed)
    float type = 0;     // 2 ellipsoidal, 3 torispherical, 7 hemispherical
    float tema_class = 0;
    float code = 0;  // design-code selector
    float rating_temperature = 0;
    int pass = 0;
};

struct WeldedCover {
    float t = 0;         // thickness used
    float required = 0;  // required thickness (internal or external)
    float forming = 0;   // forming allowance
    float external_required = 0;
    float od = 0;
    float s = 0, sa = 0;               // allowables the head routine used (design, ambient)
    float joint = 1;                   // joint factor of the head record (head::JOINT_FACTOR)
    float exam = 1;                    // joint examination code the head routine used
    float mawp = 0, mawp_ambient = 0;  // internal-pressure ratings, hot and corroded, new and cold
    float external_rating = 0, external_rating_ambient = 0;  // UG-33 ratings
    bool external_evaluated = false;
    CoverExternal external_hot, external_cold;  // the evaluations behind them
    bool exam_changed = false;
    bool given_short = false;  // given thickness below the external requirement
    bool valid = false;        // false without an allowable stress
};

// B_FORFH: designs (or checks a given) welded cover, fills the cover record
// (part 1 = head record words 1-50, part 2 = words 51-100) and returns the
// ratings the caller records once its layout is final. A given thickness
// below the external-pressure requirement is kept (`given_short`; the caller
// emits message 731).
WeldedCover B_FORFH(const WeldedCoverInput& in, IfhCoverRecord cover);

// The attachment of a welded cover to its flange (B_SIFHF step 8).
struct CoverAttachment {
    float net = 0;        // net cover thickness t - forming - ci - co
    float weld = 0;       // weld size (ci + net) / 0.7, or the given size
    float leg = 0;        // weld leg
    float hub = 0;        // hub diameter B + 2 net + 2 leg
    float shortfall = 0;  // B - (C - 2 (E + t) - 2 leg + 2 bore allowance), when positive
};
CoverAttachment cover_attachment(float t, float forming, float ci, float co, float given_weld,
                                 int flange_type, float b, float c, float edge,
                                 float bore_allowance);

// The flange of a welded cover: an Appendix 2 flange (B_FLLOAD, both
// pressures) whose hub is the cover's straight end, g0 the net cover
// thickness and the hub length the weld leg. Writes XFL 3 (thickness
// returned), 28, 30, 56, 105, 106 (attachment), 31 (thickness used), 38 (6),
// 64 (flange type), 67 (MAWP by the Appendix 2 rating mode) and 305; the
// second-pressure loads and moments (XFL 189 ... 239 of the load routine)
// come back in `second`, for the final stores at kSecondPressureTo. False
// when the load routine gave no design (its message says why).
inline constexpr int kSecondPressureFrom[8] = {189, 195, 197, 221, 222, 233, 234, 239};
inline constexpr int kSecondPressureTo[8] = {109, 115, 117, 141, 142, 153, 154, 159};
struct WeldedFlangeInput {
    const Bolting& j;
    const CoverAttachment& att;
    const WeldedCover& wc;
    const Materials& m;
    const Allowances& ca;
    float a_corroded = 0;  // flange outside diameter less its allowance
    float p = 0, p_reversed = 0;
    float temperature = 0, ambient = 0;
    float given = 0;  // given flange thickness less its allowance (0: none)
    int flange_type = 15;
    int seating_rule = 0;
};
bool welded_cover_flange(const WeldedFlangeInput& in, std::array<float, 8>& second);

}  // namespace hx
