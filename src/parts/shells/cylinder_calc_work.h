// The working values of one cylinder calculation (B_BCYLX), shared by its
// steps and its nozzle-neck minimum.
#pragma once

#include <cstdint>

#include "parts/shells/cylinder_calc.h"

namespace hx::shells {

struct CylinderWork {
    explicit CylinderWork(CylinderCalcArgs& args) : a(args) {}
    CylinderCalcArgs& a;

    int64_t k = 0;          // component
    bool neck = false;      // nozzle neck 61..70
    bool tubes = false;     // component 38
    int64_t host = 0;       // host of a nozzle neck
    int64_t host_side = 0;  // 1 shell side, 2 tube side, 0 none
    float material = 0;     // material in use
    float option = 0;       // code option (argument 18)
    float rt = 0;           // radiography code
    float cls = 0;          // material class (header word 4)
    float category = 0;     // material category (header word 5)
    float thick_limit = 0;  // thickness limit of the radiography class
    bool pipe = false;      // pipe product
    float ca = 0;           // corrosion allowance
    float clad_t = 0;       // cladding thickness
    float clad_ratio = 0;   // credit ratio of the cladding
    float clad_method = 0;
    float s = 0, sc = 0;         // hot and cold allowable
    float cold_temperature = 0;  // temperature of the cold allowable
    float sl = 0;                // allowable of the longitudinal stress
    float s085 = 0;              // S / 0.85 (class 25)
    float opt2[6] = {};          // words 2..5 of the allowable fetch under code option 2
    float e = 0, e2 = 1, ec = 0;
    int64_t fr = 0;  // full radiography forced
    float t_x = 0;   // extra allowance after its class rule
    float tol = 0, f = 0.875f;
    float t_r = 0, t_c = 0, tn = 0, t = 0;
    // No wall carries the pressure (t_r is kNoWallThickness): the thickness
    // is chosen from t_design, the allowances and minimum walls alone.
    bool wall_fails = false;
    float t_design = 0;
    float m = 0;             // minimum wall (TEMA / code)
    float tm = 0;            // nozzle-neck minimum
    float mc = 0;            // code minimum of the last step
    int64_t size_index = 0;  // row of the standard pipe size
    float ro = 0, r = 0, dc = 0, od_used = 0;
    bool repeat = false;           // the code-minimum repeat of the shell
    bool schedule_chosen = false;  // a pipe schedule (or the repeat) set tn
    float ws = 0;                  // standard wall of a nozzle neck
    float tube_od = 0;             // outside diameter of the tubes as given
    bool keep_material = false;    // the substitution bound was reached
    bool neck_minimum = false;     // the nozzle-neck minimum was formed
};

// The pressure side of a nozzle's host: 1 the shell side (the shell 1, the
// shell cover cylinder 4 and cover 7, the kettle reducer 126 and cylinder
// 127), 2 the tube side (the head cylinders 2 and 3, the covers 5 and 6),
// 0 for any other host.
inline int64_t host_side_of(int64_t host) {
    if (host == 1 || host == 4 || host == 7 || host == 126 || host == 127) return 1;
    if (host == 2 || host == 3 || host == 5 || host == 6) return 2;
    return 0;
}

// The nozzle-neck minimum thickness (UG-45) of a neck or dome cylinder on a
// host with a required thickness: fills buffer-3 words 201 to 247 and raises
// a pipe neck through its schedules.
void neck_minimum(CylinderWork& w);

}  // namespace hx::shells
