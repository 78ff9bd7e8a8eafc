// Reading a whole file: exactly its bytes, whatever its size, and a clear
// failure for what cannot be read.
#include "util/file_calls.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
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

}  // namespace
}  // namespace hx::test
