#include "run/record_store.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "data/not_given.h"
#include "data/unwritten_check.h"
#include "data/word_copy.h"
#include "host/export_common.h"
#include "parts/flanges/flange_record.h"
#include "parts/nozzles/record_block.h"
#include "parts/shells/head_record.h"
#include "reports/flanges/flange_report.h"
#include "reports/flanges/flange_report_data.h"
#include "reports/nozzles/nozzle_report_section.h"
#include "reports/nozzles/reinforcement_pages.h"
#include "run/run_env_fixture.h"

namespace hx {
namespace {

using test::RunEnvFixture;

class RecordStore : public RunEnvFixture {
  protected:
    // The scratch file the debug option copies the records to.
    std::string store_file() const { return scratch + "RUN1  53.TMP"; }
    // That file as it stands once the unit's stream is flushed (a record
    // write is not flushed by itself; the close or a seek writes it).
    std::string store_bytes() const {
        if (FileUnit* u = unit_file(53)) std::fflush(u->fp);
        return scratch_bytes(store_file());
    }
    // Records the store holds: up to the highest one written.
    static std::size_t held_records() { return engine().records.stored.size() / 100; }
    // Word 1 of record `rec` as the store holds it (-1 when not held).
    static float held_word(int64_t rec) {
        const std::vector<float>& held = engine().records.stored;
        const auto at = static_cast<std::size_t>(rec - 1) * 100;
        return rec >= 1 && at < held.size() ? held[at] : -1.0f;
    }

