// The per-flange tables of the designed-flange calculation that the flange
// report reads, and the little the flange routines keep between calls of one
// run. All of it is run-scoped.
#pragma once

#include <array>
#include <cstdint>

#include "data/cells.h"
#include "data/given_cells.h"

namespace hx {

// A tubesheet extension bolted as a loose ring flange (components 24 and
// 25): the Appendix 2-14 rigidity of its design and its rating as built.
struct TS_EXTENSION_RING {
    // Rigidity of the design, J = 109.4 M / (E t^3 KL ln K), at the thickness
    // the design settled on.
    float k = 0;                     // K = A/B' (or C/B')
    float kl = 0;                    // KL
    float e = 0;                     // modulus E at the design temperature (stress unit)
    float j = 0;                     // rigidity index J
    float moment = 0;                // M = W hG, times the bolt-spacing correction (moment unit)
    float thickness = 0;             // t of J (length unit)
    bool rigidity_required = false;  // the rigidity option asks for J <= 1
    // Rating as built: the pressure each check allows, [0] at the design
    // temperature, [1] new and cold; 0 where the check did not run.
    std::array<float, 2> mawp_stress{};    // ring stress S t^2 B' / (Y hG) = Wm1
    std::array<float, 2> mawp_rigidity{};  // J = 1 under the operating moment Wm1 hG
};

struct FLANGE_CALC_TABLES {
    // FLG_RIGIDITY_SLOTS: 18 rows of 4 slots, row j slot s at 4 (j - 1) + s.
    Cells<float, 72> rigidity_slots;
    // FLG_BOLT_SPACING_TABLE: 7 values of the 7 body flanges, value j of
    // flange r (component - 16) at 7 (j - 1) + r.
    Cells<float, 49> bolt_spacing;
    // FLG_EXTLOAD_TABLE: 17 values of the 7 body flanges, as above.
    Cells<float, 119> extload;
    // GASKET_ASSEMBLY_TABLE: 30 rows (j from 0) of 7 body flanges at 7 j + r,
    // and the bolt count of each flange.
    Cells<float, 210> gasket_assembly;
    Cells<int64_t, 7> gasket_assembly_bolts;
    // FLG_GASKET_FACTORS: b, m, Lr, br, y, left by the designed-flange
    // calculation for the MAWP mode of the flange load routine.
    Cells<float, 5> gasket_factors;
    // The loose/integral verdict of the last rigidity evaluation (0 single
    // form, 1 integral governs, 2 loose governs) and its raised flag.
    int64_t rigidity_verdict = 0;
    float rigidity_raised = 0;
    // The loose-form rigidity indices of the last evaluation.
    float loose_j_seating = 0;
    float loose_j_operating = 0;
    // B16.5 rating memory: the group of the record in memory, its 168
    // ratings (7 classes x 24 temperatures, class by class) and the last
    // rating computed.
    int64_t rating_group = 0;
    Cells<int16_t, 168> ratings;
    float last_rating = 0;
    // B16.5 outside-diameter table (6 class rows x 20 sizes, row by row),
    // read once per run.
    Cells<float, 120> b16_5_od;
    bool b16_5_od_loaded = false;
    // Cost memory of the hubbed-flange pricing: the material last priced and
    // its group, density and price.
    float cost_material = -1;
    int64_t cost_group = 1;
    float cost_density = 0;
    float cost_price = 0;
    // The search debug stream has been started in this run.
    bool spfl_started = false;
    // MATERIAL_SUBSTITUTES: entry k, the material that the designed-flange
    // calculation used for component k in place of the input one.
    Cells<float, 200> material_substitutes;
    // The bolt allowables fetched last: material, bolt and ambient
    // temperatures, Sb and Sa.
    float bolt_material = 0, bolt_temperature = 0, bolt_ambient = 0;
    float bolt_sb = 0, bolt_sa = 0;
    // The cladding allowable Sc of the bolted flat cover, fetched last.
    float cover_cladding_allowable = 0;
    // The tubesheet extension as a ring flange: slot of the last call (1 for
    // component 24, 2 for 25) and per slot its rigidity and its rating.
    int64_t ts_extension_slot = 1;
    std::array<TS_EXTENSION_RING, 2> ts_extension_rings{};
    // SHELL_RECORD_COPY: words 1 to 50 of the shell's first record, copied by
    // the body-flange joint whose cylinder is the shell.
    Cells<float, 50> shell_record_copy;
    // The check that limits the MAWP of flange k at its design temperature
    // (a RatingCheck value of the rating run), printed on its design page.
    Cells<float, 200> rating_check;
    // The given Master Array cells of each component of a body-flange joint
    // as the first joint call of the run found them.
    GIVEN_CELLS joint_given;
};

}  // namespace hx
