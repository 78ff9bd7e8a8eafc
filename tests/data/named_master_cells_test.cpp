#include <gtest/gtest.h>

#include <string_view>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/general_cells.h"
#include "input/change_code_table.h"

namespace hx {
namespace {

// The Master Array cell that change code `keyword` overrides, from the
// keyword table (0 when the keyword is not there).
int32_t change_code_cell(std::string_view keyword) {
    for (const ChangeCodeRow& r : change_code_rows())
        if (r.word() == keyword) return r.cell;
    return 0;
}

// The change codes that override a general value kept in another
// component's cell write the cell the engine reads by name: "BOLT" ZDIMH(101)
// (cell 2400 + 101), "SHNK" ZDIMI(101) (2600 + 101), "ANGC" ZDIMJ(2)
// (2800 + 2), "CFAC" ZDIME(8) (1800 + 8) and "EJRM" ZDIMJ(120) (2800 + 120).
TEST(NamedMasterCells, ChangeCodesOverrideTheNamedCells) {
    struct Case {
        std::string_view keyword;
        int32_t cell;
        float* named;
    };
    const Case cases[] = {
        {"BOLT", 2501, &gen::bolt_standard()},
        {"SHNK", 2701, &gen::bolt_shank_item()},
        {"ANGC", 2802, &gen::saddle_contact_angle()},
        {"CFAC", 1808, &gen::flat_head_factor_given()},
        {"EJRM", 2920, &cell::bellows_ring_material()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(change_code_cell(c.keyword), c.cell) << c.keyword;
        EXPECT_EQ(&MCELL(c.cell), c.named) << c.keyword;
    }
}

// Cells of components without a constant, at the cell numbers 200 (c - 1) + k
// of their column c: the tube projections ZDIMG(37), ZDIMI(37) (columns 12,
// 14), the tube wall kind ZDIMH(37) (13), the spacer lengths ZDIMA..ZDIMD(42)
// (6..9), the rear pass-plate thicknesses ZDIMF..ZDIMH(42) (11..13), the
// given joint efficiency of cylinder or head k in ZDIMF(100 + k) (11), the
// expansion-joint cylinder cells ZDIMJ(113) and ZDIMI(114) (15, 14), the
// bellows pitch ZDIMI(120) and the element length ZDIMD(120) (14, 9), the
// untubed segment height ZDIMI(186) (14).
TEST(NamedMasterCells, CellsOfComponentsWithoutAConstant) {
    EXPECT_EQ(&cell::front_tube_projection(), &MCELL(2237));
    EXPECT_EQ(&cell::rear_tube_projection(), &MCELL(2637));
    EXPECT_EQ(&cell::tube_wall_kind(), &MCELL(2437));
    EXPECT_EQ(&cell::spacer_length(1), &MCELL(1042));
    EXPECT_EQ(&cell::spacer_length(2), &MCELL(1242));
    EXPECT_EQ(&cell::spacer_length(3), &MCELL(1442));
    EXPECT_EQ(&cell::spacer_length(4), &MCELL(1642));
    EXPECT_EQ(&cell::rear_pass_plate_thickness(1), &MCELL(2042));
    EXPECT_EQ(&cell::rear_pass_plate_thickness(2), &MCELL(2242));
    EXPECT_EQ(&cell::rear_pass_plate_thickness(3), &MCELL(2442));
    EXPECT_EQ(&cell::given_joint_efficiency(1), &MCELL(2101));
    EXPECT_EQ(&cell::given_joint_efficiency(7), &MCELL(2107));
    EXPECT_EQ(&cell::joint_cylinder_head_thickness(1), &MCELL(2913));
    EXPECT_EQ(&cell::joint_cylinder_thickness(2), &MCELL(2714));
    EXPECT_EQ(&cell::bellows_convolution_pitch(), &MCELL(2720));
    EXPECT_EQ(&cell::joint_element_axial_length(), &MCELL(1720));
    EXPECT_EQ(&cell::untubed_segment_height(), &MCELL(2786));
}

}  // namespace
}  // namespace hx
