// A temporary results file opened through the engine's writer family and
// read back byte for byte.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "entry/results_writer.h"

namespace hx {

class ResultsFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A test that starts afresh within itself (SetUp again) leaves no
        // earlier results file behind.
        if (!path_.empty()) {
            close_results_file();
            std::filesystem::remove(path_);
        }
        static int serial = 0;
        path_ =
            std::filesystem::temp_directory_path() /
            ("hx_results_" + std::to_string(::getpid()) + "_" + std::to_string(++serial) + ".txt");
        std::filesystem::remove(path_);
        ASSERT_TRUE(open_results_file(path_.c_str()));
    }
    void TearDown() override {
        close_results_file();
        std::filesystem::remove(path_);
    }

    // Close the file and return everything written to it.
    std::string contents() {
        close_results_file();
        std::ifstream in(path_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path path_;
};

}  // namespace hx
