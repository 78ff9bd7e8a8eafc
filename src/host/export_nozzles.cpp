/*
 * Collects the results of nozzles, their flanges and their domes from component cells and stored
 * records into arrays of ten, then writes them as named results. Nozzle i is component 60 + i, its
 * flange 80 + i, its dome head 70 + i and its dome cylinder 150 + i, and its values go to slot i -
 * 1. The nozzle export leaves its designators in the engine's export state, where the flange
 * export picks them up, so the nozzle export has to run first. A slot that a loop skips keeps its
 * zeros, which holds the later nozzles at their own index.
 */
#include "host/export_nozzles.h"

#include <algorithm>
#include <array>

#include "data/access.h"
#include "data/components.h"
#include "entry/results_writer.h"
#include "host/export_common.h"
#include "parts/shells/cylinder_record.h"

namespace hx {

namespace xport {

// Only three blanks count as no name, so a text with a leading blank such as " N1" is kept as it
// is. The fallback letter is counted from 'A': i = 3 gives 'A' + 2, padded to "C  ", because the
// nozzle export packs the names at a fixed width of 3.
std::string nozzle_designator(int i) {
    std::string id(engine().job.nozzle_texts[i - 1].view().substr(0, 3));
    if (id == "   ") id = std::string(1, static_cast<char>('A' + i - 1)) + "  ";
    return id;
}

// Kind 5 rules out the host-part test only. Because 5 also satisfies kind >= 3, a nozzle of such
// an exchanger can still get code 2 from the second test.
int64_t nozzle_side_code(int i, bool nozzle) {
    const int64_t k = 60 + i;
    const float kind = ZTKS(comp::TUBE_SIDE);
    const int64_t host = int_part(ZDIMF(k));
    if ((host == 2 || host == 3 || host == 5 || host == 6) && kind != 5.0f) return 2;
    if (nozzle && ZNO(k) == 9.0f && ZDIMB(k) == 360.0f && kind >= 3.0f &&
        ZDIMC(comp::TUBE_SIDE) == 1.0f && ZTYP(comp::FLANGE_JOINT_VALUES_FIRST + 3) == 2.0f)
        return 2;
    return 1;
}

// Maps ranges of the type code to a pair of type and standard: 53 gives {3, 2}, 48 gives {8, 0}
// and 10 or less gives {0, 0}. A code between the listed ranges, such as 20, falls through to {4,
// 1}.
NozzleFlangeCodes nozzle_flange_codes(float d, float standard_cell) {
    NozzleFlangeCodes c{0, 0};
    if (d > 50.0f)
        c = {int_part(d - 50.0f), 2};
    else if (d <= 10.0f)
        c = {0, 0};
    else if (d >= 11.0f && d <= 15.0f)
        c = {1, 1};
    else if (d >= 31.0f && d <= 32.0f)
        c = {3, 1};
    else if (d >= 41.0f && d <= 42.0f)
        c = {4, 1};
    else if (d >= 48.0f && d <= 49.0f)
        c = {int_part(d - 40.0f), 0};
    else
        c = {4, 1};  // another designed flange: the type of the body flanges' "other"
    // A positive cell overrides the standard code but leaves the type alone: d = 53 with a cell of
    // 4 ends as type 3, standard 4.
    if (standard_cell > 0) c.standard = int_part(standard_cell);
    return c;
}

}  // namespace xport

void B_EXPORT_NOZZLES() {
    const bool option3 = xport::int_part(RC(rc::CODE_OPTION)) == 3;
    // Ten names of three characters. A nozzle skipped below leaves its three blanks here, so the
    // names after it keep their offset.
    std::string designators(30, ' ');
    std::array<int64_t, 10> side{};
    std::array<float, 10> od{}, id{}, calc{}, min_thk{}, actual{}, pad_od{}, pad_thk{}, corrosion{},
        ext_press{}, ext_length{}, max_ext{}, projection{}, weld_leg{}, pad_weld{}, flange_height{};
    // The highest exported nozzle number, not a count: with nozzles 1 and 4 stored it ends at 4,
    // and slots 2 and 3 go out as blanks and zeros. It stays 0 when no nozzle qualifies.
    int32_t n = 0;
    EXPORT_STATE& state = engine().export_state;

    for (int i = 1; i <= 10; ++i) {
        // Cleared before the skips below, so that a nozzle that no longer qualifies does not hand
        // its name from an earlier run to the flange export.
        state.nozzle_designator[i - 1].clear();
        const int64_t k = 60 + i;
        // The negated comparison skips a NaN as well as a zero or negative material number.
        if (!(ZMAT(k) > 0)) continue;
        const xport::ComponentWords r(k);
        if (!r.stored()) continue;
        n = i;
        const auto j = static_cast<std::size_t>(i - 1);
        const std::string designator = xport::nozzle_designator(i);
        // Nozzle 4 overwrites characters 9 to 11. The designator must be exactly three characters
        // long, since another length would shift the names that follow.
        designators.replace(j * 3, 3, designator);
        state.nozzle_designator[j] = designator;
        side[j] = xport::nozzle_side_code(i, true);
        od[j] = r(cyl::OUTSIDE_DIAMETER);
        // Taking twice the corrosion off the corroded inside diameter gives the uncorroded one:
        // 10.25 - 2 * 0.125 = 10.0. If that is not positive, the outside diameter less two walls
        // is used, for example 10.75 - 2 * 0.375 = 10.0.
        const float inside = r(cyl::CORRODED_INSIDE_DIAMETER) - 2.0f * r(cyl::CORROSION);
        id[j] = inside > 0 ? inside : r(cyl::OUTSIDE_DIAMETER) - 2.0f * r(cyl::THICKNESS);
        calc[j] = r(cyl::REQUIRED_THICKNESS);
        // Under code option 3 the minimum thickness repeats the required thickness, so ArNozCalThk
        // and ArNozMinThk are then equal.
        min_thk[j] = option3 ? r(cyl::REQUIRED_THICKNESS) : r(cyl::MIN_THICKNESS);
        actual[j] = r(cyl::THICKNESS);
        // A negative pad diameter means no pad: it is raised to 0 in the
        // component storage too.
        if (ZOD(comp::nozzle_pad(i)) < 0) ZOD(comp::nozzle_pad(i)) = 0.0f;
        pad_od[j] = std::max(ZOD(comp::nozzle_pad(i)), 0.0f);
        pad_thk[j] = ZTKS(comp::nozzle_pad(i));
        corrosion[j] = r(cyl::CORROSION);
        // The three external-pressure words may be absent from a record, and an absent one is
        // exported as 0. The dome export reads the same words directly, without this fallback.
        ext_press[j] = r.given(cyl::EXTERNAL_PRESSURE_COMPARED).value_or(0.0f);
        ext_length[j] = r.given(cyl::EXTERNAL_LENGTH).value_or(0.0f);
        max_ext[j] = r.given(cyl::EXTERNAL_ALLOWABLE).value_or(0.0f);
        projection[j] = ZDIMG(k);
        // Both weld sizes sit in cells of the pad component: ZNO holds the nozzle weld leg and
        // ZDIMA the pad-to-wall leg. They are exported even when the pad diameter is 0.
        weld_leg[j] = ZNO(comp::nozzle_pad(i));
        pad_weld[j] = ZDIMA(comp::nozzle_pad(i));
        flange_height[j] = A(19, 80 + i);
    }

    // All the arrays are written with the same length n, so that one index means the same nozzle
    // in each of them.
    write_result_text_array("ArNozDesignator", designators, 3, n);
    write_result_int_array("ArNozShellTubes", side, n);
    write_result_real_array("ArNozOD", od, n);
    write_result_real_array("ArNozID", id, n);
    write_result_real_array("ArNozCalThk", calc, n);
    write_result_real_array("ArNozMinThk", min_thk, n);
    write_result_real_array("ArNozActThk", actual, n);
    write_result_real_array("ArNozRPOD", pad_od, n);
    write_result_real_array("ArNozRPThk", pad_thk, n);
    write_result_real_array("ArNozCorrAll", corrosion, n);
    write_result_real_array("ArNozExtPres", ext_press, n);
    write_result_real_array("ArNozLenExtPres", ext_length, n);
    write_result_real_array("ArNozMaxExtPres", max_ext, n);
    write_result_real_array("ArNozProj", projection, n);
    write_result_real_array("ArNozWeldLeg", weld_leg, n);
    write_result_real_array("ArNozPadWallWeldLeg", pad_weld, n);
    write_result_real_array("ArNozFlgHeight", flange_height, n);
}

void B_EXPORT_NOZZLE_FLANGES() {
    std::array<int64_t, 10> type{}, standard{};
    std::array<float, 10> rating{}, od{}, bolt_circle{}, bolt_od{}, bolt_num{}, gasket_od{},
        gasket_width{}, gasket_thk{}, calc{}, actual{}, lap_ring_od{}, hub_len{}, hub_slope{},
        hub_height{};
    std::string designators;
    for (const FixedText<3>& d : engine().export_state.nozzle_designator) designators += d.view();

    for (int i = 1; i <= 10; ++i) {
        const auto j = static_cast<std::size_t>(i - 1);
        const int64_t f = 80 + i;
        // The codes are set before the material test, so a flange without a material still exports
        // its type and standard while its other values stay 0.
        const xport::NozzleFlangeCodes codes = xport::nozzle_flange_codes(ZTYP(f), ZDIMJ(f));
        type[j] = codes.type;
        standard[j] = codes.standard;
        if (!(ZMAT(f) > 0)) continue;
        // Standard flanges (type 50 and above) have no calculated thickness
        // and no hub of their own.
        const bool standard_flange = ZTYP(f) >= 50.0f;
        rating[j] = ZDIMF(f);
        od[j] = ZOD(f);
        bolt_circle[j] = ZDIMA(comp::nozzle_flange_bolting(i));
        bolt_od[j] = ZOD(comp::nozzle_flange_bolting(i));
        bolt_num[j] = ZNO(comp::nozzle_flange_bolting(i));
        gasket_od[j] = ZOD(comp::nozzle_flange_gasket(i));
        gasket_width[j] = ZDIMA(comp::nozzle_flange_gasket(i));
        gasket_thk[j] = ZTKS(comp::nozzle_flange_gasket(i));
        // The calculated thickness of a designed flange is its thickness less ZDIMB: 2.0 with
        // 0.125 gives 1.875.
        calc[j] = standard_flange ? 0.0f : ZTKS(f) - ZDIMB(f);
        actual[j] = ZTKS(f);
        lap_ring_od[j] = ZOD(comp::nozzle_lap_ring(i));
        hub_len[j] = standard_flange ? 0.0f : ZDIMC(f);
        hub_slope[j] = standard_flange ? 0.0f : ZDIMG(f);
        hub_height[j] = standard_flange ? 0.0f : ZDIME(f);
    }

    // The flange arrays go out with all ten slots, whereas the nozzle arrays stop at the last
    // stored nozzle.
    write_result_text_array("ArNozDesignator", designators, 3, 10);
    write_result_int_array("ArNozFlgType", type, 10);
    write_result_int_array("ArNozFlgDesStd", standard, 10);
    write_result_real_array("ArNozFlgRating", rating, 10);
    write_result_real_array("ArNozFlgOD", od, 10);
    write_result_real_array("ArNozFlgBC", bolt_circle, 10);
    write_result_real_array("ArNozFlgBoltOD", bolt_od, 10);
    write_result_real_array("ArNozFlgBoltNum", bolt_num, 10);
    write_result_real_array("ArNozFlgGaskOD", gasket_od, 10);
    write_result_real_array("ArNozFlgGaskWid", gasket_width, 10);
    write_result_real_array("ArNozFlgGaskThk", gasket_thk, 10);
    write_result_real_array("ArNozFlgCalThk", calc, 10);
    write_result_real_array("ArNozFlgActThk", actual, 10);
    write_result_real_array("ArNozFlgLJOD", lap_ring_od, 10);
    write_result_real_array("ArNozFlgHubLen", hub_len, 10);
    write_result_real_array("ArNozFlgHubSlope", hub_slope, 10);
    write_result_real_array("ArNozFlgHubHei", hub_height, 10);
}

void B_EXPORT_DOMES() {
    std::string designators;
    std::array<int64_t, 10> side{};
    std::array<float, 10> cyl_od{}, cyl_calc{}, cyl_min{}, cyl_actual{}, cyl_pad_od{},
        cyl_pad_thk{}, cyl_corrosion{}, cyl_ext{}, cyl_ext_length{}, cyl_max_ext{}, od{}, calc{},
        min_thk{}, actual{}, corrosion{}, ext{}, ext_length{}, max_ext{};
    int32_t n = 0;

    for (int i = 1; i <= 10; ++i) {
        // Domes take the first two characters of the nozzle text as they stand.
        designators += engine().job.nozzle_texts[i - 1].view().substr(0, 2);
        const auto j = static_cast<std::size_t>(i - 1);
        // The name has already been appended at this point, so a nozzle without a dome still takes
        // up its two characters and later names stay aligned.
        if (!(ZMAT(comp::nozzle_dome_head(i)) > 0)) continue;
        // Raised before the record test, unlike in the nozzle export: a dome head with a material
        // but no stored record still lengthens the arrays and shows as zeros.
        n = i;
        const xport::ComponentWords head(70 + i);
        if (!head.stored()) continue;
        // Passing false leaves out the floating-head location test, so only the host part decides
        // the side of a dome.
        side[j] = xport::nozzle_side_code(i, false);
        od[j] = head(cyl::OUTSIDE_DIAMETER);
        calc[j] = head(cyl::REQUIRED_THICKNESS);
        min_thk[j] = head(cyl::MIN_THICKNESS);
        actual[j] = head(cyl::THICKNESS);
        corrosion[j] = head(cyl::CORROSION);
        ext[j] = head(cyl::EXTERNAL_PRESSURE_COMPARED);
        ext_length[j] = head(cyl::EXTERNAL_LENGTH);
        max_ext[j] = head(cyl::EXTERNAL_ALLOWABLE);
        const xport::ComponentWords dome_cyl(150 + i);
        cyl_od[j] = dome_cyl(cyl::OUTSIDE_DIAMETER);
        cyl_calc[j] = dome_cyl(cyl::REQUIRED_THICKNESS);
        cyl_min[j] = dome_cyl(cyl::MIN_THICKNESS);
        cyl_actual[j] = dome_cyl(cyl::THICKNESS);
        cyl_pad_od[j] = ZOD(comp::nozzle_dome_cylinder_pad(i));
        cyl_pad_thk[j] = ZTKS(comp::nozzle_dome_cylinder_pad(i));
        cyl_corrosion[j] = dome_cyl(cyl::CORROSION);
        cyl_ext[j] = dome_cyl(cyl::EXTERNAL_PRESSURE_COMPARED);
        cyl_ext_length[j] = dome_cyl(cyl::EXTERNAL_LENGTH);
        cyl_max_ext[j] = dome_cyl(cyl::EXTERNAL_ALLOWABLE);
    }

    write_result_text_array("ArDomeDesignator", designators, 2, n);
    write_result_int_array("ArDomeShellTubes", side, n);
    write_result_real_array("ArDomeCylOD", cyl_od, n);
    write_result_real_array("ArDomeCylCalThk", cyl_calc, n);
    write_result_real_array("ArDomeCylMinThk", cyl_min, n);
    write_result_real_array("ArDomeCylActThk", cyl_actual, n);
    write_result_real_array("ArDomeCylRPOD", cyl_pad_od, n);
    write_result_real_array("ArDomeCylRPThk", cyl_pad_thk, n);
    write_result_real_array("ArDomeCylCorrAll", cyl_corrosion, n);
    write_result_real_array("ArDomeCylExtPres", cyl_ext, n);
    write_result_real_array("ArDomeCylLenExtPres", cyl_ext_length, n);
    write_result_real_array("ArDomeCylMaxExtPres", cyl_max_ext, n);
    write_result_real_array("ArDomeOD", od, n);
    write_result_real_array("ArDomeCalThk", calc, n);
    write_result_real_array("ArDomeMinThk", min_thk, n);
    write_result_real_array("ArDomeActThk", actual, n);
    write_result_real_array("ArDomeCorrAll", corrosion, n);
    write_result_real_array("ArDomeExtPres", ext, n);
    write_result_real_array("ArDomeLenExtPres", ext_length, n);
    write_result_real_array("ArDomeMaxExtPres", max_ext, n);
}

}  // namespace hx
