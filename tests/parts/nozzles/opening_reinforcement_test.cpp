// The reinforcement driver for one opening, from hand-built host and neck
// records: the host wall it counts, the tr of an opening in the spherical
// portion of a head (UG-37(a)), the set-up messages and an opening whose
// areas balance at no pressure.
#include "parts/nozzles/opening_reinforcement.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/access.h"
#include "data/engine_state.h"
#include "material/mat_prop_hook.h"
#include "parts/nozzles/opening_mawp.h"
#include "parts/nozzles/pad_record.h"

namespace hx {
namespace {

// Every material allows 20000 psi and is a plate (form code 50), but
// material 2, a pipe (form code 1), and material 3, a forging (form code
// 120); no material names a replacement.
constexpr float kPipe = 2, kForging = 3;
void fetch(int64_t kind, float code, float&, float, float) {
    MATERIAL_STATE& r = engine().material;
    r.result.fill(0.0f);
    if (kind == 5 && code > 0) r.result(1) = 20000.0f;
    if (kind == 1) r.result(4) = code == kPipe ? 1.0f : code == kForging ? 120.0f : 50.0f;
    if (kind == 11 || kind == 12) r.result(1) = code;
}

constexpr int64_t kNeck = 61, kPad = 91;

class OpeningDriver : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_run_state(engine());
        set_mat_prop_fetch(&fetch);
        RC(rc::LENGTH_FACTOR) = 1;
        RC(1) = 0.0625f;  // plate increment
        RC(11) = 1;       // US customary units
        RC(70) = 150;     // shell-side design pressure, psi
        ZMAT(kNeck) = 1;
        ZOD(kNeck) = 6.625f;
        ZTKS(kNeck) = 0.432f;
        neck.fill(0.0f);
        host.fill(0.0f);
        // NPS 6 Sch 80 neck, no corrosion allowance: d = 6.625 - 2 x 0.432
        // = 5.761 in, trn 0.03 in, Sn = 20000 psi.
        neck(1) = 5.761f;
        neck(4) = 0.432f;
        neck(5) = 6.625f;
        neck(9) = 20000;
        neck(10) = 0.03f;
    }
    void TearDown() override {
        set_mat_prop_fetch(nullptr);
        reset_run_state(engine());
    }
    bool emitted(int64_t component, int64_t number) {
        const MESSAGE_MEMORY& m = engine().messages;
        for (int i = 1; i <= 50 && m.component(i) != 0; ++i)
            if (m.component(i) == component && m.number(i) == number) return true;
        return false;
    }
    float record(int n) { return engine().records.write.word(n); }
    // The neck in the shell (host 1, location 3): 24 in ID, 24.5 in OD, t =
    // 0.5 in, c = 0.125 in, Sv = 20000 psi, the host's required thickness tr.
    void shell_host(float tr) {
        ZDIMF(kNeck) = 1;
        ZNO(kNeck) = 3;
        ZOD(1) = 24.5f;
        host(1) = 24;
        host(4) = 0.5f;
        host(5) = 24.5f;
        host(9) = 20000;
        host(10) = tr;
        host(13) = 0.125f;
    }
    RecordBlock host, neck;
};

