// Named cells of the general-data pseudo-components (121..125, 128..132):
// the settings and design data that the input assignment and the change
// codes put into the Master Array. Each accessor returns the cell itself;
// the name under which a value is exported, where it has one, is given in
// brackets.
#pragma once

#include "data/access.h"
#include "data/components.h"

namespace hx::gen {

// --- codes and options (component 123) ---------------------------------------
// Design-code selector, item 2 [DesignCodeSpec].
inline float& design_code_selector() {
    return ZDIMG(comp::GENERAL_CODES);
}
// Minimum-wall class, item 3 (9 stored as 4).
inline float& minimum_wall_class() {
    return ZMAT(comp::GENERAL_CODES);
}
// Item 4 (1 when not given).
inline float& item4_option() {
    return ZDIMH(comp::GENERAL_CODES);
}
// Support kind: 1 horizontal on saddles, 2 vertical (item 209).
inline float& support_kind() {
    return ZDIMC(comp::GENERAL_CODES);
}
// Tubesheet method: 1 ASME pages, 2 TEMA pages, 3 both (item 1023).
inline float& tubesheet_method() {
    return ZDIMI(comp::GENERAL_CODES);
}
// Weights empty, full and of the bundle [WeightEmpty, WeightFull, WeightBund].
inline float& weight_empty() {
    return ZNO(comp::GENERAL_CODES);
}
inline float& weight_full() {
    return ZDIMA(comp::GENERAL_CODES);
}
inline float& weight_bundle() {
    return ZDIMB(comp::GENERAL_CODES);
}

// --- materials and loads (component 122) ---------------------------------------
// Material standard of the default materials (item 20).
inline float& material_standard() {
    return ZDIMG(comp::GENERAL_LOADS);
}
// Wind and seismic moments [WindMoment, SeismicMoment].
inline float& wind_moment() {
    return ZDIMI(comp::GENERAL_LOADS);
}
inline float& seismic_moment() {
    return ZDIMJ(comp::GENERAL_LOADS);
}

// --- the two sides: s = 124 shell side, 125 tube side ---------------------------
inline constexpr int kShellSide = 124;
inline constexpr int kTubeSide = 125;
// Unit system: 1 US customary, 2 SI, 3 metric.
inline float& unit_system() {
    return ZTKS(comp::SHELL_SIDE);
}
// Equipment kind: 1 fixed tubesheets, 2 U-tube, 3 floating head, 4 kettle
// shell with a U-tube or floating bundle, 5 no tube side.
inline float& equipment_kind() {
    return ZTKS(comp::TUBE_SIDE);
}
// Design pressure including the static head.
inline float& design_pressure(int s) {
    return ZTYP(s);
}
// Design temperature [DesTempSS, DesTempTS].
inline float& design_temperature(int s) {
    return ZNO(s);
}
// Test pressure [TestPressSS, TestPressTS].
inline float& test_pressure(int s) {
    return ZMAT(s);
}
// Nozzle rating number [SSNozRatingNum, TSNozRatingNum].
inline float& nozzle_rating(int s) {
    return ZOD(s);
}
// Corrosion allowance [CorAllowSS, CorAllowTS].
inline float& corrosion_allowance(int s) {
    return ZDIMA(s);
}
// Radiography code [RadgrSS, RadgrTS].
inline float& radiography(int s) {
    return ZDIMB(s);
}
// Pass number [PassNumSS, PassNumTS].
inline float& pass_number(int s) {
    return ZDIMC(s);
}
// Mean metal temperature [ShlMeanMetalTemp, TubeMeanMetalTemp].
inline float& mean_metal_temperature(int s) {
    return ZDIMD(s);
}
// Post-weld heat treatment [PostWldHtTrSS, PostWldHtTrTS].
inline float& post_weld_heat_treatment(int s) {
    return ZDIME(s);
}
// Design pressure less the other side's external pressure.
inline float& net_design_pressure(int s) {
    return ZDIMH(s);
}
// External (vacuum) design pressure, ZMAT(129) and ZMAT(130)
// [DesPressVacSS, DesPressVacTS].
inline float& external_pressure(int s) {
    return ZMAT(s + 5);
}
// External-pressure design temperature [VacDesTempSS, VacDesTempTS].
inline float& external_design_temperature(int s) {
    return A(22, s);
}
// Design pressure as entered, array 19 (41) and (42) [DesPressSS, DesPressTS].
inline float& design_pressure_as_entered(int s) {
    return A(19, s - 83);
}
// Static head, array 17 (41) and (42) [DesPressSS_StaticHd, DesPressTS_StaticHd].
inline float& static_head(int s) {
    return A(17, s - 83);
}
// Liquid height over the bottom for the static head of side s, array 18 (41)
// and (42), in the length unit: for a horizontal vessel item 454 (else 455),
// the shell side item 554 (else 555) when given; for a vertical one 1.25 x
// item 1139 (else item 457) on both sides.
inline float& static_head_height(int s) {
    return A(18, s - 83);
}

// Fluid density of side s (array 16 (126) and (127)): the shell side the mean
// of items 172 and 174 (the larger for a kettle, item 203 = 6), the tube side
// the mean of items 173 and 175; 0 takes water. Read by the side pressures
// per unit height, the volumes, the wind and seismic and hydrotest pages.
inline float& fluid_density(int s) {
    return A(16, s + 2);
}

// --- tubesheets (components 126, 129, 130) -------------------------------------
// Tubesheet design and mean metal temperatures [TshDesTemp, TshMeanMetalTemp].
inline float& tubesheet_design_temperature() {
    return ZTYP(comp::SHELL_SIDE_2);
}
inline float& tubesheet_mean_metal_temperature() {
    return ZTYP(comp::TUBE_SIDE_2);
}
// Tubesheet external-pressure design temperature [VacTshDesTemp].
inline float& vacuum_tubesheet_design_temperature() {
    return A(22, 126);
}
// Double-tubesheet type: 2, 3, 4; 1 or less single [DblTshType].
inline float& double_tubesheet_type() {
    return ZDIMI(comp::KETTLE_REDUCER);
}

// --- values stored by the calculation section ----------------------------------
inline float& code_edition_year() {
    return A(30, 8);
}
inline float& second_host_value() {
    return A(30, 9);
}

// --- general values kept in cells of the lifting lugs and the baffle --------
// Differential design pressure, g x item 102 (ZDIMA(10)): with the
// differential-pressure option (item 101 = 2) the tubesheets are designed
// for it in place of the larger side pressure.
inline float& differential_pressure() {
    return ZDIMA(10);
}
// Pressures of the tubes under the differential-pressure option: the
// external one from the shell side, g x item 292 (array 18 (9)), and the
// internal one from the tube side, g x item 293 (array 18 (10)). When not
// given the tube design takes the difference of the design pressures (or the
// vacuum pressure of the other side) and leaves it here; the inside floating
// head takes them as given, and the end-of-run note 728 shows them.
inline float& differential_shell_side_pressure() {
    return A(18, 9);
}
inline float& differential_tube_side_pressure() {
    return A(18, 10);
}
// Leg of the tube-to-tubesheet attachment weld (ZDIMI(9))
// [ArTubShWeldLegSize].
inline float& tube_weld_leg() {
    return ZDIMI(9);
}
// Sketch number of the tube-to-tubesheet attachment weld (array 17 of 114).
inline float& tube_weld_sketch() {
    return A(17, 114);
}
// Attachment factor C of flat heads as given (item 111, change code "CFAC"),
// kept in ZDIME(8): written by the head assignment when it is still empty;
// no routine reads it (the heads take item 111 through their own cells).
inline float& flat_head_factor_given() {
    return ZDIME(8);
}

// --- general values kept in cells of other components -------------------------
// Bolt standard of the bolt table (item 1768, change code "BOLT"), ZDIMH(101):
// read by the bolt-table set-up of the flange, floating-head bolting and
// saddle anchor-bolt designs.
inline float& bolt_standard() {
    return ZDIMH(101);
}
// Input item 52 (change code "SHNK"), kept raw in ZDIMI(101) by the final
// assignment; no routine reads it.
inline float& bolt_shank_item() {
    return ZDIMI(101);
}
// Saddle contact angle theta in degrees (item 1343, change code "ANGC"),
// ZDIMJ(2) [SadShlAngContOut]: 120 when not given, or found from the saddle
// width by the saddle dimensions; read by the saddle analyses.
inline float& saddle_contact_angle() {
    return ZDIMJ(2);
}
// Factors of design-code selector 3, two to a pair j = 1..5, kept in ZDIMI
// (first) and ZDIMJ (second) of component 180 + j: input items 55/56, 57/58,
// 59/60 and 63/64 raw for the pairs 1, 2, 3 and 5, and in pair 4 the test
// pressure factors of the shell and the tube side (test over design
// pressure, else items 61 and 62, 1.43 for 0). The flange design hands all
// ten on in its argument block.
inline float& code3_first(int j) {
    return ZDIMI(180 + j);
}
inline float& code3_second(int j) {
    return ZDIMJ(180 + j);
}
// Pair 1 first: the safety factor (item 55), the allowable divisor of the
// saddle anchor bolts (1.5 when not given).
inline constexpr int kCode3SafetyFactor = 1;
// Pair 4: the test-pressure factors, shell side first, tube side second.
inline constexpr int kCode3TestFactors = 4;

// Depths a and b and dimension c of the tubesheet's corner-joint welds to the
// shell and channel (Fig. UW-13.2; a + b = 2 max(ts, tc)), array 16 of
// components 8, 9 and 10, in the length unit; written by the weld blocks of
// the U-tube, fixed and flanged tubesheet designs, read by the weld page. The
// bolt-circle clearance of a joint of kind 2 with item 201 = 3 also takes a.
inline float& tubesheet_weld_depth_a() {
    return A(16, 8);
}
inline float& tubesheet_weld_depth_b() {
    return A(16, 9);
}
inline float& tubesheet_weld_dimension_c() {
    return A(16, 10);
}
// Check-only option of the tubesheet thickness (item 239, array 16 (37)): 2
// reports a shortfall as a note instead of raising the thickness.
inline float& tubesheet_check_only_option() {
    return A(16, 37);
}

}  // namespace hx::gen
