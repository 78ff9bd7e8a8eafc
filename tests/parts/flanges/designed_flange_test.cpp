// B_SPCFL on one weld-neck flange in its three modes, as the flange drivers
// call it: design, check of the stored design, new-and-cold check.
#include "parts/flanges/designed_flange.h"

#include <array>
#include <cmath>

#include "data/access.h"
#include "material/mat_prop_hook.h"
#include "parts/flanges/flange_fixture.h"
#include "parts/flanges/flange_record.h"
#include "parts/flanges/message_memory.h"

namespace hx::test {
namespace {

using DesignedFlange = FlangeCalcTest;

struct Design {
    float a, c, g8, n, d, width, t, h, s;
};

Design designed() {
    return {XFL(xfl::OUTSIDE_DIAMETER), XFL(xfl::BOLT_CIRCLE),   XFL(xfl::GASKET_OD),
            XFL(xfl::BOLT_COUNT),       XFL(xfl::BOLT_DIAMETER), XFL(xfl::GASKET_WIDTH),
            XFL(xfl::THICKNESS),        XFL(xfl::HUB_LENGTH),    XFL(xfl::HUB_SLOPE)};
}

// The stored design written back as the drivers do before modes 2 and 1.
void write_back(const Design& d, float mode) {
    weld_neck_arguments(mode);
    CA(55) = d.a;
    CA(56) = d.c;
    CA(57) = d.t;
    CA(58) = d.h;
    CA(59) = d.s;
    CA(95) = d.d;
    CA(96) = d.n;
    CA(115) = d.g8;
    CA(116) = d.width;
}

TEST_F(DesignedFlange, DesignThenCheckThenNewAndCold) {
    weld_neck_arguments(0);
    B_SPCFL();
    const Design d = designed();
    // The layout carries the load: Ab = n x root area >= Am, and the bolts
    // clear the hub: C >= hub base diameter 25 + 2 x 3 x 1/6 = 26 plus twice
    // the radial distance; the gasket lies between the hub and the holes.
    EXPECT_GE(XFL(xfl::AB), XFL(xfl::AM));
    EXPECT_FLOAT_EQ(XFL(xfl::AB), d.n * XFL(xfl::BOLT_ROOT_AREA));
    EXPECT_GT(d.c, 26.0f + d.d);
    EXPECT_LE(d.g8, d.c - d.d);
    EXPECT_EQ(std::fmod(d.n, 4.0f), 0.0f);
    // G from the gasket: b0 = N/2, G = OD - 2b (b0 > 1/4) or OD - N.
    const float b0 = d.width / 2;
    const float b = b0 > 0.25f ? 0.5f * std::sqrt(b0) : b0;
    EXPECT_NEAR(XFL(xfl::G_REACTION), b0 > 0.25f ? d.g8 - 2 * b : d.g8 - d.width, 1e-4f);
    // The thickness is a multiple of 1/16 in that passes the stresses.
    EXPECT_EQ(std::fmod(d.t, 0.0625f), 0.0f);
    EXPECT_LE((XFL(xfl::SH) + XFL(xfl::SR)) / 2, 17500.0f);
    EXPECT_LE(XFL(xfl::ST), 17500.0f);

    // Mode 2: the stored design is checked; its thickness passes as it is
    // (no message 264, no overstress flag) and its MAWP is at least the
    // design pressure it was designed for.
    write_back(d, 2);
    B_SPCFL();
    EXPECT_EQ(XFL(xfl::THICKNESS), d.t);
    EXPECT_EQ(XFL(xfl::BOLT_COUNT), d.n);
    EXPECT_EQ(XFL(xfl::BOLT_CIRCLE), d.c);
    EXPECT_EQ(MCELL(5614 + 17), 0.0f);
    EXPECT_GE(XFL(xfl::MAWP), 300.0f);

    // Mode 1: new and cold, at 70 F, without corrosion and with the nominal
    // neck; the same flange holds.
    write_back(d, 1);
    CA(4) = 70;
    CA(183) = 0.0625f;  // a corrosion allowance the cold check ignores
    B_SPCFL();
    EXPECT_EQ(XFL(xfl::CORROSION), 0.0f);
    EXPECT_EQ(XFL(xfl::THICKNESS), d.t);
    EXPECT_EQ(MCELL(5614 + 17), 0.0f);
    EXPECT_GE(XFL(xfl::MAWP), 300.0f);

    // None of the three calls reported anything: no limit, no failed given
    // thickness (264), no widened gasket.
    EXPECT_TRUE(messages().empty()) << ::testing::PrintToString(messages());
}

// A slip-on ring (type 11) on a 25 in OD neck of 0.5 in nominal wall with a
// 1/8 in corrosion allowance (corroded bore 24.25 in). Its fillet weld is
// sized on the nominal wall in every mode, as the new-and-cold check sees
// the flange:
//   w = max(0.354, 0.5/0.707 = 0.70721) -> 0.75 in (1/16 in step)
//   Dh = 25 + 2 x 0.75 = 26.5 in (the corroded 0.375 in wall would give
//   0.5625 in and 26.125 in, a circle the cold check then finds short)
//   C >= Dh + 2 E, E the edge distance of the bolt chosen (d <= 1.5 in).
// The check of the stored design and the new-and-cold check find the same
// hub base and no short bolt circle (no message 232).
TEST_F(DesignedFlange, SlipOnRingWeldOnTheNominalWall) {
    // The ring on the corroded bore, over the weld-neck block of each call.
    const auto ring = [] {
        CA(51) = 11;
        CA(58) = 0;
        CA(59) = 0;
        CA(171) = 24.25f;
        CA(183) = 0.125f;
    };
    weld_neck_arguments(0);
    ring();
    B_SPCFL();
    const Design d = designed();
    ASSERT_GT(d.t, 0.0f);
    EXPECT_FLOAT_EQ(XFL(xfl::WELD), 0.75f);
    EXPECT_FLOAT_EQ(XFL(xfl::DH), 26.5f);
    const BOLT_TABLE& bt = engine().bolt_table;
    float edge = 0;
    for (int i = 1; i <= bt.rows; ++i)
        if (bt.size(i) == d.d) edge = bt.edge(i);
    ASSERT_GT(edge, 0.0f);
    ASSERT_LE(d.d, 1.5f);
    EXPECT_GE(d.c, 26.5f + 2 * edge - 1e-4f);
    for (const float mode : {2.0f, 1.0f}) {
        write_back(d, mode);
        ring();
        if (mode == 1) CA(4) = 70;
        B_SPCFL();
        EXPECT_FLOAT_EQ(XFL(xfl::DH), 26.5f) << mode;
    }
    EXPECT_FALSE(emitted(232));
}

// The bore the flange loads act on, HD = 0.7854 B^2 P at P = 300 psi, for a
// slip-on ring on a 25 in OD neck of 0.5 in wall (no corrosion, bore 24):
//  - pipe neck (product form 20): taken at 87.5 % of its wall, the bore
//    grows by a = 0.25 x 0.5 = 0.125 in: B = 24.125, tolerance a/2 = 0.0625
//    in (column 29 of the flange);
//  - clad channel neck of flange 17, plate: cladding tc = 0.125 in counted
//    by r = Sc/S = 10000/20000 = 0.5: te = 0.5 - 0.125 + 0.0625 = 0.4375,
//    B = 25 - 2 x 0.4375 = 24.125;
//  - plate neck without cladding: B = 24.
//  HD = 0.7854 x 24.125^2 x 300 = 137134.5 lbf; 0.7854 x 24^2 x 300 =
//  135717.1 lbf.
TEST_F(DesignedFlange, BoreWithPipeToleranceAndCladdingCredit) {
    struct Case {
        const char* name;
        float form, clad;
        float bore_hd, tol;
    } cases[] = {
        {"pipe", 20, 0, 137134.5f, 0.0625f},
        {"clad plate", 51, 0.125f, 137134.5f, 0},
        {"plate", 51, 0, 135717.1f, 0},
    };
    static float form = 0;
    set_mat_prop_fetch([](int64_t kind, float code, float&, float, float) {
        MATERIAL_STATE& r = engine().material;
        r.result.fill(0.0f);
        if (kind == 1 && code == 9001) {
            r.result(1) = 1;
            r.result(4) = form;
        }
    });
    for (const Case& c : cases) {
        weld_neck_arguments(0);
        CA(51) = 11;
        CA(58) = 0;
        CA(59) = 0;
        CA(184) = 9001;
        form = c.form;
        ZDIMF(17) = c.clad;
        A(26, 2) = 10000;
        A(20, 31) = 20000;
        A(29, 17) = -1;
        B_SPCFL();
        EXPECT_PRED_FORMAT2(near3, XFL(xfl::HD), c.bore_hd) << c.name;
        EXPECT_FLOAT_EQ(A(29, 17), c.tol) << c.name;
    }
    set_mat_prop_fetch(nullptr);
}

// Joint kind 2 with the partner part of item 201 = 3: the bolts also clear
// X = 2 (corrosion 0 + weld depth 0.25, column 16 of component 8) + the
// front head cylinder's bore 30 in (ZDIMH of 2) + 2 Ru = 30.5 + 2 R, R the
// radial distance of the hubbed flange's bolt (types 40-42 take R). The
// weld-neck flange alone needs only 26 + 2 R.
TEST_F(DesignedFlange, PartnerPartOfJointKindTwoWidensTheCircle) {
    const auto radial = [](float d) {
        const BOLT_TABLE& bt = engine().bolt_table;
        for (int i = 1; i <= bt.rows; ++i)
            if (bt.size(i) == d) return bt.radial(i);
        return 0.0f;
    };
    weld_neck_arguments(0);
    CA(11) = 2;
    B_SPCFL();
    const float alone = XFL(xfl::BOLT_CIRCLE);
    ASSERT_GT(alone, 0.0f);
    EXPECT_LT(alone, 30.5f + 2 * radial(XFL(xfl::BOLT_DIAMETER)));
    weld_neck_arguments(0);
    CA(11) = 2;
    X(201) = 3;
    A(16, 8) = 0.25f;
    ZDIMH(2) = 30;
    B_SPCFL();
    const float r = radial(XFL(xfl::BOLT_DIAMETER));
    ASSERT_GT(r, 0.0f);
    EXPECT_GE(XFL(xfl::BOLT_CIRCLE), 30.5f + 2 * r - 1e-4f);
}

// A front shell flange (component 21) of a unit without a front flange 17,
// in a design run: its body cylinder becomes the shell record the joint
// driver kept (outside diameter 25 in, wall 0.5 in), and the mating flange
// the flange itself (type 41, component 21). With flange 17 present nothing
// is substituted.
TEST_F(DesignedFlange, FrontShellFlangeWithoutFrontFlange) {
    for (const bool front : {false, true}) {
        weld_neck_arguments(0);
        CA(70) = 21;
        RC(4) = 1;
        ZTKS(125) = 1;
        ZMAT(21) = 1109;
        ZMAT(17) = front ? 1109.0f : 0.0f;
        auto& shell = engine().flange_tables.shell_record_copy;
        shell(4) = 0.5f;
        shell(5) = 25;
        B_SPCFL();
        EXPECT_EQ(CA(71), front ? 0.0f : 41.0f) << front;
        EXPECT_EQ(CA(90), front ? 0.0f : 21.0f) << front;
        EXPECT_EQ(CA(73), front ? 0.0f : 17500.0f) << front;
        EXPECT_EQ(CA(224), front ? 0.0f : 0.5f) << front;
        EXPECT_EQ(CA(225), front ? 0.0f : 25.0f) << front;
    }
}

// The integral ring of type 41 with a provided neck of 0.75 in (no
// corrosion, plate): the check leaves g0 = 0.75 in above the net wall gn =
// 0.5 in, so the hub-length floor is 1.5 (0 + 0.75) = 1.125 in (on the 1/16
// in step) instead of 1.5 x 0.5 = 0.75 in; the hub length not given, the
// hub search starts there and keeps its shortest, cheapest hub.
TEST_F(DesignedFlange, HubFloorOnTheCheckedNeck) {
    weld_neck_arguments(0);
    CA(58) = 0;
    A(23, 17) = 0.75f;
    B_SPCFL();
    EXPECT_FLOAT_EQ(XFL(xfl::NECK_G0), 0.75f);
    EXPECT_FLOAT_EQ(XFL(xfl::HUB_LENGTH), 1.125f);
}

// A given allowable gasket stress (word 124) below the gasket stress under
// Ab Sa, Ab Sa / (pi N G), is reported (766, the allowable as value 2); the
// design still completes.
TEST_F(DesignedFlange, GasketStressAboveItsGivenAllowable) {
    weld_neck_arguments(0);
    CA(124) = 100;
    B_SPCFL();
    EXPECT_GT(XFL(xfl::THICKNESS), 0.0f);
    const float stress =
        XFL(xfl::AB) * 25000 / (3.1416f * XFL(xfl::GASKET_WIDTH) * XFL(xfl::G_REACTION));
    EXPECT_NEAR(XFL(xfl::GASKET_STRESS), stress, 1e-3f * stress);
    const std::vector<Message> m = messages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].number, 766);
    EXPECT_EQ(m[0].value2, 100.0f);
}

