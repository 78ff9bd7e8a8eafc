// Small areas of the run frame: the stored paths of the entry layer, the
// private records of the standard data files, the material-prompt cell and
// the run status.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "data/cells.h"
#include "util/fixed_text.h"

namespace hx {

// ENTRY_PATHS and the other stored state of the entry layer.
struct ENTRY_STATE {
    char scratch_folder[256] = {};
    char job_folder[256] = {};
    char program_folder[256] = {};
    char output_name[256] = {};  // names the report: as long as a file name
    char job_name[256] = {};
    int64_t host_window = 0;  // HOST_WINDOW, sign-extended
    // HOST_LAYOUT_CTX: a copy of the host's program-folder text and the value
    // of its tube-layout context handle (set by ASMETL only).
    std::string layout_program_folder;
    int64_t layout_context = 0;
    bool layout_context_set = false;
    // RESULTS_FILE: the run's lines gather in memory (results_file writes
    // into results_text) and go to the file opened for appending,
    // results_target, in one write when the run ends.
    std::FILE* results_file = nullptr;
    std::FILE* results_target = nullptr;
    char* results_text = nullptr;
    std::size_t results_length = 0;
};

// Records of the standard data files read by run set-up.
struct STD_RECORDS {
    Cells<float, 1000> std_options;    // N_STDOPR record 1
    Cells<float, 2000> std_materials;  // N_STDMTL record 1
};

// AUX_RUN_RECORDS: two blocks of the European-rules run data.
struct AUX_RUN_RECORDS {
    Cells<float, 40> block1;
    Cells<float, 30> block2;
};

// MAT_PROP_RESULT and MAT_PROMPT_CELL of the material property fetch.
struct MATERIAL_STATE {
    Cells<float, 30> result;
    FixedText<80> result_name;
    float prompt_cell = 0;  // 1 suppresses prompts for missing property values
};

// What became of the current design run: a run set-up that fails stops the
// run, and the reason goes to the results file and the host.
struct RUN_STATUS {
    bool stopped = false;
    std::string reason;
};

}  // namespace hx
