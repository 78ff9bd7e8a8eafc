/*
 * Prices a hubbed flange from its rough and finished cross-sections, rates the drilling of its
 * holes, sizes its attachment weld and finds paired material numbers. B_FLG_COST draws on material
 * data and run-control cells, takes the drilling rate from B_MACHINING_TIME, and adds labour for
 * the hours to the price of the rough weight. It keeps the last material's data in the engine's
 * flange tables, so repeated calls for one material fetch it once. The weld and pair routines
 * stand apart: the first also writes its results to the general cells, the second searches a
 * constant table.
 */
#include "parts/flanges/flange_fabrication.h"

#include <algorithm>
#include <cmath>

#include "data/access.h"
#include "data/general_cells.h"
#include "material/mat_prop.h"
#include "parts/flanges/flange_messages.h"
#include "run/messages.h"
#include "util/float_to_int.h"
#include "util/pi.h"
#include "util/round_to_step.h"

namespace hx {

namespace {

// A feed that is linear in the ratio of hole diameter to reference diameter, not in the diameter
// itself.
struct DrillFit {
    float slope, intercept;
};
// s1 and s2 are the speed limits of the two operations; they are multiplied by 12 and the
// reference diameter before a speed is compared with them.
struct DrillGroup {
    int s1, s2;
    DrillFit fit[8];
};

// Drilling feeds by material group: fits 1-4 serve the first operation
// (D > ref & speed <= s, D > ref & speed > s, D <= ref & speed <= s,
// D <= ref & speed > s), fits 5-8 the second operation in the same order.
// clang-format off
constexpr DrillGroup kDrill[10] = {
    {160, 210, {{0.005f, 0.0148f}, {0.012f, -0.0037f}, {0.0172f, 0.003f}, {0.0093f, -0.0007f},
                {0.009f, 0.0062f}, {0.007f, 0.0092f}, {0.0106f, 0.0045f}, {0.0114f, 0.005f}}},
    {140, 180, {{0.004f, 0.012f}, {0.012f, -0.0037f}, {0.0136f, 0.003f}, {0.008f, 0.0f},
                {0.008f, 0.006f}, {0.007f, 0.0112f}, {0.0103f, 0.004f}, {0.0131f, 0.005f}}},
    {93, 133, {{0.004f, 0.008f}, {0.007f, 0.0005f}, {0.0092f, 0.003f}, {0.008f, 0.0f},
               {0.006f, 0.006f}, {0.007f, 0.0092f}, {0.0091f, 0.003f}, {0.0103f, 0.006f}}},
    {108, 115, {{0.004f, 0.006f}, {0.004f, 0.006f}, {0.008f, 0.002f}, {0.008f, 0.002f},
                {0.005f, 0.0062f}, {0.004f, 0.0083f}, {0.0077f, 0.0035f}, {0.0089f, 0.0035f}}},
    {133, 247, {{0.004f, 0.006f}, {0.008f, -0.002f}, {0.008f, 0.002f}, {0.008f, 0.0f},
                {0.006f, 0.0103f}, {0.006f, 0.0103f}, {0.0103f, 0.006f}, {0.0103f, 0.006f}}},
    {168, 233, {{0.004f, 0.012f}, {0.004f, 0.012f}, {0.0128f, 0.003f}, {0.0128f, 0.003f},
                {0.007f, 0.0062f}, {0.008f, 0.0033f}, {0.0089f, 0.0045f}, {0.0063f, 0.006f}}},
    {68, 45, {{0.004f, 0.004f}, {0.004f, 0.004f}, {0.008f, 0.0f}, {0.008f, 0.0f},
              {0.004f, 0.006f}, {0.004f, 0.006f}, {0.0051f, 0.005f}, {0.0051f, 0.005f}}},
    {133, 115, {{0.006f, 0.006f}, {0.006f, 0.006f}, {0.01f, 0.002f}, {0.01f, 0.002f},
                {0.007f, 0.0112f}, {0.009f, 0.0068f}, {0.0131f, 0.005f}, {0.012f, 0.004f}}},
    {68, 45, {{0.004f, 0.004f}, {0.004f, 0.004f}, {0.008f, 0.0f}, {0.008f, 0.0f},
              {0.004f, 0.006f}, {0.004f, 0.006f}, {0.0051f, 0.005f}, {0.0051f, 0.005f}}},
    {235, 295, {{0.004f, 0.012f}, {0.004f, 0.012f}, {0.0128f, 0.003f}, {0.0128f, 0.003f},
                {0.005f, 0.0102f}, {0.005f, 0.0102f}, {0.0117f, 0.0035f}, {0.0117f, 0.0035f}}},
};

// Material pairs (left, right), 86 rows.
constexpr int kPairs[][2] = {
    {1123, 1124}, {1125, 1126}, {1127, 1128}, {1129, 1130}, {1131, 1132}, {1216, 1563},
    {1237, 1663}, {1562, 1234}, {1300, 1576}, {1359, 1563}, {1360, 1217}, {1510, 1236},
    {1564, 1664}, {1565, 1566}, {1577, 1578}, {4454, 4455}, {4486, 4487}, {4590, 4591},
    {4611, 4610}, {4733, 1220}, {4733, 1238}, {4751, 4752}, {4777, 4778}, {4802, 4803},
    {4829, 4830}, {4856, 4857}, {4881, 4882}, {4883, 4884}, {4885, 4886}, {4950, 4951},
    {4974, 4975}, {7299, 7298}, {7614, 7615}, {7619, 7620}, {7309, 7314}, {7398, 7399},
    {1292, 1293}, {1294, 1295}, {4429, 4430}, {4490, 4491}, {4512, 4513}, {4532, 4533},
    {4556, 4557}, {4558, 4559}, {4615, 4616}, {4617, 4618}, {4685, 4686}, {4755, 4756},
    {4781, 4782}, {4860, 4861}, {4887, 4888}, {4917, 4918}, {4931, 4932}, {4961, 4962},
    {4963, 4964}, {4978, 4979}, {5013, 5014}, {5033, 5034}, {5046, 5047}, {5107, 5108},
    {5120, 5121}, {5141, 5142}, {7139, 7611}, {7275, 7280}, {7307, 7308}, {7310, 7315},
    {7322, 7327}, {7738, 7739}, {7743, 7740}, {7736, 7737}, {4431, 4432}, {4456, 4457},
    {4544, 4545}, {4592, 4593}, {4594, 4595}, {4698, 4699}, {4712, 4713}, {4719, 4720},
    {4725, 4724}, {4729, 4730}, {4825, 4826}, {4831, 4832}, {4970, 4971}, {7208, 4572},
    {7297, 7296}, {6019, 6016}};
// clang-format on

constexpr int64_t kCostGroups = 20;

// With slope 0.005, intercept 0.0148 and a hole twice the reference diameter, the feed is 0.005 *
// 2 + 0.0148 = 0.0248.
float feed(const DrillFit& f, float d, float ref) {
    return f.slope * d / ref + f.intercept;
}

}  // namespace

DrillingRates B_MACHINING_TIME(int64_t group, float d, float length_factor, float reference) {
    DrillingRates r;
    // Written as !(x > 0) so that a NaN is turned away as well; the zero rates returned here are
    // what B_FLG_COST tests before it divides.
    if (group < 1 || group > 10 || !(d > 0) || !(reference > 0)) return r;
    const DrillGroup& g = kDrill[group - 1];
    const int gi = trunc_to_int(group);
    const float speed1 = RC(560 + gi) * length_factor;
    const float speed2 = RC(580 + gi) * length_factor;
    const float s1 = static_cast<float>(g.s1) * 12.0f * reference;
    const float s2 = static_cast<float>(g.s2) * 12.0f * reference;
    // Picks the pair of fits by diameter; a hole equal to the reference takes the small-hole pair.
    // For example, a small hole with speed2 above s2 uses index 4 + 2 + 1 = 7, the eighth fit.
    const int base = d > reference ? 0 : 2;
    r.feed1 = feed(g.fit[base + (speed1 <= s1 ? 0 : 1)], d, reference);
    r.feed2 = feed(g.fit[4 + base + (speed2 <= s2 ? 0 : 1)], d, reference);
    // Speed over the hole's circumference gives revolutions per minute, and the feed per
    // revolution turns that into an advance.
    r.rate1 = speed1 / (kPi4 * d) * r.feed1 * reference;
    r.rate2 = speed2 / (kPi4 * d) * r.feed2 * reference;
    return r;
}

FlangeCost B_FLG_COST(float material, float temperature, float cost_class, float bore, float g1,
                      float slope, float h, float t, float a, float d, float n) {
    (void)cost_class;
    const float l = RC(100) > 0 ? RC(100) : 1.0f;
    const float allowance = 0.25f * l;
    // Efficiencies of turning and drilling: 0 counts as 0.5.
    const float kt = 1.0f / (RC(601) != 0 ? std::fabs(RC(601)) : 0.5f);
    const float kd = 1.0f / (RC(602) != 0 ? std::fabs(RC(602)) : 0.5f);
    const float labour = RC(134);
    auto& mem = engine().flange_tables;
    float m = std::trunc(material);
    if (!(m > 0)) m = 1109;
    // The fetched data are keyed on the material number alone, so group, density and price must be
    // stored together with it. A group below 1 is raised to 1 because it becomes a table index.
    if (m != mem.cost_material) {
        float temp = temperature;
        B_GET_MAT_PROP(1, m, temp, 0, 0);
        const auto& res = engine().material.result;
        mem.cost_group = std::max<int64_t>(1, static_cast<int64_t>(res(5)));
        mem.cost_density = res(11);
        mem.cost_price = res(10);
        mem.cost_material = m;
    }
    // The run-control tables hold 20 material groups (cells 301-320,
    // 321-340, 541-560): a group from the material data beyond them is
    // reported and priced as group 1.
    int64_t g = mem.cost_group;
    if (g > kCostGroups) {
        B_EMIT_MESSAGE(kMsgIndexOutOfRange, msg::ERROR, static_cast<float>(g),
                       static_cast<float>(kCostGroups));
        // Only the local copy is changed: the stored group stays beyond the tables, so the message
        // comes again at the next call with this material.
        g = 1;
    }
    const int gi = trunc_to_int(g);
    // The default 2 is written back to the run-control cell and stays there for later readers;
    // here it matters only for form code 4.
    if (!(RC(540 + gi) > 0)) RC(540 + gi) = 2;
    const float c1 = g1 + allowance;
    // Hub thickness at its small end: the base thickness less the slope over the hub length.
    const float c2 = c1 - slope * h;
    const float j = bore - 2.0f * allowance;
    // Half-section of the finished flange: hub trapezoid plus ring rectangle. With h = 2, c1 = 1,
    // c2 = 0.5, t = 2, a = 20 and j = 16 it is (2 * 1.5 + 2 * 4) / 2 = 5.5.
    const float finished = (h * (c1 + c2) + t * (a - j)) / 2.0f;
    float rough = 0, weight = 0;
    const float rho = mem.cost_density;
    if (trunc_to_int(RC(320 + gi)) == 3) {
        // Ring cut from plate.
        const float height = 0.5f * l + h + t;
        const float ao = a + 0.75f * l;
        const float bo = bore - 0.75f * l - 2.0f * allowance;
        rough = (ao - bo) * height / 2.0f;
        // Volume of revolution: the section times the circumference at the mean diameter (ao + bo)
        // / 2.
        weight = rho * kPi4 * rough * (ao + bo) / 2.0f;
    } else {
        // Hub and ring are kept as separate rough sections, each enlarged by machining stock that
        // scales with l, since they lie at different diameters when weighed.
        const float dr = (h + 0.25f * l) * ((c1 + c2) / 2.0f + 0.25f * l);
        const float gr = (t + 0.25f * l) * (a - j + l) / 2.0f;
        rough = gr + dr;
        weight = rho * kPi4 * (dr * (c1 + j + c2) + 0.5f * gr * (j + a));
    }
    // The factor 60 makes this a speed per hour, so that t1 comes out in hours; a zero speed cell
    // gives no turning time.
    const float turn_speed = RC(300 + gi) * RC(31) * 60.0f;
    const float t1 = turn_speed > 0
                         ? (rough - finished) / (0.001875f * l * l) * kPi4 * a / turn_speed * kt
                         : 0.0f;
    // The hole is drilled l/8 larger than the bolt. Only rate1 enters the time: 20 holes through t
    // = 3 at rate 10 with kd = 2 take 60 / 600 * 2 = 0.2 hours.
    const DrillingRates dr = B_MACHINING_TIME(g, 0.125f * l + d, l, RC(35));
    // A group without drilling data has no drilling rate: no drilling time
    // is priced rather than an unbounded one.
    const float t2 = dr.rate1 > 0 ? n * t / (dr.rate1 * 60.0f) * kd : 0.0f;
    float price = mem.cost_price;
    // Scales the local price only, so the stored material price is not multiplied again at the
    // next call.
    if (trunc_to_int(RC(320 + gi)) == 4) price *= RC(540 + gi);
    FlangeCost c;
    c.weight = weight;
    c.hours = t1 + t2;
    c.cost = (t1 + t2) * labour + price * weight;
    return c;
}

void B_FLG_ATTACH_WELD(AttachWeld& weld, float wall, float wall_sum) {
    int k = trunc_to_int(X(1107));
    // A zero sketch choice is replaced by a default that depends on the front tubesheet type; the
    // number then steers all the branches below.
    if (k == 0) k = trunc_to_int(ZTYP(comp::FRONT_TUBESHEET)) == 1 ? 10 : 3;
    gen::tube_weld_sketch() = static_cast<float>(k);
    // These sketches have no groove leg. It must be cleared before x is taken, and the caller sees
    // the change.
    if (k == 1 || k == 5 || k == 8 || k == 9 || k == 13) weld.leg = 0;
    const float x = weld.leg;
    const float tw = A(19, comp::SHELL) > 0 ? A(19, comp::SHELL) - A(21, comp::SHELL) : wall;
    weld.flag = 0;
    weld.depth = 2.0f * tw - x;
    weld.fillet = k >= 9 ? std::min(0.7f * tw, 1.4f * wall_sum) : 0.0f;
    // The weld must cover the wall left beside the groove and the leg of the fillet, whose throat
    // is 0.707 of its leg; the greater is rounded to the step RC(1).
    const float required = B_ROUND_TO_STEP(std::max(tw - x, weld.fillet / 0.707f), 1, RC(1));
    const float cap = weld.w > 0 ? std::min(weld.w, RC(19)) : RC(19);
    // RC(19) is used only if it, and a given weld.w, exceed the required size. With RC(19) = 0.375
    // and 0.3125 required, w = 0.5 gives 0.375 but w = 0.25 gives 0.3125. A positive X(1526) then
    // overrides either.
    float size = cap > required ? RC(19) : required;
    if (X(1526) > 0) size = X(1526);
    weld.w = size;
    gen::tube_weld_leg() = size;
    // Replaces the depth set above for sketches 9 to 11; it needs the final size, so it has to
    // follow the override.
    if (k >= 9 && k <= 11) weld.depth = tw + size;
    gen::tubesheet_weld_depth_a() = weld.depth;
    gen::tubesheet_weld_depth_b() = weld.leg;
    gen::tubesheet_weld_dimension_c() = weld.fillet;
}

void B_MATL_PAIR_LOOKUP(float material, float& left, float& right) {
    const int m = trunc_to_int(material);
    int i = -1, j = -1;
    const int rows = trunc_to_int(sizeof kPairs / sizeof kPairs[0]);
    // The first matching row wins in each column: 4733 stands on the left of two rows and gets
    // 1220, not 1238.
    for (int r = 0; r < rows; ++r) {
        if (i < 0 && kPairs[r][0] == m) i = r;
        if (j < 0 && kPairs[r][1] == m) j = r;
    }
    // A material found in one column only is returned as its own member on that side: 1123 and
    // 1124 both give left 1123 and right 1124.
    left = j >= 0 ? static_cast<float>(kPairs[j][0]) : i >= 0 ? material : 0.0f;
    right = i >= 0 ? static_cast<float>(kPairs[i][1]) : j >= 0 ? material : 0.0f;
}

}  // namespace hx
