#include "parts/nozzles/final_checks.h"

#include <array>
#include <cmath>

#include "data/access.h"
#include "data/components.h"
#include "entry/results_writer.h"
#include "parts/expansion/bellows_record.h"
#include "run/messages.h"
#include "run/record_store.h"
#include "util/float_to_int.h"

namespace hx {
namespace {

void emit_for(int64_t k, int64_t number, int64_t kind, float v1 = 0, float v2 = 0) {
    RC(rc::ICOMP) = static_cast<float>(k);
    B_EMIT_MESSAGE(number, kind, v1, v2);
}

// Orientation code of a nozzle angle: 1 to 4 for 0, 90, 180 and 270 degrees.
int64_t orientation_code(float angle) {
    switch (trunc_to_int64(angle)) {
        case 0:
            return 1;
        case 90:
            return 2;
        case 180:
            return 3;
        case 270:
            return 4;
        default:
            return 0;
    }
}

// Step 6: the bellows expansion joint, from its record 118.
void bellows_checks() {
    const float type = ZTYP(comp::EXP_JOINT);
    if (!(type == 93 || type == 193 || type == 96 || type == 97) || ZDIMG(comp::GENERAL_CODES) == 3)
        return;
    RC(rc::ICOMP) = 117;
    int64_t flag = 0;
    DSKIO(1, 0, 0, 118, flag);
    const auto w = [](int n) { return engine().records.read.word(n); };
    const float form = w(brec::FORM);
    // The limits of application of 26-3: the record holds the limits
    // themselves (3 Db in word 117, 3 t in word 121).
    if (w(brec::CONVOLUTED_LENGTH) > w(brec::CONVOLUTED_LENGTH_LIMIT))
        B_EMIT_MESSAGE(687, msg::WARNING, 0, 0);
    if (w(brec::TOTAL_THICKNESS) > w(brec::MAX_PLY_THICKNESS))
        B_EMIT_MESSAGE(form == 3 ? 686 : 154, msg::WARNING, 0, 0);
    if (w(brec::PLIES) > 5) B_EMIT_MESSAGE(688, msg::WARNING, 0, 0);
    if (w(brec::MEAN_CONVOLUTION_RADIUS) < w(brec::MIN_MEAN_RADIUS))
        B_EMIT_MESSAGE(690, msg::WARNING, 0, 0);
    if (w(brec::MAX_CONVOLUTION_HEIGHT) < w(brec::CONVOLUTION_HEIGHT))
        B_EMIT_MESSAGE(689, msg::WARNING, 0, 0);
    if (w(brec::PSC) < w(brec::DESIGN_PRESSURE)) B_EMIT_MESSAGE(684, msg::WARNING, 0, 0);
    if (form == 3 && w(brec::PSI) < w(brec::DESIGN_PRESSURE))
        B_EMIT_MESSAGE(685, msg::WARNING, 0, 0);
    bool stress = false;
    const float s = w(brec::ALLOWABLE_STRESS);
    const bool meridional =
        s < std::fabs(w(brec::S1)) ||
        w(brec::COLLAR_JOINT_FACTOR) * w(brec::COLLAR_ALLOWABLE) < std::fabs(w(brec::S1_COLLAR));
    if (form == 3) {
        if (meridional || s < std::fabs(w(brec::S2_END)) ||
            s < std::fabs(w(brec::S2_INTERMEDIATE))) {
            B_EMIT_MESSAGE(182, msg::WARNING, 0, 0);
            stress = true;
        }
        if (w(brec::S3_PLUS_S4_LIMIT) < w(brec::S3_PLUS_S4)) {
            B_EMIT_MESSAGE(184, msg::WARNING, 0, 0);
            stress = true;
        }
    } else if (form == 4 || form == 6) {
        if (meridional || s < std::fabs(w(brec::S2))) {
            B_EMIT_MESSAGE(182, msg::WARNING, 0, 0);
            stress = true;
        }
        if (s < w(brec::S3)) {
            B_EMIT_MESSAGE(183, msg::WARNING, 0, 0);
            stress = true;
        }
        const float last = form == 4 ? w(brec::S2_RING) : w(brec::TOROID_COLLAR_STRESS);
        if (w(brec::RING_ALLOWABLE_COPY) > 0 &&
            w(brec::RING_JOINT_FACTOR) * w(brec::RING_ALLOWABLE_COPY) < std::fabs(last)) {
            B_EMIT_MESSAGE(329, msg::WARNING, 0, 0);
            stress = true;
        }
    }
    if (w(brec::ALLOWABLE_CYCLES) < w(brec::REQUIRED_CYCLES)) {
        B_EMIT_MESSAGE(190, msg::WARNING, w(brec::ALLOWABLE_CYCLES), w(brec::REQUIRED_CYCLES));
        stress = true;
    }
    if (stress && form == 3) B_EMIT_MESSAGE(945, msg::NOTE, 0, 0);
    if (stress && form == 4) B_EMIT_MESSAGE(946, msg::NOTE, 0, 0);
    if (D(1377) == 0) {
        if (form == 4) B_EMIT_MESSAGE(947, msg::NOTE, 0, 0);
        if (form == 6) B_EMIT_MESSAGE(944, msg::NOTE, 0, 0);
    }
}

// Step 5: the assembly checks the gasket stress-limit routine left for each
// body flange 17 to 23 (GASKET_ASSEMBLY_TABLE): the target gasket stress Sgt
// (row 5) is the flange's gasket value, 0 when its gasket has no stresses and
// so no check; the seating, operating and crushing verdicts (rows 22 to 24)
// and the flange verdict (row 26) are 1 when the check holds, 2 when its
// limit is exceeded, 3 when it does not apply. Each 2 raises 937 to 940.
void gasket_checks() {
    const auto& t = engine().flange_tables.gasket_assembly;
    constexpr std::array<int, 4> kVerdictRow = {22, 23, 24, 26};
    for (int64_t k = 17; k <= 23; ++k) {
        const int col = static_cast<int>(k - 16);
        if (!(t(7 * 5 + col) > 0)) continue;
        for (int j = 0; j < 4; ++j)
            if (t(7 * kVerdictRow[static_cast<std::size_t>(j)] + col) == 2)
                emit_for(k, 937 + j, msg::WARNING);
    }
}

}  // namespace

void B_FINAL_CHECKS() {
    // 1. Pipe-wall margins of the shell, head cylinders and shell cover cylinder.
    constexpr std::array<int, 4> kMarginItem = {456, 481, 506, 531};
    for (int64_t k = 1; k <= 4 && X(3) <= 3; ++k) {
        const float m = X(kMarginItem[static_cast<std::size_t>(k - 1)]);
        if (ZMAT(k) > 0 && m > 0 && A(27, k) + m < A(22, k)) emit_for(k, 697 + k, msg::WARNING);
    }
    // 2. Bundle type 5: the rear flange against component 25, tubesheet 12
    //    against the shell.
    if (X(202) == 5) {
        if (ZMAT(comp::REAR_HEAD_FLANGE) > 0 && ZMAT(comp::REAR_TUBESHEET_FLANGE) > 0 &&
            std::fabs(ZOD(comp::REAR_HEAD_FLANGE) - ZOD(comp::REAR_TUBESHEET_FLANGE)) > RC(2))
            emit_for(25, 703, msg::WARNING);
        if (ZMAT(comp::REAR_TUBESHEET) > 0 && ZDIMH(comp::SHELL) < ZOD(comp::REAR_TUBESHEET))
            emit_for(12, 705, msg::WARNING);
    }
    // 3. Orientation codes of the first three nozzles of each side.
    std::array<int64_t, 3> shell{}, tube{};
    int shell_count = 0, tube_count = 0;
    for (int64_t j = 61; j <= 70; ++j) {
        if (ZMAT(j) <= 0) continue;
        if (ZNO(j) < 0) ZNO(j) = 0;
        const int64_t whole = trunc_to_int64(ZNO(j));
        const bool shell_side = whole >= 3 && whole <= 7;
        int& count = shell_side ? shell_count : tube_count;
        if (count < 3)
            (shell_side ? shell : tube)[static_cast<std::size_t>(count)] =
                orientation_code(ZDIMB(j));
        ++count;
    }
    write_result_int_array("NozOrientationSS", shell, 3);
    write_result_int_array("NozOrientationTS", tube, 3);
    // 4. Stiffening rings of a kettle.
    if (ZTKS(comp::TUBE_SIDE) == 1 && ZTYP(comp::SHELL) == 60) {
        if (ZDIMB(comp::KETTLE_CYLINDER_RING) > 0) emit_for(183, 487, msg::NOTE);
        if (ZDIMB(comp::SHELL_RING) > 0) emit_for(184, 487, msg::NOTE);
    }
    // 5. Assembly gasket checks of the body flanges.
    if ((X(333) == 2 && X(354) != 1) || X(354) == 2) gasket_checks();
    // 6. The bellows expansion joint.
    bellows_checks();
    RC(rc::ICOMP) = 0;
}

}  // namespace hx
