// The driver's use of the pressure-area method of VIII-2 4.5 for one
// opening (with its pad sizing and neck raise), and the walls a neck may be
// raised through.
#pragma once

#include <cstdint>

#include "parts/nozzles/opening_mawp.h"
#include "parts/nozzles/pressure_area.h"
#include "parts/nozzles/record_block.h"
#include "parts/nozzles/reinforcement_areas.h"

namespace hx {

// The walls a neck may be raised through: the schedules of its pipe size
// (`B_PIPSC`), or for a plate neck (form code 50 or more) plate increments,
// rounded up for the host material when one is named.
struct NeckSchedule {
    int64_t row = 0;       // pipe size row, 0 for a plate neck
    int64_t category = 0;  // material group of the pipe schedules
    float material = 0;    // material whose plate steps round the wall (0: none)
};

NeckSchedule neck_schedule(int64_t k, float od, float round_material);

// The next neck wall of at least tn + step: the thinnest schedule wall of a
// pipe neck (0 when the size has none and the pad setting forbids the
// plain step), else tn + step. `context` is a NeckSchedule.
float next_neck_wall(float tn, float step, const void* context);

struct PressureAreaOutcome {
    bool accepted = false;
    float Pmax = 0;
    float te = 0, Dp = 0, w42 = 0;
    float tn = 0;             // the neck's nominal wall after the raises
    PressureAreaInput sizes;  // the method's input as the opening was settled
};

// Stores the words of a neck of two thicknesses in the pad record (477 to
// 484: the outer-wall, full-wall and taper parts of A2, the case, Lpr4, the
// lengths Lx3 and Lx4, and tn LH).
void store_stepped_neck(const PressureAreaResult::Neck& n);

// The pressure-area method of VIII-2 4.5 for opening k (pad p) in a
// cylinder or formed head, with the pad sizing and the neck raise when the
// opening is not accepted (`sizing`); results to records 4 and 5 and the
// report values.
PressureAreaOutcome pressure_area_step(const OpeningInput& in, const OpeningAreas& a,
                                       const RecordBlock& host, int64_t k, int64_t p,
                                       float pressure, bool sizing, bool te_given, bool dp_given,
                                       float pad_weld_given, float offset);

// The opening of the method's design input `design` new and cold: the
// corrosion allowances c (host) and cn (neck) back on the walls (the
// inward projection's wall loses cn on both faces), the host's diameter
// and a head's crown and knuckle radii without c, the cold allowable
// stresses, no external pressure. Its Pmax is the opening's MAWP new and
// cold under the VIII-2 4.5 route.
PressureAreaInput pressure_area_new_and_cold(const PressureAreaInput& design, float c, float cn,
                                             const ColdAllowables& cold);

}  // namespace hx
