// Standard nozzle flanges of nozzles 61 to 70 (types 51 to 57): the design
// standard (ASME B16.5 class or DIN PN), the class, the standard dimensions
// of flange, bolting and gasket, the rating at the design and at the
// reference temperature, and the equivalent-pressure check of the nozzle
// loads with its check record under the gasket component 170 + i.
#pragma once

#include <cstdint>

namespace hx {

// Limit (value: the flange material): a standard flange whose material
// carries no B16.5 material group; the flange is not rated and no MAWP is
// recorded for it.
inline constexpr int64_t kMsgFlangeNotRated = 3917;

// A nozzle flange whose loads are checked without a gasket width (neither
// the standard nor the job gives one): G is taken as the raised face's
// outside diameter (Note; value: that G).
inline constexpr int64_t kMsgGasketWidthMissing = 996;

// The gasket reaction diameter G of ASME VIII-1 Appendix 2 (Table 2-5.2,
// flat gasket on a raised face, sketch 1a) from the contact face's outside
// diameter and the gasket width N; the contact diameter itself when N is
// not above 0, 0 without a contact diameter. `length_factor` is 1 for
// inches, 25.4 for millimetres.
float gasket_reaction_diameter(float contact_od, float width, float length_factor);

// The load check of one nozzle flange (words of its check record).
struct NozzleFlangeCheck {
    float r1 = 0, r2 = 0;  // class ratings at design and reference temperature
    float cls = 0, size = 0;
    float f = 0;  // load allowance factor
    float force = 0, moment = 0;
    float gasket_kind = 0, gasket_od = 0, gasket_width = 0, g = 0;
    float pe = 0;  // equivalent pressure 4F/(pi G^2) + 16M/(pi G^3)
    float mawp = 0, map = 0;
};

void B_ANSI();

// Equivalent-pressure check of nozzle i's flange (1..10) with the class
// ratings r1 (design temperature) and r2 (reference temperature): fills the
// unset load items from the default load table (input items 333 = 2, 224 >
// 0), stores the check record under 170 + i, messages 967 and 970.
NozzleFlangeCheck nozzle_flange_load_check(int64_t i, float r1, float r2, float design_pressure);

// The same check by nozzle component (61..70), against the flange's design
// pressure (column 16 of the flange).
void B_NOZFLG_LOAD_CHECK(int64_t nozzle, float r1, float& mawp, float r2, float& map, float& pe);

}  // namespace hx
