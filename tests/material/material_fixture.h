// A run environment with material file pairs of the test's own making in a
// temporary program folder, the job's unit system and code option set, the
// local material route chosen (no code edition from the host) and no prompt
// answers.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "data/access.h"
#include "material/material_record.h"
#include "platform/prompt/askbox.h"
#include "run/run_env_fixture.h"
#include "runhost.h"
#include "util/line_format.h"
#include "util/vocabulary.h"

namespace hx::test {

// A US customary (or SI) record of the given code.
inline MaterialRecord make_record(int code, float units = 1.0f) {
    MaterialRecord r;
    r.set_word(1, static_cast<float>(code));
    r.set_word(2, units);
    r.set_word(3, 1.0f);
    return r;
}

// A temperature table starting at `first_word` (121, 146, 181, 206, 231, 251,
// 281): T0, T1, step, Tmax and the values from T1 on.
inline void set_table(MaterialRecord& r, int first_word, float t0, float t1, float step, float tmax,
                      std::initializer_list<float> values) {
    r.set_word(first_word, t0);
    r.set_word(first_word + 1, t1);
    r.set_word(first_word + 2, step);
    r.set_word(first_word + 3, tmax);
    int i = 0;
    for (float v : values) r.set_word(first_word + 4 + i++, v);
}

// Text characters from `first` (1-based) of the record.
inline void set_text(MaterialRecord& r, std::size_t first, std::string_view s) {
    for (std::size_t i = 0; i < s.size(); ++i) r.text.set(first + i, s[i]);
}

class MaterialFixture : public RunEnvFixture {
  protected:
    void SetUp() override {
        RunEnvFixture::SetUp();
        use_library(false);
        clear_prompt_answers();
        SetUpUnits();
    }
    // A new design run: the run state cleared, the paths and run values set.
    void new_run() {
        reset_run_state(engine());
        RUN_PATHS& p = engine().paths;
        p.program_folder = program;
        p.scratch_folder = scratch;
        p.job_folder = job;
        p.private_db_folder = priv;
        p.output_name = "RUN1";
        SetUpUnits();
    }
    // The unit cells and run values that a reset clears.
    static void SetUpUnits() {
        for (int n = 51; n <= 100; ++n) engine().units.cell(n) = n;
        set_units(1);
        RC(rc::CODE_OPTION) = 1;
        RC(rc::ICOMP) = 5;
    }
    void TearDown() override {
        clear_prompt_answers();
        RunEnvFixture::TearDown();
    }

    // The host reports a code edition (material library) or none (local files).
    // The prompts of missing values take their texts from the calculation
    // vocabulary of the built program folder, as a design run loads it.
    void load_prompt_vocabulary() {
        const std::string folder = engine().paths.program_folder.str();
        engine().paths.program_folder = std::string(HX_PROGRAM_DIR) + "/";
        LOAD_VOCABULARY("B_BVOC  ", "LAN     ", engine().vocab.bvoc);
        engine().paths.program_folder = folder;
    }
    void use_library(bool library) {
        cfg_ = hxhost_config{};
        cfg_.user = this;
        cfg_.failed_open = [](void* u, const char* path, int64_t n) {
            static_cast<MaterialFixture*>(u)->failed.emplace_back(path, static_cast<size_t>(n));
        };
        cfg_.private_db_folder = priv.c_str();
        cfg_.code_year = library ? 2023 : -1;
        hxhost_configure(&cfg_);
    }

    // The job's unit system, as the unit set-up of a run leaves it (the
    // report lines, prompts among them, in the same units).
    static void set_units(int units) {
        RC(rc::UNIT_SYSTEM) = static_cast<float>(units);
        RC(rc::LENGTH_FACTOR) = units == 1 ? 1.0f : 25.4f;
        SET_LINE_UNITS(units);
    }

    // Install a file pair: index place i (from 1) holds codes[i - 1] (0 an
    // empty place), record i the record given for it.
    void install_pair(const std::string& index_name, const std::string& property_name,
                      const std::vector<std::pair<int, MaterialRecord>>& places,
                      std::size_t index_codes = 2000) {
        std::vector<int16_t> codes;
        std::vector<unsigned char> props;
        for (const auto& [code, rec] : places) {
            codes.push_back(static_cast<int16_t>(code));
            const std::vector<unsigned char> b = pack_material_record(rec);
            props.insert(props.end(), b.begin(), b.end());
        }
        write_bytes(program + "DAT/PDA/" + index_name + ".PDA",
                    pack_material_index(codes, index_codes));
        write_bytes(program + "DAT/PDA/" + property_name + ".PDA", props);
    }

    static void write_bytes(const std::string& path, const std::vector<unsigned char>& b) {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }

    void answer(const std::string& text) {
        std::string error;
        ASSERT_TRUE(set_prompt_answers_text(text, "answers", error)) << error;
    }

    // Was message `number` emitted for component `comp` in this run?
    static bool emitted(int64_t number, int64_t comp) {
        const MESSAGE_MEMORY& m = engine().messages;
        for (int i = 1; i <= 100; ++i)
            if (m.number(i) == number && m.component(i) == comp) return true;
        return false;
    }
    static int count_emitted(int64_t number) {
        const MESSAGE_MEMORY& m = engine().messages;
        int n = 0;
        for (int i = 1; i <= 100; ++i) n += m.number(i) == number && m.component(i) != 0;
        return n;
    }

    static float word(int n) { return engine().material.result(n); }

  private:
    hxhost_config cfg_{};
};

}  // namespace hx::test
