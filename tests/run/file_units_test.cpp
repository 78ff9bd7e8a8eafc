#include "run/file_units.h"

#include <unistd.h>

#include <cstring>
#include <string>

#include "run/run_env_fixture.h"
#include "util/file_calls.h"

namespace hx {
namespace {

using test::RunEnvFixture;

class FileUnits : public RunEnvFixture {};

// The scratch files of a run (type TMP) behave alike whether the run keeps
// them in memory (as it does) or writes them to its scratch folder (when
// asked to keep them): each case runs both ways.
class ScratchUnits : public RunEnvFixture, public ::testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        RunEnvFixture::SetUp();
        begin_scratch_files(GetParam());
    }
};

INSTANTIATE_TEST_SUITE_P(InMemoryAndOnDisk, ScratchUnits, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "OnDisk" : "InMemory";
                         });

struct PathCase {
    const char* name;
    const char* type;
    int64_t location;
    std::string expected;  // relative to the fixture's root
};

// The folder of name.type follows the type; PDA files of the private
// databases come from the host's private folder when they are there.
TEST_F(FileUnits, ResolveChoosesTheFolderByType) {
    write_file(priv + "N_STDOPR.PDA");
    write_file(job + "N_STDOPR.PDA");
    write_file(program + "DAT/PDA/N_STDOPR.PDA");
    write_file(priv + "B_DINDM.PDA");  // not a private database: never taken from there
    const PathCase cases[] = {
        {"N_STDOPR", "PDA", 4, "private/N_STDOPR.PDA"},
        {"N_STDOPR  ", "PDA", 1, "private/N_STDOPR.PDA"},  // trailing blanks ignored
        {"N_STDLAB", "PDA", 4, "job/N_STDLAB.PDA"},        // not in the private folder
        {"N_STDLAB", "PDA", 1, "prog/DAT/PDA/N_STDLAB.PDA"},
        {"B_DINDM", "PDA", 1, "prog/DAT/PDA/B_DINDM.PDA"},
        {"B_DINDM", "PDA", 3, "job/B_DINDM.PDA"},
        {"B_BVOC", "GER", 1, "prog/DAT/LAN/B_BVOC.GER"},
        {"B_BVOC", "LAN", 1, "prog/DAT/LAN/B_BVOC.LAN"},
        {"B_BVOC", "JPN", 1, "prog/DAT/LAN/B_BVOC.JPN"},
        {"TUBLAY", "RPD", 1, "prog/XEQ/TUBLAY.RPD"},
        {"INCL1", "KMI", 1, "job/INCL1.KMI"},  // include files: always the job folder
        {"HX01", "KMT", 2, "job/HX01.KMT"},
        {"FORT53  ", "TMP", 1, "scratch/FORT53.TMP"},
        {"n_stdopr", "PDA", 1, "prog/DAT/PDA/n_stdopr.PDA"},  // names match exactly as spelled
        {"X", "pda", 1, "job/X.pda"},                         // types too
    };
    for (const PathCase& c : cases)
        EXPECT_EQ(RESOLVE_DATA_PATH(c.name, c.type, c.location), root + c.expected)
            << c.name << "." << c.type;
}

// The folders are fields of 256 characters, blank-padded: a folder of any
// length up to the whole field, with blanks inside it, gives its path
// without the padding. Lengths around the multiples of eight (the blanks are
// passed over eight at a time) and the full field; the expected path is the
// folder as written, a separator and the rest.
TEST_F(FileUnits, FoldersOfEveryLengthLoseOnlyTheirPadding) {
    for (const std::size_t length : {1, 2, 7, 8, 9, 15, 16, 17, 100, 247, 248, 249, 255, 256}) {
        std::string folder = "/a b";
        folder.resize(length, 'x');
        folder.front() = '/';
        SCOPED_TRACE(length);
        engine().paths.program_folder = folder;
        engine().paths.job_folder = folder;
        engine().paths.scratch_folder = folder;
        engine().paths.private_db_folder.clear();
        const std::string with_separator = length == 1 ? folder : folder + "/";
        EXPECT_EQ(RESOLVE_DATA_PATH("N_STDOPR", "PDA", 1), with_separator + "DAT/PDA/N_STDOPR.PDA");
        EXPECT_EQ(RESOLVE_DATA_PATH("N_STDOPR", "PDA", 2), with_separator + "N_STDOPR.PDA");
        EXPECT_EQ(RESOLVE_DATA_PATH("B_BVOC", "ENG", 1), with_separator + "DAT/LAN/B_BVOC.ENG");
        EXPECT_EQ(RESOLVE_DATA_PATH("TUBLAY", "RPD", 1), with_separator + "XEQ/TUBLAY.RPD");
        EXPECT_EQ(RESOLVE_DATA_PATH("RUN61", "TMP", 1), with_separator + "RUN61.TMP");
        EXPECT_EQ(RESOLVE_DATA_PATH("HX01", "KMT", 2), with_separator + "HX01.KMT");
    }
    // A folder that ends in blanks of its own loses them too, as every
    // trailing blank of the field; a blank field is no folder.
    engine().paths.job_folder = "/jobs/a b  ";
    EXPECT_EQ(RESOLVE_DATA_PATH("HX01", "KMT", 2), "/jobs/a b/HX01.KMT");
    engine().paths.scratch_folder.clear();
    EXPECT_EQ(RESOLVE_DATA_PATH("RUN61", "TMP", 1), "");
}

