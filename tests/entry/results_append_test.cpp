// Runs that share one results file: each writer call reaches the file in one
// append, so the lines of concurrent runs are never torn and an array's
// header and elements stay together.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "entry/results_writer.h"

namespace hx {
namespace {

constexpr int kWriters = 4;
constexpr int kRecords = 1500;
constexpr int kElements = 8;

// One writer process: kRecords times an array of kElements elements, all
// c + 0.25 (printed "%f": "1.250000, " for writer 1), and a note message
// whose number is the writer.
void write_records(const std::string& path, int c) {
    if (!open_results_file(path.c_str())) ::_exit(2);
    std::array<float, kElements> values;
    values.fill(static_cast<float>(c) + 0.25f);
    for (int r = 0; r < kRecords; ++r) {
        write_result_real_array("Writer" + std::to_string(c), values, kElements);
        write_result_message(c, 5, 1.5f, 0, 0.0f, 0, 0);
    }
    close_results_file();
    ::_exit(0);
}

TEST(ResultsAppend, ConcurrentWritersNeverTearLinesOrArrays) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                       ("hx_results_shared_" + std::to_string(::getpid()) + ".txt");
    std::filesystem::remove(path);
    std::array<pid_t, kWriters> pids{};
    for (int c = 1; c <= kWriters; ++c) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) write_records(path.string(), c);
        pids[static_cast<std::size_t>(c - 1)] = pid;
    }
    for (pid_t pid : pids) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    std::ifstream in(path, std::ios::binary);
    std::string line;
    std::array<int, kWriters + 1> arrays{}, notes{};
    int bad = 0;
    std::string first_bad;
    const auto fault = [&](const std::string& l) {
        if (bad++ == 0) first_bad = l;
    };
    while (std::getline(in, line)) {
        int c = 0;
        // "Message,Note;%4d;..." with the writer as its number.
        if (std::sscanf(line.c_str(), "Message,Note;%4d;", &c) == 1 && c >= 1 && c <= kWriters &&
            line + "\n" == format_result_message(c, 5, 1.5f, 0, 0.0f, 0, 0)) {
            ++notes[static_cast<std::size_t>(c)];
            continue;
        }
        // "WriterC,0,8" and then eight lines "C.250000, ".
        if (std::sscanf(line.c_str(), "Writer%d,0,8", &c) != 1 || c < 1 || c > kWriters ||
            line != "Writer" + std::to_string(c) + ",0,8") {
            fault(line);
            continue;
        }
        const std::string element = std::to_string(c) + ".250000, ";
        bool whole = true;
        for (int i = 0; i < kElements && whole; ++i)
            whole = std::getline(in, line) && line == element;
        if (whole)
            ++arrays[static_cast<std::size_t>(c)];
        else
            fault(line);
    }
    std::filesystem::remove(path);
    EXPECT_EQ(bad, 0) << "first torn or misplaced line: \"" << first_bad << "\"";
    for (int c = 1; c <= kWriters; ++c) {
        EXPECT_EQ(arrays[static_cast<std::size_t>(c)], kRecords) << "writer " << c;
        EXPECT_EQ(notes[static_cast<std::size_t>(c)], kRecords) << "writer " << c;
    }
}

}  // namespace
}  // namespace hx