// A 2:1 ellipsoidal front head, 48 in ID (host word 1), 49 in OD, t = 0.5
// in, c = 0.125 in, 150 psi, S = 20000 psi, E = 1:
//   whole head, UG-32(d): tr = P D / (2 S E - 0.2 P) = 7200 / 39970 = 0.180135 in;
//   spherical portion, UG-37(a)(1), K1 = 0.9: tr = P K1 D / (2 S E - 0.2 P)
//     = 6480 / 39970 = 0.162122 in, left by the head as word 16 with c and
//     the outside allowance of word 48 (0.0625 in): 0.349622 in.
//   d = 5.761 in, tav = 0.5 - 0.125 = 0.375 in, tna = 0.432 in;
//   L = max(d, tav + tna + d/2) = max(5.761, 3.6875) = 5.761 in, the usable
//   limit (no neighbour).
//   Spherical portion when the offset e + L < 0.8 x 49 / 2 = 19.6 in:
//     e = 12 in: 17.761 in, inside: tr = 0.349622 - 0.0625 - 0.125 = 0.162122 in,
//       A1 = (2L - d)(tav - tr) = 5.761 x 0.212878 = 1.226393 in2;
//     e = 14 in: 19.761 in, outside: tr = 0.180135 in,
//       A1 = 5.761 x 0.194865 = 1.122617 in2.
//   A forged neck (form code 120) under flange type 48 is of nozzle kind 1,
//   whose usable limit is 0: at e = 14 in H = 14 in < 19.6 in, inside.
TEST_F(OpeningDriver, SphericalPortionOfAnEllipsoidalHeadTakesItsOwnTr) {
    struct Case {
        float offset, tr, A1;
        bool forged;
    };
    for (const Case c :
         {Case{12, 0.162122f, 1.226393f, false}, Case{14, 0.180135f, 1.122617f, false},
          Case{14, 0.162122f, 1.226393f, true}}) {
        SetUp();
        if (c.forged) ZMAT(kNeck) = kForging;
        ZTYP(kNeck) = 48;
        ZDIMF(kNeck) = 5;
        ZNO(kNeck) = 1;
        ZOD(5) = 49;
        ZDIMH(kNeck - 10) = c.offset;
        host(1) = 48;
        host(4) = 0.5f;
        host(5) = 49;
        host(9) = 20000;
        host(10) = 0.180135f;
        host(13) = 0.125f;
        host(15) = 2;
        host(16) = 0.349622f;
        host(17) = 1;
        host(48) = 0.0625f;
        B_NOZ_REINF_DRIVER(kNeck, kPad, 0, host, neck);
        EXPECT_NEAR(record(pad::TR), c.tr, 1e-5) << "offset " << c.offset;
        EXPECT_NEAR(record(pad::A1), c.A1, 2e-5) << "offset " << c.offset;
    }
}

// Nozzle kind 1 in a 48 in ID shell, t = 0.5 in, c = 0 (tav = 0.5 in),
// tr = 0.18 in, the NPS 6 Sch 80 neck (d = 5.761 in, tna = 0.432 in):
//   L = max(d, tav + tna + d/2) = max(5.761, 3.8125) = 5.761 in
//   A = d tr = 1.036980 in2, A1 = (2L - d)(tav - tr) = 5.761 x 0.32
//     = 1.843520 in2 >= A: adequate as found (not exempt: d > 2 3/8 in
//     with tav > 3/8 in), so a plate neck gets no pad.
// The forged neck of kind 1 gets the default pad te = 2.5 (t - c) = 1.25 in
// (= 2.5 tav, hl = min(2.5 tav, 2.5 tna + te) = 1.25 in) and is sized all
// the same: the minimum pad width 2 in (run-control cell 14) gives
//   Dp = d + 2 + 2 tna = 5.761 + 2 + 0.864 = 8.625 in (a multiple of 1/16 in)
//   A5 = (Dp - 2 tna - d) fr4 te' = 2 x 1 x 1.25 = 2.5 in2.
TEST_F(OpeningDriver, ForgedNeckOfKindOneGetsItsDefaultPad) {
    for (const bool forged : {false, true}) {
        SetUp();
        RC(14) = 2;
        ZMAT(kNeck) = forged ? kForging : 1;
        ZTYP(kNeck) = 48;
        ZDIMF(kNeck) = 1;
        ZNO(kNeck) = 3;
        ZOD(1) = 49;
        ZMAT(kPad) = 1;
        host(1) = 48;
        host(4) = 0.5f;
        host(5) = 49;
        host(9) = 20000;
        host(10) = 0.18f;
        EXPECT_TRUE(B_NOZ_REINF_DRIVER(kNeck, kPad, 0, host, neck)) << forged;
        EXPECT_NEAR(record(pad::REQUIRED), 1.03698f, 1e-5) << forged;
        EXPECT_NEAR(record(pad::A1), 1.84352f, 1e-5) << forged;
        EXPECT_FLOAT_EQ(record(pad::PAD_THICKNESS), forged ? 1.25f : 0.0f) << forged;
        EXPECT_FLOAT_EQ(record(pad::PAD_DIAMETER), forged ? 8.625f : 0.0f) << forged;
        EXPECT_NEAR(record(pad::A5), forged ? 2.5f : 0.0f, 1e-5) << forged;
        EXPECT_FLOAT_EQ(record(pad::HL), forged ? 1.25f : 1.08f) << forged;
    }
}