// A name from the job (an include file) that holds a separator would leave
// its folder: no path is given for it.
TEST_F(FileUnits, NamesWithSeparatorsResolveToNothing) {
    EXPECT_EQ(RESOLVE_DATA_PATH("../../etc/x", "KMI", 1), "");
    EXPECT_EQ(RESOLVE_DATA_PATH("A\\B", "KMI", 1), "");
    EXPECT_EQ(RESOLVE_DATA_PATH("A", "K/I", 1), "");
    EXPECT_EQ(OPEN_CLOSE_UNIT(1, 60, "../x", "KMI", 1, 80, "DFSEORZZ"), 1);
    EXPECT_EQ(failed.size(), 1u);
}

// With no private-database folder the private names are never sought in the
// process's current folder.
TEST_F(FileUnits, EmptyPrivateFolderNeverMeansTheCurrentFolder) {
    engine().paths.private_db_folder.clear();
    const std::string cwd = std::filesystem::current_path().string();
    ASSERT_EQ(::chdir(root.c_str()), 0);
    write_file(root + "N_STDOPR.PDA");
    const std::string p = RESOLVE_DATA_PATH("N_STDOPR", "PDA", 1);
    ASSERT_EQ(::chdir(cwd.c_str()), 0);
    EXPECT_EQ(p, program + "DAT/PDA/N_STDOPR.PDA");
}

// Language files fall back to ENG when the current language has none; a
// blank language code becomes ENG for this and every later open.
TEST_F(FileUnits, LanguageFilesFallBackToEnglish) {
    write_file(program + "DAT/LAN/B_BVOC.ENG", "english");
    write_file(program + "DAT/LAN/B_FVOC.GER", "deutsch");
    engine().language_code = "GER";
    ASSERT_EQ(OPEN_CLOSE_UNIT(1, 70, "B_BVOC", "LAN", 1, 0, "DFSEORZZ"), 0);
    EXPECT_EQ(unit_file(70)->path, program + "DAT/LAN/B_BVOC.ENG");
    ASSERT_EQ(OPEN_CLOSE_UNIT(1, 70, "B_FVOC", "LAN", 1, 0, "DFSEORZZ"), 0);
    EXPECT_EQ(unit_file(70)->path, program + "DAT/LAN/B_FVOC.GER");

    engine().language_code.clear();
    ASSERT_EQ(OPEN_CLOSE_UNIT(1, 70, "B_BVOC", "LAN", 1, 0, "DFSEORZZ"), 0);
    EXPECT_TRUE(engine().language_code.equals("ENG"));
    EXPECT_TRUE(unit_file(70)->read_only);
}

// PDA location 4: the job folder first, then the program's DAT/PDA.
TEST_F(FileUnits, PdaLocationFourTriesTheJobFolderFirst) {
    write_file(program + "DAT/PDA/B_DINDM.PDA");
    ASSERT_EQ(OPEN_CLOSE_UNIT(1, 64, "B_DINDM", "PDA", 4, 400, "DUDFORZZ"), 0);
    EXPECT_EQ(unit_file(64)->path, program + "DAT/PDA/B_DINDM.PDA");
    write_file(job + "B_DINDM.PDA");
    ASSERT_EQ(OPEN_CLOSE_UNIT(1, 64, "B_DINDM", "PDA", 4, 400, "DUDFORZZ"), 0);
    EXPECT_EQ(unit_file(64)->path, job + "B_DINDM.PDA");
    // Location 2: the job folder only.
    std::filesystem::remove(job + "B_DINDM.PDA");
    EXPECT_EQ(OPEN_CLOSE_UNIT(1, 64, "B_DINDM", "PDA", 2, 400, "DUDFORZZ"), 1);
}

