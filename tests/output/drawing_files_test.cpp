// The system's drawing files: the fixed-column text drawing (".KMD") and
// the binary drawing file ("BFD2.0").
#include "output/drawing_files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>

#include "run/run_env_fixture.h"
#include "util/file_calls.h"

namespace hx::test {
namespace {

// A main line "A01F84F84I02": the code, x and y as 8-digit integers with
// four implied decimals (value x 10^4), a 2-digit integer.
std::string main_line(char code, long x10k, long y10k) {
    char b[64];
    std::snprintf(b, sizeof b, "%c%8ld%8ld 0", code, x10k, y10k);
    return b;
}

class DrawingFiles : public RunEnvFixture {
  protected:
    std::string put(const std::string& name, const std::string& text) {
        std::ofstream(job + name, std::ios::binary) << text;
        return job + name;
    }
};

TEST(FixedFields, TemplatesReadTextsAndImpliedDecimals) {
    // "A01F84F84I02": 'M', x = 12345 / 10^4 = 1.2345, y = -500 / 10^4 = -0.05,
    // the integer 7; X fields skip; a blank F field reads 0.
    const auto v = read_fixed_fields("M   12345    -500 7", "A01F84F84I02");
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0].text, "M");
    EXPECT_DOUBLE_EQ(v[1].number, 1.2345);
    EXPECT_DOUBLE_EQ(v[2].number, -0.05);
    EXPECT_DOUBLE_EQ(v[3].number, 7);
    const auto w = read_fixed_fields("x 0001000        ", "X01F84F84");
    ASSERT_EQ(w.size(), 2u);
    EXPECT_DOUBLE_EQ(w[0].number, 0.1);
    EXPECT_DOUBLE_EQ(w[1].number, 0.0);
}

TEST_F(DrawingFiles, ScaleAndOriginRecordsPlaceLaterPoints) {
    // F with x = 500: scale 500 / 1000 = 0.5. O (2, 1): origin (2 x 0.5,
    // 1 x 0.5) = (1, 0.5). M (4, 4): (4 x 0.5 + 1, 4 x 0.5 + 0.5) = (3, 2.5).
    // F and O are not kept; the first line "VER..." is skipped.
    const std::string path = put(
        "SCALE.KMD", "VER 1\n" + main_line('F', 5000000, 0) + "\n" + main_line('O', 20000, 10000) +
                         "\n" + main_line('M', 40000, 40000) + "\n" + main_line('T', 0, 0) + "\n");
    const auto d = read_text_drawing(path);
    ASSERT_TRUE(d);
    ASSERT_EQ(d->records.size(), 1u);
    EXPECT_EQ(d->records[0].code, 'M');
    EXPECT_FLOAT_EQ(d->records[0].x, 3.0f);
    EXPECT_FLOAT_EQ(d->records[0].y, 2.5f);
    EXPECT_FLOAT_EQ(d->width, 3.0f);
    EXPECT_FLOAT_EQ(d->height, 2.5f);
}

TEST_F(DrawingFiles, TextRecordsTakeTheirHeightTimesOnePointFourFive) {
    // S at (1, 2): follow-up "F54F63I02" height 01000 = 0.1, angle 90.000,
    // 5 characters; stored height 0.1 x 1.45 = 0.145; the text "HELLO" at
    // offset 0; the drawing height counts y + h = 2.145.
    const std::string path =
        put("TEXT.KMD", main_line('S', 10000, 20000) + "\n" + "01000 90000 5\nHELLO\n" +
                            main_line('S', 0, 0) + "\n" + "01000     0 2\nAB\n");
    const auto d = read_text_drawing(path);
    ASSERT_TRUE(d);
    ASSERT_EQ(d->records.size(), 2u);
    EXPECT_FLOAT_EQ(d->records[0].v3, 0.145f);
    EXPECT_FLOAT_EQ(d->records[0].v4, 90.0f);
    EXPECT_FLOAT_EQ(d->records[0].v5, 5.0f);
    EXPECT_FLOAT_EQ(d->records[0].v6, 0.0f);
    EXPECT_FLOAT_EQ(d->records[1].v6, 5.0f);  // after "HELLO"
    EXPECT_EQ(d->text, "HELLOAB");
    EXPECT_FLOAT_EQ(d->height, 2.145f);
    const auto size = scan_text_drawing(path);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->count, 2);
    EXPECT_EQ(size->text_length, 7);
}

