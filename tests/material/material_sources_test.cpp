// The material data files name their sources as published works (standard,
// table, edition), never as a file or folder outside the project: no
// absolute path may stand in a tracked material file or its README.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace hx {
namespace {

TEST(MaterialSources, NameNoAbsolutePath) {
    // "/a/b" after a blank, an opening bracket, a quote or the line start;
    // "2-1/2 in" and "SMTS / 3.5" are no paths.
    const std::regex path("(^|[\\s(\"'=])/[A-Za-z0-9_.-]+/", std::regex::multiline);
    const std::filesystem::path folder = std::filesystem::path(HX_SOURCE_DIR) / "data/materials";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".mat" && ext != ".md") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::smatch m;
        const std::string s = text.str();
        EXPECT_FALSE(std::regex_search(s, m, path)) << entry.path().filename() << ": " << m.str();
        ++files;
    }
    EXPECT_GE(files, 190);  // the 176 Table 1A lines, their role copies, bolting, gaskets, README
}

// The engine follows one edition: every Table 1A source names the 2025
// edition, and none is a transcription of unknown edition.
TEST(MaterialSources, AllowableStressSourcesNameTheirEdition) {
    const std::filesystem::path folder = std::filesystem::path(HX_SOURCE_DIR) / "data/materials";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".mat") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const std::string s = text.str();
        if (s.find("Table 1A") == std::string::npos) continue;
        EXPECT_NE(s.find("ASME II-D 2025 Table 1A"), std::string::npos) << entry.path().filename();
        EXPECT_EQ(s.find("edition unknown"), std::string::npos) << entry.path().filename();
    }
}

}  // namespace
}  // namespace hx