// Scratch files are named by the six-character output name as stored (blanks
// kept), the unit in two digits and ".TMP"; the given name is not used.
TEST_P(ScratchUnits, ScratchFileNamesUseOutputNameAndTwoDigitUnit) {
    ASSERT_EQ(OPEN_CLOSE_UNIT(1, 7, "ANYNAME", "TMP", 1, 400, "DUDFUWZZ"), 0);
    EXPECT_EQ(unit_file(7)->path, scratch + "RUN1  07.TMP");
    EXPECT_TRUE(scratch_exists(scratch + "RUN1  07.TMP"));
    EXPECT_EQ(exists(scratch + "RUN1  07.TMP"), GetParam());  // in the folder only when kept
    ASSERT_EQ(OPEN_CLOSE_UNIT(1, 53, "FORT53  ", "TMP", 3, 400, "DUDFUWZZ"), 0);
    EXPECT_EQ(unit_file(53)->path, scratch + "RUN1  53.TMP");
    EXPECT_FALSE(unit_file(53)->read_only);
    // No two-digit form above 99: refused as a failed open.
    EXPECT_EQ(OPEN_CLOSE_UNIT(1, 100, "X", "TMP", 1, 400, "DUDFUWZZ"), 1);
}

// A failed open is reported to the host and to the caller; the unit stays
// unconnected.
TEST_F(FileUnits, FailedOpenReportsFailure) {
    EXPECT_EQ(OPEN_CLOSE_UNIT(1, 54, "NOJOB", "KMT", 2, 80, "DFSEORZZ"), 1);
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0], job + "NOJOB.KMT");
    EXPECT_EQ(unit_file(54), nullptr);
    // A folder that does not exist cannot hold a created file either (a
    // scratch file written to the folder, as when the run keeps them).
    begin_scratch_files(true);
    engine().paths.scratch_folder = root + "missing/";
    EXPECT_EQ(OPEN_CLOSE_UNIT(1, 53, "FORT53", "TMP", 1, 400, "DUDFUWZZ"), 1);
    EXPECT_EQ(failed.size(), 2u);
}

// Data files and files opened for reading are never written: a write on the
// unit fails and the file keeps its bytes.
TEST_F(FileUnits, DataAndReadFilesAreOpenedReadOnly) {
    write_file(program + "DAT/PDA/N_STDOPR.PDA", std::string(400, 'a'));
    ASSERT_EQ(OPEN_CLOSE_UNIT(1, 64, "N_STDOPR", "PDA", 1, 400, "DUDVOWZZ"), 0);
    EXPECT_TRUE(unit_file(64)->read_only);
    const char zeros[4] = {};
    EXPECT_FALSE(unit_write_direct(64, 1, zeros, 4));
    close_unit(64, true);  // never deleted either
    EXPECT_EQ(read_file(program + "DAT/PDA/N_STDOPR.PDA"), std::string(400, 'a'));

    write_file(job + "HX01.KMT", "line\n");
    ASSERT_EQ(OPEN_CLOSE_UNIT(1, 54, "HX01", "KMT", 2, 80, "DFSEORZZ"), 0);
    EXPECT_TRUE(unit_file(54)->read_only);
    EXPECT_FALSE(unit_write_line(54, "more"));
    EXPECT_EQ(read_file(job + "HX01.KMT"), "line\n");
}

