/*
 * Checks the text listing of the design model, the short component names and the flat cell
 * numbering. The listing and numbering tests write cells of the shared engine and read them back
 * by another route, so each resets the run state first.
 */
#include "input/model_dump.h"

#include <gtest/gtest.h>

#include "data/access.h"
#include "data/components.h"

namespace hx {
namespace {

TEST(ModelDump, ExistingComponentsAndSettingsWithTheirNonZeroCells) {
    reset_run_state(engine());
    ZTYP(1) = 10;
    ZMAT(1) = 1129;
    ZOD(1) = 24;
    A(31, 1) = 0.375f;
    ZOD(2) = 20;  // no material: not listed
    ZMAT(63) = 1129;
    ZTKS(124) = 1;  // a setting
    EXPECT_EQ(dump_design_model(),
              "  1 shell                        ZTYP=10 ZMAT=1129 ZOD=24 A31=0.375\n"
              " 63 nozzle 3                     ZMAT=1129\n"
              "124 shell side                   ZTKS=1\n");
}

// A negative material counts as none, so the nonzero ZOD alone does not bring the component into
// the listing.
TEST(ModelDump, AComponentWithNegativeMaterialIsAbsent) {
    reset_run_state(engine());
    ZMAT(5) = -1;
    ZOD(5) = 10;
    EXPECT_EQ(dump_design_model(), "");
}

TEST(ComponentNames, SchemeOfTheNozzleFamilies) {
    EXPECT_EQ(comp::short_name(comp::nozzle_flange(3)), "nozzle 3 flange");
    EXPECT_EQ(comp::short_name(comp::nozzle_flange_gasket(10)), "nozzle 10 gasket");
    EXPECT_EQ(comp::short_name(comp::fitting(1)), "fitting 1");
    EXPECT_EQ(comp::short_name(comp::nozzle_flange_bolting(4)), "nozzle 4 bolting");
    EXPECT_EQ(comp::short_name(33), "body gasket 33");
    EXPECT_EQ(comp::short_name(183), "kettle cylinder ring");
    // A number without a name of its own falls back to this generic form.
    EXPECT_EQ(comp::short_name(199), "component 199");
}

// Cell 3000 is ZDIMJ(200) and cell 3001 is array 16 (1): the Master Array
// and the component arrays are contiguous in the numbering.
TEST(MasterArray, CellNumbering) {
    reset_run_state(engine());
    ZDIMJ(200) = 1;
    A(16, 1) = 2;
    ZMAT(1) = 3;
    A(31, 200) = 4;
    // Arrays take 200 cells each, so array a, component k is cell (a - 1) * 200 + k: A(31, 200) is
    // 6000 + 200.
    EXPECT_EQ(MCELL(3000), 1.0f);
    EXPECT_EQ(MCELL(3001), 2.0f);
    EXPECT_EQ(MCELL(201), 3.0f);
    EXPECT_EQ(MCELL(6200), 4.0f);
    EXPECT_EQ(master_cell_number(col::ZDIMH, 1), 2401);
}

}  // namespace
}  // namespace hx
