#include "run/language.h"

#include <string>

#include "platform/profile/profile_strings.h"
#include "run/run_env_fixture.h"

namespace hx {
namespace {

using test::RunEnvFixture;

class Language : public RunEnvFixture {
  protected:
    std::string ini() const { return config + "/hxmech/KMORSCRN.INI"; }
    void store_setting(const std::string& value) {
        ASSERT_TRUE(write_profile_string(ini(), "Setting", "Language", value));
    }
    std::string stored_setting() const {
        return read_profile_string(ini(), "Setting", "Language", "<none>");
    }
};

TEST_F(Language, SettingsFileLivesInTheConfigFolder) {
    EXPECT_EQ(language_settings_path(), ini());
}

// get_language: the stored value's first letter chooses the language; no
// file, or "Default", reads as English.
TEST_F(Language, StoredSettingGivesNumberAndCode) {
    FixedText<3> code;
    EXPECT_EQ(get_language(code), 1);  // no settings file
    EXPECT_TRUE(code.equals("ENG"));

    const struct {
        const char* stored;
        int32_t number;
        const char* code;
    } cases[] =
        {
            {"Default", 1, "ENG"}, {"spanish", 4, "SPA"}, {"german", 3, "GER"},
            {"FRENCH", 2, "FRE"},  {"Italian", 5, "ITA"}, {"c", 6, "CHI"},
            {"Klingon", 0, "Kli"},  // none of the six: the text as stored
            {"default", 0, "def"},  // only "Default" itself means English
        };
    for (const auto& c : cases) {
        store_setting(c.stored);
        EXPECT_EQ(get_language(code), c.number) << c.stored;
        EXPECT_TRUE(code.equals(c.code)) << c.stored;
    }
}

// set_language with a lower-case g and G_GERMAN.PDA present: the setting
// becomes GERMAN, LANGUAGE_CODE GER, the form writer's fields GER, result 1.
TEST_F(Language, SetLanguageWhenItsFileIsInstalled) {
    write_file(program + "DAT/PDA/G_GERMAN.PDA");
    EXPECT_EQ(set_language("g"), 1);
    EXPECT_EQ(stored_setting(), "GERMAN");
    EXPECT_TRUE(engine().language_code.equals("GER"));
    EXPECT_TRUE(engine().form_language.code.equals("GER"));
    EXPECT_TRUE(engine().form_language.last_page_code.equals("GER"));
}

// set_language with Italian and no G_ITALIA.PDA, or a letter of no language:
// result 0, nothing changes.
TEST_F(Language, SetLanguageRefusesWhatIsNotInstalled) {
    write_file(program + "DAT/PDA/G_GERMAN.PDA");
    ASSERT_EQ(set_language("German"), 1);
    for (const char* name : {"Italian", "x", ""}) {
        EXPECT_EQ(set_language(name), 0) << name;
        EXPECT_EQ(stored_setting(), "GERMAN") << name;
        EXPECT_TRUE(engine().language_code.equals("GER")) << name;
    }
    EXPECT_EQ(set_language(nullptr), 0);
}

// Another language than the last page's sets the changed flag; the same one
// does nothing.
TEST_F(Language, SelectByNumber) {
    write_file(program + "DAT/PDA/G_FRENCH.PDA");
    engine().form_language.last_page_code = "FRE";
    select_language_by_number(2);
    EXPECT_EQ(engine().form_language.changed, 0);
    EXPECT_EQ(stored_setting(), "<none>");

    engine().form_language.last_page_code = "ENG";
    select_language_by_number(2);
    EXPECT_EQ(engine().form_language.changed, 1);
    EXPECT_EQ(stored_setting(), "FRENCH");

    engine().form_language.changed = 0;
    select_language_by_number(3);  // German is not installed
    select_language_by_number(7);  // no language 7
    EXPECT_EQ(engine().form_language.changed, 0);
}

TEST_F(Language, ReloadFollowsTheSetting) {
    store_setting("SPANISH");
    RELOAD_LANGUAGE_CODE();
    EXPECT_TRUE(engine().language_code.equals("SPA"));
}

TEST(LanguageHelpers, InputFileNames) {
    EXPECT_EQ(is_input_file_name("PART.kmi"), 1);
    EXPECT_EQ(is_input_file_name("PART.KMI"), 1);
    EXPECT_EQ(is_input_file_name("PART.KMT"), 0);
    EXPECT_EQ(is_input_file_name("PART"), 0);
    EXPECT_EQ(is_input_file_name("PART.KM"), 0);
    EXPECT_EQ(is_input_file_name("A.KMI.KMT"), 1);  // the first point counts
    EXPECT_EQ(is_input_file_name(nullptr), 0);
}

TEST_F(Language, FileExistsAndPdaFolder) {
    EXPECT_EQ(get_pda_folder(), program + "DAT/PDA/");
    write_file(job + "A.TXT");
    EXPECT_EQ(file_exists((job + "A.TXT").c_str()), 1);
    EXPECT_EQ(file_exists((job + "B.TXT").c_str()), 0);
    EXPECT_EQ(file_exists(job.c_str()), 0);  // a folder is not a file
    EXPECT_EQ(file_exists(nullptr), 0);
}

}  // namespace
}  // namespace hx
