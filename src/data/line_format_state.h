// The report-line formatter's state: the line or form record being built and
// the settings that stay from one call to the next.
#pragma once

#include <cstdint>

#include "util/fixed_text.h"

namespace hx {

inline constexpr int kLineCapacity = 2000;  // characters of the line being built
inline constexpr int kFormUnit = 99;        // the unit that marks a form record
inline constexpr char kFieldSeparator = 3;  // after each field of a form record
inline constexpr char kRecordEndMark = 25;  // after the last field of a form record

struct LINE_FORMAT_STATE {
    int32_t unit_system = 1;      // 1 US customary, 2 SI, 3 metric (mode "M")
    int32_t fraction_option = 0;  // 2 enables inch fractions for kind Y (mode "Y")
    FixedText<kLineCapacity> line;
    int32_t end_column = 0;  // highest column written so far (0 = empty line)
    char mode = ' ';         // mode character of the current line
    int32_t unit = 0;        // file unit of the current line; 99 a form record
    // Real values of the run's report lines that were no finite number
    // (printed as 0; the run then fails as for such a result).
    int32_t non_finite_values = 0;
};

}  // namespace hx
