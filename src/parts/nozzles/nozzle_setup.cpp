// Nozzle set-up: for each of the ten nozzles the host component, missing
// part materials, the standard pipe size and the largest nozzle on each head
// cylinder; then the default lengths of the shell, the kettle cylinder, the
// shell segments beside the expansion joints and the head cylinders.
#include "parts/nozzles/nozzle_setup.h"

#include <algorithm>
#include <cmath>

#include "data/access.h"
#include "data/components.h"
#include "material/mat_prop_hook.h"
#include "material/material_header_words.h"
#include "material/pipe_sizes.h"
#include "run/messages.h"
#include "run/run_services.h"
#include "util/float_to_int.h"
#include "util/round_to_step.h"

namespace hx {
namespace {

// Header word n of material `code` (property kind 1).
float header_word(float code, int n) {
    float temperature = 0.0f;
    fetch_mat_prop(1, code, temperature);
    return engine().material.result(n);
}

float length_units(float n) {
    return n * RC(rc::LENGTH_FACTOR);
}

// The host component of a nozzle at location code v; `h` comes in as the
// previous nozzle's host, the value a code in none of the ranges keeps.
int64_t nozzle_host(float v, int64_t h) {
    const float kind = ZTKS(comp::TUBE_SIDE);
    const float passes = ZDIMC(comp::TUBE_SIDE);
    if (v >= 2.5f && v <= 7.5f) h = 1;
    if (v > 1 && v < 2.5f) h = 2;
    if (v > 7.5f && v < 9) h = 3;
    if (v == 1) h = ZTYP(comp::FRONT_HEAD_CYLINDER) == 26 ? 2 : 5;
    if (v == 9) {
        h = 6;
        if (ZTYP(comp::PACKING_GLAND) == 2 ||
            (kind >= 2 && kind != 5 && passes != 1 && passes != 3))
            h = 7;
        if (ZTYP(comp::REAR_HEAD_CYLINDER) == 26) h = 3;
    }
    if (h == 3) {
        const int64_t tens = trunc_to_int64(ZTYP(comp::REAR_HEAD_CYLINDER) / 10.0f);
        if (kind == 2) h = 1;
        if (kind == 3 && tens != 4 && tens != 8) h = ZMAT(comp::SHELL_COVER_CYLINDER) > 0 ? 4 : 1;
    }
    if ((h == 1 || h == 3) && kind == 4) h = 127;
    if (h == 1 && ZTYP(comp::SHELL) >= 60 && ZTYP(comp::SHELL) <= 69) h = 127;
    if (X(1377) <= 2 && v == ZNO(comp::EXP_JOINT)) h = 117;
    if (v == ZNO(comp::EXP_JOINT_CYLINDER_1)) h = 115;
    if (v == ZNO(comp::EXP_JOINT_CYLINDER_2)) h = 116;
    if ((ZTYP(comp::EXP_JOINT) == 94 || ZTYP(comp::EXP_JOINT) == 95) && ZNO(comp::EXP_JOINT) == 5 &&
        v >= 4 && v <= 6)
        h = 117;
    if (v >= 2.5f && v <= 3.5f && kind == 4) h = 126;
    if (kind == 5) {
        if (h == 2 && ZMAT(comp::FRONT_HEAD_CYLINDER) <= 0) h = 1;
        if (h == 3 && ZMAT(comp::REAR_HEAD_CYLINDER) <= 0) h = 1;
    }
    return h;
}

// Openings of the flat covers of type 6 (step 11).
void cover_openings(int64_t j, float v) {
    if (v == 1 && ZTYP(comp::FRONT_COVER) == 6) {
        float d = 0.0f;
        if (X(278) > 0)
            d = X(278);
        else if (X(279) > 0)
            d = 2 * ZTKS(comp::FRONT_COVER) + X(279);
        else
            d = ZOD(j);
        if (d <= 0) d = A(17, j);
        ZDIMC(comp::FRONT_COVER) = d;
    }
    const float kind = ZTKS(comp::TUBE_SIDE);
    const int64_t rear = kind == 2 || kind == 4 ? 7 : 6;
    if (v == 9 && ZTYP(rear) == 6) ZDIMC(rear) = ZOD(j);
    if (ZTYP(comp::REAR_COVER) == 6) {
        if (X(329) > 0) ZDIMC(comp::REAR_COVER) = 2 * ZTKS(comp::REAR_COVER) + X(329);
        if (X(328) > 0) ZDIMC(comp::REAR_COVER) = X(328);
        if (ZDIMC(comp::REAR_COVER) <= 0) ZDIMC(comp::REAR_COVER) = A(17, j);
    }
}

// The dome parts of nozzle i (step 13), with P the default pad material.
void dome_parts(int64_t i, float pad) {
    const int64_t head = 70 + i, cylinder = 150 + i;
    if (ZMAT(comp::nozzle_dome_cylinder_pad(i)) <= 0) ZMAT(comp::nozzle_dome_cylinder_pad(i)) = pad;
    if (ZTYP(head) == 62) {
        ZTYP(head) = 3;
        A(16, head) = 2;
    } else if (ZTYP(head) == 63) {
        ZTYP(head) = 6;
        A(16, head) = 3;
    } else if (ZTYP(head) == 61) {
        ZTYP(head) = 2;
        A(16, head) = 1;
    }
    const bool small = ZOD(head) <= length_units(12);
    if (ZMAT(cylinder) <= 0) ZMAT(cylinder) = small ? ZMAT(comp::nozzle(i)) : ZMAT(head);
    int64_t c2 = trunc_to_int64(header_word(ZMAT(cylinder), 4));
    if (c2 == 101) {
        ZMAT(cylinder) = ZMAT(head);
        c2 = trunc_to_int64(header_word(ZMAT(cylinder), 4));
    }
    if (c2 <= 50 || (c2 == 101 && small)) {
        float od = 0.0f;
        int64_t row = 0;
        B_MATCH_PIPE_SIZE(ZOD(head), 0, od, row);
        ZOD(head) = od;
    }
    ZOD(cylinder) = ZOD(head);
}

// Bolting and gasket of the nozzle flange (step 14).
void flange_bolting_and_gasket(int64_t i, int64_t h) {
    const float option = RC(rc::CODE_OPTION);
    if (ZMAT(comp::nozzle_flange_bolting(i)) <= 0) {
        float bolting = 0.0f;
        for (int64_t k : {101, 102, 103, 104, 105})
            if (ZMAT(k) > 0) {
                bolting = ZMAT(k);
                break;
            }
        if (bolting <= 0) bolting = option == 3 ? 3701.0f : option == 2 ? 2600.0f : 1159.0f;
        ZMAT(comp::nozzle_flange_bolting(i)) = bolting;
    }
    if (ZMAT(comp::nozzle_flange_gasket(i)) > 0) return;
    float a = 0.0f;
    for (int64_t k : {34, 33, 32, 31})
        if (ZMAT(k) > 0) {
            a = ZMAT(k);
            break;
        }
    const float b = ZMAT(comp::SHELL_COVER_GASKET) > 0 ? ZMAT(comp::SHELL_COVER_GASKET)
                                                       : ZMAT(comp::SHELL_FRONT_GASKET);
    const bool channel = h == 2 || h == 3 || h == 5 || h == 6;
    float gasket = channel ? a : b;
    if (gasket <= 0) gasket = channel ? b : a;
    if (gasket <= 0) gasket = option == 3 ? 3307.0f : option == 2 ? 2320.0f : 1301.0f;
    ZMAT(comp::nozzle_flange_gasket(i)) = gasket;
}

// The largest nozzles on the front head, rear head and shell cover cylinders.
struct CylinderMaxima {
    float largest[3] = {0, 0, 0};
};

// One nozzle (steps 1 to 15); `h` the running host value.
void set_up_nozzle(int64_t i, int64_t& h, CylinderMaxima& m) {
    const int64_t j = 60 + i;
    const float flange_type = ZTYP(comp::nozzle_flange(i));
    const int64_t c = trunc_to_int64(header_word(ZMAT(j), 4));
    const bool takes_flange =
        flange_type == 55 || flange_type == 56 || flange_type == 57 || flange_type == 48;
    if (takes_flange && ZMAT(comp::nozzle_flange(i)) > 0 && c != 101)
        ZMAT(j) = ZMAT(comp::nozzle_flange(i));
    if (flange_type >= 43 && flange_type <= 49) ZMAT(comp::nozzle_flange(i)) = 0;
    if (ZMAT(j) <= 0) return;
    RC(rc::ICOMP) = static_cast<float>(j);

    const float t = ZTKS(j), d = A(17, j);
    float od = ZOD(j);
    if (od <= 0 && t > 0) od = d + 2 * t;
    const float largest = std::max(od, ZOD(comp::nozzle_dome_head(i)));
    const float v = ZNO(j);

    h = nozzle_host(v, h);
    if (h <= 0) {  // the first nozzle's location code lies in no range
        B_EMIT_MESSAGE(101, msg::ERROR, v, 0);
        return;
    }
    const bool dome = ZMAT(comp::nozzle_dome_head(i)) > 0;
    ZDIMF(j) = static_cast<float>(h);
    if (ZMAT(comp::nozzle_dome_cylinder(i)) > 0)
        ZDIMF(comp::nozzle_dome_cylinder(i)) = static_cast<float>(h);
    if (dome) ZDIMF(comp::nozzle_dome_head(i)) = static_cast<float>(h);
    if (h >= 2 && h <= 4) m.largest[h - 2] = std::max(m.largest[h - 2], largest);

    if (RC(rc::CODE_OPTION) != 4) {
        if (ZTYP(comp::FRONT_HEAD_CYLINDER) == 25 && h == 2 && ZMAT(comp::FRONT_HEAD_CYLINDER) == 0)
            B_EMIT_MESSAGE(102, msg::ERROR, 0, 0);
        if (ZTYP(comp::REAR_HEAD_CYLINDER) == 25 && h == 3 && ZMAT(comp::REAR_HEAD_CYLINDER) == 0)
            B_EMIT_MESSAGE(102, msg::ERROR, 0, 0);
    }
    if ((flange_type >= 50 || c <= 50) && (od <= 0 || d <= 0 || t <= 0)) {
        header_word(ZMAT(j), 4);  // the matcher reads the form code of this fetch
        float matched = 0.0f;
        int64_t row = 0;
        B_MATCH_PIPE_SIZE(od, 0, matched, row);
        ZOD(j) = nozzle_pipe_od(od, matched);
    }
    const bool cover_cylinder = (v == 1 && ZTYP(comp::FRONT_HEAD_CYLINDER) == 26) ||
                                (v == 9 && ZTYP(comp::REAR_HEAD_CYLINDER) == 26);
    if (!cover_cylinder && ZMAT(h) <= 0) B_EMIT_MESSAGE(101, msg::ERROR, v, 0);
    cover_openings(j, v);

    // Default pad material: the host's companion plate, else the code's plate.
    float pad = static_cast<float>(trunc_to_int64(ZMAT(h)));
    const float companion = header_word(ZMAT(h), 7);
    if (companion > 0) {
        pad = companion;
    } else if (trunc_to_int64(engine().material.result(mhw::PRODUCT_FORM)) != 51) {
        const float option = RC(rc::CODE_OPTION);
        if (option == 1) pad = 1109;
        if (option == 2) pad = 2203;
        if (option == 3) pad = 3021;
    }
    if (ZMAT(comp::nozzle_pad(i)) <= 0)
        ZMAT(comp::nozzle_pad(i)) = flange_type == 48 ? ZMAT(j) : pad;
    if (dome) dome_parts(i, pad);
    if (flange_type > 0 && flange_type != 49) flange_bolting_and_gasket(i, h);

    if (h == 115 || h == 116 || h == 117) {
        const float x = 2 * (dome ? ZOD(comp::nozzle_dome_head(i)) : ZOD(j));
        if (ZDIMD(h) <= 0) ZDIMD(h) = x;
    }
}

// The shell and kettle-cylinder lengths from the tube length (step 1).
void shell_lengths() {
    const float kind = ZTKS(comp::TUBE_SIDE);
    const float s = std::max(ZOD(comp::SHELL), ZDIMH(comp::SHELL));
    const float q = std::max(ZOD(comp::KETTLE_CYLINDER), ZDIME(comp::KETTLE_CYLINDER));
    const float tube = ZDIMB(comp::TUBES);
    ZDIMC(comp::SHELL) = tube;
    if (kind == 4) {
        ZDIMC(comp::SHELL) = length_units(6);
        ZDIMC(comp::KETTLE_CYLINDER) = tube + s - (q - s) / 0.577f - length_units(6);
    } else if (kind == 1 && ZTYP(comp::SHELL) >= 60 && ZTYP(comp::SHELL) <= 69) {
        ZDIMC(comp::SHELL) = length_units(6);
        ZDIMC(comp::KETTLE_CYLINDER) = tube - 2 * ((q - s) / 0.577f + length_units(6));
    }
}

// The design length of the shell for external pressure: the longest shell
// segment beside an expansion joint, else the whole shell (step 2).
void shell_segment_length() {
    if (ZDIMG(comp::SHELL) > 0 || ZTKS(comp::TUBE_SIDE) == 5) return;
    const float whole = std::max(ZDIMC(comp::SHELL), ZDIMD(comp::SHELL));
    const auto segment = [whole](int64_t k) {
        if (k == 117 && ZNO(comp::EXP_JOINT) <= 0) ZNO(comp::EXP_JOINT) = 5;
        const float v = ZNO(k);
        return whole / 5 * std::max(v - 2.5f, 7.5f - v) - ZDIMD(k) / 2;
    };
    const auto joint = [](int64_t k) { return ZTYP(k) == 96 || ZTYP(k) == 97; };
    const float type = ZTYP(comp::EXP_JOINT);
    float length = whole;
    if (type >= 91 && type <= 96) {
        const float belt = segment(117);
        if (type == 91 || type == 92) length = belt;
    }
    if (!(type == 91 || type == 92)) {
        if (joint(116))
            length = segment(116);
        else if (joint(115))
            length = segment(115);
    }
    ZDIMG(comp::SHELL) = length;
}

// The head-cylinder lengths: twice the largest nozzle plus clearance, at
// least 0.4 of the larger body flange dimension (step 3).
void head_cylinder_lengths(const CylinderMaxima& m) {
    const bool us = ZTKS(comp::SHELL_SIDE) == 1;
    const float low = us ? 6.0f : 150.0f, high = us ? 24.0f : 600.0f;
    float minimum = B_ROUND_TO_STEP(
        0.4f * std::max(ZDIMD(comp::GENERAL_CODES), ZDIME(comp::GENERAL_CODES)), 1.0f, RC(1));
    minimum = std::clamp(minimum, low, high);
    const float clearance =
        ZDIMA(comp::GENERAL_SETTINGS) > 0 ? ZDIMA(comp::GENERAL_SETTINGS) : RC(14);
    const auto set = [&](int64_t k, float largest) {
        ZDIMC(k) = ZDIMD(k) > 0 ? ZDIMD(k) : std::max(2 * (largest + clearance), minimum);
    };
    if (ZMAT(comp::FRONT_HEAD_CYLINDER) > 0) {
        if (ZTYP(comp::FRONT_COVER) == 6) minimum = length_units(6);
        set(2, m.largest[0]);
    }
    if (ZMAT(comp::REAR_HEAD_CYLINDER) > 0) {
        if (ZTYP(comp::REAR_COVER) == 6) minimum = length_units(6);
        set(3, m.largest[1]);
    }
    if (ZMAT(comp::SHELL_COVER_CYLINDER) > 0) set(4, m.largest[2]);
    for (int64_t k : {2, 3, 4})
        if (ZDIMG(k) <= 0) ZDIMG(k) = ZDIMC(k);
}

}  // namespace

float nozzle_pipe_od(float given, float matched) {
    const float od = pipe_od_as_given(given, matched);
    // A given diameter that is not the pipe's own outside diameter (a
    // nominal size, 5 for NPS 5) is run as the pipe's: the run says so.
    if (given > 0 && od != given) B_EMIT_MESSAGE(kMsgNozzleOdReplaced, msg::NOTE, given, od);
    return od;
}

void B_NZSET() {
    host_status_line(1, " B_NZSET - Seting up nozzle parameters");
    // The host a nozzle with a location code in no range keeps: the previous
    // nozzle's, starting afresh at every run.
    int64_t h = 0;
    CylinderMaxima m;
    for (int64_t i = 1; i <= 10; ++i) set_up_nozzle(i, h, m);
    RC(rc::ICOMP) = 0;
    shell_lengths();
    shell_segment_length();
    head_cylinder_lengths(m);
}

}  // namespace hx
