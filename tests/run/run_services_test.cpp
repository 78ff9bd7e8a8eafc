#include "run/run_services.h"

#include <regex>
#include <string>
#include <vector>

#include "parts/shells/shell_common.h"
#include "run/file_units.h"
#include "run/run_env_fixture.h"

namespace hx {
namespace {

using test::RunEnvFixture;

class RunServices : public RunEnvFixture {
  protected:
    int64_t init() {
        int64_t status = -1, number = -1;
        std::string t1, t2, t3;
        RUN_SERVICES(1, status, t1, t2, t3, number);
        EXPECT_EQ(status, 0);
        return number;
    }
};

struct OptionCase {
    const char* text;
    const char* normalised;  // the first characters after normalisation
    int64_t c83, c84, c85, c86, c87, c101, console;
};

// The option decoder: exact lower-case option words are upper-cased, a lower
// s in character 4 becomes S, and the first matching word sets its cells.
TEST_F(RunServices, RunOptionTextDecodesByItsFirstCharacters) {
    const OptionCase cases[] = {
        {"batchS", "BATCHS", 1, 0, 0, 0, 0, 1, 0},
        {"BATCH", "BATCH", 1, 0, 0, 0, 0, 0, 0},
        {"/bRs", "/bRS", 0, 0, 0, 0, 0, 0, 55},  // mixed case: no option, only S changes
        {"/AD", "/AD", 0, 0, 0, 0, 1, 0, 55},    // the console stays on
        {"CONTRANS", "CONTRANS", 3, 0, 0, 0, 0, 1, 0},
        {"contran", "CONTRAN", 3, 0, 0, 0, 0, 0, 0},
        {"/br", "/BR", 1, 2, 0, 0, 0, 0, 0},
        {"/bds", "/BDS", 1, 1, 0, 0, 0, 1, 0},
        {"/BS", "/BS", 1, 3, 0, 0, 0, 0, 0},
        {"/as", "/AS", 2, 3, 0, 0, 0, 0, 0},
        {"/AOS", "/AOS", 2, 0, 1, 1, 0, 0, 0},  // no S flag for /AO
        {"Batch", "Batch", 0, 0, 0, 0, 0, 0, 55},
        {" BATCH", " BATCH", 0, 0, 0, 0, 0, 0, 55},  // only the start is compared
        {"", "", 0, 0, 0, 0, 0, 0, 55},
    };
    for (const OptionCase& c : cases) {
        engine().run_mode = RUN_MODE_CELLS{};
        engine().paths.run_option_text = c.text;
        EXPECT_EQ(init(), 2) << c.text;
        const auto& m = engine().run_mode.cell;
        EXPECT_TRUE(engine().paths.run_option_text.equals(c.normalised)) << c.text;
        EXPECT_EQ(m(83), c.c83) << c.text;
        EXPECT_EQ(m(84), c.c84) << c.text;
        EXPECT_EQ(m(85), c.c85) << c.text;
        EXPECT_EQ(m(86), c.c86) << c.text;
        EXPECT_EQ(m(87), c.c87) << c.text;
        EXPECT_EQ(m(101), c.c101) << c.text;
        EXPECT_EQ(engine().units.cell(55), c.console) << c.text;
    }
}

// Initialisation closes and renumbers units 51..100, loads the language code
// and reads the run code as a digit.
TEST_F(RunServices, InitialisationClosesAndRenumbersUnits) {
    engine().units.cell(60) = 7;
    ASSERT_EQ(OPEN_CLOSE_UNIT(1, 60, "X", "TMP", 1, 400, "DUDFUWZZ"), 0);
    engine().paths.run_code = "2";
    EXPECT_EQ(init(), 2);
    for (int n = 51; n <= 100; ++n) EXPECT_EQ(engine().units.cell(n), n);
    EXPECT_EQ(engine().units.cell(101), 1);
    EXPECT_EQ(unit_file(60), nullptr);
    EXPECT_TRUE(engine().language_code.equals("ENG"));  // no settings file

    int64_t status = 0, number = -1;
    std::string t1, t2, t3;
    engine().paths.run_code = " ";
    RUN_SERVICES(0, status, t1, t2, t3, number);  // action 0 counts as 1
    EXPECT_EQ(number, 0);
}

TEST_F(RunServices, FileTestAndDeletion) {
    int64_t status = -1, loc = 1;
    std::string name = "N_STDOPR", type = "PDA", t3;
    write_file(priv + "N_STDOPR.PDA");
    RUN_SERVICES(3, status, name, type, t3, loc);
    EXPECT_EQ(status, 0);  // found in the private folder only

    name = "N_STDLAB";
    RUN_SERVICES(3, status, name, type, t3, loc);
    EXPECT_EQ(status, 1);

    name = "OLDOUT";
    type = "LST";
    RUN_SERVICES(5, status, name, type, t3, loc);
    EXPECT_EQ(status, 1);  // missing: nothing happens
    write_file(job + "OLDOUT.LST");
    RUN_SERVICES(5, status, name, type, t3, loc);
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(exists(job + "OLDOUT.LST"));

    // The program's data are not the run's to delete.
    name = "N_STDOPR";
    type = "PDA";
    RUN_SERVICES(5, status, name, type, t3, loc);
    EXPECT_EQ(status, 2);
    EXPECT_TRUE(exists(priv + "N_STDOPR.PDA"));
    EXPECT_EQ(console.size(), 1u);
}

TEST_F(RunServices, DateTimeAndJobName) {
    int64_t status = -1, number = 0;
    std::string t1, t2 = "xxxxxxxx", t3 = "yyyy";
    RUN_SERVICES(2, status, t1, t2, t3, number);
    EXPECT_TRUE(std::regex_match(t1, std::regex(R"(\d\d/\d\d/\d\d)"))) << t1;
    EXPECT_TRUE(std::regex_match(t2, std::regex(R"(\d\d:\d\d:\d\d)"))) << t2;

    engine().paths.job_name = "HX01";
    RUN_SERVICES(13, status, t1, t2, t3, number);
    EXPECT_EQ(t1, "HX01");
    EXPECT_EQ(t2, "        ");
    EXPECT_EQ(t3, "    ");
    EXPECT_EQ(status, 0);

    t1 = "same";
    RUN_SERVICES(42, status, t1, t2, t3, number);  // not an action: nothing
    EXPECT_EQ(t1, "same");
}

TEST_F(RunServices, FolderGetters) {
    EXPECT_EQ(GET_PROGRAM_FOLDER(), program);
    EXPECT_EQ(GET_JOB_PATH(), job + "HX01");
    EXPECT_EQ(GET_HOST_FOLDER(), job);  // the host names none
    hxhost_config cfg{};
    cfg.host_folder = "/srv/hostfolder/";
    hxhost_configure(&cfg);
    EXPECT_EQ(GET_HOST_FOLDER(), "/srv/hostfolder/");
}

// The host's folder fills at most the 256 characters of its field.
TEST_F(RunServices, HostPathsStayInsideTheirFields) {
    const std::string long_folder(300, 'p');
    hxhost_config cfg{};
    cfg.private_db_folder = long_folder.c_str();
    hxhost_configure(&cfg);
    SET_HOST_PATHS(program, scratch, job, "2", "HX01", "BATCH", "RUN1234");
    const RUN_PATHS& p = engine().paths;
    EXPECT_EQ(p.private_db_folder.view(), std::string(256, 'p'));
    EXPECT_TRUE(p.output_name.equals("RUN123"));  // six characters kept
    EXPECT_TRUE(p.run_option_text.equals("BATCH"));
}

// A console line reaches the host whole: a line of 120 characters is not cut
// at 80 (the end of a message such as "... lug set 9 not designed" would be
// lost); a NUL inside the text ends the line.
TEST_F(RunServices, HostLinesReachTheConsoleWhole) {
    SEND_HOST_LINE(std::string(120, 'L'));
    SEND_HOST_LINE("short");
    SEND_HOST_LINE(std::string("cut\0here", 8));
    ASSERT_EQ(console.size(), 3u);
    EXPECT_EQ(console[0], std::string(120, 'L'));
    EXPECT_EQ(console[1], "short");
    EXPECT_EQ(console[2], "cut");
}

// A status line with numbers is composed only for a host that shows status
// lines: with a handler installed the line comes whole (" ... component:" and
// the component in five columns, "%5.0f"); without one nothing is composed
// and the host library is asked only whether lines are shown.
TEST_F(RunServices, StatusLinesComposedOnlyForAHostThatShowsThem) {
    struct Seen {
        std::vector<std::string> lines;
    } seen;
    hxhost_config cfg{};
    cfg.user = &seen;
    cfg.status_line = [](void* u, int64_t, const char* t, int64_t n) {
        static_cast<Seen*>(u)->lines.emplace_back(t, static_cast<std::size_t>(n));
    };
    hxhost_configure(&cfg);
    EXPECT_TRUE(host_status_shown());
    shells::status_line_component(1, " B_CYLNDR - Entering - component: ", 17.0f);
    shells::status_line_component(2, " B_BCYLX - component: ", 117.4f);
    ASSERT_EQ(seen.lines.size(), 2u);
    EXPECT_EQ(seen.lines[0], " B_CYLNDR - Entering - component:    17");
    EXPECT_EQ(seen.lines[1], " B_BCYLX - component:   117");

    cfg.status_line = nullptr;
    hxhost_configure(&cfg);
    EXPECT_FALSE(host_status_shown());
    shells::status_line_component(1, " B_CYLNDR - Entering - component: ", 17.0f);
    EXPECT_EQ(seen.lines.size(), 2u);
    hxhost_configure(nullptr);
    EXPECT_FALSE(host_status_shown());
}

}  // namespace
}  // namespace hx
