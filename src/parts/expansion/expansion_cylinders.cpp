/*
 * Sizes a larger-diameter cylinder of an expansion joint, then works out the closure that joins it
 * to the shell and stores both as one component. The cylinder driver runs first and leaves its
 * thickness, required thickness and allowable stress in the write buffers. The closure routine
 * reads those words, updates the end-ring words among them in place and adds the closure's own.
 * User overrides go in last, just before the buffers are stored, so every change to the record has
 * to come before that final call.
 */
#include "parts/expansion/expansion_cylinders.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "data/access.h"
#include "data/components.h"
#include "data/record_word_ref.h"
#include "parts/expansion/end_ring_record.h"
#include "parts/shells/cylinder_driver.h"
#include "parts/shells/cylinder_record.h"
#include "run/messages.h"
#include "run/record_store.h"
#include "run/routine_trace.h"
#include "util/float_to_int.h"
#include "util/round_to_step.h"

namespace hx {

namespace {

// Word n counts through all six records, so word 26 of record 2 is asked for as 126.
WordLvalue W(long long n, const ReadPlace& at = ReadPlace::current()) {
    return word_lvalue(engine().records.write.word, n, at);
}

// The closure words into the cylinder's record in the write buffers: all of
// them but those the sketch does not have.
void store(const EndRingRecord& r) {
    // The member's offset picks the word: weld_size lies 4 bytes in, giving 26 + 1 = 27 in record
    // 2, or 127 overall.
    const auto put = [](std::size_t offset, float value) { W(endring::word(offset)) = value; };
    const int64_t sketch = static_cast<int64_t>(r.sketch);
    if (endring::has_closure_dimension(sketch))
        put(offsetof(EndRingRecord, closure_dimension), r.closure_dimension);
    if (endring::has_weld_size(sketch)) put(offsetof(EndRingRecord, weld_size), r.weld_size);
    put(offsetof(EndRingRecord, flat_closure_thickness), r.flat_closure_thickness);
    put(offsetof(EndRingRecord, sketch), r.sketch);
    put(offsetof(EndRingRecord, inside_diameter), r.inside_diameter);
    put(offsetof(EndRingRecord, outside_diameter), r.outside_diameter);
    put(offsetof(EndRingRecord, closure_width), r.closure_width);
    put(offsetof(EndRingRecord, corrosion), r.corrosion);
    put(offsetof(EndRingRecord, required_thickness), r.required_thickness);
    put(offsetof(EndRingRecord, thickness), r.thickness);
}

}  // namespace

// w35 to w39 are read as well as written: a width above zero in w39 is kept, and a style that does
// not set one of the others leaves the caller's value there.
void B_EXJ_DIM_DEFAULTS(const float& shell_od, float& od, const float& shell_t, const float& t,
                        const float& treq, const float& material, const float& p, const float& s,
                        const float& step, float& w35, float& w36, float& w37, float& w38,
                        float& w39, const float& c, int64_t& style, const float& ring_override) {
    // Without a material nothing is stored, and od, style and w35 to w39 stay as they came.
    if (!(material > 0)) return;
    const float lf = RC(rc::LENGTH_FACTOR);
    const auto up = [&](float x) { return B_ROUND_TO_STEP(x, 1.0f, step); };
    EndRingRecord r{};
    r.inside_diameter = od - 2 * t;
    // Half the gap between the shell and the corroded bore: od 30, t 0.5, c 0.125 and shell_od 24
    // give (30 - 0.75 - 24) / 2 = 2.625.
    if (!(w39 > 0)) w39 = (od - 2 * (t - c) - shell_od) / 2;
    const float w = w39;
    if (!(od > shell_od)) od = 12 * lf + shell_od;
    // Flat end ring of width w under P: t = c + 0.707 w sqrt(P / S).
    const auto flat_ring = [&] {
        // The floor at zero keeps a negative pressure out of the square root, leaving just c. With
        // w 2.625, P 150, S 15000 and c 0.125, t = 0.125 + 0.707 * 2.625 * 0.1 = 0.311.
        return s > 0 ? c + 0.707f * w * std::sqrt(std::max(p / s, 0.0f)) : c;
    };
    switch (style <= 1 ? 1 : style) {
        case 1:
            w37 = treq;
            w38 = t;
            r.closure_dimension = 3 * t;
            r.weld_size = 0.7f * t;
            if (t > 0.625f * lf) {
                style = 2;
                r.closure_dimension = w;
            }
            break;
        case 2:
            w37 = treq;
            w38 = t;
            r.closure_dimension = w;
            r.weld_size = 0.7f * t;
            break;
        case 3:
            w37 = treq;
            w38 = t;
            r.closure_dimension = 2 * t;
            r.weld_size = 0.7f * t;
            break;
        case 4: {
            const float tr = flat_ring();
            w35 = tr;
            w38 = t;
            // The larger requirement governs. A flat-ring value of 0.311 over a treq of 0.25 is
            // rounded up, to 0.3125 at a step of 1/16; otherwise the ring keeps the cylinder's
            // thickness t.
            if (tr > treq) {
                w37 = tr;
                w38 = up(tr);
            } else {
                w37 = treq;
            }
            r.closure_dimension = 3 * w38;
            r.weld_size = 0.7f * w38;
            break;
        }
        case 5: {
            const float den = (s - 0.6f * p) * 0.3085029f;
            // A zero denominator yields no requirement, so the thickness below falls back on t.
            w37 = den != 0 ? od * p / den : 0.0f;
            w38 = std::max(t, up(w37));
            break;
        }
        case 6:
        case 7: {
            const float tr = flat_ring();
            w35 = tr;
            w36 = 2 * treq;
            w37 = std::max(2 * treq, tr);
            w38 = up(w37);
            // The switch comes before the weld size because style 7 doubles its factor: with
            // shell_t 0.5 and w38 0.75 the weld is 0.375 for style 6 and 0.75 for style 7.
            if (style == 6 && treq > 0.625f * lf) style = 7;
            if (style == 6)
                r.weld_size = std::min(0.75f * shell_t, 0.75f * w38);
            else
                r.weld_size = std::min(1.5f * shell_t, 1.5f * w38);
            break;
        }
        default:
            break;
    }
    r.flat_closure_thickness = w35;
    r.sketch = static_cast<float>(style);
    r.outside_diameter = od;
    r.closure_width = w;
    r.corrosion = c;
    r.required_thickness = w37;
    r.thickness = w38;
    // The override reaches only the closure record; w38 keeps the calculated thickness, which the
    // comparison needs, and the caller replaces it afterwards.
    if (ring_override > 0) {
        r.thickness = ring_override;
        if (w38 > ring_override) B_EMIT_MESSAGE(545, msg::WARNING, 0, 0);
    }
    store(r);
}

void B_EXJ_CYLINDER(int64_t k) {
    RoutineTagScope tag("EXJD");
    const float lf = RC(rc::LENGTH_FACTOR);
    if (ZTYP(k) >= 96 && !(ZOD(k) > 0)) ZOD(k) = 12 * lf + ZOD(comp::SHELL);
    if (!(ZOD(k) > 0)) return;
    RC(rc::ICOMP) = static_cast<float>(k);
    // Must precede the closure design, which takes its thicknesses and allowable stress from the
    // words this call leaves in the write buffers.
    B_CYLNDR(k, 0, 0.0f);
    if (ZTYP(k) != 96 && ZTYP(k) != 97) return;
    // Component 113 holds the overrides for 115, and 114 those for 116: ZDIMJ for the ring
    // thickness, ZDIMI for the cylinder's.
    const int64_t overrides = k == 115 ? 113 : 114;
    const float treq =
        std::max(W(cyl::REQUIRED_THICKNESS), W(cyl::EXTERNAL_REQUIRED_THICKNESS_COPY));
    // A local copy: a style changed by the closure design shows in the record's sketch word, while
    // ZDIMI(k) keeps the input.
    int64_t style = trunc_to_int64(ZDIMI(k));
    float od = ZOD(k);
    B_EXJ_DIM_DEFAULTS(ZOD(comp::SHELL), od, ZTKS(comp::SHELL), W(cyl::THICKNESS), treq, ZMAT(k),
                       RC(rc::SHELL_DESIGN_PRESSURE), W(cyl::ALLOWABLE_STRESS), RC(1),
                       handed_on(W(cyl::END_RING_FLAT_THICKNESS)),
                       handed_on(W(cyl::END_RING_TWICE_REQUIRED)),
                       handed_on(W(cyl::END_RING_REQUIRED_THICKNESS)),
                       handed_on(W(cyl::END_RING_THICKNESS)), handed_on(W(cyl::END_RING_WIDTH)), ZDIMA(comp::SHELL_SIDE), style, ZDIMJ(overrides));
    ZOD(k) = od;
    ZDIMC(k) = W(cyl::END_RING_THICKNESS);
    // Record word and component array are set together so that they agree on the ring thickness.
    if (ZDIMJ(overrides) > 0) ZDIMC(k) = W(cyl::END_RING_THICKNESS) = ZDIMJ(overrides);
    ZTKS(k) = W(cyl::THICKNESS);
    if (ZDIMI(overrides) > 0) ZTKS(k) = W(cyl::THICKNESS) = ZDIMI(overrides);
    A(16, comp::GENERAL_LOADS) = ZMAT(comp::EXP_JOINT_CYLINDER_1);
    int64_t status = 0;
    DSKIO(2, 1, 2, k, status);
}

}  // namespace hx
