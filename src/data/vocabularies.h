// The report vocabularies as loaded by LOAD_VOCABULARY: each area holds the
// entries of its vocabulary file packed block after block, each entry cut to
// its block's length, with no separators.
#pragma once

#include <string>
#include <vector>

#include "util/fixed_text.h"

namespace hx {

struct VOCABULARIES {
    // VOCAB_BVOC: "B_BVOC", blocks 70 x 80, 30 x 40, 30 x 24, 30 x 12,
    // 25 x 4 and 210 x 24 characters (block 6: component names).
    FixedText<13020> bvoc;
    // VOCAB_BVOS: "B_BVOS", blocks 165 x 80, 100 x 40, 50 x 24, 60 x 12,
    // 50 x 4 and 210 x 24 characters (block 6: component names).
    FixedText<24360> bvos;
    // VOCAB_BVOD: "B_BVOD", blocks 135 x 80, 520 x 40, 50 x 24, 50 x 12.
    FixedText<33400> bvod;
    // The vocabulary files read in this run, whole, by file name, type and
    // report language: a second load of a file in the run (the output
    // section loads B_BVOC again) is served from here.
    struct FileCopy {
        std::string key;
        std::string bytes;
    };
    std::vector<FileCopy> files;
};

}  // namespace hx