    // Write buffer i (1..6) filled with the value v.
    static void fill_write(int i, float v) {
        for (int w = 1; w <= 100; ++w) engine().records.write.word((i - 1) * 100 + w) = v;
    }
    static void fill_read(float v) {
        for (int w = 1; w <= 600; ++w) engine().records.read.word(w) = v;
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
    EXPECT_EQ(held_word(41), 11.0f);
    EXPECT_EQ(held_word(43), 13.0f);
    EXPECT_EQ(held_records(), 43u);

    for (int i = 1; i <= 6; ++i) fill_write(i, 20.0f + i);
    DSKIO(2, 1, 5, 61, flag);
    EXPECT_EQ(r.total, 43);
    EXPECT_EQ(r.dir_count(61), 3);
    EXPECT_EQ(held_word(41), 21.0f);
    EXPECT_EQ(held_word(43), 23.0f);
    EXPECT_EQ(held_records(), 43u);  // record 44 never written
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
    EXPECT_EQ(held_records(), 1u);  // nothing written for 38

    fill_read(3.5f);
    DSKIO(2, 3, 1, 39, flag);
    EXPECT_EQ(r.dir_first(39), 6);
    EXPECT_EQ(held_word(6), 3.5f);
}

// Component 0: no effect, the flag keeps its value.
TEST_F(RecordStore, ComponentBelowOneIsIgnoredSilently) {
    int64_t flag = 5;
    DSKIO(2, 1, 3, 0, flag);
    DSKIO(1, 1, 3, -4, flag);
    EXPECT_EQ(flag, 5);
    EXPECT_EQ(engine().records.total, 0);
    EXPECT_EQ(held_records(), 0u);
    EXPECT_FALSE(scratch_exists(store_file()));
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

// The reopen cell at 0 is set to 1 by the next call; the records stored
// before it are still there (the store lasts the whole run, as its file did
// through a reopen).
TEST_F(RecordStore, ReopenCellKeepsTheStoredRecords) {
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
    EXPECT_EQ(read_word(1), 8.0f);
}

// The records are held in memory: a run without the debug option makes no
// scratch file for them.
TEST_F(RecordStore, NoScratchFileWithoutTheDebugOption) {
    int64_t flag = 0;
    fill_write(1, 2.5f);
    fill_write(2, 3.5f);
    DSKIO(2, 1, 2, 11, flag);
    fill_read(0.0f);
    DSKIO(1, 1, 0, 11, flag);
    EXPECT_EQ(read_word(1), 2.5f);
    EXPECT_EQ(read_word(2), 3.5f);
    EXPECT_FALSE(engine().records.file_open);
    EXPECT_FALSE(scratch_exists(store_file()));
}

// With the debug option "DBUG" every stored record is also written to the
// scratch file, at its record number.
TEST_F(RecordStore, DebugOptionCopiesTheRecordsToTheScratchFile) {
    engine().option_words.at(1, 2) = "DBUG";
    int64_t flag = 0;
    fill_write(1, 3.0f);
    fill_write(2, 4.0f);
    DSKIO(2, 1, 1, 1, flag);   // record 1
    DSKIO(2, 1, 2, 38, flag);  // records 2 and 3
    const std::string bytes = store_bytes();
    ASSERT_EQ(bytes.size(), 3u * 400);
    float w[3] = {};
    for (int rec = 1; rec <= 3; ++rec) std::memcpy(&w[rec - 1], bytes.data() + (rec - 1) * 400, 4);
    EXPECT_EQ(w[0], 3.0f);
    EXPECT_EQ(w[1], 3.0f);
    EXPECT_EQ(w[2], 4.0f);
}

// The store reads as its direct-access file did: a record above the highest
// one written cannot be read (the read buffer keeps its contents), one below
// it that was only allocated reads as zeros.
TEST_F(RecordStore, AllocatedRecordsReadAsTheFileWould) {
    int64_t flag = 0;
    fill_write(1, 1.0f);
    DSKIO(2, 1, 1, 1, flag);   // record 1 written
    DSKIO(2, 2, 2, 38, flag);  // records 2 and 3 allocated only
    fill_read(9.0f);
    DSKIO(1, 1, 0, 38, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(read_word(1), 9.0f);  // above the highest record written
    EXPECT_EQ(read_word(2), 9.0f);

    fill_write(1, 6.0f);
    DSKIO(2, 1, 1, 39, flag);  // record 4 written: 2 and 3 lie below it
    DSKIO(1, 1, 0, 38, flag);
    EXPECT_EQ(read_word(1), 0.0f);
    EXPECT_EQ(read_word(2), 0.0f);
    EXPECT_EQ(read_word(3), 9.0f);  // beyond the component's two records
}

// A store and a load carry every word's bits unchanged, records 1 to 6
// each in its own place: signed zero, a quiet NaN with a payload, the
// smallest subnormal, infinity and the largest float, and a word pattern
// that differs in every word (each word's bits are its number times a odd
// constant, so a word copied to the wrong place or a record dropped or
// doubled fails the comparison).
TEST_F(RecordStore, StoreAndLoadKeepEveryWordBitForBit) {
    const uint32_t special[] = {0x80000000u, 0x7FC01234u, 0x00000001u, 0x7F800000u, 0x7F7FFFFFu};
    std::vector<uint32_t> bits(600);
    for (std::size_t n = 0; n < bits.size(); ++n)
        bits[n] = static_cast<uint32_t>(n + 1) * 0x9E3779B1u;
    for (std::size_t i = 0; i < 6; ++i)
        for (std::size_t s = 0; s < std::size(special); ++s)
            bits[100 * i + 17 * s + i] = special[s];
    for (std::size_t n = 0; n < bits.size(); ++n) {
        float v;
        std::memcpy(&v, &bits[n], sizeof v);
        engine().records.write.word(static_cast<long long>(n + 1)) = v;
    }
    int64_t flag = 0;
    DSKIO(2, 1, 6, 118, flag);
    fill_read(-3.0f);
    DSKIO(1, 0, 0, 118, flag);
    ASSERT_EQ(flag, 0);
    for (std::size_t n = 0; n < bits.size(); ++n) {
        const float v = engine().records.read.word(static_cast<long long>(n + 1));
        uint32_t got;
        std::memcpy(&got, &v, sizeof got);
        ASSERT_EQ(got, bits[n]) << "word " << n + 1;
    }
}

#if HX_UNWRITTEN_CHECK
// The check of reads of words no routine of the run wrote (test builds):
// the store keeps, beside each word, whether a routine of the run wrote it.
class RecordStoreUnwritten : public RecordStore {
  protected:
    std::string log;
    void SetUp() override {
        log = (std::filesystem::temp_directory_path() /
               ("hx-unwritten-" + std::to_string(::getpid()) + ".log"))
                  .string();
        std::filesystem::remove(log);
        ::setenv("HXMECH_CHECK_UNWRITTEN", log.c_str(), 1);
        RecordStore::SetUp();  // the run starts: every word unwritten
    }
    void TearDown() override {
        ::unsetenv("HXMECH_CHECK_UNWRITTEN");
        std::filesystem::remove(log);
        RecordStore::TearDown();
    }
    std::vector<std::string> log_lines() const {
        std::vector<std::string> out;
        std::string all = read_file(log);
        for (std::size_t at = 0, nl; (nl = all.find('\n', at)) != std::string::npos; at = nl + 1)
            out.push_back(all.substr(at, nl - at));
        return out;
    }
};

// Component 12 stored with words 1 and 150 written: a read of word 3 of
// record 1 and of word 50 of record 2 (buffer word 150 is written, 250 is
// not) after the load is logged once each, with the component, record,
// word and reading routine; the written words and a second read of the
// same word by the same routine log nothing. The values read are those
// stored (0 for the unwritten words).
TEST_F(RecordStoreUnwritten, ReadOfAStoredWordNoRoutineWroteIsLoggedOnce) {
    RecordBuffers& b = engine().records.write;
    b.word(1) = 4.5f;
    b.word(150) = 7.0f;
    int64_t flag = 9;
    DSKIO(2, 1, 3, 12, flag);
    DSKIO(1, 1, 1, 12, flag);
    ASSERT_EQ(flag, 0);
    const RecordBuffers& r = engine().records.read;
    EXPECT_EQ(r.word(1), 4.5f);
    EXPECT_EQ(r.word(150), 7.0f);
    EXPECT_EQ(r.word(3), 0.0f);
    EXPECT_EQ(r.word(3), 0.0f);
    EXPECT_EQ(r.word(250), 0.0f);
    const std::vector<std::string> lines = log_lines();
    ASSERT_EQ(lines.size(), 2u) << read_file(log);
    EXPECT_TRUE(lines[0].starts_with("record\t12\t1\t3\t")) << lines[0];
    EXPECT_TRUE(lines[1].starts_with("record\t12\t3\t50\t")) << lines[1];
    EXPECT_NE(lines[0].find("TestBody"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("record_store_test.cpp:"), std::string::npos) << lines[0];
}

// A word copied from the read buffer into CALC_ARGS takes its origin along:
// the copy logs nothing, the later read of the argument word is logged as
// the record word it came from. A word a routine wrote into CALC_ARGS, and
// one copied from a written record word, log nothing.
TEST_F(RecordStoreUnwritten, CopiedWordKeepsItsOrigin) {
    engine().records.write.word(2) = 3.0f;
    int64_t flag = 9;
    DSKIO(2, 1, 1, 40, flag);
    DSKIO(1, 1, 1, 40, flag);
    RecordBuffers& r = engine().records.read;
    CalcArgWords& args = engine().calc_args.word;
    args(121) = r.word(2);
    args(122) = r.word(9);
    args(123) = 1.0f;
    EXPECT_TRUE(log_lines().empty());
    const float sum = args(121) + args(122) + args(123);
    EXPECT_EQ(sum, 4.0f);
    const std::vector<std::string> lines = log_lines();
    ASSERT_EQ(lines.size(), 1u) << read_file(log);
    EXPECT_TRUE(lines[0].starts_with("record\t40\t1\t9\t")) << lines[0];
}

// A load of a component never stored reads zeros, all of them the
// component's unwritten words; a word of CALC_ARGS no routine filled is
// logged as such.
TEST_F(RecordStoreUnwritten, NeverStoredComponentAndUnfilledArgument) {
    int64_t flag = 0;
    DSKIO(1, 1, 1, 7, flag);
    ASSERT_EQ(flag, 1);
    EXPECT_EQ(engine().records.read.word(205), 0.0f);
    EXPECT_EQ(engine().calc_args.word(17) * 2.0f, 0.0f);
    const std::vector<std::string> lines = log_lines();
    ASSERT_EQ(lines.size(), 2u) << read_file(log);
    EXPECT_TRUE(lines[0].starts_with("record\t7\t3\t5\t")) << lines[0];
    EXPECT_TRUE(lines[1].starts_with("calc_args\t-\t-\t17\t")) << lines[1];
}

// A write buffer cleared and then filled in part, as an owner clears its
// record before it fills the words it computes: after the store and load a
// read of a word the owner cleared and left at 0 is logged as cleared (the
// clear is not a write), a filled word and a word summed into after the
// clear log nothing; a cleared argument word a routine reads is logged
// too, and one filled after the clear is not. The values are unchanged.
TEST_F(RecordStoreUnwritten, ClearedButNeverFilledWordIsLogged) {
    RecordWords& w = engine().records.write.word;
    w(7) = 5.0f;  // left from an earlier component
    clear_words(w, 1, 200);
    w(3) = 2.0f;
    w(4) += 1.5f;  // a sum started on the clear's 0
    int64_t flag = 9;
    DSKIO(2, 1, 2, 21, flag);
    DSKIO(1, 1, 2, 21, flag);
    ASSERT_EQ(flag, 0);
    const RecordBuffers& r = engine().records.read;
    EXPECT_EQ(r.word(3), 2.0f);
    EXPECT_EQ(r.word(4), 1.5f);
    EXPECT_TRUE(log_lines().empty()) << read_file(log);
    EXPECT_EQ(r.word(7), 0.0f);
    EXPECT_EQ(r.word(107), 0.0f);
    CalcArgWords& args = engine().calc_args.word;
    clear_words(args, 1, 20);
    args(2) = 8.0f;
    EXPECT_EQ(args(2) + args(11), 8.0f);
    const std::vector<std::string> lines = log_lines();
    ASSERT_EQ(lines.size(), 3u) << read_file(log);
    EXPECT_TRUE(lines[0].starts_with("record\t21\t1\t7\t")) << lines[0];
    EXPECT_TRUE(lines[0].ends_with("\tcleared")) << lines[0];
    EXPECT_TRUE(lines[1].starts_with("record\t21\t2\t7\t")) << lines[1];
    EXPECT_TRUE(lines[2].starts_with("calc_args\t-\t-\t11\t")) << lines[2];
    EXPECT_TRUE(lines[2].ends_with("\tcleared")) << lines[2];
}

// A word never touched is logged as unwritten, not cleared.
TEST_F(RecordStoreUnwritten, UntouchedWordIsLoggedAsUnwritten) {
    int64_t flag = 0;
    DSKIO(1, 1, 1, 8, flag);
    EXPECT_EQ(engine().records.read.word(5), 0.0f);
    const std::vector<std::string> lines = log_lines();
    ASSERT_EQ(lines.size(), 1u) << read_file(log);
    EXPECT_TRUE(lines[0].ends_with("\tunwritten")) << lines[0];
}

// The copies that hand a component's stored words to the named-results
// export, to the reinforcement pages' composite and to the flange pages'
// report layout carry each word's mark: the copy itself logs nothing, and
// the read of a word its owner cleared and never filled is logged where the
// copy is read (here the test body), as the stored word it came from. Words
// the owner filled log nothing, and every value is the stored one.
TEST_F(RecordStoreUnwritten, WholeRecordCopiesCarryTheMarks) {
    RecordWords& w = engine().records.write.word;
    clear_words(w, 1, 600);
    w(4) = 2.5f;    // export and pad word 4
    w(6) = 17.0f;   // neck word 6
    w(38) = 1.0f;   // flange family: integral
    w(64) = 41.0f;  // flange type code: weld neck
    w(65) = 42.0f;  // mating type code: the block of words 181-260 is kept
    w(262) = 3.0f;  // report word 4 of side 2 comes from stored word 262
    int64_t flag = 9;
    DSKIO(2, 1, 6, 91, flag);
    DSKIO(1, 1, 6, 91, flag);
    ASSERT_EQ(flag, 0);

    const xport::ComponentWords exported(91);
    PadWords pad;
    OpeningWords neck;
    for (int k = 1; k <= 504; ++k) copy_word(pad, k, engine().records.read.word, k);
    for (int k = 1; k <= 50; ++k) copy_word(neck, k, engine().records.read.word, k);
    const FlangeStoredWords flange = flange_stored_words();
    EXPECT_TRUE(log_lines().empty()) << read_file(log);

    // The rebuild of the flange layout reads the words it decides on (the
    // family, the loose and cover words) itself; it copies the others.
    lay_reinforcement_composite(pad, neck);
    flange_report::build_report_layout(21, 2.0f, flange);

    struct Case {
        const char* what;
        float value;
        float expected;
        const char* logged;  // "" for a read that logs nothing
    };
    const Case cases[] = {
        {"export word 4", exported(4), 2.5f, ""},
        {"export word 9", exported(9), 0.0f, "record\t91\t1\t9\t"},
        {"pad word 4", reinf::pad_word(4), 2.5f, ""},
        {"pad word 12", reinf::pad_word(12), 0.0f, "record\t91\t1\t12\t"},
        {"neck word 6", reinf::neck_word(6), 17.0f, ""},
        {"neck word 7", reinf::neck_word(7), 0.0f, "record\t91\t1\t7\t"},
        {"report word 4", flange_report::rw(4), 3.0f, ""},
        {"report word 18", flange_report::rw(18), 0.0f, "record\t91\t2\t69\t"},
    };
    const std::vector<std::string> lines = log_lines();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.value, c.expected);
        if (*c.logged == 0) continue;
        const auto line = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.starts_with(c.logged);
        });
        ASSERT_NE(line, lines.end()) << read_file(log);
        EXPECT_NE(line->find("TestBody"), std::string::npos) << *line;
        EXPECT_TRUE(line->ends_with("\tcleared")) << *line;
    }
    // No read is logged where the words are copied, nor of a filled word.
    for (const std::string& l : lines) {
        EXPECT_EQ(l.find("word_copy.h"), std::string::npos) << l;
        EXPECT_EQ(l.find("from_read_buffers"), std::string::npos) << l;
        for (const char* filled : {"\t1\t4\t", "\t1\t6\t", "\t3\t62\t"})
            EXPECT_EQ(l.find(filled), std::string::npos) << l;
    }
}

// Host 1 (a cylinder: its calculation clears its record and fills the
// wall t = 0.5 in, word 4) stored and loaded as the driver loads a host;
// then the neck 61 computed into the write buffer (d = 5.761 in, word 1).
void host_and_neck(RecordBlock& host, RecordBlock& neck) {
    RecordWords& w = engine().records.write.word;
    clear_words(w, 1, 600);
    w(4) = 0.5f;
    int64_t flag = 9;
    DSKIO(2, 1, 6, 1, flag);
    DSKIO(1, 0, 0, 1, flag);
    ASSERT_EQ(flag, 0);
    host = block_from_read_buffer();
    clear_words(w, 1, 600);
    w(1) = 5.761f;
    neck = block_from_write_buffer(61);
}

// Read through the blocks and the words copied on from them: the filled
// words give their values and log nothing; a cleared word reads 0 and is
// logged once, as the word of the host or the neck it came from (the neck's
// under its own component, though the write buffer's clear knows none),
// with the reading routine (the test body), not the copy.
TEST_F(RecordStoreUnwritten, NozzleBlocksCarryTheMarksToTheirReaders) {
    RecordBlock host, neck;
    host_and_neck(host, neck);
    // As the driver copies the blocks on: the host and the neck into the
    // argument block of the junction ring, the neck into the pad record.
    copy_block(engine().calc_args.word, 1, neck);
    copy_block(engine().calc_args.word, kBlockWords + 1, host);
    copy_block(engine().records.write.word, 81, neck);
    EXPECT_TRUE(log_lines().empty()) << read_file(log);

    struct Case {
        const char* what;
        float value;
        float expected;
        const char* logged;  // "" for a read that logs nothing
    };
    const Case cases[] = {
        {"host wall", block_word(host, 4), 0.5f, ""},
        {"host knuckle", block_word(host, head::KNUCKLE_RADIUS), 0.0f, "record\t1\t1\t19\t"},
        {"neck bore", block_word(neck, 1), 5.761f, ""},
        {"neck word 20", block_word(neck, 20), 0.0f, "record\t61\t1\t20\t"},
        {"beyond the block", block_word(host, kBlockWords + 1), 0.0f, ""},
        {"host word 17 in the argument block", engine().calc_args.word(kBlockWords + 17), 0.0f,
         "record\t1\t1\t17\t"},
        {"neck word 21 in the pad record", engine().records.write.word(80 + 21), 0.0f,
         "record\t61\t1\t21\t"},
        {"neck bore in the pad record", engine().records.write.word(81), 5.761f, ""},
    };
    const std::vector<std::string> lines = log_lines();
    std::size_t expected_lines = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.value, c.expected);
        if (*c.logged == 0) continue;
        ++expected_lines;
        const auto line = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.starts_with(c.logged);
        });
        ASSERT_NE(line, lines.end()) << read_file(log);
        EXPECT_NE(line->find("TestBody"), std::string::npos) << *line;
        EXPECT_TRUE(line->ends_with("\tcleared")) << *line;
    }
    EXPECT_EQ(lines.size(), expected_lines) << read_file(log);
}

