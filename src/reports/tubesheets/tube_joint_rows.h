// How the tube-to-tubesheet joint is named on the pages that take its
// allowable loads (UHX-15, Appendix A): the joint type of the job with the
// row of Table A-2 its efficiencies fr and loads Lmax come from, so that
// the joint-load page and the table of every row name one row alike.
#pragma once

#include <string>
#include <string_view>

namespace hx {

// "joint type 3, Table A-2 row 8"; a type without a row (outside 1..10)
// says so: "joint type 12, no row of Table A-2".
std::string tube_joint_name(int type, int row);

// The mark of a row of the ten-row table: ">" at the joint's own row,
// else a blank.
std::string_view tube_joint_row_mark(int table_row, int joint_row);

}  // namespace hx
