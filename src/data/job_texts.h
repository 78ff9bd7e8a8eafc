// The text inputs of a job and the further text and value lists that the
// application interface file fills.
#pragma once

#include "data/cells.h"
#include "util/fixed_text.h"

namespace hx {

// JOB_TEXTS, in the order of the run image.
struct JOB_TEXTS {
    FixedText<80> run_option_lines[5];    // RUN_OPTION_LINES (array 13001)
    FixedText<80> texts_a14001[3];        // TEXTS_A14001
    FixedText<80> change_code_lines[18];  // CHANGE_CODE_LINES (array 18001)
    FixedText<40> nozzle_texts[50];       // NOZZLE_TEXTS (arrays 15001, 15031)
    FixedText<20> texts_s16001[15];       // TEXTS_S16001 (scalars 16001..16003)
    FixedText<64> texts_3x64[3];          // TEXTS_3X64
    FixedText<8> texts_s17005[6];         // TEXTS_S17005 (scalars 17005..17010)
    FixedText<40> texts_a16001[20];       // TEXTS_A16001
};

// Further destinations of the interface file.
struct INTERFACE_LISTS {
    FixedText<256> text_s17001;
    FixedText<256> text_s17002;
    FixedText<4> code_s15071;
    FixedText<40> nozzle_descriptions[10];     // exported as Nozzle_Desc
    FixedText<40> load_case_names[10];
    FixedText<40> accessory_weight_texts[10];  // exported as ArWeightAccDes
    FixedText<40> design_load_names[10];       // exported as DesignLoadNames
    FixedText<40> texts_a15081[50];
    FixedText<40> texts_a15100[50];
    FixedText<40> texts_a15200[50];
    FixedText<40> texts_a15300[50];
    Cells<float, 50> index_a15100;
    Cells<float, 50> index_a15200;
    Cells<float, 50> index_a15300;
};

// The tube-row strings of an existing layout (array 21001).
struct TUBE_ROW_STRINGS {
    FixedText<400> row[400];
};

}  // namespace hx