// Direct access: record n at byte (n-1) x record length, plain; an
// unformatted record length counts whole 4-byte words.
TEST_P(ScratchUnits, DirectRecordsSitAtFixedOffsets) {
    ASSERT_EQ(OPEN_CLOSE_UNIT(1, 53, "FORT53", "TMP", 1, 400, "DUDFUWZZ"), 0);
    const char rec[3] = {'A', 'B', 'C'};
    ASSERT_TRUE(unit_write_direct(53, 3, rec, 3));
    // The unit reads back what it wrote before the record reached the file.
    char back[3] = {};
    ASSERT_TRUE(unit_read_direct(53, 3, back, 3));
    EXPECT_EQ(std::memcmp(back, rec, 3), 0);
    EXPECT_FALSE(unit_read_direct(53, 4, back, 3));  // past the end
    EXPECT_FALSE(unit_read_direct(53, 0, back, 3));  // no record 0
    std::string big(401, 'x');
    EXPECT_FALSE(unit_write_direct(53, 1, big.data(), big.size()));  // longer than a record
    close_unit(53);
    const std::string bytes = scratch_bytes(scratch + "RUN1  53.TMP");
    ASSERT_EQ(bytes.size(), 1200u);  // records 1 and 2 are a hole of zeros
    EXPECT_EQ(bytes.substr(800, 3), "ABC");
    EXPECT_EQ(bytes[803], '\0');  // the record is padded with zeros

    ASSERT_EQ(OPEN_CLOSE_UNIT(1, 61, "X", "TMP", 1, 402, "DUDFUWZZ"), 0);
    EXPECT_EQ(unit_file(61)->record_length, 400);  // 100 whole words
}

// Records written out of order without a flush of their own: the file holds
// each 400-byte record at (n - 1) x 400 after the close, byte for byte, and
// a record written over keeps only its last contents. Records 2, 5, 1, then
// 2 again: 5 x 400 = 2000 bytes.
TEST_P(ScratchUnits, UnflushedDirectRecordsReachTheFileAtTheClose) {
    ASSERT_EQ(OPEN_CLOSE_UNIT(1, 53, "FORT53", "TMP", 1, 400, "DUDFUWZZ"), 0);
    const auto record = [](char c) { return std::string(400, c); };
    ASSERT_TRUE(unit_write_direct(53, 2, record('b').data(), 400));
    ASSERT_TRUE(unit_write_direct(53, 5, record('e').data(), 400));
    ASSERT_TRUE(unit_write_direct(53, 1, record('a').data(), 400));
    ASSERT_TRUE(unit_write_direct(53, 2, "B", 1));  // padded with zeros
    char back[400];
    ASSERT_TRUE(unit_read_direct(53, 5, back, 400));
    EXPECT_EQ(std::string(back, 400), record('e'));
    close_unit(53);
    const std::string bytes = scratch_bytes(scratch + "RUN1  53.TMP");
    ASSERT_EQ(bytes.size(), 2000u);
    EXPECT_EQ(bytes.substr(0, 400), record('a'));
    EXPECT_EQ(bytes.substr(400, 400), "B" + std::string(399, '\0'));
    EXPECT_EQ(bytes.substr(800, 800), std::string(800, '\0'));  // records 3 and 4: a hole
    EXPECT_EQ(bytes.substr(1600, 400), record('e'));
}

// Records read in turn, out of turn, in part, after a write and after the
// unit was used otherwise: each read gives its own record. Records of 400
// bytes, record n filled with the letter 'a' + n - 1, written by the unit
// and read after it was opened again.
TEST_P(ScratchUnits, DirectReadsInAnyOrderGiveTheirRecords) {
    ASSERT_EQ(OPEN_CLOSE_UNIT(1, 53, "FORT53", "TMP", 1, 400, "DUDFUWZZ"), 0);
    for (int n = 1; n <= 12; ++n) {
        const std::string record(400, static_cast<char>('a' + n - 1));
        ASSERT_TRUE(unit_write_direct(53, n, record.data(), record.size()));
    }
    close_unit(53);
    ASSERT_EQ(OPEN_CLOSE_UNIT(1, 53, "FORT53", "TMP", 1, 400, "DUDFUWZZ"), 0);
    char back[400];
    const auto read = [&](int n, std::size_t bytes) {
        std::memset(back, 0, sizeof back);
        return unit_read_direct(53, n, back, bytes) ? back[0] : '?';
    };
    for (int n = 1; n <= 12; ++n) EXPECT_EQ(read(n, 400), 'a' + n - 1) << n;
    EXPECT_EQ(read(3, 400), 'c');
    EXPECT_EQ(read(4, 10), 'd');  // a part leaves the stream inside record 4
    EXPECT_EQ(read(5, 400), 'e');
    EXPECT_EQ(read(6, 400), 'f');
    ASSERT_TRUE(unit_write_direct(53, 7, "Z", 1));
    EXPECT_EQ(read(7, 400), 'Z');
    EXPECT_EQ(read(8, 400), 'h');
    EXPECT_EQ(read(13, 400), '?');  // past the end
    EXPECT_EQ(read(9, 400), 'i');
    close_unit(53);
}

