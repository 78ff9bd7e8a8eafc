/*
 * Works out the corrosion allowances of a floating head flange and cover, then lays out the bolted
 * joint. The layout is a search in three nested loops: gasket width outermost, bolt size inside
 * it, bolt count innermost. A change further out starts the inner searches again, because gasket
 * diameters, loads and required bolt area all follow from the bolt circle and width. The
 * allowances enter the layout through the joint set-up and must be settled first. Besides the
 * returned records, results go to the shared FH and XFL cells, and the bolt table is held in the
 * engine between calls.
 */
#include "parts/flanges/floating_head_bolting.h"

#include <algorithm>
#include <cmath>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "data/general_cells.h"
#include "material/bolt_series.h"
#include "material/mat_prop_hook.h"
#include "parts/flanges/flange_loads.h"
#include "parts/flanges/flange_messages.h"
#include "parts/flanges/flange_record.h"
#include "parts/flanges/floating_head_calc.h"
#include "parts/flanges/gasket_seat_width.h"
#include "parts/flanges/gasket_stress_limits.h"
#include "run/messages.h"
#include "util/float_to_int.h"
#include "util/pi.h"
#include "util/round_to_step.h"

namespace hx {

using namespace floating_head;

namespace {

inline constexpr int64_t kMsgBoreOverGasket = 167;
inline constexpr int64_t kMsgBoltBeyondTable = 210;
inline constexpr int64_t kMsgSpacingBelowMin = 211;
inline constexpr int64_t kMsgGasketNarrow = 214;
inline constexpr int64_t kMsgCircleLow = 219;
inline constexpr int64_t kMsgCircleOverOd = 220;
inline constexpr int64_t kMsgGasketOverLimit = 221;
inline constexpr int64_t kMsgGasketWide = 266;
inline constexpr int64_t kMsgGasketGrown = 267;
inline constexpr int64_t kMsgCircleHigh = 271;
inline constexpr int64_t kMsgBoltShort = 366;
inline constexpr int64_t kMsgBoltStressRaised = 730;
inline constexpr int64_t kMsgAreaFactor = 848;

inline constexpr int kLayoutBound = 400;  // bolt-count and gasket-width steps

// Pass-partition rib length factor by the number of passes and the rib
// arrangement (ZTYP of 44).
float rib_factor(float passes, float arrangement) {
    // A factor of 0 gives a rib length of 0, which later clears the rib width too, unless a rib
    // length is given in the input.
    if (passes <= 2 || RC(163) == 1 || X(1767) == 2) return 0;
    const int a = trunc_to_int(arrangement);
    if (passes <= 4) return passes == 4 && a == -2 ? 1.33f : 1.0f;
    // With 8 passes, arrangements -1 and -3 give 3, -2 gives 0.25 * 8 + 1 = 3 and the others give
    // 2.5.
    if (a == -1 || a == -3) return (passes - 2) / 2;
    if (a == -2) return 0.25f * passes + 1;
    return (passes + 2) / 4;
}

// The gasket width chosen by the gasket inside diameter (input item 1143 = 1).
float width_by_diameter(float id, bool us) {
    // The top limit is inclusive and the lower ones are not: 60 takes 1.5, but 36 takes 1.0 and 24
    // takes 0.375. The metric limits below behave the same way.
    if (us) {
        if (id >= 60) return 1.5f;
        if (id > 36) return 1.25f;
        if (id > 24) return 1.0f;
        return 0.375f;
    }
    if (id >= 1500) return 38;
    if (id > 900) return 32;
    if (id > 600) return 25;
    return 10;
}

}  // namespace

Allowances floating_head_allowances(const Cells<float, 80>& in, const Materials& m, float dflt,
                                    int pass) {
    Allowances a;
    // Pass 1 works without allowances: the shared face and ring cells are cleared as well, so that
    // values from another pass do not remain in them.
    if (pass == 1) {
        FH(fhd::FACE_CA) = FH(fhd::RING_CA) = 0;
        return a;
    }
    const float cs = in(ifh::CA_SHELL), ct = in(ifh::CA_TUBE), cw = in(ifh::CA_FLOATING);
    const float i1652 = X(1652);
    // A 1 in either selector wins over a 2 in the other; only a 2 with no 1 beside it switches
    // this off. With both unset it applies.
    const bool applies = X(158) == 1 || RC(181) == 1 || !(X(158) == 2 || RC(181) == 2);
    if (m.kf >= 3 && X(158) != 1)
        a.cf = 0;
    else if (i1652 > 0 && m.kc <= 2 && applies)
        a.cf = i1652;
    else if (m.kc >= 3 && !applies)
        a.cf = dflt;
    else
        a.cf = cs;
    // Sign rule of the given allowances here: positive is used as it stands, negative means an
    // explicit zero, and 0 means not given, so the derived value is taken.
    const float ov = FH(fhd::GIVEN_FLANGE_OD_CA);
    a.od = ov > 0 ? ov : (ov < 0 || !applies ? 0.0f : a.cf);
    // A positive body flange value comes before the given bore allowance, and this branch alone
    // also records it in the BORE_CA cell.
    if (ZDIMF(comp::BODY_FLANGE_FIRST + 1) > 0) {
        a.bore = ZDIMF(comp::BODY_FLANGE_FIRST + 1);
        FH(fhd::BORE_CA) = a.bore;
    } else if (FH(fhd::GIVEN_FLANGE_BORE_CA) > 0) {
        a.bore = FH(fhd::GIVEN_FLANGE_BORE_CA);
    } else {
        a.bore = FH(fhd::GIVEN_FLANGE_BORE_CA) < 0 || m.kf >= 3 ? 0.0f : ct;
    }
    // The order of the tests sets the priority: a given value, then a forced zero, then the case
    // with a rear cover entry in A(25), where X(14) counts only if no body flange value has
    // replaced it, and last the defaults by m.kc.
    if (FH(fhd::GIVEN_COVER_CO) > 0)
        a.co = FH(fhd::GIVEN_COVER_CO);
    else if (FH(fhd::GIVEN_COVER_CO) < 0 || X(14) == -1)
        a.co = 0;
    else if (A(25, comp::REAR_COVER) > 0)
        a.co = X(14) > 0 && !(ZDIMF(comp::BODY_FLANGE_FIRST + 1) > 0) ? X(14) : 0.0f;
    else if (m.kc <= 2)
        a.co = i1652 > 0 ? i1652 : ct;
    else
        a.co = D(14) != 0 ? ct : 0.0f;
    // A given positive value wins even over X(13) = -1 or X(158) = 2; those two force zero only
    // when nothing positive is given.
    if (FH(fhd::GIVEN_COVER_CI) > 0)
        a.ci = FH(fhd::GIVEN_COVER_CI);
    else if (FH(fhd::GIVEN_COVER_CI) < 0 || X(13) == -1 || X(158) == 2)
        a.ci = 0;
    else
        a.ci = cw > 0 ? cw : (m.kc <= 1 ? ct : 0.0f);
    // These cells are written only under the conditions shown. With X(158) = 2 the ring cell is
    // left as it was, and with no item 1652 and m.kr above 2 both cells are.
    if (i1652 > 0) {
        FH(fhd::FACE_CA) = i1652;
        if (X(158) != 2) FH(fhd::RING_CA) = i1652;
    } else if (m.kr <= 2) {
        FH(fhd::FACE_CA) = FH(fhd::RING_CA) = a.cf;
    }
    // The given values come last so that they override everything above. A negative entry is not
    // 0, so it passes the test and max turns it into a zero allowance.
    if (FH(fhd::GIVEN_FACE_CA) != 0) FH(fhd::FACE_CA) = std::max(FH(fhd::GIVEN_FACE_CA), 0.0f);
    if (FH(fhd::GIVEN_RING_CA) != 0) FH(fhd::RING_CA) = std::max(FH(fhd::GIVEN_RING_CA), 0.0f);
    return a;
}

Bolting floating_head_bolting(const JointSetUp& s) {
    Bolting j;
    const auto& in = s.in;
    const float lf = length_factor();
    const bool us = trunc_to_int(RC(rc::UNIT_SYSTEM)) == 1;
    const int code = trunc_to_int(in(ifh::ARRANGEMENT));
    // Only the outside diameter is tested, so the bolt circle and count must be entered along with
    // it; they are read without defaults further down.
    const bool given_layout = in(ifh::GIVEN_OD) > 0;
    const bool given_count = in(ifh::GIVEN_COUNT) > 0;
    BOLT_TABLE& bt = engine().bolt_table;
    // The table is filled on first use and kept in the engine, so later calls skip this while it
    // holds rows.
    if (bt.rows == 0)
        B_SET_BOLT_TABLE(bt, RC(167), gen::bolt_standard(), ZDIMG(comp::GENERAL_CODES));
    // Without rows there is no bolt to index, so the result goes back before any layout value is
    // set.
    if (bt.rows < 1) return j;

    // Gasket material (property kind 2 at ambient temperature): m, y,
    // thickness, facing column and kind.
    const float gmat = in(ifh::GASKET_MAT);
    // Indexed 1 to 5 like the result words, with slot 0 unused. The zeros stand when no gasket
    // material is given.
    float gp[6] = {};
    if (gmat > 0) {
        float t = us ? 70.0f : 20.0f;
        fetch_mat_prop(2, gmat, t);
        for (int w = 1; w <= 5; ++w) gp[w] = engine().material.result(w);
    }
    j.m = in(ifh::GASKET_M) > 0 ? in(ifh::GASKET_M) : gp[1];
    j.y = in(ifh::GASKET_Y) > 0 ? in(ifh::GASKET_Y) : gp[2];
    const float gt = in(ifh::GASKET_T) > 0 ? in(ifh::GASKET_T) : gp[3];
    j.thickness = gt;
    const float column_word = gp[4];
    const float kind = gp[5];

    // Gasket width.
    j.width = in(ifh::GIVEN_GASKET_WIDTH) > 0 ? in(ifh::GIVEN_GASKET_WIDTH) : 0.375f * lf;
    // The gasket inside diameter is not known yet, so s.dt serves for the first choice; the width
    // is chosen again from the real diameter after the layout.
    const bool by_diameter = X(1143) == 1 && !(in(ifh::GIVEN_GASKET_WIDTH) > 0);
    if (by_diameter) j.width = to_step(width_by_diameter(s.dt, us), 1);

    // Bolt size: the first row at least the request, else the second row.
    float request = X(157) > 0 ? X(157) : RC(185) * RC(31);
    // Later assignments win: a given bolt diameter replaces the default request, and the bolt of a
    // given layout replaces both.
    if (in(ifh::GIVEN_BOLT_DIAMETER) > 0) request = in(ifh::GIVEN_BOLT_DIAMETER);
    if (given_layout && in(ifh::GIVEN_BOLT) > 0) request = in(ifh::GIVEN_BOLT);
    int row = std::min<int>(2, static_cast<int>(bt.rows));
    if (request > 0) {
        row = 0;
        // The request is divided by lf to compare it in table units. The 0.001 keeps rounding from
        // skipping a size: with lf = 1, a request of 0.7505 still takes a 0.75 row. Rows must be
        // in ascending size, here and where the search moves to the next row.
        for (int r = 1; r <= bt.rows; ++r)
            if (bt.size(r) >= request / lf - 0.001f) {
                row = r;
                break;
            }
        if (row == 0) {
            B_EMIT_MESSAGE(kMsgBoltBeyondTable, msg::LIMIT, request, 0);
            row = static_cast<int>(bt.rows);
        }
    }

    // Item 171 = 2: the bolts must also seat the gasket at y under Ab Sa.
    auto unseated = [&](float ab, float sa_) {
        // Reads the gasket diameters through j, so it may be called only after they are set for
        // the current bolt count.
        if (trunc_to_int(X(171)) != 2) return false;
        float clearance = 0, stress = 0;
        B_GASKET_STRESS(j.gasket_id, j.gasket_od, ab, sa_, 0, kPi6, gmat, 0, clearance, stress);
        return stress < j.y;
    };
    const float sfo = s.mat.sfo;
    const float p = s.p;
    // Working copies, because a given layout short of bolt area may raise both; the raised values
    // then hold for all the steps that follow.
    float sb = s.mat.sb, sa = s.mat.sa;
    int width_trials = 0;
    // The bolt row is declared outside this loop, so a size reached for one gasket width is kept
    // for the next, while circle and count are worked afresh.
    for (int widen = 0; widen < kLayoutBound; ++widen) {
        bool next_size = true;
        // The step count runs on across bolt sizes, so the bound covers the whole size and count
        // search for one gasket width.
        int count_steps = 0;
        while (next_size) {
            next_size = false;
            j.d = bt.size(row) * lf;
            j.root = bt.root(row) * lf * lf;
            j.edge = bt.edge(row) * lf;
            j.bmin = bt.spacing(row) * lf;
            const float clearance = RC(21);
            // Bolt circle, count and outside diameter.
            if (given_layout) {
                j.a = in(ifh::GIVEN_OD);
                j.c = in(ifh::GIVEN_CIRCLE);
                j.n = in(ifh::GIVEN_COUNT);
            } else {
                // Arrangement 5 puts the bolts outside s.dt: 30 with a 0.75 bolt and 0.125
                // clearance gives 30.875 before any extra. The others put them inside, by the edge
                // distance and the bore allowance.
                j.c = code == 5 ? s.dt + j.d + clearance + s.circle_extra
                                : s.dt - 2 * j.edge - 2 * s.ca.bore;
                j.c = to_step(j.c, s.dir);
                // Trial flange thickness in table units, needed only for the greatest bolt
                // spacing. With p = 150, sfo = 15000 and a diameter of 30 it is (0.1 * 30 + 1) / 2
                // = 2. A zero sfo gives the floor of 1.
                const float t1 =
                    std::max(1.0f, (std::sqrt(sfo > 0 ? p / sfo : 0.0f) * s.dt / lf + 1) * 0.5f);
                const float d_in = j.d / lf;
                const float bmax =
                    (trunc_to_int(in(ifh::CODE_SELECTOR)) == 2 ? t1 + 2 * d_in
                                                               : 6 * t1 / (j.m + 0.5f) + 2 * d_in) *
                    lf;
                // Starts from the fewest bolts the greatest spacing allows, in fours. Thickness 2,
                // m = 3 and a 0.75 bolt give a spacing of 4.93, so a circle of 30.875 holds 4
                // groups, or 16 bolts.
                j.n = RC(176) > 0 ? RC(176)
                                  : 4.0f * std::max(1, trunc_to_int(kPi4 * j.c / (4 * bmax)));
            }
            // The most bolts the least spacing allows: a circle of 30.875 at 1.75 gives 13 groups,
            // or 52. Beyond this the search takes a larger bolt.
            const float nmax = 4.0f * std::max(1, trunc_to_int(kPi4 * j.c / (4 * j.bmin)));
            auto place = [&]() {
                if (given_layout) return;
                // Widening matters mainly for a count fixed by RC(176), which nmax does not limit:
                // 60 bolts at 1.75 need a circle of 105 / pi = 33.42. Under arrangement 9 the
                // outside diameter stays at s.dt however the circle moves.
                if (kPi4 * j.c / j.n < j.bmin) j.c = to_step(j.n * j.bmin / kPi4, s.dir);
                j.a = code == 9 ? s.dt : to_step(j.c + 2 * j.edge + 2 * s.ca.od, s.dir);
            };
            place();

            // One turn per bolt count. The gasket follows the circle, the loads follow the gasket,
            // and the turn ends by comparing bolt area with the area required.
            for (;;) {
                // Gasket and loads.
                j.gasket_od = in(ifh::GIVEN_GASKET_OD) > 0
                                  ? in(ifh::GIVEN_GASKET_OD)
                                  : (code == 5 ? s.dt : j.c - j.d - clearance);
                j.gasket_od = to_step(j.gasket_od, s.dir);
                j.gasket_id = j.gasket_od - 2 * j.width;
                j.bore = in(ifh::GIVEN_BORE) > 0
                             ? in(ifh::GIVEN_BORE)
                             : to_step(j.gasket_id - 2 * s.ca.bore - s.bore_cut, -1);
                // The bore used for the loads and the ring is the corroded one, with the allowance
                // removed on both sides.
                j.b_corroded = j.bore + 2 * s.ca.bore;
                int64_t sketch =
                    in(ifh::FACING_SKETCH) > 0 ? trunc_to_int(in(ifh::FACING_SKETCH)) : 1;
                int64_t column = column_word > 0 ? trunc_to_int(column_word) : 2;
                j.contact = in(ifh::CONTACT_WIDTH);
                B_GASKET_SEAT_WIDTH(j.width, sketch, column, j.contact, gt, kind, j.b0, j.b);
                XFL(xfl::FACING_SKETCH) = static_cast<float>(sketch);
                XFL(xfl::FACING_COLUMN) = static_cast<float>(column);
                // A narrow seat reacts at the middle of the gasket: outside diameter 30 and width
                // 0.375 give 29.625. A wider one reacts 2 b inside the outer edge. The overrides
                // below replace this in order, the full-face values last.
                if (j.b0 <= 0.25f * lf)
                    j.g = j.gasket_od - j.width;
                else
                    j.g = j.gasket_od - 2 * j.b;
                if ((gmat == 1326 || (j.m == 0 && j.y == 0)) && RC(254) != 2) j.g = j.gasket_od;
                if (ZDIMH(comp::FLANGE_JOINT_VALUES_FIRST + 1) > 0)
                    j.g = ZDIMH(comp::FLANGE_JOINT_VALUES_FIRST + 1);
                // Full-face gasket (item 961 = 1, design pass): G, b and the
                // arms hG, h'G of the gasket outside and inside the bolt
                // circle; the reaction outside adds r H to Wm1.
                float r = 0;
                // Cleared on every turn so that arms found for an earlier bolt count or circle do
                // not survive.
                j.full_face = {};
                if (trunc_to_int(X(961)) == 1 && s.pass == 0) {
                    float bore = j.b_corroded;
                    j.full_face = B_FULL_FACE_ARMS(0, j.b_corroded, 1, 0, bore, j.a, j.c);
                    // If either value is not positive, G and b of the ring gasket stand and r
                    // stays 0, so no outside reaction is added.
                    if (j.full_face.g > 0 && j.full_face.b > 0) {
                        j.g = j.full_face.g;
                        j.b = j.full_face.b;
                        r = j.full_face.ratio;
                    }
                }
                // Pass-partition rib.
                j.rib_length =
                    rib_factor(in(ifh::PASSES), ZTYP(comp::FRONT_PASS_PLATE)) * j.gasket_id;
                if (in(ifh::RIB_LENGTH) > 0) j.rib_length = in(ifh::RIB_LENGTH);
                j.rib_width = in(ifh::RIB_WIDTH) > 0 ? in(ifh::RIB_WIDTH)
                                                     : (s.ds > 23.5f * lf ? 0.1875f : 0.125f) * lf;
                // Without a rib length the width must be zero as well, since both go into the
                // loads and later into the contact area.
                if (!(j.rib_length > 0)) j.rib_width = 0;
                GasketLoadInput gi;
                gi.g = j.g, gi.b = j.b, gi.m = j.m, gi.y = j.y;
                gi.rib_length = j.rib_length, gi.rib_width = j.rib_width;
                gi.rib_m = in(ifh::RIB_M), gi.rib_y = in(ifh::RIB_Y);
                gi.p = p, gi.sb = sb, gi.sa = sa;
                j.loads = gasket_bolt_loads(gi);
                if (r != 0) {
                    // The areas were found from the old Wm1, so Am1 and the governing Am must be
                    // worked again. The same holds after the seating load is raised below.
                    j.loads.wm1 += r * j.loads.h;
                    j.loads.am1 = sb > 0 ? j.loads.wm1 / sb : 0.0f;
                    j.loads.am = std::max(j.loads.am1, j.loads.am2);
                }
                j.ratio = r;
                if (code == 5) {
                    const float ring_id = FH(fhd::GIVEN_RING_ID) > 0 ? FH(fhd::GIVEN_RING_ID)
                                                                     : j.b_corroded + 2 * s.ca.bore;
                    // Mean diameter of the seating ring: 30 outside and 28 inside give 29. The
                    // seating load can only be raised by this, never lowered.
                    const float gr = (s.dt + ring_id) / 2;
                    j.loads.wm2 = std::max(j.loads.wm2, kPi4 * j.b * j.y * gr);
                    j.loads.am2 = sa > 0 ? j.loads.wm2 / sa : 0.0f;
                    j.loads.am = std::max(j.loads.am1, j.loads.am2);
                }
                j.am = j.loads.am;
                j.ab = j.n * j.root;
                // Two separate shortfalls: area below the required, or, in the design pass only,
                // enough area but too little margin or seating stress. With Ab = 6, Am = 5.5 and a
                // factor of 1.1, the ratio 1.09 is short. The test on Am also guards the division.
                const bool short_area = j.ab < j.am;
                const bool short_factor = !short_area && s.pass == 0 && j.am > 0 &&
                                          (j.ab / j.am < s.area_factor || unseated(j.ab, sa));
                if (!short_area && !short_factor) break;
                if (short_factor && given_count) {
                    B_EMIT_MESSAGE(kMsgAreaFactor, msg::WARNING, j.ab / j.am, s.area_factor);
                    break;
                }
                if (short_area && given_layout && s.pass == 0) {
                    // The given bolts are kept and the stress they need is taken as allowable: a
                    // load of 120000 on 5 gives 24000. Am is set to Ab so that the later steps see
                    // the area as just sufficient.
                    if (X(1105) == 2 && j.ab > 0) {
                        const float stress = std::max(j.loads.wm1, j.loads.wm2) / j.ab;
                        B_EMIT_MESSAGE(
                            kMsgBoltStressRaised, msg::NOTE, stress,
                            cell::bolting_test_stress_limit(comp::BODY_BOLTING_FIRST + 1));
                        sb = sa = stress;
                        j.am = j.ab;
                        break;
                    }
                    B_EMIT_MESSAGE(kMsgBoltShort, msg::WARNING, j.ab, j.am);
                }
                // A given count is not changed by the search, even when the area is short.
                if (given_count) break;
                if (++count_steps > kLayoutBound) {
                    B_EMIT_MESSAGE(kMsgFlangeBound, msg::LIMIT, j.n,
                                   static_cast<float>(kLayoutBound));
                    break;
                }
                j.n += 4;
                // For arrangement 9 the spacing is checked directly, because its fixed outside
                // diameter leaves no room to widen the circle.
                if (j.n > nmax || (code == 9 && kPi4 * j.c / j.n < j.bmin)) {
                    if (row >= bt.rows) {
                        B_EMIT_MESSAGE(kMsgBoltBeyondTable, msg::LIMIT, bt.size(row) * lf, 0);
                        break;
                    }
                    ++row;
                    // Leaves the count loop and repeats the sizing with the next row, from a new
                    // circle and a new starting count.
                    next_size = true;
                    break;
                }
                place();
            }
        }
        // Given layout checks.
        const float clearance = RC(21);
        // These checks only report; the given layout is not altered. They run on the first width
        // alone so that messages are not repeated.
        if (given_layout && widen == 0 && s.pass == 0) {
            if (code == 5 && j.c < s.dt + j.d + clearance)
                B_EMIT_MESSAGE(kMsgCircleLow, msg::WARNING, s.dt + j.d + clearance, j.c);
            if (code == 9 && j.c > s.dt - 2 * j.edge)
                B_EMIT_MESSAGE(kMsgCircleHigh, msg::WARNING, s.dt - 2 * j.edge, j.c);
            if (j.n > 0 && kPi4 * j.c / j.n < j.bmin)
                B_EMIT_MESSAGE(kMsgSpacingBelowMin, msg::WARNING, kPi4 * j.c / j.n, j.bmin);
            if (j.c + (2 * j.edge / lf - 0.001f) * lf > j.a)
                B_EMIT_MESSAGE(kMsgCircleOverOd, msg::WARNING, j.c + 2 * j.edge, j.a);
            const float limit = code == 5 ? s.dt : j.c - j.d - clearance;
            if (j.gasket_od > limit + 0.001f)
                B_EMIT_MESSAGE(kMsgGasketOverLimit, msg::WARNING, limit, j.gasket_od);
        }
        if (s.pass == 0 && j.bore > j.gasket_id)
            B_EMIT_MESSAGE(kMsgBoreOverGasket, msg::WARNING, j.bore, j.gasket_id);
        if (j.width > 3 * lf) B_EMIT_MESSAGE(kMsgGasketWide, msg::WARNING, j.width, 0);

        // Minimum gasket width.
        j.nmin = minimum_gasket_width(j.ab, sa, j.y, j.g);
        // The mean of required and provided area replaces Ab: Am = 5 and Ab = 6 scale the width by
        // 5.5 / 6 = 0.917.
        if (trunc_to_int(in(ifh::CODE_SELECTOR)) == 2 && s.seating_rule != 2 && j.ab > 0)
            j.nmin *= (j.am + j.ab) / 2 / j.ab;
        // A new width moves the inside diameter and can recross a limit: outside diameter 38.25
        // gives 35.75 at width 1.25, which asks for 1.0, and that gives 36.25, which asks for 1.25
        // again. Three changes at most end this.
        if (by_diameter && width_trials < 3) {
            const float want = to_step(width_by_diameter(j.gasket_id, us), 1);
            if (want != j.width) {
                ++width_trials;
                j.width = want;
                continue;
            }
        }
        // Written as a negation so that a minimum width that is not a number also ends the search.
        // Outside the design pass the width is never grown.
        if (!(j.nmin > j.width) || s.pass != 0) break;
        if (given_layout || in(ifh::GIVEN_GASKET_WIDTH) > 0) {
            B_EMIT_MESSAGE(kMsgGasketNarrow, msg::WARNING, j.nmin, j.width);
            break;
        }
        // A wider gasket changes G, the loads and the bore, so the whole bolt search runs again
        // with it.
        j.width += RC(2);
        if (j.width > 3 * lf) B_EMIT_MESSAGE(kMsgGasketGrown, msg::WARNING, j.width, 0);
        if (widen + 1 == kLayoutBound)
            B_EMIT_MESSAGE(kMsgFlangeBound, msg::LIMIT, j.width, static_cast<float>(kLayoutBound));
    }
    // Must follow the search, since it needs the final Am and Ab and the possibly raised Sa.
    j.w = flange_design_bolt_load(j.am, j.ab, sa, s.seating_rule == 2);
    j.valid = j.g > 0 && j.a > 0;

    // Guide ring of a spiral-wound gasket by the gasket outside diameter.
    const int gasket = trunc_to_int(gmat);
    if (gasket == 1383 || gasket == 1384 || gasket == 1388) {
        const float od_in = j.gasket_od / lf;
        // The limits are in table units and exclusive: 30 takes 0.5 and a ring outside diameter of
        // 31, while exactly 24 takes 0.4375.
        j.guide_width = (od_in > 70   ? 0.75f
                         : od_in > 50 ? 0.625f
                         : od_in > 24 ? 0.5f
                         : od_in > 10 ? 0.4375f
                                      : 0.375f) *
                        lf;
        if (X(1616) > 0 && trunc_to_int(in(ifh::CODE_SELECTOR)) < 2) j.guide_width = X(1616);
        j.guide_od = j.gasket_od + 2 * j.guide_width;
    }

    // Gasket stress under Ab Sa and the assembly bolt stress with its
    // gasket, bolt and flange limits (design pass).
    if (s.pass == 0 && j.valid) {
        B_GASKET_STRESS(j.gasket_id, j.gasket_od, j.ab, sa, 0, kPi6, gmat, 0, j.gasket_clearance,
                        j.gasket_stress);
        GasketLimitArgs g;
        // Assembly stress window of 40 to 70 percent of the bolt room yield: 105000 gives 42000 to
        // 73500.
        g.sb_max = 0.7f * cell::bolting_room_yield(comp::BODY_BOLTING_FIRST + 1);
        g.sb_min = 0.4f * cell::bolting_room_yield(comp::BODY_BOLTING_FIRST + 1);
        g.ab = j.ab;
        g.ag = gasket_contact_area(j.width, j.g, j.rib_length, j.rib_width);
        g.d = j.d;
        g.ar = j.root;
        g.n = j.n;
        g.comp = 18;
        g.gasket = gmat;
        g.sf_max = 2.0f * material_header_word(in(ifh::FLANGE_MAT), 20);
        g.thickness = gt;
        g.diameter = j.gasket_id;
        g.p = p;
        if (j.n * j.root > 0) B_GASKET_STRESS_LIMITS(g);
    }
    // Stored last so that the flange record holds the stresses the layout ended with, including
    // any raised for a given layout.
    XFL(xfl::SB) = sb;
    XFL(xfl::SA) = sa;
    return j;
}

}  // namespace hx
