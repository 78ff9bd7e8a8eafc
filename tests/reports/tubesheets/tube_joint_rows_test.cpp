// How the joint-load page and the table of Table A-2's rows name the tube
// joint: its type with the row its loads come from, and the mark at that
// row.
#include "reports/tubesheets/tube_joint_rows.h"

#include <gtest/gtest.h>

namespace hx {
namespace {

// Joint type 3 of aes-floating-si takes row 8 of Table A-2 (the row map of
// the joint calculation): both pages name it "joint type 3, Table A-2 row
// 8" and the table marks row 8, not row 3.
TEST(TubeJointRows, TypeAndRowNamedAlike) {
    EXPECT_EQ(tube_joint_name(3, 8), "joint type 3, Table A-2 row 8");
    EXPECT_EQ(tube_joint_name(10, 10), "joint type 10, Table A-2 row 10");
    EXPECT_EQ(tube_joint_name(12, 0), "joint type 12, no row of Table A-2");
    EXPECT_EQ(tube_joint_row_mark(8, 8), ">");
    EXPECT_EQ(tube_joint_row_mark(3, 8), " ");
    EXPECT_EQ(tube_joint_row_mark(1, 0), " ");
}

}  // namespace
}  // namespace hx
