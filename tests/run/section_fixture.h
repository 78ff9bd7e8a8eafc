// A run environment for the section drivers: the vocabularies of the program
// folder, a results file in the job folder, and a stage table in which every
// stage does nothing unless a test gives it a behaviour through the hooks
// below (the calculations that ask for repeats are played by the hooks). The
// engine's own stages are put back at the end of each test.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "data/access.h"
#include "entry/results_writer.h"
#include "run/call_trace.h"
#include "run/run_env_fixture.h"
#include "run/section_stages.h"

namespace hx::test {

// Behaviours a test gives to single stages; empty ones do nothing.
struct StageHooks {
    std::function<void()> assign;  // plays the input processing: sets the model's cells
    std::function<void(int64_t&)> tubesheets;
    std::function<void()> nozelv;
    std::function<void(float&, float&)> windqu;
    std::function<void(float&, float&)> versup;
    std::function<void()> zicana;
    std::function<void(float&)> saddle_size;
    std::function<void()> wrcgen;
    std::function<void(int64_t&, int64_t&)> change;  // both outs of B_CHANGE
};

inline StageHooks& hooks() {
    static StageHooks h;
    return h;
}

// Every stage does nothing, except through the hooks.
inline SectionStages quiet_stages() {
    SectionStages s = engine_section_stages();
    const Stage none = [] {};
    const WriterStage writer = [](std::string_view) {};
    s.B_CHANGE = [](int64_t, int64_t& a, int64_t, int64_t& b) {
        a = b = 0;
        if (hooks().change) hooks().change(a, b);
    };
    s.B_ASSIGN = [] {
        if (hooks().assign) hooks().assign();
    };
    s.B_PROPDM = [](int64_t, float, float, float) {};
    s.B_GENSET = [] { return 0; };
    s.B_TUBESHEETS = [](int64_t& r) {
        r = 0;
        if (hooks().tubesheets) hooks().tubesheets(r);
    };
    s.B_NOZELV = [] {
        if (hooks().nozelv) hooks().nozelv();
    };
    s.B_WINDQU = [](float& v, float& r) {
        r = 0;
        if (hooks().windqu) hooks().windqu(v, r);
    };
    s.B_VERSUP = [](float& v, float& r) {
        if (hooks().versup) hooks().versup(v, r);
    };
    s.B_ZICANA = [] {
        if (hooks().zicana) hooks().zicana();
    };
    s.B_SADDLE_SIZE = [](float& d) {
        if (hooks().saddle_size) hooks().saddle_size(d);
    };
    s.B_WRCGEN = [] {
        if (hooks().wrcgen) hooks().wrcgen();
    };
    s.B_NOZZLES_SECTION = [](std::string_view, int64_t&) {};
    for (Stage* p : {&s.B_CONVERT_UNITS,
                     &s.B_PLSET,
                     &s.B_SETMEA,
                     &s.B_COPY_RUN_DATA,
                     &s.B_WARN,
                     &s.B_CHECK_MAT_USE,
                     &s.B_NZSET,
                     &s.B_FLSET,
                     &s.B_ANSI,
                     &s.B_MAIN_MATL_DATA,
                     &s.B_SHELL,
                     &s.B_KETTLE,
                     &s.B_TUBES,
                     &s.B_FRONT_END,
                     &s.B_REAR_END,
                     &s.B_BUNDLE,
                     &s.B_FLGS,
                     &s.B_OVRDIM,
                     &s.B_SUPDIM,
                     &s.B_NOZZLS,
                     &s.B_FITLOC,
                     &s.B_NZLDET,
                     &s.B_NZL_FIT_STRESS,
                     &s.B_TUBE_HOLES,
                     &s.B_MSCDIM,
                     &s.B_MASS2,
                     &s.B_DESIGN_LOADS,
                     &s.B_DIV2_SADDLE,
                     &s.B_PWHT,
                     &s.B_MNDTMP,
                     &s.B_TEST_PRESS,
                     &s.B_LIFTGE,
                     &s.B_DCLOSE,
                     &s.B_FINAL_CHECKS,
                     &s.B_NOTE_MATERIAL_CHANGES,
                     &s.B_WRITE_LAYOUT_FILES,
                     &s.B_RING_FLG_DIAMS,
                     &s.B_END_RUN_CHECKS,
                     &s.B_FLANGE_LIMITS,
                     &s.B_APPEND_UNIT_IDS,
                     &s.B_EXPORT_MATERIALS,
                     &s.B_EXPORT_DESIGN_DATA,
                     &s.B_EXPORT_COVERS,
                     &s.B_EXPORT_KETTLE_BELT,
                     &s.B_EXPORT_NOZZLES,
                     &s.B_EXPORT_NOZZLE_FLANGES,
                     &s.B_EXPORT_DOMES,
                     &s.B_EXPORT_BODY_FLANGES,
                     &s.B_EXPORT_TUBESHEETS,
                     &s.B_EXPORT_EXP_JOINTS,
                     &s.B_EXPORT_SUPPORTS_CO,
                     &s.B_EXPORT_SUPPORTS,
                     &s.B_EXPORT_LIFT_LUGS,
                     &s.B_EXPORT_FITTINGS,
                     &s.B_EXPORT_LENGTHS,
                     &s.B_MAWP_EXPORT})
        *p = none;
    for (WriterStage* p :
         {&s.B_MAWP_TABLE, &s.B_MDMT_REPORT, &s.B_HYDROTEST_REPORT, &s.B_FORMING_STRAIN_REPORT,
          &s.B_MAINCOMP_SECTION, &s.B_FLANGES_SECTION, &s.B_TUBESHEETS_SECTION,
          &s.B_SADDLE_REPORT_D2, &s.B_SADDLE_REPORT, &s.B_SUPPORTS_SECTION,
          &s.B_WIND_SEISMIC_REPORT, &s.B_LIFTING_LUG_REPORT})
        *p = writer;
    return s;
}

struct EmittedMessage {
    int number;
    std::string kind;
    int component;
    float value1;
    float value2;
};

class SectionFixture : public RunEnvFixture {
  protected:
    void SetUp() override {
        RunEnvFixture::SetUp();
        for (const char* f : {"B_BVOC.ENG", "B_BVOS.ENG", "B_BVOD.ENG"})
            std::filesystem::copy_file(std::string(HX_PROGRAM_DIR) + "/DAT/LAN/" + f,
                                       program + "DAT/LAN/" + f);
        results = job + "HX01.results";
        ASSERT_TRUE(open_results_file(results.c_str()));
        hooks() = StageHooks{};
        section_stages() = quiet_stages();
        X(1) = 1;
    }
    void TearDown() override {
        close_results_file();
        hooks() = StageHooks{};
        restore_section_stages();
        RunEnvFixture::TearDown();
    }

