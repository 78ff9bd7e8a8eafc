// The named results of nozzles, nozzle flanges, domes, the tubesheets acting
// as flanges, the tubesheets and the expansion joint.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/export_fixture.h"
#include "host/export_nozzles.h"
#include "host/export_tubesheets.h"

namespace hx {
namespace {

using Lines = std::vector<std::string>;

class NozzleExport : public test::ExportTest {};

// Nozzles 1 and 3 with records, nozzle 2 without: count 3 with position 2
// blank; nozzle 3's text begins with blanks and takes the default "C  ".
TEST_F(NozzleExport, OnlyNozzlesWithRecordsAndDefaultDesignators) {
    engine().job.nozzle_texts[0] = "N1 inlet";
    engine().job.nozzle_texts[1] = "N2 outlet";
    for (const int k : {61, 62, 63}) ZMAT(k) = 1;
    store(61, {{5, 6.625f}, {1, 6.065f}, {13, 0.0625f}});  // R1 - 2 R13 = 5.94
    store(63, {{5, 4.5f}, {4, 0.337f}});                   // no inside diameter word
    B_EXPORT_NOZZLES();
    EXPECT_EQ(block("ArNozDesignator"),
              (Lines{"ArNozDesignator,0,3", "\"N1 \", ", "\"   \", ", "\"C  \", "}));
    EXPECT_EQ(block("ArNozOD"), (Lines{"ArNozOD,0,3", "6.625000, ", " , ", "4.500000, "}));
    EXPECT_EQ(block("ArNozID"), (Lines{"ArNozID,0,3", "5.940000, ", " , ", "3.826000, "}));
    EXPECT_EQ(block("ArNozShellTubes"), (Lines{"ArNozShellTubes,0,3", "1, ", " , ", "1, "}));
}

TEST_F(NozzleExport, SideCodes) {
    ZDIMF(61) = 2;  // front head cylinder: tube side
    ZDIMF(62) = 1;  // shell
    ZDIMF(63) = 6.5f;
    // A nozzle on the floating head's cover flange.
    ZNO(64) = 9;
    ZDIMB(64) = 360;
    ZTKS(125) = 3;
    ZDIMC(125) = 1;
    ZTYP(29) = 2;
    EXPECT_EQ(xport::nozzle_side_code(1, true), 2);
    EXPECT_EQ(xport::nozzle_side_code(2, true), 1);
    EXPECT_EQ(xport::nozzle_side_code(3, true), 2);
    EXPECT_EQ(xport::nozzle_side_code(4, true), 2);
    EXPECT_EQ(xport::nozzle_side_code(4, false), 1);  // domes do not take that case
    ZTKS(125) = 5;                                    // no tube side
    EXPECT_EQ(xport::nozzle_side_code(1, true), 1);
}

// A negative pad diameter means no pad: raised to 0, in the storage too; the
// pad of a nozzle that is not handled stays as it is.
TEST_F(NozzleExport, NegativePadDiametersAreRaisedToZero) {
    ZMAT(61) = ZMAT(62) = 1;
    store(61, {{5, 6}});
    ZOD(91) = -1;
    ZOD(92) = -1;  // nozzle 2 has no records
    ZTKS(91) = 0.5f;
    B_EXPORT_NOZZLES();
    EXPECT_EQ(ZOD(91), 0.0f);
    EXPECT_EQ(ZOD(92), -1.0f);
    EXPECT_FALSE(written("ArNozRPOD"));
    EXPECT_EQ(block("ArNozRPThk"), (Lines{"ArNozRPThk,0,1", "0.500000, "}));
}

TEST_F(NozzleExport, MinimumThicknessUnderCodeOptionThreeIsTheCalculatedOne) {
    ZMAT(61) = 1;
    store(61, {{3, 0.2f}, {23, 0.3f}});
    B_EXPORT_NOZZLES();
    EXPECT_EQ(block("ArNozMinThk").back(), "0.300000, ");
    RC(rc::CODE_OPTION) = 3;
    clear_results();
    B_EXPORT_NOZZLES();
    EXPECT_EQ(block("ArNozMinThk").back(), "0.200000, ");
}

TEST_F(NozzleExport, NozzleFlangeCodes) {
    struct Case {
        float type, standard_cell;
        int64_t flange_type, standard;
    };
    const Case cases[] = {{53, 0, 3, 2},    {12, 0, 1, 1}, {48.5f, 0, 8, 0}, {12, 3, 1, 3},
                          {5, 0, 0, 0},     {31, 0, 3, 1}, {42, 0, 4, 1},    {49, 0, 9, 0},
                          {51.7f, 0, 1, 2}, {25, 0, 4, 1}};
    for (const Case& c : cases) {
        const xport::NozzleFlangeCodes got = xport::nozzle_flange_codes(c.type, c.standard_cell);
        EXPECT_EQ(got.type, c.flange_type) << c.type;
        EXPECT_EQ(got.standard, c.standard) << c.type;
    }
}

// The flange export repeats the designators that the nozzle export wrote and
// leaves the hub and calculated thickness of a standard flange at 0.
TEST_F(NozzleExport, FlangesAfterTheDesignatorsOfTheNozzleExport) {
    engine().job.nozzle_texts[1] = "B2";
    ZMAT(62) = 1;
    store(62, {{5, 6}});
    ZMAT(82) = 1;
    ZTYP(82) = 52;
    ZTKS(82) = 1.5f;
    ZDIMB(82) = 0.25f;
    ZDIMC(82) = 3;
    ZOD(132) = 0.75f;  // bolt diameter
    B_EXPORT_NOZZLES();
    clear_results();
    B_EXPORT_NOZZLE_FLANGES();
    EXPECT_EQ(names(), (Lines{"ArNozDesignator", "ArNozFlgType", "ArNozFlgDesStd", "ArNozFlgBoltOD",
                              "ArNozFlgActThk"}));
    EXPECT_EQ(block("ArNozDesignator"), (Lines{"ArNozDesignator,0,2", "\"   \", ", "\"B2 \", "}));
    ZTYP(82) = 11;  // a designed flange
    clear_results();
    B_EXPORT_NOZZLE_FLANGES();
    EXPECT_EQ(block("ArNozFlgCalThk"), (Lines{"ArNozFlgCalThk,0,2", " , ", "1.250000, "}));
    EXPECT_EQ(block("ArNozFlgHubLen"), (Lines{"ArNozFlgHubLen,0,2", " , ", "3.000000, "}));
}

// A single dome on nozzle 4: count 4, the designators of nozzles 1 to 4 as
// they stand (two characters), positions 1 to 3 zero.
TEST_F(NozzleExport, ASingleDomeOnNozzleFour) {
    engine().job.nozzle_texts[0] = "AB";
    engine().job.nozzle_texts[3] = "D4x";
    ZMAT(74) = 1;
    store(74, {{5, 30}, {3, 0.5f}});
    store(154, {{5, 32}});
    ZOD(164) = 40;
    B_EXPORT_DOMES();
    EXPECT_EQ(block("ArDomeDesignator"),
              (Lines{"ArDomeDesignator,0,4", "\"AB\", ", "\"  \", ", "\"  \", ", "\"D4\", "}));
    EXPECT_EQ(block("ArDomeShellTubes"),
              (Lines{"ArDomeShellTubes,0,4", " , ", " , ", " , ", "1, "}));
    EXPECT_EQ(block("ArDomeCylOD").back(), "32.000000, ");
    EXPECT_EQ(block("ArDomeCylRPOD").back(), "40.000000, ");
    EXPECT_EQ(block("ArDomeOD").back(), "30.000000, ");
    const Lines n = names();
    EXPECT_EQ(n.front(), "ArDomeDesignator");
    EXPECT_EQ(n.back(), "ArDomeCalThk");
}

class TubesheetExport : public test::ExportTest {};

// The tubesheets acting as flanges report from the cells of 24 and 25 when
// the records of flanges 17 and 18 are stored; several names begin with a
// small letter.
TEST_F(TubesheetExport, TubesheetsActingAsFlanges) {
    ZMAT(24) = ZMAT(25) = 1;
    ZOD(24) = 30;
    ZOD(25) = 31;
    store(18, {{81, 1.75f}});  // only the rear flange has records
    ZTKS(25) = 2;
    A(16, 25) = 2.5f;  // the flange's own thickness when set
    B_EXPORT_BODY_FLANGES();
    EXPECT_EQ(block("arBRFlgOD"), (Lines{"arBRFlgOD,0,2", " , ", "31.000000, "}));
    EXPECT_EQ(block("arBRFlgCalcTks"), (Lines{"arBRFlgCalcTks,0,2", " , ", "1.750000, "}));
    EXPECT_EQ(block("ArBRFlgActTks"), (Lines{"ArBRFlgActTks,0,2", " , ", "2.500000, "}));
    ZDIMJ(25) = 1.25f;
    clear_results();
    B_EXPORT_BODY_FLANGES();
    EXPECT_EQ(block("arBRFlgCalcTks"), (Lines{"arBRFlgCalcTks,0,2", " , ", "1.250000, "}));
}

// Tubesheet 12 missing: count 1, and the ligament efficiency of 11.
TEST_F(TubesheetExport, OnlyTheFrontTubesheet) {
    ZTKS(125) = 2;  // U-tube: the TEMA words of the record
    ZMAT(11) = 1;
    ZOD(11) = 30;
    store(11, {{97, 1.1f}, {73, 1.2f}, {74, 1.3f}, {75, 1.4f}, {61, 1.5f}, {380, 0.6f}});
    B_EXPORT_TUBESHEETS();
    EXPECT_EQ(block("ArTubShDiam"), (Lines{"ArTubShDiam,0,1", "30.000000, "}));
    EXPECT_EQ(block("ArTubShTEMAMinThk"), (Lines{"ArTubShTEMAMinThk,0,1", "1.100000, "}));
    EXPECT_EQ(block("ArTubShTEMAEffThk"), (Lines{"ArTubShTEMAEffThk,0,1", "1.500000, "}));
    EXPECT_EQ(block("TEMALigEffEta"), Lines{"TEMALigEffEta,0.600000,0"});
}

// Fixed tubesheets keep their TEMA results further on in the record, and
// the effective thickness per tubesheet.
TEST_F(TubesheetExport, FixedTubesheetWords) {
    ZMAT(11) = ZMAT(12) = 1;
    store(11, {{443, 1}, {427, 2}, {428, 3}, {429, 4}, {433, 5}, {434, 6}, {97, 9}, {380, 0.5f}});
    store(12, {{443, 1}, {427, 2}, {428, 3}, {429, 4}, {433, 5}, {434, 6}, {380, 0.7f}});
    A(26, 15) = 1.5f;  // the actual thickness of a fixed tubesheet
    B_EXPORT_TUBESHEETS();
    EXPECT_EQ(block("ArTubShTEMAMinThk"),
              (Lines{"ArTubShTEMAMinThk,0,2", "1.000000, ", "1.000000, "}));
    EXPECT_EQ(block("ArTubShTEMAEffThk"),
              (Lines{"ArTubShTEMAEffThk,0,2", "5.000000, ", "6.000000, "}));
    EXPECT_EQ(block("ArTubShActThk"), (Lines{"ArTubShActThk,0,1", "1.500000, "}));
    EXPECT_EQ(block("TEMALigEffEta"), Lines{"TEMALigEffEta,0.700000,0"});
}

TEST_F(TubesheetExport, CodeFlangedExtensionBySelector) {
    engine().ts_flange_loads.word(19) = 1.1f;
    engine().ts_flange_loads.word(20) = 1.2f;
    engine().en_flanged_ext_thk.thk(1) = 2.1f;
    engine().en_flanged_ext_thk.thk(2) = 2.2f;
    B_EXPORT_TUBESHEETS();
    EXPECT_EQ(block("ArTubShCodeFlngExtThk"),
              (Lines{"ArTubShCodeFlngExtThk,0,2", "1.100000, ", "1.200000, "}));
    ZDIMG(123) = 4;
    X(202) = 7;  // U-tube: the larger first, 0 second
    clear_results();
    B_EXPORT_TUBESHEETS();
    EXPECT_EQ(block("ArTubShCodeFlngExtThk"), (Lines{"ArTubShCodeFlngExtThk,0,1", "2.200000, "}));
    ZDIMG(123) = 2;
    clear_results();
    B_EXPORT_TUBESHEETS();
    EXPECT_FALSE(written("ArTubShCodeFlngExtThk"));
    ZDIMG(123) = 1;
    X(1638) = 1;
    clear_results();
    B_EXPORT_TUBESHEETS();
    EXPECT_FALSE(written("ArTubShCodeFlngExtThk"));
}

TEST_F(TubesheetExport, TubePatternAngle) {
    const std::pair<float, const char*> cases[] = {
        {0, "TubePattern,30.000000,0"}, {1, "TubePattern,30.000000,0"},
        {2, "TubePattern,60.000000,0"}, {3, "TubePattern,90.000000,0"},
        {4, "TubePattern,45.000000,0"}, {5, nullptr}};
    for (const auto& [code, line] : cases) {
        ZDIMC(38) = code;
        clear_results();
        B_EXPORT_TUBESHEETS();
        if (line)
            EXPECT_EQ(block("TubePattern"), Lines{line}) << code;
        else
            EXPECT_FALSE(written("TubePattern")) << code;
    }
}

TEST_F(TubesheetExport, DoubleTubesheetsOnlyForTypesTwoToFour) {
    ZOD(11) = ZOD(13) = 30;
    engine().dbl_tsheet.word(21) = 0.5f;  // gap thickness
    engine().dbl_tsheet.word(27) = 1;     // gap width
    ZDIMI(126) = 1;
    B_EXPORT_TUBESHEETS();
    EXPECT_FALSE(written("ArDblTubShOD"));
    EXPECT_FALSE(written("DblTshType"));
    ZDIMI(126) = 3;
    clear_results();
    B_EXPORT_TUBESHEETS();
    EXPECT_EQ(block("ArDblTubShOD"),
              (Lines{"ArDblTubShOD,0,3", "30.000000, ", " , ", "30.000000, "}));
    EXPECT_EQ(block("DblTshType"), Lines{"DblTshType,3.000000,0"});
    EXPECT_EQ(block("ArDblTubShGapThk"),
              (Lines{"ArDblTubShGapThk,0,2", "0.500000, ", "0.500000, "}));
    X(202) = 7;  // a U-tube bundle has one pair: the second value is 0
    clear_results();
    B_EXPORT_TUBESHEETS();
    EXPECT_EQ(block("ArDblTubShGapWidth"), (Lines{"ArDblTubShGapWidth,0,1", "1.000000, "}));
}

class JointExport : public test::ExportTest {};

// Type 96 (bellows from the storage): the type index 3 is replaced by
// ZDIMJ(116); EJDim position 4 is array 16 (118); ZDIMJ(116) = 7 reports 6.
TEST_F(JointExport, BellowsFromTheComponentStorage) {
    ZTYP(117) = 96;
    ZOD(117) = 30;
    ZTKS(117) = 0.1f;
    A(16, 118) = 2;
    ZDIMJ(116) = 7;
    ZDIMI(118) = 1500.2f;  // cycle life, rounded up
    ZDIMC(118) = 1000;
    ZDIMI(121) = 6.7f;  // convolutions
    store(118, {{98, 0.75f}, {417, 9}, {431, 4}});
    B_EXPORT_EXP_JOINTS();
    EXPECT_EQ(block("EJType"), Lines{"EJType,6,0"});
    EXPECT_EQ(block("EJNum"), Lines{"EJNum,1.000000,0"});
    EXPECT_EQ(block("EJDim"), (Lines{"EJDim,0,6", "30.000000, ", "0.100000, ", " , ", "2.000000, ",
                                     " , ", "0.750000, "}));
    EXPECT_EQ(block("EJCycleLife"), Lines{"EJCycleLife,1501.000000,0"});
    EXPECT_EQ(block("EJCycleLifeMin"), Lines{"EJCycleLifeMin,1000.000000,0"});
    EXPECT_EQ(block("EJConvNum"), Lines{"EJConvNum,6,0"});
}

// A flanged-and-flued joint from its records: dimensions, doubled words 428
// and 429, the smaller cycle life of the two records.
TEST_F(JointExport, ThickJointFromItsRecords) {
    ZTYP(117) = 92;
    ZMAT(117) = 1109;
    store(118, {{420, 1},
                {417, 2},
                {419, 3},
                {425, 4},
                {427, 5},
                {424, 6},
                {426, 7},
                {428, 0.5f},
                {429, 1.5f},
                {430, 10},
                {431, 1},
                {432, 3000},
                {458, 2000}});
    store(119, {{432, 2500.5f}});
    B_EXPORT_EXP_JOINTS();
    EXPECT_EQ(block("EJType"), Lines{"EJType,2,0"});
    EXPECT_EQ(block("EJDim"), (Lines{"EJDim,0,10", "1.000000, ", "2.000000, ", "3.000000, ",
                                     "4.000000, ", "5.000000, ", "6.000000, ", "7.000000, ",
                                     "1.000000, ", "3.000000, ", "10.000000, "}));
    EXPECT_EQ(block("EJCycleLife"), Lines{"EJCycleLife,2501.000000,0"});
    EXPECT_EQ(block("EJCycleLifeMin"), Lines{"EJCycleLifeMin,2000.000000,0"});
    EXPECT_EQ(block("EJMtl"), Lines{"EJMtl,1109.000000,0"});
}

// Without joint records (and not code option 3) only what the storage and
// the input give is written, and a cycle life of 0 stays unwritten.
TEST_F(JointExport, NoJointRecords) {
    ZTYP(117) = 92;
    A(17, 118) = 5;
    X(1376) = 1;
    B_EXPORT_EXP_JOINTS();
    EXPECT_EQ(names(), (Lines{"EJSpRateNewTEMA_LE_FEA", "EJInd"}));
}

}  // namespace
}  // namespace hx
