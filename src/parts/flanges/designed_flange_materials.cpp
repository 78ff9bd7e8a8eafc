// Designed flange, step 1: materials and allowables of the flange, the
// mating flange, the bolting and the gaskets; given values win over the
// material data at the design and ambient temperatures.
#include <algorithm>
#include <array>

#include "data/component_arrays.h"
#include "data/components.h"
#include "material/mat_prop.h"
#include "material/mat_prop_hook.h"
#include "parts/assembly/test_pressures.h"
#include "parts/flanges/designed_flange_work.h"
#include "parts/flanges/european_rules_units.h"
#include "parts/flanges/flange_record.h"
#include "run/messages.h"
#include "util/float_to_int.h"

namespace hx::spcfl {

namespace {

inline constexpr int64_t kMsgMaterialMissing = 235;
inline constexpr int kBoltSubstitutions = 10;

// The properties of one gasket, from its block of CALC_ARGS (word 111 for
// the flange gasket, 131 for the mating gasket): given words win over the
// material's (kind 2 at ambient).
struct GasketProps {
    float m = 0, y = 0, t = 0, kind = 0;
    int64_t column = 2, sketch = 1;
};

GasketProps gasket_props(int first, float material, float ambient) {
    float gm = 0, gy = 0, gt = 0, gcol = 0;
    GasketProps g;
    if (material > 0) {
        float t = ambient;
        fetch_mat_prop(2, material, t);
        const auto& r = engine().material.result;
        gm = r(1);
        gy = r(2);
        gt = r(3);
        gcol = r(4);
        g.kind = r(5);
    }
    const auto word = [first](int w) { return fca::gasket_word(first, w); };
    g.m = ca(word(fca::GASKET_M)) != 0 ? ca(word(fca::GASKET_M)) : gm;
    g.y = ca(word(fca::GASKET_Y)) != 0 ? ca(word(fca::GASKET_Y)) : gy;
    g.t = ca(word(fca::GASKET_THICKNESS)) != 0 ? ca(word(fca::GASKET_THICKNESS)) : gt;
    g.column = static_cast<int64_t>(ca(word(fca::FACING_COLUMN)) != 0 ? ca(word(fca::FACING_COLUMN))
                                                                      : (gcol != 0 ? gcol : 2));
    g.sketch =
        static_cast<int64_t>(ca(word(fca::FACING_SKETCH)) != 0 ? ca(word(fca::FACING_SKETCH)) : 1);
    return g;
}

// Allowables and moduli of one flange (block from word 51 or 71): the
// given allowables (its block's SFO_GIVEN and SFA_GIVEN words) win; a missing one comes
// from the material at its side's design temperature or at ambient
// (error 235 without a material), as the design stress K / 1.5 under code
// option 3; the moduli in millions. Under design
// code 2 the design-temperature fetch also answers words 2 to 5 (the
// material's header words the derived allowable carries along), which the
// flange keeps for the bolted cover it closes.
struct Allowables {
    float sfo = 0, sfa = 0, e_design = 0, e_ambient = 0;
    std::array<float, 4> design_words{};  // words 2-5 of the design fetch; 0 when given
};

Allowables flange_allowables(float mat, int first, float temp, float ambient) {
    Allowables a;
    a.sfo = ca(fca::flange_word(first, fca::SFO_GIVEN));
    if (a.sfo == 0) {
        if (mat <= 0)
            B_EMIT_MESSAGE(kMsgMaterialMissing, msg::ERROR, mat, 0);
        else {
            a.sfo = design_stress_from_fetch(fetch(5, mat, temp), mat);
            for (int k = 0; k < 4; ++k) a.design_words[k] = engine().material.result(2 + k);
        }
    }
    a.sfa = ca(fca::flange_word(first, fca::SFA_GIVEN)) != 0
                ? ca(fca::flange_word(first, fca::SFA_GIVEN))
                : (mat > 0 ? design_stress_from_fetch(fetch(5, mat, ambient), mat) : 0.0f);
    if (mat > 0) {
        a.e_design = fetch(8, mat, temp) * 1.0e6f;
        a.e_ambient = fetch(8, mat, ambient) * 1.0e6f;
    }
    return a;
}

// The mating flange's allowables at the mating-side design temperature and
// at ambient, its moduli, and the mating gasket (its own, or the flange
// gasket's when word 132 is 0).
void mating_materials(Spcfl& s) {
    const float entry = RC(10);
    if (s.m_comp > 0) RC(10) = static_cast<float>(s.m_comp);
    const float mat = ca(fca::MATERIAL_MATING);
    XFL(xfl::MATING_MATERIAL) = mat;
    const Allowables al = flange_allowables(mat, fca::TYPE_MATING, s.temp_m, s.ambient);
    s.m_sfo = al.sfo;
    s.m_sfa = al.sfa;
    s.m_e_design = al.e_design;
    s.m_e_ambient = al.e_ambient;
    XFL(xfl::SFO_MATING) = s.m_sfo;
    XFL(xfl::SFA_MATING) = s.m_sfa;
    RC(10) = entry;
    float gasket = ca(fca::GASKET_MATERIAL_MATING);
    if (gasket <= 0 && ZTKS(comp::TUBE_SIDE) == 5) gasket = ca(fca::GASKET_MATERIAL);
    XFL(xfl::GASKET_MATERIAL_MATING) = gasket;
    if (ca(fca::GASKET_MATERIAL_MATING) > 0) {
        const GasketProps gp =
            gasket_props(fca::FACING_SKETCH_MATING, ca(fca::GASKET_MATERIAL_MATING), s.ambient);
        s.m_m = gp.m;
        s.m_y = gp.y;
        s.m_gasket_t = gp.t;
        s.m_column = gp.column;
        s.m_sketch = gp.sketch;
        s.m_gasket_kind = gp.kind;
    } else {
        s.m_m = s.m;
        s.m_y = s.y;
        s.m_gasket_t = s.gasket_t;
        s.m_column = s.column;
        s.m_sketch = ca(fca::FACING_SKETCH_MATING) != 0
                         ? static_cast<int64_t>(ca(fca::FACING_SKETCH_MATING))
                         : s.sketch;
        s.m_gasket_kind = s.gasket_kind;
    }
    XFL(xfl::GASKET_M_MATING) = s.m_m;
    XFL(xfl::GASKET_Y_MATING) = s.m_y;
    XFL(xfl::GASKET_THICKNESS_MATING) = s.m_gasket_t;
    XFL(xfl::FACING_COLUMN_MATING) = static_cast<float>(s.m_column);
}

}  // namespace

float ambient_temperature() {
    if (RC(24) >= 2) return 20.0f;
    return RC(95) >= 2 ? B_CONV_TEMP(70.0f, 1) : 70.0f;
}

// Word w of the material's header record (kind 1); 0 without a material.
float fetch_header_word(float material, int w) {
    if (!(material > 0)) return 0;
    float t = 70;
    fetch_mat_prop(1, material, t);
    return engine().material.result(w);
}

float fetch(int64_t kind, float material, float temperature, float size) {
    float t = temperature;
    fetch_mat_prop(kind, material, t, size, size);
    return engine().material.result(1);
}

// The size-dependent substitute of a material (kinds 11 and 12): the
// material to use for that thickness or bolt diameter; the material itself
// when there is none.
float substitute(int64_t kind, float material, float size) {
    if (!(material > 0)) return material;
    const float sub = fetch(kind, material, 70, size);
    return sub > 0 ? sub : material;
}

// MATERIAL_SUBSTITUTES entry of a component (1..200).
void note_substitute(float comp, float material) {
    const auto k = static_cast<int64_t>(comp);
    if (k >= 1 && k <= 200 && material > 0)
        engine().flange_tables.material_substitutes(k) = material;
}

// Bolt allowables at the bolt temperature and at ambient: given values win;
// a missing one comes from the bolt material after its size-dependent
// substitution for bolt diameter `diameter`. The fetch is kept for the run
// and repeated only when the material or the bolt temperature changes.
void bolt_allowables(Spcfl& s, float diameter, bool setup) {
    float bolt = XFL(xfl::BOLT_MATERIAL);
    if (ca(fca::SB_GIVEN) == 0 || ca(fca::SA_GIVEN) == 0) {
        const float entry = RC(10);
        if (ca(fca::BOLTING_COMPONENT) > 0) RC(10) = ca(fca::BOLTING_COMPONENT);
        for (int i = 0; i < kBoltSubstitutions; ++i) {
            const float sub = substitute(11, bolt, diameter);
            if (sub == bolt) break;
            bolt = sub;
        }
        XFL(xfl::BOLT_MATERIAL) = bolt;
        FLANGE_CALC_TABLES& ft = engine().flange_tables;
        if (bolt != ft.bolt_material || s.bolt_temp != ft.bolt_temperature ||
            s.ambient != ft.bolt_ambient) {
            ft.bolt_material = bolt;
            ft.bolt_temperature = s.bolt_temp;
            ft.bolt_ambient = s.ambient;
            ft.bolt_sb = design_stress_from_fetch(fetch(5, bolt, s.bolt_temp), bolt);
            ft.bolt_sa = design_stress_from_fetch(fetch(5, bolt, s.ambient), bolt);
        }
        // The bolting's strength value and its test limit (item 1117 per
        // cent of it, 90 % when not given), for every bolting component
        // even when its material's allowables were kept from an earlier
        // joint; boltings 131 to 140 only at set-up.
        const int bolting = trunc_to_int(ca(fca::BOLTING_COMPONENT));
        if ((bolting >= 101 && bolting <= 106) || (setup && bolting >= 131 && bolting <= 140)) {
            const float strength = fetch_header_word(bolt, 20);
            cell::bolting_room_yield(bolting) = strength;
            A(21, bolting) = strength * bolting_test_fraction();
        }
        s.sb = ca(fca::SB_GIVEN) != 0 ? ca(fca::SB_GIVEN) : ft.bolt_sb;
        s.sa = ca(fca::SA_GIVEN) != 0 ? ca(fca::SA_GIVEN) : ft.bolt_sa;
        RC(10) = entry;
    } else {
        s.sb = ca(fca::SB_GIVEN);
        s.sa = ca(fca::SA_GIVEN);
    }
    XFL(xfl::SB) = s.sb;
    XFL(xfl::SA) = s.sa;
}

// Materials and allowables (the single-flange subset): given values win,
// missing ones come from the material data at the design and ambient
// temperatures.
bool materials(Spcfl& s) {
    float mat = ca(fca::MATERIAL);
    // A given thickness (plus the hub of families 3 and 4) may call for the
    // material's thickness-dependent substitute.
    if (ca(fca::SFO_GIVEN) == 0 && mat > 0 && ca(fca::THICKNESS) > 0) {
        const float size =
            ca(fca::THICKNESS) + (s.family == 3 || s.family == 4 ? ca(fca::HUB_LENGTH) : 0.0f);
        mat = substitute(11, mat, size);
        engine().calc_args.word(fca::MATERIAL) = mat;
    }
    XFL(xfl::FLANGE_MATERIAL) = mat;
    const Allowables al = flange_allowables(mat, fca::TYPE, s.temp, s.ambient);
    s.sfo = al.sfo;
    s.sfa = al.sfa;
    s.e_design = al.e_design;
    s.e_ambient = al.e_ambient;
    XFL(xfl::SFO) = s.sfo;
    XFL(xfl::SFA) = s.sfa;
    if (trunc_to_int(RC(24)) == 2)
        for (int k = 0; k < 4; ++k) XFL(xfl::CODE2_WORDS + k) = al.design_words[k];
    float bolt = ca(fca::BOLT_MATERIAL);
    if (bolt <= 0) bolt = RC(24) == 2 ? 2600.0f : RC(24) == 3 ? 3703.0f : 1159.0f;
    XFL(xfl::BOLT_MATERIAL) = bolt;
    // The bolt temperature: the larger side's, or the flange side's alone
    // for the bolting of a channel or floating-head flange without its
    // shell-side partner.
    const int bolting = trunc_to_int(ca(fca::BOLTING_COMPONENT));
    const bool own_side = (bolting == 101 && ZMAT(comp::BODY_FLANGE_FIRST) > 0 &&
                           !(ZMAT(comp::BODY_FLANGE_FIRST + 4) > 0)) ||
                          (bolting == 102 && ZMAT(comp::BODY_FLANGE_FIRST + 1) > 0 &&
                           !(ZMAT(comp::BODY_FLANGE_FIRST + 5) > 0));
    s.bolt_temp = own_side ? s.temp : std::max(s.temp, s.temp_m);
    bolt_allowables(s, ca(fca::BOLT_DIAMETER), true);
    XFL(xfl::GASKET_MATERIAL) = ca(fca::GASKET_MATERIAL);
    const GasketProps gp = gasket_props(fca::FACING_SKETCH, ca(fca::GASKET_MATERIAL), s.ambient);
    s.m = gp.m;
    s.y = gp.y;
    s.gasket_t = gp.t;
    s.column = gp.column;
    s.sketch = gp.sketch;
    s.gasket_kind = gp.kind;
    XFL(xfl::GASKET_M) = s.m;
    XFL(xfl::GASKET_Y) = s.y;
    XFL(xfl::GASKET_THICKNESS) = s.gasket_t;
    if (RC(4) == 2) {
        if (X(530) > 0) s.e_design = X(530) * 1.0e6f;
        if (X(531) > 0) s.e_ambient = X(531) * 1.0e6f;
    }
    if (s.mating) mating_materials(s);
    return s.sfo > 0;
}

}  // namespace hx::spcfl
