/*
 * Sizes the seal of an axial rear nozzle, either as a packed joint taken from two fixed tables or
 * as a bellows handed to a separate design routine. For the packed joint, diameter and pressure
 * pick one row from each table, the rows go into the shared write record, and the component cells
 * are derived from those words. The bellows path sets leading record words, then prepares the
 * design arguments, runs the design and copies two results from the read record. Results stay in
 * engine state, so the pressure, flange and cylinder cells read here must be filled beforehand.
 */
#include "parts/nozzles/packed_joint.h"

#include <algorithm>
#include <array>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "data/record_word_ref.h"
#include "parts/expansion/bellows_joint.h"
#include "parts/expansion/bellows_record.h"
#include "parts/nozzles/packed_joint_record.h"
#include "run/messages.h"
#include "run/record_store.h"
#include "util/pi.h"
#include "util/round_to_step.h"

namespace hx {
namespace {

constexpr int64_t kMsgDiameterBeyondTable = 668;

// Packing box, gland and stud dimensions by diameter band (in; column 7 a
// stud count).
struct BandRow {
    float limit;  // the band holds diameters below this
    // Column An sits at index n - 1.
    std::array<float, 8> a;
};

// The limits must ascend, because the search stops at the first one above the diameter. A diameter
// equal to a limit belongs to the next band: 17.5 gets the row with 10 studs, not 8. The 1e30 row
// catches the rest.
constexpr std::array<BandRow, 10> kBands = {{
    {8.5f, {0.375f, 0.4375f, 1.25f, 1.625f, 1, 0.75f, 4, 0.625f}},
    {13.5f, {0.375f, 0.4375f, 1.25f, 1.625f, 1, 0.75f, 6, 0.625f}},
    {17.5f, {0.375f, 0.4375f, 1.25f, 1.625f, 1, 0.75f, 8, 0.625f}},
    {21.5f, {0.375f, 0.4375f, 1.25f, 1.625f, 1, 0.75f, 10, 0.625f}},
    {23.5f, {0.375f, 0.4375f, 1.25f, 1.625f, 1, 0.75f, 12, 0.625f}},
    {29.5f, {0.5f, 0.5625f, 1.75f, 2.25f, 1.125f, 1, 16, 0.625f}},
    {33.5f, {0.5f, 0.5625f, 1.75f, 2.25f, 1.125f, 1, 20, 0.625f}},
    {43.5f, {0.5f, 0.5625f, 1.75f, 2.25f, 1.125f, 1, 24, 0.625f}},
    {51.5f, {0.625f, 0.6875f, 2.125f, 2.75f, 1.25f, 1.25f, 28, 0.625f}},
    {1e30f, {0.625f, 0.6875f, 2.125f, 2.75f, 1.25f, 1.25f, 32, 0.625f}},
}};

// Packed joint by diameter (up to 20, 40, 60 in) and pressure (up to 50,
// 200, 600 psi): B1, stud spacing B2, rings B3, B4 to B9, stud size B10,
// packing width B11.
constexpr std::array<std::array<float, 11>, 9> kRows = {{
    {2.5f, 6, 4, 1, 1.75f, 0.5f, 0.75f, 1, 2.25f, 0.625f, 0.375f},
    {3.25f, 5, 6, 1, 1.75f, 0.5f, 0.75f, 1, 2.25f, 0.625f, 0.375f},
    {4, 4, 8, 1, 1.75f, 0.5f, 0.75f, 1, 2.25f, 0.625f, 0.375f},
    {3.25f, 6, 4, 1.125f, 1.875f, 0.75f, 1, 1.125f, 2.625f, 0.625f, 0.5f},
    {4.25f, 5, 6, 1.125f, 1.875f, 0.75f, 1, 1.125f, 2.625f, 0.625f, 0.5f},
    {5.25f, 4, 8, 1.125f, 1.875f, 0.75f, 1, 1.125f, 2.625f, 0.625f, 0.5f},
    {4, 5, 4, 1.3125f, 2.25f, 1, 1.25f, 1.25f, 3, 0.75f, 0.625f},
    {5.25f, 4, 6, 1.3125f, 2.25f, 1, 1.25f, 1.25f, 3, 0.75f, 0.625f},
    {6.5f, 4, 8, 1.3125f, 2.25f, 1, 1.25f, 1.25f, 3, 0.75f, 0.625f},
}};

// Gives an assignable reference to word n of the write record, so loading the tables and reading
// them back use the same buffer.
WordLvalue WB(int n, const ReadPlace& at = ReadPlace::current()) {
    return word_lvalue(engine().records.write.word, n, at);
}

}  // namespace

// The seal diameter passes through unconverted because the table routine expects it in job units,
// unlike the nominal diameter and the pressure.
void std_flange_dims_in_job_units(float nominal_d, float seal_od) {
    const float lf = RC(rc::LENGTH_FACTOR) > 0 ? RC(rc::LENGTH_FACTOR) : 1.0f;
    const float units = RC(rc::UNIT_SYSTEM);
    // Job pressure units per psi, hence the division: 10 bar / 0.06895 is about 145 psi.
    const float to_psi = units == 2 ? 0.06895f : units == 3 ? 0.070307f : 1.0f;
    B_STD_FLANGE_DIMS(nominal_d / lf, ZTYP(comp::SHELL_SIDE) / to_psi, seal_od);
}

// The count starts at 4 even when the limit is already met, and a limit of zero or less leaves it
// there.
int gland_studs(float C, float max_spacing, float& spacing) {
    constexpr int kMaxStuds = 400;
    int n = 4;
    // For C = 32.25 and a limit of 5, 20 studs give 5.07, still too wide, so the result is 24 at
    // 4.22. The cap ends the loop when the limit is tiny against the circle.
    while (max_spacing > 0 && kPi4 * C / static_cast<float>(n) > max_spacing && n < kMaxStuds)
        n += 4;
    spacing = kPi4 * C / static_cast<float>(n);
    return n;
}

void B_STD_FLANGE_DIMS(float D, float P, float OD) {
    const float L = RC(rc::LENGTH_FACTOR) > 0 ? RC(rc::LENGTH_FACTOR) : 1.0f;
    std::size_t b = 0;
    while (b + 1 < kBands.size() && !(D < kBands[b].limit)) ++b;
    if (D > 60) {
        B_EMIT_MESSAGE(kMsgDiameterBeyondTable, msg::WARNING, 0, 0);
        b = kBands.size() - 1;
    }
    const std::size_t by_d = D <= 20 ? 0 : D <= 40 ? 1 : 2;
    const std::size_t by_p = P <= 50 ? 0 : P <= 200 ? 1 : 2;
    // Rows run through the three pressures within each diameter group: 30 in and 150 psi give 3 *
    // 1 + 1 = 4. Anything beyond either range takes the last row, but only the diameter raises a
    // message.
    const std::size_t r = P > 600 || D > 60 ? 8 : 3 * by_d + by_p;

    // Removes words left by an earlier record before the new ones are laid down.
    clear_words(engine().records.write.word, 1, 100);
    for (int n = 1; n <= 8; ++n) {
        const float v = kBands[b].a[static_cast<std::size_t>(n - 1)];
        // A7 is a stud count, so the length factor must not touch it; B3 is treated likewise
        // below.
        WB(pjr::A1 + n - 1) = n == 7 ? v : v * L;
    }
    for (int n = 1; n <= 11; ++n) {
        const float v = kRows[r][static_cast<std::size_t>(n - 1)];
        WB(pjr::B1 + n - 1) = n == 3 ? v : v * L;
    }
    // In millimetres the dimensions are whole millimetres (rounded up).
    if (RC(rc::UNIT_SYSTEM) >= 2) {
        // The counts A7 and B3, the stud sizes A8 and B10 and the spacing limit B2 are left out
        // and keep their values. Rounding comes before the first derived dimension, so the parts
        // are built from the rounded figures.
        for (const int n : {pjr::A1, pjr::A2, pjr::A3, pjr::A4, pjr::A5, pjr::A6, pjr::B1, pjr::B4,
                            pjr::B5, pjr::B6, pjr::B7, pjr::B8, pjr::B9, pjr::B11_PACKING_WIDTH})
            WB(n) = B_ROUND_TO_STEP(WB(n), 1.0f, 1.0f);
    }
    const auto dim = [](int n) { return WB(n); };
    // Above 300 psi the box flange and gland take their dimensions from the B columns; at or below
    // it, several come from the A columns instead. This split is separate from the 50, 200 and 600
    // psi row limits.
    const bool high = P > 300;

    const float C = 2 * dim(pjr::B4) + OD;
    float spacing = 0;
    int n = gland_studs(C, dim(pjr::B2_STUD_SPACING), spacing);
    // These two words hold the count and spacing from the spacing rule alone, before the band's
    // count can raise n for the component cells.
    WB(pjr::STUD_COUNT) = static_cast<float>(n);
    WB(pjr::STUD_SPACING) = spacing;
    if (!high && static_cast<float>(n) <= dim(pjr::A7_STUDS))
        n = static_cast<int>(dim(pjr::A7_STUDS));

    // Packing box flange 27 and packing 28.
    ZTYP(comp::PACKING_BOX_FLANGE) = 27;
    // This diameter is reused for the box flange, the lantern ring and, less a clearance, the
    // gland, so it is set first.
    ZOD(comp::PACKING) = OD + 2 * dim(pjr::B11_PACKING_WIDTH);
    ZMAT(comp::PACKING) = 1326;
    ZTKS(comp::PACKING) = dim(pjr::B11_PACKING_WIDTH);
    ZNO(comp::PACKING) = dim(pjr::B3_RINGS);
    ZOD(comp::PACKING_BOX_FLANGE) = OD + 2 * dim(pjr::B5);
    ZTKS(comp::PACKING_BOX_FLANGE) = dim(pjr::B6);
    ZNO(comp::PACKING_BOX_FLANGE) = static_cast<float>(n);
    ZDIMA(comp::PACKING_BOX_FLANGE) = high ? dim(pjr::B10_STUD_SIZE) : dim(pjr::A8);
    // The part of the box beyond the flange thickness B6. Adding B6 back gives the total stored
    // further down, which is B1 in the high-pressure case.
    ZDIMB(comp::PACKING_BOX_FLANGE) =
        high ? dim(pjr::B1) - dim(pjr::B6) : (P <= 150 ? dim(pjr::A3) : dim(pjr::A4));
    ZDIMC(comp::PACKING_BOX_FLANGE) = C;
    ZDIMD(comp::PACKING_BOX_FLANGE) = ZOD(comp::PACKING);
    // A positive ZDIMH wins; otherwise the inside diameter is the seal diameter less two wall
    // thicknesses.
    cell::packed_joint_cylinder_inside_diameter() = ZDIMH(comp::REAR_HEAD_CYLINDER) > 0
                                                        ? ZDIMH(comp::REAR_HEAD_CYLINDER)
                                                        : OD - 2 * ZTKS(comp::REAR_HEAD_CYLINDER);
    if (A(19, comp::REAR_HEAD_CYLINDER) > 0)
        cell::packed_joint_cylinder_thickness() = A(19, comp::REAR_HEAD_CYLINDER);
    cell::packed_joint_b7() = dim(pjr::B7);
    cell::packing_box_bore() = RC(rc::UNIT_SYSTEM) <= 1 ? OD + RC(1) : OD + 2;
    cell::packing_box_flange_actual_thickness() =
        high ? dim(pjr::B1) : dim(pjr::B6) + ZDIMB(comp::PACKING_BOX_FLANGE);
    // Gland 29.
    ZTYP(comp::PACKING_GLAND) = 29;
    ZOD(comp::PACKING_GLAND) = ZOD(comp::PACKING_BOX_FLANGE);
    ZTKS(comp::PACKING_GLAND) = high ? dim(pjr::B8) : dim(pjr::A5);
    // In both cases ZDIMA equals ZTKS plus ZDIMB, so the three gland lines must change together: 1
    // + 0.75 = 1.75 from the A columns.
    ZDIMA(comp::PACKING_GLAND) = high ? dim(pjr::B9) : dim(pjr::A5) + dim(pjr::A6);
    ZDIMB(comp::PACKING_GLAND) = high ? dim(pjr::B9) - dim(pjr::B8) : dim(pjr::A6);
    ZDIMD(comp::PACKING_GLAND) = ZOD(comp::PACKING) - 0.0625f * L;
    // Gland studs 105.
    const float option = RC(rc::CODE_OPTION);
    ZMAT(comp::GLAND_STUDS) = option == 2 ? 2600.0f : option == 3 ? 3703.0f : 1159.0f;
    // Copied from the box flange, so its stud size must already be set.
    ZOD(comp::GLAND_STUDS) = ZDIMA(comp::PACKING_BOX_FLANGE);
    ZNO(comp::GLAND_STUDS) = static_cast<float>(n);
    ZDIMA(comp::GLAND_STUDS) = C;
    ZDIMB(comp::GLAND_STUDS) = 2 * L + dim(pjr::B7) + dim(pjr::B8);
    // The body flange's ring 30 and the lantern ring 36.
    ZOD(comp::PACKING_BOX_RING) = ZDIMA(comp::REAR_COVER_FLANGE) + 0.5f * L;
    ZTKS(comp::PACKING_BOX_RING) = 0.5f * L;
    // Net effect is 0.625 in below the flange's ZDIMA: 30 in gives an outside diameter of 30.5 and
    // 29.375 here.
    ZDIMA(comp::PACKING_BOX_RING) = ZOD(comp::PACKING_BOX_RING) - 1.125f * L;
    ZOD(comp::LANTERN_RING) = ZOD(comp::PACKING);
    ZTKS(comp::LANTERN_RING) = dim(pjr::B11_PACKING_WIDTH);
    ZDIMA(comp::LANTERN_RING) = dim(pjr::B11_PACKING_WIDTH);
    // Body flange 20 defaults, only when empty.
    if (!(ZDIMD(comp::REAR_COVER_FLANGE) > 0))
        ZDIMD(comp::REAR_COVER_FLANGE) = 0.625f * L + ZDIMA(comp::REAR_COVER_FLANGE);
    // Both defaults are already in job units, inches or millimetres, so no length factor is
    // applied.
    if (!(ZDIMB(comp::REAR_COVER_FLANGE) > 0))
        ZDIMB(comp::REAR_COVER_FLANGE) = RC(rc::UNIT_SYSTEM) <= 1 ? 0.1875f : 5.0f;

    int64_t not_stored = 0;
    // Stores the write record for component 27, so the words must be complete by this point.
    DSKIO(2, 1, 1, 27, not_stored);
}

void B_STD_BELLOWS(float shell_diameter, float shell_pressure, float tube_pressure, float device_od,
                   float device_t) {
    const float units = RC(rc::UNIT_SYSTEM);
    // Brings the larger pressure to kg/cm2: 150 psi becomes about 10.55 and 10 bar about 10.2.
    const float factor = units <= 1 ? 0.070307f : units == 2 ? 1.0197f : 1.0f;
    const float p = std::max(shell_pressure, tube_pressure) * factor;
    // The standard bellows dimensions by device diameter are not carried:
    // words 1 to 4 stay 0; the pressure and the shell diameter are left for
    // the report.
    for (int n = 1; n <= 4; ++n) WB(n) = 0;
    WB(pjr::BELLOWS_PRESSURE) = p;
    WB(pjr::BELLOWS_SHELL_DIAMETER) = shell_diameter;
    B_BELLOWS_INPUT(device_od, device_t);
}

void B_BELLOWS_INPUT(float device_od, float device_t) {
    BellejArgs args;
    // Arguments not assigned below reach the design as 0.
    for (int n = 1; n <= 37; ++n) args(n) = 0;
    const float L = RC(rc::LENGTH_FACTOR) > 0 ? RC(rc::LENGTH_FACTOR) : 1.0f;
    args(bellej::TEMPERATURE) = std::max(ZNO(comp::SHELL_SIDE), ZNO(comp::TUBE_SIDE));
    const float given = X(1379);
    // A positive X(1379) overrides the default, which depends on the code option.
    args(bellej::MATERIAL) = given > 0 ? given : RC(rc::CODE_OPTION) == 3 ? 3048.0f : 1125.0f;
    args(bellej::SHELL_OD) = device_od;
    args(bellej::SHELL_T) = device_t;
    args(bellej::PLY_T) = ZTKS(comp::EXP_JOINT) > 0 ? ZTKS(comp::EXP_JOINT) : 0.0f;
    // Argument 7, the design pressure of the side with the larger pressure,
    // is handed on but not read: B_BELLEJ takes the shell-side design
    // pressure itself, for this bellows as for the shell's own joint.
    args(7) = ZTYP(comp::TUBE_SIDE) > ZTYP(comp::SHELL_SIDE) ? RC(71) : RC(70);
    args(bellej::MOVEMENT) = 0.0625f * L;
    const float form = X(1377);
    // Forms 3 and 4 pass unchanged, 5 becomes 6, and any other value, including an empty one,
    // becomes 4.
    args(bellej::FORM) = form == 3 || form == 4 ? form : form == 5 ? 6.0f : 4.0f;
    ZTYP(comp::EXP_JOINT) = 93;
    // A material already in the cell is kept.
    if (!(ZMAT(comp::EXP_JOINT) > 0)) ZMAT(comp::EXP_JOINT) = args(bellej::MATERIAL);
    B_BELLEJ(args);
    // Valid only after B_BELLEJ has run, and to be copied before another record replaces the read
    // buffer.
    ZDIME(comp::EXP_JOINT) = engine().records.read.word(brec::SPRING_RATE);
    ZDIMF(comp::EXP_JOINT) = engine().records.read.word(brec::FORM_STIFFNESS);
}

}  // namespace hx
