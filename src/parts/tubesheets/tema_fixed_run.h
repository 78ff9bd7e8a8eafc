// The state of one TEMA fixed-tubesheet run (RCB-7, fixed tubesheets) that
// its routines share: the argument block and record accessors, the inputs
// of a tubesheet, the run's material values, the pair cycle, the expansion
// element and the two tubesheets' records; and the routines of the run that
// live beside the tubesheet passes (set-up and material values, the
// expansion element). Internal to the run.
#pragma once

#include <array>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "data/record_word_ref.h"
#include "data/tema_fixed_cases.h"
#include "parts/tubesheets/fixed_tubesheet_args.h"
#include "parts/tubesheets/tema_fixed_element.h"
#include "parts/tubesheets/tema_fixed_sheets.h"

namespace hx::tema_run {

inline WordLvalue arg(int n, const ReadPlace& at = ReadPlace::current()) {
    return word_lvalue(engine().calc_args.word, n, at);
}
inline WordLvalue rec(int n, const ReadPlace& at = ReadPlace::current()) {
    return word_lvalue(engine().records.write.word, n, at);
}
inline float& ts_results(int n) {
    return engine().tsheet_results.word(n);
}

// The tubes' length between the outer faces of the tubesheets: the overall
// tube length (word 40) less the tube projections beyond the front and the
// rear tubesheet.
inline float tube_length_outer() {
    return arg(fxa::TUBE_LENGTH) - cell::front_tube_projection() - cell::rear_tube_projection();
}

// The tube length L between the inner tubesheet faces at the tubesheets'
// thicknesses (RCB-7.161, RCB-7.163): the length of the differential
// expansion of the shell and the tubes.
inline float tube_length_inner() {
    return tube_length_outer() - ZTKS(comp::FRONT_TUBESHEET) - ZTKS(comp::REAR_TUBESHEET);
}

// Runs `body` with the current component set to `component`.
template <typename F>
void as_component(float component, F&& body) {
    const float keep = RC(rc::ICOMP);
    RC(rc::ICOMP) = component;
    body();
    RC(rc::ICOMP) = keep;
}

// One tubesheet of the pair: its inputs by side.
struct Sheet {
    float outside = 0, given = 0, mt = 0, ms = 0, material = 0, channel_material = 0;
    float type = 0, config = 0, e = 0, s = 0;
    float yield = 0;  // the tubesheet's yield strength at its design temperature
    int index = 1;    // 1 front, 2 rear
};

// What the expansion element of the pass with it is loaded by: Pd, P's and
// P't of conditions 2 and 4 (uncorroded, corroded) and the length L between
// the tubesheets of condition 2, as the last tubesheet step with the element
// left them (of either tubesheet: the element is the shell's).
struct ElementLoads {
    std::array<float, 2> pd{}, ps{}, pt{};
    float length = 0;
};

// What one tubesheet's last step with the element left for it: its loads,
// its per-case Pd table of load cases 1 to 4 (operating cases given case by
// case), and its length between the inner tubesheet faces, uncorroded,
// before the split by the tubesheets' rigidity (the overall tube length
// less twice the tubesheet's own thickness with both allowances).
struct SheetElementLoads {
    ElementLoads loads;
    decltype(TEMA_FIXED_CASES::pd) case_pd;
    float length_between_faces = 0;
};

struct Run {
    int selector = 0;  // 0 single run, 1 outer tubesheets, 2 inner tubesheets
    int method = 0, code_option = 0;
    bool quiet = false;
    float lf = 1, step = 0, one_psi = 1, troom = 70;
    float eta = 0;
    float ps = 0, pt = 0;
    int option = 0;
    float t_ta = 0, t_ts = 0;
    // Materials.
    float et = 0, st = 0, syt = 0, sy_ts = 0, sc0 = 0;
    float es_plain = 0;  // shell modulus before the enlarged-section equivalent
    float alpha_s = 0, alpha_t = 0, es = 0, ef = 0, er = 0, sf = 0, sr = 0, ss = 0;
    float sc[2] = {0, 0};  // shell compressive allowable, uncorroded and corroded
    float cts = 0;         // both tubesheet corrosion allowances
    float fs_minimum = 2.0f;
    // Pair cycle.
    float pair_front = 0, pair_rear = 0;
    bool differ = false;
    // The two flags of each tubesheet's last expanded-joint evaluation (the
    // joint load above the allowable load of its row, without and with a
    // test).
    std::array<std::array<float, 2>, 2> joint_flags{};
    int pass = 1;
    TemaElement element;
    ElementLoads loads;
    std::array<SheetElementLoads, 2> sheet_loads;  // front, rear
    TemaSheetRecords records;
};

// Set-up steps 5 to 9 of the run (ligament efficiency, design values,
// diameters of both corrosion states).
void set_up(Run& r);
void diameters();
// Load cases, temperatures, tube data and the material values; false when
// an allowable of the tubes or of a tubesheet comes out 0 or below.
bool materials(Run& r);

// Element kinds 3, 4, 6 and 7 are bellows, the others flanged-and-flued.
bool is_bellows_kind(float kind);
// Whether the run sizes its element and gives its joint messages.
bool sizes_element(const Run& r);
// The expansion element of conditions 2 and 4 at the start of a
// tubesheet's step in the pass with it: its spring rates and diameters.
void element_values(Run& r);
// The length between the tubesheets the element is given: the length its
// joints and the shell beside them take.
float element_length(const Run& r);
// The flanged-and-flued element rated with the loads of the tubesheets as
// built, after the pass with it.
void rate_element_as_built(Run& r);
// The element's messages after the sizing.
void element_messages(const Run& r);

}  // namespace hx::tema_run
