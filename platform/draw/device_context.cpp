/*
 * Works out the x and y factors of a mapping; the divisions need the nonzero window extents that
 * set_window_ext keeps.
 */
#include "platform/draw/device_context.h"

#include <algorithm>
#include <cmath>

namespace hx::draw {

double Mapping::scale_x() const {
    if (mode == MapMode::Text) return 1.0;
    const double sx = static_cast<double>(view_w) / window_w;
    if (mode == MapMode::Anisotropic) return sx;
    const double sy = static_cast<double>(view_h) / window_h;
    // Viewport over window of 200/100 and -50/100 gives sx 2 and sy -0.5, so x scales by 0.5 and
    // scale_y() returns -0.5.
    const double m = std::min(std::fabs(sx), std::fabs(sy));
    return sx < 0 ? -m : m;
}

double Mapping::scale_y() const {
    if (mode == MapMode::Text) return 1.0;
    const double sy = static_cast<double>(view_h) / window_h;
    if (mode == MapMode::Anisotropic) return sy;
    const double sx = static_cast<double>(view_w) / window_w;
    const double m = std::min(std::fabs(sx), std::fabs(sy));
    return sy < 0 ? -m : m;
}

}  // namespace hx::draw
