// Material values of the ASME tubesheet analyses: a positive input item
// replaces the fetched value; moduli come in millions of the stress unit and
// expansion coefficients in millionths.
#pragma once

#include <cstdint>

namespace hx {

// Stress unit factor of a typed modulus: 1,000,000 in US units, 1000 in SI
// and metric units.
float uhx_modulus_factor();

// Modulus of elasticity of `material` at `temperature`: input item `item`
// (when positive, times the stress unit factor), else the material value
// times 1,000,000.
float uhx_modulus(float material, float temperature, int64_t item);

// Allowable stress (kind 5) or yield strength (kind 6): the input item when
// positive, else the material value.
float uhx_strength(int64_t kind, float material, float temperature, int64_t item);

// Poisson's ratio: the input item when positive, else word 25 of the
// material header, else 0.3.
float uhx_poisson(float material, float temperature, int64_t item);

// Mean thermal expansion coefficient: the input item (millionths) when
// positive, else the material value; both divided by 1,000,000.
float uhx_expansion(float material, float temperature, int64_t item);

// Room temperature of the ambient allowables: 70 F, its conversion in SI
// and metric jobs, 20 C when the code option is 2 or more.
float uhx_room_temperature();

// What the allowable-stress table notes of ASME II-D give the tubesheet
// rules for a material: SPS = 2 Sy (UG-23(e)) when the yield-to-tensile
// ratio is at most 0.7 and `temperature` lies below the time-dependent
// range, else 0; the temperature above which time-dependent properties
// govern (0: none); whether the tabulated allowable carries the 0.85 weld
// joint factor (the analyses then divide it by 0.85).
struct UhxTableNotes {
    float sps = 0;
    float time_dependent = 0;
    bool weld_factor = false;
    // Time-dependent properties govern at `temperature`.
    bool governs_at(float temperature) const {
        return time_dependent > 0 && time_dependent <= temperature;
    }
};
UhxTableNotes uhx_table_notes(float material, float yield, float temperature);

// The material values of a tubesheet analysis at one set of temperatures:
// the tubesheet's modulus E, allowable S and yield strength Sy, the tubes'
// Et and St, the shell's Es and Ss, the channel's Ec and Sc.
struct UhxProperties {
    float e = 0, et = 0, es = 0, ec = 0;
    float s = 0, sy = 0, st = 0, ss = 0, sc = 0;
};

// The operating set completed from the design set: a value the material
// data lack at the operating temperatures (0) is the design value, for
// every modulus, allowable and the yield strength alike, never a zero that
// would drop the limit it enters (SPS = 2 Sy, the shear limit on Sy).
void uhx_fill_operating(UhxProperties& oper, const UhxProperties& design);

}  // namespace hx
