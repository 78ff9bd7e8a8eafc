#include "run/layout_files.h"

#include <cstring>
#include <string>

#include "run/run_env_fixture.h"

namespace hx {
namespace {

using test::RunEnvFixture;

class LayoutFiles : public RunEnvFixture {
  protected:
    std::string fort73() const { return scratch + "RUN1  73.TMP"; }
    std::string fort74() const { return scratch + "RUN1  74.TMP"; }

    // A layout whose values tell the run apart.
    static void fill_layout(float tag) {
        EngineState& s = engine();
        s.layout_rows.row_x(1) = tag;
        s.layout_rows.row_tubes(400) = static_cast<int32_t>(tag);
        s.layout_rows.scalar(3) = 7;
        s.layout_rows.scalar(5) = 12;
        s.tublay.word(67) = 1.25f * tag;
        s.tublay.word(93) = 4;
        s.tublay.word(114) = -tag;
        s.layout_input.band_c = 2.5f;
        s.tube_rows.row[1] = "ROW TWO";
        s.tube_loc.row_count = 12;
        s.tube_loc.x(1) = tag;
        s.layout_export.group_count = 3;
        s.layout_export.seal_strip_orient(24) = 9.0f * tag;
    }
    template <typename T>
    static T at(const std::string& bytes, std::size_t offset) {
        T v{};
        if (offset + sizeof v <= bytes.size()) std::memcpy(&v, bytes.data() + offset, sizeof v);
        return v;
    }
};

// The record sizes and a few field offsets of both files.
TEST_F(LayoutFiles, RecordsHaveTheirByteLayouts) {
    fill_layout(2.0f);
    const std::vector<unsigned char> a = pack_fort73();
    const std::string r73(a.begin(), a.end());
    ASSERT_EQ(r73.size(), 7272u);
    EXPECT_EQ(at<float>(r73, 0), 2.0f);              // X of row 1
    EXPECT_EQ(at<int32_t>(r73, 4800 + 399 * 4), 2);  // tubes in row 400
    EXPECT_EQ(at<float>(r73, 7048), 2.5f);           // word 67
    EXPECT_EQ(at<int64_t>(r73, 7084 + 16), 7);       // scalar 3: row-group count
    EXPECT_EQ(at<int64_t>(r73, 7160), 12);           // scalar 5: row count
    EXPECT_EQ(at<float>(r73, 7204 + 40), 2.5f);      // the single band count
    EXPECT_EQ(at<float>(r73, 7268), -2.0f);          // word 114

    const std::vector<unsigned char> b = pack_fort74();
    const std::string r74(b.begin(), b.end());
    ASSERT_EQ(r74.size(), 167368u);
    EXPECT_EQ(r74.substr(400, 8), "ROW TWO ");
    EXPECT_EQ(at<float>(r74, 160000), 2.0f);
    EXPECT_EQ(at<int64_t>(r74, 163200), 12);
    EXPECT_EQ(at<int64_t>(r74, 166408), 3);
    EXPECT_EQ(at<float>(r74, 166756), 4.0f);   // number of tie rods
    EXPECT_EQ(at<float>(r74, 167364), 18.0f);  // last sealing-strip orientation
}

// Two runs with layout words 1 and 2 and the same output name: FORT74 holds
// both records, FORT73 only the second run's data.
TEST_F(LayoutFiles, TwoRunsKeepBothLayoutRecords) {
    fill_layout(1.0f);
    engine().layout_host.layout_word = 1;
    B_WRITE_LAYOUT_FILES();
    fill_layout(2.0f);
    engine().layout_host.layout_word = 2;
    B_WRITE_LAYOUT_FILES();

    const std::string f74 = scratch_bytes(fort74());
    ASSERT_EQ(f74.size(), 360000u);
    EXPECT_EQ(at<float>(f74, 160000), 1.0f);
    EXPECT_EQ(at<float>(f74, 180000 + 160000), 2.0f);
    EXPECT_EQ(at<float>(f74, 180000 + 167368), 0.0f);  // padding

    const std::string f73 = scratch_bytes(fort73());
    ASSERT_EQ(f73.size(), 7272u + 8);  // one framed record
    EXPECT_EQ(at<uint32_t>(f73, 0), 7272u);
    EXPECT_EQ(at<float>(f73, 4), 2.0f);
    EXPECT_TRUE(console.empty());
}

// What is written is read back into the same places.
TEST_F(LayoutFiles, ReadBringsBackWhatWasWritten) {
    fill_layout(3.0f);
    engine().layout_host.layout_word = 2;
    B_WRITE_LAYOUT_FILES();
    const std::vector<unsigned char> before73 = pack_fort73();
    const std::vector<unsigned char> before74 = pack_fort74();

    fill_layout(0.0f);
    engine().tube_rows.row[1].clear();
    B_READ_LAYOUT_FILES();
    EXPECT_EQ(pack_fort73(), before73);
    EXPECT_EQ(pack_fort74(), before74);
    EXPECT_TRUE(engine().tube_rows.row[1].equals("ROW TWO"));
}

// A layout word that names no record skips FORT74, with a console line
// unless the word is 0 (a job without a host layout); FORT73 is still written.
TEST_F(LayoutFiles, LayoutWordOutsideItsRangeSkipsTheRecord) {
    for (int64_t word : {int64_t{0}, int64_t{-3}, kMaxLayoutRecord + 1}) {
        console.clear();
        engine().layout_host.layout_word = word;
        B_WRITE_LAYOUT_FILES();
        EXPECT_FALSE(scratch_exists(fort74())) << word;
        EXPECT_TRUE(scratch_exists(fort73())) << word;
        if (word == 0) {
            EXPECT_TRUE(console.empty());
            continue;
        }
        ASSERT_EQ(console.size(), 1u) << word;
        EXPECT_NE(console[0].find(std::to_string(word)), std::string::npos);
    }
    // Reading with such a word leaves the exported layout as it was.
    fill_layout(5.0f);
    engine().layout_host.layout_word = 0;
    B_READ_LAYOUT_FILES();
    EXPECT_EQ(engine().tube_loc.x(1), 5.0f);
}

// Missing files leave every area as it was (the failed opens are reported).
TEST_F(LayoutFiles, ReadingMissingFilesChangesNothing) {
    fill_layout(6.0f);
    engine().layout_host.layout_word = 1;
    B_READ_LAYOUT_FILES();
    EXPECT_EQ(engine().layout_rows.row_x(1), 6.0f);
    EXPECT_EQ(engine().tube_loc.x(1), 6.0f);
    EXPECT_EQ(failed.size(), 2u);
}

}  // namespace
}  // namespace hx
