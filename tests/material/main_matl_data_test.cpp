// The material data of the main parts and the temperature-limit check.
#include "material/main_matl_data.h"

#include <gtest/gtest.h>

#include "material/material_fixture.h"

namespace hx {
namespace {

using test::make_record;
using test::set_table;

class MainMatlData : public test::MaterialFixture {
  protected:
    void SetUp() override {
        MaterialFixture::SetUp();
        // A plate with allowable 20 ksi to 650 F, yield 30 ksi at room
        // temperature only, modulus 29.4 falling by 1 per 100 F, Poisson 0.3.
        MaterialRecord a = make_record(1015);
        a.set_word(5, 1);
        a.set_word(25, 0.3f);
        set_table(a, 146, -20, 100, 50, 650, {20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20});
        a.set_word(30, 650);
        set_table(a, 181, -20, 100, 50, 100, {30});
        set_table(a, 231, 0, 0, 100, 700, {29.4f, 28.4f, 27.4f, 26.4f, 25.4f, 24.4f, 23.4f, 22.4f});
        MaterialRecord b = a;
        b.set_word(1, 1016);
        set_table(b, 231, 0, 0, 100, 700, {19.4f, 18.4f, 17.4f, 16.4f, 15.4f, 14.4f, 13.4f, 12.4f});
        // An SI flange material whose modulus falls 10 x 10^3 MPa per 100 C.
        MaterialRecord si = make_record(1017, 2.0f);
        set_table(si, 146, -20, 0, 100, 300, {138, 138, 138, 138});
        set_table(si, 231, 0, 0, 100, 300, {200, 190, 180, 170});
        MaterialRecord gasket = make_record(1320);
        gasket.set_word(31, 3.0f);
        gasket.set_word(32, 10.0f);
        gasket.set_word(33, 0.175f);
        install_pair("N_ASMEI", "N_ASMEP", {{1015, a}, {1016, b}, {1017, si}, {1320, gasket}});
        run_values();
    }
    // The code edition and the sides' design temperatures of a run.
    static void run_values() {
        A(30, 8) = 2023;
        ZNO(124) = 300;  // shell side
        ZNO(125) = 200;  // tube side
    }
};

TEST_F(MainMatlData, NothingHappensBeforeThe2011Edition) {
    A(30, 8) = 1998;
    ZMAT(1) = 1015;
    engine().stress_limits.value(1) = 123;
    B_MAIN_MATL_DATA();
    EXPECT_EQ(engine().stress_limits.value(1), 123.0f);
    EXPECT_EQ(engine().main_matl.cylinder[0](4), 0.0f);
    X(1109) = 2;  // Division 2 runs it whatever the edition
    B_MAIN_MATL_DATA();
    EXPECT_EQ(engine().main_matl.cylinder[0](4), 20000.0f);
}

// The shell: allowable 20000 psi; with the factor flag 0 the stress limit
// is 1.5 S = 30000 (1.1 S = 22000 with the flag 1); the yield is then the
// fall-back 1.5 S.
TEST_F(MainMatlData, TheShellRecordAndItsStressLimit) {
    ZMAT(1) = 1015;
    B_MAIN_MATL_DATA();
    const MatlRecord& r = engine().main_matl.cylinder[0];
    EXPECT_EQ(r(4), 20000.0f);
    EXPECT_EQ(engine().stress_limits.value(1), 30000.0f);
    EXPECT_EQ(r(11), 30000.0f);  // yield from 1.5 S at 300 F
    EXPECT_TRUE(emitted(923, 1));
    EXPECT_NEAR(r(14), 26.4e6f, 2.0f);  // modulus at 300 F, full value
    EXPECT_EQ(r(16), 0.3f);
    EXPECT_EQ(r.get_i64(19), 1015);
    EXPECT_EQ(r.get_i64(21), 1);
    EXPECT_EQ(RC(rc::ICOMP), 0.0f);
    EXPECT_EQ(stress_limit_value(1, 20000.0f), 22000.0f);
    EXPECT_EQ(stress_limit_value(0, 20000.0f), 30000.0f);
}

// User values first; a user modulus is in 10^6 psi (US) or 10^3 stress units.
TEST_F(MainMatlData, UserValuesTakePrecedence) {
    ZMAT(1) = 1015;
    X(1287) = 15000;
    X(1288) = 31000;
    X(1289) = 29;
    X(1291) = 0.28f;
    B_MAIN_MATL_DATA();
    const MatlRecord& r = engine().main_matl.cylinder[0];
    EXPECT_EQ(r(4), 15000.0f);
    EXPECT_EQ(r(11), 31000.0f);
    EXPECT_EQ(r(14), 29000000.0f);
    EXPECT_EQ(r(16), 0.28f);
    EXPECT_EQ(engine().stress_limits.value(1), 22500.0f);
    set_units(2);
    X(1289) = 200;
    B_MAIN_MATL_DATA();
    EXPECT_EQ(engine().main_matl.cylinder[0](14), 200000.0f);
}

// An SI job with unset ambient temperatures: 21.1 C (70 F converted) under
// the ASME selector, 20 C under the European ones. The flange's modulus at
// the second temperature shows which: 200 - 10 T / 100 (10^3 MPa).
TEST_F(MainMatlData, TheAmbientTemperatureOfAnSiJob) {
    set_units(2);
    ZNO(124) = 150;
    ZNO(125) = 100;
    ZMAT(17) = 1017;
    ZDIMG(123) = 1;
    B_MAIN_MATL_DATA();
    EXPECT_NEAR(engine().main_matl.flange[0](12), 0.2f - 0.01f * 21.1111f / 100.0f, 1e-6f);
    ZDIMG(123) = 2;
    B_MAIN_MATL_DATA();
    EXPECT_NEAR(engine().main_matl.flange[0](12), 0.2f - 0.01f * 20.0f / 100.0f, 1e-6f);
}

// Every body flange takes the modulus at T2 of its own material, and the
// gasket data of its own gasket; the flange allowable at T1 also goes to
// component array 20.
TEST_F(MainMatlData, EveryBodyFlangeUsesItsOwnMaterial) {
    for (int f = 17; f <= 23; ++f) ZMAT(f) = f % 2 ? 1015 : 1016;
    ZMAT(31) = 1320;
    ZMAT(101) = 1015;
    B_MAIN_MATL_DATA();
    for (int f = 17; f <= 23; ++f) {
        const FlangeMatlRecord& r = engine().main_matl.flange[f - 17];
        EXPECT_NEAR(r(12), f % 2 ? 28.7f : 18.7f, 1e-4f) << f;  // at 70 F: 29.4 - 0.7
        EXPECT_EQ(r(1), 20000.0f) << f;
        EXPECT_EQ(A(20, 30 + (f - 16)), 20000.0f) << f;
    }
    const FlangeMatlRecord& r17 = engine().main_matl.flange[0];
    EXPECT_EQ(r17(57), 3.0f);
    EXPECT_EQ(r17(59), 10000.0f);
    EXPECT_NEAR(r17(53), 0.175f, 1e-6f);
    EXPECT_EQ(r17(60), 1015.0f);
    EXPECT_EQ(r17(72), 200.0f);  // T1 of the channel flange: the tube side
    EXPECT_EQ(engine().main_matl.flange[4](72), 300.0f);
    // The partner bolting's plain allowable is its stress limit.
    EXPECT_EQ(engine().stress_limits.value(101), 20000.0f);
}

TEST_F(MainMatlData, TheTemperatureLimitCheck) {
    RC(rc::ICOMP) = 1;
    B_CHECK_MATL_TEMP(650.0001f, 650.0f, 1015);
    EXPECT_FALSE(emitted(918, 1));
    B_CHECK_MATL_TEMP(651.0f, 650.0f, 1015);
    EXPECT_TRUE(emitted(918, 1));
    RC(rc::ICOMP) = 2;
    B_CHECK_MATL_TEMP(400.0f, 0.0f, 9001);  // above 8900: no limit needed
    EXPECT_FALSE(emitted(969, 2));
    B_CHECK_MATL_TEMP(400.0f, 0.0f, 1109);
    EXPECT_TRUE(emitted(969, 2));
}

// The limit of a US record in an SI job is compared in C: 650 F = 343.3 C.
TEST_F(MainMatlData, TheLimitIsComparedInTheJobsScale) {
    set_units(2);
    ZMAT(1) = 1015;
    ZNO(124) = 340;
    B_MAIN_MATL_DATA();
    EXPECT_FALSE(emitted(918, 1));
    new_run();
    run_values();
    set_units(2);
    ZMAT(1) = 1015;
    ZNO(124) = 350;
    B_MAIN_MATL_DATA();
    EXPECT_TRUE(emitted(918, 1));
}

}  // namespace
}  // namespace hx
