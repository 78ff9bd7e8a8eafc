#include "material/flange_dimension_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <tuple>
#include <vector>

#include "data/access.h"
#include "run/run_env_fixture.h"
#include "util/binary_record.h"

namespace hx {
namespace {

// --- the file the build lays into the program folder ------------------------

class BuiltFlangeFile : public test::RunEnvFixture {
  protected:
    void SetUp() override {
        RunEnvFixture::SetUp();
        engine().paths.program_folder = std::string(HX_PROGRAM_DIR) + "/";
    }
    float d[kAnsiDimWords]{};
    int64_t status = -1;
};

TEST_F(BuiltFlangeFile, HoldsTheDirectoriesAndOneRecordPerFlange) {
    const auto size =
        std::filesystem::file_size(std::string(HX_PROGRAM_DIR) + "/DAT/PDA/B_ANSIDM.PDA");
    EXPECT_EQ(size % kAnsiDimRecordBytes, 0u);
    EXPECT_GT(size, 40u * kAnsiDimRecordBytes);
}

// ASME B16.5 class 150, NPS 4 and NPS 6 (the nozzle flanges of the sample
// job): O, W, bolt hole, bolts, bolt size, Y of the welding neck and of the
// slip-on flange, tf, X and the raised face R (6 3/16 and 8 1/2 in).
TEST_F(BuiltFlangeFile, Class150Nps4And6ReadBackAsPublished) {
    struct Row {
        float nps;
        float v[10];
    };
    const Row rows[] = {
        {4, {9.0f, 7.5f, 0.75f, 8, 0.625f, 2.94f, 1.25f, 0.88f, 5.31f, 6.1875f}},
        {6, {11.0f, 9.5f, 0.875f, 8, 0.75f, 3.44f, 1.5f, 0.94f, 7.56f, 8.5f}},
    };
    const int word[10] = {1, 2, 3, 4, 5, 6, 7, 10, 11, 13};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.nps);
        for (float& x : d) x = -1;
        READ_ANSI_DIMS('A', 150, r.nps, d, status);
        ASSERT_EQ(status, 0);
        for (int k = 0; k < 10; ++k) EXPECT_EQ(d[word[k] - 1], r.v[k]) << "value " << word[k];
        // Bores, gasket widths and the long-neck values are not published: 0.
        EXPECT_EQ(d[19], 0.0f);
        EXPECT_EQ(d[16], 0.0f);
        EXPECT_EQ(d[8], 0.0f);
    }
}

