// The working values of the designed-flange calculation B_SPCFL and its
// steps, one file each: materials and allowables
// (designed_flange_materials.cpp), geometry defaults
// (designed_flange_geometry.cpp), the bolting layout
// (designed_flange_bolting.cpp), gasket seating and bolt loads
// (designed_flange_gasket.cpp), the flange load calls and the layout search
// (designed_flange_stress.cpp), and the results with the partner parts
// (designed_flange_results.cpp). The driver is designed_flange.cpp.
#pragma once

#include <cstdint>

#include "data/access.h"
#include "data/bolt_table.h"
#include "data/not_given.h"
#include "parts/flanges/bolt_loads.h"
#include "parts/flanges/flange_args.h"
#include "util/round_to_step.h"

namespace hx::spcfl {

// Warning (values: the gasket stress and the given allowable): the gasket
// stress under Ab Sa exceeds the allowable gasket stress given.
inline constexpr int64_t kMsgGasketStressOver = 766;

// Word n of the argument block CALC_ARGS. A word the drivers fill only when
// the job gives it or the joint has the part (fca::kGivenOnly) is read as a
// value that may be not given: its 0 is none, as the calculation takes it.
inline float ca(int n) {
    if (fca::given_only(n)) return given(engine().calc_args.word, n).value_or(0.0f);
    return engine().calc_args.word(n);
}
// The length factor (run-control cell 100; 1 when not set).
inline float lf() {
    return RC(100) > 0 ? RC(100) : 1.0f;
}
inline float up(float x, float step) {
    return B_ROUND_TO_STEP(x, 1, step);
}
inline float down(float x, float step) {
    return B_ROUND_TO_STEP(x, -1, step);
}

// Material data (designed_flange_materials.cpp).
float ambient_temperature();
float fetch_header_word(float material, int w);
float fetch(int64_t kind, float material, float temperature, float size = 0);
float substitute(int64_t kind, float material, float size);
void note_substitute(float comp, float material);

// The working values of one call.
struct Spcfl {
    int mode = 0, comp = 0, type = 0, family = 0;
    float p = 0, pm = 0, temp = 0, temp_m = 0, ambient = 70, corrosion = 0;
    float sfo = 0, sfa = 0, sb = 0, sa = 0, e_design = 0, e_ambient = 0;
    float m = 0, y = 0, gasket_t = 0, gasket_kind = 0;
    int64_t sketch = 1, column = 2;
    float bore = 0, dn = 0, g0 = 0, weld = 0, dh = 0, hub = 0, slope = 0, id = 0, width = 0;
    // Pipe under-tolerance of the neck and of the body cylinder; the net
    // neck thickness gn.
    float tol = 0, m_tol = 0, g_net = 0;
    bool ab_sa = false;
    float ratio = 1;
    // Layout of the size being tried.
    int size = 0;
    float d = 0, root = 0, edge = 0, ru = 0, c = 0, a = 0, n = 0, nmax = 0, gmax = 0, g8 = 0;
    float a_prev = 0;
    bool widened_once = false;
    bool exhausted = false;  // the bolt table ran out
    bool bounded = false;    // the bolt-count growth reached its bound
    // Pass-partition rib: factor f_r, gasket width wr, effective width br.
    float rib_factor = 0, rib_gasket_width = 0, rib_width = 0;
    bool wrench = false;       // item 1245 = 2: radial distance and wrench clearance
    bool retained = false;     // a retained-ring gasket: the first layout is the result
    bool soft_warned = false;  // message 277 given in this call
    bool bolt_stress = false;  // item 1105 = 2
    bool full_face = false;    // item 961 = 1
    float bolt_temp = 0;
    int kind = 1;  // joint kind
    // The mating flange (CALC_ARGS block from word 71) and its gasket (from
    // word 131); present when its type code has a family.
    bool mating = false;
    int m_type = 0, m_family = 0, m_comp = 0;
    float m_sfo = 0, m_sfa = 0, m_e_design = 0, m_e_ambient = 0, m_corrosion = 0;
    float m_m = 0, m_y = 0, m_gasket_t = 0, m_gasket_kind = 0;
    int64_t m_sketch = 1, m_column = 2;
    float m_bore = 0, m_dn = 0, m_g0 = 0, m_dh = 0, m_hub = 0, m_slope = 0, m_id = 0;
    float m_width = 0, m_g8 = 0;
    // Lap joints: the lap-ring weld sizes w0, w0', the lap width and the
    // hub base diameters before the lap rings widen them.
    float w0 = 0, m_w0 = 0, lap_width = 0, dh_neck = 0, m_dh_neck = 0;
    // Gasket widths and inside diameters each bolt size starts from.
    float width0 = 0, id0 = 0, m_width0 = 0, m_id0 = 0;
};

struct Evaluation {
    bool ok = false;      // the flange load routine ran
    bool area_ok = true;  // Ab reached Am within the spacing limits
    float t = 0, g = 0;
    float t_m = 0, g_m = 0;  // the mating flange
};

// Seating width, reaction diameter, external-load pressure, rib and bolt
// loads of one gasket: the flange gasket (words 111-126) or the mating
// gasket (words 131-146, the mating side's pressure).
struct GasketSide {
    float b0 = 0, b = 0, g = 0, pe = 0, rib_length = 0, rib_width = 0;
    float load_diameter = 0;  // lap joints: DL
    float share = 0;          // full-face share e
    GasketLoads gl;
};

// Materials and allowables.
void bolt_allowables(Spcfl& s, float diameter, bool setup = false);
bool materials(Spcfl& s);

// Geometry defaults.
float lap_width(float gasket_width);
void geometry(Spcfl& s);
void rib_factors(Spcfl& s);
void attached_cylinder_checks(Spcfl& s);

// Bolting layout.
int first_size(const BOLT_TABLE& bt);
bool layout(Spcfl& s, const BOLT_TABLE& bt, bool loads_exist);

// Gasket seating, bolt loads and gasket checks.
void gasket_checks(const Spcfl& s, float ab, float am, bool design, float gasket_area);
GasketSide gasket_side(const Spcfl& s, bool mating, float me, float fa, float g_flange);
void stub_shear(const Spcfl& s, float wm1);

// The flange load calls and the layout search.
float neck_allowable(const Spcfl& s, int first, int cold_word);
Evaluation evaluate(Spcfl& s, bool design);
bool design_search(Spcfl& s, const BOLT_TABLE& bt);

// Results and partner parts.
float hub_cost_figure(const Spcfl& s, bool mating);
void store_layout(const Spcfl& s);
void partner_calls(Spcfl& s);

}  // namespace hx::spcfl
