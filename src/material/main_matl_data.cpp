/*
 * Collects stresses, yields, moduli and related values of the main parts into the run's material
 * records, with input items taking precedence over fetched properties. B_MAIN_MATL_DATA works out
 * the design temperatures once, then sends the parts through common_step, except the body flanges
 * 17 to 23, which body_flange handles with two temperatures, a gasket and a partner. The steps
 * share state in engine(): a fetch overwrites material.result, RC(rc::ICOMP) names the current
 * part, and stress_limits carries a flag from the table notes to the stored limit. The sequence of
 * allowable stress, table notes, stress limit and yield therefore has to stay as it is.
 */
#include "material/main_matl_data.h"

#include <algorithm>
#include <cmath>

#include "data/access.h"
#include "data/components.h"
#include "data/general_cells.h"
#include "material/mat_prop.h"
#include "material/stress_table_notes.h"
#include "run/messages.h"
#include "util/float_to_int.h"

namespace hx {

namespace {

int64_t to_int(float v) {
    return trunc_to_int64(v);
}

bool us_units() {
    return RC(rc::UNIT_SYSTEM) <= 1;
}

// Input item n when it is given (above 0); item 0 stands for "no item".
bool given(int item) {
    return item > 0 && X(item) > 0;
}

// Word 1 of a fetch of `kind` at temperature t (the caller's t is kept).
float fetch(int64_t kind, float code, float t) {
    // The fetch takes the temperature by reference and may change it: for kind 5 with item 1105 =
    // 2 under code option 1 it becomes 70 or 20. Passing t itself would make later fetches for the
    // part use that value.
    float tt = t;
    B_GET_MAT_PROP(kind, code, tt, 0.0f, 0.0f);
    return engine().material.result(1);
}

struct Header {
    float category = 0;
    float poisson = 0;
    float limit = 0;  // allowable-stress temperature limit, in the job's scale
};

// The header of the material at t. The temperature limit (word 30) is kept
// in the scale of the material record; it is compared here in the job's.
Header header(float code, float t) {
    float tt = t;
    B_GET_MAT_PROP(1, code, tt, 0.0f, 0.0f);
    // w refers to the shared result words, so what is needed is copied into h before another fetch
    // replaces them.
    const Cells<float, 30>& w = engine().material.result;
    Header h;
    h.category = w(5);
    h.poisson = w(25);
    h.limit = w(30);
    // A limit of 0 means none and must stay 0; converted, it would become 32 or about -17.8 and
    // pass for a real limit. A record limit of 1000 in Fahrenheit becomes (1000 - 32) / 1.8 =
    // 537.8 for a Celsius job.
    if (h.limit > 0) {
        const auto record_units = to_int(w(2));
        if (us_units() && record_units >= 2) h.limit = B_CONV_TEMP(h.limit, 2);
        if (!us_units() && record_units == 1) h.limit = B_CONV_TEMP(h.limit, 1);
    }
    return h;
}

// The time-dependent temperature of the table notes; sets the factor flag.
float table_notes(float code, float t) {
    FixedText<3> note;
    float tdt = 0, twice = 0, note_code = 0;
    B_STRESS_TABLE_NOTES(code, note, tdt, 0.0f, t, twice, note_code);
    return tdt;
}

// Uses the flag as the latest table_notes call left it, so it must follow that call for the same
// part. Component numbers outside the table are skipped silently.
void keep_stress_limit(int comp, float allowable) {
    MATL_STRESS_LIMITS& lim = engine().stress_limits;
    if (comp >= 1 && comp <= kStressLimitComponents)
        lim.value(comp) = stress_limit_value(lim.flag, allowable);
}

// Input item numbers, not values. The tables below fill this by position, so the field order is
// part of their meaning; a 0 makes common_step use the fetched property.
struct Items {
    int allowable = 0, yield = 0, modulus = 0, poisson = 0;
};

struct PartData {
    float allowable = 0, yield = 0, modulus = 0, poisson = 0, category = 0, tdt = 0;
};

// The common step for one part with material c at temperature t.
PartData common_step(int comp, float c, float t, Items it, bool with_modulus, bool check) {
    // Set before the fetches because the allowable-stress rule based on room-temperature yield
    // depends on the component number.
    RC(rc::ICOMP) = static_cast<float>(comp);
    // Cleared so that a flag from the preceding part cannot enter this part's stress limit.
    engine().stress_limits.flag = 0;
    const Header h = header(c, t);
    PartData d;
    d.category = h.category;
    d.allowable = given(it.allowable) ? X(it.allowable) : fetch(5, c, t);
    // Entered and fetched moduli have different scales outside US units: an entered 200 times 1000
    // and a fetched 0.2 times 1000000 both give 200000.
    const float user_scale = us_units() ? 1000000.0f : 1000.0f;
    if (with_modulus)
        d.modulus = given(it.modulus) ? X(it.modulus) * user_scale : fetch(8, c, t) * 1000000.0f;
    d.tdt = table_notes(c, t);
    // Must precede the yield fetch, which may take the stored limit as its estimate.
    keep_stress_limit(comp, d.allowable);
    d.yield = given(it.yield) ? X(it.yield) : fetch(6, c, t);
    d.poisson = given(it.poisson) ? X(it.poisson) : h.poisson;
    if (check) B_CHECK_MATL_TEMP(t, h.limit, c);
    return d;
}

// Word 18 keeps its former content when with_tdt is false.
void fill_component_record(MatlRecord& r, const PartData& d, float c, bool with_tdt) {
    r(4) = d.allowable;
    r(11) = d.yield;
    r(14) = d.modulus;
    r(16) = d.poisson;
    if (with_tdt) r(18) = d.tdt;
    r.set_i64(19, to_int(c));
    r.set_i64(21, to_int(d.category));
}

// ts and tt are the shell-side and tube-side design temperatures; ta and tb are the second
// temperatures that body_flange pairs with them, ambient unless entered.
struct Temperatures {
    float ts = 0, tt = 0, ta = 0, tb = 0;
};

Temperatures design_temperatures() {
    Temperatures t;
    t.ts = ZNO(comp::SHELL_SIDE);
    t.tt = ZNO(comp::TUBE_SIDE);
    float ambient = 70.0f;
    // The default is 70 Fahrenheit, which outside US units is either 20 or the exact conversion
    // 21.1. Since 0 means not entered, a second temperature of exactly 0 also gets the default.
    if (!us_units()) ambient = ZDIMG(comp::GENERAL_CODES) > 1 ? 20.0f : B_CONV_TEMP(70.0f, 1.0f);
    t.ta = ZDIMG(comp::GENERAL_SETTINGS) != 0 ? ZDIMG(comp::GENERAL_SETTINGS) : ambient;
    t.tb = ZDIMH(comp::GENERAL_SETTINGS) != 0 ? ZDIMH(comp::GENERAL_SETTINGS) : ambient;
    return t;
}

// Body flange f (17..23): its material, its partner's and its gasket's.
struct FlangeSpec {
    int flange;
    int allow_t1, allow_t2, partner_t1, partner_t2, yield_t1, yield_t2;
    int gasket_m, gasket_y, gasket_thk;
};

// Row order must match the flange number, as f - 17 selects the output record. Apart from
// allow_t1, the item numbers in a column run consecutively in the flange order 19, 17, 21, 22, 23,
// 18, 20. Flanges 17 and 21 have no allow_t1 item, so that stress is fetched.
constexpr FlangeSpec kFlanges[7] = {
    {17, 0, 2962, 1552, 2972, 2942, 2952, 3416, 3426, 3286},
    {18, 1520, 2966, 1556, 2976, 2946, 2956, 3420, 3430, 3290},
    {19, 1515, 2961, 1551, 2971, 2941, 2951, 3415, 3425, 3285},
    {20, 1521, 2967, 1557, 2977, 2947, 2957, 3421, 3431, 3291},
    {21, 0, 2963, 1553, 2973, 2943, 2953, 3417, 3427, 3287},
    {22, 1518, 2964, 1554, 2974, 2944, 2954, 3418, 3428, 3288},
    {23, 1519, 2965, 1555, 2975, 2945, 2955, 3419, 3429, 3289},
};

// A flange item counts as given when it is not 0.
bool item_set(int item) {
    return item > 0 && X(item) != 0;
}

// Evaluates flange, gasket and partner at t1, the design temperature, and t2, the second one. A
// flange without a material returns early and leaves its record untouched.
void body_flange(const FlangeSpec& s, const Temperatures& t) {
    const int f = s.flange;
    const float c = ZMAT(f);
    if (!(c > 0)) return;
    const bool no_tube_side = ZTKS(comp::TUBE_SIDE) == 5;
    const bool front = f <= 20;
    const float t_tube = X(599) > 0 ? X(599) : t.tt;
    const float t_shell = X(587) > 0 ? X(587) : t.ts;
    float t1 = front ? t_tube : t_shell;
    float t2 = front ? t.tb : t.ta;
    // Here flange 18 takes the mean of both sides: 300 on the tube side and 200 on the shell side
    // give t1 = 250.
    if (f == 18 && (X(202) == 4 || X(202) == 6)) {
        t1 = (t_tube + t_shell) / 2.0f;
        t2 = (t.ta + t.tb) / 2.0f;
    }
    int partner = 0, gasket = 0;
    switch (f) {
        case 17:
            partner = 101;
            gasket = 31;
            break;
        case 18:
            partner = 102;
            gasket = 32;
            break;
        case 19:
            partner = 103;
            gasket = 33;
            break;
        case 20:
            partner = 104;
            gasket = 33;
            break;
        case 21:
            partner = 101;
            // With no_tube_side, flanges 21 and 22 use the gaskets of flanges 17 and 18, and
            // flange 22 also the partner of 18.
            gasket = no_tube_side ? 31 : 35;
            break;
        case 22:
            partner = no_tube_side ? 102 : 105;
            gasket = no_tube_side ? 32 : 36;
            break;
        default:
            partner = 105;
            gasket = 36;
            break;
    }
    FlangeMatlRecord& r = engine().main_matl.flange[f - 17];

    // The flange's own material.
    RC(rc::ICOMP) = static_cast<float>(f);
    engine().stress_limits.flag = 0;
    const float s1 = item_set(s.allow_t1) ? X(s.allow_t1) : fetch(5, c, t1);
    table_notes(c, t1);
    keep_stress_limit(f, s1);
    const float s2 = item_set(s.allow_t2) ? X(s.allow_t2) : fetch(5, c, t2);
    const float y1 = item_set(s.yield_t1) ? X(s.yield_t1) : fetch(6, c, t1);
    const float y2 = item_set(s.yield_t2) ? X(s.yield_t2) : fetch(6, c, t2);
    // These moduli stay in the scale of the fetch, without the factor 1000000 that common_step
    // applies, and no input item replaces them.
    r(11) = fetch(8, c, t1);
    r(12) = fetch(8, c, t2);
    const Header fh = header(c, t1);
    B_CHECK_MATL_TEMP(t1, fh.limit, c);
    r(1) = s1;
    r(3) = s2;
    // The yields are stored in reverse order: word 8 is at t1 and word 7 at t2. Words 65 and 64 of
    // the partner follow the same pattern.
    r(8) = y1;
    r(7) = y2;
    r(72) = t1;
    A(20, 30 + (f - 16)) = s1;

    // Its gasket: m, y and thickness.
    {
        // The gasket is fetched at t2, and its three words are read before the partner's fetches
        // overwrite them.
        float tt = t2;
        B_GET_MAT_PROP(2, ZMAT(gasket), tt, 0.0f, 0.0f);
        const Cells<float, 30>& w = engine().material.result;
        r(57) = item_set(s.gasket_m) ? X(s.gasket_m) : w(1);
        r(59) = item_set(s.gasket_y) ? X(s.gasket_y) : w(2);
        r(53) = item_set(s.gasket_thk) ? X(s.gasket_thk) : w(3);
    }

    // Its partner part.
    const float pc = ZMAT(partner);
    // Partners are 101 to 105, inside the range 101 to 106 for which the allowable-stress fetch
    // keeps the table value instead of a fraction of yield.
    RC(rc::ICOMP) = static_cast<float>(partner);
    const Header ph = header(pc, t1);
    engine().stress_limits.flag = 0;
    const float ps1 = given(s.partner_t1) ? X(s.partner_t1) : fetch(5, pc, t1);
    table_notes(pc, t1);
    keep_stress_limit(f, ps1);
    const float ps2 = item_set(s.partner_t2) ? X(s.partner_t2) : fetch(5, pc, t2);
    // A flange yield that was entered also serves the partner; otherwise the partner's own yield
    // is fetched for that temperature.
    float py1 = y1, py2 = y2;
    if (!item_set(s.yield_t1)) {
        engine().stress_limits.value(partner) = ps1;
        py1 = fetch(6, pc, t1);
    }
    if (!item_set(s.yield_t2)) py2 = fetch(6, pc, t2);
    B_CHECK_MATL_TEMP(t1, ph.limit, pc);
    r(60) = pc;
    r(62) = ps1;
    r(63) = ps2;
    r(65) = py1;
    r(64) = py2;
    if (f == 17 && X(1679) == 1) X(1679) = 0;
}

}  // namespace

void B_CHECK_MATL_TEMP(float temperature, float limit, float code) {
    // The margin of 0.00015 absorbs rounding from unit conversion, so a temperature equal to the
    // limit raises nothing. A temperature or limit of 0 skips this test.
    if (std::fabs(temperature) > 0 && std::fabs(limit) > 0 && temperature > limit &&
        std::fabs(temperature) - std::fabs(limit) > 0.00015f)
        B_EMIT_MESSAGE(918, msg::ERROR, temperature, limit);
    const int64_t opt = to_int(RC(rc::CODE_OPTION));
    if (limit <= 0 && opt < 2 && code >= 1000 && code <= 8900)
        B_EMIT_MESSAGE(969, msg::ERROR, code, X(1998) >= 3 ? 2.0f : 1.0f);
}

void B_MAIN_MATL_DATA() {
    if (!(gen::code_edition_year() >= 2011 || X(1109) == 2 || X(243) == 2 || X(1736) == 2)) return;
    MAIN_MATL_DATA& md = engine().main_matl;
    const Temperatures t = design_temperatures();

    // Cylinders 1, 2, 3, 4 and the kettle cylinder 127.
    const struct {
        // The position in this table is the index into md.cylinder, so 127 fills the fifth record.
        int comp;
        float temp;
        Items items;
    } cylinders[5] = {{1, t.ts, {1287, 1288, 1289, 1291}},
                      {2, t.tt, {1292, 1293, 1294, 1296}},
                      {3, t.tt, {1599, 1602, 1601, 1603}},
                      {4, t.ts, {1514, 1505, 1512, 1513}},
                      {127, t.ts, {4010, 4011, 4012, 4014}}};
    for (int i = 0; i < 5; ++i) {
        const float c = ZMAT(cylinders[i].comp);
        // Cylinders and heads need a code above 100, whereas the other optional parts need just a
        // code above 0.
        if (c <= 100) continue;
        const PartData d =
            common_step(cylinders[i].comp, c, cylinders[i].temp, cylinders[i].items, true, true);
        fill_component_record(md.cylinder[i], d, c, true);
    }

    // Heads and covers 5, 6, 7.
    const float t6 = ZTKS(comp::TUBE_SIDE) == 3 ? std::max(t.tt, t.ts) : t.tt;
    const struct {
        int comp;
        float temp;
        Items items;
    } heads[3] = {{5, t.tt, {1325, 1318, 1316, 0}},
                  {6, t6, {1321, 1322, 1323, 0}},
                  {7, t.ts, {1507, 1508, 1512, 0}}};
    for (int i = 0; i < 3; ++i) {
        const float c = ZMAT(heads[i].comp);
        if (c <= 100) continue;
        const PartData d = common_step(heads[i].comp, c, heads[i].temp, heads[i].items, true, true);
        HeadMatlRecord& r = md.head[i];
        r(11) = d.allowable;
        r(18) = d.yield;
        r(21) = d.modulus;
        r.set_i64(26, to_int(c));
        r.set_i64(28, to_int(d.category));
    }

    // Tubesheets 11 and 12 at the tubesheet design temperature.
    for (int i = 0; i < 2; ++i) {
        const int comp = 11 + i;
        const float c = ZMAT(comp);
        if (!(c > 0)) continue;
        // Only the yield goes into the record; the allowable stress reaches the stress limits
        // inside common_step, and no modulus is fetched.
        const PartData d =
            common_step(comp, c, ZTYP(comp::SHELL_SIDE_2), {144, 1297, 0, 0}, false, true);
        md.tubesheet[i](11) = d.yield;
    }

    // The tubes, always.
    {
        // Item 22 overrides the tube temperature; without it the hotter side counts, so 300 and
        // 450 give 450.
        const float tube_t = X(22) > 0 ? X(22) : std::max(t.ts, t.tt);
        const PartData d =
            common_step(38, ZMAT(comp::TUBES), tube_t, {145, 1493, 1494, 0}, true, true);
        fill_component_record(md.tubes, d, ZMAT(comp::TUBES), false);
    }

    // Nozzles 61..70: yield and modulus into the nozzle record.
    for (int n = 1; n <= 10; ++n) {
        const int comp = 60 + n;
        const float c = ZMAT(comp);
        if (!(c > 0)) continue;
        const float loc = ZNO(comp);
        // Location codes 2, 3, 5 and 6 select the tube-side temperature, and other values fall to
        // the shell side.
        const float temp = (loc == 2 || loc == 3 || loc == 5 || loc == 6) ? t.tt : t.ts;
        const PartData d = common_step(comp, c, temp, {}, true, true);
        md.nozzle[n - 1](11) = d.yield;
        md.nozzle[n - 1](14) = d.modulus;
    }

    for (const FlangeSpec& s : kFlanges) body_flange(s, t);

    // The kettle reducer.
    if (ZMAT(comp::KETTLE_REDUCER) > 0) {
        const PartData d = common_step(126, ZMAT(comp::KETTLE_REDUCER), t.ts,
                                       {4015, 4016, 4017, 4019}, true, true);
        fill_component_record(md.kettle_reducer, d, ZMAT(comp::KETTLE_REDUCER), false);
    }

    // Supports and the belt cylinder: allowable into the stress limits.
    for (int comp : {47, 48, 49, 50, 117}) {
        const float c = ZMAT(comp);
        if (!(c > 0)) continue;
        // The returned data are dropped on purpose: the call is made for the stress limit it
        // stores, and for 117 also for the temperature check.
        common_step(comp, c, t.ts, {}, false, comp == 117);
    }
    RC(rc::ICOMP) = 0;
}

}  // namespace hx
