/*
 * Finds the governing unsupported tube span, its end-fixity factor and their product, and stores
 * them both in the caller's references and in the tube component's cells. The work runs in order:
 * the end lengths are first made to fit the tube length, the inlet and outlet spans are then
 * derived from them, and the largest effective length is picked last. A bundle without baffles
 * skips the first two steps and uses the span between the tubesheets. End lengths, zone length and
 * support counts are written back to shared engine state along the way, so a call changes more
 * than its three results.
 */
#include "parts/bundle/tube_spans.h"

#include <algorithm>
#include <cmath>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "run/messages.h"
#include "util/float_to_int.h"
#include "util/pi.h"

namespace hx {

namespace {

// A warning for the baffles (component 39); the caller's component is
// restored at once.
void baffle_warning(int64_t number) {
    const float saved = RC(rc::ICOMP);
    RC(rc::ICOMP) = 39;
    B_EMIT_MESSAGE(number, msg::WARNING, 0, 0);
    RC(rc::ICOMP) = saved;
}

// The end lengths and spacings fit the tube length when
// int(0.9999 L) <= Li + central + Lo <= 1.0001 L.
bool fits(float length, float li, float central, float lo) {
    // The lower bound is cut to a whole number, so the test is looser below than above: a length
    // of 100 accepts totals from 99 to 100.01.
    const float total = li + central + lo;
    return static_cast<float>(trunc_to_int(0.9999f * length)) <= total && total <= 1.0001f * length;
}

}  // namespace

void B_TUBE_SPANS(float& span, float& k, float& kl, float tubesheet_thickness) {
    const float selector = ZDIMG(comp::GENERAL_CODES);
    const bool european = selector == 2 || selector == 4;
    // End factors: k_tt applies to a span between both tubesheets, k_ts to an end span between a
    // tubesheet and a baffle.
    const float k_tt = european ? 0.5f : 0.6f;
    const float k_ts = european ? 0.7f : 0.8f;
    const float h = tubesheet_thickness;
    const bool u_tube = X(202) == 7.0f;
    const int bundle = trunc_to_int(X(202));
    const float length = ZDIMB(comp::TUBES);
    const float front = ZTKS(comp::FRONT_TUBESHEET_VALUES) + cell::front_tube_projection() + h;
    const float rear =
        u_tube ? 0.0f : ZTKS(comp::REAR_TUBESHEET_VALUES) + cell::rear_tube_projection() + h;

    float l_tt = 0;
    float si = 0, so = 0;
    if (A(30, comp::BAFFLES) > 0) {
        // No baffles: the span between the tubesheets. The end lengths,
        // spacings and support counts are those of a bundle without
        // baffles: none.
        l_tt = A(30, comp::BAFFLES) - front - rear;
        cell::baffle_end_length_front() = cell::baffle_end_length_rear() = 0;
        ZDIMD(comp::BAFFLES) = ZDIMF(comp::BAFFLES) = 0;
        cell::inlet_support_count() = cell::outlet_support_count() =
            cell::intermediate_support_count() = A(20, comp::FRONT_PASS_PLATE) = 0;
    } else {
        int n_in = 0, n_out = 0, n_mid = 0, n_all = 0;
        // For other baffle types the counts stay 0, so the divisions by count + 1 below leave each
        // end zone as one span.
        if (ZTYP(comp::BAFFLES) == 5) {
            n_in = trunc_to_int(X(1238));
            n_out = trunc_to_int(X(1237));
            n_mid = trunc_to_int(X(1236));
            n_all = trunc_to_int(A(20, comp::BAFFLES));
        }
        float li = cell::baffle_inlet_end_spacing(), lo = cell::baffle_outlet_end_spacing();
        const float central = A(29, comp::BAFFLES);
        float a = 0, b = 0;
        // Picks the inlet spacing a and outlet spacing b. A zero means none was given: its block
        // below is skipped, and if both are zero the stored end spacings are used without a fit
        // test.
        if (A(23, comp::BAFFLES) > 0 || A(25, comp::BAFFLES) > 0) {
            switch (trunc_to_int(X(203))) {
                case 1:
                    a = A(23, comp::BAFFLES);
                    b = A(25, comp::BAFFLES);
                    if (cell::top_nozzle_end() == 1) std::swap(a, b);
                    break;
                case 2:
                    a = A(23, comp::BAFFLES);
                    break;
                case 5:
                    a = b = A(25, comp::BAFFLES);
                    break;
                case 9:
                    a = b = A(23, comp::BAFFLES);
                    break;
                default:
                    break;
            }
        }
        // Shares what the central length leaves equally: length 240 with central 180 gives 30 at
        // each end. Clearing a and b also makes the later b block and the choices of a or b fall
        // back to li and lo.
        auto reset = [&] {
            a = b = 0;
            li = lo = (length - central) / 2;
            baffle_warning(250);
        };
        // A reference into engine state, so each assignment below changes the stored allowance.
        float& outlet_zone = cell::floating_head_end_allowance();
        auto drop_outlet_zone = [&] {
            lo = 0;
            outlet_zone = 0;
            baffle_warning(880);
        };
        // End lengths that do not fit the tube: without an inlet spacing
        // the inlet end takes the rest, else the outlet end does and
        // `outlet_rest` settles what follows from it.
        auto settle = [&](auto&& outlet_rest) {
            // Example: length 240, central 180, lo 25 and no inlet spacing give li = 35. With a
            // set, li is held and lo takes the remainder.
            if (fits(length, li, central, lo)) return;
            if (a == 0) {
                li = length - central - lo;
                return;
            }
            lo = length - central - li;
            outlet_rest();
        };
        if (a > 0) {
            li = front + a;
            if (front + a + central + rear > length) reset();
            settle([&] {
                if (b > 0) outlet_zone = lo - b;
                if (outlet_zone < 0 || outlet_zone > lo) drop_outlet_zone();
            });
        }
        if (b > 0) {
            // Bundle types 5 to 7 with the outlet-zone rule end the outlet
            // at the zone; the others at the rear tube end.
            const bool zone_rule = A(21, comp::BAFFLES) == 1 || A(21, comp::BAFFLES) > 2;
            const bool zone_bundle = bundle >= 5 && bundle <= 7;
            const bool to_zone = zone_bundle && zone_rule;
            // Must come before the fit test, which would otherwise judge the outlet length left by
            // the inlet block.
            lo = b + (to_zone ? outlet_zone : rear);
            if (front + central + lo > length) {
                if (zone_bundle && !zone_rule) {
                    li = lo = (length - central) / 2;
                    baffle_warning(250);
                } else {
                    reset();
                }
            }
            settle([&] {
                if (!to_zone) {
                    baffle_warning(250);
                    return;
                }
                outlet_zone = lo - b;
                if (outlet_zone < 0) drop_outlet_zone();
            });
        }

        // Inlet zone.
        const float added = cell::tube_span_baffle_addition();
        ZDIMD(comp::BAFFLES) = a > 0 ? a : li - front;
        // n supports cut the zone into n + 1 equal spans: a zone of 60 with 2 supports gives 20.
        si = (li - front + added) / static_cast<float>(n_in + 1);

        // Outlet zone and U-bend.
        const float e = lo - rear + added;
        const bool zone_rule = A(21, comp::BAFFLES) == 1 || A(21, comp::BAFFLES) > 2;
        const float c = outlet_zone - 0.5f * ZTKS(comp::BAFFLES);
        if (bundle == 5 || bundle == 6) {
            if (zone_rule) {
                // The zone beyond the last baffle is one undivided span, so it competes with the
                // divided remainder and the longer one governs.
                so = std::max((e - c) / static_cast<float>(n_out + 1), c - rear);
                ZDIMF(comp::BAFFLES) = b > 0 ? b : lo - outlet_zone;
            } else {
                so = e / static_cast<float>(n_out + 1);
                ZDIMF(comp::BAFFLES) = b > 0 ? b : lo - rear;
            }
        } else if (bundle == 7) {
            float u = kPi3 * A(28, comp::TUBES);
            // Supports in the bend divide it the same way: 2 supports leave a third of the bend
            // length per span.
            if (A(22, comp::BAFFLES) > 0) u /= A(22, comp::BAFFLES) + 1;
            if (zone_rule) {
                so = std::max((e - c) / static_cast<float>(n_out + 1), u + c);
                ZDIMF(comp::BAFFLES) = b > 0 ? b : lo - outlet_zone;
            } else {
                // Without bend supports the tube runs unbroken through both legs and the bend, so
                // the lengths add up; with them, the longer of leg plus bend segment counts.
                so = A(22, comp::BAFFLES) > 0 ? std::max(e + u, u + lo) : lo + u + e;
                ZDIMF(comp::BAFFLES) = b > 0 ? b : lo;
            }
            A(31, comp::BAFFLES) = so;
        } else {
            so = e / static_cast<float>(n_out + 1);
            ZDIMF(comp::BAFFLES) = b > 0 ? b : lo - rear;
        }
        cell::baffle_end_length_front() = li;
        cell::baffle_end_length_rear() = lo;
        cell::first_baffle_position() = h - ZDIMC(comp::FRONT_TUBESHEET) + ZDIMD(comp::BAFFLES);
        cell::inlet_support_count() = static_cast<float>(n_in);
        cell::outlet_support_count() = static_cast<float>(n_out);
        cell::intermediate_support_count() = static_cast<float>(n_mid);
        A(20, comp::FRONT_PASS_PLATE) = static_cast<float>(n_all);
    }

    // The governing span and its end fixity.
    if (k_tt * l_tt > 0) {
        // Reached only without baffles, since l_tt otherwise stays 0.
        span = l_tt;
        k = k_tt;
        kl = k_tt * l_tt;
    } else if (cell::tube_unsupported_span() > k_ts * si &&
               cell::tube_unsupported_span() > k_ts * so) {
        // Compared by effective length, its own factor being 1. With k_ts 0.8, end spans of 50 and
        // 40 count as 40 and 32, so a value of 45 governs although 50 is longer.
        span = cell::tube_unsupported_span();
        k = 1.0f;
        kl = cell::tube_unsupported_span();
    } else {
        span = std::max(si, so);
        k = k_ts;
        kl = std::max(k_ts * si, k_ts * so);
    }
    // Positive given values replace the computed ones. When RC(4) is 2, the second source is
    // applied last and wins over the first.
    if (X(1241) > 0) span = X(1241);
    if (RC(4) == 2 && X(388) > 0) span = X(388);
    if (X(1242) > 0) k = X(1242);
    if (RC(4) == 2 && X(529) > 0) k = X(529);
    if (X(1241) > 0 || X(1242) > 0) kl = span * k;
    A(31, comp::TUBES) = span;
    A(25, comp::TUBES) = k;
    A(26, comp::TUBES) = kl;
}

}  // namespace hx
