// B_UHX_FIXED's tube-to-tubesheet joint load, the plate faces of T', the
// time-dependent tubesheet and the flexible-joint sweeps, on the design
// fixture's small model (US units).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "parts/tubesheets/uhx_fixed_design_fixture.h"

namespace hx {
namespace {

using test::UhxFixedDesign;

// The tube-to-tubesheet joint of the front tubesheet (UHX-15, Appendix A),
// tubes 0.75 x 0.065 in, St = 15000 psi (item 145), welded-only joint
// (code 5, row 1):
//   At = 3.1416 (0.375^2 - 0.31^2) = 3.1416 x 0.044525 = 0.1398797 in2
//   Ft = At St = 2098.196 lb; LA = 0.8 Ft = 1678.557 lb; LB = Ft
//   yield ratio = tubesheet Sy / tube Sy at the tubesheet temperature
//   = 30000 (item 1297) / 40000 (array 27 of component 38) = 0.75
// Each case's tube load is pi tt (dt - tt) = 0.1398797 in2 times the larger
// magnitude of sigma_t at Ft,min and at Ft,max; the joint takes the largest
// load of the governing pass. The rear tubesheet makes no joint check.
TEST_F(UhxFixedDesign, FrontJointTakesTheLargestTubeLoad) {
    ZDIMD(38) = 5;
    A(27, 38) = 40000;
    UhxFixedArgs a = args();
    B_UHX_FIXED(a);
    const TUBE_JOINT_DATA& tj = engine().tube_joint;
    test::expect_hand_value(tj.word(5), 0.75);
    test::expect_hand_value(tj.word(898), 0.75);
    const FIXED_TS_RESULTS& f = *engine().fixed_ts_results;
    using F = FIXED_TS_RESULTS;
    const int p = engine().uhx_fixed_results.governing_pass[0];
    float largest = 0;
    for (int pass = 1; pass <= 2; ++pass)
        for (int c = 1; c <= 13; ++c) {
            const float stress = std::max(std::abs(f.at(F::SigmaTFtMin, 1, c, pass)),
                                          std::abs(f.at(F::SigmaTFtMax, 1, c, pass)));
            const float load = tj.word(323 + uhx_cell(1, 1, c, pass));
            EXPECT_NEAR(load, 0.1398797 * stress, 1e-5 * load + 1e-4) << c << " " << pass;
            if (pass == p) largest = std::max(largest, load);
        }
    EXPECT_GT(largest, 0.0f);
    EXPECT_FLOAT_EQ(tj.word(22), largest);  // W of the joint
    test::expect_hand_value(tj.word(1), 0.1398797);
    test::expect_hand_value(tj.word(44), 1678.557);  // LA of row 1
    test::expect_hand_value(tj.word(54), 2098.196);  // LB of row 1
    EXPECT_FLOAT_EQ(tj.word(4), 0.75f);              // fy passed: the capped ratio
    // The current component is the caller's again.
    EXPECT_FLOAT_EQ(RC(10), 0.0f);
    // The rear tubesheet writes its own loads but checks no joint.
    UhxFixedArgs r = args(12);
    B_UHX_FIXED(r);
    EXPECT_FLOAT_EQ(tj.word(22), largest);
    EXPECT_GT(tj.word(323 + uhx_cell(1, 2, 3, 1)), 0.0f);
}

// T' of the operating cases from the plain plate of the ligament model
// (films hs = 100, ht = 200 Btu/(h ft2 F), no tubesheet material: k = 30
// Btu/(h ft F)), given h = 2 in: L = 2/12 ft, k/L = 180, Bi = ht/(k/L) =
// 1.111111, r = ht/hs = 2. Case 7: Ts = 200, Tt = 220 F, dT = -20:
//   shell face 220 - 20/(1 + 2/2.111111) = 209.7297
//   tube face  220 - 20/(1.111111 + 1 + 2) = 215.1351 -> T' = 215.1351 F
// Design case 3 keeps the call's T' (the tubesheet design temperature 300
// F); with input item 138 = 1 case 7 keeps it too. alpha' is item 1299.
TEST_F(UhxFixedDesign, TPrimeFromThePlainPlateFaces) {
    // The tubes of the ligament cells (the plain plate does not use them).
    ZOD(38) = 0.75f;
    ZTKS(38) = 0.065f;
    ZDIMA(38) = 1;
    ZDIMC(38) = 1;
    for (float item138 : {0.0f, 1.0f}) {
        X(164) = 100;
        X(165) = 200;
        X(1299) = 6.8f;
        X(138) = item138;
        for (int shown : {7, 3}) {
            SCOPED_TRACE(testing::Message() << "item 138 " << item138 << " case " << shown);
            X(295) = static_cast<float>(shown);
            ZTYP(130) = 0;
            UhxFixedArgs a = args();
            a.given_thickness = 2;
            B_UHX_FIXED(a);
            ASSERT_FLOAT_EQ(record_word(120, 61), 2.0f);
            const double want = shown == 7 && item138 == 0 ? 215.1351 : 300.0;
            EXPECT_NEAR(record_word(120, 156), want, 1e-3);
            test::expect_hand_value(record_word(120, 90), 6.8e-6);
            test::expect_hand_value(record_word(120, 94), 6.8e-6);
        }
    }
}

// A tubesheet material whose stress table (Table 1A, note T1) makes its
// allowable stresses time-dependent above 700 F. With Pt = 380 psi the
// channel of the 3 in plate is over 1.5 Sc in case 1 and, at 650 F, gets the
// elastic-plastic correction (factc below 1); at a tubesheet design
// temperature of 750 F (>= 700 F) note 750 goes to the tubesheet and no
// case is corrected (facts = factc = 1 everywhere).
TEST_F(UhxFixedDesign, TimeDependentTubesheetGetsNoPlasticCorrection) {
    struct Fetch {
        Fetch() { set_mat_prop_fetch(&test::fake_fetch); }
        ~Fetch() {
            set_mat_prop_fetch(nullptr);
            test::fake_materials().clear();
        }
    } fetch;
    test::set_material(5, {{29, 1}, {20, 56000}, {21, 70000}});
    test::set_notes(5, "T1");
    RC(71) = 380;
    using F = FIXED_TS_RESULTS;
    const FIXED_TS_RESULTS& f = *engine().fixed_ts_results;
    for (float temperature : {650.0f, 750.0f}) {
        SCOPED_TRACE(testing::Message() << "tubesheet at " << temperature);
        UhxFixedArgs a = args();
        a.tubesheet_material = 5;
        a.tubesheet_temp = temperature;
        a.given_thickness = 3;
        B_UHX_FIXED(a);
        float smallest = 1;
        for (int pass = 1; pass <= 2; ++pass)
            for (int c = 1; c <= 13; ++c)
                smallest =
                    std::min({smallest, f.at(F::Facts, 1, c, pass), f.at(F::Factc, 1, c, pass)});
        if (temperature < 700) {
            EXPECT_LT(smallest, 1.0f);
            EXPECT_GT(f.at(F::Factc, 1, 1, 1), 0.9f);
            EXPECT_LT(f.at(F::Factc, 1, 1, 1), 1.0f);
        } else {
            EXPECT_EQ(smallest, 1.0f);
        }
    }
    EXPECT_TRUE(has_message(750));
}

// Sweep 2 with the flexible-joint alternative: a flanged-and-flued joint
// (type 91) with a material, taken as flexible (array 16 of component 119 =
// 2), given h = 3 in (a check). No corrosion: in both passes Ds = Dj = 31
// in, as = 15.5, Do = 30 in, rho_s^2 = (Dj/Do)^2 = 1.0677778, so
//   Pe' = Ps (1 - (1.0677778 + 1.0677778)/2) - Pt = -0.0677778 Ps - Pt:
//   case 1 (Ps = 0, Pt = 300): -300; case 2 (150, 0): -10.166667;
//   case 3 (150, 300): -310.16667 psi; case 4 (0, 0): none.
// Sweep 2 takes Pe' as Pe (record word 107 of its snapshots too); sweep 1
// keeps the rigid-joint Pe and no Pe'; the operating cases of sweep 2 repeat
// sweep 1.
TEST_F(UhxFixedDesign, FlexibleJointSweepTakesPePrime) {
    ZMAT(117) = 1109;
    ZTYP(117) = 91;
    A(16, 119) = 2;
    UhxFixedArgs a = args();
    a.given_thickness = 3;
    B_UHX_FIXED(a);
    using U = UHX_FIXED_RESULTS;
    using F = FIXED_TS_RESULTS;
    const U& u = engine().uhx_fixed_results;
    const F& f = *engine().fixed_ts_results;
    const double pe_prime[] = {-300.0, -10.166667, -310.16667, 0.0};
    for (int pass = 1; pass <= 2; ++pass) {
        for (int c = 1; c <= 4; ++c) {
            SCOPED_TRACE(testing::Message() << "case " << c << " pass " << pass);
            test::expect_hand_value(u.at(U::PePrime, 1, c, pass, 2), pe_prime[c - 1]);
            EXPECT_EQ(u.at(U::PePrime, 1, c, pass, 1), 0.0f);
            if (c == 4) continue;
            test::expect_hand_value(u.at(U::Pe, 1, c, pass, 2), pe_prime[c - 1]);
            test::expect_hand_value(f.at(F::Pe, 1, c, pass, 2), pe_prime[c - 1]);
            EXPECT_GT(std::abs(u.at(U::Pe, 1, c, pass, 1) - pe_prime[c - 1]), 1.0);
        }
        for (int c = 5; c <= 13; ++c) {
            EXPECT_EQ(f.at(F::Pe, 1, c, pass, 2), f.at(F::Pe, 1, c, pass, 1)) << c;
            EXPECT_EQ(f.at(F::SigmaS, 1, c, pass, 2), f.at(F::SigmaS, 1, c, pass, 1)) << c;
        }
    }
    // The snapshots of sweep 2 (record word 107 = Pe) and its tube loads.
    UHX_SNAPSHOTS& snap = *engine().uhx_snapshots;
    test::expect_hand_value(snap.at(107, 3, 2, 1, 1), -310.16667);
    EXPECT_GT(engine().tube_joint.word(323 + uhx_cell(2, 1, 3, 1)), 0.0f);
    // The stored record names the sweep it shows.
    EXPECT_FLOAT_EQ(record_word(120, 263), static_cast<float>(u.governing_sweep[0]));
}

// Dj is the joint's inside diameter from EXJ_DIAMETERS, not Ds: the
// corroded pass takes the outer cylinder's corroded ID (word 4, 33 in), the
// new pass its new ID (word 3, 34 in). Ds = 31, Do = 30 in, rho_s^2 =
// 1.0677778 as above:
//   pass 1: (Dj/Do)^2 = 1089/900 = 1.21, Pe' = Ps (1 - (1.0677778 +
//     1.21)/2) - Pt = -0.1388889 Ps - Pt: case 2 (Ps = 150): -20.833333,
//     case 3 (150, 300): -320.83333 psi;
//   pass 2: (Dj/Do)^2 = 1156/900 = 1.2844444, Pe' = -0.1761111 Ps - Pt:
//     case 2: -26.416667, case 3: -326.41667 psi;
//   case 1 (Ps = 0): -300 psi in both.
TEST_F(UhxFixedDesign, FlexibleJointTakesTheJointInsideDiameter) {
    ZMAT(117) = 1109;
    ZTYP(117) = 91;
    A(16, 119) = 2;
    EXJ_DIAMETERS& d = engine().exj_diameters;
    d.word(1) = d.word(2) = 31;
    d.word(3) = 34;
    d.word(4) = 33;
    UhxFixedArgs a = args();
    a.given_thickness = 3;
    B_UHX_FIXED(a);
    using U = UHX_FIXED_RESULTS;
    const U& u = engine().uhx_fixed_results;
    const double pe_prime[2][3] = {{-300.0, -20.833333, -320.83333},
                                   {-300.0, -26.416667, -326.41667}};
    for (int pass = 1; pass <= 2; ++pass)
        for (int c = 1; c <= 3; ++c) {
            SCOPED_TRACE(testing::Message() << "case " << c << " pass " << pass);
            test::expect_hand_value(u.at(U::PePrime, 1, c, pass, 2), pe_prime[pass - 1][c - 1]);
            test::expect_hand_value(u.at(U::Pe, 1, c, pass, 2), pe_prime[pass - 1][c - 1]);
        }
}

// A type-96 joint (component 116, item 1715 = 25 %): record words 282 =
// (1 - 25/100) Ds = 0.75 x 31 = 23.25 in and 283 = 25; the shell's membrane
// stress of every case is taken over (ts + 23.25) ts = 11.875 in2 in place
// of (2 as + ts) ts = 31.5 x 0.5 = 15.75 in2 while Pe stays (it does not
// depend on the shell stresses): sigma_s,m grows by 15.75/11.875 =
// 1.3263158.
TEST_F(UhxFixedDesign, TypeNinetySixJointReducesTheShellDiameter) {
    using F = FIXED_TS_RESULTS;
    const F& f = *engine().fixed_ts_results;
    UhxFixedArgs a = args();
    a.given_thickness = 3;
    B_UHX_FIXED(a);
    std::array<float, 14> plain{}, pe{};
    for (int c = 1; c <= 13; ++c) {
        plain[static_cast<std::size_t>(c)] = f.at(F::SigmaSm, 1, c, 1, 1);
        pe[static_cast<std::size_t>(c)] = f.at(F::Pe, 1, c, 1, 1);
    }
    EXPECT_EQ(record_word(120, 282), 0.0f);
    ZMAT(116) = 1109;
    ZTYP(116) = 96;
    X(1715) = 25;
    B_UHX_FIXED(a);
    EXPECT_FLOAT_EQ(record_word(120, 282), 23.25f);
    EXPECT_FLOAT_EQ(record_word(120, 283), 25.0f);
    for (int c : {1, 2, 3, 5, 7}) {
        SCOPED_TRACE(testing::Message() << "case " << c);
        const auto i = static_cast<std::size_t>(c);
        EXPECT_EQ(f.at(F::Pe, 1, c, 1, 1), pe[i]);
        EXPECT_GT(std::abs(plain[i]), 1.0f);
        EXPECT_NEAR(f.at(F::SigmaSm, 1, c, 1, 1), plain[i] * 1.3263158,
                    1e-5 * std::abs(plain[i]) + 1e-3);
    }
}

// With the radial expansion option (input item 1610 = 2) Pe' is kept for
// the report only: sweep 2 repeats sweep 1's Pe.
TEST_F(UhxFixedDesign, FlexibleJointWithRadialOptionKeepsPe) {
    ZMAT(117) = 1109;
    ZTYP(117) = 91;
    A(16, 119) = 2;
    X(1610) = 2;
    UhxFixedArgs a = args();
    a.given_thickness = 3;
    B_UHX_FIXED(a);
    using U = UHX_FIXED_RESULTS;
    const U& u = engine().uhx_fixed_results;
    test::expect_hand_value(u.at(U::PePrime, 1, 3, 1, 2), -310.16667);
    EXPECT_EQ(u.at(U::Pe, 1, 3, 1, 2), u.at(U::Pe, 1, 3, 1, 1));
}

// Without the flexible joint (a rigid joint, or a MAWP call) sweep 2 is
// sweep 1 again, case for case, and the thickness is that of sweep 1.
TEST_F(UhxFixedDesign, RigidJointSweepTwoRepeatsSweepOne) {
    UhxFixedArgs a = args();
    B_UHX_FIXED(a);
    using F = FIXED_TS_RESULTS;
    using U = UHX_FIXED_RESULTS;
    const F& f = *engine().fixed_ts_results;
    const U& u = engine().uhx_fixed_results;
    for (int pass = 1; pass <= 2; ++pass)
        for (int c = 1; c <= 13; ++c) {
            for (F::Array v : {F::Pe, F::Sigma, F::Tau, F::SigmaT, F::SigmaS, F::SigmaC, F::Hb})
                EXPECT_EQ(f.at(v, 1, c, pass, 2), f.at(v, 1, c, pass, 1)) << c << " " << pass;
            EXPECT_EQ(u.at(U::PePrime, 1, c, pass, 2), 0.0f);
            // Sweeps 3 and 4 are not run.
            EXPECT_EQ(f.at(F::Pe, 1, c, pass, 3), 0.0f);
        }
    EXPECT_EQ(u.governing_sweep[0], 1);
    EXPECT_FLOAT_EQ(record_word(120, 263), 1.0f);
}

// The design loop is driven by both sweeps: with the flexible joint the
// thickness found meets every check of both sweeps, and one step less,
// given, fails one.
TEST_F(UhxFixedDesign, FlexibleJointSweepDrivesTheDesign) {
    UhxFixedArgs rigid = args();
    B_UHX_FIXED(rigid);
    ZMAT(117) = 1109;
    ZTYP(117) = 91;
    A(16, 119) = 2;
    UhxFixedArgs a = args();
    B_UHX_FIXED(a);
    const UHX_FIXED_RESULTS& u = engine().uhx_fixed_results;
    // Case 1 of sweep 2 carries Pe' = -Pt = -300 psi, more than the rigid
    // joint's case-1 Pe (-226 psi on the like plate of the case tests): it
    // governs and asks for more plate.
    EXPECT_EQ(u.governing_sweep[0], 2);
    EXPECT_EQ(u.governing_case[0], 1);
    EXPECT_GT(a.thickness_used, rigid.thickness_used);
    for (int pass = 1; pass <= 2; ++pass)
        for (int sweep = 1; sweep <= 2; ++sweep) EXPECT_FALSE(any_stored_failure(1, pass, sweep));
    UhxFixedArgs b = args();
    b.given_thickness = a.thickness_used - 0.0625f;
    B_UHX_FIXED(b);
    EXPECT_TRUE(has_message(151));
}
}  // namespace
}  // namespace hx
