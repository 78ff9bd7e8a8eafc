// Input assignment of the tube bundle: tubes (component 38), baffles (39),
// tie rods and spacers (40, 41), the longitudinal baffle (114), the
// pass-partition plates (44, 45), component 37 and the number of tube passes
// (ZDIMC of component 125).
//
// Component 37 is that of the sealing strips.
#include <array>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "input/assign_common.h"
#include "input/assignment.h"
#include "input/fin_tubes.h"
#include "material/mat_prop.h"
#include "material/material_header_words.h"
#include "run/messages.h"

namespace hx {
namespace {

using assign::set_when_positive;
using assign::trunc_index;

// Default fin count by tube type 2..10: fins per inch, and fins per metre.
constexpr std::array<float, 9> kFinsPerInch = {19, 26, 28, 30, 36, 43, 19, 26, 40};
constexpr std::array<float, 9> kFinsPerMetre = {748, 1024, 1102, 1181, 1417, 1692, 748, 1024, 1575};

// TUBE_GAUGE_WALLS: the wall of Birmingham wire gauges 7..24 in inches and in
// millimetres; gauges 19, 21 and 23 have no entry (0).
constexpr std::array<float, 18> kGaugeWallIn = {0.180f, 0.165f, 0.148f, 0.134f, 0.120f, 0.109f,
                                                0.095f, 0.083f, 0.072f, 0.065f, 0.058f, 0.049f,
                                                0,      0.035f, 0,      0.028f, 0,      0.022f};
constexpr std::array<float, 18> kGaugeWallMm = {4.572f, 4.191f, 3.759f, 3.404f, 3.048f, 2.769f,
                                                2.413f, 2.108f, 1.829f, 1.651f, 1.473f, 1.245f,
                                                0,      0.889f, 0,      0.711f, 0,      0.559f};

// Fins per inch of a finned tube from its fin count; counts per metre of
// SI and metric jobs are snapped to the fin counts of the tables.
float fins_per_inch(float fin_count) {
    if (!(ZTKS(comp::SHELL_SIDE) > 1 && fin_count > 2)) return fin_count;
    const float n = 0.0254f * fin_count;
    struct Snap {
        float low, high, to;
    };
    constexpr std::array<Snap, 7> kSnaps = {{{18, 20, 19},
                                             {25, 27, 26},
                                             {27, 29, 28},
                                             {29, 31, 30},
                                             {35, 37, 36},
                                             {39, 41, 40},
                                             {42, 44, 43}}};
    for (const Snap& s : kSnaps)
        if (n > s.low && n < s.high) return s.to;
    return n;
}

}  // namespace

void B_ASSIGN_TUBES() {
    const bool us_units = X(1) == 1;
    const float rear = X(202);
    const float shell = X(203);

    // Tubes.
    ZMAT(comp::TUBES) = X(1126);
    const float type = X(1127);
    A(16, comp::TUBES) = type > 0 ? type : 1.0f;
    cell::entered_tube_type() = type;
    if (type > 1) {
        float fins = type;
        int n = 0;
        if (type == 2)
            n = 2;
        else if (type >= 3 && type <= 10)
            n = static_cast<int>(type);
        if (n != 0) {
            const auto i = static_cast<std::size_t>(n - 2);
            fins = ZTKS(comp::SHELL_SIDE) <= 1 ? kFinsPerInch[i] : kFinsPerMetre[i];
        }
        ZTYP(comp::TUBES) = X(1131) > 0 ? X(1131) : fins;
    } else {
        ZTYP(comp::TUBES) = type > 0 ? type : 1.0f;
    }
    ZOD(comp::TUBES) = X(1128);

    // Wall: given, else by wire gauge, else by the tube material's class.
    float wall = X(1129);
    if (!(wall > 0) && X(1284) > 0) {
        int gauge = 0;
        if (trunc_index(X(1284), 7, 24, gauge)) {
            const auto i = static_cast<std::size_t>(gauge - 7);
            const float w = us_units ? kGaugeWallIn[i] : kGaugeWallMm[i];
            if (w > 0) wall = w;
        }
    }
    if (!(wall > 0)) {
        float temperature = 0;
        B_GET_MAT_PROP(1, ZMAT(comp::TUBES), temperature, 0, 0);
        const float cls = engine().material.result(mhw::CATEGORY);
        wall = cls > 2 ? (us_units ? 0.065f : 1.651f) : (us_units ? 0.083f : 2.108f);
        if (X(1284) > 0) B_EMIT_MESSAGE(704, msg::WARNING, 0, 0);
    }
    ZTKS(comp::TUBES) = wall;

    cell::tube_wall_kind() = X(1130);
    ZNO(comp::TUBES) = X(1134);

    // Tube length: given, else from feet (US customary units).
    if (X(1139) > 0) {
        ZDIMB(comp::TUBES) = X(1139);
    } else if (us_units) {
        ZDIMB(comp::TUBES) = 12 * X(1135);
        X(1139) = ZDIMB(comp::TUBES);
    } else {
        ZDIMB(comp::TUBES) = X(1135);
    }

    // Finned tubes: root diameter and wall under the fins.
    if (ZTYP(comp::TUBES) > 1) {
        const float od = ZOD(comp::TUBES);
        const float t = ZTKS(comp::TUBES);
        const float fins = fins_per_inch(ZTYP(comp::TUBES));
        const float height = X(1132);
        if (X(1796) > 0 && X(1797) > 0) {
            cell::fin_root_diameter() = X(1796);
            cell::finned_tube_wall_under_fins() = X(1797);
        } else {
            const FinTubeResult r = B_FIN_TUBE_DATA(od, t, fins, height);
            cell::fin_root_diameter() = r.root_diameter;
            cell::finned_tube_wall_under_fins() = r.wall_under_fins;
        }
    }

    // Layout-angle code.
    const float angle = X(1151);
    ZDIMC(comp::TUBES) = angle == 45 ? 4.0f : angle == 60 ? 2.0f : angle == 90 ? 3.0f : 1.0f;

    // Tube passes: at least two in a U-tube bundle.
    float passes = X(1152) > 1 ? X(1152) : 1.0f;
    if (rear == 7 && X(1152) < 2) {
        X(1152) = 2;
        passes = 2;
    }
    ZDIMC(comp::TUBE_SIDE) = passes;

    // Pass-partition plates and their arrangement.
    if (passes == 2) {
        set_when_positive(ZMAT(comp::FRONT_PASS_PLATE), X(1244));
    } else if (passes > 2) {
        set_when_positive(ZMAT(comp::FRONT_PASS_PLATE), X(1244));
        set_when_positive(ZMAT(comp::REAR_PASS_PLATE), X(1663));
    }
    const float arrangement = X(1153);
    if (rear == 7 && passes >= 4 && arrangement > 1) {
        ZTYP(comp::FRONT_PASS_PLATE) = 1;
        B_EMIT_MESSAGE(678, msg::WARNING, 0, 0);
    } else {
        ZTYP(comp::FRONT_PASS_PLATE) = arrangement;
    }
    if (!(arrangement > 0) && passes >= 4)
        ZTYP(comp::FRONT_PASS_PLATE) = rear == 7                                  ? 1.0f
                                       : (shell == 2 || shell == 3 || shell == 4) ? 3.0f
                                                                                  : 2.0f;

    ZDIMA(comp::TUBES) = X(1154);
    ZDIME(comp::REAR_PASS_PLATE) = ZDIMJ(comp::BAFFLES);
    ZDIMH(comp::TUBES) = X(1158);
    ZDIMG(comp::TUBES) = X(22);
    ZDIMI(comp::TUBES) = X(1159);
    ZMAT(comp::SEALING_STRIPS) = X(1176);
    ZMAT(comp::TIE_RODS) = X(1183);
    ZOD(comp::TIE_RODS) = X(1184);
    ZNO(comp::TIE_RODS) = X(1185);
    ZDIMA(comp::TIE_RODS) = X(1185);
    ZDIMC(comp::TIE_RODS) = X(1186);
    ZDIMB(comp::TIE_RODS) = X(1187);
    ZDIMD(comp::TIE_RODS) = X(1188);
    ZMAT(comp::SPACERS) = X(1191);
    ZOD(comp::SPACERS) = X(1192);
    ZTKS(comp::SPACERS) = X(1193);
    ZDIMA(comp::SPACERS) = X(1194);
    ZTYP(comp::BAFFLES) = X(1227);
    ZDIME(comp::TIE_RODS) = X(1229);

    // Baffles: material, longitudinal baffle, orientation.
    const float baffle = ZTYP(comp::BAFFLES);
    float material = 0;
    if (baffle == 8) {
        ZMAT(comp::BAFFLES) = 0;
    } else {
        material = X(1226) == 0 ? 1.0f : X(1226);
        ZMAT(comp::BAFFLES) = material;
    }
    if ((shell == 2 || shell == 3 || shell == 4) && !(ZMAT(comp::LONGITUDINAL_BAFFLE) > 0))
        ZMAT(comp::LONGITUDINAL_BAFFLE) = material;
    set_when_positive(ZMAT(comp::LONGITUDINAL_BAFFLE), X(1234));

    const float orientation = X(1230);
    if (!(material > 0)) {
        ZDIMA(comp::BAFFLES) = orientation;
    } else if (baffle == 4) {
        ZDIMA(comp::BAFFLES) = 0;
        ZDIMB(comp::BAFFLES) = 0;
    } else if (baffle == 2 || baffle == 3) {
        ZDIMA(comp::BAFFLES) = orientation > 0 ? orientation : 2.0f;
    } else {
        ZDIMA(comp::BAFFLES) = orientation > 0 ? orientation : shell == 1 ? 1.0f : 2.0f;
    }

    ZNO(comp::BAFFLES) = X(1228);
    A(24, comp::BAFFLES) = X(1231);
    A(23, comp::BAFFLES) = X(1232);
    ZDIMF(comp::BAFFLES) = X(1233);
    A(25, comp::BAFFLES) = X(1233);

    // Baffle spacing: given, else the tube length shared by the baffles.
    if (X(1231) > 0)
        ZDIME(comp::BAFFLES) = X(1231);
    else if (X(1228) > 0)
        ZDIME(comp::BAFFLES) = ZDIMB(comp::TUBES) / (X(1228) + 1);
    else
        ZDIME(comp::BAFFLES) = X(1231);

    // Cuts of double- and triple-segmental baffles, in per cent.
    auto out_of_range = [](float v, float low, float high) {
        return (v > 0 && v < low) || v > high;
    };
    if (baffle == 2) {
        ZDIMB(comp::BAFFLES) = X(1251);
        ZDIMC(comp::BAFFLES) = X(1252);
        if (out_of_range(X(1251), 20, 40) || out_of_range(X(1252), 20, 40))
            B_EMIT_MESSAGE(368, msg::WARNING, 0, 0);
    } else if (baffle == 3) {
        ZDIMB(comp::BAFFLES) = X(1253);
        ZDIMC(comp::BAFFLES) = X(1255);
        ZDIMG(comp::BAFFLES) = X(1254);
        if (out_of_range(X(1253), 10, 20) || out_of_range(X(1255), 10, 20) ||
            out_of_range(X(1254), 10, 20))
            B_EMIT_MESSAGE(368, msg::WARNING, 0, 0);
    }

    ZOD(comp::BAFFLES) = X(1250);
    ZTKS(comp::BAFFLES) = X(1249);
    ZDIMJ(comp::TIE_RODS) = X(1017);

    // Component 37: the value of item 1136 (0.125 in or 3 mm by default, -1
    // for none) at the front tubesheet and, with a rear tubesheet, at the rear.
    const float e0 = ZTKS(comp::SHELL_SIDE) <= 1 ? 0.125f : 3.0f;
    const float given = X(1136);
    const float e = given == -1 ? 0.0f : given == 0 ? e0 : given;
    if (X(1017) == 2) {
        cell::front_tube_projection() = 0;
        cell::rear_tube_projection() = 0;
        X(1136) = 0;
        X(282) = 0;
    } else {
        cell::front_tube_projection() = e;
        if (ZMAT(comp::REAR_TUBESHEET) > 0) {
            cell::rear_tube_projection() = e;
            set_when_positive(cell::rear_tube_projection(), X(282));
        }
    }
}

}  // namespace hx