// A word its owner leaves not given (an allowance no input gives, a result
// of a pass that did not run) holds 0 and carries that state through the
// store and load, and through the copies into the argument block (a word
// copied by `copy_word` and one assigned word to word). A reader that takes
// it through `given` learns it is not given and logs nothing; a plain read,
// which takes the 0 as a value, is logged with the state "not given". A
// word the owner cleared and said nothing of is logged through `given` as
// well (the reader cannot tell it from a forgotten value), and a word
// written after it was left not given is an ordinary written word.
TEST_F(RecordStoreUnwritten, NotGivenWordIsAStateTheReaderAsksFor) {
    RecordWords& w = engine().records.write.word;
    clear_words(w, 1, 200);
    w(3) = 2.0f;
    set_not_given(w, 5);
    set_not_given(w, 6);
    set_not_given(w, 8);
    w(8) = 4.0f;  // then given after all
    int64_t flag = 9;
    DSKIO(2, 1, 2, 21, flag);
    DSKIO(1, 1, 2, 21, flag);
    ASSERT_EQ(flag, 0);
    RecordWords& r = engine().records.read.word;
    CalcArgWords& args = engine().calc_args.word;
    copy_word(args, 30, r, 5);
    args(31) = r(6);
    EXPECT_TRUE(log_lines().empty()) << read_file(log);

    const RecordWords& read = r;
    const CalcArgWords& arg_words = args;
    struct Case {
        const char* what;
        Given<float> got;
        bool is_given;
        float value_or_7;
    };
    const Case cases[] = {
        {"written word", given(read, 3), true, 2.0f},
        {"not given", given(read, 5), false, 7.0f},
        {"not given, then copied word to word", given(read, 6), false, 7.0f},
        {"given after being left not given", given(read, 8), true, 4.0f},
        {"copied by copy_word", given(arg_words, 30), false, 7.0f},
        {"assigned word to word", given(arg_words, 31), false, 7.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.got.given(), c.is_given);
        EXPECT_EQ(c.got.value_or(7.0f), c.value_or_7);
    }
    EXPECT_TRUE(log_lines().empty()) << read_file(log);

    // Plain reads of words not given (one in the record, one copied into
    // the argument block), and a read through `given` of a word cleared and
    // never filled: each logged once, with its state.
    EXPECT_EQ(read(5), 0.0f);
    EXPECT_EQ(args(31) * 1.0f, 0.0f);  // the copy names the record word it came from
    EXPECT_EQ(given(read, 7).value_or(3.0f), 3.0f);
    const std::vector<std::string> lines = log_lines();
    ASSERT_EQ(lines.size(), 3u) << read_file(log);
    EXPECT_TRUE(lines[0].starts_with("record\t21\t1\t5\t")) << lines[0];
    EXPECT_TRUE(lines[0].ends_with("\tnot given")) << lines[0];
    EXPECT_TRUE(lines[1].starts_with("record\t21\t1\t6\t")) << lines[1];
    EXPECT_TRUE(lines[1].ends_with("\tnot given")) << lines[1];
    EXPECT_TRUE(lines[2].starts_with("record\t21\t1\t7\t")) << lines[2];
    EXPECT_TRUE(lines[2].ends_with("\tcleared")) << lines[2];
}

// A not-given word of the argument block is named by its own word in the
// log; the value stored for a word not given is 0, as the record file
// holds it.
TEST_F(RecordStoreUnwritten, NotGivenArgumentWordIsLoggedByItsWord) {
    CalcArgWords& args = engine().calc_args.word;
    args(12) = 3.0f;
    set_not_given(args, 12);
    EXPECT_EQ(args(12) * 1.0f, 0.0f);
    const std::vector<std::string> lines = log_lines();
    ASSERT_EQ(lines.size(), 1u) << read_file(log);
    EXPECT_TRUE(lines[0].starts_with("calc_args\t-\t-\t12\t")) << lines[0];
    EXPECT_TRUE(lines[0].ends_with("\tnot given")) << lines[0];
}

// Without the environment setting the run logs nothing.
TEST_F(RecordStoreUnwritten, NothingLoggedWithTheCheckOff) {
    ::unsetenv("HXMECH_CHECK_UNWRITTEN");
    unwritten_check_start_run();
    int64_t flag = 0;
    DSKIO(1, 1, 1, 7, flag);
    EXPECT_EQ(engine().records.read.word(205), 0.0f);
    EXPECT_TRUE(read_file(log).empty());
}
#endif

}  // namespace
}  // namespace hx
