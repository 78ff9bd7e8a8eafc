// The working values that the steps of the bellows design (B_BELLEJ,
// bellows_joint.cpp) hand to the checks of its forms by ASME VIII-1
// Appendix 26 (bellows_forms.cpp): the form's material data, the trial
// thickness's geometry and the section of one geometry pass. Every value
// they store goes to the bellows record by name (bellows_record.h).
#pragma once

#include <cmath>
#include <cstdint>

#include "data/access.h"
#include "parts/expansion/bellows_joint.h"
#include "run/record_store.h"

namespace hx::bellows {

// Word n of the bellows record in the read buffers.
inline decltype(auto) W(long long n) {
    return engine().records.read.word(n);
}

inline float div(float x, float y) {
    return y != 0 ? x / y : 0.0f;
}

inline float root(float x) {
    return x > 0 ? std::sqrt(x) : 0.0f;
}

// What ended the sizing of a failing design.
enum class SizingBound { none, thickness, evaluations };

// The working values of one evaluation.
struct Geometry {
    float t = 0, n = 1, db = 0, w = 0, q = 0, nc = 2, e = 0, rm = 0, r0 = 0;
    float crest = 0, rootr = 0, mean = 0, lt = 0, dm = 0, tp = 0, area = 0, lc = 0, tc = 0, dc = 0,
          dt = 0, dout = 0, p = 0, ar = 0, r = 0;
    bool nc_set_by_search = false;
};

// The material data and defaults of one bellows form, and the geometry the
// sizing carries from one trial thickness to the next.
struct FormData {
    Geometry s;
    bool check = false;  // a given ply thickness: evaluated once
    float tmax = 0, toroid_allowance = 0, dt_step = 0, cycles = 0, temp = 0;
    float sa = 0, eb = 0, sy_star = 0, nu = 0;
    int64_t cls = 0;
    float er = 0, sr = 0, sc = 0, ec = 0;
};

// What one sizing found.
struct Sizing {
    float nalw = 0, kb = 0;
    bool failed = false;
    bool coefficients_missing = false;
    float missing_c2 = 0;
    SizingBound bound = SizingBound::none;
    int evaluations = 0;
};

// The values of one trial thickness, which its geometry passes share.
struct Trial {
    float t = 0, db = 0, k = 0, dout = 0, w = 0, r0 = 0, crest = 0, rootr = 0, mean = 0, n = 0,
          dt = 0, p = 0, q = 0, nc = 0, rm = 0, cr_c = 0, cr = 0;
};

// The section values of one geometry pass that the checks of the forms use.
struct Section {
    float e = 0, ar = 0, dm = 0, tp = 0, area = 0, cm = 0, lc = 0, tc = 0, dc = 0, two_nu = 0,
          pe = 0;
};

// The Cp, Cf and Cd of a U-shaped convolution.
struct UCoefficients {
    float cp = 0, cf = 0, cd = 0;
};

// How a geometry pass of the U-shaped forms ended.
enum class PassEnd { evaluated, new_height, tables_missing };

// The U-shaped forms (26-6 unreinforced, 26-7 reinforced): C1 and C2, the
// coefficients Cp, Cf and Cd, then the form's checks; `form_failed` says
// whether a check fails.
PassEnd u_shaped(BellejArgs& g, const FormData& fd, Trial& tr, const Section& sec, int form, int ur,
                 Sizing& z, bool& form_failed);

// 26-8: the toroidal bellows. Returns whether it fails a check.
bool toroidal(BellejArgs& g, const FormData& fd, const Trial& tr, const Section& sec, int ur,
              float& kb);

}  // namespace hx::bellows
