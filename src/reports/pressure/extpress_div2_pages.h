// B_EXTPRESS_D2_BLOCK: the external-pressure pages of ASME VIII-2 4.4 (the
// elastic buckling stress Fhe, the predicted buckling stress Fic, the design
// factor FS, the allowable compressive stress Fha and the allowable external
// pressure Pa) of a cylinder or a formed head, from its record in the read
// buffers.
#pragma once

#include <cstdint>
#include <string_view>

#include "reports/page/page_engine.h"

namespace hx {

// What the external-pressure frame hands to the Division 2 pages.
struct ExtPressD2Frame {
    std::string_view mode;
    float p = 0;                   // the external design pressure, absolute
    std::string_view radiography;  // radiography text of the record's code
    std::string_view tube_text;    // the tube text of input item 101 = 2
    std::string_view failure;      // the failure mark
};

void B_EXTPRESS_D2_BLOCK(int64_t component, const ExtPressD2Frame& f);

// The texts that go with the numbers of VIII-2 4.4.5 (cylinders, shape code
// 0) and 4.4.7 (spherical shells and formed heads, shape codes 2, 3, 5 and
// 7): the Ch band by Mx, the Fic band by Fhe/Sy, the FS band by Fic/Sy and
// the Fha and Pa equations, each with its equation number.
struct Div2BucklingTexts {
    std::string_view ch_equation, mx_range, ch_number;
    bool comparison = false;  // the line 2 (Do/t)^0.94 is shown
    std::string_view fic_equation, fic_range, fic_number;
    std::string_view fs_equation, fs_range, fs_number;
    std::string_view fha_equation, fha_number, pa_equation, pa_number;
};
Div2BucklingTexts div2_buckling_texts(int64_t shape, float mx, float two_do_t_094, float fhe_sy,
                                      float fic, float sy);

extern const PageTable kD2CylinderDataTable;
extern const PageTable kD2CylinderChTable;
extern const PageTable kD2CylinderAllowableTable;
extern const PageTable kD2HeadDataTable;
extern const PageTable kD2HeadAllowableTable;

}  // namespace hx
