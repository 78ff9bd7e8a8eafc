// B_LIFTGE: the lifting lugs of the vessel, one set on the front end, one on
// the shell and one on the rear end (components 8, 9, 10). Each set takes a
// standard lug plate by its load, thickens it until both plate capacities
// carry the load (the impact factor 2 on the lifting weight), sizes the weld
// base, checks the host shell locally (Bijlaard's effective width
// Le = 0.644 (t L^2)^(1/3)) and sizes a reinforcing pad. The checks work in
// inches, lbf and psi.
#include "parts/assembly/lifting_lugs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "data/access.h"
#include "data/record_word_ref.h"
#include "material/material_data.h"
#include "parts/assembly/lug_record.h"
#include "parts/assembly/support_common.h"
#include "run/messages.h"
#include "run/record_store.h"
#include "run/run_services.h"
#include "util/float_to_int.h"
#include "util/round_to_step.h"

namespace hx {

namespace {

constexpr float kStep = 0.0625f;
// The impact factor on the weight a lug set lifts.
constexpr float kImpactFactor = 2.0f;
// Thickness steps of the lug search before it stops (20 in of plate).
constexpr int kThicknessSteps = 320;
constexpr int64_t kMsgIterationBound = 202;

constexpr float kRowLimit[12] = {2770, 3470, 4160,  4850,  5550,  7000,
                                 7900, 9850, 11820, 13790, 15760, 19690};
constexpr float kRowT[12] = {0.25f, 0.3125f, 0.375f, 0.4375f, 0.5f, 0.625f,
                             0.5f,  0.625f,  0.75f,  0.875f,  1.0f, 1.25f};
constexpr float kRowE[12] = {0.25f,  0.25f,   0.3125f, 0.3125f, 0.375f,  0.4375f,
                             0.375f, 0.4375f, 0.5f,    0.625f,  0.6875f, 0.875f};

WordLvalue w(int n, const ReadPlace& at = ReadPlace::current()) {
    return word_lvalue(engine().records.write.word, n, at);
}

bool lug_location(bool rear) {
    for (int n = 1528; n <= 1578; n += 10) {
        const float code = X(n);
        if (!rear && code > 0 && code <= 2.5f) return true;
        if (rear && code >= 7.5f) return true;
    }
    return false;
}

// The lug material: item 1592 above 100, else the one held, else the code
// option's default; none when item 1597 is -1.
float lug_material(int64_t j) {
    if (X(1592) > 100) ZMAT(j) = X(1592);
    if (!(ZMAT(j) > 0)) {
        const float option = RC(rc::CODE_OPTION);
        ZMAT(j) = option == 2 ? 2203.0f : option == 3 ? 3021.0f : option == 4 ? 24000.0f : 1103.0f;
    }
    if (X(1597) == -1) ZMAT(j) = 0;
    return ZMAT(j);
}

// Whether the material file pairs hold a material (asked without a message:
// an absent lug material is reported once, by the caller).
bool material_carried(float code) {
    std::array<float, 30> result{};
    int64_t status = 0;
    FixedText<80> text;
    MATERIAL_DATA(1, 2, 1, 1, 1, trunc_to_int64(code), 0, result, status, text);
    return status != matdata::NOT_FOUND;
}

// A host value of the cylinder, or of the head where the cylinder has none.
float host_value(float cylinder, float head) {
    return cylinder > 0 ? cylinder : head;
}

}  // namespace

LugRow lug_table_row(float P) {
    int k = 0;
    while (k < 12 && !(P < kRowLimit[k])) ++k;
    const bool large = k >= 6;
    LugRow r{};
    r.A = large ? 3.5f : 2.5f;
    r.d = large ? 1.0625f : 0.75f;
    r.B = large ? 3.1875f : 2.25f;
    r.L = large ? 6.375f : 4.5f;
    if (k < 12) {
        r.t = kRowT[k];
        r.Pr = kRowLimit[k];
        r.e = kRowE[k];
    }
    return r;
}

LugCapacity lug_capacity(float S, float t, float A, float d, float B, float L) {
    LugCapacity c;
    const float gap = B - d;
    if (gap > 0) {
        const float k1 = 0.33f / gap + 0.76f * (d + B) / (gap * gap);
        c.ligament = S * t / k1;
    }
    if (L > 0) {
        const float k2 = 10.4f * (A + 0.5f) / L + 1;
        c.bending = 1.5f * S * t * L / k2;
    }
    return c;
}

void B_LUG_TABLE(float host_material, float host_temperature, float lifting_load,
                 float host_diameter, float host_thickness, int64_t j, float material) {
    const float u = RC(rc::REPORT_UNITS);
    const float lf = length_factor();
    const float sd = u == 2 ? 0.006895f : u == 3 ? 0.00070307f : 1.0f;
    const float fd = u == 2 ? 4.44822f : u == 3 ? 0.4536f : 1.0f;
    const float room = u <= 1 ? 70.0f : 20.0f;
    clear_words(engine().records.write.word, 1, 500);

    // 2. Allowable of the lug and yield of the host at room temperature.
    const float S = support_property(5, material, room) / sd;
    const float Sy = support_property(6, host_material, room) / sd;

    // 3. Load per lug: the weight the set lifts with an impact factor of 2
    // (the lift's dynamic load), shared by the set's lugs.
    const float n = j == 9 ? (X(1586) > 0 ? X(1586) : 2.0f) : 1.0f;
    const float total = kImpactFactor * lifting_load / fd;
    const float P = total / n;

    // 4. Standard lug; entered dimensions win.
    const LugRow row = lug_table_row(P);
    float A = X(1589) > 0 ? X(1589) / lf : row.A;
    float B = X(1590) > 0 ? X(1590) / lf : row.B;
    float d = X(1591) > 0 ? X(1591) / lf : row.d;
    float L = X(1588) > 0 ? X(1588) / lf : row.L;
    const bool t_given = X(1587) > 0;
    float t = t_given ? X(1587) / lf : row.t;
    if (!(S > 0)) return;

    // 5. Thickness, base size and the host shell.
    LugCapacity cap;
    float w_req = 0, base = 0, Le = 0, t_req = 0;
    const float R = host_diameter / (2 * lf);
    const float th = host_thickness / lf;
    auto size = [&] {
        cap = lug_capacity(S, t, A, d, B, L);
        for (int step = 0; P > cap.least() && !t_given; ++step) {
            if (step == kThicknessSteps) {
                B_EMIT_MESSAGE(kMsgIterationBound, msg::LIMIT, t * lf, 0.0f);
                break;
            }
            t += kStep;
            cap = lug_capacity(S, t, A, d, B, L);
        }
        w_req = L > 0 ? 6.8f * A * P / (S * L * L) : 0.0f;
        base = X(1598) > 0 ? X(1598) / lf : std::max(B_ROUND_TO_STEP(w_req, 1.0f, kStep), 0.25f);
        Le = 0.644f * std::cbrt(t * L * L);
        t_req = 0;
        if (Le > 0 && Sy > 0) {
            const float m =
                0.415f * std::sqrt(R) / Sy * (1.734f * (A + 0.5f) * P / (Le * Le) + 0.75f * P / Le);
            t_req = std::pow(m, 2.0f / 3.0f);
        }
    };
    size();
    if (t_req > th && L < 4 * B && !(X(1588) > 0)) {
        L = 4 * B;
        size();
    }

    // 6. Pad.
    const float pad_a = t_req - th, pad_b = 0.75f * th;
    const float pad_req = std::max(pad_a, pad_b);
    const float pad_round = B_ROUND_TO_STEP(pad_req, 1.0f, kStep);
    float pad_t = pad_round, pad_l = 1.5f * L, pad_w = 0.75f * L;
    if (X(1594) > 0) {
        pad_t = X(1594) / lf;
        if (pad_t < pad_round) B_EMIT_MESSAGE(227, msg::WARNING, pad_round * lf, pad_t * lf);
    }
    if (X(1595) > 0) {
        pad_l = X(1595) / lf;
        if (pad_l < 1.5f * L) B_EMIT_MESSAGE(867, msg::WARNING, 1.5f * L * lf, pad_l * lf);
    }
    if (X(1596) > 0) {
        pad_w = X(1596) / lf;
        if (pad_w < 0.75f * L) B_EMIT_MESSAGE(868, msg::WARNING, 0.75f * L * lf, pad_w * lf);
    }

    // 7. Messages, charged to this lug set.
    if (base < w_req) B_EMIT_MESSAGE(224, msg::WARNING, 0.0f, 0.0f);
    if (cap.least() < P) B_EMIT_MESSAGE(245, msg::WARNING, cap.least() * fd, P * fd);

    // 8. Outputs and the lug record.
    float pad_material = X(1593) > 0 ? X(1593) : host_material;
    if (pad_l == 0 && pad_w == 0) pad_material = 0;
    ZTKS(j) = t * lf;
    ZOD(j) = 2 * B * lf;
    ZNO(j) = n;
    hx::A(22, j) = pad_material;
    w(lug::MATERIAL) = material;
    w(lug::HOST_TEMPERATURE) = host_temperature;
    w(lug::ALLOWABLE_STRESS) = S;
    w(lug::HOST_YIELD) = Sy;
    w(lug::TABLE_ROW_E) = row.e;
    w(lug::SET_LOAD) = total;
    w(lug::LUG_LOAD) = P;
    w(lug::HOLE_DISTANCE) = A;
    w(lug::HOLE_RADIUS) = d;
    w(lug::END_RADIUS) = B;
    w(lug::LENGTH) = L;
    w(lug::THICKNESS) = t;
    w(lug::TABLE_ROW_LOAD) = row.Pr;
    w(lug::FOUR_END_RADII) = 4 * B;
    w(lug::LIGAMENT_CAPACITY) = cap.ligament;
    w(lug::BENDING_CAPACITY) = cap.bending;
    w(lug::ALLOWABLE_LOAD) = cap.least();
    w(lug::WELD_BASE_REQUIRED) = w_req;
    w(lug::EFFECTIVE_LENGTH) = Le;
    w(lug::SHELL_RADIUS) = R;
    w(lug::SHELL_T_REQUIRED) = t_req;
    w(lug::SHELL_THICKNESS) = th;
    w(lug::PAD_T_REQUIRED) = pad_req;
    w(lug::PAD_MATERIAL) = pad_material;
    w(lug::COUNT) = n;
    w(lug::PAD_LENGTH) = 1.5f * L;
    w(lug::PAD_HEIGHT) = 0.75f * L;
    w(lug::LUG_LOAD_PRINTED) = P;
    w(lug::WELD_SIZE) = base;
    w(lug::PAD_THICKNESS) = pad_round;
    w(lug::GIVEN_PAD_THICKNESS) = X(1594) / lf;
    w(lug::GIVEN_PAD_LENGTH) = X(1595) / lf;
    w(lug::GIVEN_PAD_WIDTH) = X(1596) / lf;
    w(lug::PAD_T_SHORTFALL) = pad_a;
    w(lug::PAD_T_THREE_QUARTER_SHELL) = pad_b;
    w(lug::PAD_LENGTH_USED) = pad_l;
    w(lug::PAD_WIDTH_USED) = pad_w;
    w(lug::PAD_THICKNESS_USED) = pad_t;
    w(lug::LIFTED_WEIGHT) = lifting_load / fd;
    w(lug::IMPACT_FACTOR) = kImpactFactor;
    int64_t status = 0;
    DSKIO(2, 1, 1, j, status);
}

void B_LIFTGE() {
    host_status_line(1, " B_LIFTGE - Calculating lifting lugs");
    const bool front = lug_location(false), rear = lug_location(true);
    for (int64_t j = 8; j <= 10; ++j) {
        if ((j == 8 && !front) || (j == 10 && !rear)) continue;
        float mat = 0, thk = 0, od = 0, temp = 0;
        if (j == 9) {
            mat = ZMAT(comp::SHELL);
            thk = ZTKS(comp::SHELL);
            od = ZTYP(comp::SHELL) == 60 ? ZOD(comp::KETTLE_CYLINDER) : ZOD(comp::SHELL);
            temp = ZNO(comp::SHELL_SIDE);
        } else {
            const int64_t cyl = j == 8 ? 2 : 3, head = j == 8 ? 5 : 6;
            mat = host_value(ZMAT(cyl), ZMAT(head));
            thk = host_value(ZTKS(cyl), ZTKS(head));
            od = host_value(ZOD(cyl), ZOD(head));
            temp = ZNO(comp::TUBE_SIDE);
        }
        const float material = lug_material(j);
        if (!(mat > 0) || X(1597) == -1) continue;
        if (!material_carried(material)) {
            SEND_HOST_LINE(" B_LIFTGE: lug material " + std::to_string(trunc_to_int64(material)) +
                           " is not among the carried materials - lug set " + std::to_string(j) +
                           " not designed");
            ZMAT(j) = 0;  // no lug set: nothing later reads a material that is not there
            continue;
        }
        RC(rc::ICOMP) = static_cast<float>(j);
        B_LUG_TABLE(mat, temp, ZDIMB(j), od, thk, j, material);
    }
}

}  // namespace hx
