/*
 * Picks the moduli, strengths, Poisson's ratios and expansion coefficients of a tubesheet
 * analysis: a positive input item wins, otherwise the material lookup answers. Lookups leave their
 * results in the shared engine state, so each is read straight after its own call. The operating
 * set is completed from the design set, which must therefore be filled first.
 */
#include "parts/tubesheets/uhx_materials.h"

#include "data/access.h"
#include "data/general_cells.h"
#include "material/mat_prop.h"
#include "material/stress_table_notes.h"
#include "util/float_to_int.h"

namespace hx {

namespace {

float fetched(int64_t kind, float material, float temperature) {
    // The negated test also catches NaN; callers then see 0, the same as a value that is not
    // known.
    if (!(material > 0)) return 0.0f;
    float t = temperature;
    B_GET_MAT_PROP(kind, material, t, 0.0f, 0.0f);
    return engine().material.result(1);
}

float typed(int64_t item) {
    return item > 0 ? X(item) : 0.0f;
}

}  // namespace

float uhx_modulus_factor() {
    return trunc_to_int(gen::unit_system()) < 2 ? 1.0e6f : 1000.0f;
}

float uhx_modulus(float material, float temperature, int64_t item) {
    if (typed(item) > 0) return typed(item) * uhx_modulus_factor();
    // Fetched moduli are scaled alike in every unit system; only typed ones follow the unit
    // factor, so a typed 200 becomes 200,000 in SI.
    return fetched(8, material, temperature) * 1.0e6f;
}

float uhx_strength(int64_t kind, float material, float temperature, int64_t item) {
    if (typed(item) > 0) return typed(item);
    const float v = fetched(kind, material, temperature);
    return v > 0 ? v : 0.0f;
}

float uhx_poisson(float material, float temperature, int64_t item) {
    if (typed(item) > 0) return typed(item);
    if (material > 0) {
        float t = temperature;
        B_GET_MAT_PROP(1, material, t, 0.0f, 0.0f);
        const float nu = engine().material.result(25);
        // A ratio outside the open range 0 to 0.5 falls through to 0.3.
        if (nu > 0 && nu < 0.5f) return nu;
    }
    return 0.3f;
}

float uhx_expansion(float material, float temperature, int64_t item) {
    if (typed(item) > 0) return typed(item) / 1.0e6f;
    return fetched(7, material, temperature) / 1.0e6f;
}

float uhx_room_temperature() {
    if (RC(24) >= 2) return 20.0f;
    if (RC(95) >= 2) return B_CONV_TEMP(70.0f, 1.0f);
    return 70.0f;
}

UhxTableNotes uhx_table_notes(float material, float yield, float temperature) {
    UhxTableNotes out;
    FixedText<3> note;
    float code = 0;
    B_STRESS_TABLE_NOTES(material, note, out.time_dependent, yield, temperature, out.sps, code);
    out.weld_factor = code == 1.0f;
    return out;
}

void uhx_fill_operating(UhxProperties& oper, const UhxProperties& design) {
    // A design value that is itself 0 leaves the operating value at 0.
    for (float UhxProperties::*v : {&UhxProperties::e, &UhxProperties::et, &UhxProperties::es,
                                    &UhxProperties::ec, &UhxProperties::s, &UhxProperties::sy,
                                    &UhxProperties::st, &UhxProperties::ss, &UhxProperties::sc})
        if (!(oper.*v > 0)) oper.*v = design.*v;
}

}  // namespace hx
