// The words of TSHEET_RESULTS that the U-tube tubesheet analysis (B_UTSHT,
// VIII-1 UHX-12) fills for its report pages and for the tubesheet driver:
// the materials and their properties, the plate and tube-field terms, the
// design pressures and the allowable pressures. Lengths are in the job's
// length unit, stresses and moduli in its stress unit, temperatures in its
// temperature unit. The per-case words from 186 are named in
// data/tsheet_results.h.
#pragma once

#include "parts/tubesheets/tubesheet_block_words.h"

namespace hx::utres {

// Materials and their properties.
inline constexpr int TUBESHEET_MODULUS = 73;          // E of the tubesheet
inline constexpr int TUBE_MODULUS = 74;               // Et at the tube temperature
inline constexpr int SHELL_MODULUS = 75;              // Es
inline constexpr int CHANNEL_MODULUS = 76;            // Ec
inline constexpr int TUBESHEET_ALLOWABLE = 77;        // S at the design temperature
inline constexpr int TUBE_ALLOWABLE = 78;             // St
inline constexpr int SHELL_ALLOWABLE = 79;            // Ss
inline constexpr int CHANNEL_ALLOWABLE = 80;          // Sc
inline constexpr int ROOM_TEMPERATURE = 182;          // the room temperature of the MAWP entry
inline constexpr int TUBESHEET_ALLOWABLE_ROOM = 183;  // S at room temperature
inline constexpr int SHELL_POISSON = 298;             // nu_s
inline constexpr int CHANNEL_POISSON = 299;           // nu_c

// Geometry of the plate, the shell and the channel, and the tube field.
inline constexpr int LANE_WIDTH = 81;            // UL
inline constexpr int SHELL_THICKNESS = 84;       // ts, corroded
inline constexpr int CHANNEL_THICKNESS = 85;     // tc, corroded
inline constexpr int TUBE_PITCH = 86;            // p
inline constexpr int UNIT_FACTOR = 87;           // 1
inline constexpr int PATTERN_CONSTANT = 88;      // 0.39 triangular, 0.32 square patterns
inline constexpr int TUBE_EXPANSION_DEPTH = 89;  // array 17 of the tubes
inline constexpr int STARTING_THICKNESS = 90;    // h, given or starting value
inline constexpr int GROOVE_DEPTH = 91;          // hg, pass-partition groove depth
inline constexpr int TUBE_SIDE_ALLOWANCE = 92;   // tubesheet tube-side corrosion allowance
inline constexpr int LIGAMENT_EFFICIENCY = 94;   // mu
inline constexpr int OUTER_TUBE_LIMIT = 95;      // Do
inline constexpr int OUTER_TUBE_RADIUS = 96;     // ro = (Do - dt) / 2
// rho, the expansion depth ratio, corroded (97) and new (98).
inline constexpr int RHO_CORRODED = 97;
inline constexpr int RHO_NEW = 98;
inline constexpr int EFFECTIVE_PITCH = 100;  // p*
// mu*, the effective ligament efficiency, corroded (101) and new (102).
inline constexpr int MU_STAR_CORRODED = 101;
inline constexpr int MU_STAR_NEW = 102;
inline constexpr int CONFIGURATION = 104;   // configuration code 0 to 3
inline constexpr int DIAMETER_RATIO = 123;  // K = A / Do
inline constexpr int NU_STAR = 124;         // nu* of the governing condition
// d*, the effective tube hole diameter, corroded (173) and new (174).
inline constexpr int D_STAR_CORRODED = 173;
inline constexpr int D_STAR_NEW = 174;
inline constexpr int TUBE_INSIDE_DIAMETER = 175;  // dt - 2 tt
inline constexpr int E_RATIO = 178;               // E*/E of the governing condition

// Pressures and allowable pressures.
inline constexpr int SHELL_PRESSURE = 82;  // Ps, the larger shell-side design pressure
inline constexpr int TUBE_PRESSURE = 83;   // Pt, the larger tube-side design pressure
// The governing design pressure: the differential pressure, else the
// larger of Ps and Pt.
inline constexpr int GOVERNING_PRESSURE = 103;
inline constexpr int MAWP = 181;      // at the design temperature, corroded
inline constexpr int MAP_ROOM = 184;  // new and cold

// Copies of the inputs for the report pages.
inline constexpr int TUBESHEET_MATERIAL = 157;
inline constexpr int TUBE_MATERIAL = 158;
inline constexpr int SHELL_TEMPERATURE = 159;
inline constexpr int CHANNEL_TEMPERATURE = 160;
inline constexpr int SHELL_DIAMETER = 161;  // Ds
inline constexpr int TUBE_OD = 162;         // dt
inline constexpr int TUBE_COUNT = 163;
inline constexpr int TUBE_PITCH_COPY = 164;   // p
inline constexpr int CHANNEL_DIAMETER = 165;  // Dc
inline constexpr int TUBE_WALL = 166;         // tt
inline constexpr int GASKET_SWITCH = 167;     // the gasket-diameter argument, whole number
inline constexpr int TUBE_PATTERN = 168;      // pattern code
inline constexpr int BOLT_CIRCLE = 169;       // C
inline constexpr int FLANGE_LOAD = 170;       // the larger of the channel and shell flange loads
inline constexpr int SHELL_MATERIAL = 171;
inline constexpr int CHANNEL_MATERIAL = 172;

}  // namespace hx::utres

