// The shell band of the ASME fixed-tubesheet analysis (VIII-1 UHX-13,
// VIII-2 4.18.8, the shell with a band): a thicker shell course of length
// l1 next to the tubesheet, given (input item 86) or added and thickened by
// design method 2 (input item 147) when the shell at the joint is
// overstressed; its stiffness Ks*, its axial differential expansion, its
// record words and the shell cells it leaves.
#pragma once

#include "parts/tubesheets/uhx_fixed.h"
#include "parts/tubesheets/uhx_fixed_case.h"
#include "parts/tubesheets/uhx_fixed_record.h"
#include "parts/tubesheets/uhx_fixed_work.h"

namespace hx::uhx13 {

// Set-up: the band material (CALC_ARGS word 110, else the shell's), its
// allowance (input item 141, else 0 for a material of category above 2,
// else the shell's), the band thickness (array 30 of the tubesheet less the
// allowance kept in array 21 of component 1, else input item 86 less the
// allowance; none in a design call of method 2 without item 86, which
// designs it) and its values.
void band_set_up(FixedWork& w, const UhxFixedArgs& a);

// Design method 2 designs the band: item 147 = 2 and no band thickness
// given (input item 86).
bool band_designed();

// Method 2 after a shell overstress: the band thickened (the shell's
// material and allowance when no band material is set); returns the
// thickness the design loop starts again from: the given one, else
// RUN_CONTROL cell 21 (twice that below half the tube outside diameter).
float thicken_band(FixedWork& w, const UhxFixedArgs& a, float h);

// The pass thickness of the shell at the joint: ts,1 (pass 1) or ts,1 plus
// its allowance (pass 2); the plain shell's stays in `ts_plain`.
void band_pass_geometry(const FixedWork& w, PassGeometry& g);

// Band length l1: 1.8 sqrt(Ds ts,1) rounded up to the thickness step, or the
// length given (input item 87, CALC_ARGS word 112); at most L/2.
float band_length(const FixedWork& w, float ds, float length);

// The case with a band: E, S and Sy of the band at the joint, l1 and the
// plain shell for Ks*, and the band's gamma in the operating cases.
void band_case_input(const FixedWork& w, const PassGeometry& g, int c, Uhx13Input& in);

// Axial differential thermal expansion with a band of length l1:
// alpha_t (Tt - Ta) L - (2 l1 alpha_s,1 + alpha_s (L - 2 l1))(Ts - Ta);
// 0 when both temperature differences are 0 (no thermal load).
float uhx13_band_gamma(float alpha_t, float tt, float alpha_s, float alpha_band, float ts, float ta,
                       float length, float band_length);

// Record words of the band (163-168, 170, 173, 192, 218, 221).
void band_record_words(const CaseView& v, const UhxRecord& words);

// "TubShOptMethod": input item 147 (1 when not given), 2 when it is 1 and
// the shell has a band.
int design_method(const FixedWork& w);

// Closing step of a design call: message 953 for a given band length below
// 1.8 sqrt(Ds ts,1), the band length into array 31 of component 124 when
// not set, and the band cells of the shell (component 1).
void band_closing(const FixedWork& w, const PassGeometry& g);

}  // namespace hx::uhx13
