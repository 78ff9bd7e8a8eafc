// The external-pressure page's chart names (Section II Part D Subpart 3)
// and its pressure factor.
#include "reports/pressure/extpress_report.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "parts/shells/cylinder_record.h"

namespace hx {
namespace {

// Chart family 1 (carbon steel) numbers 1 to 6, with CS-4 in its two
// classes (number 4 and 10); family 2 the high-alloy charts; family 3 the
// non-ferrous table by number, with gaps (3 has no chart); family 4 HT.
TEST(ExternalChartName, FamiliesAndNumbers) {
    struct Case {
        int family, number;
        const char* name;
    };
    for (const Case& c : {Case{1, 1, "CS-1"}, Case{1, 2, "CS-2"}, Case{1, 4, "CS-4 Cl 1"},
                          Case{1, 10, "CS-4 Cl 2"}, Case{1, 7, ""}, Case{2, 3, "HA-3"},
                          Case{2, 6, ""}, Case{3, 1, "NFN-1"}, Case{3, 3, ""}, Case{3, 22, "NFT-1"},
                          Case{3, 48, "NFC-6"}, Case{3, 0, ""}, Case{4, 2, "HT-2"}, Case{5, 1, ""}})
        EXPECT_EQ(std::string(external_chart_name(c.family, c.number)), c.name)
            << c.family << "/" << c.number;
}

// Input item 1106 as a percentage (90 gives 0.9), as a fraction (0.85),
// never above 1 (150 gives 1), and 1 when not given.
TEST(ExternalPressureFactor, PercentFractionAndLimit) {
    EXPECT_FLOAT_EQ(external_pressure_factor(90), 0.9f);
    EXPECT_FLOAT_EQ(external_pressure_factor(0.85f), 0.85f);
    EXPECT_FLOAT_EQ(external_pressure_factor(150), 1.0f);
    EXPECT_FLOAT_EQ(external_pressure_factor(0), 1.0f);
    EXPECT_FLOAT_EQ(external_pressure_factor(-5), 1.0f);
}

// UG-33 equation of the head pages: "0.063*ME / Rot**2" when factor B is 0
// (left of the material line); "B / Rot" otherwise; "2*B*f / Rot" only for
// dished covers and hemispherical heads (shape codes 5 and 7) when the
// pressure factor applies: the ellipsoidal and torispherical pages never use
// it. Rich text gives the tags 50, 48 and 49.
TEST(HeadExternalEquation, ByShapeFactorAndRichText) {
    struct Case {
        int64_t shape;
        bool b_zero, factor;
        const char* plain;
        const char* tag;
    };
    for (const Case& c : {Case{2, true, true, "0.063*ME / Rot**2", "EQUATION00050"},
                          Case{3, false, true, "B / Rot", "EQUATION00048"},
                          Case{2, false, false, "B / Rot", "EQUATION00048"},
                          Case{5, false, true, "2*B*f / Rot", "EQUATION00049"},
                          Case{7, false, true, "2*B*f / Rot", "EQUATION00049"},
                          Case{7, false, false, "B / Rot", "EQUATION00048"},
                          Case{5, true, true, "0.063*ME / Rot**2", "EQUATION00050"}}) {
        EXPECT_EQ(std::string(head_external_equation(c.shape, c.b_zero, c.factor, false)), c.plain)
            << c.shape;
        EXPECT_EQ(std::string(head_external_equation(c.shape, c.b_zero, c.factor, true)), c.tag)
            << c.shape;
    }
}

// The page of each shape: ellipsoidal 0004 / clad 0108, torispherical 0006 /
// 0109, dished cover and hemispherical head 0011 / 0110; a cylinder, flat
// cover or cone gets none from this table.
TEST(HeadExternalPage, KeyByShapeAndCladding) {
    struct Case {
        int64_t shape;
        const char* plain;
        const char* clad;
    };
    for (const Case& c : {Case{2, "B_AC0004", "B_AC0108"}, Case{3, "B_AC0006", "B_AC0109"},
                          Case{5, "B_AC0011", "B_AC0110"}, Case{7, "B_AC0011", "B_AC0110"}}) {
        EXPECT_EQ(std::string(head_external_table(c.shape, false)->keys[0]), c.plain);
        EXPECT_EQ(std::string(head_external_table(c.shape, true)->keys[0]), c.clad);
    }
    for (int64_t shape : {0, 1, 4, 6, 8}) EXPECT_EQ(head_external_table(shape, false), nullptr);
}

// The cone page (UG-33(f), UG-33(g)): the equivalent-length formula by the
// knuckles (item 1619), the A source and the equation at the ratio DL/te
// (exactly 4 selects Fig. G, exactly 10 the equations for 10 or more), and
// the diameters shown: DLs and DSs of the cone's set (inches) times the
// length factor, else the record's outside diameter (word 54, then 56) and
// small diameter (word 55). A stored DLs of 30 in prints as 762 mm.
TEST(ConeExternalPage, EquivalentLengthSourceAndDiameters) {
    EXPECT_EQ(std::string(cone_equivalent_length_text(0, false)), "(L/2)*(1+Ds/DL)");
    EXPECT_EQ(std::string(cone_equivalent_length_text(0, true)), "EQUATION00053");
    EXPECT_EQ(std::string(cone_equivalent_length_text(1, false)),
              "r1*sin(alpha)+(Lc/2)*((DL+Ds)/DLs)");
    EXPECT_EQ(std::string(cone_equivalent_length_text(3, true)), "EQUATION00056");
    EXPECT_EQ(std::string(a_source_text(4.0f, false)), "SII-D-FigG");
    EXPECT_EQ(std::string(a_source_text(3.99f, false)), "1.1/Dot**2");
    EXPECT_EQ(std::string(cylinder_external_equation(10.0f, false, false, false)), "4*B / (3*Dot)");
    EXPECT_EQ(std::string(cylinder_external_equation(9.99f, false, false, false)),
              "B*((2.167/Dot)-0.0833)");

    std::array<float, 7> cone{2, 0, 40, 30, 18, 32, 16};  // r1 r2 Lc DLs DSs DL Ds
    ConeDiameters d = cone_page_diameters(cone, 25.4f, 800, 400, 810);
    EXPECT_FLOAT_EQ(d.large, 762.0f);
    EXPECT_FLOAT_EQ(d.small, 457.2f);
    cone = {};
    d = cone_page_diameters(cone, 25.4f, 800, 400, 810);
    EXPECT_FLOAT_EQ(d.large, 800.0f);
    EXPECT_FLOAT_EQ(d.small, 400.0f);
    d = cone_page_diameters(cone, 25.4f, 0, 400, 810);
    EXPECT_FLOAT_EQ(d.large, 810.0f);
}

// How many fields of `table` print record word `word` (words numbered over
// the records read together, as rec_word numbers them).
int fields_reading(const PageTable& table, int word) {
    int n = 0;
    for (const FieldBlock& block : table.head)
        for (const PageField& f : block)
            if (f.source == FieldSource::Record && kPageRecordWords * (f.a - 1) + f.b == word) ++n;
    return n;
}

// One meaning per caption. Every UG-28 / UG-33 page captions the field
// "Undertolerance + extra": the mill undertolerance plus the extra
// thickness allowance that the external check deducted from the wall (word
// 114, which the check writes back as their sum and which its thickness
// less allowances takes off), never the part's internal-pressure
// undertolerance-or-extra (word 43). The flat-cover page captions
// "Undertolerance, tol" and keeps word 43.
TEST(ExternalPages, UndertolerancePlusExtraIsTheChecksDeduction) {
    struct Case {
        const char* name;
        const PageTable* table;
        int word_114, word_43;
    };
    for (const Case& c :
         {Case{"cylinder", &kExternalCylinderTable, 1, 0}, Case{"cone", &kExternalConeTable, 1, 0},
          Case{"ellipsoid", &kExternalEllipsoidTable, 1, 0},
          Case{"ellipsoid clad", &kExternalEllipsoidCladTable, 1, 0},
          Case{"torisphere", &kExternalTorisphereTable, 1, 0},
          Case{"torisphere clad", &kExternalTorisphereCladTable, 1, 0},
          Case{"cover", &kExternalCoverTable, 1, 0},
          Case{"cover clad", &kExternalCoverCladTable, 1, 0},
          Case{"flat cover", &kExternalFlatCoverTable, 0, 1}}) {
        EXPECT_EQ(fields_reading(*c.table, cyl::EXTERNAL_EXTRA_ALLOWANCE), c.word_114) << c.name;
        EXPECT_EQ(fields_reading(*c.table, cyl::UNDERTOLERANCE), c.word_43) << c.name;
    }
}

}  // namespace
}  // namespace hx
