#include "util/binary_record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace hx {
namespace {

using Bytes = std::vector<unsigned char>;

// Writers one after the other share the kept bytes, and each record holds
// only its own fields: a short record after a long one is not followed by
// the long one's tail.
TEST(ByteWriter, ARecordAfterALongerOneHoldsOnlyItsOwnBytes) {
    {
        ByteWriter long_record;
        for (int i = 0; i < 1000; ++i) long_record.i32(-1);
        EXPECT_EQ(long_record.size(), 4000u);
    }
    ByteWriter w;
    w.i32(0x01020304);
    w.text("AB", 4);
    // Little-endian 0x01020304, then "AB" padded to four characters.
    EXPECT_EQ(w.bytes(), (Bytes{0x04, 0x03, 0x02, 0x01, 'A', 'B', ' ', ' '}));
}

// A writer made while another holds the kept bytes writes bytes of its
// own: neither record takes fields of the other, in whatever order they
// are written.
TEST(ByteWriter, WritersAliveTogetherKeepTheirRecordsApart) {
    ByteWriter outer;
    outer.f32(1.0f);  // 1.0f is 0x3F800000
    {
        ByteWriter inner;
        inner.i64(2);
        outer.text("Z", 2);
        inner.zeros(2);
        EXPECT_EQ(inner.bytes(), (Bytes{2, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    }
    // The inner writer is gone; a new one while outer lives is again apart.
    ByteWriter next;
    next.i32(7);
    outer.raw("!", 1);
    EXPECT_EQ(outer.bytes(), (Bytes{0x00, 0x00, 0x80, 0x3F, 'Z', ' ', '!'}));
    EXPECT_EQ(next.bytes(), (Bytes{7, 0, 0, 0}));
}

// A record built in the kept bytes reads back field by field.
TEST(ByteWriter, KeptRecordReadsBack) {
    ByteWriter w;
    w.f32(-2.5f);
    w.i64(-3);
    ByteReader r(w.bytes().data(), w.size());
    float f = 0;
    int64_t i = 0;
    EXPECT_TRUE(r.f32(f));
    EXPECT_TRUE(r.i64(i));
    EXPECT_EQ(f, -2.5f);
    EXPECT_EQ(i, -3);
    EXPECT_FALSE(r.raw(&i, 1));
}

}  // namespace
}  // namespace hx