// Unformatted sequential records are framed by their 4-byte little-endian
// length before and after; each is read back whole.
TEST_P(ScratchUnits, SequentialRecordsAreFramedByTheirLength) {
    ASSERT_EQ(OPEN_CLOSE_UNIT(1, 73, "FORT73", "TMP", 1, 0, "DUSVNWZZ"), 0);
    ASSERT_TRUE(unit_write_sequential(73, "HELLO", 5));
    ASSERT_TRUE(unit_write_sequential(73, "AB", 2));
    OPEN_CLOSE_UNIT(2, 73, "FORT73", "TMP", 1, 0, "DUSVNWZZ");
    const std::string bytes = scratch_bytes(scratch + "RUN1  73.TMP");
    EXPECT_EQ(bytes, std::string("\x05\0\0\0HELLO\x05\0\0\0\x02\0\0\0AB\x02\0\0\0", 23));

    ASSERT_EQ(OPEN_CLOSE_UNIT(1, 73, "FORT73", "TMP", 1, 0, "DUSVOWZZ"), 0);
    char buf[8] = {};
    EXPECT_FALSE(unit_read_sequential(73, buf, 6));  // the record is shorter
    ASSERT_TRUE(unit_read_sequential(73, buf, 5));   // the failed read moved nothing
    EXPECT_EQ(std::string(buf, 5), "HELLO");
    ASSERT_TRUE(unit_read_sequential(73, buf, 1));  // a part of a record; the rest is passed
    EXPECT_EQ(buf[0], 'A');
    EXPECT_FALSE(unit_read_sequential(73, buf, 1));  // end of file

    // Reused from its start, the file ends after the record written.
    OPEN_CLOSE_UNIT(2, 73, "FORT73", "TMP", 1, 0, "DUSVOWZZ");
    ASSERT_EQ(OPEN_CLOSE_UNIT(1, 73, "FORT73", "TMP", 1, 0, "DUSVNWZZ"), 0);
    ASSERT_TRUE(unit_write_sequential(73, "Z", 1));
    OPEN_CLOSE_UNIT(2, 73, "FORT73", "TMP", 1, 0, "DUSVNWZZ");
    EXPECT_EQ(scratch_bytes(scratch + "RUN1  73.TMP"), std::string("\x01\0\0\0Z\x01\0\0\0", 9));
}

// A unit that makes its file when missing and reuses it when there learns
// which from the open itself: no stat of the path. A new scratch file takes
// one open and no stat; a file already there, the make that finds it (the
// look, counted as a stat) and the open of it, and it is reused as it stands: its first record reads back
// before anything is written, and the file ends after the record written
// in place of the second. A folder in the file's place fails the open,
// reported, and stays a folder. (Scratch files written to the folder, as
// when the run keeps them.)
TEST_F(FileUnits, AFileMadeOrReusedIsNotStatted) {
    begin_scratch_files(true);
    const std::string made = scratch + "RUN1  71.TMP";
    clear_file_call_counts();
    ASSERT_EQ(OPEN_CLOSE_UNIT(1, 71, "X", "TMP", 1, 0, "DUSVNWZZ"), 0);
    EXPECT_TRUE(exists(made));
    ASSERT_TRUE(unit_write_sequential(71, "ONE", 3));
    ASSERT_TRUE(unit_write_sequential(71, "TWO", 3));
    close_unit(71);
    EXPECT_EQ(file_calls_by_path().at(made).stats, 0);
    EXPECT_EQ(file_calls_by_path().at(made).opens, 1);

    clear_file_call_counts();
    ASSERT_EQ(OPEN_CLOSE_UNIT(1, 71, "X", "TMP", 1, 0, "DUSVNWZZ"), 0);
    char back[3] = {};
    ASSERT_TRUE(unit_read_sequential(71, back, 3));
    EXPECT_EQ(std::string(back, 3), "ONE");
    ASSERT_TRUE(unit_write_sequential(71, "2", 1));  // a write after a read
    ASSERT_TRUE(unit_write_sequential(71, "3", 1));  // and one after a write
    close_unit(71);
    EXPECT_EQ(file_calls_by_path().at(made).stats, 1);
    EXPECT_EQ(file_calls_by_path().at(made).opens, 1);
    // 4 + 3 + 4, then 4 + 1 + 4 twice: 29 bytes.
    EXPECT_EQ(read_file(made), std::string("\x03\0\0\0ONE\x03\0\0\0"
                                           "\x01\0\0\0" "2\x01\0\0\0"
                                           "\x01\0\0\0" "3\x01\0\0\0",
                                           29));

    std::filesystem::create_directory(scratch + "RUN1  72.TMP");
    EXPECT_EQ(OPEN_CLOSE_UNIT(1, 72, "X", "TMP", 1, 0, "DUSVNWZZ"), 1);
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0], scratch + "RUN1  72.TMP");
    EXPECT_TRUE(std::filesystem::is_directory(scratch + "RUN1  72.TMP"));
    // Nor is a file made through a link in the file's place that names
    // none: the open fails, reported, and nothing appears where it points.
    std::filesystem::create_symlink(root + "elsewhere.TMP", scratch + "RUN1  73.TMP");
    EXPECT_EQ(OPEN_CLOSE_UNIT(1, 73, "X", "TMP", 1, 0, "DUSVNWZZ"), 1);
    ASSERT_EQ(failed.size(), 2u);
    EXPECT_FALSE(exists(root + "elsewhere.TMP"));
}

