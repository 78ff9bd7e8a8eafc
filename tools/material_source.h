// Compiler of the material data sources (data/materials/*.mat) into the
// records of the local material file pairs (index and property file).
//
// Source format: one statement per line, "#" starts a comment.
//   code N                 material code (1..32767); header word 1
//   units US|SI            unit system of the record (word 2): US stresses
//                          in ksi, lengths in inches, F; SI in MPa, mm, C
//   name TEXT              name, text characters 1-80
//   short TEXT             first short text, 81-120
//   name2 TEXT             second name, 121-200
//   chart TEXT             external-pressure chart name, 201-206
//   uns TEXT               UNS number, 213-218
//   notes TEXT             allowable-stress table notes, 220-240 (a blank
//                          after the UNS number)
//   currency N             currency index of the price (word 3, default 1)
//   class N                material class / product form (word 4)
//   category N             material category (word 5)
//   plate N                associated plate material (word 7)
//   price X                price per unit weight (word 10)
//   density X              density (word 11): lb/in3 (US), kg/m3 (SI)
//   thickness LO HI        thickness limits (words 12, 13)
//   substitutes BELOW ABOVE  materials below / above the size limits (14, 15)
//   pnumber P GROUP        P-number and group: word 16 = 100 P, word 17
//   chart_id N             external-pressure chart identifier (word 18)
//   price_of N             material whose price applies (word 19)
//   yield_rt X             room-temperature yield strength (word 20)
//   tensile_rt X           room-temperature tensile strength (word 21)
//   impact_curve A|B|C|D|none  impact-test exemption curve (word 23: 2..5, 1)
//   radiography X          radiography thickness limit (word 24)
//   poisson X              Poisson's ratio (word 25)
//   diameter LO HI         diameter limits (words 26, 27)
//   flange_group N         material group of the flange rating tables (28)
//   stress_table N         allowable-stress table number (word 29)
//   gasket M Y THK COLUMN KIND  gasket data (words 31-35)
//   word N X               any other numeric word 1..60
//   table NAME T0 T1 STEP  a temperature table, followed by lines
//     T VALUE              "temperature value", ascending, and closed by
//   end
// Table names: conductivity, allowable, yield, expansion (x 10^6), modulus
// (10^6 psi or 10^3 MPa), stress6, tensile. Each temperature lies on the grid
// T1 + i * STEP, except one room-temperature point between T0 and T1, which
// is stored as the first value. Tmax (the fourth table word) is the highest
// temperature given; header word 30 is the Tmax of the allowable table.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "material/material_record.h"

namespace hx {

struct MaterialSourceResult {
    bool ok = false;
    int64_t code = 0;
    MaterialRecord record;
    std::string error;  // "<source>:<line>: <reason>" when not ok
};

MaterialSourceResult compile_material_source(std::string_view text, std::string_view source_name);

// The files of the local pairs that hold the given materials: file name
// (without extension) and its bytes. The ASME pair is always written, empty
// when no material belongs to it. Fails (with `error`) on a code given twice
// or a pair with more materials than its index holds.
struct MaterialFileImage {
    std::string name;
    std::vector<unsigned char> bytes;
};
bool build_material_files(const std::vector<MaterialSourceResult>& materials,
                          std::vector<MaterialFileImage>& files, std::string& error);

}  // namespace hx
