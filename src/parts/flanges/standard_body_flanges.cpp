// The standard body flanges: ASME B16.5 dimensions of the class the rating
// step chose, and the bolting, gasket and stub ring that go with them.
#include "parts/flanges/standard_body_flanges.h"

#include <algorithm>
#include <cmath>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "material/mat_prop_hook.h"
#include "material/material_header_words.h"
#include "parts/flanges/b16_5_lookups.h"
#include "util/float_to_int.h"
#include "util/round_to_step.h"

namespace hx {

namespace {

// Per body flange 17 to 23: the cylinder it is welded to, the head that
// stands in for the bore, its bolting and its gasket (the second rows for
// equipment kind 5, a unit without a tube side).
constexpr int kCylinder[7] = {2, 3, 2, 3, 1, 1, 4};
constexpr int kHead[7] = {5, 6, 0, 0, 0, 0, 7};
constexpr int kBolting[7] = {101, 102, 103, 104, 0, 105, 105};
constexpr int kBoltingKind5[7] = {101, 102, 103, 104, 101, 102, 105};
constexpr int kGasket[7] = {31, 32, 33, 34, 35, 36, 36};
constexpr int kGasketKind5[7] = {31, 32, 33, 34, 31, 32, 36};
// The first input item of each flange's item block, and the item of the
// block that holds a given hub wall (weld leg) of the flange.
constexpr int kItemBlock[7] = {651, 701, 601, 751, 801, 851, 901};
constexpr int kHubWallItem = 15;

bool has_material(int c) {
    return ZMAT(c) > 0;
}

// The inside diameter of a part, 0 when it has no outside diameter.
float inside_diameter(int c) {
    return ZOD(c) - 2.0f * ZTKS(c);
}

// The gasket of a standard flange: thickness and kind from the gasket
// material, the width N of that kind and the outside diameter Dg from the
// table, and the gasket reaction diameter: G = Dg - N for a width up to
// 1/4 in, else G = Dg - 2b with b = 0.5 sqrt(N/2) (ASME VIII-1 Table
// 2-5.2, b = 0.5 sqrt(b0)).
void standard_gasket(int g, const AnsiFlangeDims& d) {
    if (ZMAT(g) >= 327 && ZMAT(g) <= 329) ZMAT(g) = 301;
    int kind = 0;
    if (has_material(g)) {
        float t = 70;
        fetch_mat_prop(2, ZMAT(g), t);
        ZTKS(g) = engine().material.result(3);
        kind = trunc_to_int(engine().material.result(6));
    }
    const float width = d.gasket_width[kind == 3 ? 2 : (kind == 2 ? 1 : 0)];
    // Widths and face diameters the table does not carry leave the given.
    if (width > 0) ZDIMA(g) = width;
    if (d.gasket_od > 0) ZOD(g) = d.gasket_od;
    const float lf = RC(100) > 0 ? RC(100) : 1.0f;
    const float n = ZDIMA(g);
    ZDIMD(g) = n <= 0.25f * lf ? ZOD(g) - n : ZOD(g) - 2.0f * (0.5f * std::sqrt(0.5f * n));
}

// The stub ring (component f + 90) of a lap-joint flange: the gasket's
// outside diameter, the material, inside diameter and thickness of the part
// the stub is welded to.
void stub_ring(int f, int g) {
    const int r = f + 90;
    ZOD(r) = ZOD(g);
    int part = 1, thick = 1, bore = 1;
    switch (f) {
        case 17:
            part = thick = bore = has_material(2) ? 2 : 5;
            break;
        case 18:
            part = thick = bore = has_material(3) ? 3 : 6;
            break;
        case 19:
            part = thick = bore = 2;
            break;
        case 20:
            part = thick = bore = 3;
            break;
        case 23:
            part = 4;
            thick = ZTKS(comp::SHELL_COVER_CYLINDER) > 0 ? 4 : 7;
            bore = has_material(4) ? 4 : 7;
            break;
        default:
            break;
    }
    float own = 0;
    if (has_material(part)) {
        float t = 70;
        fetch_mat_prop(1, ZMAT(part), t);
        own = engine().material.result(mhw::PLATE_EQUIVALENT);
    }
    ZMAT(r) = own >= 1 ? own : ZMAT(part);
    ZDIMA(r) = inside_diameter(bore);
    ZTKS(r) = B_ROUND_TO_STEP(ZTKS(thick), 1, RC(1));
}

}  // namespace

void standard_body_flange_dimensions(bool written[7]) {
    const bool kind5 = trunc_to_int(ZTKS(comp::TUBE_SIDE)) == 5;
    for (int f = 17; f <= 23; ++f) {
        const int type = trunc_to_int(ZTYP(f));
        if (!has_material(f) || type < 50 || type > 54) continue;
        RC(10) = static_cast<float>(f);
        const int k = f - 17;
        const int c = kCylinder[k];
        const int source = c >= 2 && c <= 4 && !has_material(c) ? c + 3 : c;
        const float d = ZOD(source);
        AnsiFlangeDims dims;
        B_ANSI_DIMENSIONS(cell::body_flange_pressure_class(f), d, ZTYP(f), dims);
        ZOD(f) = dims.outside_diameter;
        ZTKS(f) = dims.thickness;
        if (type == 54) {
            ZDIMC(f) = dims.length_through_hub - dims.thickness;
            if (ZDIMG(f) == 0 && ZDIMC(f) > 0)
                ZDIMG(f) = ((dims.hub_diameter - d) / 2.0f) / ZDIMC(f);
        }
        // Where the table gives no bore (B16.5 leaves the welding-neck bore
        // above NPS 12 to the purchaser, and the file carries no bores) the
        // flange is bored to its cylinder: the nominal pipe size that the
        // look-up stands in with would bore a welding neck of NPS 14 and up
        // to the pipe's outside diameter.
        float bore = dims.bore_from_table ? dims.bore : inside_diameter(c);
        if (!(bore > 0) && kHead[k] > 0 && has_material(kHead[k])) bore = inside_diameter(kHead[k]);
        if (!(bore > 0)) bore = dims.bore;
        ZDIMA(f) = bore;
        // The hub wall g1 at the back of the flange, (X - B)/2 from the
        // table's hub diameter X at the flange and the bore B (for a
        // slip-on flange its hub thickness): the joint hands it (with the
        // bore) to the standard flange's moments, whose hub diameter is
        // B + 2 g1 and whose lever arms hD and hT run from the hub. A hub
        // wall the engineer gave by change code (FWLA to FWLG, item
        // block + 15, also the cell itself) wins over the table's. ZDIMD
        // of a body flange is its face diameter, which the joint sizes from
        // the gasket and the tubesheet's gasket groove takes: the hub
        // thickness does not go there.
        const float given_hub = X(kItemBlock[k] + kHubWallItem);
        ZDIME(f) = given_hub > 0 ? given_hub
                                 : std::max(0.0f, (dims.hub_diameter - bore) / 2.0f);
        int b = kind5 ? kBoltingKind5[k] : kBolting[k];
        if (f == 21 && ZTYP(comp::FRONT_HEAD_CYLINDER) == 31) b = 101;
        if (b > 0) {
            ZNO(b) = dims.bolt_count;
            ZDIMA(b) = dims.bolt_circle;
            ZDIMB(b) = dims.bolt_hole;
            ZOD(b) = dims.bolt_diameter;
        }
        const int g = kind5 ? kGasketKind5[k] : kGasket[k];
        standard_gasket(g, dims);
        if (type == 53) stub_ring(f, g);
        written[k] = true;
    }
}

}  // namespace hx
