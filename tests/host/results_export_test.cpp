// The geometry export and the nozzle identifiers in the component names:
// which body flange sits at which position and what it reports, the flange
// codes, the compaction of the tube rows, the layout lists and the names.
#include "host/results_export.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/export_common.h"
#include "host/export_fixture.h"
#include "host/export_geometry.h"
#include "host/export_nozzles.h"
#include "run/main_routine.h"

namespace hx {
namespace {

using Lines = std::vector<std::string>;

class GeometryExport : public test::ExportTest {};

TEST_F(GeometryExport, NoBodyFlangeWritesNoFlangeLineButTheTwoOrientations) {
    B_EXPORT_GEOMETRY();
    EXPECT_EQ(lines(), (Lines{"ShlInletOrient,0,0", "ShlOutletOrient,0,0"}));
}

// Only the shell front flange 21 (position 3): every flange array has count
// 3, positions 1 and 2 as blank element lines.
TEST_F(GeometryExport, OnlyPositionThreeGivesCountThreeWithTwoBlankLines) {
    ZMAT(21) = 1109;
    ZTYP(21) = 12.5f;
    ZOD(21) = 30;
    ZDIMA(101) = 28;  // bolting of position 3: bolt circle
    ZOD(35) = 26;     // gasket of position 3
    B_EXPORT_GEOMETRY();
    EXPECT_EQ(block("ArFlgType"), (Lines{"ArFlgType,0,3", " , ", " , ", "1, "}));
    EXPECT_EQ(block("ArFlgDesStd"), (Lines{"ArFlgDesStd,0,3", " , ", " , ", "1, "}));
    EXPECT_EQ(block("ArFlgOD"), (Lines{"ArFlgOD,0,3", " , ", " , ", "30.000000, "}));
    EXPECT_EQ(block("ArFlgBoltCir"), (Lines{"ArFlgBoltCir,0,3", " , ", " , ", "28.000000, "}));
    EXPECT_EQ(block("ArFlgGaskOD"), (Lines{"ArFlgGaskOD,0,3", " , ", " , ", "26.000000, "}));
    EXPECT_FALSE(written("ArFlgID"));
}

// The order of the flange lines, with BundleRemSpace between the weld
// heights and the hub thicknesses.
TEST_F(GeometryExport, FlangeLinesComeInTheirOrder) {
    ZMAT(17) = 1;
    ZTYP(17) = 11;
    for (float* cell : {&ZOD(17), &ZDIMA(17), &ZDIMI(17), &ZDIMF(17), &ZDIMB(17), &ZTKS(17),
                        &ZDIMC(17), &ZDIMG(17), &ZDIME(17)})
        *cell = 1;
    A(16, 17 + 174) = 1;
    ZDIMA(101) = ZOD(101) = ZNO(101) = 1;
    ZOD(31) = ZDIMA(31) = ZTKS(31) = 1;
    ZOD(107) = 1;
    A(30, 17) = A(31, 17) = 1;
    A(19, 38) = 5;
    B_EXPORT_FLANGE_GEOM();
    EXPECT_EQ(names(),
              (Lines{"ArFlgType",      "ArFlgDesStd",     "ArFlgOD",         "ArFlgID",
                     "ArFlgBoltCir",   "ArFlgBoltDia",    "ArFlgBoltNum",    "ArFlgGaskOD",
                     "ArFlgGaskWidth", "ArFlgGaskTks",    "ArFlgCalcTks",    "ArFlgOverlay",
                     "ArFlgRec",       "ArFlgActTks",     "ArFlgLapJRingOD", "ArFlgHubLen",
                     "ArFlgHubSl",     "ArFlgWeldHeight", "BundleRemSpace",  "ArFlgHubThkg0",
                     "ArFlgHubThkg1"}));
}

struct CodeCase {
    float type;
    int64_t flange_type;
    int64_t standard;
};

// From the rules of the two codes: 27 and 29 are the packing-box flange and
// gland, above 50 the standard flanges.
TEST_F(GeometryExport, FlangeCodesFollowTheTypeCode) {
    const CodeCase cases[] = {
        {0, 0, 0},  {29, 6, 0}, {27, 5, 0}, {52, 2, 2}, {12.5f, 1, 1}, {17, 1, 1}, {18, 4, 1},
        {21, 2, 1}, {31, 3, 1}, {53, 3, 2}, {51, 1, 2}, {45, 4, 1},    {10, 1, 0}, {60, 4, 2},
    };
    for (const CodeCase& c : cases) {
        EXPECT_EQ(xport::flange_type_code(c.type), c.flange_type) << c.type;
        EXPECT_EQ(xport::flange_standard_code(c.type), c.standard) << c.type;
    }
}

TEST_F(GeometryExport, FlangePositionsFollowRearTypeAndEquipmentKind) {
    using xport::body_flange_position;
    auto bolting = [](float rear, float kind) {
        std::vector<int64_t> h;
        for (int p = 1; p <= 7; ++p) h.push_back(body_flange_position(p, rear, kind).bolting);
        return h;
    };
    auto gaskets = [](float rear, float kind) {
        std::vector<int64_t> g;
        for (int p = 1; p <= 7; ++p) g.push_back(body_flange_position(p, rear, kind).gasket);
        return g;
    };
    EXPECT_EQ(bolting(21, 1), (std::vector<int64_t>{103, 101, 101, 105, 102, 104, 105}));
    EXPECT_EQ(gaskets(21, 1), (std::vector<int64_t>{33, 31, 35, 36, 32, 34, 36}));
    // A rear head type 81 to 89 bolts the shell rear flange 22 with 102.
    EXPECT_EQ(bolting(82, 3)[3], 102);
    EXPECT_EQ(bolting(90, 3)[3], 105);
    EXPECT_EQ(bolting(21, 5), (std::vector<int64_t>{103, 101, 101, 102, 102, 104, 105}));
    EXPECT_EQ(gaskets(21, 5), (std::vector<int64_t>{33, 31, 31, 32, 32, 34, 36}));
    EXPECT_EQ(body_flange_position(4, 42, 3).flange, 27);
    EXPECT_EQ(body_flange_position(5, 43, 3).flange, 29);
    EXPECT_EQ(body_flange_position(5, 43, 3).bolting, 105);
    EXPECT_EQ(body_flange_position(5, 44, 3).flange, 18);
}

// Rear head type 41 to 43: positions 4 and 5 report flanges 27 and 29, with
// their own thickness cells, no weld height and no hub values.
TEST_F(GeometryExport, PackedRearReportsPackingBoxFlangeAndGland) {
    ZTYP(3) = 42;
    for (const int e : {27, 29}) {
        ZMAT(e) = 1;
        ZTYP(e) = static_cast<float>(e);
        ZTKS(e) = 99;  // not reported for these two
        ZDIME(e) = 3;
        ZDIMC(e) = 4;
        A(30, e) = 5;
    }
    A(21, 27) = 1.5f;
    ZDIMA(29) = 2.5f;
    B_EXPORT_FLANGE_GEOM();
    EXPECT_EQ(block("ArFlgType"), (Lines{"ArFlgType,0,5", " , ", " , ", " , ", "5, ", "6, "}));
    EXPECT_FALSE(written("ArFlgDesStd"));
    EXPECT_EQ(block("ArFlgActTks"),
              (Lines{"ArFlgActTks,0,5", " , ", " , ", " , ", "1.500000, ", "2.500000, "}));
    EXPECT_FALSE(written("ArFlgWeldHeight"));
    EXPECT_FALSE(written("ArFlgHubLen"));
    EXPECT_FALSE(written("ArFlgHubThkg0"));
}

// The inside diameter: the joint design's value (column 16 of e + 174, which
// runs on into column 17 past component 200) for types 11 to 15, 41, 42 and
// any unlisted type of a flange up to 26; the input cell for types 16 to 20,
// 24, 31, 32 and the others.
TEST_F(GeometryExport, InsideDiameterComesFromTheJointDesignOrTheInput) {
    ZTYP(3) = 42;  // positions 4 and 5 hold flanges 27 and 29
    struct Case {
        int64_t flange;
        float type;
        float expected;
    };
    const Case cases[] = {{17, 12, 101}, {17, 18, 1},   {17, 31, 1}, {17, 45, 101},
                          {17, 52, 101}, {27, 12, 102}, {27, 45, 2}, {27, 24, 2}};
    for (const Case& c : cases) {
        reset_run_state(engine());
        ZTYP(3) = 42;
        ZMAT(c.flange) = 1;
        ZTYP(c.flange) = c.type;
        ZDIMA(c.flange) = c.flange == 17 ? 1.0f : 2.0f;
        A(16, 17 + 174) = 101;  // cell 3191
        A(17, 1) = 102;         // cell 3201 = column 16 of 27 + 174
        clear_results();
        B_EXPORT_FLANGE_GEOM();
        const int position = c.flange == 17 ? 2 : 4;
        const Lines b = block("ArFlgID");
        ASSERT_EQ(b.size(), static_cast<std::size_t>(position + 1)) << c.flange << " " << c.type;
        EXPECT_EQ(std::stof(b[static_cast<std::size_t>(position)]), c.expected)
            << c.flange << " " << c.type;
    }
}

TEST_F(GeometryExport, CodeOptionThreeNamesTheHubArraysAndTakesTheirCells) {
    RC(rc::CODE_OPTION) = 3;
    ZMAT(17) = 1;
    ZTYP(17) = 11;
    ZDIMC(17) = 7;  // not taken under code option 3
    ZDIMI(10) = 4;  // hub length of flange 17 under code option 3
    ZDIMJ(10) = 0.25f;
    B_EXPORT_FLANGE_GEOM();
    EXPECT_FALSE(written("ArFlgHubLen"));
    EXPECT_EQ(block("ArFlgHubLenhA-AD"), (Lines{"ArFlgHubLenhA-AD,0,2", " , ", "4.000000, "}));
    EXPECT_EQ(block("ArFlgHubSF-AD"), (Lines{"ArFlgHubSF-AD,0,2", " , ", "0.250000, "}));
}

// A second export after the flange at position 2 was removed reports 0
// there in every array, the inside diameter of the joint design included.
TEST_F(GeometryExport, ARemovedFlangeReportsNothingInALaterExport) {
    ZMAT(17) = 1;
    ZTYP(17) = 12;
    ZOD(17) = 30;
    A(16, 17 + 174) = 24;
    B_EXPORT_FLANGE_GEOM();
    EXPECT_TRUE(written("ArFlgID"));
    ZMAT(17) = 0;
    clear_results();
    B_EXPORT_FLANGE_GEOM();
    EXPECT_EQ(lines(), Lines{});
}

TEST_F(GeometryExport, WeldHeightIsZeroForStandardFlangesAndTheRearCoverOfAFloatingHead) {
    for (const int e : {17, 20}) {
        ZMAT(e) = 1;
        ZTYP(e) = 11;
        ZDIME(e) = 0.5f;
    }
    ZTYP(3) = 45;  // rear cover flange 20 of a floating head: no weld height
    B_EXPORT_FLANGE_GEOM();
    EXPECT_EQ(block("ArFlgWeldHeight"), (Lines{"ArFlgWeldHeight,0,2", " , ", "0.500000, "}));
    ZTYP(17) = 51;
    ZTYP(3) = 21;
    clear_results();
    B_EXPORT_FLANGE_GEOM();
    EXPECT_EQ(block("ArFlgWeldHeight"),
              (Lines{"ArFlgWeldHeight,0,6", " , ", " , ", " , ", " , ", " , ", "0.500000, "}));
}

struct RowCase {
    std::vector<int64_t> tubes;
    std::vector<int64_t> kept;  // tube counts of the rows written, in order
    std::vector<float> x;       // their X (row r has X = r)
};

// The empty rows lie half before and half after the rows with tubes.
TEST_F(GeometryExport, EmptyTubeRowsAreDroppedInPlace) {
    const RowCase cases[] = {
        {{0, 0, 0, 5, 7, 7, 5, 0, 0, 0}, {5, 7, 7, 5}, {4, 5, 6, 7}},  // z = 6, m = 3
        {{0, 4, 4, 0, 0}, {4, 4}, {2, 3}},                             // z = 3, m = 1
        {{3, 4, 5}, {3, 4, 5}, {1, 2, 3}},                             // nothing to drop
        {{0, 0}, {}, {}},
    };
    for (const RowCase& c : cases) {
        reset_run_state(engine());
        TUBE_LOC_EXPORT& rows = engine().tube_loc;
        rows.row_count = static_cast<int64_t>(c.tubes.size());
        for (std::size_t r = 1; r <= c.tubes.size(); ++r) {
            rows.tubes(static_cast<long long>(r)) = c.tubes[r - 1];
            rows.x(static_cast<long long>(r)) = static_cast<float>(r);
            rows.y(static_cast<long long>(r)) = 10.0f * static_cast<float>(r);
        }
        xport::compact_tube_rows();
        ASSERT_EQ(rows.row_count, static_cast<int64_t>(c.kept.size()));
        for (std::size_t r = 1; r <= c.kept.size(); ++r) {
            EXPECT_EQ(rows.tubes(static_cast<long long>(r)), c.kept[r - 1]);
            EXPECT_EQ(rows.x(static_cast<long long>(r)), c.x[r - 1]);
            EXPECT_EQ(rows.y(static_cast<long long>(r)), 10.0f * c.x[r - 1]);
        }
        // Compacted rows stay as they are when compacted again.
        xport::compact_tube_rows();
        EXPECT_EQ(rows.row_count, static_cast<int64_t>(c.kept.size()));
    }
}

TEST_F(GeometryExport, TubeRowsAreWrittenWithTheCompactedCount) {
    TUBE_LOC_EXPORT& rows = engine().tube_loc;
    rows.row_count = 5;
    const int64_t tubes[] = {0, 4, 4, 0, 0};
    for (int r = 1; r <= 5; ++r) {
        rows.tubes(r) = tubes[r - 1];
        rows.x(r) = 0.5f * static_cast<float>(r);
        rows.y(r) = static_cast<float>(r - 3);
    }
    rows.x(2) = 0;  // the list writer prints a 0 X as a number
    B_EXPORT_BAFFLE_GEOM();
    EXPECT_EQ(block("TubeLocX"), (Lines{"TubeLocX,0,2", "0.000000, ", "1.500000, "}));
    EXPECT_EQ(block("TubeLocY"), (Lines{"TubeLocY,0,2", "-1.000000, ", "0.000000, "}));
    EXPECT_EQ(block("TubeNumPerRow"), (Lines{"TubeNumPerRow,0,2", "4, ", "4, "}));
}

// A row count beyond the 400 rows of the block is held to it.
TEST_F(GeometryExport, ARowCountBeyondTheBlockIsHeldToIt) {
    engine().tube_loc.row_count = 100000;
    engine().tube_loc.tubes.fill(2);
    B_EXPORT_BAFFLE_GEOM();
    EXPECT_EQ(block("TubeNumPerRow").front(), "TubeNumPerRow,0,400");
    engine().tube_loc.row_count = -3;
    clear_results();
    B_EXPORT_BAFFLE_GEOM();
    EXPECT_FALSE(written("TubeNumPerRow"));
}

TEST_F(GeometryExport, TieRodsCountUpToTheFirstWithoutAPosition) {
    LAYOUT_EXPORT& l = engine().layout_export;
    B_EXPORT_BAFFLE_GEOM();
    EXPECT_FALSE(written("TieRodLocX"));
    l.tie_rod_x(1) = 5;
    l.tie_rod_y(2) = -5;  // X 0, Y set: still a tie rod
    l.tie_rod_x(4) = 7;   // after the first empty one: not counted
    clear_results();
    B_EXPORT_BAFFLE_GEOM();
    EXPECT_EQ(block("TieRodLocX"), (Lines{"TieRodLocX,0,2", "5.000000, ", "0.000000, "}));
    EXPECT_EQ(block("TieRodLocY"), (Lines{"TieRodLocY,0,2", "0.000000, ", "-5.000000, "}));
    l.tie_rod_x.fill(1);
    clear_results();
    B_EXPORT_BAFFLE_GEOM();
    EXPECT_EQ(block("TieRodLocX").front(), "TieRodLocX,0,24");
}

TEST_F(GeometryExport, SealingStripsCountWhileHeightAndThicknessAreSet) {
    LAYOUT_EXPORT& l = engine().layout_export;
    l.seal_strip_height(2) = 1;  // strip 1 has no height: no strip line at all
    l.seal_strip_tks(2) = 0.25f;
    B_EXPORT_BAFFLE_GEOM();
    EXPECT_FALSE(written("SealStripAngle"));
    l.seal_strip_height(1) = 1;
    l.seal_strip_tks(1) = 0.25f;
    l.seal_strip_height(3) = 1;  // strip 3 has no thickness: the count stops there
    l.seal_strip_angle(2) = 30;
    clear_results();
    B_EXPORT_BAFFLE_GEOM();
    EXPECT_EQ(block("SealStripAngle"), (Lines{"SealStripAngle,0,2", "0.000000, ", "30.000000, "}));
    EXPECT_EQ(block("SealStripOrient"), (Lines{"SealStripOrient,0,2", "0.000000, ", "0.000000, "}));
}

TEST_F(GeometryExport, PassRibsAreOneFewerThanTheRowGroups) {
    LAYOUT_EXPORT& l = engine().layout_export;
    l.pass_rib(1) = 2;
    l.pass_rib(2) = -2;
    for (const int64_t g : {0, 1}) {
        l.group_count = g;
        clear_results();
        B_EXPORT_BAFFLE_GEOM();
        EXPECT_FALSE(written("PassRibDist")) << g;
    }
    l.group_count = 3;
    clear_results();
    B_EXPORT_BAFFLE_GEOM();
    EXPECT_EQ(block("PassRibDist"), (Lines{"PassRibDist,0,2", "2.000000, ", "-2.000000, "}));
}

TEST_F(GeometryExport, LayoutLinesComeInTheirOrder) {
    ZOD(1) = ZDIMH(1) = ZOD(2) = ZDIMH(2) = ZOD(3) = ZDIMH(3) = ZTYP(39) = ZDIMA(39) = 1;
    TUBE_LOC_EXPORT& rows = engine().tube_loc;
    rows.row_count = 1;
    rows.tubes(1) = 1;
    rows.x(1) = 1;
    LAYOUT_EXPORT& l = engine().layout_export;
    l.tube_x_distance = 1;
    l.baffle_cut(1) = 1;
    l.tie_rod_x(1) = 1;
    l.tie_rod_diameter = l.spacer_diameter = 1;
    l.seal_strip_height(1) = l.seal_strip_tks(1) = 1;
    l.shell_inlet_id = l.shell_outlet_id = 1;
    l.impingement_width = l.impingement_distance = l.impingement_thickness = 1;
    l.impingement_length = l.impingement_diameter = l.impingement_type = 1;
    l.group_count = 2;
    l.pass_rib(1) = 1;
    engine().tublay.word(87) = 100;  // total tube count
    engine().tublay.word(102) = 2;   // pass arrangement type
    B_EXPORT_BAFFLE_GEOM();
    EXPECT_EQ(names(), (Lines{"ShlCylOD",
                              "ShlCylID",
                              "HdFrCylOD",
                              "HdFrCylID",
                              "HdReCylOD",
                              "HdReCylID",
                              "BafType",
                              "BafOrie",
                              "TubeLocX",
                              "TubeLocY",
                              "TubeNumPerRow",
                              "TubeToTubeXDist",
                              "BafCutDistFromCenter",
                              "TieRodLocX",
                              "TieRodLocY",
                              "TieRodDia",
                              "SpacerDia",
                              "SealStripAngle",
                              "SealStripHeight",
                              "SealStripTks",
                              "SealStripOrient",
                              "ShlInletID",
                              "ShlOutletID",
                              "ShlInletOrient",
                              "ShlOutletOrient",
                              "ImpPlateWidth",
                              "ImpPlateDist",
                              "ImpPlateTks",
                              "ImpPlateLength",
                              "ImpPlateDia",
                              "ImpProtType",
                              "PassRibDist",
                              "TubePassLoutType",
                              "TubeNumForAll"}));
    EXPECT_EQ(block("TubeNumForAll"), Lines{"TubeNumForAll,100.000000,0"});
}

// --- nozzle identifiers in the component names --------------------------------

class UnitIds : public test::ExportTest {
  protected:
    void SetUp() override {
        ExportTest::SetUp();
        LOAD_VOCABULARY("B_BVOS  ", "LAN     ", engine().vocab.bvos);
    }
    static void name(int k, const std::string& text) {
        const std::span<char> n = bvos_entry_chars(6, k);
        std::string padded = text;
        padded.resize(n.size(), ' ');
        std::copy(padded.begin(), padded.end(), n.begin());
    }
};

TEST_F(UnitIds, TheIdentifierReplacesTheLastCharactersOfTheName) {
    engine().job.nozzle_texts[0] = "N1 inlet";
    name(61, "Nozzle A");
    name(71, "ABCDEFGHIJKLMNOPQRST");      // 20 characters
    name(81, "ABCDEFGHIJKLMNOPQRSTUVW");   // 23 characters
    name(91, "ABCDEFGHIJKLMNOPQRSTUVWX");  // 24 characters
    name(131, "");                         // blank: the identifier at its start
    B_APPEND_UNIT_IDS();
    EXPECT_EQ(BVOS_ENTRY(6, 61), "Nozzle N1               ");
    EXPECT_EQ(BVOS_ENTRY(6, 71), "ABCDEFGHIJKLMNOPQRSN1   ");
    EXPECT_EQ(BVOS_ENTRY(6, 81), "ABCDEFGHIJKLMNOPQRSTUN1 ");
    EXPECT_EQ(BVOS_ENTRY(6, 91), "ABCDEFGHIJKLMNOPQRSTUN1 ");
    EXPECT_EQ(BVOS_ENTRY(6, 131), "N1                      ");
}

TEST_F(UnitIds, EveryPartOfTheNozzleIsNamedAndBlankIdentifiersChangeNothing) {
    engine().job.nozzle_texts[1] = "   blank identifier";
    engine().job.nozzle_texts[2] = "X9Z";
    const std::string before62(BVOS_ENTRY(6, 62));
    B_APPEND_UNIT_IDS();
    EXPECT_EQ(std::string(BVOS_ENTRY(6, 62)), before62);
    for (const int base : {60, 70, 80, 90, 130, 140, 150, 160, 170, 190}) {
        const std::string_view n = BVOS_ENTRY(6, base + 3);
        if (n.find_first_not_of(' ') == std::string_view::npos) continue;
        EXPECT_NE(n.find("X9Z"), std::string_view::npos) << base + 3 << " " << n;
    }
    EXPECT_EQ(BVOS_ENTRY(6, 63).substr(0, 10), "Nozzle X9Z");
}

}  // namespace
}  // namespace hx

