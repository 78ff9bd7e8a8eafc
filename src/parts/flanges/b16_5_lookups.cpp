#include "parts/flanges/b16_5_lookups.h"

#include <array>
#include <cmath>

#include "data/access.h"
#include "material/mat_prop_hook.h"
#include "material/pipe_sizes.h"
#include "parts/flanges/b16_5_tables.h"
#include "util/float_to_int.h"

namespace hx {

namespace {

constexpr std::array<float, kB16SizeIndexes> kNps{
    0.5f, 0.75f, 1, 1.25f, 1.5f, 2, 2.5f, 3, 3.5f, 4, 5, 6, 8, 10, 12, 14, 16, 18, 20, 24};
constexpr std::array<float, kB16RatingClasses> kClasses{150, 300, 400, 600, 900, 1500, 2500};

float pipe_od_of(float nps) {
    for (int64_t row = 1; row <= kPipeSizes; ++row)
        if (pipe_nominal_size(row) == nps) return pipe_outside_diameter(row);
    return 0;
}

// Class index 1..7 of a class given as an index or as a class value; 0 for
// a value that is neither.
int class_index(float cls) {
    if (cls >= 1 && cls <= kB16RatingClasses) return trunc_to_int(cls);
    for (int i = 0; i < kB16RatingClasses; ++i)
        if (std::fabs(cls - kClasses[static_cast<size_t>(i)]) < 0.5f) return i + 1;
    return 0;
}

// Job pressure per psi.
float pressure_factor() {
    if (trunc_to_int(RC(24)) == 3) return 0.06895f;
    const int units = trunc_to_int(RC(11));
    if (units == 2) return 0.006895f;
    if (units == 3) return 7.0307e-4f;
    return 1.0f;
}

}  // namespace

int64_t B_ANSI_DIMENSIONS(float neck_od, float pressure_class, float type, float& first,
                          float& second) {
    const float l = RC(100) > 0 ? RC(100) : 1.0f;
    int64_t index = 0;
    for (int i = 1; i <= kB16SizeIndexes && index == 0; ++i) {
        const float od = pipe_od_of(kNps[static_cast<size_t>(i - 1)]) * l;
        if (od > 0 && std::fabs(neck_od - od) <= 0.02f * od) index = i;
    }
    const int code = trunc_to_int(type);
    if (index > 0 && (code == 15 || code == 16))
        B_ANSI_DIAMS(pressure_class, index, first, second, static_cast<float>(code));
    return index;
}

void B_ANSI_RATING(float temperature, float& pressure, float material, float& pressure_class) {
    const bool us = trunc_to_int(RC(11)) == 1;
    const float t_f = us ? temperature : 1.8f * temperature + 32.0f;
    const float factor = pressure_factor();
    float t = t_f;
    fetch_mat_prop(1, material, t);
    auto group = static_cast<int64_t>(engine().material.result(28));
    if (group < 1) {
        const int option = trunc_to_int(RC(24));
        if (trunc_to_int(X(20)) == 4 || option == 3 || option == 4)
            group = 1;
        else
            return;
    }
    float psi = pressure / factor;
    if (pressure_class != 0) {
        float index = static_cast<float>(class_index(pressure_class));
        if (index == 0) return;
        B_ANSI_RATING_TABLE(t_f, psi, group, index);
        pressure = psi * factor;
        return;
    }
    float index = 0;
    B_ANSI_RATING_TABLE(t_f, psi, group, index);
    const int i = trunc_to_int(index);
    float value = i >= 1 && i <= kB16RatingClasses ? kClasses[static_cast<size_t>(i - 1)] : 0.0f;
    if (i == 3 && RC(142) == 0) value = 600;
    pressure_class = value;
}

}  // namespace hx
