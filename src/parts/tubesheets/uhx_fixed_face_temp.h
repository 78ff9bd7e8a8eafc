// T', the tubesheet metal temperature of the radial thermal terms of the
// ASME fixed-tubesheet analysis (UHX-13.4, record word 156), per operating
// case from the ligament model: the larger face temperature of the plain
// plate at the case's fluid temperatures and the plate thickness; and the
// tubesheet expansion coefficient alpha' at it (word 90).
#pragma once

#include "parts/tubesheets/uhx_fixed_case.h"
#include "parts/tubesheets/uhx_fixed_work.h"

namespace hx::uhx13 {

// The tubesheet expansion coefficient at the design temperature (word 94)
// and at the call's T' (word 90); input item 1299 replaces both.
void tubesheet_alphas(FixedWork& w, float tubesheet_temp);

// Cases 5 to 13 at plate thickness h: B_TS_METAL_TEMP with the case's
// tube-side and shell-side temperatures; a non-zero plain-plate result
// (both film coefficients given) becomes the case's T' when input item 138
// is 0, with alpha' fetched again at it. Nothing when the model is off
// (input item 1105 = 2) or a film coefficient is missing.
void plate_face_temperatures(FixedWork& w, float h);

// T' and alpha' of a case: the case's own from case 5 on when the model
// gave one, else the call's.
float t_prime(const FixedWork& w, int load_case);
float alpha_prime(const FixedWork& w, int load_case);

// The mean temperatures of the radial thermal expansion (UHX-13.8) of an
// operating case: T'm of the tubesheet and the sides it is integral with
// ((T' + T's + T'c)/3 in configuration a, (T' + T's)/2 in b and c, T' in
// d) and the shell and channel means at the joint T's,m = (T's + T'm)/2,
// T'c,m = (T'c + T'm)/2, with T's and T'c the case's shell-side and
// tube-side metal temperatures.
struct RadialMeans {
    float tubesheet = 0, shell = 0, channel = 0;
};
RadialMeans radial_means(const FixedWork& w, int load_case);

// The radial expansion terms of a case (input item 1610 = 2, cases 5 on):
// P*s = (Es ts/as)((T's,m - Ta) alpha_s - alpha' (T'm - Ta)) of a shell
// integral with the tubesheet (configurations a, b, c) and P*c = (Ec tc/ac)
// ((T'c,m - Ta) alpha_c - alpha' (T'm - Ta)) of an integral channel
// (configuration a), with the moduli, thicknesses and radii the case takes
// (a shell band's at the joint). Call after the case's other inputs.
void radial_case_input(const FixedWork& w, int load_case, Uhx13Input& in);

}  // namespace hx::uhx13