// Attached cylinder of a type 41 ring: UG-27(c)(1) on the inside radius
// R = 12 in with S = 17500 psi and E = 0.7 (no radiography given):
//  t = P R/(S E - 0.6 P) = 300 x 12/(12250 - 180) = 0.29826 in.
// A provided neck of 0.25 in is too thin: warning 803 (0.25, 0.29826), and
// the net 0.25 in becomes the neck thickness of the design.
TEST_F(DesignedFlange, AttachedCylinderOfTheIntegralRing) {
    weld_neck_arguments(0);
    A(23, 17) = 0.25f;
    B_SPCFL();
    EXPECT_NEAR(XFL(392), 0.29826f, 1e-4f);
    EXPECT_FLOAT_EQ(XFL(xfl::NECK_G0), 0.25f);
    EXPECT_FLOAT_EQ(A(30, 17), 0.25f);
    EXPECT_NEAR(A(18, 31), 0.29826f, 1e-4f);
    const std::vector<Message> m = messages();
    ASSERT_FALSE(m.empty());
    EXPECT_EQ(m[0].number, 803);
    EXPECT_FLOAT_EQ(m[0].value1, 0.25f);
    EXPECT_NEAR(m[0].value2, 0.29826f, 1e-4f);
}

// Without a hub slope the design runs its hub passes: the slope starts at
// 0.325 and falls by 0.025 a pass (while at least 0.124), and the pass of
// least weight (class value 2 of the material group in cell 520 + group)
// is designed once more. The result is one of the slopes tried.
TEST_F(DesignedFlange, HubPassesChooseASlopeTried) {
    weld_neck_arguments(0);
    CA(59) = 0;
    for (int g = 1; g <= 20; ++g) RC(520 + g) = 2;
    B_SPCFL();
    const float slope = XFL(xfl::HUB_SLOPE);
    bool tried = false;
    for (int k = 0; k < 10; ++k) tried = tried || std::fabs(slope - (0.325f - 0.025f * k)) < 1e-4f;
    EXPECT_TRUE(tried) << slope;
    EXPECT_GT(XFL(xfl::THICKNESS), 0.0f);
    EXPECT_GE(XFL(xfl::AB), XFL(xfl::AM));
    EXPECT_TRUE(messages().empty()) << ::testing::PrintToString(messages());
}

