/*
 * Words the joint's name, testing the row but not the type against 1 to 10, and marks the matching
 * table row.
 */
#include "reports/tubesheets/tube_joint_rows.h"

namespace hx {

std::string tube_joint_name(int type, int row) {
    const std::string name = "joint type " + std::to_string(type);
    if (row < 1 || row > 10) return name + ", no row of Table A-2";
    return name + ", Table A-2 row " + std::to_string(row);
}

std::string_view tube_joint_row_mark(int table_row, int joint_row) {
    return table_row == joint_row ? ">" : " ";
}

}  // namespace hx
