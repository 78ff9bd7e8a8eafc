/*
 * Writes the body-flange results and the cylinder, baffle and tube-layout results. The flange half
 * turns positions 1 to 7 into flange, bolting and gasket components, gathers their dimensions into
 * zeroed arrays and converts type numbers into report codes. The layout half first closes the gaps
 * in the shared tube-row table and then writes from that table and from the layout state. That
 * compaction changes engine state, so whatever reads the tube rows afterwards sees the shortened
 * table.
 */
#include "host/export_geometry.h"

#include <algorithm>
#include <array>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "entry/results_writer.h"
#include "host/export_common.h"

namespace hx {

namespace xport {

namespace {

// Positions of the seven body flanges in the flange arrays.
constexpr std::array<int64_t, 7> kFlangeNormal = {19, 17, 21, 22, 18, 20, 23};
// The flange, bolting and gasket tables are read with the same index, so their entries must stay
// in step. Position 1 is flange 19 with bolting 103 and gasket 33; positions 2 and 3 share bolting
// 101 but have gaskets 31 and 35.
constexpr std::array<int64_t, 7> kBoltingNormal = {103, 101, 101, 105, 102, 104, 105};
constexpr std::array<int64_t, 7> kGasketNormal = {33, 31, 35, 36, 32, 34, 36};
// Without a tube side the tubesheet joints share their bolting and gaskets.
constexpr std::array<int64_t, 7> kBoltingNoTubeSide = {103, 101, 101, 102, 102, 104, 105};
// Only positions 3 and 4 differ from the normal tables: they take gaskets 31 and 32, and position
// 4 takes bolting 102 in place of 105.
constexpr std::array<int64_t, 7> kGasketNoTubeSide = {33, 31, 31, 32, 32, 34, 36};
// Rear head types 41 to 43: the packing-box flange 27 and the gland 29 take
// positions 4 and 5.
constexpr std::array<int64_t, 7> kFlangePacked = {19, 17, 21, 27, 29, 20, 23};
// The packing-box flange and the gland are clamped by one joint, so positions 4 and 5 both point
// to bolting 105 and gasket 36.
constexpr std::array<int64_t, 7> kBoltingPacked = {103, 101, 101, 105, 105, 104, 105};
constexpr std::array<int64_t, 7> kGasketPacked = {33, 31, 35, 36, 36, 34, 36};

bool packed_rear(float rear_cylinder_type) {
    return rear_cylinder_type >= 41.0f && rear_cylinder_type <= 43.0f;
}

// The cell of component k in column c, for a component index that may run
// past 200 into the next column (as the flange inside diameter of the joint
// design does: column 16 of e + 174).
float cell_past_column(int c, int64_t k) {
    // Flange 26 reaches index 200, the last in its column, while flange 27 gives 201 and runs
    // over.
    return MCELL(master_cell_number(c, k));
}

}  // namespace

// A position outside 1 to 7 is held to the nearer end. Packed rear heads return first, so neither
// the rear-type nor the kind 5 adjustment touches their table entries.
FlangePosition body_flange_position(int p, float rear_cylinder_type, float equipment_kind) {
    const auto i = static_cast<std::size_t>(std::clamp(p, 1, 7) - 1);
    if (packed_rear(rear_cylinder_type))
        return {kFlangePacked[i], kBoltingPacked[i], kGasketPacked[i]};
    FlangePosition pos{kFlangeNormal[i], kBoltingNormal[i], kGasketNormal[i]};
    // For rear types between 80 and 90, limits excluded, flange 22 is bolted by 102, the set that
    // position 5 uses, instead of 105.
    if (pos.flange == 22 && rear_cylinder_type > 80.0f && rear_cylinder_type < 90.0f)
        pos.bolting = 102;
    if (equipment_kind == 5.0f) {
        pos.bolting = kBoltingNoTubeSide[i];
        pos.gasket = kGasketNoTubeSide[i];
    }
    return pos;
}

// The tests run in order, so 0 must be caught before the range up to 17. For example 15 gives 1,
// 22 gives 2, 32 gives 3 and 41 gives 4.
int64_t flange_type_code(float t) {
    int64_t code = 0;
    if (t == 0.0f)
        code = 0;
    else if (t <= 17.0f || t == 51.0f)
        code = 1;
    else if (t == 21.0f || t == 22.0f || t == 23.0f || t == 52.0f)
        code = 2;
    else if (t == 31.0f || t == 32.0f || t == 53.0f)
        code = 3;
    else
        code = 4;
    // Types 27 and 29 have fallen through to code 4 above and are given their own codes here.
    if (t == 27.0f) code = 5;
    if (t == 29.0f) code = 6;
    return code;
}

// Type 0, no flange, falls in the first range and gives 0. Type 15 gives 1 and type 52 gives 2,
// while 27 and 29 would give 1 and are set back to 0.
int64_t flange_standard_code(float t) {
    int64_t code = 0;
    if (t <= 10.0f)
        code = 0;
    else if (t <= 50.0f)
        code = 1;
    else
        code = 2;
    if (t == 27.0f || t == 29.0f) code = 0;
    return code;
}

void compact_tube_rows() {
    TUBE_LOC_EXPORT& rows = engine().tube_loc;
    const int64_t n = std::clamp<int64_t>(rows.row_count, 0, kLayoutRows);
    rows.row_count = n;
    int64_t z = 0;
    for (int64_t r = 1; r <= n; ++r)
        if (rows.tubes(r) == 0) ++z;
    if (n < 1 || z < 1) return;
    // With n = 10 and z = 4, m is 2: rows 3 to 8 move to 1 to 6 and the count becomes 6. An odd z
    // puts the extra empty row behind, so z = 3 skips one row in front.
    const int64_t m = z / 2;
    // Each source row lies at or after its target, so copying upwards reads a row before it is
    // overwritten. Rows past the new count keep old values, so readers must stop at row_count.
    for (int64_t r = 1; r <= n - z; ++r) {
        rows.x(r) = rows.x(m + r);
        rows.y(r) = rows.y(m + r);
        rows.tubes(r) = rows.tubes(m + r);
    }
    rows.row_count = n - z;
}

}  // namespace xport

// Body flanges, positions 1 to 7. Every array starts at 0 in every call, so
// a position whose flange does not exist in this run reports 0.
void B_EXPORT_FLANGE_GEOM() {
    using xport::body_flange_position;
    const float rear_type = ZTYP(comp::REAR_HEAD_CYLINDER);
    const bool packed = xport::packed_rear(rear_type);
    const bool option3 = xport::int_part(RC(rc::CODE_OPTION)) == 3;

    std::array<float, 7> od{}, id{}, bolt_circle{}, bolt_dia{}, bolt_num{}, gasket_od{},
        gasket_width{}, gasket_tks{}, calc_tks{}, overlay{}, recess{}, actual_tks{}, lap_ring_od{},
        hub_len{}, hub_slope{}, hub_g0{}, hub_g1{}, weld_height{};
    std::array<int64_t, 7> type_code{}, standard_code{};

    for (int p = 1; p <= 7; ++p) {
        const auto i = static_cast<std::size_t>(p - 1);
        // Here e is the flange, h its bolting and g its gasket.
        const auto [e, h, g] = body_flange_position(p, rear_type, ZTKS(comp::TUBE_SIDE));
        if (!(ZMAT(e) > 0)) continue;
        const int64_t t = xport::int_part(ZTYP(e));
        od[i] = ZOD(e);
        // Read for each existing flange, though only some types use it: the type decides first,
        // and for types not listed the component decides, with 27 and 29 taking ZDIMA.
        const float joint_id = xport::cell_past_column(16, e + 174);
        if ((t >= 11 && t <= 15) || t == 41 || t == 42)
            id[i] = joint_id;
        else if ((t >= 16 && t <= 20) || t == 24 || t == 31 || t == 32)
            id[i] = ZDIMA(e);
        else
            id[i] = e <= 26 ? joint_id : ZDIMA(e);
        bolt_circle[i] = ZDIMA(h);
        bolt_dia[i] = ZOD(h);
        bolt_num[i] = ZNO(h);
        gasket_od[i] = ZOD(g);
        gasket_width[i] = ZDIMA(g);
        gasket_tks[i] = ZTKS(g);
        calc_tks[i] = ZDIMI(e);
        overlay[i] = ZDIMF(e);
        recess[i] = ZDIMB(e);
        // Flanges 27 and 29 keep their actual thickness in cells of their own instead of ZTKS.
        actual_tks[i] = e == 27   ? cell::packing_box_flange_actual_thickness()
                        : e == 29 ? ZDIMA(comp::FLANGE_JOINT_VALUES_FIRST + 3)
                                  : ZTKS(e);
        lap_ring_od[i] = ZOD(e + 90);
        // With a packed rear head only flanges 17 and 21 report a hub; the others leave these four
        // entries at 0.
        if (!packed || e == 17 || e == 21) {
            hub_len[i] = ZDIMC(e);
            hub_slope[i] = ZDIMG(e);
            hub_g0[i] = A(30, e);
            hub_g1[i] = A(31, e);
        }
        // Must follow the block above, because option 3 replaces hub length and slope, even for
        // packed heads. The values sit seven components lower, so flange 19 reads component 12.
        // The g0 and g1 thicknesses are not replaced.
        if (option3) {
            hub_len[i] = ZDIMI(e - 7);
            hub_slope[i] = ZDIMJ(e - 7);
        }
        const bool no_weld =
            ZTYP(e) > 50.0f || (e == 20 && rear_type > 40.0f && rear_type < 50.0f) || packed;
        weld_height[i] = no_weld ? 0.0f : ZDIME(e);
    }
    // Unlike the loop above, this one does not skip absent flanges: they pass type 0 and get code
    // 0 in both arrays.
    for (int p = 1; p <= 7; ++p) {
        const auto i = static_cast<std::size_t>(p - 1);
        const int64_t e = body_flange_position(p, rear_type, ZTKS(comp::TUBE_SIDE)).flange;
        const float t = ZMAT(e) > 0 ? ZTYP(e) : 0.0f;
        type_code[i] = xport::flange_type_code(t);
        standard_code[i] = xport::flange_standard_code(t);
    }

    write_result_int_array("ArFlgType", type_code, 7);
    write_result_int_array("ArFlgDesStd", standard_code, 7);
    write_result_real_array("ArFlgOD", od, 7);
    write_result_real_array("ArFlgID", id, 7);
    write_result_real_array("ArFlgBoltCir", bolt_circle, 7);
    write_result_real_array("ArFlgBoltDia", bolt_dia, 7);
    write_result_real_array("ArFlgBoltNum", bolt_num, 7);
    write_result_real_array("ArFlgGaskOD", gasket_od, 7);
    write_result_real_array("ArFlgGaskWidth", gasket_width, 7);
    write_result_real_array("ArFlgGaskTks", gasket_tks, 7);
    write_result_real_array("ArFlgCalcTks", calc_tks, 7);
    write_result_real_array("ArFlgOverlay", overlay, 7);
    write_result_real_array("ArFlgRec", recess, 7);
    write_result_real_array("ArFlgActTks", actual_tks, 7);
    write_result_real_array("ArFlgLapJRingOD", lap_ring_od, 7);
    // Option 3 filled these two arrays from other cells, so they go out under other names.
    write_result_real_array(option3 ? "ArFlgHubLenhA-AD" : "ArFlgHubLen", hub_len, 7);
    write_result_real_array(option3 ? "ArFlgHubSF-AD" : "ArFlgHubSl", hub_slope, 7);
    write_result_real_array("ArFlgWeldHeight", weld_height, 7);
    write_result_real("BundleRemSpace", A(19, comp::TUBES));
    write_result_real_array("ArFlgHubThkg0", hub_g0, 7);
    write_result_real_array("ArFlgHubThkg1", hub_g1, 7);
}

namespace {

// Words of the layout state that the export reads: the total tube count and
// the tube-pass arrangement type of the chosen layout.
constexpr int kTubeNumForAllWord = 87;
constexpr int kTubePassLayoutTypeWord = 102;

// Tie rods before the first one whose X and Y are both 0, at most 24.
int32_t tie_rod_count(const LAYOUT_EXPORT& l) {
    // Both coordinates must be 0 to end the list, so a rod on an axis, such as (0, 150), still
    // counts.
    int32_t n = 0;
    while (n < 24 && !(l.tie_rod_x(n + 1) == 0.0f && l.tie_rod_y(n + 1) == 0.0f)) ++n;
    return n;
}

// Sealing strips from strip 1 on whose height is above 0 and whose thickness
// is not 0, stopping at the first that fails, at most 24.
int32_t seal_strip_count(const LAYOUT_EXPORT& l) {
    // A gap ends the count: if strip 3 has no height, strips 4 and later are not written.
    int32_t n = 0;
    while (n < 24 && l.seal_strip_height(n + 1) > 0.0f && l.seal_strip_tks(n + 1) != 0.0f) ++n;
    return n;
}

}  // namespace

void B_EXPORT_BAFFLE_GEOM() {
    write_result_real("ShlCylOD", ZOD(comp::SHELL));
    write_result_real("ShlCylID", ZDIMH(comp::SHELL));
    write_result_real("HdFrCylOD", ZOD(comp::FRONT_HEAD_CYLINDER));
    write_result_real("HdFrCylID", ZDIMH(comp::FRONT_HEAD_CYLINDER));
    write_result_real("HdReCylOD", ZOD(comp::REAR_HEAD_CYLINDER));
    write_result_real("HdReCylID", ZDIMH(comp::REAR_HEAD_CYLINDER));
    write_result_real("BafType", ZTYP(comp::BAFFLES));
    write_result_real("BafOrie", ZDIMA(comp::BAFFLES));

    // Has to run before the row count is read and the lists are written, or empty rows would go
    // out. It also bounds the count, which keeps the narrowing to 32 bits exact.
    xport::compact_tube_rows();
    const TUBE_LOC_EXPORT& rows = engine().tube_loc;
    const auto row_count = static_cast<int32_t>(rows.row_count);
    write_result_real_list("TubeLocX", rows.x.v, row_count);
    write_result_real_list("TubeLocY", rows.y.v, row_count);
    write_result_int_array("TubeNumPerRow", rows.tubes.v, row_count);

    const LAYOUT_EXPORT& l = engine().layout_export;
    write_result_real("TubeToTubeXDist", l.tube_x_distance);
    write_result_real_array("BafCutDistFromCenter", l.baffle_cut.v, 4);
    // One count serves both coordinate lists, so they stay the same length.
    const int32_t tie_rods = tie_rod_count(l);
    write_result_real_list("TieRodLocX", l.tie_rod_x.v, tie_rods);
    write_result_real_list("TieRodLocY", l.tie_rod_y.v, tie_rods);
    write_result_real("TieRodDia", l.tie_rod_diameter);
    write_result_real("SpacerDia", l.spacer_diameter);
    const int32_t strips = seal_strip_count(l);
    write_result_real_list("SealStripAngle", l.seal_strip_angle.v, strips);
    write_result_real_list("SealStripHeight", l.seal_strip_height.v, strips);
    write_result_real_list("SealStripTks", l.seal_strip_tks.v, strips);
    write_result_real_list("SealStripOrient", l.seal_strip_orient.v, strips);
    write_result_real("ShlInletID", l.shell_inlet_id);
    write_result_real("ShlOutletID", l.shell_outlet_id);
    write_result_int_always("ShlInletOrient", static_cast<int32_t>(l.shell_inlet_orient));
    write_result_int_always("ShlOutletOrient", static_cast<int32_t>(l.shell_outlet_orient));
    write_result_real("ImpPlateWidth", l.impingement_width);
    write_result_real("ImpPlateDist", l.impingement_distance);
    write_result_real("ImpPlateTks", l.impingement_thickness);
    write_result_real("ImpPlateLength", l.impingement_length);
    write_result_real("ImpPlateDia", l.impingement_diameter);
    write_result_real("ImpProtType", l.impingement_type);
    // The pass ribs lie between the row groups: G - 1 of them.
    const int64_t ribs = l.group_count > 1 ? std::min<int64_t>(l.group_count - 1, 16) : 0;
    // Four groups give 3 ribs; none or one group gives no list, and more than 17 groups are cut to
    // 16 ribs.
    if (ribs > 0) write_result_real_list("PassRibDist", l.pass_rib.v, static_cast<int32_t>(ribs));
    const TUBLAY_STATE& s = engine().tublay;
    write_result_real("TubePassLoutType", s.word(kTubePassLayoutTypeWord));
    write_result_real("TubeNumForAll", s.word(kTubeNumForAllWord));
}

}  // namespace hx