// A given layout is rated as it is, with what does not fit reported: a hub
// slope of 0.5 above 1/3 (error 228 with 1/3 and the slope) and a bolt
// circle of 27 in below the circle the layout needs (warning 232), which is
// at least the hub base 25 + 2 x 3 x 0.5 = 28 in plus the bolt distances.
TEST_F(DesignedFlange, GivenLayoutReportsWhatDoesNotFit) {
    weld_neck_arguments(0);
    CA(55) = 36;
    CA(56) = 27;
    CA(57) = 2;
    CA(59) = 0.5f;
    B_SPCFL();
    EXPECT_EQ(XFL(xfl::BOLT_CIRCLE), 27.0f);
    EXPECT_EQ(XFL(xfl::OUTSIDE_DIAMETER), 36.0f);
    const std::vector<Message> m = messages();
    ASSERT_GE(m.size(), 2u);
    EXPECT_EQ(m[0].number, 228);
    EXPECT_EQ(m[0].kind, "Error");
    EXPECT_NEAR(m[0].value1, 1.0f / 3.0f, 1e-6f);  // written with six decimals
    EXPECT_EQ(m[0].value2, 0.5f);
    EXPECT_EQ(m[1].number, 232);
    EXPECT_EQ(m[1].value1, 27.0f);
    EXPECT_GT(m[1].value2, 28.0f);
}

