// The working values of one opening's reinforcement (B_NOZ_REINF_DRIVER),
// shared by its steps and by the store of the pad's record set.
#pragma once

#include <cstdint>
#include <optional>

#include "parts/nozzles/opening_mawp.h"
#include "parts/nozzles/opening_pressure_area.h"
#include "parts/nozzles/record_block.h"
#include "parts/nozzles/reinforcement_areas.h"

namespace hx {

struct OpeningWork {
    OpeningWork(int64_t opening, int64_t pad, int64_t side, const RecordBlock& host_record,
                const RecordBlock& neck_record)
        : k(opening), p(pad), s(side), host(host_record), neck(neck_record) {}

    int64_t k = 0;  // the opening (nozzle neck)
    int64_t p = 0;  // its pad component
    int64_t s = 0;  // side: 0 shell, 1 tube
    const RecordBlock& host;
    const RecordBlock& neck;

    float lf = 1;               // length factor
    float design_pressure = 0;  // of the side
    float temperature = 0;      // design temperature of the side
    OpeningInput in;            // the sizes of the area replacement as they grow
    float type = 0;             // host type code (host word 15)
    float code = 0;             // weld sketch code of the pad
    float wall = 0;             // host wall less corrosion, t - c
    float tna = 0;              // neck wall less corrosion, tn - cn
    float tav = 0;              // available host wall
    float usable = 0;           // usable limit the neighbours leave
    bool kind1 = false;         // forged neck carrying its reinforcement integrally
    float offset = 0;           // offset of the opening from the host's centre line

    float pad_material = 0;
    float given_te = 0, given_dp = 0;  // pad thickness and diameter given (0: none)
    float fixed_te = 0;                // pad thickness the sizing keeps (0: none)
    float weld_given = 0;              // neck weld leg given
    float pad_weld_given = 0;          // pad weld leg given
    bool hub = false;                  // weld sketch "(g)": a hub's taper
    HubNeck hub_taper;
    HillsideCut cut;
    float option = 0;  // area option (component 128 dimension E, else cell 150)

    OpeningAreas a;
    bool pa_capable = false;  // the pressure-area method has a rule for the host
    bool pa_mode = false;     // the pressure-area method decides the opening
    bool pa_after = false;    // the pressure-area method runs after the areas
    bool exempt = false;      // UG-36(c)(3) small opening
    bool adequate = false;
    bool as_found = false;  // adequate before any pad or neck raise
    int64_t host_code = 0;  // host component of the neck
    int64_t neck_mode = 0;  // integer result: 2 thickens the neck in place of a pad
    float leg_step = 0;     // weld leg increment

    std::optional<NeckSchedule> schedule;  // walls the neck may be raised through
    float neck_bound = 0;                  // largest wall of a plate neck
    bool neck_raised = false;

    WeldStrength w;
    bool pa_ran = false;
    float pa_pmax = 0, pa_pmax_cold = 0;  // the pressure-area method's Pmax, hot and cold
    OpeningMawp rating;
    float hot = 0, cold = 0;  // the opening's MAWP, hot and corroded, cold and new
};

// Stores the pad's record set in the write buffer: record 1 (welds, pad,
// areas, load paths, limits, the MAWP) with the neck's words from word 81,
// and the terms of the area pages in records 3 to 5 (the hillside plane and
// the external forms of UG-37(d) where they apply). `pad`: a pad (not a
// hub's taper) is fitted.
void store_opening_records(const OpeningWork& o, bool pad);

}  // namespace hx
