// The working values of one cone-junction call (B_STIFF_RINGS), shared by
// its internal-pressure (Appendix 1-5) and external-pressure (Appendix 1-8)
// rules and the bar-ring sizing.
#pragma once

#include <cstdint>

#include "data/cells.h"

namespace hx::cone {

// The argument block of a junction call holds the cylinder's record in its
// words 1 to 120 and the cone's in words 121 to 240: word n of the cone's
// record is word CONE_RECORD + n of the block (cylinder-record names).
inline constexpr int CONE_RECORD = 120;

// Word 36 of SHELL_BAND_DATA: the cone's axial length, which the external
// rules of a kettle reducer's junction leave for the shell-band analysis.
inline constexpr int BAND_CONE_LENGTH = 36;

// Bounds of the ring growth and of the external-pressure passes.
inline constexpr int kMaxRingSteps = 2000;
inline constexpr int kMaxExternalPasses = 400;

// The junction's own inputs (given ring, options, efficiencies, modulus).
struct Inputs {
    float thickness = 0, height = 0;  // given ring sizes (counted when above 0)
    float option = 0;                 // ring option: 2 = no ring
    float support = 0;                // line-of-support option: 0 decide, 1 no, 2 yes
    float e1 = 1, e2 = 1;             // joint efficiencies of cylinder and cone
    float modulus = 0;                // given cone modulus, millions
    float design_length = 0;          // small-end design length with a ring
};

// The call's arguments: in values and the cells it updates.
struct Args {
    float mode = 0;
    bool large = true;
    float p = 0, t = 0, alpha = 0;
    int64_t k = 0;
    float* ring_material = nullptr;
    float* ring_od = nullptr;
    float* ring_thickness = nullptr;
    float* ring_height = nullptr;
    float* thickened = nullptr;
    Cells<float, 100>* work = nullptr;
};

struct Work {
    Inputs in;
    bool fixed = false;    // both ring sizes given
    bool partial = false;  // one ring size given
    float c = 0, ss = 0, sc = 0;
    float ts_area = 0, ts = 0, t_req = 0, tc = 0, tr = 0;
    float d = 0, radius = 0, r = 0, delta = 0, f = 0, q = 0;
    float cyl_material = 0, cone_material = 0, ring_material = 0;
    float cyl_class = 0, cyl_group = 0;
    float sr = 0, er = 0, ec = 0, es = 0, y = 0, kk = 1;
    float a_r = 0, a_e = 0, deficit = 0, zone = 0;
    float pe = 0, slant = 0, delta_e = 0;
};

// Delta (degrees) of Appendix 1-5 Tables 1-5.1 (large end) and 1-5.2 (small
// end), and Delta_e of Appendix 1-8 Table 1-8.1, for the ratio given; the
// tables are interpolated linearly, and beyond their last ratio they give
// the last Delta.
float delta_large(float r);
float delta_small(float r);
float delta_external(float r);

// Default joint efficiency of a radiography code: 0.7 (1 or none), 0.85
// (spot), 1.0 (full).
float default_efficiency(float radiography);

Inputs inputs_of(int64_t k);
float kind5(float material, float t);
float modulus_psi(float material, float t);

void internal_rules(Work& w, const Args& a);
void internal_ring(Work& w, const Args& a);
void write_ring_cells(const Args& a, const Work& w);

// Appendix 1-8 for this end, with the ring grown where it falls short.
void external_rules(Work& w, const Args& a);

// One sizing step of a bar ring (B_RING_BAR_SIZE): thickness at least the
// minimum ring thickness, height 6 x thickness unless given; grown by the
// thickness step while an area deficit exceeds the ring's area (only when
// neither size is given); one step more when the inertia required exceeds
// the inertia available. Returns the ring area.
float B_RING_BAR_SIZE(int64_t k, const Work& w, const Args& a, float external_deficit,
                      float internal_deficit, float inertia, float inertia_required);

}  // namespace hx::cone