// A given layout with four 1/2 in bolts (Ab = 4 x 0.126 = 0.504 in^2) on
// the weld-neck gasket: the seating load Wm2 = pi b G y needs Wm2/Sa far
// above Ab, so warning 212 reports Ab and that area.
TEST_F(DesignedFlange, GivenLayoutShortOfSeatingArea) {
    weld_neck_arguments(0);
    CA(55) = 32;
    CA(56) = 29.5f;
    CA(57) = 2;
    CA(95) = 0.5f;
    CA(96) = 4;
    CA(115) = 25.75f;
    CA(116) = 0.625f;
    B_SPCFL();
    const float area = XFL(xfl::WM2) / 25000;
    const std::vector<Message> m = messages();
    bool seen = false;
    for (const Message& x : m) {
        if (x.number != 212) continue;
        seen = true;
        EXPECT_NEAR(x.value1, XFL(xfl::AB), 1e-3f);
        EXPECT_NEAR(x.value2, area, 1e-3f);
    }
    EXPECT_TRUE(seen);
    EXPECT_GT(area, XFL(xfl::AB));
}

// A mating flange without material or allowables: error 235 for it, no
// mating thickness (its load routine is not called while its allowable is
// 0), and the flange designed as alone (1.0625 in, as above).
TEST_F(DesignedFlange, MatingFlangeWithoutAllowableIsReported) {
    weld_neck_arguments(0);
    CA(71) = 41;
    B_SPCFL();
    EXPECT_EQ(message_numbers(), (std::vector<int>{235}));
    EXPECT_EQ(XFL(xfl::THICKNESS), 1.0625f);
    EXPECT_EQ(XFL(xfl::THICKNESS_MATING), 0.0f);
}

