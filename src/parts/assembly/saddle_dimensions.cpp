// B_SUPDIM: the saddle dimensions the input leaves open: saddle height, base
// plate width and depth, contact angle, rib count and thickness, anchor bolt
// holes, their spacing and edge distance, and each support's base plate
// thickness, from the vessel diameter by fixed rules or, under the European
// code option, from the standard saddle table. A value already present is
// never overwritten (the base plate width is only limited to the vessel).
#include "parts/assembly/saddle_dimensions.h"

#include <algorithm>
#include <cmath>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "data/general_cells.h"
#include "run/messages.h"
#include "run/routine_trace.h"
#include "run/run_services.h"
#include "util/pi.h"
#include "util/round_to_step.h"

namespace hx {

namespace {

// Standard saddles, millimetres. Small vessels (one rib): OD and the columns
// 3, 4, 5, 7 and 10 of the first table; larger vessels (two ribs): OD and
// the columns 3, 4, 5, 8 and 13 of the second.
struct SaddleRow {
    // Lengths are in millimetres. Rib count and bolt hole size are missing here because each is
    // the same for a whole table; B_SUPPORT_TABLE passes them in.
    float od, width, depth, base_thk, rib_thk, bolt_centres;
};
// Rows must stay in ascending order of od, since the lookup stops at the first row that is large
// enough.
constexpr SaddleRow kSmallSaddles[] = {
    {219, 200, 120, 8, 8, 150}, {273, 240, 120, 8, 8, 190}, {324, 280, 120, 8, 8, 230},
    {356, 300, 120, 8, 8, 250}, {406, 350, 120, 8, 8, 300}, {508, 420, 120, 8, 8, 350},
};
// Searched only after the small table, so its diameters must continue upward from there. The last
// row also serves every larger vessel.
constexpr SaddleRow kLargeSaddles[] = {
    {600, 500, 120, 8, 8, 350},      {700, 600, 120, 8, 8, 450},
    {800, 600, 120, 8, 8, 450},      {900, 750, 120, 8, 8, 600},
    {1000, 750, 120, 8, 8, 600},     {1100, 900, 160, 10, 10, 750},
    {1200, 900, 160, 10, 10, 750},   {1400, 1150, 200, 12, 12, 1000},
    {1600, 1150, 200, 12, 12, 1000}, {1800, 1450, 200, 12, 12, 1300},
    {2000, 1450, 200, 12, 12, 1300},
};

}  // namespace

// Takes D in millimetres and returns millimetres; the caller converts both ways. The small table
// is tried first, then the large one. For D = 610 the 600 row is too small (601 < 610), so the 700
// row applies: width 600 and two ribs.
SupportTableRow B_SUPPORT_TABLE(float D) {
    SupportTableRow r;
    auto take = [&](const SaddleRow& row, float ribs, float hole) {
        r.width = row.width;
        r.bolt_centres = row.bolt_centres;
        r.depth = row.depth;
        // The edge distance is not tabulated but is half the depth, so a depth of 120 gives 60.
        r.edge = row.depth / 2.0f;
        r.ribs = ribs;
        r.rib_thickness = row.rib_thk;
        r.hole = hole;
        r.base_thickness = row.base_thk;
    };
    for (const SaddleRow& row : kSmallSaddles) {
        // The added 1 mm lets a diameter slightly above the nominal size keep its row: 219.1 takes
        // the 219 row, while 220.5 moves on to 273.
        if (!(row.od + 1 < D)) {
            take(row, 1, 18.5f);
            return r;
        }
    }
    for (const SaddleRow& row : kLargeSaddles) {
        if (!(row.od + 1 < D)) {
            take(row, 2, 24.0f);
            return r;
        }
    }
    // Reached only when D is above 2001 mm. The largest row is returned together with message 125,
    // so the caller still gets a full set of dimensions.
    take(kLargeSaddles[std::size(kLargeSaddles) - 1], 2, 24.0f);
    RC(rc::ICOMP) = 47;
    B_EMIT_MESSAGE(125, msg::SUGGESTION, 0, 0);
    return r;
}

// Works out the diameters, rib count and height first, then fills the open cells from the table or
// from the diameter rules, and finally sets thickness and height per support. The last step reads
// the shared height cell, so it must follow the others.
void B_SUPDIM() {
    host_status_line(1, " B_SUPDIM - Calculating support dimensions");
    RoutineTagScope tag("SUPD");
    // Job length units per inch: dividing by c gives inches, multiplying by it returns to job
    // units.
    const float c = ZTKS(comp::SHELL_SIDE) >= 2 ? 25.4f : 1.0f;
    const float lf = RC(rc::LENGTH_FACTOR) > 0 ? RC(rc::LENGTH_FACTOR) : 1.0f;
    const float step = RC(1), step2 = RC(2);

    // 1. Wear plate thickness, inches.
    const float tw =
        ZDIMJ(comp::REAR_COVER) > 0 ? ZDIMJ(comp::REAR_COVER) / c : ZDIMJ(comp::SHELL_COVER) / c;
    // 2.
    if (ZMAT(comp::SUPPORT_FIRST) <= 0 || ZTYP(comp::SUPPORT_DATA) != 0) return;
    // 3. Diameters in inches.
    auto fallback = [&](float k) { return (ZDIME(k) + c) / c; };
    // Both are in inches. D drives the rib count, height, plate and bolt sizes; Dk drives the
    // contact chord. They differ only when the expansion joint cylinder branch below applies.
    float D = 0, Dk = 0;
    if (ZTYP(comp::SHELL) >= 60 && ZTYP(comp::SHELL) <= 69) {
        Dk = ZOD(comp::KETTLE_CYLINDER) > 0 ? ZOD(comp::KETTLE_CYLINDER) / c : fallback(127);
        D = Dk;
    } else {
        Dk = ZOD(comp::SHELL) > 0             ? ZOD(comp::SHELL) / c
             : ZDIMD(comp::GENERAL_CODES) > 0 ? ZDIMD(comp::GENERAL_CODES) / c
                                              : fallback(123);
        D = (ZTYP(comp::EXP_JOINT_CYLINDER_1) == 94 || ZTYP(comp::EXP_JOINT_CYLINDER_1) == 95) &&
                    ZOD(comp::EXP_JOINT_CYLINDER_1) > 0
                ? ZOD(comp::EXP_JOINT_CYLINDER_1) / c
                : Dk;
    }
    // 4. Support types 82 and 83 take no dimensions here.
    if (ZTYP(comp::SUPPORT_FIRST) == 82 || ZTYP(comp::SUPPORT_FIRST) == 83) return;
    // 5. Rib count.
    float n = ZDIMB(comp::SUPPORT_DATA) > 0 ? ZDIMB(comp::SUPPORT_DATA)
              : D > 42                      ? 4.0f
              : D > 24                      ? 3.0f
                                            : 1.0f;
    // Without a given count, the limits are exclusive: 24 in still gets one rib and 42 in gets
    // three.
    cell::saddle_rib_count() = n;
    // 6. Saddle height.
    const float e0 = RC(192) * RC(31) > 0       ? RC(192) * RC(31)
                     : RC(rc::CODE_OPTION) == 3 ? 150.0f
                                                : 6 * c;
    // Half the diameter plus the clearance e0: 48 in with a 6 in clearance gives 30 in.
    const float H0 = D * c / 2.0f + e0;
    const float Dv = ZTKS(comp::TUBE_SIDE) == 4 || ZTYP(comp::SHELL) == 60
                         ? ZOD(comp::KETTLE_CYLINDER)
                         : ZOD(comp::SHELL);

    // Fills a cell only when it holds zero or less; a value already there stays as it is, without
    // rounding.
    auto put = [&](float& cell, float value) {
        if (cell <= 0) cell = B_ROUND_TO_STEP(value, 1.0f, step);
    };
    if (RC(rc::CODE_OPTION) == 3 && RC(210) == 1) {
        // 8. Standard saddle table.
        const float mm = RC(rc::UNIT_SYSTEM) <= 1 ? 25.4f : 1.0f;
        const SupportTableRow t = B_SUPPORT_TABLE(Dv * mm);
        // Brings table lengths back to job units without rounding, so a depth of 120 mm becomes
        // about 4.72 in. The rib count is a plain number and is not scaled.
        const float f = 1.0f / mm;
        if (ZMAT(comp::SUPPORT_DATA) <= 0) ZMAT(comp::SUPPORT_DATA) = H0;
        if (ZOD(comp::SUPPORT_DATA) <= 0) ZOD(comp::SUPPORT_DATA) = t.width * f;
        if (ZTKS(comp::SUPPORT_DATA) <= 0) ZTKS(comp::SUPPORT_DATA) = t.bolt_centres * f;
        if (ZNO(comp::SUPPORT_DATA) <= 0) ZNO(comp::SUPPORT_DATA) = t.depth * f;
        if (ZDIMA(comp::SUPPORT_DATA) <= 0) ZDIMA(comp::SUPPORT_DATA) = t.edge * f;
        if (ZDIMB(comp::SUPPORT_DATA) <= 0) ZDIMB(comp::SUPPORT_DATA) = t.ribs;
        if (ZDIMC(comp::SUPPORT_DATA) <= 0) ZDIMC(comp::SUPPORT_DATA) = t.rib_thickness * f;
        if (ZDIMD(comp::SUPPORT_DATA) <= 0) ZDIMD(comp::SUPPORT_DATA) = t.hole * f;
        if (ZTKS(comp::SUPPORT_FIRST) <= 0) ZTKS(comp::SUPPORT_FIRST) = t.base_thickness * f;
        if (ZOD(comp::SUPPORT_DATA) > Dv) ZOD(comp::SUPPORT_DATA) = Dv - step2;
        // The base plate width is a chord of the vessel circle. Width 600 on diameter 700 gives 2
        // asin(0.857), about 118 degrees.
        if (Dv > 0)
            gen::saddle_contact_angle() =
                2 * std::asin(std::min(1.0f, ZOD(comp::SUPPORT_DATA) / Dv)) * kDegreesPerRadian4;
    } else {
        // 7. Rules on the diameter.
        const float limit =
            (ZTYP(comp::SHELL) >= 60 && ZTYP(comp::SHELL) <= 69 ? ZOD(comp::KETTLE_CYLINDER)
                                                                : ZOD(comp::SHELL)) -
            step;
        // Contact diameter in job units: the vessel plus the wear plate on both sides.
        const float C = (2 * tw + Dk) * c;
        float B = 0;
        if (ZOD(comp::SUPPORT_DATA) > 0) {
            B = std::min(ZOD(comp::SUPPORT_DATA), limit);
            ZOD(comp::SUPPORT_DATA) = B;
            // A diameter of zero or less yields 180 degrees, which avoids the division and keeps
            // the loop from running.
            float theta =
                C > 0 ? 2 * std::asin(std::min(1.0f, B / C)) * kDegreesPerRadian4 : 180.0f;
            // Bounded: at most 10000 steps (the width reaches the vessel).
            for (int i = 0; i < 10000 && theta < 100 && B < C && step > 0; ++i) {
                // Widens the plate until the angle reaches 100 degrees. With C = 48, B = 36 and a
                // step of 1, 97.2 degrees becomes 100.9 at B = 37. The last step may pass C, hence
                // the cap on the arcsine ratio.
                B += step;
                theta = 2 * std::asin(std::min(1.0f, B / C)) * kDegreesPerRadian4;
            }
            ZOD(comp::SUPPORT_DATA) = B;
            gen::saddle_contact_angle() = theta;
        } else {
            if (gen::saddle_contact_angle() <= 0) gen::saddle_contact_angle() = 120;
            // The reverse relation, width from angle: 120 degrees on C = 48 gives about 41.6.
            B = std::sin(gen::saddle_contact_angle() / 2.0f / kDegreesPerRadian4) * C;
        }
        const float tg = D > 24 ? 0.5f * c : D > 12 ? 0.375f * c : 0.25f * c;
        const float db = D >= 102  ? 1.5f * c
                         : D >= 42 ? 1.25f * c
                         : D >= 14 ? 0.875f * c
                                   : 0.75f * c;
        // Room for two plate thicknesses and four bolt diameters, but at least 4 in. At D = 48 in
        // this is 2 x 0.5 + 4 x 1.25 = 6 in.
        const float depth = std::max(4 * c, 2 * tg + 4 * db);
        // 9. Defaults.
        put(ZMAT(comp::SUPPORT_DATA), H0);
        put(ZOD(comp::SUPPORT_DATA), B);
        put(ZTKS(comp::SUPPORT_DATA), 0.666f * B);
        put(ZNO(comp::SUPPORT_DATA), depth);
        put(ZDIMA(comp::SUPPORT_DATA), depth - 2 * db);
        put(ZDIMC(comp::SUPPORT_DATA), tg);
        put(ZDIMD(comp::SUPPORT_DATA), db);
        put(ZDIME(comp::SUPPORT_DATA), db + c);
        if (ZDIMB(comp::SUPPORT_DATA) <= 0) ZDIMB(comp::SUPPORT_DATA) = n;
    }
    // 10. Contact angle from the base plate width.
    if (X(1343) <= 0 && gen::saddle_contact_angle() <= 0 && Dv > 0)
        gen::saddle_contact_angle() =
            2 * std::asin(std::min(1.0f, ZOD(comp::SUPPORT_DATA) / Dv)) * kDegreesPerRadian4;
    // 11. Base plate thickness and height of each support.
    for (int k = 47; k <= 50; ++k) {
        if (ZMAT(k) <= 0) continue;
        RC(rc::ICOMP) = static_cast<float>(k);
        // The limits are inches scaled by lf to match Dv, which is in job units; 60 in gives a
        // 0.625 in plate.
        const float tb = Dv > 72 * lf   ? 0.75f
                         : Dv > 48 * lf ? 0.625f
                         : Dv > 24 * lf ? 0.5f
                                        : 0.375f;
        put(ZTKS(k), tb * lf);
        // A support's own height also replaces the shared height, so later supports in this loop
        // that have none inherit it.
        if (ZDIMH(k) > 0) {
            ZMAT(comp::SUPPORT_DATA) = ZDIMH(k);
            ZDIME(k) = ZDIMH(k);
        } else {
            ZDIME(k) = B_ROUND_TO_STEP(ZMAT(comp::SUPPORT_DATA), 1.0f, step2);
        }
    }
}

}  // namespace hx
