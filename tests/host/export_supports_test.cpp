// The named results of the supports (saddle stresses with their flags and
// signs, the moments), the lifting lugs, the fittings list and the lengths.
#include "host/export_supports.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/export_fittings.h"
#include "host/export_fixture.h"

namespace hx {
namespace {

using Lines = std::vector<std::string>;

class SupportsExport : public test::ExportTest {};

// SI report units: stresses 1000 and 2000 psi are 6.895 and 13.79 N/mm2;
// the allowable 5 is taken as it stands and flagged.
TEST_F(SupportsExport, SaddleStressesInReportUnitsWithTheirFlag) {
    ZDIMC(123) = 1;
    RC(rc::REPORT_UNITS) = 2;
    store(47, {{23, 1000}, {24, 2000}, {32, 5}});
    B_EXPORT_SUPPORTS();
    EXPECT_EQ(block("SadStressBendSad"),
              (Lines{"SadStressBendSad,0,3", "6.895000, ", "13.790000, ", "5.000000,*"}));
    EXPECT_EQ(block("SadStressBendMid"),
              (Lines{"SadStressBendMid,0,3", " , ", " , ", "5.000000, "}));
}

// Horn stresses -3 and 2 with allowable 10: shown as -10, no flag. Ring
// compression -3 and 2 with allowable -10: shown as 10 and flagged, since
// the test takes the allowable as it stands.
TEST_F(SupportsExport, HornAndRingAllowablesTakeTheSignOfACompressiveStress) {
    ZDIMC(123) = 1;
    store(47, {{13, -3}, {14, 2}, {28, 10}, {17, -3}, {18, 2}, {29, -10}});
    B_EXPORT_SUPPORTS();
    EXPECT_EQ(block("SadStressCircumHorn"),
              (Lines{"SadStressCircumHorn,0,3", "-3.000000, ", "2.000000, ", "-10.000000, "}));
    EXPECT_EQ(block("SadStressRingComp"),
              (Lines{"SadStressRingComp,0,3", "-3.000000, ", "2.000000, ", "10.000000,*"}));
}

TEST_F(SupportsExport, HorizontalVesselLinesInTheirOrder) {
    ZDIMC(123) = 1;
    for (float* cell : {&ZTKS(121), &ZOD(121), &ZNO(121), &ZDIMB(121), &ZDIMC(121), &ZDIMD(121),
                        &ZDIMA(121), &ZDIMF(121)})
        *cell = 1;
    ZTKS(47) = ZDIMJ(2) = ZDIMA(123) = ZDIMA(47) = ZDIMA(48) = 1;
    ZDIMC(123) = 1;  // (ZDIMC(121) above is the gusset thickness)
    ZDIMI(122) = ZDIMJ(122) = 1;
    std::initializer_list<std::pair<int, float>> words = {
        {23, 1}, {25, 1}, {7, 1}, {11, 1}, {113, 1}, {13, 1}, {17, 1}, {9, 1}, {30, 1}};
    store(47, words);
    B_EXPORT_SUPPORTS();
    EXPECT_EQ(names(),
              (Lines{"SupBasePltThkOut",     "SupBasePltWidthOut",   "SupBasePltDepthOut",
                     "SupGusNumOut",         "SupGusThkOut",         "SupBoltHoleDiaOut",
                     "SupBoltHoleToEdgeOut", "SupBoltHoleCCDistOut", "SadShlAngContOut",
                     "SupWearPltThkOut",     "WeightFullOut",        "SupADistFaceFrTshOut",
                     "SupBDistFaceFrTshOut", "SadStressBendSad",     "SadStressBendMid",
                     "SadStressTanShear",    "SadStressTanShearSh",  "SadStressCircumHorn",
                     "SadStressRingComp",    "SadStressTanShearHd",  "SadStressHeadSt",
                     "WindMoment",           "SeismicMoment"}));
    // One-element arrays, not scalars.
    EXPECT_EQ(block("SupBasePltThkOut"), (Lines{"SupBasePltThkOut,0,1", "1.000000, "}));
}

// Item 1195 = 2 takes the second shell shear pair.
TEST_F(SupportsExport, SecondShellShearPair) {
    ZDIMC(123) = 1;
    store(47, {{11, 1}, {12, 2}, {113, 3}, {114, 4}});
    X(1195) = 2;
    B_EXPORT_SUPPORTS();
    EXPECT_EQ(block("SadStressTanShearSh"),
              (Lines{"SadStressTanShearSh,0,2", "3.000000, ", "4.000000, "}));
}

// Division 2: the larger first and second values of the two bending pairs,
// the stresses of the Division 2 check unconverted, the bending allowable
// of the saddle record.
TEST_F(SupportsExport, DivisionTwoTakesTheDivisionTwoSaddleValues) {
    ZDIMC(123) = 1;
    RC(rc::REPORT_UNITS) = 2;
    X(1109) = 2;
    store(47, {{23, 1000}, {24, 1000}, {32, 150}, {28, 99}});
    DIV2_SADDLE_DATA& d = engine().div2_saddle;
    d.word(55) = 100;  // sigma3 of saddle 1 and 2
    d.word(56) = 120;
    d.word(57) = 110;  // sigma4
    d.word(58) = 90;
    d.word(80) = -20;  // horn stresses
    d.word(81) = 30;
    d.word(170) = 25;  // horn allowable
    B_EXPORT_SUPPORTS();
    EXPECT_EQ(block("SadStressBendSad"),
              (Lines{"SadStressBendSad,0,3", "110.000000, ", "120.000000, ", "150.000000, "}));
    EXPECT_EQ(block("SadStressCircumHorn"),
              (Lines{"SadStressCircumHorn,0,3", "-20.000000, ", "30.000000, ", "-25.000000,*"}));
}

// A vertical vessel: base plate lines, the wear plate of ZDIMJ(6), the
// moments, no stress line; in US customary units a moment of 100 is 1200.
TEST_F(SupportsExport, VerticalVessel) {
    ZDIMC(123) = 2;
    ZDIMJ(6) = 0.5f;
    ZDIMI(122) = 100;
    ZDIMJ(122) = 50;
    store(47, {{23, 1000}});
    B_EXPORT_SUPPORTS();
    EXPECT_EQ(names(), (Lines{"SupWearPltThkOut", "WindMoment", "SeismicMoment"}));
    EXPECT_EQ(block("WindMoment"), Lines{"WindMoment,1200.000000,0"});
    RC(rc::UNIT_SYSTEM) = 2;
    clear_results();
    B_EXPORT_SUPPORTS();
    EXPECT_EQ(block("WindMoment"), Lines{"WindMoment,100.000000,0"});
}

TEST_F(SupportsExport, EuropeanRulesWriteNothingForASaddleWithoutRecords) {
    ZDIMC(123) = 1;
    ZOD(121) = 10;
    ZDIMI(122) = 100;
    B_EXPORT_SUPPORTS_CO();
    EXPECT_EQ(lines(), Lines{});
    store(47, {{43, -12}, {44, 3}, {35, 10}, {59, 5}, {60, 4}, {36, 6}, {73, 0.25f}});
    B_EXPORT_SUPPORTS_CO();
    EXPECT_EQ(block("SupWearPltThkOut"), (Lines{"SupWearPltThkOut,0,1", "0.250000, "}));
    // abs(-12) > 10: flagged; 5 and 4 against 6: not.
    EXPECT_EQ(block("SadStressBendMidCO"),
              (Lines{"SadStressBendMidCO,0,3", "-12.000000, ", "3.000000, ", "10.000000,*"}));
    EXPECT_EQ(block("SadStressTanShearCO"),
              (Lines{"SadStressTanShearCO,0,3", "5.000000, ", "4.000000, ", "6.000000, "}));
    // Moments never converted.
    EXPECT_EQ(block("WindMoment"), Lines{"WindMoment,100.000000,0"});
}

// Lugs only at the rear: count 3 with two empty positions; in millimetre
// units a thickness of 1 (inch) is 25.4.
TEST_F(SupportsExport, LiftingLugsOnlyAtTheRear) {
    RC(rc::LENGTH_FACTOR) = 25.4f;
    store(10, {{25, 2}, {12, 1}, {8, 10}});
    B_EXPORT_LIFT_LUGS();
    EXPECT_EQ(block("LiftLugsNumUnitOut"),
              (Lines{"LiftLugsNumUnitOut,0,3", " , ", " , ", "2.000000, "}));
    EXPECT_EQ(block("LiftLugsThkOut"), (Lines{"LiftLugsThkOut,0,3", " , ", " , ", "25.400000, "}));
    EXPECT_EQ(block("LiftLugsDistOut"),
              (Lines{"LiftLugsDistOut,0,3", " , ", " , ", "254.000000, "}));
}

class FittingsExport : public test::ExportTest {
  protected:
    void SetUp() override {
        ExportTest::SetUp();
        LOAD_VOCABULARY("B_BVOS  ", "LAN     ", engine().vocab.bvos);
    }
};

// Reference w = 10 from a front-head nozzle at ZDIMA 10; a nozzle with
// location code 1 sits at w (distance 0); a shell nozzle at 40 is 50 from
// the head nozzle; location code 9 adds the head lengths.
TEST_F(FittingsExport, PositionsAndDistances) {
    engine().job.nozzle_texts[0] = "T1";
    engine().job.nozzle_texts[1] = "S1";
    engine().job.nozzle_texts[2] = "T2";
    ZMAT(61) = ZMAT(62) = ZMAT(63) = 1;
    ZNO(61) = 2;
    ZDIMA(61) = 10;
    ZDIMF(61) = 2;  // tube side
    ZNO(62) = 5;
    ZDIMA(62) = 40;
    ZNO(63) = 9;
    ZDIMA(12) = 100;
    ZDIMA(6) = 8;
    ZDIMD(63) = 2;
    B_EXPORT_FITTINGS();
    EXPECT_EQ(block("ArCompFittings"),
              (Lines{"ArCompFittings,0,3", "\"Nozzle+' T1 '           \", ",
                     "\"Nozzle+' S1 '           \", ", "\"Nozzle+' T2 '           \", "}));
    EXPECT_EQ(block("ArFitSide"), (Lines{"ArFitSide,0,3", "2, ", "1, ", "1, "}));
    EXPECT_EQ(block("ArFitDistFrTubSh"),
              (Lines{"ArFitDistFrTubSh,0,3", "10.000000, ", "40.000000, ", "110.000000, "}));
    EXPECT_EQ(block("ArFitDistFrHeadNoz"),
              (Lines{"ArFitDistFrHeadNoz,0,3", " , ", "50.000000, ", "120.000000, "}));
    ZNO(61) = 1;  // on the head: its position is the reference itself
    ZDIMD(61) = 3;
    ZDIMA(5) = 4;  // w = 3 + 4
    clear_results();
    B_EXPORT_FITTINGS();
    EXPECT_EQ(block("ArFitDistFrTubSh").at(1), "7.000000, ");
    EXPECT_EQ(block("ArFitDistFrHeadNoz").at(1), " , ");
}

TEST_F(FittingsExport, OnlyACentreOfGravity) {
    ZDIMH(129) = 100;
    B_EXPORT_FITTINGS();
    EXPECT_EQ(block("ArCompFittings"),
              (Lines{"ArCompFittings,0,1", "\"CenterGravity           \", "}));
    EXPECT_FALSE(written("ArFitSide"));
    EXPECT_EQ(block("ArFitDistFrTubSh"), (Lines{"ArFitDistFrTubSh,0,1", "100.000000, "}));
    EXPECT_EQ(block("ArFitDistFrHeadNoz"), (Lines{"ArFitDistFrHeadNoz,0,1", "100.000000, "}));
}

TEST_F(FittingsExport, SupportsWeirBeltsAndJointNames) {
    ZMAT(48) = 1;
    ZDIME(48) = 30;
    ZMAT(46) = 1;
    ZTYP(46) = 0;
    ZMAT(115) = ZMAT(116) = ZMAT(117) = 1;
    ZTYP(115) = 94;
    ZTYP(116) = 10;
    ZTYP(117) = 10;
    B_EXPORT_FITTINGS();
    EXPECT_EQ(block("ArCompFittings"),
              (Lines{"ArCompFittings,0,5", "\"ShellSupport+' B'       \", ",
                     "\"Weir                    \", ", "\"VaporBelt               \", ",
                     "\"DistBeltB               \", ", "\"ExpansionJoint          \", "}));
    EXPECT_EQ(block("ArFitElevSh"), (Lines{"ArFitElevSh,0,1", "30.000000, "}));
    ZTYP(46) = -1;  // the weir is gone
    clear_results();
    B_EXPORT_FITTINGS();
    EXPECT_EQ(block("ArCompFittings").size(), 5u);
}

class LengthsExport : public test::ExportTest {};

// With gasket thicknesses counted, each present gasket adds to its end and
// to the overall length, which is also stored in ZNO(15).
TEST_F(LengthsExport, GasketsAddToTheEndsAndTheOverallLength) {
    RC(258) = 2;
    for (const int g : {31, 32, 33, 34, 35, 36}) {
        ZMAT(g) = 1;
        ZTKS(g) = 0.125f;
    }
    ZDIMH(5) = 10;
    ZDIMH(6) = 12;
    ZDIMA(1) = 100;
    ZDIMA(14) = 150;
    ZDIMA(15) = 140;
    B_EXPORT_LENGTHS();
    EXPECT_EQ(block("HdFrLenAssOut"), Lines{"HdFrLenAssOut,10.250000,0"});
    EXPECT_EQ(block("ShellLenOut"), Lines{"ShellLenOut,100.250000,0"});
    EXPECT_EQ(block("HdReLenAssOut"), Lines{"HdReLenAssOut,12.250000,0"});
    // Shell-cover gasket only when the shell rear gasket is not counted.
    EXPECT_FALSE(written("ShCovGaskCov"));
    EXPECT_EQ(block("OverAllLen"), Lines{"OverAllLen,150.750000,0"});
    EXPECT_EQ(ZNO(15), 150.75f);
}

// A rear head length of 0 writes no rear gasket line and adds nothing.
TEST_F(LengthsExport, NoRearHeadNoRearGaskets) {
    RC(258) = 2;
    ZMAT(32) = ZMAT(34) = 1;
    ZTKS(32) = ZTKS(34) = 0.125f;
    ZDIMA(14) = 150;
    B_EXPORT_LENGTHS();
    EXPECT_FALSE(written("ReHdGaskCov"));
    EXPECT_FALSE(written("ReHdGaskTS"));
    EXPECT_EQ(block("OverAllLen"), Lines{"OverAllLen,150.000000,0"});
}

TEST_F(LengthsExport, WithoutGasketsTheOverallLengthIsNotStored) {
    ZDIMA(14) = 150;
    ZNO(15) = 7;
    ZMAT(31) = 1;
    ZTKS(31) = 0.125f;
    B_EXPORT_LENGTHS();
    EXPECT_FALSE(written("FrHdGaskTS"));
    EXPECT_EQ(block("OverAllLen"), Lines{"OverAllLen,150.000000,0"});
    EXPECT_EQ(ZNO(15), 7.0f);
}

// Tubesheet recesses and stubs: a negative recess is a stub and is not
// written as a recess; the rear stub only from the rear tubesheet's cells.
TEST_F(LengthsExport, RecessesAndStubs) {
    ZTKS(11) = 2;
    ZDIMF(11) = -0.5f;
    ZDIMG(11) = -0.25f;
    ZTKS(12) = 2;
    ZDIMF(12) = 0.5f;
    ZDIMG(12) = -0.25f;
    B_EXPORT_LENGTHS();
    EXPECT_FALSE(written("TubShFrSSRecOut"));
    EXPECT_EQ(block("TubShFrStubOut"), Lines{"TubShFrStubOut,0.750000,0"});
    EXPECT_EQ(block("TubShReSSRecOut"), Lines{"TubShReSSRecOut,0.500000,0"});
    EXPECT_FALSE(written("TubShReStubOut"));
    // Front length: a = 2 - 0 - (-0.5) = 2.5; the tube-side recess is not positive.
    EXPECT_EQ(block("TubShFrLenOut"), Lines{"TubShFrLenOut,2.500000,0"});
    // Rear: b = 2 - 0 - 0.5 = 1.5.
    EXPECT_EQ(block("TubShReLenOut"), Lines{"TubShReLenOut,1.500000,0"});
}

}  // namespace
}  // namespace hx
