/*
 * Writes the results of body flanges, tubesheets, tubes and the expansion joint by name, from
 * component cells, stored records and a few data blocks of the engine. The part exports fill
 * fixed-size arrays and write them at full length, so a part that is skipped shows as zeros at its
 * own index. B_EXPORT_TUBESHEETS ends with the double tubesheets, which write nothing unless the
 * job has that construction. The expansion-joint export first decides from the type code which
 * record layout applies, because the same words mean different things in a bellows record and in a
 * thick-joint record.
 */
#include "host/export_tubesheets.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "data/general_cells.h"
#include "entry/results_writer.h"
#include "host/export_common.h"
#include "parts/expansion/bellows_record.h"
#include "parts/expansion/joint_record.h"
#include "parts/flanges/flange_record.h"
#include "parts/tubesheets/tema_fixed_record.h"
#include "parts/tubesheets/tubesheet_record.h"
#include "util/float_to_int.h"
#include "util/given.h"
#include "util/round_to_step.h"

namespace hx {

using xport::ComponentWords;

void B_EXPORT_BODY_FLANGES() {
    std::array<float, 2> number{}, od{}, bolt_circle{}, bolt_dia{}, bolt_num{}, gasket_od{},
        gasket_width{}, gasket_tks{}, id{}, calc_tks{}, recess{}, actual_tks{};
    for (int i = 1; i <= 2; ++i) {
        const auto j = static_cast<std::size_t>(i - 1);
        const int64_t b = 23 + i;  // the tubesheet acting as a flange
        if (!(ZMAT(b) > 0)) continue;
        const ComponentWords r(16 + i);  // the body flange bolted to it
        // Both the material of the tubesheet flange and the record of its mating body flange are
        // needed, because the calculated thickness may have to come from that record.
        if (!r.stored()) continue;
        number[j] = ZTYP(b);
        od[j] = ZOD(b);
        // Fixed offsets lead from flange b to its parts: bolting is b + 77 (101 and 102) and the
        // gasket is b + 7 (31 and 32).
        bolt_circle[j] = ZDIMA(b + 77);
        bolt_dia[j] = ZOD(b + 77);
        bolt_num[j] = ZNO(b + 77);
        gasket_od[j] = ZOD(b + 7);
        gasket_width[j] = ZDIMA(b + 7);
        gasket_tks[j] = ZTKS(b + 7);
        id[j] = ZDIMA(b);
        // The extension thickness the flange calculation requires, before
        // rounding, where the job gives none.
        calc_tks[j] = ZDIMJ(comp::REAR_TUBESHEET_FLANGE) > 0 ? ZDIMJ(comp::REAR_TUBESHEET_FLANGE)
                                                             : r(xfl::TS_EXT_THICKNESS_RAW);
        recess[j] = ZDIMB(b);
        // A positive A(16, b) takes precedence over the flange thickness cell, which serves only
        // when the former is zero or negative.
        actual_tks[j] = A(16, b) > 0 ? A(16, b) : ZTKS(b);
    }
    // The mixed "Ar" and "ar" spellings are part of the result names; evening them out would
    // change the names that are written.
    write_result_real_array("ArBRFlgNum", number, 2);
    write_result_real_array("arBRFlgOD", od, 2);
    write_result_real_array("arBRFlgBoltCir", bolt_circle, 2);
    write_result_real_array("arBRFlgBoltDia", bolt_dia, 2);
    write_result_real_array("ArBRFlgBoltNum", bolt_num, 2);
    write_result_real_array("ArBRFlgGaskOD", gasket_od, 2);
    write_result_real_array("ArBRFlgGaskWidth", gasket_width, 2);
    write_result_real_array("ArBRFlgGaskTks", gasket_tks, 2);
    write_result_real_array("ArBRFlgID", id, 2);
    write_result_real_array("arBRFlgCalcTks", calc_tks, 2);
    write_result_real_array("arBRFlgRec", recess, 2);
    write_result_real_array("ArBRFlgActTks", actual_tks, 2);
}

namespace {

// Layout angle of the tube pattern code: 1 (and below) 30, 2 60, 3 90, 4 45
// degrees; 0 for another code.
float pattern_angle(float code) {
    // Codes above 1 are matched exactly, so a fractional code such as 2.5 ends at 0 and is not
    // rounded to a neighbour.
    if (code <= 1.0f) return 30.0f;
    if (code == 2.0f) return 60.0f;
    if (code == 3.0f) return 90.0f;
    if (code == 4.0f) return 45.0f;
    return 0.0f;
}

void export_double_tubesheets() {
    const float type = ZDIMI(comp::KETTLE_REDUCER);
    // Covers double tubesheet types 2 to 4. Written as a negated range, the test also returns for
    // a NaN.
    if (!(type >= 2.0f && type <= 4.0f)) return;
    std::array<float, 4> od{}, bend{}, shear{}, flanged{}, tema_min{}, code{}, ca_ss{}, ca_ts{},
        recess{}, thk{}, clad{};
    // Components 11 to 14 fill slots 0 to 3. B_EXPORT_TUBESHEETS adds t and t + 2, so 11 pairs
    // with 13 and 12 with 14, and the members of a pair are two slots apart. No material is
    // tested, so all four are copied as they stand.
    for (int64_t k = 11; k <= 14; ++k) {
        const auto j = static_cast<std::size_t>(k - 11);
        od[j] = ZOD(k);
        bend[j] = A(24, k);
        shear[j] = A(25, k);
        flanged[j] = A(16, k);
        tema_min[j] = A(17, k);
        code[j] = A(26, k);
        ca_ss[j] = A(23, k);
        ca_ts[j] = A(22, k);
        recess[j] = ZDIMC(k);
        thk[j] = A(18, k);
        // The cladding of tubesheet k is component k + 4, here 15 to 18; the single tubesheet
        // export uses the same offset.
        clad[j] = ZTKS(k + 4);
    }
    write_result_real_array("ArDblTubShOD", od, 4);
    write_result_real_array("ArDblTubShTEMABend", bend, 4);
    write_result_real_array("ArDblTubShTEMAShear", shear, 4);
    write_result_real_array("ArDblTubShFlngExt", flanged, 4);
    write_result_real_array("ArDblTubShTEMAMin", tema_min, 4);
    write_result_real_array("ArDblTubShCodeThk", code, 4);
    write_result_real_array("ArDblTubShCorrAllSS", ca_ss, 4);
    write_result_real_array("ArDblTubShCorrAllTS", ca_ts, 4);
    write_result_real_array("ArDblTubShRecess", recess, 4);
    write_result_real_array("ArDblTubShThk", thk, 4);
    write_result_real_array("ArDblTubShCladThk", clad, 4);
    write_result_real("DblTshType", type);
    // A U-tube bundle has one tubesheet pair only.
    const bool u_tube = X(202) == 7.0f;
    const DBL_TSHEET_DATA& d = engine().dbl_tsheet;
    // There is one stored gap for the whole exchanger, so the front and rear pairs report the same
    // thickness and width.
    const float gap_thk = d.word(DBL_TSHEET_DATA::GAP_THICKNESS);
    const float gap_width = d.word(DBL_TSHEET_DATA::GAP_WIDTH);
    const std::array<float, 2> gap_thks{gap_thk, u_tube ? 0.0f : gap_thk};
    const std::array<float, 2> gap_widths{gap_width, u_tube ? 0.0f : gap_width};
    write_result_real_array("ArDblTubShGapThk", gap_thks, 2);
    write_result_real_array("ArDblTubShGapWidth", gap_widths, 2);
}

}  // namespace

void B_EXPORT_TUBESHEETS() {
    // Decides which record layout the loop reads: the tfr words for a fixed tubesheet exchanger,
    // the tsr words otherwise. Mixing the two sets would pick up other quantities without any
    // error.
    const bool fixed = ZTKS(comp::TUBE_SIDE) == 1.0f;
    std::array<float, 2> diam{}, tema_min{}, bend{}, shear{}, flanged{}, effective{}, code{},
        ca_ss{}, ca_ts{}, recess{}, actual{}, clad{}, total{}, land{}, weld_leg{};
    float ligament_efficiency = 0.0f;

    for (int64_t t = 11; t <= 12; ++t) {
        const auto j = static_cast<std::size_t>(t - 11);
        if (!(ZMAT(t) > 0)) continue;
        const ComponentWords r(t);
        diam[j] = ZOD(t);
        // Fixed tubesheets keep their TEMA results further on in the record.
        tema_min[j] = fixed ? r(tfr::MIN_THICKNESS) : r(tsr::MIN_THICKNESS);
        bend[j] = fixed ? r(tfr::BENDING_THICKNESS) : r(tsr::BENDING_THICKNESS);
        shear[j] = fixed ? r(tfr::SHEAR_THICKNESS) : r(tsr::SHEAR_THICKNESS);
        flanged[j] = fixed ? r(tfr::EXT_THICKNESS) : r(tsr::FLANGED_EXT_THICKNESS);
        // The fixed layout has separate words for the front and the rear required thickness, so
        // the component number chooses the word as well as the record. The other layout has a
        // single effective thickness.
        effective[j] =
            fixed ? r(t == 11 ? tfr::REQUIRED_THICKNESS_FRONT : tfr::REQUIRED_THICKNESS_REAR)
                  : r(tsr::EFFECTIVE_THICKNESS);
        // Component t + 4 carries further values of tubesheet t: the code thickness in ZDIMF, the
        // cladding in ZTKS and the total thickness in A(25).
        code[j] = ZDIMF(t + 4);
        // Each side's second data component holds both allowances, ZDIMA for the front tubesheet
        // and ZDIMB for the rear.
        ca_ss[j] = t == 11 ? ZDIMA(comp::SHELL_SIDE_2) : ZDIMB(comp::SHELL_SIDE_2);
        ca_ts[j] = t == 11 ? ZDIMA(comp::TUBE_SIDE_2) : ZDIMB(comp::TUBE_SIDE_2);
        recess[j] = ZDIMC(t);
        const float double_type = ZDIMI(comp::KETTLE_REDUCER);
        // A double tubesheet reports the thickness of its whole pair. With 1.5 and 1.25, type 3
        // gives 2.75, and type 2 with A(21, t) = 0.5 gives 3.25. Type 4 is not summed and takes
        // the single-tubesheet value below.
        if (double_type == 3.0f)
            actual[j] = A(18, t) + A(18, t + 2);
        else if (double_type == 2.0f)
            actual[j] = A(18, t) + A(18, t + 2) + A(21, t);
        else
            actual[j] = fixed ? A(26, t + 4) : ZTKS(t);
        clad[j] = ZTKS(t + 4);
        total[j] = A(25, t + 4);
        // For a U-tube bundle in a shell of type 20, both slots take the front tubesheet's cell;
        // otherwise each takes its own. The sign of the cell is dropped, so the land is written as
        // a magnitude.
        land[j] = X(202) == 7.0f && ZTYP(comp::SHELL) == 20.0f
                      ? std::fabs(ZDIMF(comp::FRONT_TUBESHEET))
                      : std::fabs(ZDIMF(t));
        weld_leg[j] = gen::tube_weld_leg();
        // One value is written for both tubesheets, and the rear one, handled last, replaces the
        // front one. It stays 0 if neither has a material.
        ligament_efficiency = r(tsr::TEMA_FIXED_ETA);
    }
    write_result_real_array("ArTubShDiam", diam, 2);
    write_result_real_array("ArTubShTEMAMinThk", tema_min, 2);
    write_result_real_array("ArTubShTEMABendThk", bend, 2);
    write_result_real_array("ArTubShTEMAShearThk", shear, 2);
    write_result_real_array("ArTubShTEMAFlngExtThk", flanged, 2);
    write_result_real_array("ArTubShTEMAEffThk", effective, 2);
    write_result_real_array("ArTubShCodeThk", code, 2);
    write_result_real_array("ArTubShSSCorrAll", ca_ss, 2);
    write_result_real_array("ArTubShTSCorrAll", ca_ts, 2);
    write_result_real_array("ArTubShRecThk", recess, 2);
    write_result_real_array("ArTubShActThk", actual, 2);
    write_result_real_array("ArTubShCladThk", clad, 2);
    write_result_real_array("ArTubShTotalThk", total, 2);
    write_result_real_array("ArTubShSSLand", land, 2);
    write_result_real_array("ArTubShWeldLegSize", weld_leg, 2);
    write_result_real("TEMALigEffEta", ligament_efficiency);

    // Flanged-extension thicknesses that the code rules require.
    std::array<float, 2> code_flanged{};
    // A selector of 1 or less reads the flange load data and 4 reads the EN thicknesses. Any other
    // selector leaves both slots at 0.
    const float selector = ZDIMG(comp::GENERAL_CODES);
    if (selector <= 1.0f) {
        const TS_FLANGE_LOADS& f = engine().ts_flange_loads;
        code_flanged = {f.word(TS_FLANGE_LOADS::FRONT_FLANGED_EXT_THK),
                        f.word(TS_FLANGE_LOADS::REAR_FLANGED_EXT_THK)};
    } else if (selector == 4.0f) {
        const EN_FLANGED_EXT_THK& en = engine().en_flanged_ext_thk;
        code_flanged = {en.thk(1), en.thk(2)};
        // A U-tube bundle has only a front tubesheet to report, so the larger value moves there:
        // 40 and 45 become 45 and 0.
        if (X(202) == 7.0f) code_flanged = {std::max(en.thk(1), en.thk(2)), 0.0f};
    }
    // Must stay after the selector branches, since it overrides whatever they chose.
    if (X(1638) == 1.0f) code_flanged = {0.0f, 0.0f};
    write_result_real_array("ArTubShCodeFlngExtThk", code_flanged, 2);

    // The tubes' type code is reduced to two values: 2 for a code above 1 and 1 for the rest.
    write_result_int("TubeType", ZTYP(comp::TUBES) > 1.0f ? 2 : 1);
    write_result_real("TubePasses", ZDIMC(comp::TUBE_SIDE));
    write_result_real("TubeOD", ZOD(comp::TUBES));
    write_result_real("TubeWallThk", ZTKS(comp::TUBES));
    write_result_real("TubeNum", ZNO(comp::TUBES));
    write_result_real("TubeLen", ZDIMB(comp::TUBES));
    write_result_real("TubePitch", ZDIMA(comp::TUBES));
    write_result_real("TubePattern", pattern_angle(ZDIMC(comp::TUBES)));
    write_result_real("TubeOTL", ZDIMI(comp::TUBES));
    write_result_real("TubeToTshJntType", ZDIMD(comp::TUBES));

    export_double_tubesheets();
}

void B_EXPORT_EXP_JOINTS() {
    const bool option3 = xport::int_part(RC(rc::CODE_OPTION)) == 3;
    // The corroded and new records of a flanged-and-flued joint, loaded in
    // that order (the read buffers keep the new one).
    const ComponentWords r119(comp::EXP_JOINT_RECORD_2);
    const ComponentWords r118(comp::EXP_JOINT_RECORD_1);

    float type_index = 0.0f, number = 0.0f, spring_new = 0.0f, spring_corr = 0.0f, material = 0.0f;
    float cycle_life = 0.0f, cycle_life_min = 0.0f, conv_depth = 0.0f, conv_pitch = 0.0f;
    float conv_number = 0.0f;
    std::array<float, 10> dims{};
    // Under code option 3 the cells are exported even without a stored record. The branches below
    // therefore test r118 again before they read its words.
    if (r118.stored() || option3) {
        const float t = ZTYP(comp::EXP_JOINT);
        spring_new = ZDIME(comp::EXP_JOINT);
        spring_corr = ZDIMF(comp::EXP_JOINT);
        material = ZMAT(comp::EXP_JOINT);
        // Turns the joint's type code into an index: 191 gives 1, 94 gives 1 and 95 gives 5. For
        // codes 93, 96 and 97 the result is replaced in the branch below.
        type_index = t > 190.0f ? t - 190.0f : (t == 94.0f || t == 96.0f) ? t - 93.0f : t - 90.0f;
        if (t == 93.0f || t == 96.0f || t == 97.0f) {
            // Bellows and the joints that the storage describes: the record
            // of a bellows (three records) holds none of the thick joint's
            // words, so the dimensions it does not have export 0. Its
            // convolution radius r stands for its knuckle radii.
            const float w = option3 && t == 93.0f ? ZDIMJ(comp::SUPPORT_DATA)
                            : r118.stored()       ? r118(brec::FINAL_CONVOLUTION_RADIUS)
                                                  : 0.0f;
            // These joints take their index from the cell that is tested again further down, and
            // not from the type code.
            type_index = ZDIMJ(comp::EXP_JOINT_CYLINDER_2);
            number = 1.0f;
            dims[0] = ZOD(comp::EXP_JOINT);
            dims[1] = ZTKS(comp::EXP_JOINT);
            // Slots 3 and 5 are the outer and inner knuckle radii, as in the thick-joint list
            // below. Type 96 has a value of its own for the outer one, while 93 and 97 repeat w in
            // both.
            dims[3] = t == 96.0f ? A(16, comp::EXP_JOINT_RECORD_1) : w;
            dims[5] = w;
            cycle_life = ZDIMI(comp::EXP_JOINT_RECORD_1);
            cycle_life_min = ZDIMC(comp::EXP_JOINT_RECORD_1);
            conv_depth = ZDIMI(comp::EXP_JOINT_RECORD_2);
            conv_pitch = cell::bellows_convolution_pitch();
            conv_number = ZDIMI(comp::SUPPORT_DATA);
        } else if (r118.stored()) {
            // A flanged-and-flued joint: its new (118) and corroded (119)
            // records; the smaller of their allowable cycles is its life.
            number = r118(jrec::JOINT_COUNT);
            // The slot order is shared with the branch above, which fills only 0, 1, 3 and 5, so
            // both have to change together. Slots 7 and 8 hold doubled lengths: an outer cylinder
            // length of 3 is written as 6.
            dims = {r118(jrec::OUTSIDE_DIAMETER),         r118(jrec::THICKNESS),
                    r118(jrec::OUTER_CYLINDER_THICKNESS), r118(jrec::OUTER_KNUCKLE_RADIUS),
                    r118(jrec::OUTER_FLANGE_LENGTH),      r118(jrec::INNER_KNUCKLE_RADIUS),
                    r118(jrec::INNER_FLANGE_LENGTH),      2.0f * r118(jrec::OUTER_CYLINDER_LENGTH),
                    2.0f * r118(jrec::SHELL_LENGTH),      r118(jrec::CORROSION)};
            cycle_life = std::min(r119(jrec::ALLOWABLE_CYCLES), r118(jrec::ALLOWABLE_CYCLES));
            cycle_life_min = r118(jrec::REQUIRED_CYCLES);
        }
    }
    // A positive type cell wins over the index derived from the type code, which is only the
    // fallback.
    int64_t type = ZDIMJ(comp::EXP_JOINT_CYLINDER_2) > 0
                       ? xport::int_part(ZDIMJ(comp::EXP_JOINT_CYLINDER_2))
                       : xport::int_part(type_index);
    // Renumbers 6 to 5 and 7 to 6, so 5 and 6 both come out as 5. The else matters: as two
    // separate tests in the opposite order, 7 would become 6 and then 5.
    if (type == 6)
        type = 5;
    else if (type == 7)
        type = 6;

    // The index is a 64-bit integer; clamping it first makes an out-of-range value saturate at the
    // 32-bit limit, where a bare cast would not preserve it.
    write_result_int("EJType", static_cast<int32_t>(
                                   std::clamp<int64_t>(type, std::numeric_limits<int32_t>::min(),
                                                       std::numeric_limits<int32_t>::max())));
    write_result_real("EJNum", number);
    write_result_real_array("EJDim", dims, 10);
    write_result_real("EJSpRateNew", spring_new);
    write_result_real("EJSpRateCorr", spring_corr);
    // Read outside the record test above, so these two rates are written even when no joint record
    // is stored.
    write_result_real("EJSpRateNewTEMA_LE_FEA", A(17, comp::EXP_JOINT_RECORD_1));
    write_result_real("EJSpRateCorrTEMA_LE_FEA", A(18, comp::EXP_JOINT_RECORD_1));
    // The cycle life in whole cycles, rounded up; a joint without one (no
    // joint, or a geometry the analysis could not take) has 0.
    const Given<float> life = Given<float>::if_positive(cycle_life);
    write_result_real("EJCycleLife", life ? B_ROUND_TO_STEP(life.value(), 1.0f, 1.0f) : 0.0f);
    write_result_real("EJCycleLifeMin", cycle_life_min);
    write_result_real("EJBellConvDepth", conv_depth);
    write_result_real("EJBellConvPitch", conv_pitch);
    // Set only for the bellows group, with any fraction dropped. A flanged-and-flued joint leaves
    // it at 0 and reports its count in EJNum.
    write_result_int("EJConvNum", trunc_to_int(conv_number));
    write_result_real("EJMtl", material);
    write_result_real("EJInd", X(1376));
}

}  // namespace hx
