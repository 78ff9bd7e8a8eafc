// The bolting and gasket of the inside floating head (ASME VIII-1 Appendix 2
// loads, TEMA bolt spacing and edge distance) and its corrosion allowances.
#pragma once

#include "data/access.h"
#include "data/cells.h"
#include "parts/flanges/bolt_loads.h"
#include "parts/flanges/flange_loads.h"
#include "util/round_to_step.h"

namespace hx {

// Helpers of the floating-head calculation: FLOAT_HEAD_DATA word n, the
// job's length factor, a value rounded by `dir` (+1 up, -1 down) to the
// thickness step of the run.
namespace floating_head {
inline float& FH(int n) {
    return engine().float_head.word(n);
}
inline float length_factor() {
    return RC(rc::LENGTH_FACTOR) > 0 ? RC(rc::LENGTH_FACTOR) : 1.0f;
}
inline float to_step(float x, float dir) {
    return B_ROUND_TO_STEP(x, dir, RC(1));
}
}  // namespace floating_head

struct Materials {
    float sfo = 0, sfa = 0, sr = 0, sra = 0, sc = 0, sb = 0, sa = 0;
    float e_design = 0, e_ambient = 0;
    float kf = 0, kc = 0, kr = 0;
};

struct Allowances {
    float cf = 0, od = 0, bore = 0, co = 0, ci = 0;
};

// Corrosion allowances of the floating head (all 0 in rating pass 1): the
// flange facing, outside-diameter and bore allowances, the cover's outside
// and inside allowances; the tubesheet-face and ring allowances go to
// FLOAT_HEAD_DATA 25 and 31.
Allowances floating_head_allowances(const Cells<float, 80>& in, const Materials& m, float dflt,
                                    int pass);

// The bolted joint of the floating-head flange (bolt size, count and circle,
// flange outside diameter, gasket and the Appendix 2 loads).
struct Bolting {
    float a = 0, c = 0, n = 0, d = 0, root = 0, edge = 0, bmin = 0;
    float gasket_od = 0, gasket_id = 0, width = 0, bore = 0, b_corroded = 0;
    float b0 = 0, b = 0, g = 0, m = 0, y = 0, thickness = 0;
    float rib_width = 0, rib_length = 0;
    GasketLoads loads;
    float ab = 0, am = 0, w = 0, nmin = 0;
    float contact = 0;
    FullFaceArms full_face;                         // full-face gasket (item 961 = 1): arms, G, b
    float ratio = 0;                                // r = hG / h'G of a full-face gasket, else 0
    float guide_width = 0, guide_od = 0;            // guide ring of a wound gasket
    float gasket_stress = 0, gasket_clearance = 0;  // Ab Sa on the gasket (design pass)
    bool valid = false;
};

struct JointSetUp {
    const Cells<float, 80>& in;
    const Materials& mat;
    const Allowances& ca;
    float dt = 0, ds = 0, p = 0, dir = 1;
    float area_factor = 1;
    int seating_rule = 0;
    int pass = 0;
    // A welded cover whose attachment does not clear the bolts: the bolt
    // circle grows (split ring) or the bore shrinks (flange within the
    // tubesheet) by these amounts.
    float circle_extra = 0, bore_cut = 0;
};

// Gasket width, bolt size, count and circle, flange outside diameter and
// bore, the Appendix 2 loads, the bolt-area loop (with the gasket seated at
// y under Ab Sa when item 171 is 2), the gasket-width check, the bolt load W,
// the guide ring of a wound gasket and, in the design pass, the assembly
// bolt stress limits. XFL 17, 18 receive the bolt allowables used.
Bolting floating_head_bolting(const JointSetUp& s);

}  // namespace hx
