// The report-language settings file, $XDG_CONFIG_HOME/hxmech/KMORSCRN.INI: a
// design run reads it, and writes it only when a language change code of the
// job asks for a language; the job's own report language (input item 24)
// serves that run alone.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "e2e/engine_library.h"
#include "e2e/run_program.h"

namespace hxtest {
namespace {

namespace fs = std::filesystem;

const std::string kSampleJob = std::string(HX_SOURCE_DIR) + "/examples/bem-fixed-us.KMT";

class SettingsFile : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* old = std::getenv("XDG_CONFIG_HOME");
        had_config = old != nullptr;
        if (old) old_config = old;
        fs::create_directories(dir.path / "config");
        ::setenv("XDG_CONFIG_HOME", dir.file("config").c_str(), 1);
    }
    void TearDown() override {
        if (had_config)
            ::setenv("XDG_CONFIG_HOME", old_config.c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
    }
    // Run the job text through the command; its exit status.
    int run(const std::string& job_text) {
        const std::string job = dir.file("bem.KMT");
        std::ofstream(job, std::ios::binary) << job_text;
        const std::string out = dir.file("out.txt");
        const int status =
            run_program({HX_CLI, "run", job, "--program", HX_PROGRAM_DIR, "--quiet"}, out, out);
        printed = read_file(out);
        return status;
    }
    // The sample job with a scalar item added, or with change-code lines.
    static std::string with_scalar(int item, const std::string& value) {
        std::string text = read_file(kSampleJob);
        return text.insert(text.find("'[Input-Array]'"),
                           "'','','','1'," + std::to_string(item) + "," + value + "\n");
    }
    static std::string with_change_codes(const std::vector<std::string>& lines) {
        std::string block = "'','','ChangeCodes',''," + std::to_string(18001) + "," +
                            std::to_string(lines.size()) + "\n";
        for (const std::string& line : lines) block += "'" + line + "','',0\n";
        std::string text = read_file(kSampleJob);
        return text.insert(text.find("'[Results-Scalar]'"), block);
    }
    std::string ini() const { return dir.file("config/hxmech/KMORSCRN.INI"); }

    TempFolder dir;
    std::string printed;
    bool had_config = false;
    std::string old_config;
};

TEST_F(SettingsFile, ARunWithoutALanguageChangeCodeLeavesItAlone) {
    // No settings file: none is made (English is the language without one).
    EXPECT_EQ(run(read_file(kSampleJob)), 0) << printed;
    EXPECT_FALSE(fs::exists(ini()));
    // The job's own report language (item 24 = 1, English) is not stored.
    EXPECT_EQ(run(with_scalar(24, "1")), 0) << printed;
    EXPECT_FALSE(fs::exists(ini()));

    // A settings file that reads as English ("Default") with a section of
    // another program: neither its bytes nor its time change.
    const std::string stored = "[Setting]\r\nLanguage=Default\r\n[Other]\r\nKey=1\r\n";
    fs::create_directories(fs::path(ini()).parent_path());
    std::ofstream(ini(), std::ios::binary) << stored;
    const auto an_hour_ago = fs::file_time_type::clock::now() - std::chrono::hours(1);
    fs::last_write_time(ini(), an_hour_ago);
    EXPECT_EQ(run(read_file(kSampleJob)), 0) << printed;
    EXPECT_EQ(read_file(ini()), stored);
    EXPECT_EQ(fs::last_write_time(ini()), an_hour_ago);
}

TEST_F(SettingsFile, ALanguageChangeCodeStoresItsLanguageForLaterRuns) {
    // Change code "LANG" 1: English, whose language file G_ENGLIS.PDA is in
    // the program folder.
    EXPECT_EQ(run(with_change_codes({"LANG=1"})), 0) << printed;
    const std::string text = read_file(ini());
    EXPECT_NE(text.find("[Setting]"), std::string::npos) << text;
    EXPECT_NE(text.find("Language=ENGLISH"), std::string::npos) << text;
}

}  // namespace
}  // namespace hxtest
