#include "data/general_cells.h"

#include <gtest/gtest.h>

namespace hx {
namespace {

// The named cells are the cells of the general-data table: the side cells
// of components 124 and 125, their external pressures in 129 and 130, and
// the entered pressures and static heads in arrays 19 and 17 at 41 and 42.
TEST(GeneralCells, NamedCellsAreTheTableCells) {
    reset_run_state(engine());
    ZTYP(124) = 1;
    ZMAT(130) = 2;
    A(19, 42) = 3;
    A(17, 41) = 4;
    ZDIMG(123) = 5;
    ZTKS(125) = 6;
    EXPECT_EQ(&gen::design_pressure(gen::kShellSide), &ZTYP(124));
    EXPECT_EQ(gen::external_pressure(gen::kTubeSide), 2.0f);
    EXPECT_EQ(gen::design_pressure_as_entered(gen::kTubeSide), 3.0f);
    EXPECT_EQ(gen::static_head(gen::kShellSide), 4.0f);
    EXPECT_EQ(gen::design_code_selector(), 5.0f);
    EXPECT_EQ(gen::equipment_kind(), 6.0f);
}

}  // namespace
}  // namespace hx
