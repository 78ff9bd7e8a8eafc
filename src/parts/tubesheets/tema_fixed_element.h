// The expansion element of a fixed-tubesheet exchanger as the TEMA fixed-
// tubesheet run sizes it (TEMA RCB-8 flanged-and-flued joints, bellows): the
// sizing limits and start values, the element geometry defaults, and the
// equivalent shell modulus of a shell with an enlarged (kettle) section.
#pragma once

#include <array>
#include <cstdint>

#include "data/component_records.h"

namespace hx {

// Sizing limits of the flanged-and-flued element from the shell outside
// diameter Do and thickness ts, with L the length factor (1 or 25.4).
struct TemaElementSizing {
    float od_factor = 0;         // f_OD
    float thickness_factor = 0;  // f_t
    float t_max = 0;             // f_t ts
    float od_step = 0;           // s_OD, half of the 2 in (50 mm) length
    float margin = 0;            // n
    float od_start = 0;          // Do + n s_OD
    float od_max = 0;            // f_OD Do - s_OD
};

// `od_factor_item` input item 149, `thickness_factor_item` input item 148,
// `cell_236/237/238` the run-control settings, `two_inch` run-control
// cell 14.
TemaElementSizing tema_element_sizing(float shell_od, float shell_t, float length_factor,
                                      float od_factor_item, float thickness_factor_item,
                                      float cell_236, float cell_237, float cell_238,
                                      float two_inch);

// The flanged-and-flued element as the run sizes it: outside diameter OD_j,
// plate thickness t_j, outer-cylinder thickness t_o and convolution count
// n_c, which persist through every restart of one run and only grow; the
// flags and spring rates of the last evaluation.
struct TemaElement {
    TemaElementSizing sizing;
    float od = 0, t = 0, t_outer = 0;
    int64_t convolutions = 1;
    std::array<int64_t, 6> flags_new{}, flags_corr{};
    float rate_new = 0, rate_corr = 0;  // computed spring rates, new and corroded
    int64_t last_convolutions = 0;      // of the last evaluation
    bool evaluated = false;             // EXJDES_New ran since the last restart
    bool needs_resizing = false;        // a flag entry of the last evaluation is set
    bool leave_pass = false;            // flag entry 1: the pass ends for the sizing
    float plate_ratio = 0;              // largest plate stress / allowable, both states
    float fatigue_ratio = 0;            // largest required / allowable cycles, both states
    float plate_width = 0;              // b - a of the last evaluation
    // The element's radial height of the last evaluation (the bellows
    // design takes it back in as its start).
    float radial_height = 0;
};

// Outer-cylinder thickness: CALC_ARGS word 61 when positive, the shell
// thickness ts when word 61 lies above -1, else 0.
float tema_element_outer_thickness(float word_61, float ts);

// Geometry defaults of a flanged-and-flued element from CALC_ARGS words 59
// (OD), 60 (t), 61 (t_o) and 93 (n_c): a given value is taken, else OD_j =
// OD_start, t_j = ts rounded down to `step`, n_c = 1. A given OD also goes
// to column 18 of the component arrays at component 117.
void tema_element_defaults(TemaElement& el, float ts, float step);

// One step of the sizing loop after an evaluation that needs resizing:
// first a larger diameter (by s_OD up to OD_max), then a thicker plate (by
// `step` up to t_max, the diameter back at OD_start), then one convolution
// more (up to 5, then CALC_ARGS word 93 = 1 and a last sweep with one
// convolution). True when the run restarts with the new element; false when
// every dimension is at its bound or given.
bool tema_element_resize(TemaElement& el, float ts, float step);

// Takes from the joint record of one state just designed its largest plate
// stress ratio (the plate stresses over their allowables, jrec) and its
// ratio of the required to the allowable number of cycles, each kept when
// above the ratio already held, and its plate width b - a (words 335 and
// 334).
void tema_element_note_plate(TemaElement& el, const RecordWords& joint_record);

// The most that the sizing loop can still lower the plate stresses of a
// flanged-and-flued element of plate thickness t, plate width w (b - a) and
// n_c convolutions. Each growth is taken at its best, multiplied:
//   - thickness: the pressure and axial-force bending of the plate falls as
//     1/t^2 at most, so (t_max/t)^2; the imposed-displacement bending grows
//     with t and falls back at most to the thinnest plate t_min, so t/t_min;
//   - diameter: the displacement bending falls as 1/w^2 at most, with the
//     width at most w + (OD_max - OD_j)/2, so ((w + (OD_max - OD_j)/2)/w)^2;
//   - convolutions: the movement per joint falls as 1/n_c down to 5 joints,
//     so 5/n_c;
// times a margin of 10 for what the scaling leaves out. 0 when a value is
// not positive.
float tema_element_reach(const TemaElement& el, float t_min);

// True when the element cannot work: its plate stress ratio of the last
// evaluation lies above all that the sizing can still gain.
bool tema_element_cannot_work(const TemaElement& el, float t_min);

// B_KETTLE_SHELL_MODULUS: the modulus of a plain shell of thickness t1 and
// mean diameter D1 over the length L that has the axial flexibility of the
// shell with its enlarged section,
//   R = 10^6 E L / (2 a1 + 4 a2 t1 D1/((D3 + D1) t2) + a3 t1 D1/(t3 D3)),
// from the shell (component 1), the kettle reducer (126) and the kettle
// cylinder (127). E in millions of the stress unit; R in the stress unit.
// Index 1 or 2 (front, rear tubesheet) keeps the inputs and R in
// the kettle words of TSHEET_RESULTS (tfres); other indexes keep nothing. R is 0
// when a wall or diameter of the three parts is not positive.
void B_KETTLE_SHELL_MODULUS(float length, float modulus, float& result, int64_t index);

}  // namespace hx
