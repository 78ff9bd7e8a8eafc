// The standard saddle table N_HORSUP as the build lays it into the program
// folder, read back through the saddle assignment. Expected values are the
// rows of the table's source (millimetres, compiled to inches).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/access.h"
#include "input/assignment.h"
#include "input/horizontal_supports.h"
#include "run/run_env_fixture.h"

namespace hx {
namespace {

class HorsupTest : public test::RunEnvFixture {
  protected:
    void SetUp() override {
        RunEnvFixture::SetUp();
        RC(rc::ICOMP) = 99;
        ZDIMG(123) = 1;
        RC(214) = 1;  // standard horizontal supports wanted
        RC(101) = 0;  // inch data
        X(1) = 2;
        ZTKS(124) = 2;  // SI job
    }
    void install_table() {
        std::filesystem::copy_file(std::string(HX_PROGRAM_DIR) + "/DAT/PDA/N_HORSUP.PDA",
                                   program + "DAT/PDA/N_HORSUP.PDA");
    }
};

// The compiled record: 320 bytes, keys and a published row in inches.
TEST_F(HorsupTest, CompiledTableHoldsTheSaddleTableRows) {
    install_table();
    EXPECT_EQ(std::filesystem::file_size(program + "DAT/PDA/N_HORSUP.PDA"), 320u);
    HorizontalSupportTable t;
    ASSERT_TRUE(read_horizontal_support_table(t));
    EXPECT_FLOAT_EQ(t.word(1, 1), 219.0f / 25.4f);
    EXPECT_FLOAT_EQ(t.word(8, 1), 1200.0f / 25.4f);
    // The 600 mm row: 8 mm base plate, 500 x 120 mm, two 8 mm ribs, 24 mm
    // holes 60 mm from the edge at 350 mm centres, no wear plate.
    EXPECT_FLOAT_EQ(t.word(5, 1), 600.0f / 25.4f);
    EXPECT_FLOAT_EQ(t.word(5, 2), 8.0f / 25.4f);
    EXPECT_FLOAT_EQ(t.word(5, 3), 500.0f / 25.4f);
    EXPECT_FLOAT_EQ(t.word(5, 4), 120.0f / 25.4f);
    EXPECT_EQ(t.word(5, 5), 2.0f);
    EXPECT_FLOAT_EQ(t.word(5, 6), 8.0f / 25.4f);
    EXPECT_FLOAT_EQ(t.word(5, 7), 24.0f / 25.4f);
    EXPECT_FLOAT_EQ(t.word(5, 8), 60.0f / 25.4f);
    EXPECT_FLOAT_EQ(t.word(5, 9), 350.0f / 25.4f);
    EXPECT_EQ(t.word(5, 10), 0.0f);
    // Keys rise row by row.
    for (int r = 2; r <= 8; ++r) EXPECT_GT(t.word(r, 1), t.word(r - 1, 1));
    EXPECT_TRUE(failed.empty());
}

// Row choice: the row of the largest key not above the shell diameter, and
// row 2 between the first and second key; none below the first key.
TEST_F(HorsupTest, RowChoiceByShellDiameter) {
    install_table();
    HorizontalSupportTable t;
    ASSERT_TRUE(read_horizontal_support_table(t));
    struct Case {
        float od_mm;
        int row;
    };
    for (const Case c : {Case{200, 0}, Case{220, 2}, Case{250, 2}, Case{325, 2}, Case{400, 2},
                         Case{407, 3}, Case{601, 5}, Case{799, 5}, Case{1201, 8}, Case{3000, 8}})
        EXPECT_EQ(horizontal_support_row(t, c.od_mm / 25.4f), c.row) << c.od_mm;
}

// Saddles of a 600 mm SI shell take the 600 mm row, scaled to millimetres.
TEST_F(HorsupTest, SaddlesOfASiShellTakeTheRow) {
    install_table();
    ZOD(1) = 610;  // between the 600 and 800 mm keys
    B_ASSIGN_SUPPORTS();
    EXPECT_NEAR(ZTKS(47), 8, 1e-4);
    EXPECT_NEAR(ZTKS(48), 8, 1e-4);
    EXPECT_NEAR(ZOD(121), 500, 1e-3);
    EXPECT_NEAR(ZNO(121), 120, 1e-4);
    EXPECT_EQ(ZDIMB(121), 2.0f);
    EXPECT_NEAR(ZDIMC(121), 8, 1e-4);
    EXPECT_NEAR(ZDIMD(121), 24, 1e-4);
    EXPECT_NEAR(ZDIMA(121), 60, 1e-4);
    EXPECT_NEAR(ZTKS(121), 350, 1e-3);
    EXPECT_EQ(ZDIMJ(6), 0.0f);
}

// In a US job the file's inches are taken as they are (the shell's inside
// diameter is used when the outside diameter is not given).
TEST_F(HorsupTest, SaddlesOfAUsShell) {
    install_table();
    ZTKS(124) = 1;
    X(1) = 1;
    ZDIMH(1) = 40;  // 1016 mm: the 1000 mm row
    B_ASSIGN_SUPPORTS();
    EXPECT_FLOAT_EQ(ZOD(121), 750.0f / 25.4f);
    EXPECT_FLOAT_EQ(ZTKS(121), 600.0f / 25.4f);
}

// A shell below the first key selects no row: the support data come from the
// input items alone, and nothing is read outside the table.
TEST_F(HorsupTest, ShellBelowTheFirstKeyTakesNoRow) {
    install_table();
    ZOD(1) = 168.3f;
    X(1327) = 150;
    X(1329) = 6;
    B_ASSIGN_SUPPORTS();
    EXPECT_EQ(ZOD(121), 150.0f);
    EXPECT_EQ(ZTKS(47), 6.0f);
    EXPECT_EQ(ZNO(121), 0.0f);
    EXPECT_EQ(ZDIMB(121), 0.0f);
}

// Without the table wanted (standard labels word 114 not 1) the file is not
// even opened.
TEST_F(HorsupTest, TableNotWantedIsNotRead) {
    RC(214) = 0;
    ZOD(1) = 610;
    B_ASSIGN_SUPPORTS();
    EXPECT_EQ(ZOD(121), 0.0f);
    EXPECT_TRUE(failed.empty());
    EXPECT_TRUE(console.empty());
}

// A missing file is reported (failed open and a console line) and no
// standard dimension is assigned; the rest of the supports still are.
TEST_F(HorsupTest, MissingTableIsReported) {
    ZOD(1) = 610;
    B_ASSIGN_SUPPORTS();
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_NE(failed[0].find("N_HORSUP.PDA"), std::string::npos);
    ASSERT_FALSE(console.empty());
    EXPECT_NE(console.back().find("N_HORSUP"), std::string::npos);
    EXPECT_EQ(ZOD(121), 0.0f);
    EXPECT_EQ(ZTKS(47), 0.0f);
    EXPECT_EQ(ZTYP(47), 81.0f);
}

// A short record is reported on the console and not used.
TEST_F(HorsupTest, ShortTableIsReported) {
    write_file(program + "DAT/PDA/N_HORSUP.PDA", std::string(100, '\x01'));
    ZOD(1) = 610;
    B_ASSIGN_SUPPORTS();
    EXPECT_TRUE(failed.empty());
    ASSERT_FALSE(console.empty());
    EXPECT_NE(console.back().find("short"), std::string::npos);
    EXPECT_EQ(ZOD(121), 0.0f);
}

// A standard-data unit that is neither inch (1 or less) nor millimetre (2)
// data gives the file no unit: the table is not used.
TEST_F(HorsupTest, UnknownStandardDataUnit) {
    install_table();
    RC(101) = 3;
    ZOD(1) = 610;
    B_ASSIGN_SUPPORTS();
    EXPECT_EQ(ZOD(121), 0.0f);
}

}  // namespace
}  // namespace hx
