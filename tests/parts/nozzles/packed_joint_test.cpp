// The standard packed joint of the axial rear nozzle, against the tables
// and a hand count of the gland studs.
#include "parts/nozzles/packed_joint.h"

#include <gtest/gtest.h>

#include "data/access.h"
#include "data/engine_state.h"

namespace hx {
namespace {

class PackedJoint : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_run_state(engine());
        RC(rc::LENGTH_FACTOR) = 1;
        RC(rc::UNIT_SYSTEM) = 1;
        RC(rc::CODE_OPTION) = 1;
        RC(1) = 0.0625f;
    }
    void TearDown() override { reset_run_state(engine()); }
};

// Gland studs on the stud circle C = OD + 2 B4 (pi = 3.1416):
//   D = 25, OD = 20, P = 40 psi: band 6 (A7 = 16), row 4 (B2 = 6, B4 = 1.125):
//     C = 22.25, pi C = 69.9006; n = 4: 17.48, 8: 8.74, 12: 5.825 <= 6: 12
//     studs at 5.825 in, raised to A7 = 16 (low pressure), spacing kept.
//   P = 400 psi: row 6 (B2 = 4): 12: 5.825, 16: 4.369, 20: 3.495 <= 4: 20
//     studs; high pressure, A7 does not apply.
TEST_F(PackedJoint, GlandStudsByHand) {
    float spacing = 0;
    EXPECT_EQ(gland_studs(22.25f, 6, spacing), 12);
    EXPECT_NEAR(spacing, 5.82505, 1e-4);
    EXPECT_EQ(gland_studs(22.25f, 4, spacing), 20);
    EXPECT_NEAR(spacing, 3.49503, 1e-4);

    ZDIMA(20) = 30;
    B_STD_FLANGE_DIMS(25, 40, 20);
    const RecordBuffers& w = engine().records.write;
    EXPECT_FLOAT_EQ(w.word(7), 16);   // A7 of band 6
    EXPECT_FLOAT_EQ(w.word(10), 6);   // B2 of row 4
    EXPECT_FLOAT_EQ(w.word(20), 12);  // studs found for the spacing
    EXPECT_NEAR(w.word(21), 5.82505, 1e-4);
    EXPECT_FLOAT_EQ(ZNO(27), 16);               // raised to A7
    EXPECT_FLOAT_EQ(ZDIMC(27), 22.25f);         // stud circle
    EXPECT_FLOAT_EQ(ZOD(27), 20 + 2 * 1.875f);  // OD + 2 B5
    EXPECT_FLOAT_EQ(ZTKS(27), 0.75f);           // B6
    EXPECT_FLOAT_EQ(ZDIMA(27), 0.625f);         // A8 (low pressure)
    EXPECT_FLOAT_EQ(ZDIMB(27), 1.75f);          // A3 (P <= 150)
    EXPECT_FLOAT_EQ(A(21, 27), 0.75f + 1.75f);  // B6 + ZDIMB(27)
    EXPECT_FLOAT_EQ(ZOD(28), 21);               // OD + 2 B11 (0.5)
    EXPECT_FLOAT_EQ(ZNO(28), 4);                // B3 rings
    EXPECT_FLOAT_EQ(ZMAT(28), 1326);
    EXPECT_FLOAT_EQ(ZTYP(29), 29);
    EXPECT_FLOAT_EQ(ZTKS(29), 1.125f);       // A5
    EXPECT_FLOAT_EQ(ZDIMA(29), 1.125f + 1);  // A5 + A6
    EXPECT_FLOAT_EQ(ZDIMD(29), 21 - 0.0625f);
    EXPECT_FLOAT_EQ(ZMAT(105), 1159);
    EXPECT_FLOAT_EQ(ZNO(105), 16);
    EXPECT_FLOAT_EQ(ZDIMB(105), 2 + 1 + 1.125f);  // 2 L + B7 + B8
    EXPECT_FLOAT_EQ(ZOD(30), 30.5f);
    EXPECT_FLOAT_EQ(ZDIMA(30), 30.5f - 1.125f);
    EXPECT_FLOAT_EQ(ZDIMD(20), 30.625f);  // filled only when empty
    EXPECT_FLOAT_EQ(ZDIMB(20), 0.1875f);

    B_STD_FLANGE_DIMS(25, 400, 20);
    EXPECT_FLOAT_EQ(ZNO(27), 20);
    EXPECT_FLOAT_EQ(ZDIMA(27), 0.625f);           // B10 of row 6
    EXPECT_FLOAT_EQ(ZDIMB(27), 5.25f - 0.75f);    // B1 - B6
    EXPECT_FLOAT_EQ(A(21, 27), 5.25f);            // B1
    EXPECT_FLOAT_EQ(ZTKS(29), 1.125f);            // B8
    EXPECT_FLOAT_EQ(ZDIMB(29), 2.625f - 1.125f);  // B9 - B8
}

