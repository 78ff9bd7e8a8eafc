/*
 * Turns a component number into a short readable label. Single parts are looked up in a table of
 * fixed names, while gaskets, bolting and the parts of numbered nozzles and fittings get names
 * built from their number ranges. The lookup tries the table first, then the ranges, and ends in a
 * generic label, so it returns text for every integer. The tables are constant and no state is
 * kept between calls.
 */
#include "data/components.h"

namespace hx::comp {

namespace {

// The names are held in place, not as pointers, so that the table needs no
// fix-up when the library loads; the longest has 26 characters.
struct Named {
    int number;
    // Room for 26 characters and the terminating zero; a longer literal in the table does not
    // compile, so widen this when adding one.
    char name[27];
};

// Single components, by number.
constexpr Named kNames[] = {
    {SHELL, "shell"},
    {FRONT_HEAD_CYLINDER, "front head cylinder"},
    {REAR_HEAD_CYLINDER, "rear head cylinder"},
    {SHELL_COVER_CYLINDER, "shell cover cylinder"},
    {FRONT_COVER, "front head cover"},
    {REAR_COVER, "rear head cover"},
    {SHELL_COVER, "shell cover"},
    {8, "lifting lug 1"},
    {9, "lifting lug 2"},
    {10, "lifting lug 3"},
    {FRONT_TUBESHEET, "front tubesheet"},
    {REAR_TUBESHEET, "rear tubesheet"},
    {FRONT_INNER_TUBESHEET, "front inner tubesheet"},
    {REAR_INNER_TUBESHEET, "rear inner tubesheet"},
    {FRONT_TUBESHEET_VALUES, "front tubesheet values"},
    {REAR_TUBESHEET_VALUES, "rear tubesheet values"},
    {17, "body flange 17"},
    {18, "body flange 18"},
    {19, "body flange 19"},
    {20, "body flange 20"},
    {21, "body flange 21"},
    {22, "body flange 22"},
    {23, "body flange 23"},
    {FRONT_TUBESHEET_FLANGE, "front tubesheet flange"},
    {REAR_TUBESHEET_FLANGE, "rear tubesheet flange"},
    {TUBES, "tubes"},
    {BAFFLES, "baffles"},
    {ITEM_1155_TYPE, "item-1155 type"},
    {FRONT_PASS_PLATE, "front pass plate"},
    {REAR_PASS_PLATE, "rear pass plate"},
    {KETTLE_WEIR, "kettle weir"},
    {47, "support 1"},
    {48, "support 2"},
    {49, "support 3"},
    {50, "support 4"},
    {107, "flange partner 107"},
    {108, "flange partner 108"},
    {EXP_JOINT_DATA, "expansion joint data"},
    {LONGITUDINAL_BAFFLE, "longitudinal baffle"},
    {EXP_JOINT_CYLINDER_1, "expansion joint cylinder 1"},
    {EXP_JOINT_CYLINDER_2, "expansion joint cylinder 2"},
    {EXP_JOINT, "expansion joint"},
    {EXP_JOINT_RECORD_1, "expansion joint record 1"},
    {EXP_JOINT_RECORD_2, "expansion joint record 2"},
    {SUPPORT_DATA, "support data"},
    {GENERAL_LOADS, "general loads"},
    {GENERAL_CODES, "general codes"},
    {SHELL_SIDE, "shell side"},
    {TUBE_SIDE, "tube side"},
    {KETTLE_REDUCER, "kettle reducer"},
    {KETTLE_CYLINDER, "kettle cylinder"},
    {GENERAL_SETTINGS, "general settings"},
    {SHELL_SIDE_2, "shell side 2"},
    {TUBE_SIDE_2, "tube side 2"},
    {FITTING_DEFAULT_MATERIALS_SHELL, "fitting materials shell"},
    {FITTING_DEFAULT_MATERIALS_TUBE, "fitting materials tube"},
    {KETTLE_CYLINDER_RING, "kettle cylinder ring"},
    {SHELL_RING, "shell ring"},
    {FRONT_CONE_RING_LARGE, "front cone ring large"},
    {FRONT_CONE_RING_SMALL, "front cone ring small"},
    {REAR_CONE_RING_LARGE, "rear cone ring large"},
    {REAR_CONE_RING_SMALL, "rear cone ring small"},
    {189, "change-code values"},
    {HIGH_PRESSURE_CLOSURE, "high-pressure closure"},
};

// A run of NOZZLES consecutive components whose labels differ only in the index i, which counts
// from 1 and is printed between prefix and suffix.
struct NozzleFamily {
    int base;  // component 'base + i' for nozzle i
    // Both arrays fit their longest text exactly: "fitting " takes 8 characters plus the zero, "
    // dome cylinder pad" 18 plus the zero.
    char prefix[9];
    char suffix[19];
};

// The ranges base + 1 to base + 10 do not overlap, so the order of the rows does not affect the
// result.
constexpr NozzleFamily kNozzleFamilies[] = {
    {50, "fitting ", ""},
    {60, "nozzle ", ""},
    {70, "nozzle ", " dome head"},
    {80, "nozzle ", " flange"},
    {90, "nozzle ", " pad"},
    {140, "nozzle ", " lap ring"},
    {150, "nozzle ", " dome cylinder"},
    {160, "nozzle ", " dome cylinder pad"},
    {170, "nozzle ", " gasket"},
};

}  // namespace

std::string short_name(int k) {
    for (const Named& n : kNames)
        if (n.number == k) return n.name;
    // Gaskets and bolting of the body flanges keep the component number itself, not an index: 33
    // gives "body gasket 33".
    if (k >= BODY_GASKET_FIRST && k <= BODY_GASKET_LAST) return "body gasket " + std::to_string(k);
    if (k >= BODY_BOLTING_FIRST && k <= BODY_BOLTING_LAST)
        return "body bolting " + std::to_string(k);
    // 131 and 132 are settings cells as well as nozzle flange bolting.
    if (k >= 131 && k <= 140) {
        const std::string name = "nozzle " + std::to_string(k - 130) + " bolting";
        return k <= 132 ? name + " / side allowance" : name;
    }
    // The lower bound is strict because a base belongs to the range before it: 60 is "fitting 10",
    // 61 is "nozzle 1", and 83 gives "nozzle 3 flange".
    for (const NozzleFamily& f : kNozzleFamilies)
        if (k > f.base && k <= f.base + NOZZLES)
            return std::string(f.prefix) + std::to_string(k - f.base) + f.suffix;
    // Reached also by numbers that have a constant but no name here, such as 40, and by zero or
    // negative values.
    return "component " + std::to_string(k);
}

}  // namespace hx::comp
