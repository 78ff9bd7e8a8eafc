/*
 * Runs the tube layout and carries its figures back into the Master Array. B_BUNDLE_LAYOUT gathers
 * the nozzles and arguments, calls B_TUBLAY and stores the baffle record; the tube count, cuts,
 * outline and U-bend schedule are then read from the tublay words, row table and write buffer. The
 * filled-in values next go to the outside layout component, whose answers may replace the outline
 * and tube count, so the closing count check comes last. The largest bend diameter and the inlet
 * diameters persist in bundle_memory between calls.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "data/input_vector.h"
#include "entry/results_writer.h"
#include "parts/bundle/baffle_layout_record.h"
#include "parts/bundle/bundle_driver.h"
#include "parts/bundle/layout_records.h"
#include "parts/bundle/ubend_schedule.h"
#include "parts/shells/thickness_rounding.h"
#include "platform/layout/layout_component.h"
#include "run/messages.h"
#include "run/record_store.h"
#include "run/run_services.h"
#include "util/float_to_int.h"
#include "util/round_to_step.h"

namespace hx {

namespace {

// The default wall of a shell nozzle by its outside diameter.
float default_nozzle_wall(float od, bool inches) {
    // The limits are inclusive: a 2.5 in nozzle gets 0.1875 in and a 2.625 in one 0.25 in. The
    // second line is the same kind of table in millimetres.
    if (inches) return od <= 1.0f ? 0.125f : od <= 2.5f ? 0.1875f : od <= 6.0f ? 0.25f : 0.375f;
    return od <= 25 ? 3.0f : od <= 65 ? 5.0f : od <= 150 ? 7.0f : 13.0f;
}

// Only exact quarter turns have their own code; 0 and angles in between, such as 45, come out as
// 1. A full 360 gives 5 and so stays distinct from 0.
int64_t orientation_code(float angle) {
    if (angle == 90) return 2;
    if (angle == 180) return 3;
    if (angle == 270) return 4;
    if (angle == 360) return 5;
    return 1;
}

// One nozzle as the layout component receives it: side 1 is the inlet and 2 the outlet, and orient
// is a code from orientation_code. A wall of 0 means the inside diameter was given directly and no
// wall was looked up.
struct BundleNozzle {
    float side = 0, orient = 0, id = 0, wall = 0;
};

// Shell nozzles facing the bundle (location code strictly between 2.5 and
// 7.5): the inlet outside diameter for the impingement plate, the exported
// inlet and outlet orientations and inside diameters and, for the first
// ten nozzles, the list handed to the layout component.
float scan_shell_nozzles(int first, int last, bool listed, std::vector<BundleNozzle>& list,
                         bool& found) {
    LAYOUT_EXPORT& ex = engine().layout_export;
    const bool inches = RC(rc::REPORT_UNITS) <= 1;
    float inlet_od = 0;
    bool inlet_given = false;
    for (int i = first; i <= last; ++i) {
        if (!(ZNO(i) > 2.5f && ZNO(i) < 7.5f)) continue;
        // Where the input names no side, the first such nozzle of the listed range becomes the
        // inlet and later ones outlets. In the unlisted range a side of 0 stays 0, and the nozzle
        // adds nothing.
        int side = trunc_to_int(ZDIMC(i));
        if (side == 0 && listed) {
            side = inlet_given ? 2 : 1;
            inlet_given = true;
        }
        if (listed) {
            BundleNozzle n;
            n.side = static_cast<float>(side);
            n.orient = static_cast<float>(orientation_code(ZDIMB(i)));
            // An inside diameter in A(17) is preferred. Otherwise it follows from the wall, given
            // or default: 6.625 in outside without a wall takes 0.375 in and leaves 5.875 in.
            n.id = A(17, i);
            if (n.id <= 0) {
                const float t = ZTKS(i);
                n.wall = t > 0 ? t : default_nozzle_wall(ZOD(i), inches);
                n.id = ZOD(i) - 2 * n.wall;
            }
            // The list stops at ten, but a nozzle past that still counts for the inlet diameter
            // and the exported values below.
            if (list.size() < 10) list.push_back(n);
        }
        // With several inlets the last one scanned supplies the diameter. The flag lets the caller
        // keep its earlier value when the range holds no inlet.
        if (side == 1) {
            inlet_od = ZOD(i);
            found = true;
        }
        // The exported orientation is the angle in whole degrees, not the 1 to 5 code of the list.
        // Both scans write the same fields, so an inlet or outlet of the second range replaces one
        // from the first.
        if (side == 1 || side == 2) {
            const float inside = ZOD(i) - 2 * ZTKS(i);
            const auto orient = static_cast<int64_t>(trunc_to_int(ZDIMB(i)));
            if (side == 1) {
                ex.shell_inlet_orient = orient;
                ex.shell_inlet_id = inside;
            } else {
                ex.shell_outlet_orient = orient;
                ex.shell_outlet_id = inside;
            }
        }
    }
    return inlet_od;
}

// The U-bend schedule of the rows that hold tubes.
void ubend_schedule_of_layout(float passes, float umin) {
    // The row table and tublay words come from B_TUBLAY, so this must run after it. A row without
    // tubes is left out of all four vectors together, which keeps an index pointing at the same
    // row in each.
    const LAYOUT_ROWS& rows = engine().layout_rows;
    std::vector<float> x0, y;
    std::vector<int32_t> half, tubes;
    for (int i = 1; i <= kLayoutRows; ++i) {
        if (rows.row_tubes(i) <= 0) continue;
        x0.push_back(rows.row_x(i));
        y.push_back(rows.row_y(i));
        half.push_back(rows.row_int(i));
        tubes.push_back(rows.row_tubes(i));
    }
    const TUBLAY_STATE& s = engine().tublay;
    B_UBEND_SCHEDULE(x0, y, half, tubes, s.word(tl::LaneHalfX), s.word(tl::XPitch), passes, umin,
                     ZDIMB(comp::TUBES));
}

// The baffle hole allowance handed to the layout component (TEMA RCB-4.2).
float baffle_hole_allowance(float u) {
    // Types 7 and 8 use the space between neighbouring tubes, pitch less tube diameter, reduced by
    // a strip of 0.0625 in, or 0.1172 in for tubes over 0.8 in. A pitch of 1.0 in with 0.75 in
    // tubes gives 0.1875 in.
    const float baffle_type = engine().tublay.word(tl::BaffleType);
    if (baffle_type == 7 || baffle_type == 8)
        return ZDIMA(comp::TUBES) - (ZOD(comp::TUBES) <= 0.8f * u ? 0.0625f : 0.1172f) * u -
               ZOD(comp::TUBES);
    if (baffle_type == 6) return 0;
    // The span counts as two baffle spacings. A 0.75 in tube at 18 in spacing spans exactly 36 in
    // and gets 1/32 in; at 20 in the span is 40 in and the closer 1/64 in applies.
    if (ZOD(comp::TUBES) >= 1.26f * u || 2 * ZDIME(comp::BAFFLES) <= 36 * u) return 0.03125f * u;
    return 0.015625f * u;
}

// Reads tublay words and baffle cuts that are complete only after B_TUBLAY and the read-back in
// B_BUNDLE_LAYOUT; an earlier call would pass on old values.
void fill_layout_input(const std::vector<BundleNozzle>& nozzles, float ubend, float u) {
    LAYOUT_INPUT& in = engine().layout_input;
    const TUBLAY_STATE& s = engine().tublay;
    int slot = 1;
    for (const BundleNozzle& n : nozzles) {
        // A nozzle without a positive side takes no slot, and at most three slots are filled, so
        // the first three usable nozzles in component order go in.
        if (n.side <= 0) continue;
        if (slot > 3) break;
        in.nozzle_side(slot) = trunc_to_int(n.side);
        in.nozzle_orient(slot) = trunc_to_int(n.orient);
        in.nozzle_id(slot) = n.id;
        in.nozzle_wall(slot) = n.wall;
        ++slot;
    }
    in.general_class = ZMAT(comp::GENERAL_CODES);
    in.item_201 = X(201);
    in.bundle_type = X(202);
    in.shell_wall = ZTKS(comp::SHELL);
    in.kettle_id = ZOD(comp::KETTLE_CYLINDER) - 2 * ZTKS(comp::KETTLE_CYLINDER);
    in.kettle_od = ZOD(comp::KETTLE_CYLINDER);
    in.tube_type = trunc_to_int(ZTYP(comp::TUBES));
    in.baffle_kind = ZTYP(comp::BAFFLES) == 5 ? 2 : 1;
    // X(1169) overrides X(1167) only when it is exactly 2.
    in.centring = trunc_to_int(X(1169) == 2 ? X(1169) : X(1167));
    in.item_1150 = trunc_to_int(X(1150));
    if (X(202) == 7 && in.u_tube < 1) in.u_tube = 1;
    in.top_limit = ZDIMA(comp::IMPINGEMENT_PLATE);
    in.side_limit1 = ZDIMC(comp::IMPINGEMENT_PLATE);
    in.side_limit2 = ZDIMC(comp::IMPINGEMENT_PLATE);
    in.bottom_limit = ZDIMB(comp::IMPINGEMENT_PLATE);
    in.shell_otl_gap = ZDIMH(comp::SHELL) - ZDIMI(comp::TUBES);
    in.lane_width = s.word(tl::LaneWidth);
    // One field serves two purposes: the bend diameter when there is one, otherwise the lane
    // width.
    in.lane_or_bend_diam = ubend > 0 ? ubend : s.word(tl::LaneWidth);
    in.cut_orient = ZDIMA(comp::BAFFLES);
    in.baffle_spacing = ZDIME(comp::BAFFLES);
    in.baffle_thick = ZTKS(comp::BAFFLES);
    in.baffle_clearance = ZDIMH(comp::SHELL) - ZOD(comp::BAFFLES);
    in.baffle_hole_allow = baffle_hole_allowance(u);
    // Double segmental baffles cross the two cuts, ZDIMC going first and ZDIMB second. For other
    // types the first value is ZDIMB, and cut_value2 is left as it is.
    const bool double_segmental = s.word(tl::BaffleType) == 2;
    in.cut_value1 = double_segmental ? ZDIMC(comp::BAFFLES) : ZDIMB(comp::BAFFLES);
    if (double_segmental) in.cut_value2 = ZDIMB(comp::BAFFLES);
    // An unset item 1170 is sent as 0, whereas the three items after it leave the block's present
    // value alone.
    in.item_1170 = X(1170) > 0 ? trunc_to_int(X(1170)) : 0;
    if (X(1171) > 0) in.item_1171 = trunc_to_int(X(1171));
    if (X(1172) > 0) in.item_1172 = trunc_to_int(X(1172));
    if (X(1173) > 0) in.item_1173 = trunc_to_int(X(1173));
}

// The outside layout component: its records, the existing-layout question
// and, when needed, the layout it creates; its outline, tube count and
// bundle area replace the engine's own where it gives them.
void outside_layout_component(int64_t layout_source) {
    BUNDLE_MEMORY& m = engine().bundle_memory;
    LayoutScalars sc;
    sc.unit_system = trunc_to_int(RC(rc::REPORT_UNITS));
    sc.tube_count = trunc_to_int(ZNO(comp::TUBES));
    sc.tie_rod_count = trunc_to_int(ZNO(comp::TIE_RODS));
    sc.seal_pairs = X(1177) > 0 ? trunc_to_int(X(1177)) : 0;
    sc.tie_rod_diameter = ZOD(comp::TIE_RODS);
    sc.spacer_diameter = ZOD(comp::SPACERS);
    sc.item_136 = X(136);
    sc.item_250 = X(250);
    sc.item_135 = X(135);
    B_LAYOUT_RECORDS(sc);
    unset_empty_record_words();

    // The host's existing layout stands unless the component says it has
    // none; a component that cannot be loaded leaves the engine's own
    // layout, with a console line when the host offered a component.
    call_get_existing_layout(&m.existing_layout_flag);
    const bool host_layout = engine().layout_host.layout_word != 0;
    if (host_layout && m.existing_layout_flag != 0.0f) return;
    // Marking the answer words unset beforehand lets the tests below tell a value the component
    // supplied from one it left alone.
    for (int n = 1; n <= 20; ++n) m.record7(n) = kUnset;
    const int32_t result =
        call_create_tube_layout(&m.record1(1), &m.record2(1), &m.record3(1), &m.record4(1),
                                &m.record5(1), &m.record6(1), &m.record7(1), m.record8);
    if (result < 0) {
        if (engine().entry.layout_context_set)
            SEND_HOST_LINE(" B_BUNDLE - " + layout_component_problem().substr(0, 66));
        return;
    }
    // The component's count replaces the engine's only for layout source 1 with X(1134) at 0. With
    // source 1 and X(1134) set, the count stays and a difference is reported by the closing check
    // of B_BUNDLE_LAYOUT.
    const float count = m.record7(14);
    if (X(200) == 1 && X(1134) == 0 && count > kUnset) ZNO(comp::TUBES) = count;
    const float outline = m.record7(4);
    if (outline > kUnset && layout_source == 1) {
        // The answers are in metres, and the factor turns them into inches or millimetres; the
        // area takes it twice. So 0.02 becomes 0.787 in or 20 mm, and an area of 0.5 becomes 775
        // square inches. The tublay word and the Master Array are set together so that they agree.
        const float f = RC(rc::REPORT_UNITS) <= 1 ? 39.37008f : 1000.0f;
        engine().tublay.word(tl::OutlineHydDiam) = outline * f;
        ZDIMF(comp::TUBES) = outline * f;
        if (m.record7(19) > kUnset) A(29, comp::TUBES) = m.record7(19) * f * f;
        if (m.record7(20) > kUnset) A(30, comp::TUBES) = m.record7(20) * f;
    }
}

}  // namespace

// The argument block is read again after B_TUBLAY, for the bend diameter and the seal pairs. c1
// serves only as the last fallback for the stored baffle cut.
void B_BUNDLE_LAYOUT(TubeLayoutArgs& a, float umin, float c1, float given_otl) {
    BUNDLE_MEMORY& m = engine().bundle_memory;
    TUBLAY_STATE& s = engine().tublay;
    const float u = RC(rc::LENGTH_FACTOR) > 0 ? RC(rc::LENGTH_FACTOR) : 1.0f;
    const auto layout_source = static_cast<int64_t>(trunc_to_int(X(200)));

    // Shell nozzles facing the bundle.
    std::vector<BundleNozzle> nozzles;
    // An inlet diameter is stored only when its scan found an inlet; otherwise the value already
    // in bundle memory goes to the layout.
    bool found_a = false, found_b = false;
    const float inlet_a = scan_shell_nozzles(61, 70, true, nozzles, found_a);
    std::vector<BundleNozzle> unused;
    const float inlet_b = scan_shell_nozzles(71, 80, false, unused, found_b);
    if (found_a) m.inlet_od_a = inlet_a;
    if (found_b) m.inlet_od_b = inlet_b;

    // The layout's arguments.
    a.mode = 3;
    a.unit_system = RC(rc::REPORT_UNITS) > 0 ? RC(rc::REPORT_UNITS) : RC(rc::UNIT_SYSTEM);
    // Dividing by ten and truncating leaves the class of a two-digit type: 52 gives 5.
    a.front_class = static_cast<float>(trunc_to_int(ZTYP(comp::SHELL) / 10));
    a.rear_class = static_cast<float>(trunc_to_int(ZTYP(comp::REAR_HEAD_CYLINDER) / 10));
    a.standard = ZMAT(comp::GENERAL_CODES);
    a.shell_id = ZDIMH(comp::SHELL);
    a.otl = ZDIMI(comp::TUBES);
    a.tube_od = ZOD(comp::TUBES);
    a.pitch = ZDIMA(comp::TUBES);
    a.pattern = ZDIMC(comp::TUBES);
    a.passes = std::min(16.0f, ZDIMC(comp::TUBE_SIDE));
    a.arrangement = ZTYP(comp::FRONT_PASS_PLATE);
    a.baffle_type = ZTYP(comp::BAFFLES);
    a.cut_orientation = ZDIMA(comp::BAFFLES);
    a.baffle_od = ZOD(comp::BAFFLES);
    a.side_clearance = ZDIMC(comp::IMPINGEMENT_PLATE);
    a.top_clearance = ZDIMA(comp::IMPINGEMENT_PLATE);
    a.bottom_clearance = ZDIMB(comp::IMPINGEMENT_PLATE);
    // The bend diameter only grows: the minimum, the remembered value and, after B_TUBLAY, the
    // layout's own are compared and the largest is kept, so a repeated pass cannot shrink the
    // bends.
    m.ubend_diameter = std::max(m.ubend_diameter, umin);
    a.ubend_diameter = m.ubend_diameter;
    a.baffle_clearance = ZDIMH(comp::SHELL) - ZOD(comp::BAFFLES);
    a.tie_rod_diameter = ZOD(comp::TIE_RODS);
    a.spacer_diameter = ZOD(comp::SPACERS);
    a.required_tubes = ZNO(comp::TUBES);
    a.balance_tolerance = ZDIMJ(comp::BAFFLES);
    a.row_parity = X(183);
    a.centring = X(1167);
    a.tie_rod_count = ZNO(comp::TIE_RODS);
    a.seal_pairs = X(1177) > 0 ? X(1177) : 0.0f;
    // Given pairs are doubled into strips and override the stored number. Without them the number
    // is set after the layout, and only if still unset.
    if (X(1177) > 0) ZNO(comp::SEALING_STRIPS) = 2 * X(1177);
    a.inlet_od_a = m.inlet_od_a;
    a.inlet_od_b = m.inlet_od_b;
    a.imp_type = X(1155);
    a.imp_margin = X(136);
    a.imp_diameter = X(248);
    a.imp_length = X(249);
    a.imp_width = X(250);
    a.imp_thickness = X(135);
    a.imp_distance = X(134);
    float partition_material = ZMAT(comp::FRONT_PASS_PLATE);
    // The pass plate's material decides the category. With no plate, or no category for it, the
    // front channel's material stands in, from the cylinder if present and else the cover.
    float category = partition_material > 0 ? bundle_material_category(partition_material) : 0.0f;
    if (category <= 0)
        category = bundle_material_category(ZMAT(comp::FRONT_HEAD_CYLINDER) > 0
                                                ? ZMAT(comp::FRONT_HEAD_CYLINDER)
                                                : ZMAT(comp::FRONT_COVER));
    a.alloy_lane_reduction = category > 2 ? 0.125f : 0.0f;

    if (ZDIMC(comp::TUBES) == 4 && X(381) != 2) {
        RC(rc::ICOMP) = 38;
        B_EMIT_MESSAGE(827, msg::NOTE, 0, 0);
    }
    B_TUBLAY(a);
    if (a.ubend_diameter > m.ubend_diameter) m.ubend_diameter = a.ubend_diameter;
    // The rows are those B_TUBLAY has just laid out, and the bend diameter is the one brought up
    // to date on the line above. A umin of 0 marks a rear head without U-bends.
    if (umin > 0) ubend_schedule_of_layout(a.passes, m.ubend_diameter);

    int64_t not_stored = 0;
    // Stores the baffle record under component 39. The outline and lane figures are read further
    // down from the same write buffer, so a step added in between must not refill it.
    DSKIO(2, 1, 2, 39, not_stored);

    if (ZNO(comp::SEALING_STRIPS) <= 0) ZNO(comp::SEALING_STRIPS) = 2 * a.seal_pairs;

    // Tube count.
    const float layout_tubes = s.word(tl::TubeNumForAll);
    // An unset count comes from X(3981) for layout source 1. Otherwise the grid total is used when
    // it is at least 1 and below the layout's count: 196 on the grid against 200 gives 196.
    if (ZNO(comp::TUBES) <= 0) {
        const auto grid_total = static_cast<float>(engine().tube_grid.total);
        if (layout_source == 1)
            ZNO(comp::TUBES) = X(3981);
        else if (grid_total >= 1 && grid_total < layout_tubes)
            ZNO(comp::TUBES) = grid_total;
        else
            ZNO(comp::TUBES) = layout_tubes;
    }
    // A requested count larger than the layout holds is kept and only warned about. From 4 passes
    // up the warning comes for every layout source; below that, source 1 stays silent.
    if (ZNO(comp::TUBES) > layout_tubes && layout_tubes > 0) {
        RC(rc::ICOMP) = 38;
        if (a.passes >= 4)
            B_EMIT_MESSAGE(756, msg::WARNING, ZNO(comp::TUBES), layout_tubes);
        else if (layout_source != 1)
            B_EMIT_MESSAGE(152, msg::WARNING, ZNO(comp::TUBES), layout_tubes);
    }

    // Values back from the layout.
    const RecordBuffers& w = engine().records.write;
    ZDIME(comp::TUBES) = s.word(tl::UBendLength);
    ZDIMF(comp::TUBES) = s.word(tl::OutlineHydDiam);
    A(29, comp::TUBES) = w.word(bflr::OUTLINE_AREA);
    A(30, comp::TUBES) = w.word(bflr::OUTLINE_PERIMETER);
    A(28, comp::TUBES) = s.word(tl::UBendMaxRadius);
    // Cuts are stored as percentages while the layout works in fractions, so 0.25 becomes 25. The
    // second test catches a layout cut of zero and falls back on c1; a cut already given passes
    // both tests unchanged.
    if (ZDIMB(comp::BAFFLES) <= 0) ZDIMB(comp::BAFFLES) = 100 * s.word(tl::CutFraction1);
    if (ZDIMB(comp::BAFFLES) <= 0) ZDIMB(comp::BAFFLES) = 100 * c1;
    if (ZDIMC(comp::BAFFLES) <= 0) ZDIMC(comp::BAFFLES) = 100 * s.word(tl::CutFraction2);
    if (ZDIMG(comp::BAFFLES) <= 0) ZDIMG(comp::BAFFLES) = 100 * s.word(tl::CutFraction3);
    if (cell::untubed_segment_height() <= 0)
        cell::untubed_segment_height() = std::max(
            {s.word(tl::TopClearance), s.word(tl::BottomClearance), s.word(tl::SideClearance)});

    // Floating-head ring.
    if (ZTKS(comp::TUBE_SIDE) == 4 && ZTYP(comp::KETTLE_WEIR) != -1) {
        RC(rc::ICOMP) = 46;
        // The material is settled first because the thickness rounding below depends on it. Given
        // sizes take precedence; otherwise the outside diameter is the cylinder's inside diameter,
        // and ZNO is the outer tube limit plus one inch, rounded.
        if (ZMAT(comp::KETTLE_WEIR) <= 0) ZMAT(comp::KETTLE_WEIR) = ZMAT(comp::BAFFLES);
        ZOD(comp::KETTLE_WEIR) =
            X(1425) > 0 ? X(1425) : ZOD(comp::KETTLE_CYLINDER) - 2 * ZTKS(comp::KETTLE_CYLINDER);
        ZTKS(comp::KETTLE_WEIR) =
            X(1402) > 0 ? X(1402)
                        : B_ROUND_THICKNESS(m.min_baffle_thickness, 1, ZMAT(comp::KETTLE_WEIR));
        ZNO(comp::KETTLE_WEIR) =
            X(1403) > 0 ? X(1403) : B_ROUND_TO_STEP(ZDIMI(comp::TUBES) + u, 1, RC(1));
    }
    ZDIMH(comp::BAFFLES) = w.word(bflr::OUTLINE_AREA_COPY);
    // A single-pass bundle has no pass lane, so its distance is stored as 0.
    ZDIMJ(comp::TUBES) = ZDIMC(comp::TUBE_SIDE) > 1 ? s.word(tl::LaneCentreDist) : 0.0f;
    cell::pass_lane_width() = w.word(bflr::PASS_LANE_WIDTH);

    // The given OTL against the standard one.
    if (ZTKS(comp::TUBE_SIDE) != 5) {
        const float tol = RC(rc::UNIT_SYSTEM) <= 1 ? 0.01f : 1.0f;
        // given_otl is the value at entry, since ZDIMI may by now hold the standard limit. In
        // inches, 23.5 given against a standard of 23.25 warns, while 23.255 lies within the 0.01
        // tolerance. A smaller given limit does not warn.
        if (m.standard_otl > 0 && m.standard_otl < given_otl &&
            std::fabs(given_otl - m.standard_otl) > tol) {
            RC(rc::ICOMP) = 38;
            B_EMIT_MESSAGE(177, msg::WARNING, given_otl, m.standard_otl);
        }
    }

    // This follows the read-back so that the component receives the finished cuts and diameters.
    // Its answers can then overwrite the outline figures set above; in the reverse order the
    // read-back would replace them.
    fill_layout_input(nozzles, m.ubend_diameter, u);
    outside_layout_component(layout_source);

    // Impingement plate: its length is ZDIMF(comp::IMPINGEMENT_PLATE), its width
    // ZDIME(comp::IMPINGEMENT_PLATE).
    write_result_real("ImpPltDiam", ZOD(comp::IMPINGEMENT_PLATE));
    write_result_real("ImpPltTks", ZTKS(comp::IMPINGEMENT_PLATE));
    write_result_real("ImpPltLeng", ZDIMF(comp::IMPINGEMENT_PLATE));
    write_result_real("ImpPltWidth", ZDIME(comp::IMPINGEMENT_PLATE));

    if (layout_source == 1) {
        // The component's own count is the expected one when it supplied it, else X(3981). An
        // expected value not above kUnset raises no warning.
        const float expected = m.record7(14) > kUnset ? m.record7(14) : X(3981);
        if (ZNO(comp::TUBES) != expected && expected > kUnset) {
            RC(rc::ICOMP) = 38;
            B_EMIT_MESSAGE(954, msg::WARNING, ZNO(comp::TUBES), expected);
        }
    }
}

}  // namespace hx
