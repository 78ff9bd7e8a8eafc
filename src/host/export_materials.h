// Named results of the materials and of the design data.
#pragma once

#include <cstdint>
#include <string>

namespace hx {

// Component and material names (ArMatsCompName, ArMatsMatName, with pads),
// the names of shell, channel, tubesheet and tubes, material numbers, kettle
// sizes and the tube areas.
void B_EXPORT_MATERIALS();

// The exchanger designation (TemaDesign) and the design data per side:
// pressures, temperatures, corrosion allowances, radiography, passes,
// ratings, code and standard codes, weights.
void B_EXPORT_DESIGN_DATA();

namespace xport {

// The 24-character designation of the exchanger: TEMA class letter, shell
// inside diameter, tube length and the front, shell and rear letters, as the
// line formatter builds it (for example "R  25-192  AES").
std::string tema_designation();

// The flange rating code of a nozzle rating value (150 -> 1, 300 -> 2,
// 400 -> 25, ..., PN 6 -> 15, ... PN 320 -> 24); 0 for a value not in the
// table.
int32_t nozzle_rating_code(float rating);

}  // namespace xport
}  // namespace hx
