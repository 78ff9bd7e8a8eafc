/*
 * Settles the pressure class, dimensions and load-reduced pressure of the standard flanges on
 * nozzles 1 to 10. B_ANSI goes over the nozzles twice: pass1 chooses standard and class, then the
 * second loop takes dimensions from the B16.5 or DIN look-ups, rates the flange at design and
 * reference temperature, lowers that rating for external loads and records it for flange and
 * bolting. State passes between the steps through the component arrays, where nozzle i has its
 * flange at 80 + i, bolting at 130 + i and gasket at 170 + i. The load check therefore depends on
 * class, size and gasket cells filled earlier. Material properties come back in one shared result
 * buffer, so each is read right after its fetch.
 */
#include "parts/flanges/standard_nozzle_flanges.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "data/general_cells.h"
#include "material/mat_prop.h"
#include "material/mat_prop_hook.h"
#include "parts/assembly/test_pressures.h"
#include "parts/flanges/b16_5_lookups.h"
#include "parts/flanges/din_flanges.h"
#include "parts/flanges/nozzle_flange_load_record.h"
#include "run/mawp_record.h"
#include "run/messages.h"
#include "run/record_store.h"
#include "run/run_services.h"
#include "util/float_to_int.h"
#include "util/pi.h"

namespace hx {

namespace {

// Default nozzle loads by nominal size and class: M1, M2, M3 (N m and ft lb)
// and F1, F2, F3 (N and lb), each as the SI value then the US value.
struct LoadRow {
    int nps;
    int cls;
    int loads[12];
};

// clang-format off
constexpr LoadRow kLoadTable[] = {
    {2, 150, {270, 200, 430, 320, 340, 250, 1590, 370, 1270, 290, 1590, 370}},
    {2, 300, {340, 250, 540, 400, 430, 320, 1990, 450, 1590, 360, 1990, 450}},
    {2, 600, {470, 350, 750, 560, 590, 440, 2780, 630, 2220, 500, 2780, 630}},
    {2, 900, {600, 440, 970, 720, 760, 560, 3580, 820, 2860, 650, 3580, 820}},
    {2, 1500, {600, 440, 970, 720, 760, 560, 3580, 820, 2860, 650, 3580, 820}},
    {2, 2500, {670, 490, 1080, 790, 850, 630, 3970, 900, 3170, 720, 3970, 900}},
    {3, 150, {580, 430, 940, 690, 740, 540, 2340, 530, 1870, 420, 2340, 530}},
    {3, 300, {720, 540, 1170, 860, 920, 680, 2930, 670, 2340, 530, 2930, 670}},
    {3, 600, {1010, 750, 1630, 1210, 1280, 950, 4090, 930, 3270, 740, 4090, 930}},
    {3, 900, {1300, 960, 2100, 1550, 1650, 1220, 5270, 1190, 4210, 950, 5270, 1190}},
    {3, 1500, {1300, 960, 2100, 1550, 1650, 1220, 5270, 1190, 4210, 950, 5270, 1190}},
    {3, 2500, {1590, 1170, 2560, 1890, 2010, 1490, 6430, 1450, 5140, 1160, 6430, 1450}},
    {4, 150, {960, 710, 1540, 1140, 1210, 900, 3020, 680, 2410, 540, 3020, 680}},
    {4, 300, {1190, 880, 1930, 1420, 1520, 1120, 3770, 850, 3010, 680, 3770, 850}},
    {4, 600, {1670, 1230, 2700, 1990, 2120, 1560, 5270, 1190, 4210, 950, 5270, 1190}},
    {4, 900, {2150, 1580, 3460, 2560, 2720, 2010, 6770, 1530, 5410, 1220, 6770, 1530}},
    {4, 1500, {2380, 1760, 3850, 2840, 3030, 2230, 7520, 1690, 6010, 1350, 7520, 1690}},
    {4, 2500, {2620, 1930, 4230, 3120, 3330, 2460, 8270, 1870, 6610, 1490, 8270, 1870}},
    {6, 150, {2070, 1530, 3340, 2460, 2620, 1940, 4430, 1000, 3540, 800, 4430, 1000}},
    {6, 300, {3610, 2670, 5840, 4310, 4590, 3380, 7740, 1750, 6190, 1400, 7740, 1750}},
    {6, 600, {4640, 3430, 7500, 5540, 5900, 4350, 9950, 2240, 7960, 1790, 9950, 2240}},
    {6, 900, {5670, 4190, 9170, 6760, 7210, 5320, 12170, 2740, 9730, 2190, 12170, 2740}},
    {6, 1500, {6710, 4950, 10840, 7990, 8520, 6280, 14380, 3240, 11500, 2590, 14380, 3240}},
    {6, 2500, {7220, 5330, 11670, 8610, 9170, 6760, 15480, 3490, 12380, 2790, 15480, 3490}},
    {8, 150, {3500, 2580, 5650, 4170, 4440, 3280, 5770, 1300, 4610, 1040, 5770, 1300}},
    {8, 300, {6120, 4510, 9890, 7300, 7770, 5730, 10080, 2280, 8060, 1820, 10080, 2280}},
    {8, 600, {8740, 6450, 14130, 10420, 11100, 8190, 14390, 3240, 11510, 2590, 14390, 3240}},
    {8, 900, {12230, 9020, 19780, 14590, 15540, 11460, 20150, 4540, 16120, 3630, 20150, 4540}},
    {8, 1500, {13980, 10310, 22600, 16670, 17760, 13100, 23030, 5180, 18420, 4140, 23030, 5180}},
    {8, 2500, {14860, 10960, 24010, 17710, 18870, 13920, 24470, 5500, 19570, 4400, 24470, 5500}},
    {10, 150, {5430, 4010, 8780, 6480, 6900, 5090, 7180, 1620, 5740, 1290, 7180, 1620}},
    {10, 300, {9500, 7010, 15360, 11330, 12070, 8900, 12570, 2830, 10050, 2260, 12570, 2830}},
    {10, 600, {13580, 10010, 21940, 16180, 17240, 12720, 17940, 4040, 14350, 3230, 17940, 4040}},
    {10, 900, {19000, 14020, 30720, 22660, 24140, 17800, 25120, 5650, 20090, 4520, 25120, 5650}},
    {10, 1500, {21720, 16020, 35110, 25890, 27580, 20340, 28700, 6450, 22960, 5160, 28700, 6450}},
    {10, 2500, {23070, 17020, 37300, 27510, 29310, 21620, 30490, 6870, 24390, 5490, 30490, 6870}},
    {12, 150, {7640, 5640, 12350, 9110, 9700, 7160, 8520, 1920, 6810, 1530, 8520, 1920}},
    {12, 300, {13370, 9860, 21610, 15940, 16980, 12520, 14890, 3350, 11910, 2680, 14890, 3350}},
    {12, 600, {15280, 11270, 24690, 18210, 19400, 14310, 17030, 3830, 13620, 3060, 17030, 3830}},
    {12, 900, {17190, 12680, 27780, 20490, 21830, 16100, 19150, 4320, 15320, 3450, 19150, 4320}},
    {12, 1500, {21000, 15490, 33950, 25040, 26680, 19680, 23400, 5270, 18720, 4210, 23400, 5270}},
    {12, 2500, {22910, 16900, 37040, 27320, 29100, 21460, 25530, 5740, 20420, 4590, 25530, 5740}},
    {14, 150, {11510, 8490, 18610, 13720, 14620, 10180, 11690, 2630, 9350, 2100, 11690, 2630}},
    {14, 300, {16120, 11890, 26050, 19210, 20470, 15100, 16350, 3680, 13080, 2940, 16350, 3680}},
    {14, 600, {23020, 16980, 37210, 27440, 29240, 21560, 23370, 5250, 18690, 4200, 23370, 5250}},
    {14, 900, {29930, 22070, 48380, 35680, 38010, 28030, 30370, 6830, 24290, 5460, 30370, 6830}},
    {14, 1500, {41430, 30560, 66980, 49400, 52630, 38810, 42040, 9450, 33630, 7560, 42040, 9450}},
    {14, 2500, {50640, 37350, 81860, 60370, 64320, 47440, 51380, 11550, 41100, 9240, 51380, 11550}},
    {16, 150, {12030, 8870, 19440, 14340, 15200, 11270, 14240, 3200, 11390, 2560, 14240, 3200}},
    {16, 300, {21050, 15520, 34020, 25090, 26730, 19720, 24920, 5600, 19930, 4480, 24920, 5600}},
    {16, 600, {30070, 22170, 48600, 35840, 38190, 28160, 35590, 8000, 28470, 6400, 35590, 8000}},
    {16, 900, {42090, 31040, 68040, 50180, 53460, 39430, 49830, 11200, 39860, 8960, 49830, 11200}},
    // M3 SI of this row: 45060 ft lb x 1.35582 N m/ft lb, to 10 N m.
    {16, 1500, {48100, 35480, 77760, 57350, 61090, 45060, 56940, 12800, 45550, 10240, 56940, 12800}},
    {16, 2500, {51110, 37690, 82620, 60930, 64920, 47880, 60500, 13600, 48400, 10880, 60500, 13600}},
    {18, 150, {15220, 11230, 24610, 18150, 19340, 14260, 16030, 3600, 12820, 2880, 16030, 3600}},
    {18, 300, {26640, 19650, 43060, 31760, 33830, 24950, 28030, 6300, 22420, 5040, 28030, 6300}},
    {18, 600, {38050, 28060, 61510, 45360, 48330, 35640, 40040, 9000, 32030, 7200, 40040, 9000}},
    {18, 900, {49470, 36480, 79970, 58970, 62830, 46340, 52050, 11700, 41640, 9360, 52050, 11700}},
    {18, 1500, {60880, 44900, 98420, 72580, 77330, 57030, 64070, 14400, 51250, 11520, 64070, 14400}},
    {18, 2500, {64690, 47700, 104570, 77120, 82160, 60590, 68070, 15300, 54450, 12240, 68070, 15300}},
    {20, 150, {18790, 13860, 30380, 22400, 23870, 17600, 17800, 4000, 14240, 3200, 17800, 4000}},
    {20, 300, {32890, 24250, 53160, 39200, 41770, 30800, 31140, 7000, 24910, 5600, 31140, 7000}},
    {20, 600, {42280, 31180, 68350, 50400, 53100, 39600, 40040, 9000, 32030, 7200, 40040, 9000}},
    {20, 900, {61070, 45040, 98720, 72800, 77570, 57200, 57830, 13000, 46260, 10400, 57830, 13000}},
    {20, 1500, {70460, 51960, 113910, 84000, 89500, 66000, 66730, 15000, 53380, 12000, 66730, 15000}},
    // M3 US of this row: 101430 N m / 1.35582 N m/ft lb, to 10 ft lb.
    {20, 2500, {79860, 58890, 129100, 95200, 101430, 74810, 75630, 17000, 60500, 13600, 75630, 17000}},
    {24, 150, {33820, 24960, 54680, 40320, 42960, 31680, 26700, 6000, 21360, 4800, 26700, 6000}},
    {24, 300, {47350, 34920, 76550, 56450, 60150, 44360, 37380, 8400, 29900, 6720, 37380, 8400}},
    {24, 600, {67640, 49890, 109350, 80640, 85920, 63360, 53390, 12000, 42710, 9600, 53390, 12000}},
    {24, 900, {87940, 64850, 142160, 104840, 111700, 82370, 69400, 15600, 55520, 12480, 69400, 15600}},
    {24, 1500, {121760, 89790, 196830, 145160, 154650, 114050, 96090, 21600, 76870, 17280, 96090, 21600}},
    {24, 2500, {148810, 109740, 240570, 177410, 189020, 139400, 117440, 26400, 93950, 21120, 117440, 26400}},
};
// clang-format on

float length_factor() {
    // An unset factor counts as 1, which also keeps the division by it in default_loads from being
    // a division by zero.
    return RC(rc::LENGTH_FACTOR) > 0 ? RC(rc::LENGTH_FACTOR) : 1.0f;
}

int code_option() {
    return trunc_to_int(RC(rc::CODE_OPTION));
}

// Side of nozzle i: 1 (tube side) on hosts 2, 3, 5, 6 unless the unit has no
// tube side; else 0.
int side_of(int64_t i) {
    // The result serves as an offset as well as a flag: callers add it to comp::SHELL_SIDE, RC(70)
    // and RC(42) to reach the cells of the nozzle's side, so it must stay 0 or 1.
    const int host = trunc_to_int(ZDIMF(comp::nozzle(i)));
    const bool tube_host = host == 2 || host == 3 || host == 5 || host == 6;
    return tube_host && trunc_to_int(ZTKS(comp::TUBE_SIDE)) != 5 ? 1 : 0;
}

// Design standard: 2 B16.5, 4 DIN; the side's input item, else by the
// flange standard family (item 19) and the code option.
float design_standard(int side) {
    float s = std::trunc(X(side == 1 ? 1825 : 1805));
    if (s == 0 && trunc_to_int(X(19)) == 3) return 4;
    // A positive input item has already won at this point. If neither the family nor the code
    // option decides, s stays 0; pass1 still looks for a B16.5 class then, because it only leaves
    // out s == 4, but message 36 is kept for s == 2.
    if (s <= 0) {
        if (trunc_to_int(X(19)) == 1 || code_option() <= 2)
            s = 2;
        else if (code_option() == 3 || code_option() == 4)
            s = 4;
    }
    return s;
}

// The material carries a B16.5 material group (or group 1 is taken for
// it); without one no rating can be made.
bool has_rating_group(float material) {
    // Under these settings the material is accepted without a property fetch, so the shared result
    // buffer is left as it was; otherwise result(28) must be at least 1.
    if (trunc_to_int(X(20)) == 4 || code_option() == 3 || code_option() == 4) return true;
    float t = 0;
    fetch_mat_prop(1, material, t);
    return engine().material.result(28) >= 1;
}

// Returns the stress by value, so two calls can stand in one argument list: each reads the shared
// result buffer before the other can refill it, whichever the compiler evaluates first.
float allowable(float material, float temperature) {
    float t = temperature;
    fetch_mat_prop(5, material, t);
    return engine().material.result(1);
}

float reference_temperature(int side) {
    const float t = side == 0 ? ZDIMG(comp::GENERAL_SETTINGS) : ZDIMH(comp::GENERAL_SETTINGS);
    // Exactly 0 means not given, so a reference temperature of 0 degrees cannot be entered; it is
    // replaced by 20 for code option 2 and up, else by 70 or its converted value.
    if (t != 0) return t;
    if (code_option() >= 2) return 20;
    return trunc_to_int(RC(rc::UNIT_SYSTEM)) == 1 ? 70.0f : B_CONV_TEMP(70.0f, 1.0f);
}

// First pass for one nozzle: fixes the design standard (ZDIMJ), the design pressure (A(16)) and
// the class (ZDIMF) that the second loop of B_ANSI works from. A flange without material or with a
// type below 50 is left alone, apart from warning 104 when the nozzle exists and a type from 51 to
// 57 was asked for.
void pass1(int64_t i) {
    const int64_t f = 80 + i;
    RC(rc::ICOMP) = static_cast<float>(f);
    const float type = ZTYP(f);
    if (type >= 51 && type <= 57 && ZMAT(f) <= 0 && ZNO(comp::nozzle(i)) > 0)
        B_EMIT_MESSAGE(104, msg::WARNING, ZNO(comp::nozzle(i)), 0);
    if (ZMAT(f) <= 0 || type < 50) return;
    // Type 50 is made 51 on both flange and nozzle, so the later type tests see the same concrete
    // type on either component.
    if (type == 50) ZTYP(f) = ZTYP(comp::nozzle(i)) = 51;
    const int side = side_of(i);
    const float s = design_standard(side);
    ZDIMJ(f) = s;
    const float pressure = RC(70 + side);
    A(16, f) = pressure;
    float r = 0;
    if (s != 4) {
        // The look-up works in both directions on its pressure and class arguments. Here the
        // pressure goes in and r, starting from 0, comes back as the class needed; p is a copy so
        // that the message below still shows the design pressure.
        float p = pressure;
        if (has_rating_group(ZMAT(f))) {
            B_ANSI_RATING(gen::design_temperature(comp::SHELL_SIDE + side), p, ZMAT(f), r);
            if (r <= 0 && s == 2)
                B_EMIT_MESSAGE(36, msg::LIMIT, pressure,
                               gen::design_temperature(comp::SHELL_SIDE + side));
        } else {
            B_EMIT_MESSAGE(kMsgFlangeNotRated, msg::LIMIT, ZMAT(f), 0);
        }
    }
    // The class to test is the side's, else the one given for this flange. When there is neither,
    // the class found here becomes the side's, and later nozzles of that side are measured against
    // it: after a first nozzle that needs 150, one that needs 300 gets warning 724 with 150 and
    // 300, and the side stays at 150.
    float tested = gen::nozzle_rating(comp::SHELL_SIDE + side);
    if (tested <= 0) tested = ZDIMI(f);
    if (tested > 0 && tested < r)
        B_EMIT_MESSAGE(724, msg::WARNING, tested, r);
    else if (tested <= 0)
        gen::nozzle_rating(comp::SHELL_SIDE + side) =
            std::max(gen::nozzle_rating(comp::SHELL_SIDE + side), r);
    if (ZDIMF(f) <= 0) ZDIMF(f) = gen::nozzle_rating(comp::SHELL_SIDE + side);
    // The DIN branch of standard_dimensions reads this cell back to choose between components 124
    // and 125.
    if (code_option() == 3) ZDIMD(f) = static_cast<float>(side);
}

// Flange, bolting and gasket dimensions of the standard (steps 4 to 8 of
// the set-up).
void standard_dimensions(int64_t i, int side, float s) {
    // Looks the flange up by class and nozzle outside diameter, gathers either standard's answer
    // in dims, and copies it to the flange, bolting and gasket cells. Long necks (types 55 to 57)
    // use the B16.5 table whatever the standard is, and also reshape the nozzle itself.
    const int64_t f = 80 + i;
    float d = X(614 + i) > 0 ? X(614 + i) : ZOD(comp::nozzle(i));
    AnsiFlangeDims dims;
    DinFlange din;
    const float type = ZTYP(f);
    const bool long_neck = type >= 55 && type <= 57;
    bool din_found = false, from_dm = false;
    if (s == 2 || long_neck) {
        float cls = gen::nozzle_rating(comp::SHELL_SIDE + side);
        // A class given for the flange beats the side's class, and is written back to ZDIMF so
        // that the rating and the load check that follow use the same one.
        if (ZDIMI(f) > 0) cls = ZDIMF(f) = ZDIMI(f);
        // With no outside diameter at hand it is rebuilt from the bore and two walls, for example
        // 6.065 + 2 x 0.28 = 6.625.
        if (d <= 0 && A(17, 60 + i) > 0 && ZTKS(comp::nozzle(i)) > 0)
            d = A(17, 60 + i) + 2 * ZTKS(comp::nozzle(i));
        B_ANSI_DIMENSIONS(cls, d, type, dims);
    } else if (s == 4) {
        const float t = gen::design_temperature(comp::SHELL_SIDE + side), p = RC(70 + side);
        if (trunc_to_int(type) == 51)
            din_found =
                B_DIN_FLANGE_SO(gen::nozzle_rating(comp::SHELL_SIDE + side), d, p, t, ZMAT(f), din);
        // Reached when the slip-on look-up failed or the type is not 51. Flange and nozzle are
        // turned into type 54 before the second look-up, so the new type stands even if that finds
        // nothing; the local copy in type keeps the old value.
        if (!din_found) {
            ZTYP(f) = ZTYP(comp::nozzle(i)) = 54;
            din_found =
                B_DIN_FLANGE_DM(gen::nozzle_rating(comp::SHELL_SIDE + side), d, p, t, ZMAT(f), din);
            from_dm = din_found;
        }
        if (din_found) {
            ZDIMJ(comp::SHELL_SIDE + side) = 4;
            // Tells which DIN look-up succeeded on this side: 1 for the slip-on one, 2 for the DM
            // one, 0 for none. The cell is shared by the side, so the last nozzle handled
            // determines it.
            RC(42 + side) = from_dm ? 2.0f : 1.0f;
            // From here ZDIMF holds the PN found instead of a B16.5 class, and component 124 or
            // 125 keeps the highest PN met so far.
            ZDIMF(f) = din.pn;
            const int64_t other = ZDIMD(f) == 1 ? 125 : 124;
            ZOD(other) = std::max(ZOD(other), din.pn);
            dims.outside_diameter = din.outside_diameter;
            dims.bolt_circle = din.bolt_circle;
            dims.bolt_count = din.bolt_count;
            dims.bolt_diameter = din.bolt_diameter;
            dims.thickness = din.thickness;
            dims.length_through_hub = din.length_through_hub;
            dims.hub_diameter = din.neck_diameter;
            dims.bore = din.bore;
            dims.gasket_od = din.gasket_od;
        } else {
            RC(42 + side) = 0;
        }
    }

    // Gasket material: the body-flange gaskets' first, else the default.
    const int64_t g = 170 + i;
    if (ZMAT(g) <= 0) {
        constexpr int64_t kShellOrder[6] = {31, 32, 33, 34, 35, 36};
        constexpr int64_t kTubeOrder[6] = {35, 36, 31, 32, 33, 34};
        // The first material found sticks, because each step tests that the gasket is still
        // without one. The order only matters when body-flange gaskets differ: a tube-side nozzle
        // asks 35 and 36 before 31 to 34.
        for (int64_t k : side == 1 ? kTubeOrder : kShellOrder)
            if (ZMAT(g) <= 0 && ZMAT(k) > 0) ZMAT(g) = ZMAT(k);
        if (ZMAT(g) <= 0) ZMAT(g) = code_option() == 3 ? 3307.0f : 301.0f;
    }
    // Done after the search above, so that a material inherited from a body-flange gasket is
    // mapped as well as one given directly.
    if (ZMAT(g) >= 327 && ZMAT(g) <= 329) ZMAT(g) = 301;
    int gasket_kind = 0;
    if (ZMAT(g) > 300) {
        float t = gen::design_temperature(comp::SHELL_SIDE + side);
        fetch_mat_prop(2, ZMAT(g), t);
        // The thickness is replaced only when the look-up gave a flange; otherwise the gasket
        // keeps its own. The kind read below selects the width column: 3 takes the third, 2 the
        // second, and the rest the first.
        if (dims.outside_diameter > 0) ZTKS(g) = engine().material.result(3);
        gasket_kind = trunc_to_int(engine().material.result(6));
    }

    // These cells take the look-up's values as they are and lose what they held before. Only the
    // gasket width further down is guarded against a missing table value.
    ZOD(f) = dims.outside_diameter;
    ZTKS(f) = dims.thickness;
    ZDIMA(f) = dims.bore;
    A(19, f) = dims.length_through_hub;
    ZNO(comp::nozzle_flange_bolting(i)) = dims.bolt_count;
    ZDIMA(comp::nozzle_flange_bolting(i)) = dims.bolt_circle;
    ZDIMB(comp::nozzle_flange_bolting(i)) = dims.bolt_hole;
    ZOD(comp::nozzle_flange_bolting(i)) = dims.bolt_diameter;
    ZOD(g) = dims.gasket_od;
    // Gasket width: the standard's, else the one the job gives (the B16.5
    // dimension file carries no gasket widths; a width of 0 would make the
    // load check take G at the raised face's edge).
    const float standard_width =
        s == 4 && din.gasket_width > 0
            ? din.gasket_width
            : dims.gasket_width[gasket_kind == 3 ? 2 : (gasket_kind == 2 ? 1 : 0)];
    if (standard_width > 0 || !(ZDIMA(g) > 0)) ZDIMA(g) = standard_width;
    // On a long neck the hub is the nozzle, so the flange gets no hub length and the nozzle takes
    // over the table's hub: a hub diameter of 8 and a bore of 6 give a wall of (8 - 6) / 2 = 1.
    // Without a bore the wall stays as it was and warning 702 is issued.
    if (long_neck) {
        ZDIMC(f) = 0;
        if (dims.hub_diameter > 0) ZOD(comp::nozzle(i)) = dims.hub_diameter;
        if (dims.bore > 0)
            ZTKS(comp::nozzle(i)) = (ZOD(comp::nozzle(i)) - dims.bore) / 2;
        else
            B_EMIT_MESSAGE(702, msg::WARNING, 0, 0);
        if (ZDIMH(comp::nozzle(i)) <= 0)
            ZDIMH(comp::nozzle(i)) = dims.length_through_hub - dims.thickness;
        // Comes last on purpose of precedence: a wall given in A(21) replaces the one just derived
        // from the hub.
        if (A(21, 60 + i) > 0) ZTKS(comp::nozzle(i)) = A(21, 60 + i);
    } else if (din_found && !from_dm) {
        // A DIN plate (slip-on) flange has no hub and its file no length
        // through hub (0): the hub length is 0, not 0 less the thickness,
        // so that the flange stands out from the nozzle by its thickness.
        ZDIMC(f) = 0;
    } else {
        // The DM length is used directly as the hub length, while the B16.5 length includes the
        // flange: 4.5 through the hub with a thickness of 1.5 leaves a hub of 3.
        ZDIMC(f) = from_dm ? dims.length_through_hub : dims.length_through_hub - dims.thickness;
    }
}

// Fills unset load items of nozzle n (61..70) from the default load table.
void default_loads(int cls, int size, int64_t n) {
    const float l = length_factor();
    // Turns the size into a row of kRowNps, which starts at NPS 2: with a length factor of 1, a
    // size of 8.625 is cut to 8 and gives row 6. The range test is written in the negative so that
    // a NaN is also turned away before the conversion to int.
    const float rows = std::trunc(static_cast<float>(size) / l) - 2;
    if (!(rows >= 0 && rows <= 22)) return;
    const int row = trunc_to_int(rows);
    constexpr int kRowNps[] = {2,  3,  4,  -1, 6,  -1, 8,  -1, 10, -1, 12, -1,
                               14, -1, 16, -1, 18, -1, 20, -1, -1, -1, 24};
    // Sizes between the tabulated ones, such as NPS 5 or 22, hold -1 and get no default loads. The
    // class must match a table row exactly too, so class 400 finds nothing.
    if (row < 0 || row > 22 || kRowNps[row] < 0) return;
    const LoadRow* hit = nullptr;
    for (const LoadRow& r : kLoadTable)
        if (r.nps == kRowNps[row] && r.cls == cls) hit = &r;
    if (hit == nullptr) return;
    const int units = trunc_to_int(ZTKS(comp::SHELL_SIDE));
    float load[6];
    for (int k = 0; k < 6; ++k) {
        const bool moment = k < 3;
        // Moments are brought to the job's small length unit. For NPS 2 class 150, M1 is 200 ft lb
        // x 12 = 2400 in lb in unit system 1, else 270 N m x 1000 = 270000 N mm; system 3 then
        // multiplies by 0.101972 to go from newtons to kilograms-force, about 27532.
        if (units == 1) {
            load[k] = static_cast<float>(hit->loads[2 * k + 1]) * (moment ? 12.0f : 1.0f);
        } else {
            load[k] = static_cast<float>(hit->loads[2 * k]) * (moment ? 1000.0f : 1.0f);
            if (units == 3) load[k] *= 0.101972f;
        }
    }
    // Items: F2 3800, F3 3810, F1 3820, M1 3830, M3 3840, M2 3850 (+ i).
    const int64_t i = n - 60;
    const float m1 = load[0], m2 = load[1], m3 = load[2], f1 = load[3], f2 = load[4], f3 = load[5];
    const std::pair<int64_t, float> items[6] = {{3800, f2}, {3810, f3}, {3820, f1},
                                                {3830, m1}, {3840, m3}, {3850, m2}};
    // Any nonzero input wins over the table, item by item. The defaults are written into the input
    // items themselves, so a later call sees them as given and does not replace them.
    for (const auto& [item, value] : items)
        if (value > 0 && X(item + i) == 0) X(item + i) = value;
}

}  // namespace

// Gives 0 when the contact face is unknown, which the load check takes as "cannot be checked", and
// the full contact diameter when only the width is missing. With a factor of 1 and a contact
// diameter of 10, a width of 0.5 gives 9.5, and a width of 1 gives b = 0.5 sqrt(0.5) = 0.354 and G
// = 9.29.
float gasket_reaction_diameter(float contact_od, float width, float length_factor) {
    if (!(contact_od > 0)) return 0.0f;
    if (!(width > 0)) return contact_od;
    // Basic seating width b0 = N/2 (Table 2-5.2, sketch 1a); effective
    // width b = b0 up to 1/4 in (6 mm), else 0.5 sqrt(b0) in (2.5 sqrt(b0)
    // mm). G: the mean diameter of the contact face, else the contact face's
    // outside diameter less 2b.
    const float b0 = width / 2.0f;
    // With a factor of 1 the two rules meet here: at b0 = 0.25 the square-root form also gives b =
    // 0.25, so G does not jump at the limit.
    if (b0 <= 0.25f * length_factor) return contact_od - width;
    const float b = (length_factor > 1.0f ? 2.5f : 0.5f) * std::sqrt(b0);
    return contact_od - 2.0f * b;
}

// Turns the external loads into an equivalent pressure Pe and lowers the ratings r1 (design) and
// r2 (ambient) by the part that the allowance does not cover. Besides returning the result it may
// fill load items with defaults, stores the load record of the gasket component and issues
// messages, so calling it again repeats those effects.
NozzleFlangeCheck nozzle_flange_load_check(int64_t i, float r1, float r2, float design_pressure) {
    NozzleFlangeCheck c;
    c.r1 = r1;
    c.r2 = r2;
    const int64_t f = 80 + i, n = 60 + i, g = 170 + i;
    const float l = length_factor();
    c.cls = std::trunc(ZDIMF(f));
    float z = std::trunc(ZDIMB(f));
    // The size falls back from the recorded outside diameter to the nozzle's bore, first worked
    // out from its wall and then as stored in A(17).
    if (z == 0) z = std::trunc(ZOD(n) - 2 * ZTKS(n));
    if (z == 0) z = std::trunc(A(17, n));
    c.size = z;
    bool table = false;
    if (trunc_to_int(X(333)) == 2 && X(224) > 0) {
        default_loads(trunc_to_int(c.cls), trunc_to_int(z), n);
        table = true;
    }
    // A class of 0 also lands in the first case. The size was truncated above, so with a factor of
    // 1 an outside diameter of 12.75 counts as 12 and stays at 0.5, while 14 falls under the
    // large-size rule and gets 0.3 above class 600.
    if (c.cls <= 150)
        c.f = 1.2f;
    else if (z > 12.75f * l)
        c.f = c.cls <= 600 ? 0.5f : 0.3f;
    else
        c.f = 0.5f;
    // Of the six items that default_loads can fill, only F2 (3800), M1 (3830) and M3 (3840) enter
    // Pe. Signs do not matter: the force is taken absolute and the moments are squared.
    c.force = X(3800 + i) != 0 ? std::fabs(X(3800 + i)) : 0.0f;
    // UG-44(b): M is the resultant of the two bending moments on the
    // flange, the circumferential MC and the longitudinal ML.
    const float mc = X(3830 + i), ml = X(3840 + i);
    c.moment = std::sqrt(mc * mc + ml * ml);
    c.gasket_kind = std::trunc(ZTYP(g));
    c.gasket_od = ZOD(g);
    c.gasket_width = ZDIMA(g);
    c.g = gasket_reaction_diameter(c.gasket_od, c.gasket_width, l);
    const bool loads = c.force != 0 || c.moment != 0;
    c.pe =
        c.g > 0 ? 4 * c.force / (kPi * c.g * c.g) + 16 * c.moment / (kPi * c.g * c.g * c.g) : 0.0f;
    if (c.pe == 0 || c.g == 0) {
        c.mawp = r1;
        c.map = r2;
    } else {
        // The loads cost pressure only once Pe exceeds Fm times the rating. With r1 = 285 and Fm =
        // 1.2 the limit is 342: Pe = 300 leaves 285, Pe = 400 leaves 2.2 x 285 - 400 = 227, and
        // from Pe = 627 on the result is held at 0.
        c.mawp = std::max(0.0f, std::min(r1, (1 + c.f) * r1 - c.pe));
        c.map = std::max(0.0f, std::min(r2, (1 + c.f) * r2 - c.pe));
    }
    auto& w = engine().records.write;
    w.word(nflr::PE) = c.pe;
    w.word(nflr::MAWP) = c.mawp;
    w.word(nflr::MAP) = c.map;
    w.word(nflr::FM) = c.f;
    w.word(nflr::FLANGE_CLASS) = c.cls;
    w.word(nflr::NOMINAL_SIZE) = c.size;
    w.word(nflr::FORCE) = c.force;
    w.word(nflr::MOMENT) = c.moment;
    w.word(nflr::GASKET_KIND) = c.gasket_kind;
    w.word(nflr::GASKET_OD) = c.gasket_od;
    w.word(nflr::GASKET_WIDTH) = c.gasket_width;
    w.word(nflr::G) = c.g;
    const bool loaded = c.pe != 0 && c.g != 0;
    // Unlike the MAWP, the margins are neither capped at the rating nor held at 0, so a negative
    // value shows by how much the loads exceed the flange's capacity.
    w.word(nflr::MARGIN_DESIGN) = loaded ? (1 + c.f) * r1 - c.pe : 0.0f;
    w.word(nflr::MARGIN_AMBIENT) = loaded ? (1 + c.f) * r2 - c.pe : 0.0f;
    w.word(nflr::LOAD_TERM) = 4 * c.force * c.g + 16 * c.moment;
    // The capacity is taken at the MAWP just found, not at the design pressure. Where the loads
    // govern and the MAWP is above 0, it comes out equal to the load term, since Pe pi G^3 = 4 F G
    // + 16 M; where the rating governs, it is Fm r1 pi G^3.
    w.word(nflr::CAPACITY_DESIGN) = ((1 + c.f) * r1 - c.mawp) * kPi * c.g * c.g * c.g;
    w.word(nflr::LOAD_TERM_AMBIENT) = w.word(nflr::LOAD_TERM);
    w.word(nflr::CAPACITY_AMBIENT) = ((1 + c.f) * r2 - c.map) * kPi * c.g * c.g * c.g;
    w.word(nflr::RATING_DESIGN) = r1;
    w.word(nflr::RATING_AMBIENT) = r2;
    int64_t flag = 0;
    // Stores the words set above under the gasket component g, so a new word has to be filled
    // before this call.
    DSKIO(2, 1, 1, g, flag);
    if (c.mawp < design_pressure) B_EMIT_MESSAGE(967, msg::LIMIT, c.mawp, design_pressure);
    // Loads to check without a gasket diameter (a size the facing table
    // does not give): the check cannot be made, and says so.
    if (c.g == 0 && (table || loads)) B_EMIT_MESSAGE(970, msg::LIMIT, 0, 0);
    // No gasket width, neither in the standard nor given: G is the raised
    // face's outside diameter, which makes Pe the lower bound of the loads'
    // equivalent pressure.
    if (c.g > 0 && !(c.gasket_width > 0) && loads)
        B_EMIT_MESSAGE(kMsgGasketWidthMissing, msg::NOTE, c.g, 0);
    return c;
}

// Entry by component number, 61 to 70; for other numbers it returns without touching the three
// outputs, so the caller's values remain. The design pressure comes from A(16) of the flange,
// which B_ANSI fills and which must therefore have run first.
void B_NOZFLG_LOAD_CHECK(int64_t nozzle, float r1, float& mawp, float r2, float& map, float& pe) {
    const int64_t i = nozzle - 60;
    if (i < 1 || i > 10) return;
    const NozzleFlangeCheck c = nozzle_flange_load_check(i, r1, r2, A(16, 80 + i));
    mawp = c.mawp;
    map = c.map;
    pe = c.pe;
}

// Runs the whole set-up. The first loop finishes for the ten nozzles before any dimensions are
// taken, because the class of a side is shared and may come from a nozzle with a higher number.
void B_ANSI() {
    char number[16];
    std::snprintf(number, sizeof number, "%5.0f", static_cast<double>(RC(rc::ICOMP)));
    host_status_line(1, std::string(" B_ANSI - ANSI flanges - component: ") + number);
    for (int64_t i = 1; i <= 10; ++i) pass1(i);

    for (int64_t i = 1; i <= 10; ++i) {
        const int64_t f = 80 + i, b = 130 + i;
        if (ZMAT(f) <= 0 || ZTYP(f) < 50) continue;
        const int side = side_of(i);
        const float s = ZDIMJ(f);
        const float pressure = RC(70 + side);
        A(16, f) = pressure;
        const float t = gen::design_temperature(comp::SHELL_SIDE + side);
        RC(rc::ICOMP) = static_cast<float>(f);

        const float factor = bolting_test_fraction();
        float tb = 0;
        fetch_mat_prop(1, ZMAT(b), tb);
        // The room-temperature yield is kept beside its product with the test fraction, and both
        // must be taken before the next material fetch refills the result buffer.
        cell::bolting_room_yield(b) = engine().material.result(20);
        A(21, b) = cell::bolting_room_yield(b) * factor;

        // The size is saved before standard_dimensions runs, since that may replace the nozzle's
        // outside diameter by the hub diameter of a long neck; the load check reads its size from
        // here.
        ZDIMB(f) = ZOD(comp::nozzle(i));
        if (ZDIMF(f) > 0 || code_option() == 3 || code_option() == 4 || trunc_to_int(X(19)) == 3) {
            // The class can still be unset here only under code option 3 or 4 or flange family 3,
            // which enter this branch without one.
            if (ZDIMF(f) <= 0) ZDIMF(f) = gen::nozzle_rating(comp::SHELL_SIDE + side);
            standard_dimensions(i, side, s);
        }
        const float t2 = reference_temperature(side);
        float mawp = 0, map = 0;
        if (s != 4 && has_rating_group(ZMAT(f))) {
            // Rating mode starts from 0 so that a look-up that cannot rate
            // never hands back the design pressure as the rating.
            float r1 = 0, r2 = 0, cls = ZDIMF(f);
            B_ANSI_RATING(t, r1, ZMAT(f), cls);
            if (ZDIMF(f) <= 0) {
                ZDIMF(f) = cls;
                r1 = 0;
            }
            // The class is loaded afresh because the look-up can write to its argument; both
            // ratings have to be for the class held in ZDIMF.
            cls = ZDIMF(f);
            if (cls > 0) B_ANSI_RATING(t2, r2, ZMAT(f), cls);
            // A nozzle without material gets no load check: its MAWP and MAP are stored as 0 next
            // to the plain ratings, and message 967 reports 0 against the design pressure.
            if (ZMAT(comp::nozzle(i)) <= 0) {
                auto& w = engine().records.write;
                w.word(nflr::MAWP) = w.word(nflr::MAP) = 0;
                w.word(nflr::RATING_DESIGN) = r1;
                w.word(nflr::RATING_AMBIENT) = r2;
                int64_t flag = 0;
                DSKIO(2, 1, 1, 170 + i, flag);
                B_EMIT_MESSAGE(967, msg::LIMIT, 0, pressure);
            } else {
                // Relies on standard_dimensions having filled the gasket's outside diameter and
                // width; without the diameter G is 0 and the ratings come back unreduced.
                const NozzleFlangeCheck c = nozzle_flange_load_check(i, r1, r2, pressure);
                mawp = c.mawp;
                map = c.map;
            }
        }
        // A zero MAWP (not rated) leaves the recorded values as they are.
        B_RECORD_MAWP(static_cast<float>(f), t, allowable(ZMAT(f), t), mawp, t2,
                      allowable(ZMAT(f), t2), map);
        // The current component is switched to the bolting before its own entry. It is recorded
        // with the flange's MAWP and MAP, but with the allowable stresses of the bolt material.
        RC(rc::ICOMP) = static_cast<float>(b);
        B_RECORD_MAWP(static_cast<float>(b), t, allowable(ZMAT(b), t), mawp, t2,
                      allowable(ZMAT(b), t2), map);
    }
}

}  // namespace hx
