// ASME B16.5 look-ups of the standard-flange selection: flange diameters by
// class and nominal size, and the pressure-temperature rating of a material
// group (file B_ANSIRT, psi at deg F).
#pragma once

#include <cstdint>

namespace hx {

inline constexpr int kB16SizeIndexes = 20;    // NPS 1/2 .. 24
inline constexpr int kB16RatingClasses = 7;   // 150, 300, 400, 600, 900, 1500, 2500
inline constexpr int kB16RatingColumns = 24;  // 100 .. 1500 F
inline constexpr int kB16RatingGroups = 60;

// Class row of the diameter tables: 300 -> 2, 600 -> 3, 900 -> 4, 1500 -> 5,
// 2500 -> 6, any other class (150 and 400 among them) -> 1.
int b16_5_class_row(float pressure_class);

// B_ANSI_DIAMS: code 16 gives the flange outside diameter O in `second` (job
// units; 0 when the size is not made in that class); code 15 asks for the
// second and inside diameters, which the program folder does not carry (the
// routine says so and writes nothing). Any other code, or a size index
// outside 1..20, writes nothing.
void B_ANSI_DIAMS(float pressure_class, int64_t size, float& first, float& second, float code);

// B_ANSI_RATING_TABLE: T in deg F, P in psi (in/out), group the B16.5
// material-group record, class index 1..7 (150 .. 2500) or 0 (in/out).
//  - class given: P = the rating at T (linear between the table's columns,
//    the 100 F column below 100 F; a column the group leaves out inside its
//    rated range is bridged between its neighbours), 0 where the class has
//    none;
//  - class 0: the lowest class whose rating at T holds P; 0 when none.
// Above the table's highest temperature for the group (1500 F at most) there
// is no rating: P = 0 with a class given, class 0, and a Limit message. A
// group outside the file, a group the file does not carry and a class index
// above 7 give P = 0 and an error message.
void B_ANSI_RATING_TABLE(float t, float& p, int64_t group, float& class_index);

}  // namespace hx
