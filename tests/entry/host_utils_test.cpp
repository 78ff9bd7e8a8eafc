#include "entry/host_utils.h"

#include <regex>
#include <string>

#include "run/run_env_fixture.h"

namespace hx {
namespace {

using test::RunEnvFixture;

// Elapsed seconds: the process clock in whole seconds minus the value saved
// by the previous call; 0 on the first call and while the saved value is 0.
TEST(HostUtils, ElapsedSecondsBetweenCalls) {
    int64_t saved = 0;
    EXPECT_EQ(elapsed_since_saved(saved, 1500), 0);  // first call
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(elapsed_since_saved(saved, 4500), 3);  // three seconds apart
    EXPECT_EQ(elapsed_since_saved(saved, 4999), 0);
    int64_t early = 0;
    EXPECT_EQ(elapsed_since_saved(early, 400), 0);   // saves 0 ...
    EXPECT_EQ(elapsed_since_saved(early, 9000), 0);  // ... so the next gives 0 too
    EXPECT_EQ(elapsed_since_saved(early, 11000), 2);
}

TEST(HostUtils, DateAndTimeTexts) {
    std::string date, time;
    int32_t elapsed = -1;
    format_date_time(date, time, elapsed);
    EXPECT_TRUE(std::regex_match(date, std::regex(R"((0[1-9]|1[0-2])/[0-3]\d/\d\d)"))) << date;
    EXPECT_TRUE(std::regex_match(time, std::regex(R"([0-2]\d:[0-5]\d:[0-6]\d)"))) << time;
    EXPECT_GE(elapsed, 0);
}

TEST(HostUtils, PatternMatch) {
    const struct {
        const char* name;
        const char* pattern;
        bool match;
    } cases[] = {
        {"RUN1  53.TMP", "RUN1*.TMP", true},
        {"RUN1.TMP", "RUN1*.TMP", true},
        {"RUN2.TMP", "RUN1*.TMP", false},
        {"RUN1.TMP.bak", "RUN1*.TMP", false},
        {"RUN1.tmp", "RUN1*.TMP", false},  // case is kept
        {"a.b.c", "*.c", true},
        {"abc", "a*b*c", true},
        {"ac", "a*b*c", false},
        {"", "*", true},
        {"x", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(matches_pattern(c.name, c.pattern), c.match) << c.name << " ~ " << c.pattern;
}

TEST(HostUtils, TimeStampIsSixHexDigits) {
    EXPECT_EQ(hex_time_stamp(0x12ABCDEF), "ABCDEF");  // low 24 bits only
    EXPECT_EQ(hex_time_stamp(5), "000005");
    EXPECT_TRUE(std::regex_match(clock_text(), std::regex("[0-9A-F]{6}")));
    EXPECT_EQ(format_time_stamp().size(), 6u);
}

TEST(HostUtils, EnvironmentTextAndEngineWord) {
    ::setenv("HXMECH_TEST_VALUE", "abc", 1);
    std::string out = "old";
    EXPECT_EQ(get_env_text("HXMECH_TEST_VALUE", out), 3);
    EXPECT_EQ(out, "abc");
    ::unsetenv("HXMECH_TEST_VALUE");
    out = "kept";
    EXPECT_EQ(get_env_text("HXMECH_TEST_VALUE", out), 4);  // missing: unchanged
    EXPECT_EQ(out, "kept");

    set_engine_word(-17);
    EXPECT_EQ(get_engine_word(), -17);
    set_engine_word(0);
}

TEST(HostUtils, ProgramFolderOfTheModule) {
    EXPECT_EQ(program_folder_of_module_path("/opt/kmor/XEQ/libhxmech.so"), "/opt/kmor/");
    EXPECT_EQ(program_folder_of_module_path("/opt/Kmor/xeq/lib.so"), "/opt/Kmor/");
    EXPECT_EQ(program_folder_of_module_path("/usr/lib/libhxmech.so"), "");

    const char* old = std::getenv("KMOR");
    const std::string keep = old ? old : "";
    std::string out;
    ::setenv("KMOR", "/srv/kmor/", 1);
    // This test program is not in an XEQ folder: the variable names the folder.
    EXPECT_EQ(find_program_folder(reinterpret_cast<const void*>(&matches_pattern), out), 0);
    EXPECT_EQ(out, "/srv/kmor/");
    ::unsetenv("KMOR");
    out = "x";
    EXPECT_EQ(find_program_folder(nullptr, out), -1);
    if (old) ::setenv("KMOR", keep.c_str(), 1);
}

class ScratchDeletion : public RunEnvFixture {};

// With output name RUN1: RUN1*.TMP, *.BEX and *.KMB of the scratch folder
// and RUN1*.XML of the job folder go; other files stay.
TEST_F(ScratchDeletion, DeletesOnlyTheOutputNamesFiles) {
    for (const char* f :
         {"RUN1  53.TMP", "RUN1x.BEX", "RUN1.KMB", "RUN2.TMP", "RUN1.TXT", "RUN1.XML"})
        write_file(scratch + f);
    for (const char* f : {"RUN1a.XML", "OTHER.XML", "RUN1.TMP"}) write_file(job + f);
    std::filesystem::create_directories(scratch + "RUN1dir.TMP");

    delete_scratch_files();
    EXPECT_EQ(notices, 1);
    for (const char* f : {"RUN1  53.TMP", "RUN1x.BEX", "RUN1.KMB"})
        EXPECT_FALSE(exists(scratch + f)) << f;
    for (const char* f : {"RUN2.TMP", "RUN1.TXT", "RUN1.XML", "RUN1dir.TMP"})
        EXPECT_TRUE(exists(scratch + f)) << f;
    EXPECT_FALSE(exists(job + "RUN1a.XML"));
    EXPECT_TRUE(exists(job + "OTHER.XML"));
    EXPECT_TRUE(exists(job + "RUN1.TMP"));
}

// Scratch units carry only the first six characters of a longer output name.
TEST_F(ScratchDeletion, LongOutputNameFindsItsScratchUnits) {
    copy_to_cbuf(engine().entry.output_name, sizeof engine().entry.output_name, "BEMFIXED");
    write_file(scratch + "BEMFIX53.TMP");
    write_file(scratch + "BEMFIXED.BEX");
    write_file(scratch + "BEMFIX.BEX");
    delete_scratch_files();
    EXPECT_FALSE(exists(scratch + "BEMFIX53.TMP"));
    EXPECT_FALSE(exists(scratch + "BEMFIXED.BEX"));
    EXPECT_TRUE(exists(scratch + "BEMFIX.BEX"));
}

// Without an output name nothing is deleted (the patterns would take every
// scratch and XML file).
TEST_F(ScratchDeletion, EmptyOutputNameDeletesNothing) {
    engine().entry.output_name[0] = '\0';
    write_file(scratch + "A.TMP");
    write_file(job + "B.XML");
    delete_scratch_files();
    EXPECT_TRUE(exists(scratch + "A.TMP"));
    EXPECT_TRUE(exists(job + "B.XML"));
}

TEST_F(ScratchDeletion, MatchingFilesStayInTheirFolder) {
    write_file(scratch + "RUN1a.TMP");
    write_file(scratch + "RUN1b.DAT");
    EXPECT_EQ(delete_matching_files(scratch, "RUN1"), 1);  // no point: "*.TMP" appended
    EXPECT_TRUE(exists(scratch + "RUN1b.DAT"));
    write_file(job + "X.TMP");
    EXPECT_EQ(delete_matching_files(scratch, "../job/*.TMP"), 0);
    EXPECT_EQ(delete_matching_files("", "*.TMP"), 0);
    EXPECT_TRUE(exists(job + "X.TMP"));
}

}  // namespace
}  // namespace hx
