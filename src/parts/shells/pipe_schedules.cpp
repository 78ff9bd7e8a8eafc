// Nominal pipe walls of ASME B36.10M-2018 (Sch 10 to 160, STD, XS, XXS) and
// B36.19M-2018 (5S, 10S) for the standard pipe sizes NPS 1/8 to 36 and 42.
// The NPS 3 1/2 XXS wall 0.636 in of earlier editions is kept.
#include "parts/shells/pipe_schedules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/access.h"
#include "data/component_arrays.h"
#include "material/pipe_sizes.h"
#include "run/messages.h"
#include "run/routine_trace.h"
#include "util/float_to_int.h"

namespace hx {
namespace {

// clang-format off
// Columns: 5S, 10S, 10, 20, 30, STD, 40, 60, XS, 80, 100, 120, 140, 160, XXS.
constexpr float kWall[kPipeSizes][kScheduleColumns] = {
    {0, 0.049f, 0, 0, 0, 0.068f, 0.068f, 0, 0.095f, 0.095f, 0, 0, 0, 0, 0},  //  1 NPS 1/8
    {0, 0.065f, 0, 0, 0, 0.088f, 0.088f, 0, 0.119f, 0.119f, 0, 0, 0, 0, 0},  //  2 NPS 1/4
    {0, 0.065f, 0, 0, 0, 0.091f, 0.091f, 0, 0.126f, 0.126f, 0, 0, 0, 0, 0},  //  3 NPS 3/8
    {0.065f, 0.083f, 0, 0, 0, 0.109f, 0.109f, 0, 0.147f, 0.147f, 0, 0, 0, 0.188f, 0.294f},  //  4 NPS 1/2
    {0.065f, 0.083f, 0, 0, 0, 0.113f, 0.113f, 0, 0.154f, 0.154f, 0, 0, 0, 0.219f, 0.308f},  //  5 NPS 3/4
    {0.065f, 0.109f, 0, 0, 0, 0.133f, 0.133f, 0, 0.179f, 0.179f, 0, 0, 0, 0.250f, 0.358f},  //  6 NPS 1
    {0.065f, 0.109f, 0, 0, 0, 0.140f, 0.140f, 0, 0.191f, 0.191f, 0, 0, 0, 0.250f, 0.382f},  //  7 NPS 1 1/4
    {0.065f, 0.109f, 0, 0, 0, 0.145f, 0.145f, 0, 0.200f, 0.200f, 0, 0, 0, 0.281f, 0.400f},  //  8 NPS 1 1/2
    {0.065f, 0.109f, 0, 0, 0, 0.154f, 0.154f, 0, 0.218f, 0.218f, 0, 0, 0, 0.344f, 0.436f},  //  9 NPS 2
    {0.083f, 0.120f, 0, 0, 0, 0.203f, 0.203f, 0, 0.276f, 0.276f, 0, 0, 0, 0.375f, 0.552f},  // 10 NPS 2 1/2
    {0.083f, 0.120f, 0, 0, 0, 0.216f, 0.216f, 0, 0.300f, 0.300f, 0, 0, 0, 0.438f, 0.600f},  // 11 NPS 3
    {0.083f, 0.120f, 0, 0, 0, 0.226f, 0.226f, 0, 0.318f, 0.318f, 0, 0, 0, 0, 0.636f},  // 12 NPS 3 1/2
    {0.083f, 0.120f, 0, 0, 0, 0.237f, 0.237f, 0, 0.337f, 0.337f, 0, 0.438f, 0, 0.531f, 0.674f},  // 13 NPS 4
    {0.109f, 0.134f, 0, 0, 0, 0.258f, 0.258f, 0, 0.375f, 0.375f, 0, 0.500f, 0, 0.625f, 0.750f},  // 14 NPS 5
    {0.109f, 0.134f, 0, 0, 0, 0.280f, 0.280f, 0, 0.432f, 0.432f, 0, 0.562f, 0, 0.719f, 0.864f},  // 15 NPS 6
    {0.109f, 0.148f, 0, 0.250f, 0.277f, 0.322f, 0.322f, 0.406f, 0.500f, 0.500f, 0.594f, 0.719f, 0.812f, 0.906f, 0.875f},  // 16 NPS 8
    {0.134f, 0.165f, 0, 0.250f, 0.307f, 0.365f, 0.365f, 0.500f, 0.500f, 0.594f, 0.719f, 0.844f, 1.000f, 1.125f, 1.000f},  // 17 NPS 10
    {0.156f, 0.180f, 0, 0.250f, 0.330f, 0.375f, 0.406f, 0.562f, 0.500f, 0.688f, 0.844f, 1.000f, 1.125f, 1.312f, 1.000f},  // 18 NPS 12
    {0.156f, 0.188f, 0.250f, 0.312f, 0.375f, 0.375f, 0.438f, 0.594f, 0.500f, 0.750f, 0.938f, 1.094f, 1.250f, 1.406f, 0},  // 19 NPS 14
    {0.165f, 0.188f, 0.250f, 0.312f, 0.375f, 0.375f, 0.500f, 0.656f, 0.500f, 0.844f, 1.031f, 1.219f, 1.438f, 1.594f, 0},  // 20 NPS 16
    {0.165f, 0.188f, 0.250f, 0.312f, 0.438f, 0.375f, 0.562f, 0.750f, 0.500f, 0.938f, 1.156f, 1.375f, 1.562f, 1.781f, 0},  // 21 NPS 18
    {0.188f, 0.218f, 0.250f, 0.375f, 0.500f, 0.375f, 0.594f, 0.812f, 0.500f, 1.031f, 1.281f, 1.500f, 1.750f, 1.969f, 0},  // 22 NPS 20
    {0.188f, 0.218f, 0.250f, 0.375f, 0.500f, 0.375f, 0, 0.875f, 0.500f, 1.125f, 1.375f, 1.625f, 1.875f, 2.125f, 0},  // 23 NPS 22
    {0.218f, 0.250f, 0.250f, 0.375f, 0.562f, 0.375f, 0.688f, 0.969f, 0.500f, 1.219f, 1.531f, 1.812f, 2.062f, 2.344f, 0},  // 24 NPS 24
    {0, 0, 0.312f, 0.500f, 0, 0.375f, 0, 0, 0.500f, 0, 0, 0, 0, 0, 0},  // 25 NPS 26
    {0, 0, 0.312f, 0.500f, 0.625f, 0.375f, 0, 0, 0.500f, 0, 0, 0, 0, 0, 0},  // 26 NPS 28
    {0.250f, 0.312f, 0.312f, 0.500f, 0.625f, 0.375f, 0, 0, 0.500f, 0, 0, 0, 0, 0, 0},  // 27 NPS 30
    {0, 0, 0.312f, 0.500f, 0.625f, 0.375f, 0.688f, 0, 0.500f, 0, 0, 0, 0, 0, 0},  // 28 NPS 32
    {0, 0, 0.312f, 0.500f, 0.625f, 0.375f, 0.688f, 0, 0.500f, 0, 0, 0, 0, 0, 0},  // 29 NPS 34
    {0, 0, 0.312f, 0.500f, 0.625f, 0.375f, 0.750f, 0, 0.500f, 0, 0, 0, 0, 0, 0},  // 30 NPS 36
    {0, 0, 0, 0, 0, 0.375f, 0, 0, 0.500f, 0, 0, 0, 0, 0, 0},  // 31 NPS 42
};

// clang-format on
constexpr float kNothing = 9999.0f;

// Is schedule column j allowed for material group indx?
bool allowed(int64_t indx, int j) {
    // Column 1 is 5S, so material groups below 3 are never offered it by the search. Column 2
    // (10S) passes here for them too; whether its wall is then used depends on moved_column.
    return indx >= 3 || j != 1;
}

// Column j moved up by the job's schedule options.
int moved_column(int64_t indx, int j) {
    // The columns run 5S, 10S, 10, 20, 30, STD, 40 and on, so option 0 starts the search at Sch 20
    // and option 2 at STD. Option 3 reads the columns before STD as Sch 40 and leaves STD and
    // later ones as they are. Other values move nothing.
    if (indx < 3) {
        const float option = RC(180);
        if (option == 0) return std::max(j, 4);
        if (option == 2) return std::max(j, 6);
        if (option == 3) return j < 6 ? 7 : j;
        return j;
    }
    // From group 3 up the option is a separate cell: at 1 it turns 5S into 10S.
    return RC(169) == 1 ? std::max(j, 2) : j;
}

// Both ranges include their ends. For these components B_PIPSC lets the reinforcement settings
// decide what happens when no wall is thick enough, in place of message 201.
bool is_pad(float icomp) {
    return (icomp >= 91 && icomp <= 100) || (icomp >= 161 && icomp <= 170);
}

}  // namespace

// Row and column count from 1. The result is in inches, and 0 means either an index outside the
// table or a size not listed in that schedule, so callers must test for 0 before comparing
// thicknesses.
float pipe_wall(int64_t row, int64_t column) {
    if (row < 1 || row > kPipeSizes || column < 1 || column > kScheduleColumns) return 0.0f;
    return kWall[row - 1][column - 1];
}

void B_PIPSC(int64_t indx, int64_t isy, int64_t isch, float thk, float& atk) {
    const float lf = RC(rc::LENGTH_FACTOR) > 0 ? RC(rc::LENGTH_FACTOR) : 1.0f;
    const float f = thk / lf;
    float choice = kNothing;
    for (int j = 1; j <= kScheduleColumns; ++j) {
        if (!allowed(indx, j)) continue;
        const float wall = pipe_wall(isy, moved_column(indx, j));
        if (wall == 0) continue;  // no size, or no such schedule for it
        // The division by the length factor can leave f a rounding error above a listed wall.
        // Without this tolerance the wall that matches would count as too thin and the next
        // heavier one would be taken.
        if (std::fabs(wall - f) <= 1e-6f) {
            choice = wall;
            break;
        }
        if (wall < f) continue;
        // The minimum is needed because walls do not rise steadily with the column. For NPS 8 and
        // f = 0.85, Sch 160 offers 0.906 before XXS offers 0.875, and 0.875 must win. It also
        // makes columns moved onto the same schedule harmless.
        choice = std::min(choice, wall);
    }
    // A given schedule replaces the search result outright: the job's options do not move it, and
    // it is not compared with thk.
    if (isch >= 1) choice = pipe_wall(isy, isch);

    int64_t pad_setting = 0;
    if (choice == kNothing) {
        const float icomp = RC(rc::ICOMP);
        if (is_pad(icomp)) {
            // A neck thickening state above 0 takes precedence; otherwise the larger of the two
            // nozzle choices counts. Only a setting of 2 gives message 54, and other settings pass
            // silently.
            const float thickening = cell::neck_thickening_state();
            pad_setting = thickening > 0
                              ? trunc_to_int64(thickening)
                              : trunc_to_int64(std::max(cell::shell_nozzle_reinforcement_choice(),
                                                        cell::tube_nozzle_reinforcement_choice()));
            if (pad_setting == 2) B_EMIT_MESSAGE(54, msg::WARNING, 0.0f, 0.0f);
        } else {
            B_EMIT_MESSAGE(201, msg::WARNING, 0.0f, 0.0f);
        }
    }
    // The cap keeps the marker at 9999 when the length factor is above 1, rather than a multiple
    // of it.
    atk = std::min(kNothing, lf * choice);
    // With no wall found, atk falls back to the thickness asked for, except under pad setting 2,
    // where the marker is left for the caller to see.
    if (choice == kNothing && pad_setting != 2) atk = thk;

    RoutineTagScope tag("PIPS");
    if (trace_requested("PIPS", 1)) {
        char line[200];
        std::snprintf(line, sizeof line,
                      "--- Exit B_PIPSC --- Component %5.0f INDX= %lld ISY= %lld ISCH= %lld "
                      "THK= %g ATK= %g",
                      static_cast<double>(RC(rc::ICOMP)), static_cast<long long>(indx),
                      static_cast<long long>(isy), static_cast<long long>(isch),
                      static_cast<double>(thk), static_cast<double>(atk));
        write_trace_line(line);
    }
}

// The tests in each branch overwrite one another, so the last one that holds decides and their
// order must be kept. For carbon steel pipe with b = 3 and d = 9, w goes from 0.375 to 0.33 and
// ends at 0.307. A b above 3 enters no branch and gives 0.
void B_PIPE_MIN_WALL(float b, int64_t p, int64_t d, int64_t g, float& w) {
    w = b > 0 && b <= 3 ? 0.375f : 0.0f;
    if (g < 3) {
        if (p == 1) {
            // Carbon steel pipe: Sch 30 for 8 to 12 in, Sch 40 for 6 in.
            if (b == 3) {
                if (d <= 12) w = 0.33f;
                if (d <= 10) w = 0.307f;
                if (d <= 8) w = 0.277f;
                // The 6 in wall is thicker than the 8 in one (0.28 against 0.277), so taking a
                // minimum over the matching lines would give a different answer.
                if (d <= 6) w = 0.28f;
            } else if (b <= 2) {
                // Sizes 13 to 18 get 0.312 here, where b = 3 keeps 0.375; above 18 both keep
                // 0.375.
                if (d <= 18) w = 0.312f;
                if (d <= 12) w = 0.33f;
                if (d <= 10) w = 0.307f;
                if (d <= 8) w = 0.277f;
                if (d <= 6) w = 0.28f;
            }
        } else {
            // Carbon steel plate: for the small sizes 0.875 times the pipe
            // walls (what a pipe keeps after its 12.5 % mill under-tolerance).
            if (b == 3) {
                if (d <= 12) w = 0.28875f;
                if (d <= 10) w = 0.268625f;
                if (d <= 8) w = 0.242375f;
                if (d <= 6) w = 0.245f;
                // Sizes 13 to 29 match no line and keep 0.375; the wall then grows at 30 and again
                // at 40.
                if (d >= 30) w = 0.4375f;
                if (d >= 40) w = 0.5f;
            } else if (b <= 2) {
                if (d <= 12) w = 0.28875f;
                if (d <= 10) w = 0.268625f;
                if (d <= 8) w = 0.242375f;
                if (d <= 6) w = 0.245f;
                // This band needs both bounds, as it comes after the small sizes and would
                // otherwise overwrite them. Sizes 30 to 39 keep 0.375.
                if (d > 12 && d < 30) w = 0.3125f;
                if (d >= 40) w = 0.4375f;
                if (d >= 61) w = 0.5f;
            }
        }
    } else {
        // Alloy steel, pipe or plate.
        if (b == 3) {
            // The limits fall from line to line, so the smallest one above d sets the wall: d = 20
            // ends at 0.1875 here but at 0.125 in the branch for b up to 2. From 81 up, 0.375
            // stands.
            if (d < 81) w = 0.3125f;
            if (d < 40) w = 0.25f;
            if (d < 30) w = 0.1875f;
            if (d < 13) w = 0.125f;
        } else if (b <= 2) {
            if (d < 81) w = 0.3125f;
            if (d < 61) w = 0.25f;
            if (d < 30) w = 0.1875f;
            if (d < 24) w = 0.125f;
            if (d < 8) w = 0.109f;
        }
    }
}

}  // namespace hx
