// Reading a whole file: exactly its bytes, whatever its size, and a clear
// failure for what cannot be read.
#include "util/file_calls.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

namespace hx::test {
namespace {

class ReadWholeFile : public ::testing::Test {
  protected:
    void SetUp() override {
        char name[] = "/tmp/hx-wholefile-XXXXXX";
        ASSERT_NE(::mkdtemp(name), nullptr);
        dir = std::string(name) + "/";
    }
    void TearDown() override {
        for (const char* f : {"big", "empty"}) ::unlink((dir + f).c_str());
        ::rmdir((dir + "folder").c_str());
        ::rmdir(dir.c_str());
    }
    void write(const std::string& name, const std::string& bytes) {
        std::FILE* f = std::fopen((dir + name).c_str(), "wb");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
        std::fclose(f);
    }
    std::string dir;
};

// A file of 200 001 bytes (three read blocks and one byte more, NULs among
// them) comes back byte for byte; an empty file is read as empty.
TEST_F(ReadWholeFile, GivesEveryByteOfTheFile) {
    std::string big(200001, '\0');
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>((i * 7) % 251);
    write("big", big);
    write("empty", "");
    std::string bytes = "left over";
    ASSERT_TRUE(read_whole_file((dir + "big").c_str(), bytes));
    EXPECT_EQ(bytes, big);
    ASSERT_TRUE(read_whole_file((dir + "empty").c_str(), bytes));
    EXPECT_EQ(bytes, "");
}

// A file whose size the file system does not tell (the kernel's status
// files say 0) is read to its end all the same.
TEST_F(ReadWholeFile, ReadsAFileThatTellsNoSize) {
    std::string bytes;
    ASSERT_TRUE(read_whole_file("/proc/self/status", bytes));
    EXPECT_NE(bytes.find("Pid:"), std::string::npos);
}

// A missing file and a folder cannot be read: false, and nothing kept.
TEST_F(ReadWholeFile, MissingFileAndFolderAreNotRead) {
    ASSERT_EQ(::mkdir((dir + "folder").c_str(), 0700), 0);
    std::string bytes = "left over";
    EXPECT_FALSE(read_whole_file((dir + "none").c_str(), bytes));
    EXPECT_EQ(bytes, "");
    bytes = "left over";
    EXPECT_FALSE(read_whole_file((dir + "folder").c_str(), bytes));
    EXPECT_EQ(bytes, "");
}

// A kept copy: the first call reads the file, a second call only looks at
// it (no open) and hands out the same copy; a changed file is read anew
// while the old copy, still held, keeps its bytes; a removed file is none.
TEST_F(ReadWholeFile, AKeptCopyIsReadAgainOnlyWhenTheFileChanged) {
    const std::string path = dir + "big";
    write("big", "first text");
    clear_file_call_counts();
    const std::shared_ptr<const std::string> a = read_kept_file(path);
    ASSERT_TRUE(a);
    EXPECT_EQ(*a, "first text");
    EXPECT_EQ(file_calls_by_path().at(path).opens, 1);
    const std::shared_ptr<const std::string> b = read_kept_file(path);
    EXPECT_EQ(b, a);
    EXPECT_EQ(file_calls_by_path().at(path).opens, 1);
    EXPECT_EQ(file_calls_by_path().at(path).stats, 2);
    write("big", "second, longer text");
    const std::shared_ptr<const std::string> c = read_kept_file(path);
    ASSERT_TRUE(c);
    EXPECT_EQ(*c, "second, longer text");
    EXPECT_EQ(*a, "first text");
    ::unlink(path.c_str());
    EXPECT_FALSE(read_kept_file(path));
    EXPECT_FALSE(read_kept_file(dir));  // a folder is no file to keep
}

// In a design run each data file is looked at once: a file that appears or
// changes after the run's look is not seen by that run (its readers all take
// the one look and the one copy), and the next run looks again. Outside a
// run every call looks.
TEST_F(ReadWholeFile, ARunLooksAtADataFileOnce) {
    const std::string path = dir + "big";
    clear_file_call_counts();
    begin_run_file_looks();
    EXPECT_FALSE(data_file_present(path));
    write("big", "first text");
    EXPECT_FALSE(data_file_present(path));  // the run's look: missing
    EXPECT_EQ(read_kept_file(path), nullptr);
    EXPECT_EQ(file_calls_by_path().at(path).stats, 1);
    end_run_file_looks();

    begin_run_file_looks();
    EXPECT_TRUE(data_file_present(path));
    const std::shared_ptr<const std::string> a = read_kept_file(path);
    ASSERT_TRUE(a);
    EXPECT_EQ(*a, "first text");
    write("big", "second, longer text");
    const std::shared_ptr<const std::string> b = read_kept_file(path);
    EXPECT_EQ(b, a);  // the copy of the run's look
    struct stat st {};
    EXPECT_EQ(look_at_data_file(path.c_str(), st), 0);
    EXPECT_EQ(st.st_size, 10);                          // "first text", as the run looked at it
    EXPECT_EQ(file_calls_by_path().at(path).stats, 2);  // one in each run
    end_run_file_looks();

    const std::shared_ptr<const std::string> c = read_kept_file(path);
    ASSERT_TRUE(c);
    EXPECT_EQ(*c, "second, longer text");
    EXPECT_TRUE(data_file_present(path));
    EXPECT_EQ(file_calls_by_path().at(path).stats, 4);  // outside a run, every call
}

}  // namespace
}  // namespace hx::test
