#include "parts/flanges/floating_head_full_face.h"

#include "data/access.h"
#include "parts/flanges/flange_loads.h"

namespace hx {

void floating_head_full_face_report(float a, float b, float c, float wm2, bool full_face) {
    Cells<float, 17>& r = engine().float_head.report;
    for (int n = 3; n <= 10; ++n) r(n) = 0;
    if (!full_face || !(b > 0)) return;
    // The bore is given, so the arms depend on A, B and C alone.
    float bore = b;
    const FullFaceArms ff = B_FULL_FACE_ARMS(0, 0, 0, 0, bore, a, c);
    r(3) = ff.ratio;
    r(4) = ff.hg_prime;
    r(5) = ff.hg;
    r(6) = ff.hr;
    r(7) = ff.ratio * wm2;
    r(8) = ff.g;
    r(9) = a;
    r(10) = bore;
}

}  // namespace hx
