// B_DCLOSE: the special high-pressure closure. The cover is a flat plate
// seated on diameter D, t = D sqrt(0.3 P / S_c) (UG-34 with C = 0.3), checked
// in shear for the end force F = pi/4 P D^2 at 0.8 S_c; the ring of the
// cylinder carries F on a lever arm of 0.75 in; the gasket is sized for its
// seating load y and the bolts in steps of four.
#include "parts/shells/high_pressure_closure.h"

#include <cmath>

#include "data/access.h"
#include "material/mat_prop.h"
#include "parts/shells/heads.h"
#include "parts/shells/shell_common.h"
#include "run/messages.h"
#include "run/record_store.h"
#include "run/run_services.h"
#include "util/float_to_int.h"
#include "util/round_to_step.h"

namespace hx {

using shells::W;

namespace {

constexpr float kCoverFactor = 0.3f;
constexpr float kShear = 2.51328f;  // 0.8 x 3.1416: shear at 0.8 S over the seat circumference
constexpr float kPi = 3.1416f;
constexpr float kQuarterPi = 0.7854f;
constexpr float kGasket = 1322.0f;
constexpr int kMaxSubstitutions = 8;
constexpr int kMaxGasketPasses = 100;
constexpr int kMaxBolts = 4000;

float fetch(int64_t kind, float material, float temperature, float size = 0.0f) {
    float t = temperature;
    B_GET_MAT_PROP(kind, material, t, size, 0.0f);
    return engine().material.result(1);
}

float up(float x) {
    return B_ROUND_TO_STEP(x, 1.0f, RC(1));
}

float pressure_factor() {
    const float u = RC(11);
    if (u == 2) return 0.1f;
    if (u == 3) return 0.01f;
    return 1.0f;
}

float bolt_material() {
    const float option = RC(24);
    if (option == 2) return 2600.0f;
    if (option == 3) return 3703.0f;
    if (option == 4) return 24611.0f;
    return 1159.0f;
}

}  // namespace

void B_DCLOSE() {
    host_status_line(1, " B_DCLOSE - High pressure closures");
    for (int n = 1; n <= 200; ++n) W(n) = 0.0f;
    const float L = RC(rc::LENGTH_FACTOR) > 0 ? RC(rc::LENGTH_FACTOR) : 1.0f;

    // 1. Set-up.
    const float P = ZTYP(125) * pressure_factor();
    const float D = ZDIMH(2) + RC(20);
    const float T = ZNO(125);
    W(1) = P;
    W(2) = D;
    W(3) = D / 2;
    W(4) = T;
    W(15) = 0.75f * L;
    W(29) = 0.625f * L;
    W(20) = RC(2) + RC(1) + 0.625f * L;
    W(21) = D + 0.625f * L;
    W(18) = W(21) + 2 * W(20);
    W(19) = D;
    W(22) = ZOD(2);
    W(24) = W(18) / 2;
    W(46) = kCoverFactor;

    // 2. Cover and cylinder, each material replaced by the one its data
    // name for the thickness found (a bounded number of times).
    float mc = ZMAT(5), my = ZMAT(2);
    float category = 0.0f;
    bool cover_done = false;
    for (int pass = 0; pass < kMaxSubstitutions; ++pass) {
        if (!cover_done && mc > 0) {
            W(5) = fetch(5, mc, T);
            W(6) = fetch(6, mc, T);
        }
        if (my > 0) {
            category = 0.0f;
            float t = T;
            B_GET_MAT_PROP(1, my, t, 0.0f, 0.0f);
            category = engine().material.result(5);
            W(7) = fetch(5, my, T);
            W(8) = fetch(6, my, T);
        }
        const float sc = W(5);
        W(9) = sc;
        W(10) = ZTKS(2);
        W(11) = ZTKS(2) > 0 ? P * W(24) / ZTKS(2) + 0.6f * P : 0.0f;
        W(12) = kQuarterPi * P * D * D;
        W(13) = sc * D > 0 ? W(12) / (kShear * sc * D) : 0.0f;
        W(14) = sc > 0 ? D * std::sqrt(kCoverFactor * P / sc) : 0.0f;
        W(17) = category < 3 ? ZDIMA(125) : 0.0f;
        W(42) = up(W(13));
        W(27) = up(W(14) + W(17));
        if (!(sc > 0)) B_EMIT_MESSAGE(kMsgPressureBeyondFormula, msg::ERROR, P, sc);
        if (!cover_done) {
            const float other = mc > 0 ? fetch(11, mc, T, W(27)) : 0.0f;
            if (other > 0 && other != mc) {
                mc = other;
                continue;
            }
            cover_done = true;
            ZMAT(5) = mc;
        }
        const float other = my > 0 ? fetch(11, my, T, W(27)) : 0.0f;
        if (other > 0 && other != my) {
            my = other;
            continue;
        }
        break;
    }
    ZMAT(5) = mc;

    // 3. The ring of the cylinder.
    ZMAT(2) = my;
    const float F = W(12);
    const float ring_yield = W(8);
    W(16) =
        ring_yield * W(18) > 0 ? std::sqrt(9 * F * W(15) / (kShear * ring_yield * W(18))) : 0.0f;
    W(26) = up(W(16));
    W(25) = W(18) * W(26) > 0 ? 6 * F * W(15) / (W(18) * kPi * W(26) * W(26)) : 0.0f;
    W(28) = 1.5f * std::sqrt(W(11) * W(11) + W(25) * W(25));

    // 4. Bolting and gasket.
    const float bolt = bolt_material();
    W(34) = bolt;
    W(33) = kGasket;
    const float room = RC(11) < 2 ? 70.0f : 20.0f;
    float t_room = room;
    B_GET_MAT_PROP(2, kGasket, t_room, 0.0f, 0.0f);
    const float y = engine().material.result(2);
    W(35) = y;
    W(45) = engine().material.result(3);
    const float root = RC(11) < 2 ? 0.202f : 130.32233f;
    W(31) = root;
    float N = 0.5f * L;
    int bolts = 0;
    float area = 0.0f;
    bool settled = false;
    for (int pass = 0; pass < kMaxGasketPasses; ++pass) {
        W(41) = N / 2;
        W(38) = D * kPi * (N / 2) * y;
        const float sb = fetch(5, bolt, T);
        W(32) = sb;
        if (!(sb > 0) || !(y > 0)) {
            B_EMIT_MESSAGE(kMsgPressureBeyondFormula, msg::ERROR, sb, y);
            settled = true;
            break;
        }
        W(39) = W(38) / sb;
        if (W(39) > area) {
            while (root * static_cast<float>(bolts) < W(39) && bolts < kMaxBolts) bolts += 4;
            area = root * static_cast<float>(bolts);
        }
        W(30) = static_cast<float>(bolts);
        W(40) = root * static_cast<float>(bolts);
        W(37) = D > 0 ? (sb * W(40) + F) / (kPi * D * 2 * y) : 0.0f;
        if (W(37) <= N) {
            settled = true;
            break;
        }
        N = up(W(37));
    }
    if (!settled) B_EMIT_MESSAGE(kMsgSearchBound, msg::LIMIT, N, 0.0f);
    W(36) = N;

    // 5. Finish.
    W(43) = D + N;
    W(44) = W(43) - 2 * N;
    ZTYP(5) = 4.0f;
    ZTKS(5) = W(27);
    ZOD(5) = D + RC(2);
    ZMAT(33) = kGasket;
    ZTKS(33) = W(45);
    ZOD(33) = W(43);
    ZDIMA(33) = W(44);
    ZDIMI(33) = W(26);
    ZDIMJ(33) = W(42);
    A(17, 8) = W(14);
    A(18, 8) = W(27);
    ZMAT(200) = ZMAT(2);
    int64_t status = 0;
    DSKIO(2, 1, 2, 200, status);
}

}  // namespace hx
