// B_ZICANA: the saddle analysis driver of a horizontal vessel on two saddles
// (components 47 and 48). It places each saddle from its end of the shell,
// keeps the saddles clear of the nozzles on the bottom line, hands the shell
// and head records to Zick's analysis and stores saddle component 47; after
// a saddle was moved it moves the bottom nozzles near it out of its way.
#include "parts/assembly/saddle_analysis.h"

#include <algorithm>
#include <cmath>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/general_cells.h"
#include "parts/assembly/support_common.h"
#include "parts/assembly/zick_saddle.h"
#include "run/messages.h"
#include "run/record_store.h"
#include "run/run_services.h"
#include "util/round_to_step.h"

namespace hx {

namespace {

// The greatest of the outside diameters of nozzle n, its dome head (only when
// `dome` is set), its flange and its reinforcing pad.
float nozzle_size(int n, bool dome) {
    float d = std::max({ZOD(n), ZOD(n + 20), ZOD(n + 30)});
    if (dome) d = std::max(d, ZOD(n + 10));
    return d;
}

void copy_record(int component, int first_arg) {
    int64_t missing = 0;
    DSKIO(1, 1, 3, component, missing);
    for (int w = 1; w <= 50; ++w)
        engine().calc_args.word(first_arg + w - 1) = engine().records.read.word(w);
}

// Step 7: a support k moves forward or back in half-inch steps until it
// stands 3 in clear of each nozzle on its own angle.
void keep_clear_of_nozzles(int k, float Df, float Dr, float lf) {
    const float b = ZNO(comp::SUPPORT_DATA);
    for (int j = 61; j <= 70; ++j) {
        if (ZMAT(j) <= 0 || !(ZNO(j) > 2.5f && ZNO(j) < 7.5f) || ZDIMB(j) != ZDIMB(k)) continue;
        const float D = ZNO(j) < 5 ? Df : Dr;
        const float e = ZDIMA(j) - D / 2.0f, d = ZDIMA(j) + D / 2.0f;
        // Bounded: a support never moves more than 2000 steps.
        if (ZDIMA(j) < ZDIMA(k)) {
            for (int i = 0; i < 2000 && ZDIMA(k) - b / 2.0f - d < 3.0f * lf; ++i)
                ZDIMA(k) += lf / 2.0f;
        } else {
            for (int i = 0; i < 2000 && e - b / 2.0f - ZDIMA(k) < 3.0f * lf; ++i)
                ZDIMA(k) -= lf / 2.0f;
        }
    }
}

// Step 10: the bottom nozzles at the end of a moved saddle go clear of it.
void move_bottom_nozzles(int saddle, float location, SADDLE_MEMORY& mem) {
    const float c0 = ZTKS(comp::SHELL_SIDE) < 2 ? 2.0f : 50.0f;
    if (cell::saddle_wear_plate_width() > 0)
        mem.half_wear_21 = cell::saddle_wear_plate_width() / 2.0f;
    if (cell::sized_wear_plate_width() > 0)
        mem.half_wear_18 = cell::sized_wear_plate_width() / 2.0f;
    const float J = std::max(
        {ZNO(comp::SUPPORT_DATA) - ZDIMA(comp::SUPPORT_DATA), mem.half_wear_21, mem.half_wear_18});
    const bool front = saddle == 47;
    for (int n = 61; n <= 70; ++n) {
        if (ZNO(n) != location || ZDIMB(n) != 180) continue;
        const float un = B_ROUND_TO_STEP(nozzle_size(n, false) / 2.0f + c0 + J, 1.0f, RC(1));
        const float limit =
            front ? ZDIMA(comp::SUPPORT_FIRST) + un : ZDIMA(comp::SUPPORT_FIRST + 1) - un;
        const bool clear = front ? A(23, n) > limit : A(23, n) > 0 && A(23, n) < limit;
        if (clear) {
            ZDIMA(n) = A(23, n);
        } else {
            ZDIMA(n) = limit;
            RC(rc::ICOMP) = static_cast<float>(n);
            B_EMIT_MESSAGE(674, msg::WARNING, 0, 0);
        }
    }
    for (int m = 51; m <= 60; ++m) {
        if (ZNO(m) != location || ZDIMB(m) != 180) continue;
        ZDIMA(m) = front ? ZDIMA(comp::SUPPORT_FIRST) + 4 * ZOD(m)
                         : ZDIMA(comp::SUPPORT_FIRST + 1) - 4 * ZOD(m);
    }
}

}  // namespace

void B_ZICANA() {
    host_status_line(1, " B_ZICANA - Entering the Zick analysis");
    SADDLE_MEMORY& mem = engine().saddle_memory;
    const float lf = length_factor();
    const float kind = ZTKS(comp::TUBE_SIDE);

    // 1. Sizes of the nozzles on the bottom line at each end.
    float Df = 0, Dr = 0;
    for (int n = 61; n <= 70; ++n) {
        if (ZDIMB(n) != 180) continue;
        const float size = nozzle_size(n, true);
        if (ZNO(n) == 3 && X(1349) <= 0 && X(152) <= 0) Df = size;
        if ((ZNO(n) == 7 || (ZNO(n) == 8 && X(202) == 7)) && X(1350) <= 0 && X(153) <= 0) Dr = size;
    }
    if (ZMAT(comp::EXP_JOINT_CYLINDER_1) > 0 && ZNO(comp::EXP_JOINT_CYLINDER_1) == 3)
        Df = ZDIMD(comp::EXP_JOINT_CYLINDER_1);
    if (ZMAT(comp::EXP_JOINT_CYLINDER_2) > 0 && ZNO(comp::EXP_JOINT_CYLINDER_2) == 7)
        Dr = ZDIMD(comp::EXP_JOINT_CYLINDER_2);

    // 2. A vertical vessel or a missing saddle: nothing to do.
    if (ZDIMC(comp::GENERAL_CODES) == 2) return;
    if (ZMAT(comp::SUPPORT_FIRST) == 0 || ZMAT(comp::SUPPORT_FIRST + 1) == 0) return;

    // 3, 4. Base plate width within the vessel; the least saddle distance.
    const float Dv = ZTYP(comp::SHELL) == 60 || ZTYP(comp::SHELL) == 63 ? ZOD(comp::KETTLE_CYLINDER)
                                                                        : ZOD(comp::SHELL);
    if (ZOD(comp::SUPPORT_DATA) >= Dv) ZOD(comp::SUPPORT_DATA) = Dv - RC(1);
    const float w = std::max(cell::sized_wear_plate_width(), cell::saddle_wear_plate_width());
    const float Amin =
        RC(14) + (ZNO(comp::SUPPORT_DATA) < w ? w / 2.0f : ZNO(comp::SUPPORT_DATA) / 2.0f);
    ZDIMJ(comp::FRONT_COVER) = gen::saddle_contact_angle();

    // 5. Shell length and the offset of the shell end from the front
    // tubesheet face.
    float L = ZDIMA(comp::SHELL);
    if (kind == 4)
        L = ZDIMA(comp::REAR_TUBESHEET) - ZDIMA(comp::SHELL_COVER) - ZTKS(comp::FRONT_TUBESHEET);
    else if (ZTYP(comp::SHELL) == 60)
        L = ZDIMA(comp::REAR_TUBESHEET) - ZTKS(comp::REAR_TUBESHEET) - ZTKS(comp::FRONT_TUBESHEET);
    // Until the vessel dimensions give the shell length, the straight tube
    // length less the tubesheets stands for it.
    if (L <= 0)
        L = std::max(0.0f, X(1139) - ZTKS(comp::FRONT_TUBESHEET) - ZTKS(comp::REAR_TUBESHEET));
    const float O = ZTKS(comp::FRONT_TUBESHEET) + ZTKS(comp::BODY_FLANGE_FIRST + 4) +
                    ZDIMC(comp::BODY_FLANGE_FIRST + 4);
    const bool follow = A(18, comp::SHELL) > 0 || A(16, comp::TUBE_SIDE_2) == 4;
    auto follow_front = [&] {
        if (follow && ZDIMA(comp::SUPPORT_FIRST + 2) > 0)
            ZDIMA(comp::SUPPORT_FIRST + 2) = ZDIMA(comp::SUPPORT_FIRST);
    };
    auto follow_rear = [&] {
        if (follow && ZDIMA(comp::SUPPORT_LAST) > 0)
            ZDIMA(comp::SUPPORT_LAST) = ZDIMA(comp::SUPPORT_FIRST + 1);
    };

    // 6. Saddle distances.
    float A1 = 0, A2 = 0;
    if (Df > 0) {
        A1 = 2 * Df;
        ZDIMA(comp::SUPPORT_FIRST) = O + A1;
        follow_front();
    } else {
        A1 = 2 * Amin;
        ZDIMA(comp::SUPPORT_FIRST) = O + A1;
    }
    if (X(152) > 0) {
        A1 = X(152);
        ZDIMA(comp::SUPPORT_FIRST) = O + A1;
        follow_front();
    }
    if (X(1349) > 0) {
        ZDIMA(comp::SUPPORT_FIRST) = X(1349);
        A1 = X(1349) - O;
    }
    if (A1 < Amin) {
        A1 = Amin;
        ZDIMA(comp::SUPPORT_FIRST) = O + Amin;
        follow_front();
    }
    A2 = O + L - ZDIMA(comp::SUPPORT_FIRST + 1);
    if (Dr > 0) {
        A2 = 2 * Dr;
        ZDIMA(comp::SUPPORT_FIRST + 1) = O + L - A2;
        follow_rear();
    } else if (X(1350) <= 0) {
        A2 = 2 * Amin;
        ZDIMA(comp::SUPPORT_FIRST + 1) = O + L - A2;
    }
    if (X(153) > 0) {
        A2 = X(153);
        ZDIMA(comp::SUPPORT_FIRST + 1) = O + L - A2;
        follow_rear();
    }
    if (X(1350) > 0) {
        ZDIMA(comp::SUPPORT_FIRST + 1) = X(1350);
        A2 = O + L - ZDIMA(comp::SUPPORT_FIRST + 1);
        follow_rear();
    }
    if (A2 < Amin) {
        A2 = Amin;
        ZDIMA(comp::SUPPORT_FIRST + 1) = O + L - Amin;
        follow_rear();
    }
    ZDIMJ(comp::SHELL_COVER_CYLINDER) = ZOD(comp::SUPPORT_DATA);

    // 7. Clear of the nozzles on each support's own angle.
    for (int k = 47; k <= 50; ++k)
        if (ZMAT(k) > 0 && ZDIMC(comp::GENERAL_CODES) != 2) keep_clear_of_nozzles(k, Df, Dr, lf);

    // 8. Head data.
    const float t3 = ZTYP(comp::REAR_HEAD_CYLINDER);
    if (t3 == 71 || t3 == 72 || t3 == 76 || t3 == 77)
        mem.head_code1 = 98;
    else if (ZTYP(comp::SHELL) == 60 && kind != 1 && kind != 3 && !(t3 >= 61 && t3 <= 63))
        mem.head_code1 = 99;
    float T2 = t3 <= 63 ? 0.0f : std::max(0.0f, ZTYP(comp::SHELL_COVER) - 1);
    float H2 = std::max(0.0f, ZDIMA(comp::SHELL_COVER));
    if (kind == 5) {
        mem.head_code1 = std::max(0.0f, ZTYP(comp::FRONT_COVER) - 1);
        T2 = std::max(0.0f, ZTYP(comp::REAR_COVER) - 1);
        mem.head_depth1 = ZDIMB(comp::FRONT_COVER);
        H2 = ZDIMB(comp::REAR_COVER);
    }
    if (kind == 3) {
        mem.head_depth1 = 0;
        H2 = 0;
    }

    // 9. The shell and head records for the analysis.
    const int shell = kind == 4 || (kind == 1 && ZTYP(comp::SHELL) == 60) ? 127 : 1;
    CalcArgWords& args = engine().calc_args.word;
    clear_words(args, 1, 150);
    copy_record(shell, 1);
    copy_record(5, 101);
    copy_record(ZMAT(comp::SHELL_COVER) > 0 ? 7 : 6, 51);
    clear_words(engine().records.write.word, 1, 5 * kRecordWords);

    ZickArgs z;
    z.design_pressure = RC(70);
    z.design_temperature = ZNO(comp::SHELL_SIDE);
    z.L = L;
    z.theta = gen::saddle_contact_angle();
    z.b = ZNO(comp::SUPPORT_DATA);
    z.wear_input = ZDIMJ(comp::REAR_COVER);
    z.A1 = A1;
    z.A2 = A2;
    z.Q1 = mem.q1;
    z.Q2 = mem.q2;
    z.weight = ZDIMJ(comp::SHELL);
    z.yield = mem.yield;
    z.H1 = mem.head_depth1;
    z.H2 = H2;
    z.code1 = mem.head_code1;
    z.code2 = T2;
    B_ZICCAL(z);
    mem.q1 = z.Q1;
    mem.q2 = z.Q2;
    mem.yield = z.yield;

    // 10. Bottom nozzles out of the way of a moved saddle.
    if (z.move[0] != 0) move_bottom_nozzles(47, 3, mem);
    if (z.move[1] != 0) move_bottom_nozzles(48, 7, mem);

    // 11. Store the saddle.
    int64_t not_stored = 0;
    DSKIO(2, 1, 3, 47, not_stored);
}

}  // namespace hx