// Class 150 NPS 1 1/2: the welding-neck length through hub is the metric
// table's 60 mm = 2.36 in (the inch table's 2.83 in breaks its column's
// rise from 2.19 at NPS 1 1/4 to 2.44 at NPS 2). Class 300 NPS 24: the
// raised face R = 27 1/4 in of the B16.5 facing table, the same for every
// class.
TEST_F(BuiltFlangeFile, HubLengthAndRaisedFaceOfTheLaterSources) {
    READ_ANSI_DIMS('A', 150, 1.5f, d, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(d[5], 2.36f);
    READ_ANSI_DIMS('A', 300, 24, d, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(d[12], 27.25f);
    READ_ANSI_DIMS('A', 2500, 2, d, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(d[12], 3.625f);
}

// Further published values: class 300 NPS 8, class 2500 NPS 12, and the
// corrected class 1500 NPS 24 bolt of 3 1/2 in. The raised face R of the
// B16.5 facing table, the same for every class: NPS 8 10 5/8 = 10.625, NPS
// 12 15, NPS 24 27 1/4 = 27.25 in; NPS 22 is not in the table (0).
TEST_F(BuiltFlangeFile, OtherClassesReadBackAsPublished) {
    READ_ANSI_DIMS('A', 300, 8, d, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(d[0], 15.0f);
    EXPECT_EQ(d[1], 13.0f);
    EXPECT_EQ(d[3], 12.0f);
    EXPECT_EQ(d[9], 1.56f);
    READ_ANSI_DIMS('A', 2500, 12, d, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(d[0], 30.0f);
    EXPECT_EQ(d[1], 24.38f);
    READ_ANSI_DIMS('A', 1500, 24, d, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(d[4], 3.5f);
    EXPECT_EQ(d[12], 27.25f);
    READ_ANSI_DIMS('A', 300, 8, d, status);
    EXPECT_EQ(d[12], 10.625f);
    READ_ANSI_DIMS('A', 2500, 12, d, status);
    EXPECT_EQ(d[12], 15.0f);
    READ_ANSI_DIMS('A', 600, 22, d, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(d[12], 0.0f);
}

// B16.5 gives class 900 flanges of NPS 1/2 to 2 1/2 the class 1500
// dimensions: NPS 2 O = 8.5, W = 6.5.
TEST_F(BuiltFlangeFile, Class900SmallSizesAreTheClass1500Flanges) {
    READ_ANSI_DIMS('A', 900, 2, d, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(d[0], 8.5f);
    EXPECT_EQ(d[1], 6.5f);
}

TEST_F(BuiltFlangeFile, FlangesThePublishedTablesLackAreNotFound) {
    for (float& x : d) x = 7;
    READ_ANSI_DIMS('A', 2500, 14, d, status);  // class 2500 ends at NPS 12
    EXPECT_EQ(status, 1);
    READ_ANSI_DIMS('B', 150, 30, d, status);  // no series B flanges
    EXPECT_EQ(status, 1);
    READ_ANSI_DIMS('A', 75, 4, d, status);  // no class 75 flanges
    EXPECT_EQ(status, 1);
    EXPECT_EQ(d[0], 7.0f);
}

// --- the look-up on a file made for the test ----------------------------------

class FlangeFileLookup : public test::RunEnvFixture {
  protected:
    // Directory entry (series, row, column) -> record number; records from 41
    // carry their own record number in value 1 and value 23.
    void write(const std::vector<std::tuple<char, int, int, int32_t>>& entries, int records,
               int directory_records = 40) {
        int32_t dir[40][kAnsiDimWords] = {};
        for (const auto& [series, row, col, rec] : entries)
            dir[(series == 'B' ? 20 : 0) + row - 1][col - 1] = rec;
        ByteWriter w;
        for (int r = 0; r < directory_records; ++r)
            for (int c = 0; c < kAnsiDimWords; ++c) w.i32(dir[r][c]);
        for (int r = 0; r < records; ++r) {
            for (int c = 1; c <= kAnsiDimWords; ++c)
                w.f32(c == 1 || c == kAnsiDimWords ? static_cast<float>(41 + r) : 0.5f);
        }
        std::ofstream(program + "DAT/PDA/B_ANSIDM.PDA", std::ios::binary)
            .write(reinterpret_cast<const char*>(w.bytes().data()),
                   static_cast<std::streamsize>(w.size()));
    }
    // The record read, by its marker; 0 when not found.
    int lookup(char series, float cls, float size) {
        float d[kAnsiDimWords] = {};
        int64_t status = -1;
        READ_ANSI_DIMS(series, cls, size, d, status);
        if (status != 0) return 0;
        EXPECT_EQ(d[22], d[0]);
        return static_cast<int>(d[0]);
    }
};

TEST_F(FlangeFileLookup, SizeAndClassChooseTheDirectoryRowAndColumn) {
    write({{'A', 3, 1, 41},    // NPS 1/2, class 150 (j = 2): row 3, column 1
           {'B', 15, 21, 42},  // NPS 24 (index 21), class 2500 (j = 8): row 15
           {'A', 3, 22, 43},   // NPS 26 (index 22): still the first row of the pair
           {'A', 4, 4, 44},    // NPS 36 (index 27): row 2j, column 27 - 23 = 4
           {'A', 3, 9, 45},    // NPS 3 1/2
           {'A', 3, 8, 46}},   // NPS 3
          6);
    EXPECT_EQ(lookup('A', 150, 0.5f), 41);
    EXPECT_EQ(lookup('B', 2500, 24), 42);
    EXPECT_EQ(lookup('A', 2500, 24), 0);  // series A has no such entry
    EXPECT_EQ(lookup('A', 150, 26), 43);
    EXPECT_EQ(lookup('A', 150, 36), 44);
    EXPECT_EQ(lookup('A', 150, 3.1f), 45);   // above 3 x 1.01: the NPS 3 1/2 entry
    EXPECT_EQ(lookup('A', 150, 3.02f), 46);  // within 3 x 1.01: the NPS 3 entry
    EXPECT_EQ(lookup('A', 140, 0.5f), 41);   // the first class not below: 150
    EXPECT_EQ(lookup('X', 150, 0.5f), 41);   // any letter but B is series A
}

TEST_F(FlangeFileLookup, NoClassNoSizeOrNoEntryIsNotFoundAndKeepsTheOutputs) {
    write({{'A', 3, 1, 41}}, 1);
    float d[kAnsiDimWords];
    for (float& x : d) x = 9;
    int64_t status = -1;
    READ_ANSI_DIMS('A', 2600, 0.5f, d, status);  // above every class
    EXPECT_EQ(status, 1);
    READ_ANSI_DIMS('A', 150, 61, d, status);  // above every size
    EXPECT_EQ(status, 1);
    READ_ANSI_DIMS('A', 150, 0.75f, d, status);  // a directory entry of 0
    EXPECT_EQ(status, 1);
    READ_ANSI_DIMS('A', 0, 0.5f, d, status);
    EXPECT_EQ(status, 1);
    READ_ANSI_DIMS('A', 150, -1, d, status);
    EXPECT_EQ(status, 1);
    for (float x : d) EXPECT_EQ(x, 9.0f);
}

// An entry that points into the directories, or past the end of the file,
// names no dimension record: not found, never the bytes found there.
TEST_F(FlangeFileLookup, AnEntryWithoutADimensionRecordIsNotFound) {
    write({{'A', 3, 1, 5}, {'A', 3, 2, 99}}, 1);
    EXPECT_EQ(lookup('A', 150, 0.5f), 0);
    EXPECT_EQ(lookup('A', 150, 0.75f), 0);
}

TEST_F(FlangeFileLookup, AMissingOrShortFileIsNotFound) {
    EXPECT_EQ(lookup('A', 150, 0.5f), 0);  // no file at all
    EXPECT_FALSE(failed.empty());          // the failed open reached the host
    write({{'A', 3, 1, 41}}, 1, 12);       // directory cut short
    EXPECT_EQ(lookup('A', 150, 0.5f), 0);
    EXPECT_FALSE(engine().ansi_dims.loaded);
    EXPECT_EQ(unit_file(65), nullptr);  // the unit is closed again
}

// The directories are read once per run and read again in the next run.
TEST_F(FlangeFileLookup, TheDirectoriesAreKeptForOneRun) {
    write({{'A', 3, 1, 41}}, 2);
    EXPECT_EQ(lookup('A', 150, 0.5f), 41);
    write({{'A', 3, 1, 42}}, 2);
    EXPECT_EQ(lookup('A', 150, 0.5f), 41);      // this run's directory
    engine().ansi_dims = ANSI_DIM_DIRECTORY{};  // what a new run starts with
    EXPECT_EQ(lookup('A', 150, 0.5f), 42);
    reset_run_state(engine());
    EXPECT_FALSE(engine().ansi_dims.loaded);
}

}  // namespace
}  // namespace hx
