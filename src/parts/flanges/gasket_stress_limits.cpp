/*
 * Selects the bolt stress for assembling a gasketed flange joint and works out gasket stress from
 * a bolt load. Tabulated gasket stresses are picked by gasket code and thickness, converted to the
 * job's units, and replaced by input items where these are positive. The selected bolt stress is
 * then compared with the seating, operating, crushing and flange limits and turned into a torque.
 * For components 17 to 23 the results also go to the shared engine tables.
 */
#include "parts/flanges/gasket_stress_limits.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/access.h"
#include "data/components.h"
#include "parts/flanges/flange_messages.h"
#include "run/messages.h"
#include "util/float_to_int.h"
#include "util/round_to_step.h"

namespace hx {

namespace {

constexpr std::array<int, 9> kListA = {1382, 1393, 1385, 1394, 1386, 1395, 1387, 1392, 1396};
constexpr std::array<int, 4> kListB = {1398, 1399, 1397, 1400};
constexpr std::array<int, 12> kListC = {1303, 1318, 1304, 1665, 1389, 1383,
                                        1667, 1391, 1666, 1390, 1384, 1388};
constexpr std::array<int, 12> kListD = {1381, 1324, 1301, 1330, 1302, 1331,
                                        1376, 1377, 1380, 1379, 1378, 1325};
constexpr std::array<int, 28> kListE = {1345, 1366, 1346, 1347, 1367, 1349, 1369, 1348, 1368, 1350,
                                        1370, 1351, 1352, 1374, 1375, 1358, 1353, 1371, 1354, 1372,
                                        1355, 1373, 1356, 1357, 1315, 1314, 1317, 1316};
constexpr std::array<int, 17> kListF = {1319, 1320, 1308, 1306, 1307, 1305, 1309, 1327, 1328,
                                        1329, 1323, 1321, 1311, 1312, 1310, 1322, 1313};
// The same twelve codes as kListC, held as float to compare directly with a float gasket code;
// integers of this size are exact in a float.
constexpr std::array<float, 12> kListR = {1303, 1304, 1318, 1383, 1384, 1388,
                                          1389, 1390, 1391, 1665, 1666, 1667};

template <typename L>
bool in_list(const L& list, int g) {
    return std::find(list.begin(), list.end(), g) != list.end();
}

// Input-item slot of a body flange: 17 -> 1, 21 -> 2, 22 -> 3 (4 with items
// 2982 > 0 and 2981 <= 0), 23 -> 4, 18 -> 5, 20 -> 6; other components
// take no items (slot 0).
int flange_slot(int64_t comp) {
    switch (comp) {
        case 17:
            return 1;
        case 21:
            return 2;
        case 22:
            // Items 2982 and 2981 are the entered bolt stresses of slots 4 and 3 (base 2978), so
            // component 22 moves to slot 4 when only that slot has one.
            return (X(2982) > 0 && X(2981) <= 0) ? 4 : 3;
        case 23:
            return 4;
        case 18:
            return 5;
        case 20:
            return 6;
        default:
            return 0;
    }
}

// An entry of zero or below counts as not given. The bases from 4172 on are 7 apart, which keeps
// slots 1 to 6 of one quantity clear of the next.
float item_or(int base, int slot, float value) {
    if (slot <= 0) return value;
    const float v = X(base + slot);
    return v > 0 ? v : value;
}

}  // namespace

GasketStresses gasket_code_stresses(int64_t gasket, float thickness, float length_factor) {
    const int g = trunc_to_int(gasket);
    // Matters to lists D and E alone: 1/8 in or more, scaled to the job's length unit, takes their
    // lower set.
    const bool thick = thickness >= 0.125f * length_factor;
    if (in_list(kListA, g)) return {25000, 20000, 14000, 40000};
    if (in_list(kListB, g)) return {25000, 20000, 14000, 55000};
    if (in_list(kListC, g)) return {25000, 20000, 14000, 43000};
    if (in_list(kListD, g))
        return thick ? GasketStresses{6000, 10000, 2200, 22200}
                     : GasketStresses{8000, 11000, 4000, 33000};
    if (in_list(kListE, g))
        return thick ? GasketStresses{8000, 10000, 2200, 22200}
                     : GasketStresses{10000, 11000, 4000, 33000};
    if (in_list(kListF, g)) return {25000, 10000, 2400, 35000};
    return {};
}

bool gasket_takes_clearance(float gasket) {
    return gasket > 0 && std::find(kListR.begin(), kListR.end(), gasket) != kListR.end();
}

GasketLimitResult B_GASKET_STRESS_LIMITS(GasketLimitArgs& a) {
    GasketLimitResult r;
    const int units = trunc_to_int(ZTKS(comp::SHELL_SIDE));
    float u = 1, step = 100;
    if (units == 2) {
        // From psi to MPa: 25000 becomes 172.375 before sgt is rounded with a step of 1.
        u = 0.006895f;
        step = 1;
    } else if (units == 3) {
        u = 0.00070307f;
        step = 0.1f;
    }
    const float lf = RC(100) > 0 ? RC(100) : 1.0f;
    r.s = gasket_code_stresses(trunc_to_int64(a.gasket), a.thickness, lf);
    r.s.sgt = B_ROUND_TO_STEP(r.s.sgt * u, 1, step);
    r.s.sgs *= u;
    r.s.sgo *= u;
    r.s.sgm *= u;
    const int slot = flange_slot(a.comp);
    r.s.sgt = item_or(4172, slot, r.s.sgt);
    // Entered limits overwrite the caller's arguments, so the caller sees the values used in the
    // selection.
    a.sb_max = item_or(4179, slot, a.sb_max);
    a.sb_min = item_or(4186, slot, a.sb_min);
    r.s.sgs = item_or(4193, slot, r.s.sgs);
    r.s.sgo = item_or(4200, slot, r.s.sgo);
    r.phi = item_or(4207, slot, 0.7f);
    r.nut = item_or(4214, slot, 0.2f);
    a.sf_max = item_or(4221, slot, a.sf_max);
    r.f1 = item_or(4228, slot, 0);
    r.f2 = item_or(4235, slot, 0);
    r.s.sgm = item_or(4242, slot, r.s.sgm);
    const float nar = std::trunc(a.n) * a.ar;
    // The divisions below need these above zero, and the negated tests also catch NaN. The bolt
    // count was truncated, so a count below 1 ends here too.
    if (!(a.ab > 0) || !(nar > 0) || !(r.phi > 0)) {
        // No bolt area to tighten: nothing can be judged.
        B_EMIT_MESSAGE(kMsgFlangeZeroDivisor, msg::ERROR, 5, nar);
        r.valid = false;
        return r;
    }
    r.sbt = a.ag / a.ab * r.s.sgt;
    // The order sets the priority: with sbt 60000, sb_max 50000, sb_min 40000 and sf_max 35000 the
    // steps give 50000, 50000 and 35000, so sf_max wins over the minimum.
    r.sbsel = std::min(std::max(std::min(r.sbt, a.sb_max), a.sb_min), a.sf_max);
    // An entered stress replaces the selection after the clamping, so those limits do not alter
    // it; the checks below still judge it.
    r.sbsel = item_or(2978, slot, r.sbsel);
    r.sreq1 = r.s.sgs * a.ag / nar;
    // In these flags 1 means the condition holds and 2 that it does not.
    r.seating = r.sreq1 <= r.sbsel ? 1 : 2;
    // The bolts must hold sgo on the gasket and carry the pressure force on the circle of the
    // given diameter; dividing by phi raises the demand when phi is below 1.
    r.sreq2 = (r.s.sgo * a.ag + 0.25f * a.pi * a.p * a.diameter * a.diameter) / (nar * r.phi);
    r.operating = r.sreq2 <= r.sbsel ? 1 : 2;
    r.sgmax_b = r.s.sgm * a.ag / nar;
    r.crushing = r.sbsel <= r.sgmax_b ? 1 : 2;
    if (r.f1 > 0 && r.f2 > 0) {
        r.flange_limit = a.sf_max * r.f1 / r.f2;
        r.flange = r.sbsel <= r.flange_limit ? 1 : 2;
    }
    // Torque = K d F; inch-pounds to foot-pounds in US units.
    r.torque = a.d * a.ar * r.nut * r.sbsel / (units <= 1 ? 12.0f : 1000.0f);
    if (a.comp >= 17 && a.comp <= 23) {
        auto& t = engine().flange_tables;
        const float rows[30] = {a.d,
                                a.ar,
                                a.sb_max,
                                a.sb_min,
                                a.ag,
                                r.s.sgt,
                                r.sbsel,
                                r.torque,
                                a.sf_max,
                                a.thickness,
                                r.s.sgs,
                                r.s.sgo,
                                r.s.sgm,
                                r.sbt,
                                std::min(r.sbt, a.sb_max),
                                std::max(std::min(r.sbt, a.sb_max), a.sb_min),
                                r.sbsel,
                                r.f1,
                                r.f2,
                                r.sreq1,
                                r.sreq2,
                                r.sgmax_b,
                                static_cast<float>(r.seating),
                                static_cast<float>(r.operating),
                                static_cast<float>(r.crushing),
                                r.flange_limit,
                                static_cast<float>(r.flange),
                                a.diameter,
                                r.phi,
                                a.p};
        auto store = [&](int64_t comp) {
            // Components 17 to 23 become columns 1 to 7, and each value's row spans 7 cells:
            // component 18 has its third value (j = 2) at 7 * 2 + 2 = 16.
            const int col = trunc_to_int(comp) - 16;
            for (int j = 0; j < 30; ++j) t.gasket_assembly(7 * j + col) = rows[j];
            t.gasket_assembly_bolts(col) = static_cast<int64_t>(a.n);
        };
        store(a.comp);
        if (a.comp == 22 && component_exists(23)) store(23);
    }
    return r;
}

void B_GASKET_STRESS(float id, float od, float load1, float load2, float stored, float pi,
                     float gasket1, float gasket2, float& c, float& stress) {
    (void)stored;
    // One listed gasket of the two is enough to take the allowance, which the caller also gets
    // back.
    c = (gasket_takes_clearance(gasket1) || gasket_takes_clearance(gasket2)) ? RC(2) : 0.0f;
    const float o = od - c;
    const float area = pi / 4.0f * (o * o - id * id);
    // A ring without positive area gives 0 instead of a division, and a negative load product is
    // cut to 0. With OD 20, ID 18, c = 0 and loads 10 and 25000, the area is 59.69 and the stress
    // about 4188.
    stress = area > 0 ? std::max(0.0f, load1 * load2 / area) : 0.0f;
}

}  // namespace hx
