// Words of the flange's report layout: the 500 words that the flange report
// rebuilds in the write buffer from the flange's stored record (XFL, named
// in parts/flanges/flange_record.h) before it prints the flange's pages
// (flange_report_data.cpp). The layout takes the flange's own words from
// their stored place for the flange (side 1) or for the mating flange of a
// joint printed as the second flange (side 2). Named here are the words the
// pages reach by name; the stored word each comes from is given as its xfl
// name (flange's / mating flange's). Lengths in the job's length unit,
// stresses in its stress unit, forces in its force unit, moments in force x
// length.
#pragma once

namespace hx::frw {

// The flange material.
inline constexpr int MATERIAL = 4;
// The design pressure, temperature and second pressure of the flange's
// side.
inline constexpr int DESIGN_PRESSURE = 5;
inline constexpr int DESIGN_TEMPERATURE = 6;
inline constexpr int SECOND_PRESSURE = 7;
// Corrosion allowance of the flange (xfl::CORROSION / CORROSION_MATING);
// for the floating-head flange with a floating-head code 3, its bore
// allowance.
inline constexpr int CORROSION = 8;
// The flange outside diameter used for the loads and the bolt circle C.
inline constexpr int FLANGE_OD = 12;
inline constexpr int BOLT_CIRCLE = 16;
// The radial distance (A - C)/2 from the bolt circle to the outside
// diameter.
inline constexpr int EDGE_DISTANCE = 21;
// The gasket reaction diameter G and the operating bolt load Wm1 of the
// flange (xfl::WM1_LOAD; the flange's own block for side 1).
inline constexpr int G = 18;
inline constexpr int WM1 = 64;
// The gasket material, its factor m and seating stress y; the bolting
// material, the bolt diameter and the number of bolts.
inline constexpr int GASKET_MATERIAL = 32;
inline constexpr int GASKET_M = 36;
inline constexpr int GASKET_Y = 37;
inline constexpr int BOLT_MATERIAL = 44;
inline constexpr int BOLT_DIAMETER = 45;
inline constexpr int BOLT_COUNT = 46;
// The raised-face contact width w of the flange's facing (Table 2-5.2;
// xfl::CONTACT_WIDTH); 0 when the facing has none.
inline constexpr int CONTACT_WIDTH = 53;
// The bolt allowable at the bolt temperature Sb; the factor C, the joint
// efficiency E and the thickness multiplier X of a bolted flat cover
// (xfl::COVER_C, COVER_E, COVER_X).
inline constexpr int SB = 48;
inline constexpr int COVER_C = 50;
inline constexpr int COVER_E = 51;
inline constexpr int COVER_X = 52;
// The actual bolt area Ab, Wm1 again, the flange design bolt load W and hG
// again.
inline constexpr int AB = 68;
inline constexpr int WM1_COPY = 69;
inline constexpr int W = 85;
inline constexpr int HG_COPY = 89;
// The component number of the flange printed.
inline constexpr int COMPONENT = 81;
// The flange design moment Mo (xfl::M_DESIGN, or xfl::M_DESIGN_LOOSE for
// the loose-type calculation) and its bolt-spacing correction factor
// (xfl::SPACING_CORRECTION).
inline constexpr int M_DESIGN = 97;
inline constexpr int SPACING_CORRECTION = 99;
// The gasket reaction diameter of a bolted flat cover calculated with the
// flange (xfl::COVER_G), when it has one.
inline constexpr int COVER_G = 147;
// The larger of the two combined stresses of the flange (xfl::SH_SR_MEAN,
// xfl::SH_ST_MEAN).
inline constexpr int COMBINED_STRESS_MAX = 125;
// The loose-type stress ST (xfl::LOOSE_STRESS) and the flange allowable Sfo
// at the design temperature (xfl::SFO / SFO_MATING) it is held against.
inline constexpr int LOOSE_STRESS = 145;
inline constexpr int SFO = 146;
// A flange checked both as integral and as loose: the loose-type design
// moment (xfl::M_DESIGN_LOOSE) and the bolt-spacing factor (xfl::SPACING_FACTOR)
// that correct it.
inline constexpr int M_DESIGN_LOOSE = 347;
inline constexpr int SPACING_FACTOR = 349;
// The floating head (flange kinds K 4 and 5), from the floating-head words
// of the stored record (floating_head_record.h): the dish angle beta in
// degrees (xfh::DISH_BETA_DEGREES), then the ten loads of the dish from HD
// on (163 to 172), the floating-head moments from 211 on (four groups of a
// moment and three values, 211 to 226).
inline constexpr int FH_DISH_BETA = 162;
inline constexpr int FH_DISH_LOADS_FIRST = 163;
inline constexpr int FH_DISH_LOADS = 10;
inline constexpr int FH_RING_FLANGE_FIRST = 211;
inline constexpr int FH_RING_FLANGE_WORDS = 16;
// The split backing ring of the floating head, its governing trial (the
// xfh::RING_ words): Hp, H = 0.7854 P Gr^2, HD = 0.7854 P Bi^2, Hp of the
// first trial, HT = H - HD, the design bolt load W, H', HD', HT' = H' -
// HD', the second seating load (241 to 250).
inline constexpr int RING_HP = 241;
inline constexpr int RING_H = 242;
inline constexpr int RING_HD = 243;
inline constexpr int RING_HP_FIRST = 244;
inline constexpr int RING_HT = 245;
inline constexpr int RING_W = 246;
inline constexpr int RING_H_REVERSED = 247;
inline constexpr int RING_HD_REVERSED = 248;
inline constexpr int RING_HT_REVERSED = 249;
inline constexpr int RING_SEATING_LOAD2 = 250;
// Its K and Y, the moment factor f, then the operating, seating, reversed
// and second seating moments, each followed by the thickness it needs (261
// to 271).
inline constexpr int RING_K = 261;
inline constexpr int RING_Y = 262;
inline constexpr int RING_F = 263;
inline constexpr int RING_MO = 264;
inline constexpr int RING_T_OPERATING = 265;
inline constexpr int RING_MS = 266;
inline constexpr int RING_T_SEATING = 267;
inline constexpr int RING_MO_REVERSED = 268;
inline constexpr int RING_T_REVERSED = 269;
inline constexpr int RING_MS2 = 270;
inline constexpr int RING_T_SEATING2 = 271;
// A tubesheet extension used as a flange, or the backing ring: hG, K, Y,
// the moment per unit diameter M/B', the required thickness, the thickness
// (above 0: the extension or ring pages follow; again in 304), the
// allowable at ambient temperature and the material; the allowable at the
// design temperature, the inside diameter B' (the ring's inside diameter),
// the reaction diameter (the ring's Gr); for the ring the inside diameter
// plus the face allowance and the corroded outside diameter.
inline constexpr int EXT_HG = 280;
inline constexpr int EXT_K = 281;
inline constexpr int EXT_Y = 282;
inline constexpr int EXT_M_PER_B = 284;
inline constexpr int EXT_REQUIRED_T = 285;
inline constexpr int EXT_THICKNESS = 286;
inline constexpr int EXT_SA = 298;
inline constexpr int EXT_MATERIAL = 299;
inline constexpr int EXT_S = 301;
inline constexpr int EXT_BORE = 302;
inline constexpr int EXT_REACTION_DIAMETER = 303;
inline constexpr int EXT_THICKNESS_COPY = 304;
inline constexpr int RING_BI_FACE = 306;
inline constexpr int RING_OD_CORRODED = 307;
// The floating head (K 4 and 5) keeps the flange's required thickness
// (xfh::REQUIRED_THICKNESS) in the word that holds the inner-ring width of
// the other flanges.
inline constexpr int FH_REQUIRED_T = 379;
// A bolted flat cover calculated with the flange (xfl::COVER_INPUT on, when
// the flange has one): its material (above 0: the cover pages follow), its
// allowables at the design and the ambient temperature, its modulus, the
// required thickness, the thicknesses for the operating condition, for
// gasket seating and for the deflection limit, the deflection and its
// limit, and the cladding thickness not credited.
inline constexpr int COVER_MATERIAL = 320;
inline constexpr int COVER_S = 321;
inline constexpr int COVER_MODULUS = 322;
inline constexpr int COVER_T_REQUIRED = 323;
inline constexpr int COVER_SA = 324;
inline constexpr int COVER_T_OPERATING = 325;
inline constexpr int COVER_T_SEATING = 326;
inline constexpr int COVER_DEFLECTION = 327;
inline constexpr int COVER_DEFLECTION_LIMIT = 328;
inline constexpr int COVER_T_DEFLECTION = 329;
inline constexpr int COVER_CLADDING = 331;
// A bolted flat cover calculated with the flange: for flanges 19 and 20
// the given thickness of the cover component (5 or 6); for the other
// flanges the cover's joint efficiency (xfl::COVER_E).
inline constexpr int COVER_T_OR_E = 370;
// The cylinder attached to the flange, checked under internal pressure
// (UG-27(c)(1), or Appendix 1-1(a)(1) on the outside radius): its required
// thickness, the pressure, the outside-radius switch (above 0: the outside
// radius, which the word holds), the inside radius, the allowable, the
// joint efficiency; for a shell flange (21, 22) the pressure, radius and
// efficiency of the mating cylinder's check (395, 401, 402).
inline constexpr int CYL_REQUIRED_T = 383;
inline constexpr int CYL_PRESSURE = 385;
inline constexpr int CYL_OUTSIDE_RADIUS = 386;
inline constexpr int CYL_INSIDE_RADIUS = 387;
inline constexpr int CYL_ALLOWABLE = 388;
inline constexpr int CYL_EFFICIENCY = 389;
inline constexpr int MATING_CYL_PRESSURE = 395;
inline constexpr int MATING_CYL_RADIUS = 401;
inline constexpr int MATING_CYL_EFFICIENCY = 402;
// A gasket with rings (xfl::INNER_RING_WIDTH and the words beside it): the
// width and the outside diameter of its outer ring, the width and the
// diameter of its inner ring; the rib width and length of the mating
// gasket (side 2 only).
inline constexpr int GASKET_RING_WIDTH = 375;
inline constexpr int GASKET_RING_OD = 376;
inline constexpr int INNER_RING_WIDTH = 379;  // K 4 and 5: FH_REQUIRED_T
inline constexpr int INNER_RING_DIAMETER = 380;
inline constexpr int MATING_RIB_WIDTH = 381;
inline constexpr int MATING_RIB_LENGTH = 382;
// The cladding thickness of the flange (the value V of the design page).
inline constexpr int CLADDING = 400;
// The load reaction diameter of a lap joint (xfl::LAP_LOAD_DIAMETER).
inline constexpr int LAP_LOAD_DIAMETER = 405;
// 1 when the allowable of a paired material was used.
inline constexpr int PAIRED_MATERIAL = 404;
// The pressure equivalent Pe of the external loads at G (xfl::PE).
inline constexpr int PE = 392;
// External loads: the moment ME and the axial force FA (xfl::EXT_MOMENT,
// xfl::EXT_FORCE).
inline constexpr int EXT_MOMENT = 393;
inline constexpr int EXT_FORCE = 394;
// 1 when the flange is calculated as loose (xfl::LOOSE_SET); for a flange
// checked both as integral and as loose, 1 when the loose-type thickness
// governs (xfl::LOOSE_GOVERNS).
inline constexpr int LOOSE_VERDICT = 397;
// The hub stress limit and 1.5 Sfo of the flange printed
// (xfl::HUB_STRESS_LIMIT, xfl::RING_STRESS_LIMIT or their mating words).
inline constexpr int HUB_STRESS_LIMIT = 398;
inline constexpr int RING_STRESS_LIMIT = 399;
// The stub of a lap joint: its diameter, its thickness and the shear
// stress of Wm1 on it (xfl::STUB_DIAMETER, xfl::STUB_THICKNESS,
// xfl::STUB_SHEAR).
inline constexpr int STUB_DIAMETER = 407;
inline constexpr int STUB_THICKNESS = 408;
inline constexpr int STUB_SHEAR = 409;
// Full-face gasket (from xfl::FF_A on, the flange's or the mating
// flange's): A and B used, the arms hG and h'G, hG h'G / (hG + h'G), G,
// the full-face share of Wm2 and of Hp, W - H, and the ring bending stress
// at the bolt circle.
inline constexpr int FF_A = 410;
inline constexpr int FF_B = 411;
inline constexpr int FF_HG = 412;
inline constexpr int FF_HG_OUTSIDE = 413;
inline constexpr int FF_ARM = 414;
inline constexpr int FF_G = 415;
inline constexpr int FF_WM2_SHARE = 416;
inline constexpr int FF_HP_SHARE = 417;
inline constexpr int FF_WF = 418;
inline constexpr int FF_RING_STRESS = 419;
// The flange kind K of the report (1 to 6) that sets its page list.
inline constexpr int KIND = 500;

}  // namespace hx::frw