TEST_F(DrawingFiles, CircleRecordsFindTheirCentreAndExtent) {
    // C with a negative radius: (5, 5) is the centre, radius 2. With a
    // positive radius 2 at start 90 deg, (5, 5) is the point on the arc and
    // the centre is (5 - 2 cos 90, 5 - 2 sin 90) = (5, 3). The full circle
    // of the first reaches x = 7 and y = 7.
    const std::string path =
        put("ARC.KMD", main_line('C', 50000, 50000) + "\n" + "  -20000      0 360000\n" +
                           main_line('C', 50000, 50000) + "\n" + "   20000  90000 180000\n");
    const auto d = read_text_drawing(path);
    ASSERT_TRUE(d);
    ASSERT_EQ(d->records.size(), 2u);
    EXPECT_FLOAT_EQ(d->records[0].x, 5.0f);
    EXPECT_FLOAT_EQ(d->records[0].y, 5.0f);
    EXPECT_FLOAT_EQ(d->records[0].v3, 2.0f);
    EXPECT_FLOAT_EQ(d->records[0].v5, 360.0f);
    EXPECT_NEAR(d->records[1].x, 5.0f, 1e-5);
    EXPECT_NEAR(d->records[1].y, 3.0f, 1e-5);
    EXPECT_FLOAT_EQ(d->records[1].v4, 90.0f);
    EXPECT_FLOAT_EQ(d->records[1].v5, 180.0f);
    EXPECT_NEAR(d->width, 7.0f, 1e-5);
    EXPECT_NEAR(d->height, 7.0f, 1e-5);
}

TEST_F(DrawingFiles, ThreeAppendsHoldThreeDrawingsAndOutOfRangeNumbersMeanOne) {
    // Three sources of 1, 2 and 3 line records appended to one file; the
    // k-th drawing has k records. Numbers 0 and 101 give drawing 1.
    for (int k = 1; k <= 3; ++k) {
        std::string src;
        for (int i = 0; i < k; ++i) src += main_line('D', 10000 * (i + 1), 10000) + "\n";
        put("SRC" + std::to_string(k) + ".KMD", src);
        write_bfd_file("SRC" + std::to_string(k) + ".KMD", "ALL.BFD",
                       "drawing " + std::to_string(k));
    }
    for (int k = 1; k <= 3; ++k) {
        const auto d = read_bfd_file(job + "ALL.BFD", k);
        ASSERT_TRUE(d) << k;
        EXPECT_EQ(d->records.size(), static_cast<std::size_t>(k));
        EXPECT_FLOAT_EQ(d->width, static_cast<float>(k));
    }
    for (int n : {0, 101}) {
        const auto size = size_drawing(job + "ALL.BFD", n);
        ASSERT_TRUE(size);
        EXPECT_EQ(size->count, 1);
    }
    EXPECT_FALSE(read_bfd_file(job + "ALL.BFD", 4));
}

TEST_F(DrawingFiles, ABinaryDrawingReadsBackRecordForRecord) {
    Drawing d;
    d.width = 4;
    d.height = 2;
    d.records = {{'M', 0, 0}, {'D', 4, 2}, {'S', 1, 1, 0.145f, 0, 3, 0}, {'T'}};
    d.text = "ABC";
    const std::string bytes = bfd_drawing_bytes(d, "title");
    ASSERT_EQ(bytes.size(), 104u + 4 * 25 + 3);
    EXPECT_EQ(bytes.substr(0, 6), "BFD2.0");
    EXPECT_EQ(bytes.substr(8, 5), "title");
    put("ONE.BFD", bytes);
    const auto back = read_bfd_file(job + "ONE.BFD", 1);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->records.size(), 4u);
    EXPECT_EQ(back->records[2].code, 'S');
    EXPECT_FLOAT_EQ(back->records[2].v3, 0.145f);
    EXPECT_EQ(back->text, "ABC");
    LoadedDrawing slot;
    ASSERT_EQ(load_drawing_slot(slot, job + "ONE.BFD", 1), 1);
    EXPECT_EQ(slot.width1000, 4000);
    EXPECT_EQ(slot.height1000, 2000);
}

