/*
 * Sizes or completes one nozzle flange from its type code and the words of the neck record. Types
 * below 43, and those between 49 and 50, run B_SPCFL three times: the first pass designs and its
 * results go back into the component cells, then two passes rate those dimensions at the design
 * and the cold temperature. The passes share one argument block and one set of write records, so
 * the results of a pass must be read before the next one starts. Other types get at most a weld
 * size or a stub part.
 */
#include "parts/nozzles/nozzle_flange.h"

#include "data/access.h"
#include "data/components.h"
#include "data/not_given.h"
#include "data/record_word_ref.h"
#include "material/mat_prop.h"
#include "material/mat_prop_hook.h"
#include "material/material_header_words.h"
#include "material/stress_table_notes.h"
#include "parts/flanges/designed_flange.h"
#include "parts/flanges/european_rules_units.h"
#include "parts/flanges/flange_args.h"
#include "parts/flanges/flange_record.h"
#include "run/mawp_record.h"
#include "run/record_store.h"

namespace hx {
namespace {

// The argument block keeps its words from pass to pass, so passes 2 and 3 restate only what
// changes.
WordLvalue ARG(int n, const ReadPlace& at = ReadPlace::current()) {
    return word_lvalue(engine().calc_args.word, n, at);
}
float XW(int n) {
    return engine().records.write.word(n);
}

// A code option of 2 or more decides first and gives 20; below that, 70 is used, converted when
// the report units are 2 or more.
float room_temperature() {
    if (RC(rc::CODE_OPTION) >= 2) return 20.0f;
    return RC(rc::REPORT_UNITS) >= 2 ? B_CONV_TEMP(70.0f, 1.0f) : 70.0f;
}

// The designed dimensions into the argument block for a rating pass.
void rating_inputs(int64_t i) {
    // Reads the component cells, so pass 1 must have written its results there before pass 2 calls
    // this.
    ARG(fca::THICKNESS) = ZTKS(comp::nozzle_flange(i));
    ARG(fca::GASKET_WIDTH) = ZDIMA(comp::nozzle_flange_gasket(i));
    ARG(fca::OUTSIDE_DIAMETER) = ZOD(comp::nozzle_flange(i));
    ARG(fca::GASKET_OD) = ZOD(comp::nozzle_flange_gasket(i));
    ARG(fca::BOLT_CIRCLE) = ZDIMA(comp::nozzle_flange_bolting(i));
    ARG(fca::BOLT_COUNT) = ZNO(comp::nozzle_flange_bolting(i));
    ARG(fca::BOLT_DIAMETER) = ZOD(comp::nozzle_flange_bolting(i));
}

// Stub part 140 + i of the lap-joint types.
void stub_part(int64_t i, const RecordBlock& neck) {
    ZTKS(comp::nozzle_lap_ring(i)) =
        block_word(neck, 4) > 0 ? block_word(neck, 4) : ZTKS(comp::nozzle_flange(i));
    ZOD(comp::nozzle_lap_ring(i)) = ZOD(comp::nozzle_flange_gasket(i));
    // Word 1 less twice word 13, for example 10.75 - 2 * 0.365 = 10.02. A result of 0 or less, as
    // from an empty neck record, falls back to the flange's own cell.
    const float bore = block_word(neck, 1) - 2 * block_word(neck, 13);
    ZDIMA(comp::nozzle_lap_ring(i)) = bore > 0 ? bore : ZDIMA(comp::nozzle_flange(i));
    // A material already given is kept; the choice below only fills a gap.
    if (ZMAT(comp::nozzle_lap_ring(i)) > 0) return;
    float temperature = 0;
    fetch_mat_prop(1, ZMAT(comp::nozzle(i)), temperature);
    // The plate equivalent of the neck material comes first, then the neck material itself for
    // product forms 51 and 101, and last a fixed code chosen by category.
    const float companion = engine().material.result(mhw::PLATE_EQUIVALENT);
    const float form = engine().material.result(mhw::PRODUCT_FORM);
    if (companion > 0)
        ZMAT(comp::nozzle_lap_ring(i)) = static_cast<float>(static_cast<int64_t>(companion));
    else if (form == 51 || form == 101)
        ZMAT(comp::nozzle_lap_ring(i)) = ZMAT(comp::nozzle(i));
    else
        ZMAT(comp::nozzle_lap_ring(i)) =
            engine().material.result(mhw::CATEGORY) > 1 ? 1124.0f : 1109.0f;
}

void design(int64_t i, int64_t side, const RecordBlock& neck, float type) {
    const int64_t f = 80 + i;
    // The two clears leave out words 171 to 220, exactly the 50 words the neck copy fills. The
    // not-given marks follow the clears, which could otherwise wipe them.
    clear_words(engine().calc_args.word, 1, 170);
    clear_words(engine().calc_args.word, 221, 270);
    for (const int n : fca::kGivenOnly) set_not_given(engine().calc_args.word, n);
    copy_block(engine().calc_args.word, 171, neck, 50);
    const float design_temperature = ZNO(side);
    // The side's design pressure in the stress unit (bar or kg/cm2 under
    // design-code selector 3).
    ARG(fca::P) = side_pressure_to_stress_unit() * RC(side == 124 ? 70 : 71);
    ARG(fca::T) = design_temperature;
    ARG(fca::PRESSURE_CASE) = 1;
    ARG(fca::BOLTING_OPTION) = ZMAT(comp::GENERAL_CODES);
    ARG(fca::JOINT_KIND) = 1;
    ARG(fca::DESIGN_CODE) = ZDIMG(comp::GENERAL_CODES);
    ARG(fca::TYPE) = type;
    ARG(fca::MATERIAL) = ZMAT(f);
    ARG(fca::COMPONENT) = ARG(fca::COMPONENT_MATING) = static_cast<float>(f);
    ARG(fca::BOLT_MATERIAL) = ZMAT(comp::nozzle_flange_bolting(i));
    ARG(fca::BOLTING_COMPONENT) = static_cast<float>(130 + i);
    ARG(fca::FACING_SKETCH) = ZNO(f);
    ARG(fca::GASKET_MATERIAL) = ZMAT(comp::nozzle_flange_gasket(i));
    ARG(fca::GASKET_THICKNESS) = ZTKS(comp::nozzle_flange_gasket(i));
    ARG(fca::FACING_COLUMN) = ZDIMC(comp::nozzle_flange_gasket(i));
    ARG(fca::CONTACT_WIDTH) = ZDIMH(f);
    if (type == 41 || type == 42) ARG(fca::HUB_LENGTH) = RC(104) * RC(31);
    if (type == 41) ARG(fca::HUB_SLOPE) = RC(105);
    const float room = room_temperature();
    // The fetch gets its own copy because room is needed again as the fallback in pass 3.
    float t = room;
    fetch_mat_prop(5, block_word(neck, 14), t);
    // This allowable belongs to the neck's material (word 14), not to the flange's.
    ARG(fca::COLD_ALLOWABLE) =
        design_stress_from_fetch(engine().material.result(1), block_word(neck, 14));
    // An allowable listed with the 0.85 weld joint factor in it (table
    // note G24 or G14) is taken without that factor.
    if (allowable_carries_weld_factor(block_word(neck, 14), 0.0f))
        ARG(fca::COLD_ALLOWABLE) /= 0.85f;
    // An outside diameter already present means the dimensions were given, so pass 1 starts from
    // them.
    if (ZOD(f) > 0) {
        rating_inputs(i);
        // A flange given by its dimensions keeps its own hub.
        if (type >= 40 && type < 42) {
            ARG(fca::HUB_LENGTH) = ZDIMC(f);
            ARG(fca::HUB_SLOPE) = ZDIMG(f);
        }
    }

    // Pass 1: design.
    ARG(fca::MODE) = 0;
    B_SPCFL();
    ZOD(f) = XW(xfl::OUTSIDE_DIAMETER);
    ZTKS(f) = XW(xfl::THICKNESS);
    const float lf = RC(rc::LENGTH_FACTOR);
    // Type 14 and the types from 40 up take the neck's bore. The others add a clearance to word 5:
    // with a length factor of 1, 10.75 becomes 10.875.
    ZDIMA(f) = type == 14 || type >= 40 ? block_word(neck, 1) - 2 * block_word(neck, 13)
                                        : block_word(neck, 5) + 0.125f * lf;
    const float hub = XW(xfl::HUB_LENGTH), slope = XW(xfl::HUB_SLOPE);
    if (type >= 40 && type < 42) {
        ZDIMC(f) = hub;
        ZDIMG(f) = slope;
    }
    ZOD(comp::nozzle_flange_bolting(i)) = XW(xfl::BOLT_DIAMETER);
    // Weld size w of the flange's own copy of its load block (word 186);
    // the flange calculation makes that copy only before it evaluates a
    // mating flange.
    ZDIME(f) = XW(xfl::WELD + xfl::OWN_BLOCK_OFFSET);
    ZOD(comp::nozzle_flange_gasket(i)) = XW(xfl::GASKET_OD);
    ZDIMA(comp::nozzle_flange_gasket(i)) = XW(xfl::GASKET_WIDTH);
    ZNO(comp::nozzle_flange_bolting(i)) = XW(xfl::BOLT_COUNT);
    ZDIMA(comp::nozzle_flange_bolting(i)) = XW(xfl::BOLT_CIRCLE);
    int64_t flag = 0;
    // Stored at this point because the rating passes reuse the write records and words 101 to 260
    // are then cleared.
    DSKIO(2, 1, 5, f, flag);

    // Pass 2: rating at the design temperature.
    rating_inputs(i);
    // rating_inputs leaves out the hub, so the values from pass 1 are set here; pass 3 relies on
    // them too.
    ARG(fca::HUB_LENGTH) = hub;
    ARG(fca::HUB_SLOPE) = slope;
    ARG(fca::MODE) = 2;
    B_SPCFL();
    // The first three values after the component are the design-temperature set and the last three
    // the cold set; each rating pass sends zeros for the other set.
    B_RECORD_MAWP(static_cast<float>(f), ARG(fca::T), XW(xfl::SFO), XW(xfl::MAWP), 0, 0, 0);
    B_RECORD_MAWP(static_cast<float>(130 + i), ARG(fca::T), XW(xfl::SB), XW(xfl::BOLT_MAWP), 0, 0,
                  0);
    clear_words(engine().records.write.word, 101, 260);

    // Pass 3: rating at the cold temperature.
    const float cold = side == 124 ? ZDIMG(comp::GENERAL_SETTINGS) : ZDIMH(comp::GENERAL_SETTINGS);
    // A cold temperature of 0 counts as not given.
    ARG(fca::T) = cold != 0 ? cold : room;
    ARG(fca::MODE) = 1;
    B_SPCFL();
    B_RECORD_MAWP(static_cast<float>(f), 0, 0, 0, ARG(fca::T), XW(xfl::SFO), XW(xfl::MAWP));
    B_RECORD_MAWP(static_cast<float>(130 + i), 0, 0, 0, ARG(fca::T), XW(xfl::SB),
                  XW(xfl::BOLT_MAWP));
    clear_words(engine().records.write.word, 101, 260);
}

}  // namespace

void B_NOZFLG(int64_t flange, int64_t side, const RecordBlock& neck) {
    const int64_t i = flange - 80;
    RC(rc::ICOMP) = static_cast<float>(flange);
    const float type = ZTYP(flange);
    const float weld = block_word(neck, 4) - block_word(neck, 13);
    // Types 43 to 49 and those above 54 match no branch here, so their cells stay as they are.
    if (type < 43 || (type > 49 && type < 50)) {
        design(i, side, neck, type);
    } else if (type >= 50 && type <= 52) {
        ZDIME(flange) = weld;
    } else if (type == 54) {
        // Gives the leg of an equal-leg fillet whose throat is the wall difference: 0.375 / 0.707
        // is about 0.53.
        ZDIME(flange) = weld / 0.707f;
    }
    // Must follow the design, since for types 31 and 32 the stub takes its diameter, and its
    // fallback sizes, from cells that pass 1 fills. Type 53 has no design and uses the cells as
    // they stand.
    if (type == 31 || type == 32 || type == 53) stub_part(i, neck);
}

}  // namespace hx