// Run-control cell 152 = 1 makes the pad as thick as the host wall. The
// 24 in shell, t = 0.5 in, c = 0.125 in, tr = 0.3 in (as in the final
// judgement below: A = 1.728300 in2, A1 = 0.432075, A2 = 0.753750 in2), no
// pad given, pad te = t = 0.5 in (te' = 0.5 <= hl = 0.9375 in):
//   neck fillet 0.357143 in, te + w = 0.857 <= hl: A41 = 0.127551 in2
//   without width (the outer pad fillet is sized after the pad):
//   0.432075 + 0.753750 + 0.127551 = 1.313376 in2
//   width (1.728300 - 1.313376)/0.5 = 0.829848 in, Dp = 5.761 + 0.829848 +
//   0.864 = 7.454848 -> 7.5 in (1/16 in), A5 = 0.875 x 0.5 = 0.4375 in2;
//   with the outer pad fillet 0.5 min(0.75, 0.5, 0.375)/0.7 = 0.267857 in,
//   A42 = 0.071747 in2: sum 1.822623 >= 1.728300 in2.
// Without the setting the pad starts at the plate increment and is 0.125 in
// thick (as the test below finds for a given 0.0625 in).
TEST_F(OpeningDriver, PadAsThickAsTheHostByRunControl) {
    for (const bool host_thick : {false, true}) {
        SetUp();
        RC(152) = host_thick ? 1.0f : 0.0f;
        ZDIMF(kNeck) = 1;
        ZNO(kNeck) = 3;
        ZOD(1) = 24.5f;
        ZMAT(kPad) = 1;
        host(1) = 24;
        host(4) = 0.5f;
        host(5) = 24.5f;
        host(9) = 20000;
        host(10) = 0.3f;
        host(13) = 0.125f;
        B_NOZ_REINF_DRIVER(kNeck, kPad, 0, host, neck);
        EXPECT_FLOAT_EQ(record(pad::PAD_THICKNESS), host_thick ? 0.5f : 0.125f) << host_thick;
        if (host_thick) {
            EXPECT_FLOAT_EQ(record(pad::PAD_DIAMETER), 7.5f);
            EXPECT_NEAR(record(pad::A5), 0.4375f, 1e-6);
        }
    }
}

// A pipe shell whose corrosion allowance eats the wall left after the mill
// under-tolerance: t = 0.25 in, under-tolerance 0.125 t = 0.03125 in (host
// word 43), c = 0.21875 in, so tav = 0.25 - 0.03125 - 0.21875 = 0. Then at
// every pressure P > 0, with tr(P) > 0:
//   A1 = (2L - d)(tav - tr(P)) < 0, A2's first term 5 (tna - trn) fr2 tav = 0,
//   hl = min(2.5 tav, ...) = 0 so the weld counts nothing,
//   and A = d tr(P) > 0: no pressure balances the areas, the MAWP is 0.
// The opening says it fails (717, value 0 against 150 psi) and its MAWP
// entry is the least positive pressure, below every other part's.
// New and cold (c = 0) tav = 0.21875 in carries a positive pressure.
TEST_F(OpeningDriver, OpeningBalancingAtNoPressureFailsWithItsEntry) {
    ZDIMF(kNeck) = 1;
    ZNO(kNeck) = 3;
    ZOD(1) = 24.5f;
    host(1) = 24;
    host(4) = 0.25f;
    host(5) = 24.5f;
    host(9) = 20000;
    host(10) = 0.0921f;
    host(13) = 0.21875f;
    host(43) = 0.03125f;
    EXPECT_FALSE(B_NOZ_REINF_DRIVER(kNeck, kPad, 0, host, neck));
    EXPECT_EQ(record(pad::MAWP_HOT), 0.0f);
    EXPECT_GT(record(pad::MAWP_COLD), 150.0f);
    EXPECT_TRUE(emitted(kPad, kMsgOpeningMawpBelow));
    EXPECT_EQ(engine().mawp.value(3, kPad), kNoBalancePressure);
    EXPECT_FLOAT_EQ(engine().mawp.value(6, kPad), record(pad::MAWP_COLD));
}