TEST_F(DrawingFiles, CountsThatDoNotFitTheFileAreRefusedBeforeAnyAllocation) {
    // A 200-byte file whose header claims 2^31 - 1 records, and one with a
    // negative text length: neither is read; an empty drawing (104 zero
    // bytes, as the report's drawing file holds for a missing picture)
    // loads no slot.
    std::string bytes(200, '\0');
    bytes[88] = '\xFF';
    bytes[89] = '\xFF';
    bytes[90] = '\xFF';
    bytes[91] = '\x7F';
    put("HUGE.BFD", bytes);
    EXPECT_FALSE(read_bfd_file(job + "HUGE.BFD", 1));
    std::string negative(104, '\0');
    negative[92] = '\xFF';
    negative[93] = '\xFF';
    negative[94] = '\xFF';
    negative[95] = '\xFF';
    put("NEG.BFD", negative);
    EXPECT_FALSE(scan_bfd_file(job + "NEG.BFD", 1));
    put("EMPTY.BFD", std::string(104, '\0'));
    LoadedDrawing slot;
    EXPECT_EQ(load_drawing_slot(slot, job + "EMPTY.BFD", 1), 0);
}

// Extents that are no numbers (a NaN width, an infinite height, as a
// damaged file can hold) load as 0 and the end of the int range, never as
// an undefined conversion (found by fuzzing the readers).
TEST_F(DrawingFiles, NonFiniteExtentsLoadWithoutUndefinedConversions) {
    Drawing d;
    d.width = std::nanf("");
    d.height = std::numeric_limits<float>::infinity();
    d.records = {{'M', 0, 0}, {'D', 1, 1}};
    put("BAD.BFD", bfd_drawing_bytes(d, ""));
    LoadedDrawing slot;
    ASSERT_EQ(load_drawing_slot(slot, job + "BAD.BFD", 1), 1);
    EXPECT_EQ(slot.width1000, 0);
    EXPECT_EQ(slot.height1000, std::numeric_limits<int32_t>::max());
}

TEST_F(DrawingFiles, ConversionWritesTheBinaryFileBesideTheTextDrawing) {
    put("FIG.KMD", main_line('M', 0, 0) + "\n" + main_line('D', 20000, 10000) + "\n");
    CONVERT_DRAWING("FIG");
    const auto d = read_bfd_file(job + "FIG.BFD", 1);
    ASSERT_TRUE(d);
    ASSERT_EQ(d->records.size(), 2u);
    EXPECT_FLOAT_EQ(d->width, 2.0f);
    // Converted again: the file is made afresh, not appended to.
    CONVERT_DRAWING("FIG.KMD");
    EXPECT_FALSE(read_bfd_file(job + "FIG.BFD", 2));
    // A name with a folder is refused with a message and writes nothing.
    CONVERT_DRAWING("../FIG");
    EXPECT_FALSE(console.empty());
}

TEST_F(DrawingFiles, AWrappedMetafileIsOneMoveAndTheFileBytes) {
    put("PIC.WMF", "metafile bytes");
    wrap_metafile_bfd("PIC.WMF", "WRAP.BFD", "wrapped");
    const auto d = read_bfd_file(job + "WRAP.BFD", 1);
    ASSERT_TRUE(d);
    ASSERT_EQ(d->records.size(), 1u);
    EXPECT_EQ(d->records[0].code, 'M');
    EXPECT_EQ(d->text, "metafile bytes");
    EXPECT_FLOAT_EQ(d->width, 1.0f);
}

}  // namespace
}  // namespace hx::test
