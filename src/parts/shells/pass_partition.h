// Pass-partition plates of the channels (components 44, 45) and the
// longitudinal baffle of the shell (114): the TEMA minimum thickness (RCB-
// 9.132 for partitions) against the rectangular flat-plate formula
// t = W sqrt(q B / (1.5 S)) + c for three edge conditions (TEMA RCB-9.132).
#pragma once

#include <array>
#include <cstdint>

namespace hx {

// a, b: plate dimensions; s: allowable stress; category: material category
// (below 3 carbon and low-alloy steel); d: the inside diameter that selects
// the TEMA minimum; rounding_material: the material whose plate increment
// rounds the minimum (class value 4); l: length factor; t: given thickness in
// (0: none), thickness found out; allowable: allowable pressure difference
// of the three edge conditions at t; code_value: code option (44, 45) or
// design-code selector (114); class_value: TEMA class code (1..3, 4 none);
// component: 44, 45 or 114; c: corrosion allowance; q: pressure difference
// in (0: not given) and the one used out; t_req: required thickness out; pf:
// pressure unit to the stress unit. The edge condition chosen is column 21
// of the component arrays (1 to 3; else the most onerous is judged);
// `edge_from_construction` says that the caller chose it from the plate's
// construction rather than the job giving it. The plate record (one
// record, plate_record.h) is stored under the component.
void B_PASS_PARTITION(float& a, float& b, float& s, int64_t& category, float& d,
                      float& rounding_material, float& l, float& t, std::array<float, 3>& allowable,
                      float& code_value, float& class_value, int64_t& component, float& c, float& q,
                      float& t_req, float& pf, bool edge_from_construction = false);

// The edge condition whose allowable pressure difference at the minimum
// thickness stands in for a pressure difference not given: the condition
// chosen `k` (1 to 3), else the one with the largest of `at_minimum` (the
// first on a tie).
int stand_in_condition(int64_t k, const std::array<float, 3>& at_minimum);

// Plate factor B of edge condition j (1..3) at its side ratio.
float pass_plate_factor(int j, float ratio);

}  // namespace hx
