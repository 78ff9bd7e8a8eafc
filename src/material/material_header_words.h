// The header words of a material: the answer of a kind-1 property fetch
// (engine().material.result, words 1-30), as the material records hold them.
// Words not named here are passed through as the source holds them.
#pragma once

namespace hx::mhw {

inline constexpr int CODE = 1;          // material code as stored
inline constexpr int RECORD_UNITS = 2;  // unit system of the stored record (1 US, 2 SI)
inline constexpr int CURRENCY = 3;      // currency index of the stored price
inline constexpr int PRODUCT_FORM =
    4;  // material class (product form): 51 plate; 1, 25, 102 pipe; 101 nozzle-neck pipe
inline constexpr int CATEGORY =
    5;  // material category: 1, 2 carbon and low-alloy; 3 and up the others
inline constexpr int PLATE_EQUIVALENT = 7;  // associated plate material code (0: none)
inline constexpr int PRICE = 10;       // price per unit weight (per unit length for classes 2, 26)
inline constexpr int DENSITY = 11;     // lb/in3 (US), kg/mm3 (SI, metric)
inline constexpr int CHART = 18;       // external-pressure chart identifier
inline constexpr int ROOM_YIELD = 20;  // room-temperature yield strength, stress unit
inline constexpr int ROOM_TENSILE = 21;     // room-temperature tensile strength, stress unit
inline constexpr int LAST_ROOM_YIELD = 22;  // last fallback of the room-temperature yield strength
inline constexpr int RADIOGRAPHY_LIMIT =
    24;  // thickness above which a higher radiography code is needed (0: none)
inline constexpr int POISSON = 25;  // Poisson's ratio
inline constexpr int STRESS_TABLE =
    29;  // allowable-stress table number (1, 2, 3) of the table notes

}  // namespace hx::mhw