// Under design code 2 the flange keeps words 2 to 5 of its design-
// temperature allowable fetch in record words 60 to 63 (the bolted cover it
// closes takes them over). Under that code the fetch answers the allowable
// derived from the strengths, whose words 2 to 5 are the material's header
// words 2 to 5. SA-105 (material 1105, data/materials/1105_sa105_forging.mat,
// ASME II-D Table 1A line): word 2 = 1 (record in US customary units),
// word 3 = 1 (the currency index, 1 where the file names none, as the
// material compiler sets it), word 4 = 151 (class: forgings), word 5 =
// 1 (category: carbon steel). A given Sfo makes no fetch, and another code
// keeps none: the words stay at the record's clear, 0.
TEST_F(DesignedFlange, DesignCodeTwoKeepsTheDesignFetchWords) {
    struct Case {
        const char* what;
        float code, sfo_given;
        std::array<float, 4> words;
    };
    const Case cases[] = {
        {"code 2, fetched", 2, 0, {1, 1, 151, 1}},
        {"code 2, Sfo given", 2, 17500, {0, 0, 0, 0}},
        {"code 1, fetched", 1, 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        weld_neck_arguments(0);
        RC(rc::CODE_OPTION) = c.code;
        CA(52) = 1105;
        CA(53) = c.sfo_given;
        B_SPCFL();
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(XFL(xfl::CODE2_WORDS + k), c.words[k]) << c.what << ", word " << 60 + k;
    }
}

}  // namespace
}  // namespace hx::test
