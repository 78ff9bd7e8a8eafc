// The record of a material the user defines in the run (material codes 480
// to 499; USER_MATERIAL_RECORD, 80 words): the temperatures of its property
// tables, five tables of ten values, the dialog's header values and the
// second numeric block.
#pragma once

namespace hx::umw {

// Words 1-10: the temperatures of the table slots; the value of slot s of a
// table stands in word base + s.
inline constexpr int ALLOWABLE_BASE = 10;  // allowable stress (kind 5)
inline constexpr int EXPANSION_BASE = 20;  // thermal expansion (kind 7)
inline constexpr int YIELD_BASE = 30;      // yield strength (kind 6)
inline constexpr int MODULUS_BASE = 40;    // modulus of elasticity (kind 8)
inline constexpr int TENSILE_BASE = 50;    // tensile strength (kind 10)

// The dialog's values, answered as header words (mhw names in comments).
inline constexpr int PRICE = 62;         // price (header PRICE)
inline constexpr int DENSITY = 64;       // density, kg/mm3 in SI and metric (header DENSITY)
inline constexpr int CATEGORY = 65;      // material category (header CATEGORY)
inline constexpr int PRODUCT_FORM = 66;  // class word of the dialog's choice (header PRODUCT_FORM)
inline constexpr int CHART = 78;         // external-pressure chart (header CHART)
inline constexpr int CODE = 80;          // the material code of the record

// The second numeric block (kind 2): under code option 3 six values in words
// 67-72 (answered as words 7-12, the first also as word 1); otherwise the
// gasket factor m, seating stress y, gasket thickness and facing column.
inline constexpr int SECOND_BLOCK_OPTION3 = 67;  // first of six
inline constexpr int GASKET_Y = 68;              // seating stress y, stress unit
inline constexpr int GASKET_M = 69;              // gasket factor m
inline constexpr int GASKET_THICKNESS = 70;      // length
inline constexpr int FACING_COLUMN = 71;         // facing sketch column

}  // namespace hx::umw
