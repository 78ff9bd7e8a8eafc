// Pictures in form pages: tags to slots and cells, metafile files with and
// without the placeable header, playing, hit tests and releasing.
#include "output/render/pictures.h"

#include <gtest/gtest.h>

#include <fstream>

#include "output/render/recording_dc.h"
#include "platform/draw/wmf.h"
#include "run/run_env_fixture.h"

namespace hx::test {
namespace {

class Pictures : public RunEnvFixture {
  protected:
    void put(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    // A text drawing of one line from (0, 0) to (4, 2).
    std::string line_drawing() { return "M       0       0 0\nD   40000   20000 0\n"; }
};

TEST_F(Pictures, ATagInBracesCoversItsCellsAndLooksInTheJobFolderFirst) {
    // NOZZLE 3 5 40 12: top-left (5 - 1) x 80 + (3 - 1) = 322, bottom-right
    // (12 - 1) x 80 + (40 - 1) = 919; ".KMD" added to the name.
    put(program + "NOZZLE.KMD", line_drawing());
    PagePictures table;
    load_page_pictures(table, "text {NOZZLE 3 5 40 12} more");
    ASSERT_EQ(table.count, 1);
    EXPECT_EQ(table.slots[0].kind, PictureKind::Drawing);
    EXPECT_EQ(table.slots[0].top_left, 322);
    EXPECT_EQ(table.slots[0].bottom_right, 919);
    EXPECT_EQ(table.slots[0].drawing.records.size(), 2u);
    // The job folder's copy wins when there is one (here three records).
    put(job + "NOZZLE.KMD", line_drawing() + "D       0       0 0\n");
    load_page_pictures(table, "{NOZZLE 3 5 40 12}");
    ASSERT_EQ(table.count, 1);
    EXPECT_EQ(table.slots[0].drawing.records.size(), 3u);
    // A printed page's line offset moves both cells: line 10 adds 800.
    PictureSlot slot;
    ASSERT_EQ(load_picture_tag(slot, "NOZZLE 3 5 40 12", 800, 1), 1);
    EXPECT_EQ(slot.top_left, 1122);
}

TEST_F(Pictures, TheEleventhTagAndNamesOutsideTheFoldersAreIgnored) {
    put(job + "P.KMD", line_drawing());
    std::string tags;
    for (int i = 0; i < 11; ++i) tags += "<P 1 1 2 2>";
    PagePictures table;
    load_page_pictures(table, tags);
    EXPECT_EQ(table.count, 10);
    // A missing picture and a name with a folder take no slot.
    load_page_pictures(table, "<MISSING 1 1 2 2><../P.KMD 1 1 2 2></tmp/P.KMD 1 1 2 2>");
    EXPECT_EQ(table.count, 0);
}

TEST_F(Pictures, MetafilesWithAndWithoutThePlaceableHeader) {
    // A metafile recorded by our recorder, written with the placeable header
    // (box 10, 20, width 300, height 150), reads back as kind 2 with that
    // header; the same bits without the header read as a plain metafile
    // (kind 3), which plays in text units.
    draw::WmfRecorder rec;
    rec.move_to(0, 0);
    rec.line_to(300, 150);
    ASSERT_EQ(write_placeable_wmf(rec.bytes(), job + "A.WMF", {10, 20, 310, 170}), 1);
    ASSERT_EQ(write_metafile_bits(rec.bytes(), job + "B.WMF"), 1);
    PictureSlot a, b;
    ASSERT_EQ(load_picture_file(a, job + "A.WMF", 1), 1);
    EXPECT_EQ(a.kind, PictureKind::Placeable);
    EXPECT_EQ(a.header.left, 10);
    EXPECT_EQ(a.header.top, 20);
    EXPECT_EQ(a.header.right, 300);
    EXPECT_EQ(a.header.bottom, 150);
    EXPECT_EQ(a.metafile, rec.bytes());
    ASSERT_EQ(load_picture_file(b, job + "B.WMF", 1), 1);
    EXPECT_EQ(b.kind, PictureKind::Plain);

    // Played into (0, 0, 600, 300): window (10, 20) extent (300, 150) on the
    // rectangle; the recorded line arrives as logical coordinates.
    RecordingDc dc;
    play_picture(a, dc, {0, 0, 600, 300});
    EXPECT_TRUE(dc.has("line 300 150"));
    EXPECT_EQ(a.device_rect.right, 600);
    RecordingDc plain;
    play_picture(b, plain, {0, 0, 600, 300});
    EXPECT_TRUE(plain.has("line 300 150"));
}

TEST_F(Pictures, AMetafileSizeBeyondTheFileIsAMessageNotAnAllocation) {
    draw::PlaceableHeader h;
    std::string bytes = draw::pack_placeable_header(h);
    std::string mf(18, '\0');
    mf[6] = '\xFF';
    mf[7] = '\xFF';
    mf[8] = '\xFF';
    mf[9] = '\x7F';
    put(job + "BAD.WMF", bytes + mf);
    PictureSlot slot;
    EXPECT_EQ(load_picture_file(slot, job + "BAD.WMF", 1), 0);
    ASSERT_FALSE(console.empty());
    EXPECT_NE(console.back().find("Unable to read metafile bits"), std::string::npos);
}

TEST_F(Pictures, HitTestsFindDrawingsAndReleasingTwiceIsHarmless) {
    put(job + "P.KMD", line_drawing());
    PagePictures table;
    load_page_pictures(table, "<P 1 1 10 5>");
    ASSERT_EQ(table.count, 1);
    RecordingDc dc;
    // 4 x 2 into (0, 0, 200, 200): fitted (0, 50, 200, 150).
    play_picture(table.slots[0], dc, {0, 0, 200, 200});
    int32_t index = -1;
    EXPECT_EQ(find_picture_at(table, (100u << 16) | 20u, index), 1);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(find_picture_at(table, (20u << 16) | 20u, index), 0);  // above it
    release_page_pictures(table);
    release_page_pictures(table);
    EXPECT_EQ(table.count, 0);
    EXPECT_EQ(table.slots[0].kind, PictureKind::None);
    // Loading a slot over and over keeps one copy of its data.
    PictureSlot slot;
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(load_picture_tag(slot, "P 1 1 10 5", 0, 1), 1);
    EXPECT_EQ(slot.drawing.records.size(), 2u);
}

}  // namespace
}  // namespace hx::test
