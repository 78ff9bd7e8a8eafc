// DIV2_SADDLE_DATA: the saddle check of a horizontal vessel by the Division 2
// rules for vessels on saddle supports, 172 single-precision words numbered
// from 1 in the job's units; where a pair is named, the first word belongs to
// saddle 1 (component 47) and the second to saddle 2 (component 48). The
// Division 2 saddle calculation (with the ring section of the Zick analysis)
// fills it; the Division 2 saddle report and the named-results export read it.
#pragma once

#include <cstdint>

#include "data/cells.h"

namespace hx {

// The longitudinal stresses of VIII-2 4.15.3.3 when the vessel is not under
// internal pressure (empty, or under its external design pressure): the
// compressive side of each section, mid-span top (sigma1 without P Rm/2t)
// and saddle bottom (sigma4 with K1*, or 1 where the shell is stiffened),
// each with the longitudinal stress of the external pressure, -Pe Rm/(2t).
// Stresses in the job's stress unit, saddle 1 first.
struct Div2UnpressurizedCase {
    float external_pressure = 0;      // Pe, the external design pressure (job stress unit)
    float external_stress = 0;        // -Pe Rm / (2 t), 0 without an external design pressure
    float mid_top[2] = {0, 0};        // -M2/(pi Rm^2 t) - Pe Rm/(2t)
    float saddle_bottom[2] = {0, 0};  // M1/(K1* pi Rm^2 t) - Pe Rm/(2t)
};

struct DIV2_SADDLE_DATA {
    static constexpr int kWords = 172;
    // Pairs of stresses (saddle 1, saddle 2) that the export reads.
    static constexpr int BEND_MID_TOP = 43;      // sigma1, mid-span top
    static constexpr int BEND_MID_BOTTOM = 45;   // sigma2, mid-span bottom
    static constexpr int BEND_SADDLE_3 = 55;     // sigma3 used, at the saddle
    static constexpr int BEND_SADDLE_4 = 57;     // sigma4 used, at the saddle
    static constexpr int SHEAR_RINGS = 61;       // T / (pi Rm t), shell with rings
    static constexpr int SHEAR_HEAD_STIFF = 63;  // K3 Q / (Rm t), shell stiffened by the head
    static constexpr int SHEAR_USED = 66;        // tangential shear used
    static constexpr int RING_COMPRESSION = 74;  // sigma5 used
    static constexpr int HORN = 80;              // horn stress used
    static constexpr int HEAD_SHEAR = 143;       // K3 Q / (Rm th)
    static constexpr int HEAD_STRESS = 145;      // total head stress
    // Allowables.
    static constexpr int COMPRESSION_ALLOWABLE = 30;  // S, or the lesser of S and the wear plate's
    static constexpr int HEAD_ALLOWABLE = 149;        // 1.25 Sh of the first head
    static constexpr int SHEAR_ALLOWABLE = 154;       // shell shear allowable
    static constexpr int HEAD_SHEAR_ALLOWABLE = 155;  // head shear allowable of the first head
    static constexpr int HORN_ALLOWABLE = 170;        // 1.25 S
    Cells<float, kWords> word;
    Div2UnpressurizedCase unpressurized;
    // DIV2_SADDLE_FLAG: the unit system of the check, for its report.
    int64_t flag = 0;
};

}  // namespace hx
