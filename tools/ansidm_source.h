// Compiler of the flange dimension file B_ANSIDM from its text source.
//
// Source format ("#" starts a comment that runs to the end of the line;
// blank lines are allowed):
//
//   columns 1 2 3 4 5 6 7 10 11 13
//       The record values (1..23) that the flange lines carry, in the order
//       of their fields; once, before the first flange line.
//   A 150 4   9 7.5 0.75 8 0.625 2.94 1.25 0.88 5.31 6.19
//       One flange: series letter (A, or B for the large-diameter series B),
//       pressure class (75, 150, 300, 400, 600, 900, 1500, 2500), nominal
//       pipe size (0.5 ... 60 as the file lists them), then one field per
//       listed value: a number, or "-" for a value that is not published
//       (stored as 0). Values not listed are 0.
//   same A 900 2 as 1500
//       The flange of class 900 uses the record of the class 1500 flange of
//       the same series and size given above.
//
// The result is the whole file: the two directories (records 1..40) and one
// dimension record per flange line, in the order of the lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hx {

struct AnsidmResult {
    bool ok = false;
    std::vector<unsigned char> bytes;  // the file when ok
    std::string error;                 // "<source>:<line>: <reason>" when not ok
    int flanges = 0;                   // dimension records written
};

AnsidmResult compile_ansidm(std::string_view text, std::string_view source_name);

}  // namespace hx