// The set-up messages, each against the opening's pad:
//   a host of 6 in OD round a 6.625 in neck: 295;
//   a given pad of 6 in OD round the same neck: 297;
//   a given pad of 14 in OD with L = 5.761 in < 14 / 2: 170;
//   a given pad 1.5 in thick on t = 0.5 in, c = 0.125 in:
//     hl = min(2.5 x 0.375, 2.5 x 0.432 + 1.5) = 0.9375 in < 1.5 in: 171;
//   an inward projection of 1 in on a 0.432 in neck with cn = 0.25 in:
//     tn - 2 cn = -0.068 in: 489.
TEST_F(OpeningDriver, SetUpMessages) {
    struct Case {
        float host_od, pad_od, pad_t, projection, cn;
        int64_t message;
    };
    for (const Case c : {Case{6, 0, 0, 0, 0, kMsgHostNarrowerThanNeck},
                         Case{24.5f, 6, 0.375f, 0, 0, kMsgPadNarrowerThanNeck},
                         Case{24.5f, 14, 0.375f, 0, 0, kMsgLimitInsidePad},
                         Case{24.5f, 10, 1.5f, 0, 0, kMsgPadBeyondHl},
                         Case{24.5f, 0, 0, 1, 0.25f, kMsgProjectionCorroded}}) {
        SetUp();
        ZDIMF(kNeck) = 1;
        ZNO(kNeck) = 3;
        ZOD(1) = c.host_od;
        ZMAT(kPad) = 1;
        ZOD(kPad) = c.pad_od;
        ZTKS(kPad) = c.pad_t;
        ZDIMD(kPad) = c.projection;
        neck(13) = c.cn;
        host(1) = 24;
        host(4) = 0.5f;
        host(5) = c.host_od;
        host(9) = 20000;
        host(10) = 0.0921f;
        host(13) = 0.125f;
        B_NOZ_REINF_DRIVER(kNeck, kPad, 0, host, neck);
        EXPECT_TRUE(emitted(kPad, c.message)) << "message " << c.message;
    }
}

// The same neck in a 24 in shell, t = 0.5 in, c = 0.125 in (tav = 0.375
// in), with tr = 0.3 in, fr = 1, no inward projection:
//   L = max(d, tav + tna + d/2) = max(5.761, 3.6875) = 5.761 in
//   A  = d tr = 5.761 x 0.3 = 1.728300 in2
//   A1 = (2L - d)(tav - tr) = 5.761 x 0.075 = 0.432075 in2
//   hl = min(2.5 x 0.375, 2.5 x 0.432) = 0.9375 in
//   A2 = min(5 x 0.402 x 0.375, 5 x 0.402 x 0.432, 2 x 0.402 x 0.9375) = 0.753750 in2
//   UW-16 fillet: tmin = min(0.75, 0.375, 0.432) = 0.375, throat 0.25, leg
//     0.357143 in, A41 = 0.127551 in2; sum = 1.313376 in2 < A: short.
// A given pad 0.25 in thick and 7 in across:
//   A5 = (7 - 2 x 0.432 - 5.761) x 0.25 = 0.093750 in2; outer pad fillet
//   0.5 x min(0.75, 0.25, 0.375) / 0.7 = 0.178571 in, A42 = 0.031888 in2;
//   sum = 1.313376 + 0.093750 + 0.031888 = 1.439014 in2 < 1.728300: 85.
//   (The welds carry W = (A - A1 + 2 tna (tav - tr)) Sv = 27216 lb, below
//   every path strength, so no weld grows.)
// A given pad thickness of 0.0625 in without a diameter: the widest pad,
//   2L = 11.522 in, adds (11.522 - 0.864 - 5.761) x 0.0625 = 0.306063 in2,
//   1.619439 in2 < A; at 0.125 in it adds 0.612125 in2, 1.925501 in2 >= A:
//   the pad must be 0.125 in, thicker than given: 611.
// A neck projecting 2 in outward reaches beyond hl = 0.9375 in: 169 (with
// tr = 0.0921 in, adequate as found); one projecting 0.5 in counts to 0.5 in.
TEST_F(OpeningDriver, FinalJudgementMessages) {
    const auto shell = [&](float tr) { shell_host(tr); };
    shell(0.3f);
    ZMAT(kPad) = 1;
    ZTKS(kPad) = 0.25f;
    ZOD(kPad) = 7;
    EXPECT_FALSE(B_NOZ_REINF_DRIVER(kNeck, kPad, 0, host, neck));
    EXPECT_TRUE(emitted(kPad, kMsgAreaShort));
    EXPECT_NEAR(record(pad::SUM), 1.439014f, 2e-5);
    EXPECT_NEAR(record(pad::REQUIRED), 1.7283f, 1e-5);
    EXPECT_FALSE(emitted(kPad, kMsgGivenPadThin));

    // The job asks for a thicker neck in place of a pad (column 18 of 28
    // = 2), but the pad is given: on a pipe neck its A5 = 0.093750 in2
    // remains beside the thickening: 714.
    SetUp();
    shell(0.3f);
    ZMAT(kNeck) = kPipe;
    A(18, 28) = 2;
    ZMAT(kPad) = 1;
    ZTKS(kPad) = 0.25f;
    ZOD(kPad) = 7;
    B_NOZ_REINF_DRIVER(kNeck, kPad, 0, host, neck);
    EXPECT_TRUE(emitted(kPad, kMsgThickNeckPad));
    EXPECT_NEAR(record(pad::A5), 0.09375f, 1e-6);

    SetUp();
    shell(0.3f);
    ZMAT(kPad) = 1;
    ZTKS(kPad) = 0.0625f;
    B_NOZ_REINF_DRIVER(kNeck, kPad, 0, host, neck);
    EXPECT_TRUE(emitted(kPad, kMsgGivenPadThin));
    EXPECT_FLOAT_EQ(record(pad::PAD_THICKNESS), 0.125f);
    EXPECT_FALSE(emitted(kPad, kMsgAreaShort));

    for (const float reach : {2.0f, 0.5f}) {
        SetUp();
        shell(0.0921f);
        A(27, kNeck) = reach;
        EXPECT_TRUE(B_NOZ_REINF_DRIVER(kNeck, kPad, 0, host, neck));
        EXPECT_EQ(emitted(kPad, kMsgProjectionBeyondHl), reach > 0.9375f) << reach;
        EXPECT_FLOAT_EQ(record(pad::HL), std::min(reach, 0.9375f)) << reach;
    }
}

