#include "run/record_store.h"

#include <cstring>
#include <string>

#include "run/run_env_fixture.h"

namespace hx {
namespace {

using test::RunEnvFixture;

class RecordStore : public RunEnvFixture {
  protected:
    std::string store_file() const { return scratch + "RUN1  53.TMP"; }
    // The store's file as it stands once the unit's stream is flushed (a
    // record write is not flushed by itself; the close or a seek writes it).
    std::string store_bytes() const {
        if (FileUnit* u = unit_file(53)) std::fflush(u->fp);
        return read_file(store_file());
    }

    // Write buffer i (1..6) filled with the value v.
    static void fill_write(int i, float v) {
        for (int w = 1; w <= 100; ++w) engine().records.write.word((i - 1) * 100 + w) = v;
    }
    static void fill_read(float v) {
        for (int w = 1; w <= 600; ++w) engine().records.read.word(w) = v;
    }
    // Word 1 of record `rec` as it stands in the store's file.
    float file_word(int64_t rec) const {
        const std::string bytes = store_bytes();
        float v = -1;
        if (bytes.size() >= static_cast<std::size_t>(rec) * 400)
            std::memcpy(&v, bytes.data() + (rec - 1) * 400, 4);
        return v;
    }
    static float read_word(int i) { return engine().records.read.word((i - 1) * 100 + 1); }
};

// First store of 61 with count 3 when 40 records are allocated: records 41
// to 43, total 43; a later store with count 5 still writes 41 to 43 only.
TEST_F(RecordStore, FirstStoreAllocatesBehindAllRecords) {
    COMPONENT_RECORDS& r = engine().records;
    r.total = 40;
    for (int i = 1; i <= 6; ++i) fill_write(i, 10.0f + i);
    int64_t flag = 9;
    DSKIO(2, 1, 3, 61, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(r.dir_first(61), 41);
    EXPECT_EQ(r.dir_count(61), 3);
    EXPECT_EQ(r.total, 43);
    EXPECT_EQ(file_word(41), 11.0f);
    EXPECT_EQ(file_word(43), 13.0f);
    EXPECT_EQ(store_bytes().size(), 43u * 400);

    for (int i = 1; i <= 6; ++i) fill_write(i, 20.0f + i);
    DSKIO(2, 1, 5, 61, flag);
    EXPECT_EQ(r.total, 43);
    EXPECT_EQ(r.dir_count(61), 3);
    EXPECT_EQ(file_word(41), 21.0f);
    EXPECT_EQ(file_word(43), 23.0f);
    EXPECT_EQ(store_bytes().size(), 43u * 400);  // record 44 never written
}

// A load of a component never stored: flag 1, read buffers 1 to 5 zero,
// buffer 6 unchanged.
TEST_F(RecordStore, LoadOfNeverStoredComponentClearsFiveBuffers) {
    fill_read(7.0f);
    int64_t flag = 0;
    DSKIO(1, 1, 1, 12, flag);
    EXPECT_EQ(flag, 1);
    for (int w = 1; w <= 500; ++w) ASSERT_EQ(engine().records.read.word(w), 0.0f) << w;
    for (int w = 501; w <= 600; ++w) ASSERT_EQ(engine().records.read.word(w), 7.0f) << w;
}

// A load of a component with count 2 fills read buffers 1 and 2 only; every
// word of a record comes back as stored.
TEST_F(RecordStore, LoadFillsOnlyTheComponentsRecords) {
    for (int w = 1; w <= 600; ++w) engine().records.write.word(w) = static_cast<float>(w) * 0.5f;
    int64_t flag = 0;
    DSKIO(2, 1, 2, 17, flag);
    fill_read(-1.0f);
    DSKIO(1, 0, 0, 17, flag);
    EXPECT_EQ(flag, 0);
    for (int w = 1; w <= 200; ++w)
        ASSERT_EQ(engine().records.read.word(w), static_cast<float>(w) * 0.5f) << w;
    for (int w = 201; w <= 600; ++w) ASSERT_EQ(engine().records.read.word(w), -1.0f) << w;
}

// Buffer set 2 allocates the records and writes nothing; set 3 stores from
// the read buffers.
TEST_F(RecordStore, BufferSetsTwoAndThree) {
    COMPONENT_RECORDS& r = engine().records;
    int64_t flag = 0;
    fill_write(1, 1.0f);
    DSKIO(2, 1, 1, 1, flag);  // record 1
    DSKIO(2, 2, 4, 38, flag);
    EXPECT_EQ(r.dir_first(38), 2);
    EXPECT_EQ(r.dir_count(38), 4);
    EXPECT_EQ(r.total, 5);
    EXPECT_EQ(store_bytes().size(), 400u);  // nothing written for 38

    fill_read(3.5f);
    DSKIO(2, 3, 1, 39, flag);
    EXPECT_EQ(r.dir_first(39), 6);
    EXPECT_EQ(file_word(6), 3.5f);
}

// Component 0: no effect, the flag keeps its value.
TEST_F(RecordStore, ComponentBelowOneIsIgnoredSilently) {
    int64_t flag = 5;
    DSKIO(2, 1, 3, 0, flag);
    DSKIO(1, 1, 3, -4, flag);
    EXPECT_EQ(flag, 5);
    EXPECT_EQ(engine().records.total, 0);
    EXPECT_FALSE(exists(store_file()));
    EXPECT_TRUE(console.empty());
}

// Component numbers above 300 and first-store counts outside 1..6 are
// refused with a console line naming them; nothing is allocated.
TEST_F(RecordStore, OutOfRangeComponentsAndCountsAreRefused) {
    COMPONENT_RECORDS& r = engine().records;
    int64_t flag = 0;
    DSKIO(2, 1, 2, 301, flag);
    EXPECT_EQ(flag, 1);
    ASSERT_EQ(console.size(), 1u);
    EXPECT_NE(console[0].find("301"), std::string::npos);

    fill_read(4.0f);
    DSKIO(1, 1, 2, 450, flag);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(read_word(1), 0.0f);  // not another component's data
    EXPECT_EQ(read_word(6), 4.0f);

    for (int64_t count : {0, 7, -1}) {
        flag = 0;
        DSKIO(2, 1, count, 61, flag);
        EXPECT_EQ(flag, 1) << count;
        EXPECT_EQ(r.dir_first(61), 0) << count;
    }
    EXPECT_EQ(r.total, 0);
    EXPECT_EQ(console.size(), 5u);

    // Component 300 is the last one stored.
    DSKIO(2, 1, 6, 300, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(r.dir_first(300), 1);
    EXPECT_EQ(r.total, 6);
}

// The reopen cell at 0 reopens the store's file (reused as it stands) and is
// set to 1.
TEST_F(RecordStore, ReopenCellReopensTheFile) {
    COMPONENT_RECORDS& r = engine().records;
    int64_t flag = 0;
    fill_write(1, 8.0f);
    DSKIO(2, 1, 1, 5, flag);
    EXPECT_EQ(r.reopen, 1.0f);
    close_all_units();  // as the run's initialisation closes units 51..100
    r.reopen = 0;
    fill_read(0.0f);
    DSKIO(1, 1, 1, 5, flag);
    EXPECT_EQ(r.reopen, 1.0f);
    EXPECT_TRUE(r.file_open);
    EXPECT_EQ(read_word(1), 8.0f);
}

}  // namespace
}  // namespace hx
