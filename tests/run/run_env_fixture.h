// A run environment in a temporary folder: program folder (DAT/PDA, DAT/LAN,
// XEQ), job, scratch and private-database folders, the settings file's home
// (XDG_CONFIG_HOME), and a host that records its console lines and failed
// opens. Nothing outside the temporary folder is touched.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/engine_state.h"
#include "run/file_units.h"
#include "runhost.h"
#include "util/fixed_text.h"

namespace hx::test {

class RunEnvFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // A test that starts afresh within itself (SetUp again) leaves no
        // earlier folder behind, and the settings home it found stays the
        // one restored at its end.
        const bool again = !root.empty();
        if (again) {
            close_all_units();
            std::error_code ec;
            std::filesystem::remove_all(root, ec);
        }
        reset_run_state(engine());
        clear_persisting();
        begin_scratch_files(false);  // the run's scratch files in memory, as a run keeps them
        const char* tmp = std::getenv("TMPDIR");
        std::string templ = std::string(tmp && *tmp ? tmp : "/tmp") + "/hxrun-XXXXXX";
        ASSERT_NE(::mkdtemp(templ.data()), nullptr);
        root = templ + "/";
        program = root + "prog/";
        job = root + "job/";
        scratch = root + "scratch/";
        priv = root + "private/";
        config = root + "config";
        for (const std::string& d : {program + "DAT/PDA", program + "DAT/LAN", program + "XEQ", job,
                                     scratch, priv, config})
            std::filesystem::create_directories(d);

        if (!again) {
            const char* old = std::getenv("XDG_CONFIG_HOME");
            had_xdg = old != nullptr;
            if (old) old_xdg = old;
        }
        ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);

        hxhost_config cfg{};
        cfg.user = this;
        cfg.console_text = [](void* u, const char* text) {
            static_cast<RunEnvFixture*>(u)->console.push_back(text);
        };
        cfg.failed_open = [](void* u, const char* path, int64_t n) {
            static_cast<RunEnvFixture*>(u)->failed.emplace_back(path, static_cast<size_t>(n));
        };
        cfg.notice = [](void* u) { ++static_cast<RunEnvFixture*>(u)->notices; };
        cfg.private_db_folder = priv.c_str();
        hxhost_configure(&cfg);

        RUN_PATHS& p = engine().paths;
        p.program_folder = program;
        p.scratch_folder = scratch;
        p.job_folder = job;
        p.private_db_folder = priv;
        p.output_name = "RUN1";
        p.run_code = "2";
        p.job_name = "HX01";
        ENTRY_STATE& e = engine().entry;
        copy_to_cbuf(e.program_folder, sizeof e.program_folder, program);
        copy_to_cbuf(e.scratch_folder, sizeof e.scratch_folder, scratch);
        copy_to_cbuf(e.job_folder, sizeof e.job_folder, job);
        copy_to_cbuf(e.output_name, sizeof e.output_name, "RUN1");
        copy_to_cbuf(e.job_name, sizeof e.job_name, "HX01");
    }

    void TearDown() override {
        close_all_units();
        hxhost_configure(nullptr);
        if (had_xdg)
            ::setenv("XDG_CONFIG_HOME", old_xdg.c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
        std::error_code ec;
        if (!root.empty()) std::filesystem::remove_all(root, ec);
        reset_run_state(engine());
        clear_persisting();
        end_scratch_files();
    }

    static void clear_persisting() {
        engine().language_code.clear();
        engine().form_language = FORM_LANGUAGE{};
    }

    static void write_file(const std::string& path, const std::string& content = "x") {
        std::ofstream(path, std::ios::binary) << content;
    }
    static std::string read_file(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static bool exists(const std::string& path) { return std::filesystem::exists(path); }
    // A scratch file of the run as the units left it, in memory or in the
    // scratch folder; empty when there is none.
    static std::string scratch_bytes(const std::string& path) {
        std::string bytes;
        read_scratch_file(path, bytes);
        return bytes;
    }
    static bool scratch_exists(const std::string& path) {
        std::string bytes;
        return read_scratch_file(path, bytes);
    }
    // The data files of the built program folder (DAT/) copied into this
    // program folder, so that run set-up finds every file a run needs.
    void copy_built_data_files() const {
        std::filesystem::copy(std::string(HX_PROGRAM_DIR) + "/DAT", program + "DAT",
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
    }

    std::string root, program, job, scratch, priv, config;
    std::vector<std::string> console;
    std::vector<std::string> failed;
    int notices = 0;

  private:
    bool had_xdg = false;
    std::string old_xdg;
};

}  // namespace hx::test
