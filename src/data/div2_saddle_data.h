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
    // DIV2_SADDLE_FLAG: the unit system of the check, for its report.
    int64_t flag = 0;
};

}  // namespace hx
