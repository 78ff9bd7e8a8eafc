// Our own tube-layout component "bundlegrid" (XEQ/libbundlegrid.so of the
// program folder). It answers the engine's two calls:
//   GetExistingTubeLayout: the host holds a layout only when it passed a
//     context handle (flag 1.0); otherwise 0.0;
//   CreateTubeLayout: lays the bundle of the eight input records out with
//     the engine's own layout routines, in a model of its own, and returns
//     in record 7 the outline diameter (word 4, m), the tube count (word
//     14), the outline area (word 19, m2) and perimeter (word 20, m).
// Lengths arrive in metres; a value of 1e-20 or below is not given.
#include <cstdint>
#include <cstring>

#include "data/access.h"
#include "data/engine_state.h"
#include "data/input_vector.h"
#include "parts/bundle/tube_layout.h"

namespace {

using hx::kUnset;
constexpr float kInch = 0.0254f;

// A record value, 0 when not given.
float given(const float* r, int word) {
    const float v = r[word - 1];
    return v > 2 * kUnset ? v : 0.0f;
}

// A length of a record in inches.
float inches(const float* r, int word) {
    return given(r, word) / kInch;
}

float pattern_of_angle(float angle) {
    if (angle == 60) return 2;
    if (angle == 90) return 3;
    if (angle == 45) return 4;
    return 1;
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) int32_t GetExistingTubeLayout(int64_t context, float* flag) {
    if (flag) *flag = context != 0 ? 1.0f : 0.0f;
    return 0;
}

__attribute__((visibility("default"))) int32_t CreateTubeLayout(int64_t /*context*/, float* r1,
                                                                float* r2, float* r3, float* r4,
                                                                float* /*r5*/, float* r6, float* r7,
                                                                void* /*r8*/) {
    if (!r1 || !r2 || !r3 || !r4 || !r6 || !r7) return 2;
    try {
        using namespace hx;
        reset_run_state(engine());
        RC(rc::LENGTH_FACTOR) = 1;
        RC(rc::UNIT_SYSTEM) = 1;
        RC(rc::REPORT_UNITS) = 1;
        RC(1) = 0.0625f;
        ZTKS(124) = 1;

        TubeLayoutArgs a;
        a.mode = 3;
        a.unit_system = 1;
        a.standard = given(r4, 1);
        a.front_class = given(r4, 3);
        a.shell_id = inches(r4, 5);
        a.otl = a.shell_id - inches(r2, 5);
        a.tube_od = inches(r6, 1);
        a.pitch = inches(r6, 2);
        a.pattern = pattern_of_angle(given(r6, 3));
        const float passes = given(r1, 7);
        a.passes = passes >= 1 ? passes : 1;
        a.baffle_type = given(r3, 1) > 0 ? given(r3, 1) : 1;
        a.cut_orientation = given(r3, 2) > 0 ? given(r3, 2) : 1;
        const float cut = given(r3, 7);
        a.cut1 = cut > 1 ? cut / 100 : cut;
        a.baffle_clearance = inches(r3, 5);
        a.tie_rod_count = given(r1, 10);
        a.tie_rod_diameter = inches(r1, 14);
        a.spacer_diameter = inches(r1, 15);
        a.seal_pairs = given(r1, 9);
        a.top_clearance = inches(r2, 1);
        a.side_clearance = inches(r2, 2);
        a.bottom_clearance = inches(r2, 3);
        a.lane_width = inches(r2, 7);
        if (given(r1, 5) >= 1) {
            a.rear_class = 7;
            a.ubend_diameter = inches(r2, 6);
        }
        if (!(a.shell_id > 0) || !(a.tube_od > 0) || !(a.pitch >= a.tube_od) || !(a.otl > 0))
            return 2;
        B_TUBLAY(a);

        const TUBLAY_STATE& s = engine().tublay;
        const RecordBuffers& w = engine().records.write;
        const float count = s.word(tl::TubeNumForAll);
        const float outline = s.word(tl::OutlineHydDiam);
        r7[13] = count > 0 ? count : kUnset;
        r7[3] = outline > 0 ? outline * kInch : kUnset;
        const float area = w.word(147), perimeter = w.word(148);
        r7[18] = area > 0 ? area * kInch * kInch : kUnset;
        r7[19] = perimeter > 0 ? perimeter * kInch : kUnset;
        reset_run_state(engine());
        return 0;
    } catch (...) {
        return 3;
    }
}

}  // extern "C"
