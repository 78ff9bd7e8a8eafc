// The cylinder calculation (B_BCYLX): one cylindrical course under internal
// pressure by ASME VIII-1 UG-27 and Appendix 1-1 (Division 2 paragraph 4.3.3
// where selected): allowable stresses, joint efficiency, required thickness
// with corrosion, tolerance and cladding, the standard pipe schedule or plate
// increment, the TEMA and code minimum walls, the nozzle-neck minimum of
// UG-45, the longitudinal-stress thickness and the MAWP hot and corroded and
// cold and new. It fills buffer 1 (and for nozzle necks buffer 3) of the
// component write buffer; the cylinder component driver stores the record.
#pragma once

#include <cstdint>

namespace hx {

// The arguments of B_BCYLX, in their order; those marked in/out are written
// back.
struct CylinderCalcArgs {
    int64_t component = 0;         // 1: also made the current component
    float allowable = 0;           // 2: user allowable stress (0: from the material)
    float pressure = 0;            // 3: internal design pressure P
    float temperature = 0;         // 4: design temperature
    float radiography = 0;         // 5: in/out, 1 none, 2 spot, 3 full (0: default)
    float corrosion = 0;           // 6: corrosion allowance (-1: the default allowance)
    float efficiency = 0;          // 7: in/out, joint efficiency E (user value when above 0)
    float material = 0;            // 8: in/out, material code
    float thickness = 0;           // 9: given thickness (0: to be found)
    float inside_diameter = 0;     // 10: in/out
    float outside_diameter = 0;    // 11: in/out
    float host_thickness = 0;      // 12: required thickness of a nozzle neck's host
    float external_thickness = 0;  // 13: thickness for external pressure of the last pass
    float kind_code = 0;           // 14: TEMA class code, or 4 (necks, tubes, joints)
    float check_switch = 0;        // 15: 7 skips the minimum-wall check of a given thickness
    float cold_temperature = 0;    // 16: temperature of the cold allowable (0: room)
    float minimum_wall = 0;        // 17: a wall the minimum may not go below
    float design_code = 0;         // 18: in/out, the design-code cell; receives the code option
    float radiography_class = 0;   // 19: radiography input of the European rules (1, 2, 3)
    float construction_flag = 0;   // 20: B_MATCLASS_CHECK result
    float extra_allowance = 0;     // 21: applies to material class 51 and the tubes only
    // The depth of a groove machined into the wall rated here (the ring
    // groove of a high-pressure closure): the plate as built is this much
    // thicker than the wall under the groove, and its seams are examined
    // on that plate (UW-11(a), UCS-57).
    float groove_depth = 0;
};

// The extreme-fibre elongation of a cylinder formed from flat plate, in
// per cent, UCS-79 / Table UG-79-1: 50 t / Rf with Rf the mean radius
// after forming, (OD - t) / 2. 0 without a wall or a diameter.
float cylinder_forming_strain(float t, float od);

// Sizes and rates the cylinder; the write buffer's words 2, 8, 19 and 46 are
// set by the caller before the call.
void B_BCYLX(CylinderCalcArgs& a);

}  // namespace hx
