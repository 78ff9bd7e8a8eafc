// Pipe schedules (B_PIPSC) and the TEMA minimum shell thickness
// (B_PIPE_MIN_WALL).
#pragma once

#include <cstdint>

namespace hx {

inline constexpr int kScheduleColumns = 15;

// Nominal wall in inches of pipe size row (1..31, the sizes of
// B_MATCH_PIPE_SIZE) and schedule column (1..15: 5S, 10S, 10, 20, 30, STD,
// 40, 60, XS, 80, 100, 120, 140, 160, XXS); 0 where the schedule does not
// exist for the size, and for a row or column outside the table.
float pipe_wall(int64_t row, int64_t column);

// The standard pipe wall for the required thickness `thk` (job length unit):
// the thinnest schedule wall of size row `isy` not below it among the
// schedules allowed for material group `indx` (groups 1 and 2 never take 5S)
// and the job's schedule options (run-control cells 180 and 169); or, with
// `isch` of 1 or more, the wall of that schedule column. `atk` receives the
// wall times the length factor. When no schedule fits: message 201
// (Warning) and `thk` itself, or for a reinforcing pad whose pad setting is
// 2 message 54 (Warning) and 9999.
void B_PIPSC(int64_t indx, int64_t isy, int64_t isch, float thk, float& atk);

// TEMA minimum shell thickness (RCB-3.13), inches: class code b (3 class R,
// 1 and 2 classes C and B; 4 nozzles: 0), pipe construction p = 1, nominal
// diameter d in whole inches, material group g (below 3 carbon steel).
void B_PIPE_MIN_WALL(float b, int64_t p, int64_t d, int64_t g, float& w);

}  // namespace hx
