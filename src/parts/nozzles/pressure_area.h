// The pressure-area method of ASME VIII-2 4.5 for a radial nozzle in a
// cylindrical shell: the limits of reinforcement, the areas that resist the
// pressure, the local primary membrane stress PL and the maximum pressure
// Pmax.
#pragma once

namespace hx {

struct PressureAreaInput {
    float P = 0;                      // design pressure
    float D = 0;                      // shell inside diameter (corroded)
    float t = 0;                      // available shell thickness t - c
    float Do = 0;                     // nozzle outside diameter
    float tn = 0;                     // available nozzle thickness tn - cn
    float Lpr = 0;                    // nozzle projection outside the shell
    float h = 0;                      // inward projection (0 when none)
    float te = 0;                     // pad thickness (0 when none)
    float Wp = 0;                     // pad width (Dp - Do) / 2
    float w41 = 0, w42 = 0, w43 = 0;  // fillet legs: neck, pad, inner
    float Sv = 0, Sn = 0, Sp = 0;     // allowable stresses of shell, nozzle, pad
};

struct PressureAreaResult {
    float Rn = 0, R = 0, teff = 0;
    float LR = 0, LH = 0, LI = 0, lambda = 0;
    float A1 = 0, A2 = 0, A3 = 0, A41 = 0, A42 = 0, A43 = 0, A5 = 0, AT = 0;
    float Rxn = 0, Rxs = 0, fN = 0, fS = 0, fY = 0;
    float sigma_avg = 0, sigma_circ = 0, PL = 0, allowable = 0;
    float Pmax1 = 0, Pmax2 = 0, Pmax = 0;
    bool accepted = false;  // PL <= 1.5 S and P <= Pmax
};

PressureAreaResult pressure_area_cylinder(const PressureAreaInput& in);

}  // namespace hx
