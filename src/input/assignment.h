// Input assignment: the input vector turned into the design model (the
// Master Array and the further component arrays), family by family.
#pragma once

#include <cstdint>

namespace hx {

// The driver: option words, general data, type codes, every component family
// in its fixed order, and the cross-component rules.
void B_ASSIGN();

// General design data and type codes.
void B_ASSIGN_GENERAL();
void B_SET_FRONT_HEAD_5();
// The shell code (item 203) and the three head kinds (items 251, 301, 351)
// are passed by reference: the routine may rewrite them.
void B_ASSIGN_TEMA_TYPES(float front_code, float rear_code, float& shell_code, float item204,
                         float item205, float& front_head_kind, float& rear_head_kind,
                         float& shell_cover_kind);

// Cylinders and heads.
void B_ASSIGN_CYLINDERS(int64_t component);
void B_ASSIGN_HEADS(int64_t component);

// Body flanges, components 24 and 25, tubesheets.
void B_ASSIGN_BODY_FLANGES(int64_t flange, int64_t partner1, int64_t partner2);
void B_SET_FLANGE_PRESENCE();
void B_ASSIGN_COMP_24_25(int64_t component);
void B_ASSIGN_TUBESHEETS(int64_t component);

// Tubes and finned tubes.
void B_ASSIGN_TUBES();

// Supports, lifting lugs and expansion joints.
void B_ASSIGN_SUPPORTS();
void B_ASSIGN_EXP_JOINT();

// Nozzles.
void B_ASSIGN_NOZZLES();

// Final assignment checks.
void B_ASSIGN_MISC();
void B_ASSIGN_FINAL();
// When code is one of the cover material codes that count as plate of class
// 1, array 19 (k + 43) := 1; otherwise the cell is left alone.
void B_FIND_IN_CODE_TABLE(int64_t code, int64_t k);

}  // namespace hx
