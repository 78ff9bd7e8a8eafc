// Input assignment of the tubesheets: front and rear tubesheets 11 and 12,
// their inner tubesheets 13 and 14 (double tubesheets), components 15 and
// 16, the tube-to-tubesheet joint code and the metal temperatures of the
// general data.
#include <array>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/general_cells.h"
#include "input/assign_common.h"
#include "input/assignment.h"
#include "run/messages.h"

namespace hx {
namespace {

using assign::set_when_positive;
using assign::trunc_index;

// TUBE_CODE_REMAP: the tube-to-tubesheet joint code 1..10 as the bundle
// calculations number it.
constexpr std::array<float, 10> kTubeCodeRemap = {10, 9, 8, 2, 1, 7, 6, 5, 4, 3};

// The first of three values that is not 0 (0 when all are).
float first_non_zero(float a, float b, float c) {
    if (a != 0) return a;
    if (b != 0) return b;
    return c;
}

}  // namespace

void B_ASSIGN_TUBESHEETS(int64_t a) {
    if (a != 11 && a != 12) return;
    const int b = a == 11 ? 1026 : 1076;
    const float front = X(201);
    const float rear = X(202);

    ZDIMI(comp::KETTLE_REDUCER) = X(1001);  // double-tubesheet type
    ZMAT(a) = X(1002);

    // Tubesheet type.
    const float v = X(1003);
    if (v > 0) {
        ZTYP(a) = v == 3 ? 1.0f : v;
    } else if (a == 11) {
        float t = v;
        if (rear >= 4) t = 2;
        if (front == 3) t = 1;
        if (ZTKS(comp::TUBE_SIDE) <= 1 && (front == 1 || front == 2)) t = 1;
        ZTYP(comp::FRONT_TUBESHEET) = X(1638) == 1 ? t : 1.0f;
    } else {
        float t = v;
        if (rear == 5) t = 2;
        if (rear == 6 || rear == 2) t = 1;
        ZTYP(comp::REAR_TUBESHEET) = rear == 1 ? 1.0f : t;
        if (rear != 5 && X(1014) == 0) ZMAT(comp::REAR_TUBESHEET_FLANGE) = 0;
    }

    // Inner tubesheet and the further tubesheet component.
    ZMAT(a + 4) = X(1004);
    if (ZDIMI(comp::KETTLE_REDUCER) >= 2) {
        ZMAT(a + 2) = X(1006) > 0 ? X(1006) : X(1002);
        ZTYP(a + 2) = 1;
    } else {
        ZMAT(a + 2) = X(1006);
    }

    // Metal temperatures of the tube side and the shell side.
    if (ZDIMD(comp::TUBE_SIDE) == 0) {
        ZDIMD(comp::TUBE_SIDE) = first_non_zero(X(1007), X(3871), X(3872));
        if (a == 11 && X(3872) != 0) B_EMIT_MESSAGE(861, msg::NOTE, 0, 0);
    }
    if (ZDIMD(comp::SHELL_SIDE) == 0)
        ZDIMD(comp::SHELL_SIDE) = first_non_zero(X(1008), X(3861), X(3862));
    if (ZTYP(comp::TUBE_SIDE_2) == 0) {
        ZTYP(comp::TUBE_SIDE_2) = X(1009);
        if (!(ZTYP(comp::TUBE_SIDE_2) > 0))
            ZTYP(comp::TUBE_SIDE_2) = ZDIMD(comp::SHELL_SIDE) > ZDIMD(comp::TUBE_SIDE)
                                          ? ZDIMD(comp::SHELL_SIDE)
                                          : ZDIMD(comp::TUBE_SIDE);
    }
    ZOD(comp::SHELL_SIDE_2) = X(1010);
    ZOD(comp::TUBE_SIDE_2) = X(1011);

    // Tube-to-tubesheet joint code (3 when none is given).
    float p = X(1012);
    if (p > 0) {
        cell::given_tube_joint_code() = p;
    } else {
        p = 3;
    }
    ZDIMD(comp::TUBES) = p;
    int code = 0;
    if (trunc_index(p, 1, 10, code))
        cell::tube_joint_code_remapped() = kTubeCodeRemap[static_cast<std::size_t>(code - 1)];

    ZTYP(comp::SHELL_SIDE_2) =
        X(1013) > 0 ? X(1013)
                    : (ZNO(comp::SHELL_SIDE) > ZNO(comp::TUBE_SIDE) ? ZNO(comp::SHELL_SIDE)
                                                                    : ZNO(comp::TUBE_SIDE));
    gen::vacuum_tubesheet_design_temperature() = X(1286);
    set_when_positive(ZMAT(a), X(b + 1));

    // The tubesheet's own block.
    ZOD(a) = X(b + 5);
    ZTKS(a) = X(b + 6);
    ZDIMH(a + 4) = X(b + 6);
    A(31, a) = X(b + 6);
    ZDIMF(a) = X(b + 7);
    ZDIMH(a) = X(b + 8);
    ZDIMC(a) = X(b + 11) > 0 ? X(b + 11) : X(1019);
    ZDIME(a) = X(b + 12);
    ZDIMB(a) = X(b + 13);
    ZDIMD(a) = X(b + 14);
    ZTKS(a + 4) = X(b + 15);
    ZOD(a + 4) = X(b + 16);
    set_when_positive(ZMAT(a + 2), X(b + 19));
    ZTKS(a + 2) = X(b + 21);
    ZDIMI(a + 33) = X(b + 22);  // pass-partition plate 44 or 45
    ZDIMJ(a + 33) = X(b + 23);

    if (a == 12) {
        if (rear == 8) {  // externally sealed floating tubesheet (TEMA W): component 26
            ZTYP(comp::FLANGE_JOINT_VALUES_FIRST) = X(1275) > 0 ? X(1275) : 1.0f;
            ZMAT(comp::FLANGE_JOINT_VALUES_FIRST) = X(1276) > 0 ? X(1276) : 1.0f;
            ZOD(comp::FLANGE_JOINT_VALUES_FIRST) = X(1277);
            ZDIMA(comp::FLANGE_JOINT_VALUES_FIRST) = X(1278);
            ZTKS(comp::FLANGE_JOINT_VALUES_FIRST) = X(1279);
            ZNO(comp::FLANGE_JOINT_VALUES_FIRST) = X(1280);
            ZDIMC(comp::FLANGE_JOINT_VALUES_FIRST) = X(1281);
            ZDIMB(comp::FLANGE_JOINT_VALUES_FIRST) = X(1282);
        } else if (rear == 4) {  // outside-packed floating head (TEMA P)
            if (ZMAT(comp::BODY_FLANGE_FIRST + 5) > 0)
                ZMAT(comp::FLANGE_JOINT_VALUES_FIRST + 1) = ZMAT(comp::BODY_FLANGE_FIRST + 5);
            if (ZMAT(comp::BODY_FLANGE_FIRST + 1) > 0)
                ZMAT(comp::FLANGE_JOINT_VALUES_FIRST + 3) = ZMAT(comp::BODY_FLANGE_FIRST + 1);
            if (!(ZMAT(comp::FLANGE_JOINT_VALUES_FIRST + 1) > 0))
                ZMAT(comp::FLANGE_JOINT_VALUES_FIRST + 1) = 1;
            if (!(ZMAT(comp::FLANGE_JOINT_VALUES_FIRST + 3) > 0))
                ZMAT(comp::FLANGE_JOINT_VALUES_FIRST + 3) = 1;
        }
    }

    A(17, comp::TUBES) = X(95);
    if (ZTKS(comp::FRONT_TUBESHEET) > 0) A(23, comp::FRONT_TUBESHEET_VALUES) = 1;
    if (ZTKS(comp::REAR_TUBESHEET) > 0) A(23, comp::REAR_TUBESHEET_VALUES) = 1;
}

}  // namespace hx
