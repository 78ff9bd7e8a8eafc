/*
 * Compares the addresses returned by the named accessors of arrays 16 and 17 with the numbering of
 * the master array. The first test reads no values: it turns each returned reference into a cell
 * number and records its owner in one map, so the accessors must return references into the master
 * array itself, not copies. The second test writes through some of the accessors and reads back by
 * plain cell number. Both work on the shared engine() state and reset it first.
 */
#include "data/component_arrays.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/general_cells.h"

namespace hx {
namespace {

// Every named cell of arrays 16 and 17, over the components its name takes,
// is a cell of its own array, and no two names (or two components of one
// name) share a cell: a run whose base or range is off would spill into the
// next column or onto a neighbour's cell.
TEST(ComponentArrays, NamedCellsOfArrays16And17AreDistinctAndInTheirColumn) {
    reset_run_state(engine());
    // Cell numbers start at 1, so the pointer difference to cell 1 plus 1 gives the number: cell
    // 3192 lies 3191 floats further on.
    const float* first = &engine().master.cell(1);
    std::map<long long, std::string> owner;
    const auto take = [&](int column, const float& cell, const std::string& name) {
        const long long n = &cell - first + 1;
        // Component 0 of a column is the last cell of the column before, hence the strict lower
        // bound: array 16 takes 3001 to 3200, and 3000 still belongs to array 15.
        EXPECT_GT(n, master_cell_number(column, 0)) << name;
        EXPECT_LE(n, master_cell_number(column, kComponents)) << name;
        // emplace leaves an existing entry alone and returns it, so on a clash the message can
        // give both the new name and the one that took the cell first.
        const auto [it, fresh] = owner.emplace(n, name);
        EXPECT_TRUE(fresh) << name << " shares cell " << n << " with " << it->second;
    };
    // Both ends are included. The component goes into the label, so a clash inside one run shows
    // which two components meet.
    const auto run = [&](int column, int from, int to, auto accessor, const std::string& name) {
        for (int k = from; k <= to; ++k)
            take(column, accessor(k), name + "(" + std::to_string(k) + ")");
    };

    // The list is kept by hand: an accessor of array 16 or 17 that is not entered here goes
    // unchecked.
    take(16, gen::tubesheet_weld_depth_a(), "tubesheet_weld_depth_a");
    take(16, gen::tubesheet_weld_depth_b(), "tubesheet_weld_depth_b");
    take(16, gen::tubesheet_weld_dimension_c(), "tubesheet_weld_dimension_c");
    take(16, gen::tubesheet_check_only_option(), "tubesheet_check_only_option");
    run(16, gen::kShellSide, gen::kTubeSide, gen::fluid_density, "fluid_density");
    run(16, comp::BODY_FLANGE_FIRST, comp::BODY_FLANGE_LAST, cell::body_flange_overall_length,
        "body_flange_overall_length");
    run(16, comp::FRONT_TUBESHEET_FLANGE, comp::REAR_TUBESHEET_FLANGE,
        cell::tubesheet_flange_given_thickness, "tubesheet_flange_given_thickness");
    run(16, comp::FRONT_COVER, comp::SHELL_COVER, cell::head_given_knuckle_radius,
        "head_given_knuckle_radius");
    take(16, cell::flange_rigidity_over_limit_noted(), "flange_rigidity_over_limit_noted");
    take(16, cell::packed_joint_cylinder_inside_diameter(),
         "packed_joint_cylinder_inside_diameter");
    take(16, cell::tube_metal_temperature(), "tube_metal_temperature");
    take(16, cell::tube_second_temperature(), "tube_second_temperature");
    take(16, cell::tube_corrosion_allowance(), "tube_corrosion_allowance");
    take(16, cell::pass_lane_width(), "pass_lane_width");
    take(16, cell::section_restart_request(), "section_restart_request");
    take(16, cell::saddle_zick_alpha(), "saddle_zick_alpha");
    take(16, cell::saddle_effective_band_width(), "saddle_effective_band_width");
    run(16, comp::FRONT_COVER, comp::REAR_COVER, cell::cone_small_end_cylinder_length,
        "cone_small_end_cylinder_length");
    take(16, cell::top_nozzle_end(), "top_nozzle_end");
    run(16, comp::SHELL, comp::SHELL_COVER_CYLINDER, cell::cylinder_joint_efficiency,
        "cylinder_joint_efficiency");
    run(16, comp::SHELL, comp::SHELL_COVER, cell::forming_strain, "forming_strain");
    take(16, cell::joint_chart_factor_corroded(), "joint_chart_factor_corroded");
    take(16, cell::kettle_reducer_corrosion_allowance(), "kettle_reducer_corrosion_allowance");
    run(16, comp::BODY_FLANGE_FIRST, comp::BODY_FLANGE_LAST, cell::flange_settled_inside_diameter,
        "flange_settled_inside_diameter");

    take(17, cell::closure_cover_required_thickness(), "closure_cover_required_thickness");
    take(17, cell::flange_equivalent_pressure(), "flange_equivalent_pressure");
    take(17, cell::mating_flange_equivalent_pressure(), "mating_flange_equivalent_pressure");
    run(17, comp::NOZZLE_FIRST, comp::NOZZLE_LAST, cell::nozzle_forming_strain,
        "nozzle_forming_strain");
    run(17, comp::FRONT_TUBESHEET_FLANGE, comp::REAR_TUBESHEET_FLANGE,
        cell::tubesheet_flange_given_step_depth, "tubesheet_flange_given_step_depth");
    run(17, comp::FRONT_COVER, comp::SHELL_COVER, cell::head_given_crown_radius,
        "head_given_crown_radius");
    take(17, cell::bolt_spacing_second_limit(), "bolt_spacing_second_limit");
    take(17, cell::packed_joint_cylinder_thickness(), "packed_joint_cylinder_thickness");
    run(17, comp::BODY_FLANGE_FIRST, comp::BODY_FLANGE_LAST, cell::body_flange_pressure_class,
        "body_flange_pressure_class");
    // The cell's component need not be the side's own number: the shell side's static head is
    // array 17 (41), cell 3200 + 41 = 3241.
    run(17, gen::kShellSide, gen::kTubeSide, gen::static_head, "static_head");
    take(17, cell::tube_wall_under_tolerance(), "tube_wall_under_tolerance");
    run(17, comp::FRONT_PASS_PLATE, comp::REAR_PASS_PLATE, cell::pass_partition_rib_width,
        "pass_partition_rib_width");
    take(17, cell::fixed_tubesheet_limit_thickness_taken(),
         "fixed_tubesheet_limit_thickness_taken");
    take(17, cell::saddle_zick_beta(), "saddle_zick_beta");
    run(17, comp::FRONT_COVER, comp::REAR_COVER, cell::cone_large_end_cylinder_length,
        "cone_large_end_cylinder_length");
    run(17, comp::BODY_BOLTING_FIRST, comp::BODY_BOLTING_LAST, cell::bolting_room_yield,
        "bolting_room_yield");
    // The same accessor as in the run before, over the nozzle flange boltings. The two ranges must
    // stay apart, since a component in both would be reported as sharing its cell with itself.
    run(17, comp::nozzle_flange_bolting(1), comp::nozzle_flange_bolting(comp::NOZZLES),
        cell::bolting_room_yield, "bolting_room_yield");
    take(17, gen::tube_weld_sketch(), "tube_weld_sketch");
    take(17, cell::joint_chart_factor_new(), "joint_chart_factor_new");
}

// A value written under a name is read back under the same name and under
// the number the layout gives it (array c (k) = cell 200 (c - 1) + k), for
// the runs that take their component: the settled inside diameter of flange
// 18 is array 16 (192), the room-temperature yield of bolting 102 array 17
// (102), the small-end length of the rear conical head array 16 (50).
TEST(ComponentArrays, RunsReachTheCellsTheirComponentsNumber) {
    reset_run_state(engine());
    // The second flange of the run, not the first: an accessor that ignored its argument would
    // write to another cell than the one read below.
    cell::flange_settled_inside_diameter(comp::BODY_FLANGE_FIRST + 1) = 24.5f;
    cell::bolting_room_yield(comp::BODY_BOLTING_FIRST + 1) = 105000.0f;
    cell::cone_small_end_cylinder_length(comp::REAR_COVER) = 6.0f;
    // Array 16 again, at component 102: 200 x 15 + 102 = 3102.
    cell::cylinder_joint_efficiency(comp::FRONT_HEAD_CYLINDER) = 0.85f;
    // 200 x 15 + 192 = 3192; for array 17 the start is 200 x 16 = 3200, so bolting 102 is 3302.
    // Exact comparison holds because the same float is stored and read back without arithmetic.
    EXPECT_EQ(MCELL(3192), 24.5f);
    EXPECT_EQ(MCELL(3302), 105000.0f);
    EXPECT_EQ(MCELL(3050), 6.0f);
    EXPECT_EQ(MCELL(3102), 0.85f);
}

}  // namespace
}  // namespace hx
