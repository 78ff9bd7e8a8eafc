// B_FLG_BOLTED_COVER: the bolted flat cover of UG-34 (sketches (j) and (k))
// closing a designed flange,
//   t = G sqrt(X (C P / (S E) + 1.9 W hG / (S E G^3))) + J,
// for the operating condition (Wm1, S at the design temperature) and for
// gasket seating (W, Sa at the ambient temperature), with the TEMA
// RCB-9.21 deflection limit of a cover carrying pass partitions, material
// substitution by thickness and, for a given cover thickness, its allowable
// pressure. The current component (run-control cell 10) is the cover.
#pragma once

namespace hx {

struct BoltedCoverArgs {
    // Inputs.
    float p = 0;         // design pressure plus the external-load pressure
    float temp = 0;      // design temperature
    float g = 0;         // gasket reaction diameter G
    float wm1 = 0;       // operating bolt load Wm1
    float w = 0;         // flange design bolt load W (gasket seating)
    float hg = 0;        // gasket moment arm hG
    float ab = 0;        // total bolt root area Ab
    float material = 0;  // cover material (0 or less: the flange material)
    float s_given = 0;   // allowable at design temperature; 0: fetch
    float sa_given = 0;  // allowable at ambient temperature; 0: fetch
    float e_given = 0;   // modulus in millions; 0: fetch
    float flange_material = 0;
    float pass_flag = 0;       // 0 leaves out the deflection check
    float bolting_option = 0;  // 4 leaves out the deflection check
    float c_given = 0;         // C factor; 0: 0.3
    float sb = 0;              // bolt allowable
    float efficiency_given = 0;
    float given_thickness = 0;  // tg; 0: none
    // In and out.
    float x = 1;                  // multiplier under the root, limited to 1..2
    float t_deflection_need = 0;  // thickness the deflection limit demands, 0 within it
    // Results.
    float em = 0, t_operating = 0, t_seating = 0, t_deflection = 0, t_required = 0;
    float s = 0, sa = 0;
    float fetch_words[4] = {0, 0, 0, 0};  // words 2-5 of the design allowable fetch
    float deflection = 0, deflection_limit = 0;
    float c = 0.3f, e = 1;
    float cladding = 0;  // uncredited cladding thickness J
    float mawp = 0;      // allowable pressure of the given thickness
};

void B_FLG_BOLTED_COVER(BoltedCoverArgs& a);

}  // namespace hx
