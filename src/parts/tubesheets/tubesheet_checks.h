// Total tubesheet thicknesses and their dimensional checks within one pass of
// the tubesheet section: the method's choice between the TEMA and the ASME
// net thickness, the allowances and groove, the minima the calculations and
// the flanged extension demand, the equalisation of the two tubesheets, the
// recess and gasket dimensions, the untubed segment as a UG-34 flat plate,
// the grooved-tube-hole minimum and the flanged-extension diameter re-check.
#pragma once

#include <cstdint>

namespace hx {

// Working values of one tubesheet side in a pass of the section.
struct TubesheetSide {
    float given = 0;   // specified thickness handed to the calculation
    float c_s = 0;     // shell-side corrosion allowance
    float c_t = 0;     // tube-side corrosion allowance
    float c_tg = 0;    // tube-side allowance used in the total
    float groove = 0;  // counted pass-partition groove depth
    float excess = 0;  // e: the counted groove when c_t is 0
    float t_tema = 0;  // calculated TEMA thickness, net
    float t_asme = 0;  // calculated ASME thickness, net
    float net = 0;     // chosen net thickness tn
    float total = 0;   // total thickness T
    float recess = 0;  // gasket recess depth r of the flanged extension
    float depth = 0;   // tube-side depth q: the larger of c_tg and the groove, plus r
    bool rated = false;
    bool exempt = false;  // the ASME thickness already holds the allowances
};

// What may change only once in one call of the section, and the values the
// later steps of a pass read.
struct TubesheetCall {
    bool front_raised = false;
    bool rear_raised = false;
    bool equalised = false;
    bool asme_minimum_rear = false;  // the rear took the ASME calculation's minimum
    bool minimum_taken_over = false;
    float segment_requirement = 0;    // r of the untubed-segment use, last evaluation
    float asme_larger = 0;            // q = max(ZDIMF(15), ZDIMF(16)) of that use
    float checked_front = -1;         // ZTKS(11) at the last diameter re-check
    float checked_rear = -1;          // ZTKS(12) at the last diameter re-check
    bool thicknesses_differ = false;  // both tubesheets exist and differ (message 61)
    bool stress_restart = false;      // the shell-stress scan restarted the section
    float largest_required = 0;       // R of the scan: largest required thickness kept
};

// Totals of both tubesheets after their calculation (equipment kinds 1 to
// 4): net thickness by the method, minima, flanged-extension shortfall,
// ZTKS(11)/(12) when not specified, and the equalisation after a raise.
// `repeat` is set when a thickness was raised or equalised.
void tubesheet_totals(TubesheetSide& front, TubesheetSide& rear, TubesheetCall& call, bool& repeat);

// The checks every pass makes whatever the kind, before the double
// tubesheets: recess and gasket dimensions, same-material equalisation,
// component 26 of rear head types above 80. Notes in `call` whether the two
// tubesheets still differ (message 61 once the passes settle).
void tubesheet_dimensions(TubesheetCall& call, bool& repeat);

// Use of the untubed-segment result (word 20/21 of TS_SEGMENT_PLATE): raise
// the tubesheets to it, or report a shortfall.
void untubed_segment_use(TubesheetCall& call, bool& repeat);

// Minimum total thickness for grooved tube holes and the flanged-extension
// diameter re-check, after the untubed segment.
void tubesheet_final_checks(const TubesheetSide& front, const TubesheetSide& rear,
                            TubesheetCall& call, bool& repeat);

// Diameter of the front tubesheet's mating part: the partner of flange 17
// (component 31, its given A16 value first), else of flange 21 (35), plus
// RUN_CONTROL cell 7 for a ring-type flange (31, 32) with a ring partner;
// a non-fixed exchanger takes the outside diameter of the one body flange it
// has. `d` when nothing applies.
float front_partner_diameter(float d);

// Diameter of the rear tubesheet's mating part in a fixed exchanger: the
// partner of flange 18 (component 32), plus cell 7 for a ring-type flange
// with a ring partner; `d` when it is not set.
float rear_partner_diameter(float d);

// B_TS_OUTER_DIAM: the flanged-extension diameter of tubesheet 11 (A18(49))
// or, in fixed exchangers, 12 (A18(50)) from the mating flange's partner
// diameter; any other component does nothing.
void B_TS_OUTER_DIAM(int64_t component);

}  // namespace hx