// Kept in memory, a scratch file is made, written, reused and read back as
// one in the folder is (the same bytes: 4 + 3 + 4, then 4 + 1 + 4 twice),
// with no look at or open of a file and nothing in the scratch folder; the
// run's end forgets it, and an old file that is not there fails its open.
TEST_F(FileUnits, ScratchFilesInMemoryTouchNoFile) {
    const std::string made = scratch + "RUN1  71.TMP";
    clear_file_call_counts();
    ASSERT_EQ(OPEN_CLOSE_UNIT(1, 71, "X", "TMP", 1, 0, "DUSVNWZZ"), 0);
    ASSERT_TRUE(unit_write_sequential(71, "ONE", 3));
    ASSERT_TRUE(unit_write_sequential(71, "TWO", 3));
    close_unit(71);
    ASSERT_EQ(OPEN_CLOSE_UNIT(1, 71, "X", "TMP", 1, 0, "DUSVNWZZ"), 0);
    char back[3] = {};
    ASSERT_TRUE(unit_read_sequential(71, back, 3));
    EXPECT_EQ(std::string(back, 3), "ONE");
    ASSERT_TRUE(unit_write_sequential(71, "2", 1));
    ASSERT_TRUE(unit_write_sequential(71, "3", 1));
    close_unit(71);
    EXPECT_EQ(scratch_bytes(made), std::string("\x03\0\0\0ONE\x03\0\0\0"
                                               "\x01\0\0\0" "2\x01\0\0\0"
                                               "\x01\0\0\0" "3\x01\0\0\0",
                                               29));
    EXPECT_EQ(file_call_counts().stats, 0);
    EXPECT_EQ(file_call_counts().opens, 0);
    EXPECT_TRUE(std::filesystem::is_empty(scratch));
    // Read only, the file is not written.
    ASSERT_EQ(OPEN_CLOSE_UNIT(1, 71, "X", "TMP", 1, 0, "DUSVORZZ"), 0);
    EXPECT_TRUE(unit_file(71)->read_only);
    EXPECT_FALSE(unit_write_sequential(71, "4", 1));
    close_unit(71, true);  // nor deleted
    EXPECT_EQ(scratch_bytes(made).size(), 29u);

    end_scratch_files();
    EXPECT_FALSE(scratch_exists(made));
    EXPECT_EQ(OPEN_CLOSE_UNIT(1, 71, "X", "TMP", 1, 0, "DUSVOWZZ"), 1);
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0], made);
}