// UW-16(c): the neck's fillet against tc on the nominal walls of the shell
// (t = 0.5 in) and the neck (tn = 0.432 in): tmin = 0.432, tc = min(0.25,
// 0.3024) = 0.25 in. The calculation's own fillet is 0.25 / 0.7 = 0.357143
// in (throat 0.25): the check is met (state 1), no message. A given fillet
// of 0.3 in (ZDIME of the pad) has a throat of 0.21 < 0.25: state 2 and
// Warning 492 with the throat and its least size. Under the VIII-2 4.5
// route (item 1736 = 2) no such check is made (state 0).
TEST_F(OpeningDriver, NeckFilletAgainstItsLeastSizeOfUw16) {
    const auto shell = [&]() { shell_host(0.0921f); };
    shell();
    B_NOZ_REINF_DRIVER(kNeck, kPad, 0, host, neck);
    EXPECT_NEAR(record(pad::NECK_WELD), 0.357143, 1e-6);
    EXPECT_FLOAT_EQ(record(pad::UW16_TMIN), 0.432f);
    EXPECT_FLOAT_EQ(record(pad::UW16_TC), 0.25f);
    EXPECT_NEAR(record(pad::UW16_THROAT), 0.25, 1e-6);
    EXPECT_FLOAT_EQ(record(pad::UW16_VERDICT), 1.0f);
    EXPECT_FALSE(emitted(kPad, kMsgWeldBelowUw16));

    SetUp();
    shell();
    ZDIME(kPad) = 0.3f;
    B_NOZ_REINF_DRIVER(kNeck, kPad, 0, host, neck);
    EXPECT_FLOAT_EQ(record(pad::NECK_WELD), 0.3f);
    EXPECT_NEAR(record(pad::UW16_THROAT), 0.21, 1e-6);
    EXPECT_FLOAT_EQ(record(pad::UW16_VERDICT), 2.0f);
    EXPECT_TRUE(emitted(kPad, kMsgWeldBelowUw16));

    SetUp();
    shell();
    X(1736) = 2;
    B_NOZ_REINF_DRIVER(kNeck, kPad, 0, host, neck);
    EXPECT_EQ(record(pad::UW16_VERDICT), 0.0f);
}

