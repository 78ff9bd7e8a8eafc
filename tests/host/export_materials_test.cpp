// The named results of materials, design data, covers and the kettle and
// belt cylinders: which parts are listed, the designation letters and
// numbers, the design-data switches and codes, and the cover values with
// their write-backs.
#include "host/export_materials.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/export_common.h"
#include "host/export_covers.h"
#include "host/export_fixture.h"

namespace hx {
namespace {

using Lines = std::vector<std::string>;

std::string padded(std::string s, std::size_t n = 24) {
    s.resize(n, ' ');
    return s;
}

class MaterialsExport : public test::ExportTest {
  protected:
    void SetUp() override {
        ExportTest::SetUp();
        LOAD_VOCABULARY("B_BVOS  ", "LAN     ", engine().vocab.bvos);
    }
};

// A clad shell names the cladding after the base; a lug with a pad adds the
// pad right after it; codes outside 100..30000 and the general-data
// components are never listed.
TEST_F(MaterialsExport, EntriesForCladdingPadsAndOnlyMaterialCodes) {
    ZMAT(1) = 1109;
    A(25, 1) = 1123;  // cladding of the shell
    ZMAT(9) = 1109;   // lifting lug 2 with a pad of SA-516 60
    A(22, 9) = 1107;
    ZMAT(38) = 50;     // a default class, not a material code
    ZMAT(39) = 40000;  // beyond the codes
    ZMAT(124) = 1109;  // general data: never listed
    B_EXPORT_MATERIALS();
    EXPECT_EQ(block("ArMatsCompName"),
              (Lines{"ArMatsCompName,0,3", "\"" + padded("Shell", 24) + "\", ",
                     "\"" + padded("Lifting Lug 2", 24) + "\", ",
                     "\"" + padded("Lifting Lug 2 Pad", 24) + "\", "}));
    EXPECT_EQ(block("ArMatsMatName"),
              (Lines{"ArMatsMatName,0,3",
                     "\"" + padded("SA-516 70 Plate / SA-240 304 Plate", 60) + "\", ",
                     "\"" + padded("SA-516 70 Plate", 60) + "\", ",
                     "\"" + padded("SA-516 60 Plate", 60) + "\", "}));
    EXPECT_EQ(block("ShellMtl"),
              Lines{"ShellMtl,\"" + padded("SA-516 70 Plate / SA-240 304 Plate", 80) + "\",0"});
    EXPECT_FALSE(written("TubesMtl"));
    EXPECT_EQ(block("TubesMtlNum"), Lines{"TubesMtlNum,50.000000,0"});
    EXPECT_EQ(block("ShellCladMtlNum"), Lines{"ShellCladMtlNum,1123.000000,0"});
}

// A support pad counts only when the support kind's wear-plate cell is set.
TEST_F(MaterialsExport, SupportPadsFollowTheSupportKind) {
    ZMAT(47) = 1109;
    ZDIMD(47) = 1107;
    ZDIMC(123) = 1;  // horizontal: pads when ZDIMF(121) is set
    B_EXPORT_MATERIALS();
    EXPECT_EQ(block("ArMatsCompName").size(), 2u);
    ZDIMF(121) = 0.25f;
    clear_results();
    B_EXPORT_MATERIALS();
    EXPECT_EQ(block("ArMatsCompName").back(), "\"" + padded("Support A Pad", 24) + "\", ");
    ZDIMC(123) = 2;  // vertical: pads when ZDIMJ(6) is set
    clear_results();
    B_EXPORT_MATERIALS();
    EXPECT_EQ(block("ArMatsCompName").size(), 2u);
}

// Tube surfaces by hand: pi x 1 x 10 x 100 = 3141.5927; less the tubesheets
// of 2 and 3: pi x 1 x 10 x 95 = 2984.5132.
TEST_F(MaterialsExport, TubeAreasOverTheWholeLengthAndBetweenTheTubesheets) {
    ZOD(38) = 1;
    ZNO(38) = 10;
    ZDIMB(38) = 100;
    ZTKS(11) = 2;
    ZTKS(12) = 3;
    B_EXPORT_MATERIALS();
    EXPECT_EQ(block("AreaTubes"), Lines{"AreaTubes,3141.592773,0"});
    EXPECT_EQ(block("AreaTubesEff"), Lines{"AreaTubesEff,2984.513184,0"});
}

class DesignDataExport : public test::ExportTest {};

struct DesignationCase {
    float tema_class, shell, front, rear, od, thk, length, item202;
    float flange17, flange18;
    std::string expected;
};

TEST_F(DesignDataExport, DesignationLettersAndNumbers) {
    const DesignationCase cases[] = {
        // Class 3, shell 12, front 11, rear 52, D = 24.6, L = 192.4: R, E, A, S; 25 and 192.
        {3, 12, 11, 52, 25.6f, 0.5f, 192.4f, 0, 0, 0, "R  25-192  AES"},
        // Exactly .5 rounds down; front 21 without flange 17 is N; rear 0 with item 202 = 7 is U.
        {1, 10, 21, 0, 25.5f, 0.5f, 120, 7, 0, 0, "B  24-120  NEU"},
        // Front 21 with flange 17 is B; rear 21 without flange 18 is N; C and H codes.
        {2, 20, 21, 21, 30, 1, 96.9f, 0, 1, 0, "C  28-96  BFN"},
        {2, 20, 31, 33, 30, 1, 96, 0, 1, 0, "C  28-96  CFH"},
        {2, 53, 34, 31, 30, 1, 96, 0, 1, 0, "C  28-96  DVC"},
        {2, 80, 33, 81, 30, 1, 96, 0, 1, 0, "C  28-96  HVW"},
    };
    for (const DesignationCase& c : cases) {
        ZMAT(123) = c.tema_class;
        ZTYP(1) = c.shell;
        ZTYP(2) = c.front;
        ZTYP(3) = c.rear;
        ZOD(1) = c.od;
        ZTKS(1) = c.thk;
        ZDIMB(38) = c.length;
        X(202) = c.item202;
        ZMAT(17) = c.flange17;
        ZMAT(18) = c.flange18;
        EXPECT_EQ(xport::tema_designation(), padded(c.expected)) << c.expected;
    }
}

TEST_F(DesignDataExport, KettleDesignationGivesBothDiametersAndTheLengthAsItStands) {
    ZMAT(123) = 2;
    ZTYP(1) = 60;
    ZTYP(2) = 11;
    ZTYP(3) = 71;
    ZOD(1) = 25;
    ZTKS(1) = 0.5f;
    ZOD(127) = 43;
    ZTKS(127) = 0.5f;
    ZDIMB(38) = 192.5f;
    EXPECT_EQ(xport::tema_designation(), padded("C  24/42-192.5  AKU"));
}

TEST_F(DesignDataExport, RatingCodes) {
    const std::pair<float, int32_t> cases[] = {{150, 1},  {300, 2}, {400, 25}, {600, 4},
                                               {2500, 7}, {10, 16}, {6, 15},   {320, 24},
                                               {64, 20},  {450, 0}, {0, 0}};
    for (const auto& [rating, code] : cases) EXPECT_EQ(xport::nozzle_rating_code(rating), code);
}

TEST_F(DesignDataExport, FixedTubesheetsAddTheMeanMetalTemperaturesAfterTheVacuumTemperature) {
    ZMAT(123) = 3;
    ZNO(124) = 300;
    ZNO(125) = 250;
    A(22, 126) = 100;
    ZDIMD(124) = 190;
    ZDIMD(125) = 130;
    ZTYP(130) = 190;
    B_EXPORT_DESIGN_DATA();
    const Lines n = names();
    const auto at = std::find(n.begin(), n.end(), "VacTshDesTemp");
    ASSERT_NE(at, n.end());
    EXPECT_EQ(Lines(at, at + 4), (Lines{"VacTshDesTemp", "ShlMeanMetalTemp", "TubeMeanMetalTemp",
                                        "TshMeanMetalTemp"}));
    ZTKS(125) = 3;
    clear_results();
    B_EXPORT_DESIGN_DATA();
    EXPECT_FALSE(written("ShlMeanMetalTemp"));
}

// Without a tube side no tube-side line is written; the rating code of the
// tube side still is.
TEST_F(DesignDataExport, NoTubeSideWritesNoTubeSideLine) {
    ZTKS(125) = 5;
    for (const int k : {124, 125}) {
        ZMAT(k) = 10;
        ZNO(k) = 100;
        ZDIMA(k) = ZDIMB(k) = ZDIMC(k) = 1;
        ZOD(k) = 150;
        A(22, k) = 100;
    }
    A(19, 41) = A(19, 42) = A(17, 41) = A(17, 42) = 50;
    ZMAT(129) = ZMAT(130) = ZDIMA(129) = ZDIMA(130) = ZDIMB(129) = ZDIMB(130) = 1;
    B_EXPORT_DESIGN_DATA();
    for (const char* name :
         {"DesPressTS", "DesPressTS_StaticHd", "DesPressVacTS", "TestPressTS", "DesTempTS",
          "VacDesTempTS", "CorAllowTS", "FrTshCorAllowTS", "ReTshCorAllowTS", "RadgrTS",
          "PassNumTS", "TSNozRatingNum", "PostWldHtTrTS"})
        EXPECT_FALSE(written(name)) << name;
    for (const char* name : {"DesPressVacSS", "TestPressSS", "CorAllowSS", "FrTshCorAllowSS",
                             "ReTshCorAllowSS", "RadgrSS", "PassNumSS", "SSNozRatingNum"})
        EXPECT_TRUE(written(name)) << name;
    EXPECT_TRUE(written("DesPressSS_StaticHd"));
    EXPECT_TRUE(written("PostWldHtTrSS"));
    EXPECT_EQ(block("NozFlgRatTS"), Lines{"NozFlgRatTS,1,0"});
}

struct CodeLinesCase {
    float division, standard, host_value, year;
    Lines expected;  // the DesignCodeSpec, DesignMatStd and CodeYear lines
};

TEST_F(DesignDataExport, DivisionStandardAndCodeYear) {
    const CodeLinesCase cases[] = {
        // Division 3.4 rounds to 3: a second code line 8.
        {3.4f,
         0,
         0,
         2019,
         {"DesignCodeSpec,1.000000,0", "DesignCodeSpec,8,0", "DesignMatStd,1.000000,0",
          "CodeYear,2019.000000,0"}},
        // 4.5 rounds away from zero to 5: no second line; the host value 2 makes the
        // standard 6, and the year is written.
        {4.5f,
         1,
         2,
         2019,
         {"DesignCodeSpec,1.000000,0", "DesignMatStd,6.000000,0", "CodeYear,2019.000000,0"}},
        // Standard 3: no code year.
        {1.5f,
         3,
         0,
         2019,
         {"DesignCodeSpec,1.000000,0", "DesignCodeSpec,7,0", "DesignMatStd,3.000000,0"}},
    };
    for (const CodeLinesCase& c : cases) {
        X(1998) = c.division;
        ZDIMG(122) = c.standard;
        A(30, 9) = c.host_value;
        A(30, 8) = c.year;
        clear_results();
        B_EXPORT_DESIGN_DATA();
        Lines got;
        for (const std::string& l : lines())
            if (l.starts_with("DesignCodeSpec,") || l.starts_with("DesignMatStd,") ||
                l.starts_with("CodeYear,"))
                got.push_back(l);
        EXPECT_EQ(got, c.expected) << c.division;
    }
}

TEST_F(DesignDataExport, OperatingWeightFallsBackToTheFullWeight) {
    ZDIMA(123) = 5000;
    B_EXPORT_DESIGN_DATA();
    EXPECT_EQ(block("WeightOperating"), Lines{"WeightOperating,5000.000000,0"});
    A(19, 124) = 4000;
    clear_results();
    B_EXPORT_DESIGN_DATA();
    EXPECT_EQ(block("WeightOperating"), Lines{"WeightOperating,4000.000000,0"});
}

class CoversExport : public test::ExportTest {};

// A part without records counts only when its ZDIMI cell is 1; its values
// are then all 0 (no line of its own).
TEST_F(CoversExport, PartsWithoutRecordsAreSkipped) {
    ZMAT(1) = 1;
    ZMAT(2) = 1;
    store(2, {{5, 30}, {3, 0.4f}, {4, 0.5f}, {15, 3}});
    B_EXPORT_COVERS();
    EXPECT_EQ(block("ArCovCylOD"), (Lines{"ArCovCylOD,0,2", " , ", "30.000000, "}));
    // Head-type code 3 reports as 4.
    EXPECT_EQ(block("ArCovCylHeadType"), (Lines{"ArCovCylHeadType,0,2", " , ", "4, "}));
    EXPECT_EQ(block("ChannelThk"), Lines{});
}

TEST_F(CoversExport, HeadTypeMap) {
    const std::pair<float, int64_t> cases[] = {{1, 1}, {2, 3}, {3, 4}, {4, 2},   {5, 13},
                                               {6, 6}, {7, 5}, {8, 7}, {14, 14}, {9, 0}};
    for (const auto& [code, mapped] : cases) EXPECT_EQ(xport::mapped_head_type(code, true), mapped);
    EXPECT_EQ(xport::mapped_head_type(14, false), 0);
}

// Radiography: R12; 3 for a part flagged in array 22 (k + 39); R109 when the
// minimum thickness governs; 0 for the tubes; under the European rules the
// side's radiography of the design data.
TEST_F(CoversExport, RadiographyValue) {
    ZMAT(1) = ZMAT(3) = ZMAT(4) = ZMAT(38) = 1;
    store(1, {{12, 1}, {98, 0.5f}, {3, 0.4f}, {109, 2}});  // minimum governs: 2
    store(3, {{12, 1}});
    A(22, 3 + 39) = 1;                                     // flagged: 3
    store(4, {{12, 1}, {98, 0.3f}, {3, 0.4f}, {109, 2}});  // calculated governs: 1
    store(38, {{12, 1}});
    B_EXPORT_COVERS();
    EXPECT_EQ(block("ArCovCylX-Ray"), (Lines{"ArCovCylX-Ray,0,6", " , ", " , ", "2.000000, ",
                                             "3.000000, ", " , ", "1.000000, "}));
    ZDIMG(123) = 2;
    ZDIMB(124) = 5;  // shell side: shell and shell cover cylinder
    ZDIMB(125) = 6;
    clear_results();
    B_EXPORT_COVERS();
    EXPECT_EQ(block("ArCovCylX-Ray"),
              (Lines{"ArCovCylX-Ray,0,8", " , ", " , ", "5.000000, ", "6.000000, ", " , ",
                     "5.000000, ", " , ", "6.000000, "}));
}

// The tubes take the smaller of their own values and the limits of the tube
// calculation, and leave their maximum pressure for the hydrotest report.
TEST_F(CoversExport, TubeLimitsAndTheMaximumPressureWriteBack) {
    ZMAT(38) = 1;
    ZTYP(38) = 2;
    store(38, {{95, 900}, {98, 0.05f}, {99, 200}});
    A(23, 40) = 800;
    A(23, 41) = 0.06f;  // larger: the record's value stays
    A(23, 42) = 150;
    B_EXPORT_COVERS();
    EXPECT_EQ(block("ArCovCylMaxPress").back(), "800.000000, ");
    EXPECT_EQ(block("ArCovCylMinThk").back(), "0.050000, ");
    EXPECT_EQ(block("ArCovCylMaxLength").back(), "150.000000, ");
    EXPECT_EQ(A(22, 30), 800.0f);
    // Seven head types (the tubes have none), eight values.
    EXPECT_EQ(block("ArCovCylMaxPress").front(), "ArCovCylMaxPress,0,8");
}

// Front head type 34 (high-pressure closure): the cover's values come from
// the component storage and are stored into its record, 4 records when it
// had none.
TEST_F(CoversExport, HighPressureClosureStoresTheFrontCoverRecord) {
    ZTYP(2) = 34;
    ZMAT(5) = 1;
    ZDIMI(5) = 1;  // counts without records
    ZOD(5) = 20;
    A(17, 8) = 2.5f;
    A(18, 8) = 3;
    B_EXPORT_COVERS();
    EXPECT_EQ(block("ArCovCylOD"), (Lines{"ArCovCylOD,0,1", "20.000000, "}));
    EXPECT_EQ(block("ArCovCylHeadType"), (Lines{"ArCovCylHeadType,0,1", "1, "}));
    EXPECT_EQ(engine().records.dir_count(5), 4);
    int64_t not_stored = 1;
    engine().records.read.word.fill(-1.0f);
    DSKIO(1, 0, 0, 5, not_stored);
    EXPECT_EQ(not_stored, 0);
    const RecordBuffers& r = engine().records.read;
    EXPECT_EQ(r.word(5), 20.0f);
    EXPECT_EQ(r.word(3), 2.5f);
    EXPECT_EQ(r.word(4), 3.0f);
    EXPECT_EQ(r.word(15), 1.0f);
    EXPECT_EQ(r.word(6), 0.0f);
}

TEST_F(CoversExport, FlatCoverGivenCompleteByTheInput) {
    ZMAT(6) = 1;
    ZTYP(6) = 1;
    ZDIMI(6) = 1;
    ZOD(6) = 30;
    ZTKS(6) = 2;
    ZDIMA(125) = 0.125f;
    B_EXPORT_COVERS();
    for (const char* name : {"ArCovCylHeadType", "ArCovCylX-Ray", "ArCovCylJE"})
        EXPECT_EQ(block(name).back(),
                  std::string(name) == "ArCovCylHeadType" ? "1, " : "1.000000, ")
            << name;
    EXPECT_EQ(block("ArCovCylActualThk").back(), "2.000000, ");
    EXPECT_EQ(block("ArCovCylCorrAll").back(), "0.125000, ");
}

// A cover whose array 23 holds 14 reports head type 14, and with array 19 of
// k + 43 set takes the joint efficiency from array 25 of k + 43.
TEST_F(CoversExport, TorisphericalKnuckleCoverAndItsJointEfficiency) {
    ZMAT(7) = 1;
    store(7, {{15, 3}, {2, 0.85f}});
    A(23, 7) = 14;
    A(19, 50) = 1;
    A(25, 50) = 0.7f;
    B_EXPORT_COVERS();
    EXPECT_EQ(block("ArCovCylHeadType").back(), "14, ");
    EXPECT_EQ(block("ArCovCylJE").back(), "0.700000, ");
}

TEST_F(CoversExport, ChannelAndRearThicknessFallBackToTheCovers) {
    ZMAT(5) = 1;
    ZTKS(5) = 1.5f;
    ZTKS(2) = 9;  // no cylinder: not taken
    ZMAT(6) = 1;
    ZTKS(6) = 2.5f;
    B_EXPORT_COVERS();
    EXPECT_EQ(block("ChannelThk"), Lines{"ChannelThk,1.500000,0"});
    EXPECT_EQ(block("HdReCylActThk"), Lines{"HdReCylActThk,2.500000,0"});
}

// Positions 5 and 7 carry the joint part of the expansion-joint cylinders:
// R37, R38 and R13 only.
TEST_F(CoversExport, KettleBeltJointParts) {
    ZMAT(115) = 1;
    ZTYP(115) = 96;
    store(115, {{5, 40}, {3, 0.5f}, {37, 0.6f}, {38, 0.7f}, {13, 0.1f}, {48, 0.05f}, {15, 4}});
    ZMAT(117) = 1;
    ZTYP(117) = 93;  // not a vapour belt: position 3 unused
    store(117, {{5, 50}});
    B_EXPORT_KETTLE_BELT();
    EXPECT_EQ(block("ArKetBeltOD"), (Lines{"ArKetBeltOD,0,4", " , ", " , ", " , ", "40.000000, "}));
    EXPECT_EQ(block("ArKetBeltCalcThk"),
              (Lines{"ArKetBeltCalcThk,0,5", " , ", " , ", " , ", "0.500000, ", "0.600000, "}));
    EXPECT_EQ(block("ArKetBeltCorrAll"),
              (Lines{"ArKetBeltCorrAll,0,5", " , ", " , ", " , ", "0.150000, ", "0.100000, "}));
    EXPECT_EQ(block("ArKetBeltHeadType"),
              (Lines{"ArKetBeltHeadType,0,4", " , ", " , ", " , ", "2, "}));
    // A joint cylinder without a length of its own takes ZDIMD.
    ZDIMD(115) = 12;
    clear_results();
    B_EXPORT_KETTLE_BELT();
    EXPECT_EQ(block("ArKetBeltLength").back(), "12.000000, ");
}

}  // namespace
}  // namespace hx
