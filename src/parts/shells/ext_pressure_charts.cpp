#include "parts/shells/ext_pressure_charts.h"

namespace hx {

void B_GEOM_FACTOR_A(float, float&, float&) {}

int64_t B_CHART_FACTOR_B(int64_t, float, float&, float&, float&, float&, std::array<float, 3>&,
                         float, int64_t&) {
    return 0;
}

}  // namespace hx
