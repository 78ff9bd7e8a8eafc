// B_VERSUP: the supports of a vertical vessel. A ring support and a skirt go
// to their own routines; lugs and legs are designed here: the vertical design
// load and the load per support, the load class with its default lug
// dimensions, the shell, gusset and base plate checks, the anchor bolts and,
// under the European code option, a standard bracket size from its capacity
// curve. The chosen dimensions are written back so that later passes and the
// reports keep them, and the lug record of component 47 is stored.
#include "parts/assembly/vertical_supports.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/record_word_ref.h"
#include "material/mat_prop.h"
#include "parts/assembly/ring_support.h"
#include "parts/assembly/skirt_support.h"
#include "parts/assembly/support_common.h"
#include "parts/assembly/vertical_support_record.h"
#include "run/messages.h"
#include "run/record_store.h"
#include "run/run_services.h"
#include "util/float_to_int.h"
#include "util/pi.h"
#include "util/round_to_step.h"

namespace hx {

namespace {

// Gives one word of the record being built in the engine's write buffer, for reading or writing.
// The two workers share results with this routine through it: the uplift, overturning share and
// plate thickness read further down are set nowhere in this function.
WordLvalue w(int n, const ReadPlace& at = ReadPlace::current()) {
    return word_lvalue(engine().records.write.word, n, at);
}

// Load classes by the load per support (lbf): minimum lug height, radial
// projection, gusset spacing and gusset thickness (inches).
struct LugClass {
    // The limit is an exclusive upper bound on the load. Rows must stay in ascending order,
    // because the first row whose limit exceeds the load is taken.
    float limit, hmin, projection, spacing, tg;
};
constexpr LugClass kClasses[4] = {
    {23500, 6, 6, 6, 0.375f},
    {45000, 12, 6, 6, 0.375f},
    {70000, 18, 7, 7, 0.5f},
    {100000, 30, 8, 12, 0.625f},
};

// Anchor bolts: diameter (in) and tensile stress area (in^2).
constexpr float kBoltDia[13] = {0.5f,   0.625f, 0.75f,  0.875f, 1,      1.125f, 1.25f,
                                1.375f, 1.5f,   1.625f, 1.75f,  1.875f, 2};
// Paired by index with kBoltDia, so both tables need the same length and order. Ascending areas
// let the search for a larger bolt stop at the first one that is strong enough.
constexpr float kBoltArea[13] = {0.1419f, 0.226f, 0.334f, 0.462f, 0.606f, 0.79f, 1.0f,
                                 1.233f,  1.492f, 1.78f,  2.08f,  2.41f,  2.77f};

// Standard brackets 1 to 8 (millimetres): lug height, overall width, radial
// extent of forms 1 and 2, plate thickness; and the capacity curves (kN).
constexpr float kBracketHeight[8] = {125, 160, 200, 250, 315, 400, 450, 500};
constexpr float kBracketWidth[8] = {160, 200, 250, 315, 400, 500, 560, 630};
// Measured outward from the shell, not from the axis; the shell radius is added before the value
// is stored.
constexpr float kBracketReach[2][8] = {{100, 125, 160, 200, 250, 315, 355, 400},
                                       {95, 115, 140, 175, 215, 265, 295, 330}};
constexpr float kBracketPlate[8] = {20, 20, 32, 32, 40, 50, 50, 63};
// One row per form, holding the coefficients of a fifth-degree polynomial in the bracket size,
// constant term first.
constexpr float kCapacity[2][6] = {
    {55.531f, -78.708f, 62.047f, -18.351f, 2.5795f, -0.12345f},
    {0.35131f, 22.534f, -19.423f, 7.2043f, -0.92092f, 0.04491f},
};

}  // namespace

float anchor_bolt_area(float db, float E) {
    for (std::size_t i = 0; i < std::size(kBoltDia); ++i)
        if (db / E == kBoltDia[i]) return kBoltArea[i] * E * E;
    return kPi * (db / 2) * (db / 2);
}

// Evaluates the curve by Horner's scheme, in kN. A form other than 2 takes the first row. For form
// 1, size 1 gives about 22.98 kN and size 2 about 36.82 kN.
float bracket_capacity(int form, int n) {
    const float* c = kCapacity[form == 2 ? 1 : 0];
    const float x = static_cast<float>(n);
    return c[0] + x * (c[1] + x * (c[2] + x * (c[3] + x * (c[4] + x * c[5]))));
}

void B_VERSUP(float& assumed, float& found) {
    host_status_line(1, " B_VERSUP -  Calculating vertical supports");
    const float type = A(17, comp::TUBE_SIDE_2);
    if (type == 3) {
        RC(rc::ICOMP) = 47;
        BDVSRING();
        return;
    }
    if (type == 4) {
        RC(rc::ICOMP) = 47;
        B_SKIRT_SUPPORT();
        return;
    }
    const float u = ZTKS(comp::SHELL_SIDE);
    // E turns the inch tables into the job's length unit and F turns their pound-force limits into
    // its force unit. With F = 4.44822 the first class limit of 23500 lbf becomes about 104533 N.
    const float E = u <= 1 ? 1.0f : 25.4f;
    const float F = RC(95) == 2 ? 4.44822f : RC(95) == 3 ? 0.4536f : 1.0f;
    const float fine = RC(1), coarse = RC(2);

    // 2, 3. Loads.
    const float D = ZOD(comp::SHELL);
    w(vsr::SHELL_DIAMETER) = D;
    float N = 0;
    // A given count is cut to a whole number, so 4.7 means 4. Below 1, the components 47 to 50
    // that have a material code are counted instead, and 4 is assumed if there are none, which
    // keeps N above zero for the divisions below.
    if (X(98) >= 1) {
        N = std::trunc(X(98));
    } else {
        for (int k = 47; k <= 50; ++k)
            if (ZMAT(k) > 0) N += 1;
        if (N == 0) N = 4;
    }
    w(vsr::SUPPORT_COUNT) = N;
    float ext = 0;
    const float sel = X(97);
    if (RC(230) == 1 || sel == 1)
        ext = ZDIMF(comp::GENERAL_LOADS);
    else if (sel == 3)
        ext = A(16, comp::SHELL_SIDE_2);
    else if (sel == 4)
        ext = A(17, comp::SHELL_SIDE_2);
    // Selection 2 comes last because it must cancel the external load even when RC(230) is 1 and
    // the first branch has already picked one up.
    if (sel == 2) ext = 0;
    w(vsr::EXTERNAL_LOAD) = ext;
    const float W = ZDIMA(comp::GENERAL_CODES) + ext;
    w(vsr::WEIGHT) = W;
    w(vsr::LOAD_PER_SUPPORT) = W / N;
    // 4. Load class.
    RC(rc::ICOMP) = 47;
    // A load equal to a limit moves on to the next class. For example, 100000 lbf on 4 supports is
    // 25000 lbf each, which is not below 23500 but is below 45000, so the second row applies with
    // its 12 in minimum height.
    int k = 0;
    while (k < 4 && !(W / N < kClasses[k].limit * F)) ++k;
    // At 100000 lbf per support or more no row matches; the heaviest class is used and a
    // suggestion is issued.
    if (k == 4) {
        k = 3;
        B_EMIT_MESSAGE(35, msg::SUGGESTION, 0, 0);
    }
    const LugClass& cls = kClasses[k];
    // 5. Dimensions.
    const float R = D / 2;
    if (X(1352) > 0) ZMAT(comp::SUPPORT_DATA) = X(1352);
    w(vsr::RADIAL_EXTENT) =
        ZMAT(comp::SUPPORT_DATA) > 0 ? ZMAT(comp::SUPPORT_DATA) : E * cls.projection + R;
    // The stored cell is a distance from the axis, so the shell radius is taken off to get a
    // projection. Item 1409 is already a projection and is used as it stands.
    w(vsr::RADIAL_PROJECTION) = ZDIMH(comp::SUPPORT_FIRST) > 0
                                    ? std::fabs(ZDIMH(comp::SUPPORT_FIRST) - R)
                                : X(1409) > 0 ? X(1409)
                                              : E * cls.projection;
    const float b = X(1408) > 0 ? X(1408) : E * cls.spacing;
    w(vsr::GUSSET_SPACING) = b;
    // The default width is the gusset spacing plus four gusset thicknesses: 6 + 4 x 0.375 = 7.5 in
    // for the lightest class. The next line trims only such a default to just under the shell
    // diameter.
    float B = ZOD(comp::SUPPORT_DATA) > 0 ? ZOD(comp::SUPPORT_DATA) : 4 * E * cls.tg + b;
    if (ZOD(comp::SUPPORT_DATA) <= 0 && B > D) B = D - fine;
    w(vsr::OVERALL_WIDTH) = B;
    w(vsr::HALF_WIDTH) = B / 2;
    const float hmin = E * cls.hmin;
    // Cleared before the shell check, which receives the class minimum height as an argument; the
    // word is read again as the lug height after that call.
    w(vsr::LUG_HEIGHT) = 0;
    w(vsr::BOLT_EDGE) = ZDIMA(comp::SUPPORT_DATA) > 0 ? ZDIMA(comp::SUPPORT_DATA)
                        : u >= 2                      ? 50.0f
                                                      : 2.0f;
    w(vsr::GUSSET_COUNT) = 2;
    w(vsr::GUSSET_THICKNESS) =
        ZDIMC(comp::SUPPORT_DATA) > 0 ? ZDIMC(comp::SUPPORT_DATA) : E * cls.tg;
    w(vsr::BOLT_HOLE) = ZDIMD(comp::SUPPORT_DATA) > 0 ? ZDIMD(comp::SUPPORT_DATA) : 1.125f * E;
    w(vsr::SHELL_THICKNESS) = ZTKS(comp::SHELL) - ZDIMA(comp::SHELL_SIDE);
    // 6. Material values; a shell allowable listed with the 0.85 factor of
    // its impact-group note is taken back to the full stress.
    w(vsr::SHELL_ALLOWABLE) =
        X(1287) > 0 ? X(1287)
                    : support_property(5, ZMAT(comp::SHELL), ZNO(comp::SHELL_SIDE)) *
                          impact_note_factor(ZMAT(comp::SHELL), ZNO(comp::SHELL_SIDE));
    w(vsr::SUPPORT_ALLOWABLE) =
        support_property(5, ZMAT(comp::SUPPORT_FIRST), ZNO(comp::SHELL_SIDE));
    w(vsr::SUPPORT_YIELD) = support_property(6, ZMAT(comp::SUPPORT_FIRST), ZNO(comp::SHELL_SIDE));
    // 7. Eccentricity.
    const float e = w(vsr::RADIAL_PROJECTION) - w(vsr::BOLT_EDGE);
    w(vsr::ECCENTRICITY) = e;
    // Set before the shell check, which takes the same variable and so receives this eccentricity.
    found = e;
    w(vsr::BOLT_CIRCLE) = D + 2 * e;
    w(vsr::LEVER) = e - 1.125f * E;
    // 8. Shell, gusset and base plate.
    B_LUG_SUPPORT(ZDIMJ(comp::REAR_COVER), b, hmin, assumed, found);
    // Takes no arguments: its inputs come from shared data, so the loads and dimensions above must
    // already be in the record.
    B_LUG_LOAD_PLATE();
    // 9. Write-back.
    auto put = [](float& cell, float value, float step) {
        // Only an empty cell is filled, so a given dimension survives. A value written here counts
        // as given on the next pass and is then no longer derived from the load class.
        if (cell <= 0) cell = B_ROUND_TO_STEP(value, 1.0f, step);
    };
    put(ZMAT(comp::SUPPORT_DATA), w(vsr::RADIAL_EXTENT), coarse);
    put(ZOD(comp::SUPPORT_DATA), w(vsr::OVERALL_WIDTH), coarse);
    // Unlike the earlier trim, this one also applies to a width that was given.
    if (ZOD(comp::SUPPORT_DATA) > D) ZOD(comp::SUPPORT_DATA) = D - fine;
    put(ZNO(comp::SUPPORT_DATA), w(vsr::LUG_HEIGHT), coarse);
    put(ZDIMA(comp::SUPPORT_DATA), w(vsr::BOLT_EDGE), coarse);
    put(ZDIMC(comp::SUPPORT_DATA), w(vsr::GUSSET_THICKNESS), fine);
    put(ZDIMD(comp::SUPPORT_DATA), w(vsr::BOLT_HOLE), coarse);
    ZDIMB(comp::SUPPORT_DATA) = 2;
    ZTKS(comp::SUPPORT_DATA) = B_ROUND_TO_STEP(w(vsr::OVERALL_WIDTH) / 2, 1.0f, coarse);
    // 10. Anchor bolts.
    const float opt = RC(rc::CODE_OPTION);
    const float bolt_mat = anchor_bolt_material();
    w(vsr::BOLT_MATERIAL) = bolt_mat;
    const float Sb = support_property(5, bolt_mat, room_temperature());
    w(vsr::BOLT_ALLOWABLE) = Sb;
    float dh = ZDIMD(comp::SUPPORT_DATA) > 0 ? ZDIMD(comp::SUPPORT_DATA) : X(1533) + coarse;
    // Without a given diameter, the bolt is taken as one coarse step smaller than its hole, the
    // reverse of how the hole is sized when a larger bolt is chosen below.
    float db = X(1533) > 0 ? X(1533) : dh - coarse;
    float Ab = X(1534) > 0 ? X(1534) : anchor_bolt_area(db, E);
    float cap = Sb * Ab;
    const float uplift = w(vsr::F_MIN);
    // A positive minimum support load is uplift. The bolt is enlarged only if item 1423 is not
    // set. With Sb = 20000 psi and 13000 lbf uplift, a 1 in bolt carries 12120 lbf and fails, so
    // 1.125 in with 15800 lbf is chosen.
    if (uplift > cap && X(1423) <= 0) {
        std::size_t i = 0;
        while (i < std::size(kBoltDia) && !(Sb * kBoltArea[i] * E * E > uplift)) ++i;
        if (i < std::size(kBoltDia)) {
            db = E * kBoltDia[i];
            dh = db + coarse;
            // Assigned directly, since the hole cell was filled above and the write-back helper
            // would leave it unchanged.
            ZDIMD(comp::SUPPORT_DATA) = dh;
            w(vsr::BOLT_HOLE) = dh;
            Ab = kBoltArea[i] * E * E;
            cap = Sb * Ab;
            B_EMIT_MESSAGE(879, msg::WARNING, db, 0);
        } else {
            Ab = kBoltArea[12] * E * E;
            cap = Sb * Ab;
        }
    }
    w(vsr::BOLT_HOLE_USED) = dh;
    w(vsr::BOLT_DIAMETER) = db;
    w(vsr::BOLT_CAPACITY) = cap;
    w(vsr::BOLT_AREA) = Ab;
    // Tested against the capacity after any enlargement, so a bolt that was successfully increased
    // does not raise this warning.
    if (w(vsr::OVERTURNING_SHARE) > w(vsr::WEIGHT_USED) && uplift > cap)
        B_EMIT_MESSAGE(822, msg::WARNING, w(vsr::WEIGHT_USED), w(vsr::OVERTURNING_SHARE));
    // 11. Standard bracket size (European code option).
    if (opt == 3 && RC(213) >= 1) {
        const int form = RC(213) >= 2 ? 2 : 1;
        // The load per support in newtons, from the job's force unit.
        const float to_newton = RC(95) == 2 ? 1.0f : RC(95) == 3 ? 9.81f : 4.44822f;
        const float load = to_newton * w(vsr::LOAD_PER_SUPPORT);
        // Size 8 stands if no curve value exceeds the load. For form 1 and 30000 N, size 1 offers
        // about 22975 N and size 2 about 36817 N, so the search stops at 2.
        int n = 8;
        for (int i = 1; i <= 8; ++i) {
            if (1000 * bracket_capacity(form, i) > load) {
                n = i;
                break;
            }
        }
        // The bracket table is in millimetres: into the job's length unit.
        const float mm = u <= 1 ? 1 / 25.4f : 1.0f;
        const float* c = kCapacity[form - 1];
        // This word and the next two reuse places of the shell check, so the selection has to come
        // after that check has run.
        w(vsr::BRACKET_SIZE) = static_cast<float>(n);
        w(vsr::CURVE_C3) = c[3];
        w(vsr::CURVE_C4) = c[4];
        w(vsr::RADIAL_EXTENT) = kBracketReach[form - 1][n - 1] * mm + R;
        w(vsr::OVERALL_WIDTH) = kBracketWidth[n - 1] * mm;
        w(vsr::HALF_WIDTH) = w(vsr::OVERALL_WIDTH) / 2;
        w(vsr::LUG_HEIGHT) = kBracketHeight[n - 1] * mm;
        w(vsr::BOLT_EDGE) = 40 * mm;
        w(vsr::GUSSET_COUNT) = 2;
        w(vsr::GUSSET_THICKNESS) = kBracketPlate[n - 1] * mm;
        w(vsr::BOLT_HOLE) = 30 * mm;
        // The cells are overwritten outright, including given dimensions, because a standard
        // bracket fixes the whole set.
        ZMAT(comp::SUPPORT_DATA) = w(vsr::RADIAL_EXTENT);
        ZOD(comp::SUPPORT_DATA) = w(vsr::OVERALL_WIDTH);
        ZTKS(comp::SUPPORT_DATA) = w(vsr::HALF_WIDTH);
        ZNO(comp::SUPPORT_DATA) = w(vsr::LUG_HEIGHT);
        ZDIMA(comp::SUPPORT_DATA) = w(vsr::BOLT_EDGE);
        ZDIMB(comp::SUPPORT_DATA) = 2;
        ZDIMC(comp::SUPPORT_DATA) = w(vsr::GUSSET_THICKNESS);
        ZDIMD(comp::SUPPORT_DATA) = w(vsr::BOLT_HOLE);
    }
    // 12. Final cells.
    w(vsr::BUILT_EXTENT) = ZMAT(comp::SUPPORT_DATA);
    w(vsr::BUILT_WIDTH) = ZOD(comp::SUPPORT_DATA);
    w(vsr::BUILT_HEIGHT) = ZNO(comp::SUPPORT_DATA);
    w(vsr::BUILT_BOLT_EDGE) = ZDIMA(comp::SUPPORT_DATA);
    w(vsr::BUILT_GUSSET) = ZDIMC(comp::SUPPORT_DATA);
    w(vsr::BUILT_BOLT_HOLE) = ZDIMD(comp::SUPPORT_DATA);
    w(vsr::SUPPORT_MATERIAL) = ZMAT(comp::SUPPORT_FIRST);
    w(vsr::PAD_THICKNESS) = ZDIMJ(comp::REAR_COVER);
    w(vsr::SHELL_MATERIAL) = ZMAT(comp::SHELL);
    w(vsr::DESIGN_TEMPERATURE) = ZNO(comp::SHELL_SIDE);
    ZDIMF(comp::SUPPORT_DATA) = w(vsr::LUG_HEIGHT);
    ZDIMG(comp::SUPPORT_DATA) = b;
    ZDIMI(comp::SUPPORT_FIRST) = e;
    for (int c = 47; c <= 50; ++c) {
        if (ZMAT(c) <= 0) continue;
        // Supports with a material but no thickness get the base plate thickness of the plate
        // check, or the gusset thickness if that check left none.
        if (ZTKS(c) <= 0)
            ZTKS(c) = w(vsr::PLATE_THICKNESS_USED) > 0 ? w(vsr::PLATE_THICKNESS_USED)
                                                       : ZDIMC(comp::SUPPORT_DATA);
        if (ZDIME(c) <= 0) ZDIME(c) = w(vsr::BOLT_CIRCLE) / 2;
    }
    cell::vertical_support_bolt_circle_radius() = w(vsr::BOLT_CIRCLE) / 2;
    // 13. Store and share.
    int64_t not_stored = 0;
    // Stored only after the bolt, bracket and final cells are settled; a word changed after this
    // call would not be in the stored record.
    DSKIO(2, 1, 2, 47, not_stored);
    VERT_SUPPORT_DATA& v = engine().vert_support;
    v.word(vsd::WEIGHT) = W;
    v.word(vsd::COUNT) = N;
    v.word(vsd::LUG_HEIGHT) = w(vsr::LUG_HEIGHT);
    v.word(vsd::PROJECTION) = w(vsr::RADIAL_PROJECTION);
    v.word(vsd::GUSSET_THICKNESS) = w(vsr::GUSSET_THICKNESS);
    v.word(vsd::SPACING) = b;
    // The bracket check relies on the six words just shared, so they must be filled before it is
    // called.
    if (trunc_to_int64(ZDIMG(comp::GENERAL_CODES)) == 4) B_LUG_SUPPORT_CODE4();
}

}  // namespace hx