// Bands and rows at their edges: D = 8.5 is band 2 (A7 = 6); D = 60 band
// 10 (A7 = 32); D = 20, P = 50 row 1 (B1 = 2.5); D = 20.5, P = 50.5 row 5
// (B1 = 4.25); D = 30, P = 700 row 9 (B1 = 6.5). P = 300 is low pressure
// (A8 studs), 300.5 high (B10).
TEST_F(PackedJoint, BandsAndRowsAtTheirEdges) {
    const RecordBuffers& w = engine().records.write;
    B_STD_FLANGE_DIMS(8.5f, 10, 8);
    EXPECT_FLOAT_EQ(w.word(7), 6);
    B_STD_FLANGE_DIMS(60, 10, 60);
    EXPECT_FLOAT_EQ(w.word(7), 32);
    B_STD_FLANGE_DIMS(20, 50, 20);
    EXPECT_FLOAT_EQ(w.word(9), 2.5f);
    B_STD_FLANGE_DIMS(20.5f, 50.5f, 20);
    EXPECT_FLOAT_EQ(w.word(9), 4.25f);
    B_STD_FLANGE_DIMS(30, 700, 30);
    EXPECT_FLOAT_EQ(w.word(9), 6.5f);
    B_STD_FLANGE_DIMS(30, 300, 30);
    EXPECT_FLOAT_EQ(ZDIMA(27), 0.625f);  // A8
    B_STD_FLANGE_DIMS(50, 300.5f, 50);
    EXPECT_FLOAT_EQ(ZDIMA(27), 0.75f);  // B10 of row 9
}

// In millimetres (L = 25.4) the dimensions are whole millimetres: A1 =
// 0.375 x 25.4 = 9.525 becomes 10, the ring count and the stud count stay.
TEST_F(PackedJoint, MillimetreDimensionsAreWhole) {
    RC(rc::LENGTH_FACTOR) = 25.4f;
    RC(rc::UNIT_SYSTEM) = 2;
    B_STD_FLANGE_DIMS(8, 10, 203.2f);
    const RecordBuffers& w = engine().records.write;
    EXPECT_FLOAT_EQ(w.word(1), 10);
    EXPECT_FLOAT_EQ(w.word(7), 4);
    EXPECT_FLOAT_EQ(w.word(11), 4);  // B3 rings of row 1
    EXPECT_FLOAT_EQ(w.word(9), 64);  // B1 = 2.5 x 25.4 = 63.5 -> 64
}

// In job units the nominal diameter is divided by the length factor and the
// tube-side design pressure (component 124) converted to psi: a 495.3 mm
// packing (19.5 in, diameter row 1) at 10 bar = 10/0.06895 = 145.03 psi
// takes pressure row 2 (50 < P <= 200): B1 = 3.25 in = 82.55 -> 83 mm, and
// the cover flange depth A3 of band 4 (P <= 150): 1.25 in = 31.75 -> 32 mm.
// At 14 bar = 203.05 psi, row 3: B1 = 4 in = 101.6 -> 102 mm, A4 = 1.625 in =
// 41.275 -> 42 mm. 10 kg/cm2 = 10/0.070307 = 142.23 psi: row 2 again. Read as
// N/mm2 (10/0.006895 = 1450 psi) the pressure would take the high row 9
// (B1 = 6.5 in).
TEST_F(PackedJoint, JobUnitsGiveInchesAndPsi) {
    struct Row {
        float units, pressure, b1_mm, depth_mm;
    };
    const Row rows[] = {{2, 10, 83, 32}, {2, 14, 102, 42}, {3, 10, 83, 32}};
    const RecordBuffers& w = engine().records.write;
    for (const Row& r : rows) {
        RC(rc::LENGTH_FACTOR) = 25.4f;
        RC(rc::UNIT_SYSTEM) = r.units;
        ZTYP(124) = r.pressure;
        std_flange_dims_in_job_units(495.3f, 495.3f);
        EXPECT_FLOAT_EQ(w.word(9), r.b1_mm) << r.units << " " << r.pressure;
        EXPECT_FLOAT_EQ(ZDIMB(27), r.depth_mm) << r.units << " " << r.pressure;
    }
}

}  // namespace
}  // namespace hx