// Formatted lines written in turn, then after a read of the file's first
// line: each lands after what came before it, the file cut after the last.
TEST_F(FileUnits, FormattedLinesWrittenInTurnFollowOneAnother) {
    ASSERT_EQ(OPEN_CLOSE_UNIT(1, 70, "LST", "TXT", 1, 0, "DFSVNWZZ"), 0);
    for (const char* line : {"alpha", "beta", "gamma"}) ASSERT_TRUE(unit_write_line(70, line));
    close_unit(70);
    EXPECT_EQ(read_file(job + "LST.TXT"), "alpha\nbeta\ngamma\n");
    ASSERT_EQ(OPEN_CLOSE_UNIT(1, 70, "LST", "TXT", 1, 0, "DFSVNWZZ"), 0);
    std::string line;
    ASSERT_TRUE(unit_read_line(70, line));
    EXPECT_EQ(line, "alpha");
    ASSERT_TRUE(unit_write_line(70, "b"));
    ASSERT_TRUE(unit_write_line(70, "c"));
    close_unit(70);
    EXPECT_EQ(read_file(job + "LST.TXT"), "alpha\nb\nc\n");
}

// Formatted files are lines; a record length of 0 allows 32000 characters.
TEST_F(FileUnits, FormattedLinesUpToTheRecordLength) {
    write_file(job + "HX01.KMT", "first\r\n" + std::string(32000, 'q') + "\nlast");
    ASSERT_EQ(OPEN_CLOSE_UNIT(1, 54, "HX01", "KMT", 2, 0, "DFSEORZZ"), 0);
    std::string line;
    ASSERT_TRUE(unit_read_line(54, line));
    EXPECT_EQ(line, "first");
    ASSERT_TRUE(unit_read_line(54, line));
    EXPECT_EQ(line.size(), 32000u);
    ASSERT_TRUE(unit_read_line(54, line));
    EXPECT_EQ(line, "last");
    EXPECT_FALSE(unit_read_line(54, line));
    EXPECT_TRUE(unit_file(54)->at_end);

    ASSERT_EQ(OPEN_CLOSE_UNIT(1, 54, "HX01", "KMT", 2, 3, "DFSEORZZ"), 0);
    ASSERT_TRUE(unit_read_line(54, line));
    EXPECT_EQ(line, "fir");  // cut at a record length of 3
    ASSERT_TRUE(unit_read_line(54, line));
    EXPECT_EQ(line, "qqq");  // and the rest of the line passed over
}

// Close: letter 2 D deletes the file, U and F keep it; a unit that is not
// open closes quietly.
TEST_P(ScratchUnits, CloseDeletesOnlyUnderLetterD) {
    const struct {
        const char* code;
        bool kept;
    } cases[] = {{"DUDFUWZZ", true}, {"DFSVUWZZ", true}, {"DDDFUWZZ", false}};
    for (const auto& c : cases) {
        ASSERT_EQ(OPEN_CLOSE_UNIT(1, 66, "X", "TMP", 1, 400, "DUDFUWZZ"), 0);
        EXPECT_EQ(OPEN_CLOSE_UNIT(2, 66, "X", "TMP", 1, 400, c.code), 0);
        EXPECT_EQ(scratch_exists(scratch + "RUN1  66.TMP"), c.kept) << c.code;
        EXPECT_EQ(unit_file(66), nullptr);
    }
    EXPECT_EQ(OPEN_CLOSE_UNIT(2, 66, "X", "TMP", 1, 400, "DDDFUWZZ"), 0);
}

// A scratch-status file is private to its unit: it never replaces a file
// of the same name and is gone when closed.
TEST_P(ScratchUnits, ScratchStatusFilesAreAnonymous) {
    write_file(scratch + "RUN1  65.TMP", "keep");
    ASSERT_EQ(OPEN_CLOSE_UNIT(1, 65, "X", "TMP", 1, 0, "DUSVSWZZ"), 0);
    ASSERT_TRUE(unit_write_sequential(65, "DATA", 4));
    close_unit(65);
    EXPECT_EQ(read_file(scratch + "RUN1  65.TMP"), "keep");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch),
                            std::filesystem::directory_iterator()),
              1);
}

// Letter 7 A appends to what the file holds.
TEST_F(FileUnits, AppendWritesAtTheEnd) {
    write_file(job + "LOG.TXT", "one\n");
    ASSERT_EQ(OPEN_CLOSE_UNIT(1, 90, "LOG", "TXT", 1, 0, "DFSVNWAZ"), 0);
    ASSERT_TRUE(unit_write_line(90, "two"));
    close_unit(90);
    EXPECT_EQ(read_file(job + "LOG.TXT"), "one\ntwo\n");
}

}  // namespace
}  // namespace hx
