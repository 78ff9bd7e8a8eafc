/*
 * Collects the calculated values of the covers, cylinders, tubes and kettle, belt and joint parts
 * and writes them as named result arrays. Both export routines walk a fixed part list whose order
 * sets the array positions, and a part that is skipped keeps zeros in its place. Values come first
 * from the part's stored record and are then overridden from component storage in special cases,
 * so the order of the blocks matters. The covers routine also changes shared state: it can store
 * the front cover's record back, and it sets the tubes' maximum external pressure.
 */
#include "host/export_covers.h"

#include <algorithm>
#include <array>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "entry/results_writer.h"
#include "host/export_common.h"
#include "parts/shells/cylinder_record.h"
#include "run/record_store.h"

namespace hx {

namespace {

using xport::ComponentWords;

// Parts on the shell side: the shell, the shell cover cylinder and cover,
// the belt and joint cylinders and the kettle parts; every part when the
// exchanger has no tube side.
bool shell_side_part(int64_t k) {
    if (ZTKS(comp::TUBE_SIDE) == 5.0f) return true;
    return k == 1 || k == 4 || k == 7 || (k >= 115 && k <= 117) || k == 126 || k == 127;
}

// Store the front cover's record back with the values of a high-pressure
// closure, from the read buffers that hold it, so that the report pages show
// them (4 records for a cover that had none).
void store_front_cover(float od, float calc, float actual) {
    // The load of component 5 must be the last one before this call. Only four words are replaced
    // here, and the other words go back to the store as the read buffers hold them.
    RecordBuffers& read = engine().records.read;
    read.word(cyl::OUTSIDE_DIAMETER) = od;
    read.word(cyl::REQUIRED_THICKNESS) = calc;
    read.word(cyl::THICKNESS) = actual;
    read.word(cyl::HEAD_TYPE) = 1.0f;
    int64_t not_stored = 0;
    DSKIO(2, 3, 4, 5, not_stored);
}

}  // namespace

// Each pass takes the record values, applies the overrides and maps the head type last, since a
// closure or a complete flat cover can still change it.
void B_EXPORT_COVERS() {
    // The position in this list is the position in every array written below, so reordering it
    // would move results to other parts. The tubes (38) must stay last because the head-type array
    // is written with only its first 7 entries.
    static constexpr std::array<int64_t, 8> kParts = {5, 2, 1, 3, 6, 4, 7, 38};
    const float selector = ZDIMG(comp::GENERAL_CODES);
    std::array<int64_t, 8> head_type{};
    std::array<float, 8> od{}, calc{}, tema{}, actual{}, xray{}, joint{}, corrosion{}, ext_press{},
        length{}, max_press{}, min_thk{}, max_length{}, adj_thk{};
    float shell_thk = 0.0f;

    for (std::size_t i = 0; i < kParts.size(); ++i) {
        const int64_t k = kParts[i];
        if (!(ZMAT(k) > 0)) continue;
        // Not const, because the head type and joint efficiency may be replaced below. That
        // changes this copy only, neither the read buffers nor the stored record.
        ComponentWords r(k);
        // A part without records takes part only when its cell asks for it.
        if (!r.stored() && ZDIMI(k) != 1.0f) continue;
        const bool cover = k >= 5 && k <= 7;
        // Code 14 comes from the component arrays and replaces the record's head type, so the map
        // at the end of the pass reports 14. The joint efficiency is read 43 columns further on:
        // cover 5 uses column 48.
        if (cover && A(23, k) == 14.0f) {
            r.set(cyl::HEAD_TYPE, 14.0f);
            if (A(19, k + 43) == 1.0f) r.set(cyl::JOINT_EFFICIENCY, A(25, k + 43));
        }
        // The radiography value is settled by a chain in which a later test overrides an earlier
        // one, so the tests must keep their order.
        float x = r(cyl::RADIOGRAPHY);
        if (k <= 7 && A(22, k + 39) == 1.0f) x = 3.0f;
        // External pressure governs when it needs the greater thickness. With required thicknesses
        // of 0.010 internal and 0.012 external and radiography 1 and 2, the result is 2.
        if (r.given(cyl::EXTERNAL_REQUIRED_THICKNESS).value_or(0.0f) > r(cyl::REQUIRED_THICKNESS) &&
            r(cyl::EXTERNAL_RADIOGRAPHY) > r(cyl::RADIOGRAPHY))
            x = r(cyl::EXTERNAL_RADIOGRAPHY);
        if (k == 38 || (cover && ZTYP(k) == 1.0f)) x = 0.0f;
        // Under this selector the value of the part's side replaces whatever was chosen above,
        // including the zero of tubes and type 1 covers. Cover 7 takes the shell side's value, and
        // part 2 the tube side's unless the exchanger has no tube side.
        if (selector == 2.0f)
            x = shell_side_part(k) ? ZDIMB(comp::SHELL_SIDE) : ZDIMB(comp::TUBE_SIDE);

        float head = r(cyl::HEAD_TYPE);
        od[i] = r(cyl::OUTSIDE_DIAMETER);
        calc[i] = r(cyl::REQUIRED_THICKNESS);
        tema[i] = r(cyl::MIN_THICKNESS);
        actual[i] = r(cyl::THICKNESS);
        xray[i] = x;
        joint[i] = r(cyl::JOINT_EFFICIENCY);
        // Both corrosion values are reported as one sum: 0.003 and 0.0015 give 0.0045. An outside
        // value that is not given adds nothing.
        corrosion[i] = r(cyl::CORROSION) + r.given(cyl::OUTSIDE_CORROSION).value_or(0.0f);
        ext_press[i] = r.given(cyl::EXTERNAL_PRESSURE_COMPARED).value_or(0.0f);
        length[i] = r.given(cyl::EXTERNAL_LENGTH).value_or(0.0f);
        max_press[i] = r.given(cyl::EXTERNAL_ALLOWABLE).value_or(0.0f);
        min_thk[i] =
            selector == 4.0f ? 0.0f : r.given(cyl::EXTERNAL_REQUIRED_THICKNESS).value_or(0.0f);
        max_length[i] = r.given(cyl::EXTERNAL_MAX_LENGTH).value_or(0.0f);
        // Only the shell fills adj_thk, so the other seven entries are written as zero. shell_thk
        // likewise stays zero when the shell is skipped.
        if (k == 1) {
            adj_thk[i] = A(19, comp::SHELL);
            shell_thk = r(cyl::THICKNESS);
        }
        // Tubes: the limits of the tube calculation where it set them.
        if (k == 38 && ZTYP(comp::TUBES) >= 2.0f) {
            // The smaller of the record's value and the tube calculation's limit is kept: 2.0e6
            // against 1.5e6 gives 1.5e6. A limit cell that is zero counts as not set and leaves
            // the record's value in place.
            if (cell::first_tube_kind_external_allowable() > 0)
                max_press[i] = std::min(r.given(cyl::EXTERNAL_ALLOWABLE).value_or(0.0f),
                                        cell::first_tube_kind_external_allowable());
            // The selector is tested again so that the zero set above for selector 4 is not
            // replaced here.
            if (cell::first_tube_kind_external_required_thickness() > 0 && selector != 4.0f)
                min_thk[i] = std::min(r.given(cyl::EXTERNAL_REQUIRED_THICKNESS).value_or(0.0f),
                                      cell::first_tube_kind_external_required_thickness());
            if (cell::first_tube_kind_external_max_length() > 0)
                max_length[i] = std::min(r.given(cyl::EXTERNAL_MAX_LENGTH).value_or(0.0f),
                                         cell::first_tube_kind_external_max_length());
        }
        // High-pressure closure at the front: the cover's values come from
        // the component storage and go into its record.
        if (k == 5 && ZTYP(comp::FRONT_HEAD_CYLINDER) == 34.0f) {
            od[i] = ZOD(comp::FRONT_COVER);
            calc[i] = cell::closure_cover_required_thickness();
            actual[i] = cell::closure_cover_thickness();
            head = 1.0f;
            store_front_cover(od[i], calc[i], actual[i]);
        }
        // A flat cover that the input gives complete.
        if (cover && ZTYP(k) == 1.0f && ZDIMI(k) == 1.0f) {
            head = 1.0f;
            od[i] = ZOD(k);
            actual[i] = ZTKS(k);
            xray[i] = 1.0f;
            joint[i] = 1.0f;
            corrosion[i] = ZDIMA(comp::TUBE_SIDE);
        }
        // The hydrotest report reads the tubes' maximum pressure here.
        if (k == 38) cell::tubes_max_external_pressure() = max_press[i];
        head_type[i] = xport::mapped_head_type(head, true);
    }

    write_result_int_array("ArCovCylHeadType", head_type, 7);
    write_result_real_array("ArCovCylOD", od, 8);
    write_result_real_array("ArCovCylCalcThk", calc, 8);
    write_result_real_array("ArCovCylTEMAThk", tema, 8);
    write_result_real_array("ArCovCylActualThk", actual, 8);
    write_result_real_array("ArCovCylX-Ray", xray, 8);
    write_result_real_array("ArCovCylJE", joint, 8);
    write_result_real_array("ArCovCylCorrAll", corrosion, 8);
    write_result_real_array("ArCovCylExtPres", ext_press, 8);
    write_result_real_array("ArCovCylLength", length, 8);
    write_result_real_array("ArCovCylMaxPress", max_press, 8);
    write_result_real_array("ArCovCylMinThk", min_thk, 8);
    write_result_real_array("ArCovCylMaxLength", max_length, 8);
    write_result_real_array("ArShlCylAdjThk", adj_thk, 8);
    write_result_real("ShellThk", shell_thk);
    write_result_real("ShellAdjThk", A(19, comp::SHELL));
    // The head cylinder's thickness is preferred, then the cover's, then zero when neither has a
    // material. These values come from component storage, not from the records read in the loop.
    write_result_real("ChannelThk", ZMAT(comp::FRONT_HEAD_CYLINDER) > 0
                                        ? ZTKS(comp::FRONT_HEAD_CYLINDER)
                                    : ZMAT(comp::FRONT_COVER) > 0 ? ZTKS(comp::FRONT_COVER)
                                                                  : 0.0f);
    write_result_real("HdReCylActThk", ZMAT(comp::REAR_HEAD_CYLINDER) > 0
                                           ? ZTKS(comp::REAR_HEAD_CYLINDER)
                                       : ZMAT(comp::REAR_COVER) > 0 ? ZTKS(comp::REAR_COVER)
                                                                    : 0.0f);
}

// Works as the covers export does, but only reads: nothing is stored back, and a part without
// stored records is always skipped.
void B_EXPORT_KETTLE_BELT() {
    // Parts 115 and 116 appear twice: positions 4 and 6 hold the cylinder itself, positions 5 and
    // 7 its end ring, read from other words of the same record.
    static constexpr std::array<int64_t, 7> kParts = {126, 127, 117, 115, 115, 116, 116};
    const float selector = ZDIMG(comp::GENERAL_CODES);
    std::array<int64_t, 7> head_type{};
    std::array<float, 7> od{}, calc{}, tema{}, actual{}, xray{}, joint{}, corrosion{}, ext_press{},
        length{}, max_press{}, min_thk{}, max_length{};

    for (std::size_t i = 0; i < kParts.size(); ++i) {
        const int64_t k = kParts[i];
        const int p = static_cast<int>(i) + 1;
        if (!(ZMAT(k) > 0)) continue;
        // Part 117 counts only with an expansion joint of type 94 or 95, while 115 and 116 are
        // tested on their own type, 96 or 97.
        if (p == 3 && !(ZTYP(comp::EXP_JOINT) == 94.0f || ZTYP(comp::EXP_JOINT) == 95.0f)) continue;
        if (p >= 4 && !(ZTYP(k) == 96.0f || ZTYP(k) == 97.0f)) continue;
        const ComponentWords r(k);
        if (!r.stored()) continue;
        if (p == 5 || p == 7) {
            // The joint part of an expansion-joint cylinder.
            calc[i] = r(cyl::END_RING_REQUIRED_THICKNESS);
            actual[i] = r(cyl::END_RING_THICKNESS);
            corrosion[i] = r(cyl::CORROSION);
            // The remaining arrays, head type and diameter among them, stay zero at positions 5
            // and 7.
            continue;
        }
        // Code 14 is not passed through here and reports 0.
        head_type[i] = xport::mapped_head_type(r(cyl::HEAD_TYPE), false);
        od[i] = r(cyl::OUTSIDE_DIAMETER);
        calc[i] = r(cyl::REQUIRED_THICKNESS);
        tema[i] = r(cyl::MIN_THICKNESS);
        actual[i] = r(cyl::THICKNESS);
        // When external pressure needs the greater thickness, the larger of the two radiography
        // values counts: 1 and 2 give 2. Otherwise the record's own value stands.
        float x =
            r.given(cyl::EXTERNAL_REQUIRED_THICKNESS).value_or(0.0f) > r(cyl::REQUIRED_THICKNESS)
                ? std::max(r(cyl::EXTERNAL_RADIOGRAPHY), r(cyl::RADIOGRAPHY))
                : r(cyl::RADIOGRAPHY);
        if (selector == 2.0f) x = ZDIMB(comp::SHELL_SIDE);
        xray[i] = x;
        joint[i] = r(cyl::JOINT_EFFICIENCY);
        corrosion[i] = r(cyl::CORROSION) + r.given(cyl::OUTSIDE_CORROSION).value_or(0.0f);
        ext_press[i] = r.given(cyl::EXTERNAL_PRESSURE_COMPARED).value_or(0.0f);
        // For parts 115 and 116 a length that is missing or not positive is replaced by the
        // component's ZDIMD cell. The other parts report the record's length, or 0 when it is not
        // given.
        length[i] = r.given(cyl::EXTERNAL_LENGTH).value_or(0.0f) <= 0 && (k == 115 || k == 116)
                        ? ZDIMD(k)
                        : r.given(cyl::EXTERNAL_LENGTH).value_or(0.0f);
        max_press[i] = r.given(cyl::EXTERNAL_ALLOWABLE).value_or(0.0f);
        min_thk[i] = r.given(cyl::EXTERNAL_REQUIRED_THICKNESS).value_or(0.0f);
        max_length[i] = r.given(cyl::EXTERNAL_MAX_LENGTH).value_or(0.0f);
    }

    write_result_int_array("ArKetBeltHeadType", head_type, 7);
    write_result_real_array("ArKetBeltOD", od, 7);
    write_result_real_array("ArKetBeltCalcThk", calc, 7);
    write_result_real_array("ArKetBeltTEMAThk", tema, 7);
    write_result_real_array("ArKetBeltActualThk", actual, 7);
    write_result_real_array("ArKetBeltX-Ray", xray, 7);
    write_result_real_array("ArKetBeltJE", joint, 7);
    write_result_real_array("ArKetBeltCorrAll", corrosion, 7);
    write_result_real_array("ArKetBeltExtPres", ext_press, 7);
    write_result_real_array("ArKetBeltLength", length, 7);
    write_result_real_array("ArKetBeltMaxPress", max_press, 7);
    write_result_real_array("ArKetBeltMinThk", min_thk, 7);
    write_result_real_array("ArKetBeltMaxLength", max_length, 7);
}

}  // namespace hx