    // A fresh run environment inside one test (for tables of cases).
    void fresh() {
        TearDown();
        SetUp();
    }

    // The host's code edition year for the next run.
    void host_year(int64_t year) {
        hxhost_config cfg{};
        cfg.code_year = year;
        hxhost_configure(&cfg);
    }

    // How many times the stage (or section) was noted in this run.
    static long calls(const std::string& name) {
        const auto& t = call_trace();
        return std::count(t.begin(), t.end(), name);
    }
    // The stages after the first note of `from` (exclusive), up to `count` of them.
    static std::vector<std::string> after(const std::string& from, std::size_t count) {
        const auto& t = call_trace();
        auto it = std::find(t.begin(), t.end(), from);
        std::vector<std::string> out;
        if (it == t.end()) return out;
        for (++it; it != t.end() && out.size() < count; ++it) out.push_back(*it);
        return out;
    }

    // The message lines written to the results file so far (the run's lines
    // reach the file when it is closed; it is opened again to go on).
    std::vector<EmittedMessage> messages() {
        close_results_file();
        open_results_file(results.c_str());
        std::istringstream in(read_file(results));
        std::vector<EmittedMessage> out;
        std::string line;
        while (std::getline(in, line)) {
            if (!line.starts_with("Message,")) continue;
            std::vector<std::string> f;
            std::string field;
            std::istringstream ls(line.substr(8));
            while (std::getline(ls, field, ';')) f.push_back(field);
            if (f.size() < 6) continue;
            out.push_back(
                {std::stoi(f[1]), f[0], std::stoi(f[2]), std::stof(f[3]), std::stof(f[5])});
        }
        return out;
    }
    std::vector<int> message_numbers() {
        std::vector<int> n;
        for (const EmittedMessage& m : messages()) n.push_back(m.number);
        return n;
    }

    std::string results;
};

}  // namespace hx::test
