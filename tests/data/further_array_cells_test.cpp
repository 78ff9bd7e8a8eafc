#include <gtest/gtest.h>

#include "data/component_arrays.h"
#include "data/general_cells.h"

namespace hx {
namespace {

// A named cell of arrays 18 to 20 is the cell 200 (c - 1) + k of the table
// for array c and component k: array 18 starts after cell 3400, array 19
// after 3600, array 20 after 3800. The accessors that take a component, a
// side or a tubesheet reach the component by an offset; the cell numbers
// below are worked out by hand from the layout, e.g. the rear tubesheet's
// flanged-extension diameter is array 18 (50) = 3400 + 50 = 3450 and the
// given thickness of the shell cover 7 is array 19 (7 + 3) = 3600 + 10.
struct NamedCell {
    const char* name;
    float* cell;
    long long number;
};

TEST(FurtherArrayCells, NamedCellsOfArrays18To20AreTheTableCells) {
    const NamedCell cases[] = {
        {"closure cover thickness", &cell::closure_cover_thickness(), 3408},
        {"bolt load of flange 17", &cell::flange_bolt_load(comp::BODY_FLANGE_FIRST), 3417},
        {"bolt load of floating-head flange 18", &cell::flange_bolt_load(18), 3418},
        {"bolt load of flange 21", &cell::flange_bolt_load(21), 3421},
        {"neck-thickening state", &cell::neck_thickening_state(), 3430},
        {"saddle wear plate width", &cell::sized_wear_plate_width(), 3447},
        {"front extension diameter", &cell::tubesheet_extension_diameter(comp::FRONT_TUBESHEET),
         3449},
        {"rear extension diameter", &cell::tubesheet_extension_diameter(comp::REAR_TUBESHEET),
         3450},
        {"expansion element OD", &cell::given_expansion_element_od(), 3517},
        {"shell-side fluid weight", &cell::fluid_weight(comp::SHELL_SIDE), 3524},
        {"tube-side fluid weight", &cell::fluid_weight(comp::TUBE_SIDE), 3525},
        {"shell-side water weight", &cell::water_weight(comp::SHELL_SIDE), 3526},
        {"tube-side water weight", &cell::water_weight(comp::TUBE_SIDE), 3527},
        {"front cover given thickness", &cell::given_head_thickness(comp::FRONT_COVER), 3608},
        {"rear cover given thickness", &cell::given_head_thickness(comp::REAR_COVER), 3609},
        {"shell cover given thickness", &cell::given_head_thickness(comp::SHELL_COVER), 3610},
        {"kettle reducer given thickness", &cell::given_head_thickness(comp::KETTLE_REDUCER), 3729},
        {"front pass plate thickness", &cell::given_pass_plate_thickness(comp::FRONT_PASS_PLATE),
         3644},
        {"rear pass plate thickness", &cell::given_pass_plate_thickness(comp::REAR_PASS_PLATE),
         3645},
        {"saddle rib count", &cell::saddle_rib_count(), 3647},
        {"front cover as cylinder", &cell::cover_as_cylinder(comp::FRONT_COVER), 3648},
        {"shell cover as cylinder", &cell::cover_as_cylinder(comp::SHELL_COVER), 3650},
        {"kettle thickness rule", &cell::kettle_thickness_rule(), 3720},
        {"operating weight", &cell::operating_weight(), 3724},
        {"vessel outside surface", &cell::vessel_outside_surface(), 3725},
        {"shell-side outside surface", &cell::outside_surface(comp::SHELL_SIDE), 3726},
        {"tube-side outside surface", &cell::outside_surface(comp::TUBE_SIDE), 3727},
        {"floating-head dish offset", &cell::floating_head_dish_offset(), 3825},
        {"shell buckling FS", &cell::shell_buckling_design_factor(), 3826},
        {"fin root diameter", &cell::fin_root_diameter(), 3840},
        {"saddles overstressed", &cell::saddles_overstressed(), 3847},
        {"vessel insulation thickness", &cell::vessel_insulation_thickness(), 3924},
        {"insulation density used", &cell::insulation_density_used(), 3925},
        {"vessel insulation weight", &cell::vessel_insulation_weight(), 3926},
        {"vessel extra weight", &cell::vessel_extra_weight(), 3927},
        {"differential shell-side pressure", &gen::differential_shell_side_pressure(), 3409},
        {"differential tube-side pressure", &gen::differential_tube_side_pressure(), 3410},
        {"shell-side liquid height", &gen::static_head_height(gen::kShellSide), 3441},
        {"tube-side liquid height", &gen::static_head_height(gen::kTubeSide), 3442},
        {"shell-side pressure as entered", &gen::design_pressure_as_entered(gen::kShellSide), 3641},
    };
    for (const NamedCell& c : cases) EXPECT_EQ(c.cell, &MCELL(c.number)) << c.name;
}

}  // namespace
}  // namespace hx
