// CALC_ARGS as the body-flange and nozzle-flange drivers fill it for the
// designed-flange calculation B_SPCFL: 50 general words, six 20-word blocks
// from word 51 (flange, mating flange, bolting, gasket, mating gasket,
// partner parts) and two 50-word blocks, the first record of the flange's
// own neck or cylinder (from word 171) and that of the body cylinder across
// the joint (from word 221). Every word is a single-precision real; a word
// left 0 is "not given" unless its comment says otherwise (the drivers clear
// the block before they fill it). Lengths in the job's length unit,
// stresses and pressures in its units, temperatures in its degrees.
#pragma once

#include "parts/shells/cylinder_record.h"

namespace hx::fca {

// General words.
inline constexpr int P_MATING = 1;  // design pressure of the mating side P'; 0 taken as 0.0001
inline constexpr int P = 2;         // design pressure of the flange side P; 0 taken as 0.0001
inline constexpr int T_MATING = 3;  // design temperature of the mating side
inline constexpr int T = 4;         // design temperature of the flange side
// Joint configuration code (pressure case): 1 one side, 2 and 3 joints
// bolted through a tubesheet, 4 mating gasket inside the flange gasket.
inline constexpr int PRESSURE_CASE = 5;
inline constexpr int BOLTING_OPTION = 6;          // TEMA class / bolting option (input item 3)
inline constexpr int PASS_COUNT = 7;              // tube passes, for the pass-partition rib
inline constexpr int MIN_BOLT_LOAD = 8;           // least total bolt load
inline constexpr int MIN_BOLT_AREA = 9;           // least bolt root area
inline constexpr int MIN_BOLT_DIAMETER = 10;      // least bolt diameter (0: run default)
inline constexpr int JOINT_KIND = 11;             // 1 to 4 (0 taken as 1)
inline constexpr int GASKET_INSIDE_SWITCH = 12;   // gasket inside the bolting rule
inline constexpr int COST_FACTOR = 13;            // material density factor of the cost figure
inline constexpr int RATIO_SWITCH = 14;           // above 0: K = C/B' for a ring extension
inline constexpr int DESIGN_CODE = 15;            // 1 ASME, 2 European material values, 3
inline constexpr int COLD_ALLOWABLE = 16;         // neck allowable at ambient, flange side
inline constexpr int COLD_ALLOWABLE_MATING = 17;  // the same, mating side
// Mode: 0 design, 1 new-and-cold check, 2 check of the stored design.
inline constexpr int MODE = 18;
inline constexpr int GASKET_BOLT_CLEARANCE = 19;  // 0: 0.499 length unit
inline constexpr int GASKET_ID_ADDITION = 20;     // added to the least gasket inside diameter
inline constexpr int FULL_WELD = 21;              // 1: lap rings fully welded
inline constexpr int FIXED_GASKET = 22;  // not 0: gasket diameters from words 115, 116, 135, 136
inline constexpr int STUB_OPTION = 23;   // 4: fixed gasket with stub defaults
inline constexpr int SECOND_PRESSURE_MATING = 24;  // external (second) pressure, mating side
inline constexpr int SECOND_PRESSURE = 25;         // external (second) pressure, flange side

// Flange block (51-70); the mating flange's block is the same 20 words
// from word 71.
inline constexpr int MATING_OFFSET = 20;
inline constexpr int TYPE = 51;              // flange type code
inline constexpr int MATERIAL = 52;          // flange material
inline constexpr int SFO_GIVEN = 53;         // allowable at design temperature
inline constexpr int SFA_GIVEN = 54;         // allowable at ambient temperature
inline constexpr int OUTSIDE_DIAMETER = 55;  // A
inline constexpr int BOLT_CIRCLE = 56;       // C
inline constexpr int THICKNESS = 57;         // t
inline constexpr int HUB_LENGTH = 58;        // h
inline constexpr int HUB_SLOPE = 59;         // hub slope, or weld size of type 41
inline constexpr int WELD = 60;              // fillet weld size
inline constexpr int STUB_OD = 61;           // lap-joint stub outside diameter
// Word 69, the flange block's second component number (kept with the
// block); word 70 the flange component (messages, substituted materials).
inline constexpr int PARTNER_COMPONENT = 69;
inline constexpr int COMPONENT = 70;
inline constexpr int TYPE_MATING = TYPE + MATING_OFFSET;
inline constexpr int MATERIAL_MATING = MATERIAL + MATING_OFFSET;
inline constexpr int SFO_GIVEN_MATING = SFO_GIVEN + MATING_OFFSET;
inline constexpr int SFA_GIVEN_MATING = SFA_GIVEN + MATING_OFFSET;
inline constexpr int OUTSIDE_DIAMETER_MATING = OUTSIDE_DIAMETER + MATING_OFFSET;
inline constexpr int BOLT_CIRCLE_MATING = BOLT_CIRCLE + MATING_OFFSET;
inline constexpr int THICKNESS_MATING = THICKNESS + MATING_OFFSET;
inline constexpr int HUB_LENGTH_MATING = HUB_LENGTH + MATING_OFFSET;
inline constexpr int HUB_SLOPE_MATING = HUB_SLOPE + MATING_OFFSET;
inline constexpr int WELD_MATING = WELD + MATING_OFFSET;
inline constexpr int STUB_OD_MATING = STUB_OD + MATING_OFFSET;
inline constexpr int PARTNER_COMPONENT_MATING = PARTNER_COMPONENT + MATING_OFFSET;
inline constexpr int COMPONENT_MATING = COMPONENT + MATING_OFFSET;
// Word `w`, named for the flange's block, of the block that starts at
// `first` (TYPE, or TYPE_MATING for the mating flange).
constexpr int flange_word(int first, int w) {
    return first + (w - TYPE);
}

// Bolting block (91-110).
inline constexpr int BOLT_MATERIAL = 92;
inline constexpr int SB_GIVEN = 93;       // bolt allowable at the bolt temperature
inline constexpr int SA_GIVEN = 94;       // bolt allowable at ambient temperature
inline constexpr int BOLT_DIAMETER = 95;  // d
inline constexpr int BOLT_COUNT = 96;     // n
inline constexpr int BOLTING_COMPONENT = 110;

// Gasket block (111-126); the mating gasket's block is the same words
// from word 131.
inline constexpr int FACING_SKETCH = 111;  // facing sketch of Table 2-5.2 (0: 1)
inline constexpr int GASKET_MATERIAL = 112;
inline constexpr int GASKET_Y = 113;          // seating stress y
inline constexpr int GASKET_M = 114;          // gasket factor m
inline constexpr int GASKET_OD = 115;         // gasket outside diameter
inline constexpr int GASKET_WIDTH = 116;      // N
inline constexpr int GASKET_THICKNESS = 117;  // T
// Pass-partition rib length Lr; -1, -2, -3 a rib code (the rib length from
// the gasket's own diameter).
inline constexpr int RIB_LENGTH = 118;
inline constexpr int RIB_WIDTH = 119;              // rib gasket width
inline constexpr int GASKET_B0 = 120;              // basic seating width b0
inline constexpr int FACING_COLUMN = 121;          // column of Table 2-5.2 (0: the material's)
inline constexpr int CONTACT_WIDTH = 122;          // raised-face contact width w
inline constexpr int GASKET_G = 123;               // reaction diameter G
inline constexpr int GASKET_STRESS_ALLOWED = 124;  // allowable gasket stress
inline constexpr int RIB_Y = 125;                  // y of the rib gasket
inline constexpr int RIB_M = 126;                  // m of the rib gasket
inline constexpr int GASKET_MATING_OFFSET = 20;
inline constexpr int FACING_SKETCH_MATING = FACING_SKETCH + GASKET_MATING_OFFSET;
inline constexpr int GASKET_MATERIAL_MATING = GASKET_MATERIAL + GASKET_MATING_OFFSET;
inline constexpr int GASKET_Y_MATING = GASKET_Y + GASKET_MATING_OFFSET;
inline constexpr int GASKET_M_MATING = GASKET_M + GASKET_MATING_OFFSET;
inline constexpr int GASKET_OD_MATING = GASKET_OD + GASKET_MATING_OFFSET;
inline constexpr int GASKET_WIDTH_MATING = GASKET_WIDTH + GASKET_MATING_OFFSET;
inline constexpr int GASKET_THICKNESS_MATING = GASKET_THICKNESS + GASKET_MATING_OFFSET;
inline constexpr int RIB_LENGTH_MATING = RIB_LENGTH + GASKET_MATING_OFFSET;
inline constexpr int RIB_WIDTH_MATING = RIB_WIDTH + GASKET_MATING_OFFSET;
inline constexpr int GASKET_STRESS_ALLOWED_MATING = GASKET_STRESS_ALLOWED + GASKET_MATING_OFFSET;
inline constexpr int RIB_Y_MATING = RIB_Y + GASKET_MATING_OFFSET;
inline constexpr int RIB_M_MATING = RIB_M + GASKET_MATING_OFFSET;
inline constexpr int CONTACT_WIDTH_MATING = CONTACT_WIDTH + GASKET_MATING_OFFSET;
inline constexpr int GASKET_G_MATING = GASKET_G + GASKET_MATING_OFFSET;
// Word `w`, named for the flange gasket's block, of the block that starts
// at `first` (FACING_SKETCH, or FACING_SKETCH_MATING).
constexpr int gasket_word(int first, int w) {
    return first + (w - FACING_SKETCH);
}

// Partner parts (151-170): the bolted flat cover, the tubesheet extension
// acting as a flange, the hub of a standard flange.
inline constexpr int COVER_MATERIAL = 151;
inline constexpr int COVER_S_GIVEN = 152;    // cover allowable at design temperature
inline constexpr int COVER_SA_GIVEN = 153;   // cover allowable at ambient temperature
inline constexpr int COVER_E_GIVEN = 154;    // cover modulus, millions
inline constexpr int COVER_THICKNESS = 155;  // cover thickness given, less its allowance
inline constexpr int TS_EXT_MATERIAL = 156;  // tubesheet extension material (in/out)
inline constexpr int TS_EXT_S_GIVEN = 157;   // its allowable at design temperature
// Partner thickness: the tubesheet extension's thickness as built (0: to be
// designed).
inline constexpr int PARTNER_THICKNESS = 158;
inline constexpr int STANDARD_HUB_G1 = 159;  // hub wall g1 of a standard flange
inline constexpr int STANDARD_BORE = 160;    // bore B1 of a standard flange
inline constexpr int COVER_C_GIVEN = 161;    // factor C of UG-34
inline constexpr int COVER_JOINT_E = 162;    // joint efficiency E of the cover
inline constexpr int COVER_X = 163;          // thickness multiplier X (1 to 2)

// The words a driver fills only when the job gives the value or the joint
// has the part: a given bolt load, bolt area, allowable, seating width,
// facing column or layout, the mating flange and its gasket, the second
// gasket's rib, the bolted cover and the tubesheet extension, the mating
// side's design conditions and the second (external) pressures, the rib of
// a pass partition. The drivers leave each of them not given before they
// fill the block (data/not_given.h), and the calculation reads them through
// `given`: a 0 there is none, not a value of 0.
inline constexpr int kGivenOnly[] = {
    P_MATING,
    T_MATING,
    PASS_COUNT,
    MIN_BOLT_LOAD,
    MIN_BOLT_AREA,
    MIN_BOLT_DIAMETER,
    GASKET_INSIDE_SWITCH,
    RATIO_SWITCH,
    GASKET_BOLT_CLEARANCE,
    GASKET_ID_ADDITION,
    FIXED_GASKET,
    STUB_OPTION,
    SECOND_PRESSURE_MATING,
    SECOND_PRESSURE,
    SFO_GIVEN,
    SFA_GIVEN,
    OUTSIDE_DIAMETER,
    BOLT_CIRCLE,
    THICKNESS,
    WELD,
    STUB_OD,
    TYPE_MATING,
    SB_GIVEN,
    SA_GIVEN,
    BOLT_DIAMETER,
    BOLT_COUNT,
    GASKET_Y,
    GASKET_M,
    GASKET_OD,
    GASKET_WIDTH,
    RIB_LENGTH,
    GASKET_B0,
    FACING_COLUMN,
    GASKET_G,
    GASKET_STRESS_ALLOWED,
    RIB_Y,
    RIB_M,
    GASKET_MATERIAL_MATING,
    GASKET_OD_MATING,
    GASKET_WIDTH_MATING,
    RIB_LENGTH_MATING,
    GASKET_B0 + GASKET_MATING_OFFSET,
    FACING_COLUMN + GASKET_MATING_OFFSET,
    COVER_MATERIAL,
    COVER_S_GIVEN,
    COVER_SA_GIVEN,
    COVER_E_GIVEN,
    COVER_THICKNESS,
    TS_EXT_MATERIAL,
    TS_EXT_S_GIVEN,
    PARTNER_THICKNESS,
    COVER_C_GIVEN,
    COVER_JOINT_E,
    COVER_X,
};

// Word n is one of kGivenOnly.
constexpr bool given_only(int n) {
    for (const int w : kGivenOnly)
        if (w == n) return true;
    return false;
}

// The first record of the flange's own neck or cylinder (words 171-220) and
// of the body cylinder across the joint (221-270): word n of the record is
// block word first + n - 1. Word 14 of the record is the cylinder's
// material, word 18 its design temperature; a head keeps its design
// temperature in word 46.
inline constexpr int NECK_FIRST = 171;
inline constexpr int BODY_FIRST = 221;
inline constexpr int CYLINDER_WORDS = 50;
constexpr int cylinder_word(int first, int record_word) {
    return first + record_word - 1;
}
constexpr int neck_word(int record_word) {
    return cylinder_word(NECK_FIRST, record_word);
}
constexpr int body_word(int record_word) {
    return cylinder_word(BODY_FIRST, record_word);
}
// Words 6 and 8 of the record: the allowable stress at design temperature
// and the joint-efficiency divisor of the hub allowable (0 taken as 1).
inline constexpr int CYL_ALLOWABLE = 6;
inline constexpr int CYL_EFFICIENCY_DIVISOR = 8;
inline constexpr int CYL_MATERIAL = 14;
inline constexpr int CYL_TEMPERATURE = 18;
inline constexpr int HEAD_TEMPERATURE = 46;
inline constexpr int NECK_ID = neck_word(cyl::CORRODED_INSIDE_DIAMETER);
inline constexpr int NECK_T = neck_word(cyl::THICKNESS);
inline constexpr int NECK_OD = neck_word(cyl::OUTSIDE_DIAMETER);
inline constexpr int NECK_CORROSION = neck_word(cyl::CORROSION);
inline constexpr int NECK_MATERIAL = neck_word(CYL_MATERIAL);
inline constexpr int NECK_TEMPERATURE = neck_word(CYL_TEMPERATURE);
inline constexpr int NECK_HEAD_TEMPERATURE = neck_word(HEAD_TEMPERATURE);
inline constexpr int NECK_UNDERTOLERANCE = neck_word(cyl::UNDERTOLERANCE);
inline constexpr int NECK_REQUIRED_NET_T = neck_word(cyl::REQUIRED_NET_THICKNESS);
inline constexpr int BODY_ID = body_word(cyl::CORRODED_INSIDE_DIAMETER);
inline constexpr int BODY_T = body_word(cyl::THICKNESS);
inline constexpr int BODY_OD = body_word(cyl::OUTSIDE_DIAMETER);
inline constexpr int BODY_CORROSION = body_word(cyl::CORROSION);
inline constexpr int BODY_MATERIAL = body_word(CYL_MATERIAL);
inline constexpr int BODY_TEMPERATURE = body_word(CYL_TEMPERATURE);
inline constexpr int BODY_UNDERTOLERANCE = body_word(cyl::UNDERTOLERANCE);
inline constexpr int BODY_REQUIRED_NET_T = body_word(cyl::REQUIRED_NET_THICKNESS);

// Design code 3: five pairs of values of components 181 to 185 (Master
// Array columns I and J), words 271-280.
inline constexpr int CODE3_PAIRS = 271;

}  // namespace hx::fca
