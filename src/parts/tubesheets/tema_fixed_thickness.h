// Thickness of a fixed tubesheet by TEMA RCB-7 (fixed tubesheets): the
// factors F, K, fs, ft, Fq and J, the differential-expansion pressure Pd, the
// effective shell-side and tube-side pressures P's and P't, the effective
// pressures for bending and shear, the bending thickness
// T = F G/3 sqrt(P/(eta S)) and the shear thickness
// T = 0.31 DL/(1 - do/p) P/S, iterated on the thickness until it settles.
#pragma once

#include <concepts>
#include <memory>
#include <type_traits>

namespace hx {

// F of the fixed-tubesheet bending formula from x = t/G of the shell or
// channel: 1.0 for x <= 0.02, 0.8 for x >= 0.05, 1.1333 - 6.666 x between.
float tema_f_factor(float x);

// Bolting pressure of a flanged extension, 6.2 M/(G^3 F^2); 0 when the
// moment is not positive or the extension carries no flange (d = 3).
float tema_bolting_pressure(float moment, float g, float f_shell, bool no_flange);

// Starting thickness of the iteration: the given thickness when positive,
// else the largest of G_corroded/2 sqrt(Ps'/S), G/2 sqrt(Pt'/S) and the
// floor, rounded up to `step` (a pressure of 0 or less counts as one psi,
// `one_psi`). 0 when the allowable is not positive.
float tema_start_thickness(float given, float g_corroded, float g, float ps, float pt,
                           float one_psi, float allowable, float floor, float step);

// One tubesheet in one condition and corrosion state.
struct TemaFixedStepInput {
    float g = 0;                                       // G, shell inside diameter of the state
    float ts = 0;                                      // shell thickness of the state
    float shell_od = 0;                                // Do
    float tube_od = 0, tube_wall = 0, tube_count = 0;  // do, tt, N
    float pitch = 0;                                   // p
    float eta = 0;                                     // ligament efficiency 1 - C/(p/do)^2
    float e_shell = 0, e_tube = 0, e_sheet = 0;        // moduli, millions
    float allowable = 0;                               // S of the tubesheet
    float shell_alpha = 0, tube_alpha = 0;             // 1e-6 per degree
    float shell_rise = 0, tube_rise = 0;  // mean metal temperature less room temperature
    float ps = 0, pt = 0;                 // design pressures
    float pbs = 0, pbt = 0;               // bolting pressures
    float f_shell = 1, f_chan = 1;
    float dj = 0;                   // expansion-element inside diameter (G without element)
    bool with_element = false;      // conditions 2 and 4
    float spring_rate = 0;          // SJ of the element; J keeps its start value when not positive
    float j_given = 0;              // a given joint factor, used when positive
    float tube_length = 0;          // overall tube length
    float sheet_allowance = 0;      // c_ts, both corrosion allowances of the tubesheet
    float tube_side_allowance = 0;  // tubesheet allowance on the tube side
    bool corroded = false;
    float dl = 0;    // tube-field perimeter diameter of the shear rule; 0: no shear check
    int option = 0;  // differential-pressure option o
    // Pair cycle of two different tubesheets: both pair thicknesses positive
    // split the length between them in proportion to their stiffness.
    float pair_front = 0, pair_rear = 0, e_front = 0, e_rear = 0;
    bool rear = false;
};

// Everything one iteration step finds for a trial thickness T.
struct TemaFixedStep {
    float length = 0, total_thickness = 0;
    float k = 0, fs = 0, ft = 0, fq = 0, j = 0;
    float pd = 0;
    float ps_factor = 0, pt_factor = 0, ps_eff = 0, pt_eff = 0;  // P's, P't
    float p_bs = 0, p_bt = 0, p_d = 0;                           // bending pressures
    float p_ss = 0, p_st = 0, p_sd = 0;                          // shear pressures
    float t_shell = 0, t_tube = 0;                               // bending thicknesses
    float t_shear_shell = 0, t_shear_tube = 0;
    bool valid = false;  // false: a geometry or material value makes the formulas void
};

// One step of the iteration at trial thickness `thickness`.
TemaFixedStep tema_fixed_step(const TemaFixedStepInput& in, float thickness);

// The iteration: from the starting thickness, T_new = the largest of the
// bending, shear and floor thicknesses rounded up to `step`, until T differs
// from T_new by no more than 1.5 %. At most `kTemaIterationBound` steps.
inline constexpr int kTemaIterationLimitMessage = 50;  // message 247 from here on
inline constexpr int kTemaIterationBound = 200;

struct TemaFixedIteration {
    float thickness = 0;  // the thickness of the condition
    float required = 0;   // T_new of the last step
    int iterations = 0;
    bool converged = false;      // false: bound reached or void formulas; no design
    bool limit_message = false;  // more than 50 steps: message 247
    TemaFixedStep first;         // the step at the starting thickness
    TemaFixedStep last;
};

// `given` > 0: a given thickness stays the result when it is within 1.5 % of
// the required one. `on_step`, when set, sees every valid step after its new
// thickness is found (the tube buckling factor keeps its running minimum
// over the steps).
// The observer is seen by reference for the time of the call: it is neither
// copied nor kept, so a lambda with any captures costs no allocation.
class TemaStepObserver {
  public:
    TemaStepObserver() = default;
    template <typename F>
    requires(!std::same_as<std::remove_cvref_t<F>, TemaStepObserver> &&
             std::invocable<F&, const TemaFixedStep&>)
        TemaStepObserver(F&& f)  // NOLINT(google-explicit-constructor): a callable stands for it
        : object_(const_cast<void*>(static_cast<const void*>(std::addressof(f)))),
          call_([](void* o, const TemaFixedStep& s) {
              (*static_cast<std::remove_reference_t<F>*>(o))(s);
          }) {}
    explicit operator bool() const { return call_ != nullptr; }
    void operator()(const TemaFixedStep& s) const { call_(object_, s); }

  private:
    void* object_ = nullptr;
    void (*call_)(void*, const TemaFixedStep&) = nullptr;
};
TemaFixedIteration tema_fixed_iteration(const TemaFixedStepInput& in, float start, float floor,
                                        float step, float given,
                                        const TemaStepObserver& on_step = {});

}  // namespace hx
