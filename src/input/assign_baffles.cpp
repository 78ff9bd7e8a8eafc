// Baffle spacing of the input assignment: the spacing cells of the baffles,
// the span from the first to the last baffle by shell type, and the inlet
// and outlet end spacings, which with the span must make up the tube length.
//
// Cells: U = ZDIMB(38) the tube length; ZTYP(39) baffle type, ZDIME(39)
// spacing, ZNO(39) count; array 29 (39) the span, array 29 (41) and (42) the
// inlet and outlet spacings, array 30 (40) the spacing cell, array 30 (41)
// the central spacing, array 30 (42) the second central spacing of a double
// split flow shell.
#include <algorithm>
#include <cstdint>

#include "data/component_arrays.h"
#include "input/assign_common.h"
#include "input/assign_driver.h"
#include "run/messages.h"

namespace hx::assign {

namespace {

// a / b for a divisor that input can make 0 or negative (a count of -1 in
// item 1236, a negative cell): such a divisor divides nothing.
float divided(float a, float b) {
    return b > 0 ? a / b : a;
}

}  // namespace

void assign_baffle_spacing(float rear_code) {
    const float u_len = ZDIMB(comp::TUBES);
    if (!(u_len > 0)) return;
    const float type = ZTYP(comp::BAFFLES);
    const float shell_code = X(203);
    const bool split = one_of(shell_code, {3, 5, 9});  // split and divided flow
    const bool double_split = shell_code == 4;         // double split flow
    const bool plain = one_of(shell_code, {1, 2, 6, 7, 8});

    // 1. Spacing cell by baffle type.
    if (one_of(type, {1, 2, 3})) {
        cell::tube_unsupported_span() = 2 * ZDIME(comp::BAFFLES);
        cell::tube_span_baffle_addition() = ZDIME(comp::BAFFLES);
    } else if (one_of(type, {4, 5, 6, 7})) {
        cell::tube_unsupported_span() = ZDIME(comp::BAFFLES);
        cell::tube_span_baffle_addition() = 0;
    } else if (type == 8) {
        cell::tube_unsupported_span() = 0;
        ZDIME(comp::BAFFLES) = 0;
        ZNO(comp::BAFFLES) = 0;
        cell::tube_span_baffle_addition() = 0;
        A(30, comp::BAFFLES) = u_len;
    }

    // 2. Span of the baffles by shell code.
    const float h = ZDIME(comp::BAFFLES);
    float w = ZNO(comp::BAFFLES);
    const float d_in = X(222);
    const float d_out = X(223);
    float e = 0;  // central spacing of split flow
    float l = 0;  // central spacings of double split flow
    float m = 0;
    // The central spacing given (item 1262), or the value of array 23 (39).
    const auto given_central = [shell_code]() {
        float c = X(1262) > 0 ? X(1262) : 0.0f;
        if ((shell_code == 3 || shell_code == 5 || shell_code == 4) && A(23, comp::BAFFLES) > 0)
            c = A(23, comp::BAFFLES);
        return c;
    };
    if (h > 0 && w > 0) {
        float span = A(29, comp::BAFFLES);
        if (split) {
            const int64_t n = trunc_to_int64(w);
            if (n % 2 != 0) {
                w = static_cast<float>(n - 1);
                ZNO(comp::BAFFLES) = w;
                B_EMIT_MESSAGE(883, msg::WARNING, 0, 0);
            }
            const float g = h * (w - 2);
            e = given_central();
            if (e == 0 && d_in > 0 && d_out > 0) e = u_len - g - d_in - d_out;
            if (e == 0) e = 2 * h;
            span = g + e;
            cell::central_nozzle_support_count() = std::max(X(1261), 1.0f);
            cell::baffle_central_spacing() = e;
        } else if (double_split) {
            const int64_t n = trunc_to_int64(w);
            if (n % 4 != 0) {
                w = static_cast<float>(n - n % 4);
                ZNO(comp::BAFFLES) = w;
                B_EMIT_MESSAGE(884, msg::WARNING, 0, 0);
            }
            const float u = h * (w - 4);
            l = given_central();
            if (l == 0 && d_in > 0 && d_out > 0) {
                l = X(1263) != 0 ? (u_len - u - d_in - d_out - X(1263)) / 2
                                 : (u_len - u - d_in - d_out) / 3;
            }
            if (l == 0) l = 2 * h;
            m = X(1263) != 0 ? X(1263) : l;
            cell::baffle_centre_spacing() = m;
            span = u + 2 * l + m;
            cell::central_nozzle_support_count() = std::max(X(1261), 1.0f);
            cell::shell_centre_support_count() = std::max(X(1260), 1.0f);
            cell::baffle_central_spacing() = l;
        } else if (plain) {
            span = h * (w - 1);
        }
        A(29, comp::BAFFLES) = span;
    }

    // 3. Spacing cell by shell code; support plates between the baffles of
    // type 5 (item 1236 of them in each space) divide the spacing.
    bool divided_type5 = false;
    int64_t n_ends = 1;
    float& spacing = cell::tube_unsupported_span();
    if (split) {
        n_ends = 2;
        if (type != 5) {
            spacing = std::max(spacing, e / 2 + cell::tube_span_baffle_addition());
        } else {
            spacing = std::max(divided(spacing, 1 + X(1236)),
                               divided(e, cell::central_nozzle_support_count() + 1));
            divided_type5 = true;
        }
    } else if (double_split) {
        n_ends = 4;
        if (type != 5) {
            spacing = std::max({spacing, l / 2 + cell::tube_span_baffle_addition(),
                                m / 2 + cell::tube_span_baffle_addition()});
        } else {
            spacing = std::max({divided(spacing, 1 + X(1236)),
                                divided(l, cell::central_nozzle_support_count() + 1),
                                divided(m, cell::shell_centre_support_count() + 1)});
            divided_type5 = true;
        }
    } else if (plain && type == 5) {
        spacing = divided(spacing, 1 + X(1236));
        divided_type5 = true;
    }
    if (divided_type5) {
        A(20, comp::BAFFLES) =
            X(1236) > 0 ? X(1238) + X(1237) + X(1236) * (w - static_cast<float>(n_ends)) : 0.0f;
    }

    // 4. End allowance of floating heads S and T.
    float allowance = 0;
    if (rear_code == 5 || rear_code == 6) {
        A(21, comp::BAFFLES) = X(297);
        allowance = X(298) > 0 ? X(298) : (us_customary() ? 12.0f : 300.0f);
        if (X(298) > 0 || X(297) <= 1 || X(297) > 2)
            cell::floating_head_end_allowance() = allowance;
    }

    // 5. U-bend support of a U-tube bundle.
    if (rear_code == 7) {
        const float bend = X(1651);
        if (bend == 2) {
            A(21, comp::BAFFLES) = 2;
            A(22, comp::BAFFLES) = 2;
        } else if (bend == 3) {
            A(21, comp::BAFFLES) = 2;
            A(22, comp::BAFFLES) = 3;
        } else if (bend == 4) {
            A(21, comp::BAFFLES) = 2;
            A(22, comp::BAFFLES) = 0;
        } else if (bend == 5) {
            A(21, comp::BAFFLES) = 2;
            A(22, comp::BAFFLES) = 1;
        } else if (bend == 0 || bend == 1) {
            A(21, comp::BAFFLES) = 1;
            A(22, comp::BAFFLES) = 0;
        }
        if (X(297) == 0 && A(21, comp::BAFFLES) == 0) A(21, comp::BAFFLES) = 1;
        if (X(297) > 0) {
            A(21, comp::BAFFLES) = X(297);
            if (X(297) == 2)
                A(22, comp::BAFFLES) = 0;
            else if (X(297) == 1 || X(297) == 3 || (X(297) == 4 && one_of(shell_code, {6, 7})))
                A(22, comp::BAFFLES) = 1;
        }
        if (A(21, comp::BAFFLES) == 1 || A(21, comp::BAFFLES) > 2) {
            allowance = X(298) > 0 ? X(298) : (us_customary() ? 0.3937f : 10.0f);
            cell::floating_head_end_allowance() = allowance;
        }
    }

    // 6. Inlet and outlet spacings: given ones must make up the tube length
    // with the span within 0.01 %.
    const float span = A(29, comp::BAFFLES);
    float inlet;
    float outlet;
    if (d_in > 0 && d_out > 0) {
        const float total = d_in + d_out + span;
        if (total < 0.9999f * u_len || total > 1.0001f * u_len) {
            inlet = outlet = (u_len - span) / 2;
            emit_for_component(39, 250, msg::WARNING, 0, 0);
        } else {
            inlet = d_in;
            outlet = d_out;
        }
    } else if (d_in > 0) {
        inlet = d_in;
        outlet = u_len - span - d_in;
    } else if (d_out > 0) {
        inlet = u_len - span - d_out;
        outlet = d_out;
    } else {
        inlet = (u_len - allowance - span) / 2;
        outlet = u_len - span - inlet;
    }
    cell::baffle_inlet_end_spacing() = inlet;
    cell::baffle_outlet_end_spacing() = outlet;
}

}  // namespace hx::assign