// The opening new and cold: the shell inlet of bem-fixed-us, corroded d =
// 6.011 in with c = cn = 0.125 in, t = 0.375 in, tn = 0.432 in:
//   d = 6.011 - 2 x 0.125 = 5.761 in; L = max(5.761, 2.8805 + 0.432 + 0.375)
//   = 5.761 in (the corroded L of 6.011 in would count 0.25 in of shell more
//   on each side); a given limit of 5 in below it holds;
//   a large opening's L' = max(0.75 x 5.761, 3.6875) = 4.320750 in.
TEST_F(OpeningDriver, NewAndColdOpeningTakesItsOwnLimits) {
    OpeningInput in;
    in.d = 6.011f;
    in.Do = 6.625f;
    in.t = 0.375f;
    in.tn = 0.432f;
    in.c = in.cn = 0.125f;
    in.L = 6.011f;
    const OpeningInput fresh = uncorroded_opening(in, host, {});
    EXPECT_FLOAT_EQ(fresh.c, 0.0f);
    EXPECT_FLOAT_EQ(fresh.cn, 0.0f);
    EXPECT_NEAR(fresh.d, 5.761, 1e-5);
    EXPECT_NEAR(fresh.L, 5.761, 1e-5);
    EXPECT_EQ(fresh.large_limit, 0.0f);
    EXPECT_FLOAT_EQ(uncorroded_opening(in, host, {5.0f, 0.0f}).L, 5.0f);
    in.large_limit = 4.5f;
    EXPECT_NEAR(uncorroded_opening(in, host, {}).large_limit, 4.320750, 1e-5);
}

// An opening in a flat cover under the VIII-2 4.5 route (item 1736 = 2):
// the method has no rule for the host (type code 4), Warning 997 says so,
// and the area replacement of UG-39 that ran in its place rates the
// opening; it is not left unrated. Cover 30 in OD (29 in ID), t = 2 in, no
// corrosion allowance, tr = 1.0 in at 150 psi (UG-34: tr grows with
// sqrt(P)); the fixture's neck (d = 5.761, tn = 0.432 in, trn = 0.03 in,
// S = 20000 psi everywhere: fr1 = 1); L = max(5.761, 2 + 0.432 + 2.8805)
// = 5.761 in; hl = min(5, 1.08) = 1.08 in; fillet 0.25 / 0.7 in (tmin =
// 0.432, tc = 0.25), A41 = 0.127551 in2.
//   A = 0.5 d tr = 2.8805 tr (UG-39(b)(1)); A1 = (2L - d)(t - tr) =
//   5.761 (2 - tr); A2 = 2 (tn - trn) hl = 2.16 (0.432 - trn); trn(P) on
//   the neck's outside radius (Appendix 1-1, which fits trn = 0.03 in at 150
//   psi better than the inside one): Ro' = 0.03 x 20060 / 150 = 4.012 in,
//   trn(P) = 4.012 P / (20000 + 0.4 P)
//   P = 311.2: tr = sqrt(311.2 / 150) = 1.440370, trn = 0.062041:
//     5.761 x 0.559630 + 2.16 x 0.369959 + 0.127551 - 2.8805 x 1.440370 = +0.001703
//   P = 311.3: tr = 1.440602, trn = 0.062060: -0.000339
//   MAWP 311.2 psi, hot and cold alike (20000 psi at both temperatures).
TEST_F(OpeningDriver, FlatCoverUnderTheDivision2RouteIsRatedByItsAreas) {
    X(1736) = 2;
    ZDIMF(kNeck) = 5;
    ZNO(kNeck) = 1;
    ZOD(5) = 30;
    host(1) = 29;
    host(4) = 2;
    host(5) = 30;
    host(9) = 20000;
    host(10) = 1.0f;
    host(15) = 4;
    B_NOZ_REINF_DRIVER(kNeck, kPad, 0, host, neck);
    EXPECT_TRUE(emitted(kPad, kMsgPressureAreaNoRule));
    EXPECT_FLOAT_EQ(record(pad::MAWP_HOT), 311.2f);
    EXPECT_FLOAT_EQ(record(pad::MAWP_COLD), 311.2f);
    EXPECT_FLOAT_EQ(engine().mawp.value(3, kPad), 311.2f);
    EXPECT_FLOAT_EQ(engine().mawp.value(6, kPad), 311.2f);
}

}  // namespace
}  // namespace hx
