/*
 * Decides whether a nozzle neck and its host shell satisfy two dimensionless indices, thickening
 * the neck step by step while they do not. B_NOZ_RATIO_CHECK first gates on host, materials and
 * bore, then loops: neck_indices computes the figures from its arguments alone, B_SKETCH_LABEL
 * judges the attachment, and WB puts the figures into the shared write buffer. The verdict leaves
 * through A(29, k) and ZTKS(k); an early return touches neither and gives no index warning.
 */
#include "parts/nozzles/neck_check.h"

#include <array>
#include <cmath>
#include <string_view>

#include "data/access.h"
#include "data/components.h"
#include "data/record_word_ref.h"
#include "material/mat_prop_hook.h"
#include "material/material_header_words.h"
#include "material/pipe_sizes.h"
#include "material/stress_table_notes.h"
#include "parts/nozzles/pad_record.h"
#include "parts/shells/pipe_schedules.h"
#include "run/messages.h"
#include "util/float_to_int.h"

namespace hx {
namespace {

constexpr int64_t kMsgFirstIndex = 807;
constexpr int64_t kMsgSecondIndex = 808;

WordLvalue WB(int n, const ReadPlace& at = ReadPlace::current()) {
    return word_lvalue(engine().records.write.word, n, at);
}

// The time-dependent limit temperature and the yield strength, tensile
// strength and their ratio of a material at temperature T.
struct MaterialLimits {
    float limit = 0, yield = 0, tensile = 0, ratio = 0;
};

// The stress lookup hands yield, tensile and ratio back through shared engine cells. They are
// zeroed first so that values of the previous material cannot be read as this one's, and copied
// out so that the next call cannot overwrite them.
MaterialLimits material_limits(float material, float temperature) {
    MaterialLimits m;
    FixedText<3> text;
    float twice = 0, note = 0;
    engine().yield_tensile.cell(1) = 0;
    engine().yield_tensile.cell(2) = 0;
    engine().yield_tensile.cell(3) = 0;
    B_STRESS_TABLE_NOTES(material, text, m.limit, 0.0f, temperature, twice, note);
    m.yield = engine().yield_tensile.cell(1);
    m.tensile = engine().yield_tensile.cell(2);
    m.ratio = engine().yield_tensile.cell(3);
    return m;
}

}  // namespace

// Codes 0 to 4 and 7 to 9 give an admitted label; code 5 gives "(a-1)", which is not admitted.
// With a code outside 0 to 15 the test judges the label the caller passed in. Unless test is 1,
// found is not written.
void B_SKETCH_LABEL(int64_t code, FixedText<8>& label, int64_t test, int64_t& found) {
    static constexpr std::array<std::string_view, 16> kLabels = {
        "(c)", "(c)", "(a)", "(a)", "(b)", "(a-1)", "(a-1)(c)", "(c)",
        "(d)", "(e)", "(h)", "(i)", "(j)", "(k)",   "(q)",      "(s)"};
    if (code >= 0 && code <= 15) label = kLabels[static_cast<std::size_t>(code)];
    if (test != 1) return;
    static constexpr std::array<std::string_view, 12> kAdmitted = {
        "(a)",   "(b)",   "(c)",   "(d)", "(e)",   "(f-1)",
        "(f-2)", "(f-3)", "(f-4)", "(g)", "(x-1)", "(y-1)"};
    found = 0;
    for (const std::string_view admitted : kAdmitted)
        if (label.view() == FixedText<8>(admitted).view()) found = 1;
}

// Example: Dm 40, T 0.5, do_ 8.5, tn 0.5, tr 0.25 give rho 0.2, lambda 1.79 and r 1. Then i1 is
// 3.05 against limit1 5.9, and i2 is 0.98 against limit2 0.47, so both are met.
NeckIndices neck_indices(float Dm, float T, float do_, float tn, float tr) {
    NeckIndices n;
    if (!(Dm > 0) || !(T > 0) || !(tn > 0) || !(tr > 0)) return n;
    const float dm = do_ - tn;
    n.DT = Dm / T;
    n.rho = dm / Dm;
    // A wall as thick as the outside diameter leaves no mean diameter, and the roots of rho below
    // need a positive value.
    if (!(n.rho > 0)) return n;
    n.lambda = n.rho * std::sqrt(n.DT);
    n.Rm_t = 0.5f * Dm / T;
    n.Rm_t_limit = n.rho <= 0.5f ? 250.0f : 100.0f;
    n.reach = 1.8f * std::sqrt(T * Dm);
    // Beyond the limit the geometry figures stay filled, but r, the indices and both verdicts keep
    // their zero and false defaults.
    if (n.Rm_t > n.Rm_t_limit) return n;
    n.applicable = true;
    n.r = tn / T;
    const float rho = n.rho, r = n.r, lambda = n.lambda;
    // r of exactly 1 takes the second pair, 162 and 210.
    n.c1 = r > 1 ? 54.0f : 162.0f;
    n.c2 = r > 1 ? 318.0f : 210.0f;
    n.i1 = (1.25f * lambda + 2 + 2 * std::pow(rho, 1.5f) * std::sqrt(r)) /
           (std::pow(r, 1.5f) * std::sqrt(rho) + 1);
    n.i2 = (((228 * rho + n.c1 * r) * r + n.c2) * lambda + 155) /
           ((108 * lambda + 228 * rho * rho + 228) * lambda + 152);
    n.limit1 = 2.95f * T / tr;
    n.limit2 = (0.93f + 0.005f * lambda) * tr / T;
    // Equality counts as met for both indices.
    n.first_ok = !(n.limit1 < n.i1);
    n.second_ok = !(n.limit2 > n.i2);
    return n;
}

void B_NOZ_RATIO_CHECK(int64_t k, float tr, float offset, float form, const RecordBlock& host,
                       const RecordBlock& neck, bool large, int64_t code) {
    int64_t h = trunc_to_int64(ZDIMF(k));
    // Host 127 is checked with the data of component 1.
    if (h == 127) h = 1;
    if (h < 1 || h > 4 || large) return;
    const float lf = RC(rc::LENGTH_FACTOR) > 0 ? RC(rc::LENGTH_FACTOR) : 1.0f;
    const float temperature = h == 1 || h == 4 ? ZNO(comp::SHELL_SIDE) : ZNO(comp::TUBE_SIDE);
    WB(pad::ratio::TEMPERATURE) = temperature;

    // Both materials below their time-dependent limits, with yield-to-
    // tensile ratios of at most 0.8, and an inside diameter of at most 24 in.
    const MaterialLimits hm = material_limits(ZMAT(h), temperature);
    const MaterialLimits nm = material_limits(ZMAT(k), temperature);
    // These words are written ahead of the gate below, so they stand in the buffer even when the
    // opening is refused there.
    WB(pad::ratio::NECK_LIMIT_AGAIN) = nm.limit;
    WB(pad::ratio::HOST_YIELD) = hm.yield;
    WB(pad::ratio::HOST_TENSILE) = hm.tensile;
    WB(pad::ratio::HOST_RATIO) = hm.ratio;
    WB(pad::ratio::NECK_YIELD) = nm.yield;
    WB(pad::ratio::NECK_TENSILE) = nm.tensile;
    WB(pad::ratio::NECK_RATIO) = nm.ratio;
    WB(pad::ratio::HOST_LIMIT) = hm.limit;
    WB(pad::ratio::NECK_LIMIT) = nm.limit;
    float tn = ZTKS(k) > 0 ? ZTKS(k) : block_word(neck, 4);
    // The bore is tested with the starting wall alone; raising the wall at a fixed outside
    // diameter can only make it smaller.
    if (temperature > hm.limit || temperature > nm.limit || hm.ratio > 0.8f || nm.ratio > 0.8f ||
        ZOD(k) - 2 * tn > 24 * lf)
        return;

    const float Do = ZOD(h) > 0 ? ZOD(h) : ZDIMH(h);
    const float T = ZTKS(h) > 0 ? ZTKS(h) : block_word(host, 4);
    // Both forms give the mean diameter: with T 0.5, an outside diameter of 40.5 or an inside
    // diameter of 39.5 gives 40.
    const float Dm = ZOD(h) > 0 ? Do - T : ZDIMH(h) + T;
    const float start = tn;
    NeckIndices n;
    constexpr int kRaises = 100;
    for (int step = 0; step <= kRaises; ++step) {
        n = neck_indices(Dm, T, ZOD(k), tn, tr);
        if (!n.applicable || offset > 0) return;
        FixedText<8> label;
        int64_t found = 0;
        B_SKETCH_LABEL(code, label, 1, found);
        if (found != 1) return;
        // The buffer is filled before the exit test, so after the loop it describes the last wall
        // that was judged, not a raised wall still untested.
        WB(pad::ratio::HOST_OD) = ZOD(h);
        WB(pad::ratio::HOST_ID) = ZDIMH(h);
        WB(pad::ratio::HOST_T) = T;
        WB(pad::ratio::NECK_T) = tn;
        WB(pad::ratio::NECK_OD) = ZOD(k);
        WB(pad::ratio::NECK_ID) = ZOD(k) - 2 * tn;
        WB(pad::ratio::LAMBDA) = n.lambda;
        WB(pad::ratio::NECK_REACH) = 0.5f * std::sqrt(tn * (ZOD(k) - tn));
        WB(pad::ratio::INDEX1) = n.i1;
        WB(pad::ratio::INDEX2) = n.i2;
        WB(pad::ratio::RM_OVER_T) = n.Rm_t;
        WB(pad::ratio::REACH) = n.reach;
        WB(pad::ratio::HOST_DM) = Dm;
        WB(pad::ratio::NECK_DM) = ZOD(k) - tn;
        WB(pad::ratio::SKETCH_CODE) = ZDIMG(k);
        WB(pad::ratio::TR) = tr;
        WB(pad::ratio::RHO) = n.rho;
        WB(pad::ratio::DT) = n.DT;
        WB(pad::ratio::LIMIT1) = n.limit1;
        WB(pad::ratio::LIMIT2) = n.limit2;
        WB(pad::ratio::C1) = n.c1;
        WB(pad::ratio::C2) = n.c2;
        WB(pad::ratio::RM_OVER_T_LIMIT) = n.Rm_t_limit;
        WB(pad::ratio::R) = n.r;
        // A positive A(21, k) holds the wall as it is: it is judged once and not raised.
        if (A(21, k) > 0 || (n.first_ok && n.second_ok)) break;
        // Raise the neck: the next schedule of a pipe neck, else a plate
        // increment.
        if (form < 51) {
            float match = 0, wall = 0;
            int64_t row = 0;
            B_MATCH_PIPE_SIZE(ZOD(k), 1, match, row);
            float temperature_h = 0;
            fetch_mat_prop(1, ZMAT(k), temperature_h);
            const int64_t category = trunc_to_int64(engine().material.result(mhw::CATEGORY));
            // The search starts slightly above the present wall, so that the same schedule is not
            // found again and the loop advances.
            B_PIPSC(category, row, 0, tn + 0.001f * lf, wall);
            if (!(wall > tn + 0.001f * lf) || wall >= 9999.0f) break;
            tn = wall;
        } else {
            // Without a positive increment the loop would judge the same wall again and again.
            if (!(RC(1) > 0)) break;
            tn += RC(1);
        }
    }
    if (!n.first_ok) B_EMIT_MESSAGE(kMsgFirstIndex, msg::WARNING, n.limit1, n.i1);
    if (!n.second_ok) B_EMIT_MESSAGE(kMsgSecondIndex, msg::WARNING, n.limit2, n.i2);
    // Both indices must be met (an index alone does not free the neck from
    // the area calculation); a neck raised to meet them keeps its new wall.
    if (n.first_ok && n.second_ok) {
        A(29, k) = 1;
        // An unraised neck keeps its thickness cell as it was, even if tn came from the neck
        // record.
        if (tn > start) ZTKS(k) = tn;
    }
}

}  // namespace hx
