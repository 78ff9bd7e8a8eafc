/*
 * Designs the expansion element, or only fetches the thick-joint server's rows when a joint is
 * already stored that was not designed here. B_EXPANSION_JOINT chooses the branch from the joint
 * type. Each design helper then gathers dimensions, materials and input items into an argument
 * block, calls the design routine and leaves the resulting diameters in the engine's state.
 * Corrosion, spring rates, rows and allowables pass between the steps through engine() areas, not
 * through arguments, so the order of calls matters: both sides' rows must have arrived before
 * B_EXJ_ROW_CHECK reads them.
 */
#include "parts/expansion/joint_driver.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "parts/expansion/bellows_joint.h"
#include "parts/expansion/flanged_flued_joint.h"
#include "parts/expansion/joint_record.h"
#include "parts/expansion/joint_shared_words.h"
#include "parts/expansion/thick_joint_client.h"
#include "run/run_services.h"

namespace hx {

namespace {

// The diameter steps are spent once for the whole design, while the thickness steps start again
// with each added joint.
constexpr int kDiameterSteps = 3;
constexpr int kThicknessSteps = 24;
constexpr int64_t kMaxJoints = 5;

bool stored(int64_t component) {
    return engine().records.dir_first(component) != 0;
}

bool failing(const ExjdesArgs& g) {
    // Either flag in either condition, new or corroded, sends the joint round the redesign loop
    // again.
    return g.flags_new[1] != 0 || g.flags_new[2] != 0 || g.flags_corr[1] != 0 ||
           g.flags_corr[2] != 0;
}

void flanged_and_flued(float type) {
    ExjdesArgs g;
    g.temperature = ZNO(comp::SHELL_SIDE);
    g.joint_material = ZMAT(comp::EXP_JOINT);
    g.outer_material = ZMAT(comp::EXP_JOINT);
    g.shell_material = ZMAT(comp::SHELL);
    g.ds = ZOD(comp::SHELL);
    g.ts = ZTKS(comp::SHELL);
    g.ri = ZDIME(comp::EXP_JOINT_RECORD_1);
    g.ro = ZDIMF(comp::EXP_JOINT_RECORD_1);
    g.li = ZDIMG(comp::EXP_JOINT_RECORD_1);
    g.lo = ZDIMH(comp::EXP_JOINT_RECORD_1);
    g.length = X(1411);
    g.lc = ZDIMD(comp::EXP_JOINT) / 2;
    g.p = RC(rc::SHELL_DESIGN_PRESSURE);
    // The shell, the joint and the outer element all take the one shell-side value.
    g.cs = ZDIMA(comp::SHELL_SIDE);
    g.cj = ZDIMA(comp::SHELL_SIDE);
    g.co = ZDIMA(comp::SHELL_SIDE);
    g.cycles = ZDIMC(comp::EXP_JOINT_RECORD_1);
    g.k_fatigue = X(1504);
    g.type = type;
    // The redesign loop of the fixed-tubesheet calculation: a larger joint,
    // then a thicker plate, then more joints, each within its bound.
    int diameter_steps = 0, thickness_steps = 0;
    // Each pass runs mode 2 and then mode 4 on the same arguments, and the flags are judged only
    // after both. Each failing pass changes one thing: up to 3 diameter steps come first, then up
    // to 24 thickness steps. Each further joint then allows 25 passes, one with t_given at 0 and
    // 24 thicker ones. The loop ends at the first pass that does not fail or when every bound is
    // used up, so the joint it leaves may still be failing.
    for (;;) {
        g.mode = 2;
        EXJDES_New(g);
        g.mode = 4;
        EXJDES_New(g);
        if (!failing(g)) break;
        if (diameter_steps < kDiameterSteps) {
            ++diameter_steps;
            // The step is added to the diameter the last pass left in the record, not to the
            // previous wanted value, so the record must be read after EXJDES_New.
            g.dj_wanted = engine().records.read.word(jrec::OUTSIDE_DIAMETER) + RC(14);
        } else if (thickness_steps < kThicknessSteps) {
            ++thickness_steps;
            g.t_given = engine().records.read.word(jrec::THICKNESS) + RC(1);
        } else if (g.n < kMaxJoints) {
            g.n += 1;
            thickness_steps = 0;
            // Drops the thickened plate of the previous joint count; the enlarged diameter wanted
            // is kept.
            g.t_given = 0;
        } else {
            break;
        }
    }
    // The bellows branch reads this same item as its number of convolutions.
    ZDIMJ(comp::EXP_JOINT_RECORD_1) = static_cast<float>(g.n);
    EXJ_DIAMETERS& d = engine().exj_diameters;
    d.word(exjdia::OUTER_ID_NEW) = g.id_outer_new;
    d.word(exjdia::OUTER_ID_CORRODED) = g.id_outer_corr;
}

void thick_joint_server() {
    EXJ_DATA& d = engine().exj_data;
    // Side 1 is worked with the corrosion allowance and side 2 with none, so SIDE_CORROSION has to
    // be set before each request.
    EXJSRV_INPUTS& in = engine().exjsrv_inputs;
    // Value-only requests: each side's default spring rate.
    in.real(exjsrv::SIDE_CORROSION) = d.word(exjd::CORROSION);
    B_EXJSRV_RESULTS(1, 1);
    // A positive input item overrides the server's value. The default must be taken before the
    // next request, which is for the other side.
    d.word(exjd::SPRING_RATE_SIDE_1) = X(1383) > 0 ? X(1383) : static_cast<float>(in.default_value);
    A(18, comp::EXP_JOINT_RECORD_1) = d.word(exjd::SPRING_RATE_SIDE_1);
    in.real(exjsrv::SIDE_CORROSION) = 0;
    B_EXJSRV_RESULTS(2, 1);
    d.word(exjd::SPRING_RATE_SIDE_2) = X(1398) > 0 ? X(1398) : static_cast<float>(in.default_value);
    A(17, comp::EXP_JOINT_RECORD_1) = d.word(exjd::SPRING_RATE_SIDE_2);
    // Rows: the axial load terms of the tubesheet analysis's load cases 1,
    // 2 and 8 (none before that analysis; the pressure case stands alone).
    in.real(exjsrv::CASE_1_VALUE) = 0;
    in.real(exjsrv::CASE_2_VALUE) = 0;
    in.real(exjsrv::CASE_8_VALUE) = 0;
    in.integer(exjsrv::REQUEST_SWITCH) = 1;
    in.real(exjsrv::SIDE_CORROSION) = d.word(exjd::CORROSION);
    B_EXJSRV_RESULTS(1, 0);
    in.real(exjsrv::SIDE_CORROSION) = 0;
    B_EXJSRV_RESULTS(2, 0);
    B_EXJ_ROW_CHECK();
    // The rows are in the engine's areas now; the object is not kept.
    B_EXJSRV_CLOSE();
}

void bellows(float type) {
    BellejArgs g;
    namespace b = bellej;
    const bool toroidal = type == 96;
    g(b::TEMPERATURE) = ZNO(comp::SHELL_SIDE);
    g(b::MATERIAL) = ZMAT(comp::EXP_JOINT);
    g(b::RING_MATERIAL) = cell::bellows_ring_material();
    g(b::SHELL_OD) = ZOD(comp::SHELL);
    g(b::SHELL_T) = ZTKS(comp::SHELL);
    g(b::PLY_T) = ZDIMC(comp::EXP_JOINT);
    g(b::HEIGHT) = X(1399);
    g(b::PITCH) = cell::bellows_convolution_pitch();
    // A toroidal bellows (type 96) uses the first radius alone; the other types use the larger of
    // the two.
    g(b::RADIUS) = toroidal
                       ? ZDIME(comp::EXP_JOINT_RECORD_1)
                       : std::max(ZDIME(comp::EXP_JOINT_RECORD_1), ZDIMF(comp::EXP_JOINT_RECORD_1));
    g(b::RATE1) = X(1398);
    g(b::RATE2) = X(1383);
    g(b::CONVOLUTIONS) = ZDIMJ(comp::EXP_JOINT_RECORD_1);
    // Type 96 gives form 6 and type 97 form 7; types 93 and 193 give 4 when the cylinder item
    // equals 4, otherwise 3.
    g(b::FORM) = toroidal     ? 6.0f
                 : type == 97 ? 7.0f
                              : (ZDIMJ(comp::EXP_JOINT_CYLINDER_2) == 4 ? 4.0f : 3.0f);
    g(b::BELLOWS_OD) = ZOD(comp::EXP_JOINT);
    g(b::ALLOWABLE) = X(146);
    g(b::SHELL_CA) = ZDIMA(comp::SHELL_SIDE);
    // The collar is of the ring material when one is given (else the
    // bellows design takes its default collar material).
    g(b::COLLAR_MATERIAL) =
        cell::bellows_ring_material() > 0 ? cell::bellows_ring_material() : 0.0f;
    B_BELLEJ(g);
    EXJ_DIAMETERS& d = engine().exj_diameters;
    d.word(exjdia::OUTER_ID_NEW) = g(b::DJ_OUT);
    d.word(exjdia::OUTER_ID_CORRODED) = g(b::DJ_OUT);
}

}  // namespace

bool is_bellows_type(float type) {
    return type == 93 || type == 193 || type == 96 || type == 97;
}

void B_EXPANSION_JOINT() {
    if (ZTKS(comp::TUBE_SIDE) != 1 || !(ZMAT(comp::EXP_JOINT) > 0)) return;
    EXJ_MEMORY& memory = engine().exj_memory;
    const float type = ZTYP(comp::EXP_JOINT);
    // Without the designed_here test, a later call could take a joint designed by this stage for
    // one left by the tubesheet calculation, and would not design it again.
    if (stored(118) && !memory.designed_here) {
        // The fixed-tubesheet calculation designed the joint; with the
        // thick-joint option the server analyses the joint it left (the
        // server inputs of its last evaluation).
        if (X(586) == 2 && !is_bellows_type(type)) thick_joint_server();
        return;
    }
    if (is_bellows_type(type)) {
        memory.designed_here = true;
        bellows(type);
        return;
    }
    // Types 91 to 99 and 191 to 199 both reduce to kinds 1 to 9, so 194 gives 4. The bellows types
    // must be sorted out first, since 93 would otherwise pass as kind 3.
    const float kind = type > 190 ? type - 190 : type - 90;
    if (!(kind >= 1 && kind <= 9)) return;
    memory.designed_here = true;
    const bool server = X(586) == 2;
    // The server is open for the whole redesign loop and closed before the result requests, which
    // end with a close of their own.
    if (server) B_EXJSRV_OPEN();
    flanged_and_flued(kind);
    if (server) {
        B_EXJSRV_CLOSE();
        thick_joint_server();
    }
}

void B_EXJ_ROW_CHECK() {
    EngineState& e = engine();
    const EXJSRV_ROWS& rows = e.exjsrv_rows;
    EXJ_STRESS_TABLE& t = e.exj_stress;
    // The row count lives in the table being cleared, so it is saved first and put back
    // afterwards.
    const float row_count = t.row_count;
    t = EXJ_STRESS_TABLE{};
    t.row_count = row_count;
    t.s = e.exj_data.word(exjd::ALLOWABLE);
    t.s_ps = e.exj_data.word(exjd::ALLOWABLE_PS);
    // The clamp keeps the loop within the row arrays; the table's own row_count stays as it was
    // received.
    const int count = std::clamp(static_cast<int>(row_count), 0, kServerRows);
    for (int r = 0; r < count; ++r) {
        const int code = rows.code.v[r];
        // A row code outside 1..7 has no table and no allowable: the row is
        // reported and left out of the check and the maxima.
        if (code < 1 || code > 7) {
            SEND_HOST_LINE("Thick-joint server row " + std::to_string(r + 1) + ": row code " +
                           std::to_string(code) + " outside 1 to 7, row not checked");
            for (int side = 0; side < 2; ++side) {
                t.marker_1_6[side][r] = ' ';
                t.marker_7_10[side][r] = ' ';
            }
            continue;
        }
        const std::string_view text = rows.text[static_cast<std::size_t>(r)].view();
        const bool knuckle = text.find("Inner K") != std::string_view::npos ||
                             text.find("Outer K") != std::string_view::npos;
        // The row text matters only for codes 2 and 3. With S = 20000, a code 2 row is allowed
        // 30000, but S_PS if its text contains "Inner K" or "Outer K".
        const float allow = (code == 2 || code == 3) ? (knuckle ? t.s_ps : 1.5f * t.s) : t.s_ps;
        for (int side = 0; side < 2; ++side) {
            t.allowable[side][r] = allow;
            bool over16 = false, over710 = false;
            for (int c = 0; c < kServerColumns; ++c) {
                const float v = rows.value[c][r][side];
                // The column maximum and the markers use the magnitude, while the per-code and
                // governing maxima use the signed value. With an allowable of 20000, a value of
                // -30000 sets the marker and can raise column_max to 30000, but never raises
                // by_code or governing above a larger signed value.
                t.column_max[c] = std::max(t.column_max[c], std::fabs(v));
                float& m = t.by_code[code - 1][c][side];
                m = std::max(m, v);
                if (c < 6) t.governing[code - 1][side] = std::max(t.governing[code - 1][side], v);
                // A value equal to the allowable is not marked. The first six columns and the
                // remaining ones keep separate flags.
                if (std::fabs(v) > allow) (c < 6 ? over16 : over710) = true;
            }
            t.marker_1_6[side][r] = over16 ? '*' : ' ';
            t.marker_7_10[side][r] = over710 ? '*' : ' ';
            if (over16) t.exceeded_1_6 = 1;
            if (over710) t.exceeded_7_10 = 1;
        }
    }
}

}  // namespace hx
