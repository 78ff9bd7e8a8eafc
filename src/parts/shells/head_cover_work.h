// The working values of one head or cover calculation (B_BCOVX), shared by
// its design steps and by the rating and record steps that follow them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "parts/shells/heads.h"

namespace hx::head_cover {

struct HeadWork {
    HeadWork(BcovxArgs& args, WordSpan rec) : a(&args), record1(rec) {}
    BcovxArgs* a = nullptr;
    WordSpan record1;  // record 1 of the head
    // Word w (counted from 1) of record 1.
    WordLvalue r1(int w, const ReadPlace& at = ReadPlace::current()) {
        return record1.cell(static_cast<std::size_t>(w - 1), at);
    }

    int64_t k = 0;
    float type = 0, code = 0, l1 = 1, step = 0;
    float p = 0, t = 0, pe = 0, u_allow = 0, f_flag = 0;
    float material = 0, s = 0, s0 = 0, sa = 0, ta_amb = 0, scyl = 0, sc = 0;
    float e = 0, ec = 0, rt = 1, rt0 = 1, c = 0, v = 0, kf = 0;
    float di = 0, od = 0, tr = 0, tr0 = 0, tc = 0, ta = 0, tn = 0, tm = 0, tm0 = 0, tmt = 0;
    float f = 0, x = 0, u = 0, utf = 0.875f, tcl = 0, q = 1, ts = 0, te = 0, tx = 0;
    float crown = 0, knuckle = 0, m = 1, lo = 0, tmax = 9999;
    float cls = 0, group = 0, mawp = 0, mawp_amb = 0;
    int64_t fr = 0, pipe_row = 0;
    bool pipe = false, user_knuckle = false;
    // No wall carries the pressure: tr is designed as 0 (the minimum walls
    // govern) and the record's required thickness reads kNoWallThickness.
    bool no_wall = false;
    std::array<float, 4> words{};
    float given = 0;         // the given thickness (0: designed)
    bool clad_part = false;  // a cover or the kettle reducer, which may be clad
    int clad_mode = 0;       // the cladding method of the pass (-1 to 3)
};

// The thickness rounded up to the plate step.
float round_up(float v);

// Torispherical proportions for a trial thickness tc: the knuckle r0 and
// crown L0 from the default or user percentages, or the absolute radii of
// the covers.
void tori_radii(HeadWork& h, float tc, float& r0, float& l0);

// r = max(r0, 3 t) with message 205 for a user knuckle below it; without a
// user percentage r is rounded up to the step.
float knuckle_of(HeadWork& h, float r0, float t3);

// The arguments of the shape formulas (B_SEMITK) for the head's allowances.
SemitkArgs semitk(const HeadWork& h, float p, float od, float di, float s, float e, float shape,
                  float type);

// Once the thickness is settled: the final torispherical proportions, the
// MAWP hot and cold, record 1, the net thicknesses and radii of the checks,
// the thin-head check of Appendix 1-4(f), the code minimum of UG-16(b), the
// cells other parts read and the Division 2 rating.
void rate_and_record_head(HeadWork& h);

}  // namespace hx::head_cover
