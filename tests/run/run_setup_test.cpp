// Run set-up: the interface file read into the input vector, the input-level
// defaults, the minimum-data test, the standard data files and the images.
#include "run/run_setup.h"

#include <gtest/gtest.h>

#include <bit>
#include <filesystem>

#include "data/access.h"
#include "run/main_routine.h"
#include "run/program_files.h"
#include "run/run_env_fixture.h"
#include "run/section_images.h"
#include "util/binary_record.h"
#include "util/interface_file_builder.h"

namespace hx {
namespace {

using test::interface_file;
using test::scalar;

class RunSetup : public test::RunEnvFixture {
  protected:
    void SetUp() override {
        RunEnvFixture::SetUp();
        copy_built_data_files();
        cfg_stop();
    }
    void cfg_stop() {
        hxhost_config cfg{};
        cfg.user = this;
        cfg.console_text = [](void* u, const char* t) {
            static_cast<RunSetup*>(u)->console.push_back(t);
        };
        cfg.stop_run = [](void* u) { ++static_cast<RunSetup*>(u)->stops; };
        hxhost_configure(&cfg);
    }
    // Write the job HX01.KMT with the minimum data of a design run and the
    // given scalars (a later line of an item replaces an earlier one), and
    // run set-up.
    void run_with(const std::string& scalars) {
        write_file(job + "HX01.KMT", interface_file(kMinimumData + scalars));
        KMAIN();
    }
    // The minimum data of an exchanger (run kind 1) and of a vessel (run
    // kind 2), as the input check's minimum-data test asks for them: the
    // design pressures and temperatures of both sides (items 7, 8, 5, 6),
    // the support kind (209), the tube length and diameter (1139, 1128), the
    // baffle count (1228), the shell's inside diameter (455) and the
    // vessel's (457); US units, the bem-fixed-us sample's values.
    static inline const std::string kMinimumData =
        scalar(7, "150") + scalar(8, "150") + scalar(5, "300") + scalar(6, "250") +
        scalar(209, "1") + scalar(1139, "192") + scalar(1128, "0.75") + scalar(1228, "14") +
        scalar(455, "24") + scalar(457, "24");
    std::string scratch_image(int unit) {
        return scratch + "RUN1  " + std::to_string(unit) + ".TMP";
    }
    int stops = 0;
};

// An item that the file gives as 0 reads -1 afterwards; one it does not give reads 0.
TEST_F(RunSetup, GivenZerosAreToldFromItemsNotGiven) {
    run_with(scalar(13, "0") + scalar(1346, "0.25"));
    EXPECT_EQ(X(13), -1.0f);
    EXPECT_EQ(X(14), 0.0f);
    EXPECT_EQ(X(1346), 0.25f);
    EXPECT_FALSE(engine().run_status.stopped);
}

TEST_F(RunSetup, AZeroItemLosesItsDefaultFlagExceptTheMeanMetalTemperatures) {
    run_with(scalar(12, "0", "1") + scalar(1007, "0", "1") + scalar(1008, "0", "0") +
             scalar(300, "5", "1"));
    EXPECT_EQ(D(12), 0.0f);
    EXPECT_EQ(X(1007), std::bit_cast<float>(uint32_t{0x33D6BF95u}));  // 1e-7
    EXPECT_EQ(D(1007), 1.0f);
    EXPECT_EQ(X(1008), 0.0f);
    EXPECT_EQ(D(300), 1.0f);
}

TEST_F(RunSetup, RunKindTwoClearsTheExchangerTypeCodes) {
    run_with(scalar(23, "2") + scalar(201, "1") + scalar(202, "4") + scalar(203, "1"));
    EXPECT_EQ(X(201), 0.0f);
    EXPECT_EQ(X(202), 0.0f);
    EXPECT_EQ(X(203), 0.0f);
}

// A kettle shell (203 = 6) with baffle type 8: type 4, and the count from
// item 1225. The kettle's own minimum data are given: its diameter (555)
// and, for baffle type 8, the baffle spacing (1231).
TEST_F(RunSetup, KettleBaffleTypeAndCount) {
    run_with(scalar(203, "6") + scalar(1227, "8") + scalar(1225, "7") + scalar(555, "36") +
             scalar(1231, "12"));
    EXPECT_FALSE(engine().run_status.stopped) << engine().run_status.reason;
    EXPECT_EQ(X(1227), 4.0f);
    EXPECT_EQ(X(1228), 7.0f);
}

// Item 1998 rounded half away from zero: 2, 3 or 4 select Division 2.
TEST_F(RunSetup, DivisionOptionFollowsTheRoundedItem) {
    const struct {
        const char* value;
        float division;
    } cases[] = {{"2.5", 2}, {"1.49", 1}, {"4.6", 1}, {"4.4", 2}, {"1.5", 2}, {"0", 1}};
    for (const auto& c : cases) {
        run_with(scalar(1998, c.value));
        EXPECT_EQ(X(1109), c.division) << c.value;
    }
}

TEST_F(RunSetup, MissingMinimumDataStopsBeforeTheStandardFiles) {
    std::filesystem::remove(program + "DAT/PDA/N_STDOPR.PDA");
    write_file(job + "HX01.KMT", interface_file(scalar(2, "1")));
    KMAIN();
    EXPECT_TRUE(engine().run_status.stopped);
    EXPECT_EQ(stops, 1);
    ASSERT_FALSE(console.empty());
    EXPECT_EQ(console.back(), "ZELKA - Does not contain sufficient data to execute");
}

// The minimum data are decided as the input check decides them, whatever
// the job's own minimum-data flags (items 4982 and 4983) say: a flag of 1
// does not let a job without its data run (its calculation would divide by
// a shell of no diameter), and a job with its data runs with the flags at
// the unset marker, at 0 or not given.
TEST_F(RunSetup, TheMinimumDataAreDecidedByTheCheckNotByTheJobsFlags) {
    const std::string given_flags[] = {"", scalar(4982, "1") + scalar(4983, "1"),
                                       scalar(4982, "1e-20") + scalar(4983, "1e-20"),
                                       scalar(4982, "0") + scalar(4983, "0")};
    const struct {
        const char* label;
        std::string scalars;
        bool runs;
    } cases[] = {
        {"exchanger with its data", kMinimumData, true},
        {"vessel with its data",
         scalar(23, "2") + scalar(7, "150") + scalar(5, "300") + scalar(209, "1") +
             scalar(457, "24"),
         true},
        {"no data", scalar(2, "1"), false},
        // bem-fixed-us's items without the shell diameter (items 454 and
        // 455 both not given).
        {"exchanger without its shell", kMinimumData + scalar(455, "1e-20"), false},
        {"exchanger without the tube length", kMinimumData + scalar(1139, "1e-20"), false},
        {"kettle without its diameter", kMinimumData + scalar(203, "6"), false},
        {"vessel without its diameter",
         scalar(23, "2") + scalar(7, "150") + scalar(5, "300") + scalar(209, "1"), false},
    };
    for (const auto& c : cases) {
        for (const std::string& flags : given_flags) {
            SCOPED_TRACE(std::string(c.label) + " with the flags " + flags);
            engine().run_status = RUN_STATUS{};
            console.clear();
            write_file(job + "HX01.KMT", interface_file(c.scalars + flags));
            KMAIN();
            EXPECT_EQ(engine().run_status.stopped, !c.runs) << engine().run_status.reason;
            if (c.runs) continue;
            ASSERT_FALSE(console.empty());
            EXPECT_EQ(console.back(), "ZELKA - Does not contain sufficient data to execute");
        }
    }
}

TEST_F(RunSetup, AMissingStandardFileStopsTheRun) {
    std::filesystem::remove(program + "DAT/PDA/N_STDLAB.PDA");
    run_with("");
    EXPECT_TRUE(engine().run_status.stopped);
    EXPECT_EQ(console.back(), "ZELKA - Problem reading a file in KMAIN");
    // The reason names the file that could not be read.
    EXPECT_EQ(engine().run_status.reason,
              "Problem reading a file in KMAIN: " + program + "DAT/PDA/N_STDLAB.PDA");
}

// Every data file that the build lays out in the program folder: without
// it run set-up stops the run and names the file (the three standard files
// by their read, every other one by the check of the program folder).
// The figure drawings of the program folder (TSCFGD.KMD ...) are optional:
// none is in the list of required files, and a program folder without them
// (this one holds DAT/ only) runs.
TEST_F(RunSetup, FigureDrawingsAreNotRequired) {
    for (const std::string_view relative : program_files())
        EXPECT_FALSE(relative.ends_with(".KMD")) << relative;
    ASSERT_FALSE(std::filesystem::exists(program + "TSCFGD.KMD"));
    run_with("");
    EXPECT_FALSE(engine().run_status.stopped) << engine().run_status.reason;
}

TEST_F(RunSetup, EveryMissingProgramFileStopsTheRunWithItsName) {
    ASSERT_GE(program_files().size(), 30u);
    for (const std::string_view relative : program_files()) {
        const std::string path = program + std::string(relative);
        const std::string file = path.substr(path.find_last_of('/') + 1);
        SCOPED_TRACE(file);
        engine().run_status = RUN_STATUS{};
        const std::string kept = root + file + ".kept";
        std::filesystem::rename(path, kept);
        stops = 0;
        run_with("");
        EXPECT_TRUE(engine().run_status.stopped);
        EXPECT_EQ(stops, 1);
        const bool standard =
            file == "N_STDOPR.PDA" || file == "N_STDLAB.PDA" || file == "N_STDMTL.PDA";
        if (standard) {
            EXPECT_EQ(engine().run_status.reason, "Problem reading a file in KMAIN: " + path);
        } else {
            EXPECT_EQ(console.back(), "ZELKA - Missing data file " + file);
            EXPECT_EQ(engine().run_status.reason, "the data file " + path + " is missing");
        }
        std::filesystem::rename(kept, path);
    }
    engine().run_status = RUN_STATUS{};
    run_with("");
    EXPECT_FALSE(engine().run_status.stopped) << engine().run_status.reason;
}

// A data file is sought where the run's own opens seek it: a private
// database in the private-database folder, a default-material file in the
// job folder; a chart file, which the run reads from the program folder
// only, is missing even with a copy in the job folder.
TEST_F(RunSetup, ProgramFilesAreSoughtWhereTheRunSeeksThem) {
    const struct {
        const char* file;
        std::string copy_in;
        bool serves;
    } cases[] = {{"N_MTLDEF.PDA", priv, true},
                 {"N_MTLDEF.PDA", job, true},
                 {"N_HORSUP.PDA", job, true},
                 {"B_EXPCHR.PDA", job, false},
                 {"B_EXPCHR.PDA", priv, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " in " + c.copy_in);
        engine().run_status = RUN_STATUS{};
        const std::string path = program + "DAT/PDA/" + c.file;
        std::filesystem::rename(path, c.copy_in + c.file);
        run_with("");
        EXPECT_EQ(engine().run_status.stopped, !c.serves) << engine().run_status.reason;
        if (!c.serves) {
            EXPECT_EQ(engine().run_status.reason, "the data file " + path + " is missing");
        }
        std::filesystem::rename(c.copy_in + c.file, path);
    }
}

TEST_F(RunSetup, AJobFileThatEndsEarlyStopsTheRun) {
    std::string text = interface_file(scalar(4982, "1"));
    text.resize(text.find("'[Results-Scalar]'"));
    write_file(job + "HX01.KMT", text);
    KMAIN();
    EXPECT_TRUE(engine().run_status.stopped);
    EXPECT_NE(engine().run_status.reason.find("[Results-Scalar]"), std::string::npos);
}

// The standard label record lands in cells 101..300 (ellipse ratio 2 at word 64).
TEST_F(RunSetup, StandardLabelsFillTheirRunControlCells) {
    run_with("");
    EXPECT_EQ(RC(164), 2.0f);
}

TEST_F(RunSetup, RunImagesFollowTheDesignCodeSelector) {
    run_with(scalar(2, "2"));
    EXPECT_TRUE(scratch_exists(scratch_image(61)));
    EXPECT_TRUE(scratch_exists(scratch_image(67)));
    EXPECT_FALSE(scratch_exists(scratch_image(68)));
    EXPECT_TRUE(scratch_exists(scratch_image(69)));
    // FORT69: one framed record of the 604 run-control cells.
    EXPECT_EQ(scratch_bytes(scratch_image(69)).size(), 4u + 2416u + 4u);
    // FORT61: items and change-code lines; texts; 20 texts of 40 characters.
    EXPECT_EQ(scratch_bytes(scratch_image(61)).size(),
              (8u + 20000 + 1440) + (8u + 400 + 240 + 2000 + 300 + 200) + (8u + 800));
}

TEST_F(RunSetup, SelectorOneWritesNeitherAuxiliaryImage) {
    run_with(scalar(2, "1"));
    EXPECT_FALSE(scratch_exists(scratch_image(67)));
    EXPECT_FALSE(scratch_exists(scratch_image(68)));
}

// Field by field, as the images' layout reads: a framed record is its byte
// count (4 bytes), its bytes and the count again.
std::string framed(const ByteWriter& w) {
    const auto n = static_cast<int32_t>(w.size());
    std::string out(reinterpret_cast<const char*>(&n), 4);
    out.append(reinterpret_cast<const char*>(w.bytes().data()), w.size());
    out.append(reinterpret_cast<const char*>(&n), 4);
    return out;
}

// The images write each text field and each block of cells in one piece;
// the bytes are those of the fields written one by one, each text at its
// width (ByteWriter::text) and each cell as a single-precision field
// (ByteWriter::f32). A job with texts in every text block of FORT61 and
// items and run-control cells of its own; then the model image of a run
// whose master cells and option words are set.
TEST_F(RunSetup, ImagesHoldTheirFieldsWrittenOneByOne) {
    std::vector<std::string> lines, nozzles;
    for (int i = 1; i <= 18; ++i) lines.push_back("CC line " + std::to_string(i));
    for (int i = 1; i <= 50; ++i) nozzles.push_back("N" + std::to_string(i) + " nozzle text");
    write_file(job + "HX01.KMT",
               interface_file(kMinimumData + scalar(2, "2") + scalar(16001, "0", "", "sixteen") +
                                  scalar(17005, "0", "", "abcdefgh"),
                              test::header(13001, "2") + test::text_elements({"OPT A", "OPT B"}) +
                                  test::header(18001, "18") + test::text_elements(lines) +
                                  test::header(15001, "50") + test::text_elements(nozzles) +
                                  test::header(16001, "3") + test::text_elements({"x", "y", "z"})));
    KMAIN();
    ASSERT_FALSE(engine().run_status.stopped) << engine().run_status.reason;
    const EngineState& s = engine();
    ASSERT_EQ(s.job.nozzle_texts[1].trimmed(), "N2 nozzle text");

    ByteWriter r1, r2, r3;
    for (int n = 1; n <= kInputItems; ++n) r1.f32(s.input.items(n));
    for (const auto& l : s.job.change_code_lines) r1.text(l.view(), 80);
    for (const auto& l : s.job.run_option_lines) r2.text(l.view(), 80);
    for (const auto& l : s.job.texts_a14001) r2.text(l.view(), 80);
    for (const auto& t : s.job.nozzle_texts) r2.text(t.view(), 40);
    for (const auto& t : s.job.texts_s16001) r2.text(t.view(), 20);
    for (const auto& t : s.job.texts_3x64) r2.text(t.view(), 64);
    r2.text(s.job.texts_s17005[0].view(), 8);
    for (const auto& t : s.job.texts_a16001) r3.text(t.view(), 40);
    EXPECT_EQ(scratch_bytes(scratch_image(61)), framed(r1) + framed(r2) + framed(r3));

    ByteWriter control;
    for (int n = 1; n <= kRunControlImageCells; ++n) control.f32(s.run_control.cell(n));
    EXPECT_EQ(scratch_bytes(scratch_image(69)), framed(control));

    for (int n = 1; n <= kMasterCells; ++n) engine().master.cell(n) = 0.5f * static_cast<float>(n);
    engine().option_words.word(1) = "AB";
    engine().option_words.word(kOptionWords) = "WXYZ";
    ASSERT_TRUE(write_model_image_fort63());
    ByteWriter model;
    for (int n = 1; n <= kOptionWords; ++n) model.text(s.option_words.word(n).view(), 4);
    for (int n = 1; n <= kMasterCells; ++n) model.f32(s.master.cell(n));
    EXPECT_EQ(scratch_bytes(scratch_image(63)), framed(model));
}

}  // namespace
}  // namespace hx