namespace hx {
namespace {

using Lines = std::vector<std::string>;

class SummaryExport : public test::ExportTest {};

// Without a tube side the tubesheet and joint exports do not run.
TEST_F(SummaryExport, NoTubeSideSkipsTubesheetsAndJoints) {
    ZOD(38) = 0.75f;
    X(1376) = 1;
    export_named_results();
    EXPECT_TRUE(written("TubeOD"));
    EXPECT_TRUE(written("EJInd"));
    ZTKS(125) = 5;
    clear_results();
    export_named_results();
    EXPECT_FALSE(written("TubeOD"));
    EXPECT_FALSE(written("EJInd"));
}

// Under the European rules (selector 2) the supports take their own variant
// unless item 209 is 2; that variant writes the bolt-hole distance for a
// vertical vessel too.
TEST_F(SummaryExport, SupportVariantFollowsSelectorAndItem209) {
    ZDIMC(123) = 2;
    ZTKS(121) = 1;
    export_named_results();
    EXPECT_FALSE(written("SupBoltHoleCCDistOut"));
    ZDIMG(123) = 2;
    X(209) = 1;
    clear_results();
    export_named_results();
    EXPECT_TRUE(written("SupBoltHoleCCDistOut"));
    X(209) = 2;
    clear_results();
    export_named_results();
    EXPECT_FALSE(written("SupBoltHoleCCDistOut"));
}

// What one run exported is not exported again by the next run of the loaded
// library: the run-scoped areas start empty (tube rows, layout lists, the
// designators that the nozzle export leaves, the result blocks).
TEST_F(SummaryExport, ANewRunExportsNothingOfTheLastOne) {
    ZMAT(61) = 1;
    engine().job.nozzle_texts[0] = "N1";
    store(61, {{5, 6}});
    engine().tube_loc.row_count = 2;
    engine().tube_loc.tubes(1) = 3;
    engine().tube_loc.tubes(2) = 3;
    engine().layout_export.tie_rod_x(1) = 2;
    engine().div2_saddle.word(55) = 10;
    engine().ts_flange_loads.word(19) = 1;
    export_named_results();
    B_EXPORT_GEOMETRY();
    EXPECT_TRUE(written("ArNozDesignator"));
    EXPECT_TRUE(written("TubeNumPerRow"));
    EXPECT_TRUE(written("ArTubShCodeFlngExtThk"));

    reset_run_state(engine());
    clear_results();
    B_EXPORT_NOZZLE_FLANGES();
    B_EXPORT_GEOMETRY();
    EXPECT_EQ(lines(), (Lines{"ShlInletOrient,0,0", "ShlOutletOrient,0,0"}));
    EXPECT_EQ(engine().div2_saddle.word(55), 0.0f);
    EXPECT_EQ(engine().ts_flange_loads.word(19), 0.0f);
}

// A component's words beyond its own records read 0, whatever the shared
// read buffers held from the component loaded before it.
TEST_F(SummaryExport, WordsBeyondAComponentsRecordsReadZero) {
    store(119, {{432, 500}, {98, 2}}, 5);
    store(118, {{98, 1}}, 1);
    const xport::ComponentWords a(119);
    const xport::ComponentWords b(118);
    EXPECT_EQ(a(432), 500.0f);
    EXPECT_EQ(b(98), 1.0f);
    EXPECT_EQ(b(432), 0.0f);
    EXPECT_TRUE(b.stored());
    const xport::ComponentWords none(117);
    EXPECT_FALSE(none.stored());
    EXPECT_EQ(none(98), 0.0f);
    EXPECT_EQ(none(0), 0.0f);
    EXPECT_EQ(none(601), 0.0f);
}

}  // namespace
}  // namespace hx
