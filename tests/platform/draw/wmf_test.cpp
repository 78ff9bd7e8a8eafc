// Our metafile recorder and player and the placeable header, and the
// logical-to-device mapping of the device-context layer.
#include "platform/draw/wmf.h"

#include <gtest/gtest.h>

#include "output/render/recording_dc.h"

namespace hx::test {
namespace {

TEST(PlaceableHeader, ChecksumIsTheExclusiveOrOfTheFirstTenWords) {
    // Words: 0xCDD7 0x9AC6 (key), 0 (handle), 0, 0, 9800 = 0x2648,
    // 2450 = 0x0992 (box), 1000 = 0x03E8 (units), 0, 0 (reserved).
    // 0xCDD7 ^ 0x9AC6 = 0x5711; ^ 0x2648 = 0x7159; ^ 0x0992 = 0x78CB;
    // ^ 0x03E8 = 0x7B23.
    draw::PlaceableHeader h;
    h.right = 9800;
    h.bottom = 2450;
    EXPECT_EQ(draw::placeable_checksum(h), 0x7B23);
    h.checksum = 0x7B23;
    const std::string b = draw::pack_placeable_header(h);
    ASSERT_EQ(b.size(), 22u);
    EXPECT_EQ(static_cast<unsigned char>(b[0]), 0xD7);
    EXPECT_EQ(static_cast<unsigned char>(b[3]), 0x9A);
    EXPECT_EQ(static_cast<unsigned char>(b[20]), 0x23);
    EXPECT_EQ(static_cast<unsigned char>(b[21]), 0x7B);
    const auto back =
        draw::unpack_placeable_header(reinterpret_cast<const unsigned char*>(b.data()));
    EXPECT_EQ(back.right, 9800);
    EXPECT_EQ(back.checksum, 0x7B23);
}

TEST(WmfRecorder, RecordsAreStandardMetafileRecords) {
    // Header: type 1, 9 header words, version 0x0300, the size in words.
    // A move to (300, 150) is 5 words: size 5, function 0x0214, then y, x.
    draw::WmfRecorder rec;
    rec.move_to(300, 150);
    const std::string b = rec.bytes();
    const auto u16 = [&](std::size_t at) {
        return static_cast<unsigned>(static_cast<unsigned char>(b[at]) |
                                     (static_cast<unsigned char>(b[at + 1]) << 8));
    };
    EXPECT_EQ(u16(0), 1u);
    EXPECT_EQ(u16(2), 9u);
    EXPECT_EQ(u16(4), 0x0300u);
    EXPECT_EQ(2 * (u16(6) | (u16(8) << 16)), b.size());
    const std::size_t end = b.size();
    // The last two records: the move, then the end record (3 words, 0).
    EXPECT_EQ(u16(end - 6), 3u);
    EXPECT_EQ(u16(end - 2), 0u);
    EXPECT_EQ(u16(end - 16), 5u);
    EXPECT_EQ(u16(end - 12), 0x0214u);
    EXPECT_EQ(u16(end - 10), 150u);
    EXPECT_EQ(u16(end - 8), 300u);
}

TEST(WmfRecorder, WhatIsRecordedPlaysBack) {
    draw::WmfRecorder rec;
    rec.set_map_mode(draw::MapMode::Anisotropic);
    rec.set_window_ext(1000, 500);
    rec.select_pen({draw::PenStyle::Dot, 1, draw::kBlack});
    draw::Font f;
    f.height = 120;
    f.escapement = 900;
    rec.select_font(f);
    rec.move_to(1, 2);
    rec.line_to(3, 4);
    rec.arc({0, 0, 10, 10}, {10, 5}, {5, 0});
    rec.ellipse({1, 1, 9, 9});
    rec.text_out(7, 8, "ABC");
    RecordingDc dc;
    ASSERT_TRUE(draw::play_wmf(rec.bytes(), dc));
    EXPECT_EQ(dc.mapping().mode, draw::MapMode::Anisotropic);
    EXPECT_EQ(dc.mapping().window_w, 1000);
    EXPECT_TRUE(dc.has("pen 2 1"));
    EXPECT_TRUE(dc.has("font 120 900"));
    EXPECT_EQ(dc.font.face, "Arial");
    EXPECT_TRUE(dc.has("move 1 2"));
    EXPECT_TRUE(dc.has("line 3 4"));
    EXPECT_TRUE(dc.has("arc 0 0 10 10 10 5 5 0"));
    EXPECT_TRUE(dc.has("ellipse 1 1 9 9"));
    EXPECT_TRUE(dc.has("text 7 8 ABC"));
    // Bytes that are no metafile are refused.
    EXPECT_FALSE(draw::play_wmf("short", dc));
    std::string cut = rec.bytes();
    cut[18] = '\x7F';  // the first record's size runs past the end
    cut[19] = '\x7F';
    EXPECT_FALSE(draw::play_wmf(cut, dc));
}

TEST(DeviceMapping, IsotropicKeepsOneScaleAnisotropicTwo) {
    // Window 4000 x 2000 on a 200 x 200 viewport at (0, 50): anisotropic
    // 0.05 and 0.1; isotropic the smaller, 0.05, for both. Logical (4000,
    // 1000) -> (200, 50 + 50) isotropic.
    draw::Mapping m;
    m.mode = draw::MapMode::Anisotropic;
    m.window_w = 4000;
    m.window_h = 2000;
    m.view_y = 50;
    m.view_w = 200;
    m.view_h = 200;
    EXPECT_DOUBLE_EQ(m.scale_x(), 0.05);
    EXPECT_DOUBLE_EQ(m.scale_y(), 0.1);
    m.mode = draw::MapMode::Isotropic;
    EXPECT_DOUBLE_EQ(m.scale_y(), 0.05);
    EXPECT_DOUBLE_EQ(m.device_x(4000), 200);
    EXPECT_DOUBLE_EQ(m.device_y(1000), 100);
    m.mode = draw::MapMode::Text;
    EXPECT_DOUBLE_EQ(m.device_x(7), 7);
}

}  // namespace
}  // namespace hx::test
