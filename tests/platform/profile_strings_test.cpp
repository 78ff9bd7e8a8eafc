/*
 * Exercises reading and writing of keyed settings in sectioned text files, and the choice of the
 * per-user settings path. The file cases share a fixture that gives each test a fresh temporary
 * folder, so a test starts with no settings file and builds its own, through the writer or as raw
 * text. The path case instead changes the process environment and puts back what was set before.
 */
#include "platform/profile/profile_strings.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace hx {
namespace {

class ProfileStrings : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp overwrites the X characters in place, so the template has to be a modifiable
        // string; dir then takes the finished name.
        std::string templ = "/tmp/hxprofile-XXXXXX";
        ASSERT_NE(::mkdtemp(templ.data()), nullptr);
        dir = templ;
        // SetUp does not create sub, so a first write succeeds only if the writer makes the folder
        // itself.
        path = dir + "/sub/S.INI";
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string contents() const {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::string dir, path;
};

TEST_F(ProfileStrings, MissingFileSectionOrKeyGiveTheFallback) {
    EXPECT_EQ(read_profile_string(path, "Setting", "Language", "Default"), "Default");
    ASSERT_TRUE(write_profile_string(path, "Other", "Language", "X"));
    EXPECT_EQ(read_profile_string(path, "Setting", "Language", "Default"), "Default");
    EXPECT_EQ(read_profile_string(path, "Other", "Size", "none"), "none");
    EXPECT_EQ(read_profile_string("", "Other", "Language", "D"), "D");
}

// Names compare without case; values lose their surrounding blanks and one
// pair of quotes; comments are no keys.
TEST_F(ProfileStrings, ReadsAsAnInitialisationFile) {
    std::filesystem::create_directories(dir + "/sub");
    // The first lines end in CR LF, the later ones in LF; a carriage return left on the value
    // would break the comparison with "spanish".
    std::ofstream(path) << "; Language=WRONG\r\n[ setting ]\r\n  LANGUAGE =  spanish  \r\n"
                           "Quoted=\"a b\"\n[Next]\nLanguage=NO\n";
    EXPECT_EQ(read_profile_string(path, "Setting", "Language", "D"), "spanish");
    EXPECT_EQ(read_profile_string(path, "SETTING", "quoted", "D"), "a b");
    EXPECT_EQ(read_profile_string(path, "Next", "Language", "D"), "NO");
}

// A write replaces or adds only its own key; the rest of the file stays.
TEST_F(ProfileStrings, WriteKeepsTheOtherLines) {
    ASSERT_TRUE(write_profile_string(path, "Setting", "Language", "GERMAN"));
    ASSERT_TRUE(write_profile_string(path, "Window", "Left", "10"));
    ASSERT_TRUE(write_profile_string(path, "Setting", "Units", "SI"));
    // The match ignores case: the line keeps its place and takes the new key spelling, while the
    // header stays [Setting].
    ASSERT_TRUE(write_profile_string(path, "setting", "language", "FRENCH"));
    EXPECT_EQ(contents(), "[Setting]\nlanguage=FRENCH\nUnits=SI\n[Window]\nLeft=10\n");
    EXPECT_FALSE(write_profile_string(path, "Setting", "Language", "A\nB"));
    EXPECT_EQ(read_profile_string(path, "Setting", "Language", "D"), "FRENCH");
}

TEST(UserSettingsPath, FollowsXdgConfigHomeElseHome) {
    const char* old_xdg = std::getenv("XDG_CONFIG_HOME");
    const char* old_home = std::getenv("HOME");
    // Copied before the first setenv, which may invalidate the pointers from getenv; afterwards
    // these serve only as null checks.
    const std::string keep_xdg = old_xdg ? old_xdg : "", keep_home = old_home ? old_home : "";
    ::setenv("XDG_CONFIG_HOME", "/cfg", 1);
    EXPECT_EQ(user_settings_path("K.INI"), "/cfg/hxmech/K.INI");
    ::setenv("XDG_CONFIG_HOME", "relative", 1);  // not absolute: not used
    ::setenv("HOME", "/srv/eng", 1);
    EXPECT_EQ(user_settings_path("K.INI"), "/srv/eng/.config/hxmech/K.INI");
    ::unsetenv("XDG_CONFIG_HOME");
    ::unsetenv("HOME");
    EXPECT_EQ(user_settings_path("K.INI"), "");
    if (old_xdg) ::setenv("XDG_CONFIG_HOME", keep_xdg.c_str(), 1);
    if (old_home) ::setenv("HOME", keep_home.c_str(), 1);
}

}  // namespace
}  // namespace hx
