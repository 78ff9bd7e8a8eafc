// XFL as the inside floating head (B_SIFHF) fills it: the same 500 words as
// the designed flange's working record (flange_record.h), stored as the
// five records of the floating-head flange (component 18). Where a word
// holds the same quantity as in a designed flange it keeps its xfl name
// (A, C, n, d, Sfo, Sfa, Sb, Sa, the gasket words, Am, Ab, W, K, Y, Mo, the
// Table 2-6 loads and arms, the MAWP words); the words named here hold what
// only the floating head puts there: the dish-only cover's ring flange of
// Appendix 1-6 and the split backing ring, designed as a loose ring flange.
// Lengths in the job's length unit, stresses and pressures in its units,
// forces in its force unit, moments in force x length.
#pragma once

namespace hx::xfh {

// Ring flange of the dish-only cover (Appendix 1-6(g), Fig. 1-6 sketch (d)):
// thicknesses for gasket seating, the reversed pressure P' and the design
// pressure P, with the dish offset hr.
inline constexpr int RING_T_SEATING = 1;    // T = sqrt(Ms/(Sfa B) (A+B)/(A-B))
inline constexpr int RING_T_REVERSED = 2;   // T' for P' on the convex side
inline constexpr int RING_T_OPERATING = 3;  // T for P on the concave side
// Split backing ring: thickness used (given, or the designed one); the
// same value again in word 81 for the report.
inline constexpr int BACKING_RING_T = 5;
inline constexpr int BACKING_RING_T_REPORTED = 81;
// Backing ring allowable at design temperature (0 without a backing ring).
inline constexpr int BACKING_RING_S = 16;
// Backing ring maximum allowable working pressure.
inline constexpr int BACKING_RING_MAWP = 69;
// Dish offset hr of the dish-only cover from the ring mid-plane (the
// position asked, item 237, when given); 0 for a welded cover. Word 173
// holds it again.
inline constexpr int DISH_OFFSET = 72;
inline constexpr int DISH_OFFSET_COPY = 173;

// The dish-only cover's ring under P, words of the load block (101-180),
// where they differ from a designed flange's.
inline constexpr int DISH_J_SEATING = 138;           // J at gasket seating, T^2
inline constexpr int DISH_F = 134;                   // F of Appendix 1-6(g), under P
inline constexpr int DISH_F_REVERSED = 135;          // F' under P'
inline constexpr int DISH_J = 136;                   // J with the dish offset, under P
inline constexpr int DISH_J_REVERSED = 137;          // J' with the dish offset, under P'
inline constexpr int DISH_HR_FORCE = 139;            // Hr = HD cot(beta)
inline constexpr int DISH_HR = 140;                  // hr, the dish offset lever arm
inline constexpr int DISH_HD_REVERSED_MOMENT = 141;  // (hD - hG) HD'
inline constexpr int DISH_HT_REVERSED_MOMENT = 142;  // (hT - hG) HT'
inline constexpr int DISH_HR_MOMENT = 143;           // -Hr hr
inline constexpr int DISH_HR_FORCE_REVERSED = 147;   // Hr' under P'
inline constexpr int DISH_HR_MOMENT_REVERSED = 148;  // -Hr' hr
// Second seating case: the flange load Sa (Wm2/Sa + Ab)/2, its moment about
// hG, J and the thickness it needs.
inline constexpr int DISH_SEATING_LOAD2 = 157;
inline constexpr int DISH_MS2 = 158;
inline constexpr int DISH_J_SEATING2 = 160;
inline constexpr int DISH_T_SEATING2 = 161;
inline constexpr int DISH_BETA_DEGREES = 162;  // dish angle beta, degrees

// The split backing ring (TEMA, loaded as a loose ring flange of Appendix
// 2), words of the load block (101-180) of its governing trial; Bi its
// inside diameter, Gr the reaction diameter of the ring on the tubesheet.
inline constexpr int RING_HD = 101;      // HD = 0.7854 P Bi^2
inline constexpr int RING_ARM_HD = 102;  // hD
inline constexpr int RING_MS = 105;      // seating moment W hG
inline constexpr int RING_T1 = 106;      // seating thickness t1
inline constexpr int RING_HP = 107;      // Hp
inline constexpr int RING_ARM_HG = 108;  // hG; words 114, 145, 156 hold it again
inline constexpr int RING_S = 110;       // allowable at design temperature; again in 118
inline constexpr int RING_MO = 111;      // operating moment
inline constexpr int RING_T2 = 112;      // operating thickness t2
inline constexpr int RING_HT = 113;      // HT = H - HD
inline constexpr int RING_ARM_HG_OPERATING = 114;
inline constexpr int RING_H_REVERSED = 116;  // H' = 0.7854 P' Gr^2
inline constexpr int RING_S_COPY = 118;
inline constexpr int RING_MO_REVERSED = 119;  // moment under P'; again in 132
inline constexpr int RING_T3 = 120;           // thickness t3 for P'
inline constexpr int RING_HD_REVERSED = 121;  // HD' = 0.7854 P' Bi^2
inline constexpr int RING_HT_REVERSED = 122;  // HT' = H' - HD'
inline constexpr int RING_MD = 123;           // MD = HD hD
inline constexpr int RING_H_PLUS_HP = 125;    // H + Hp
inline constexpr int RING_MG = 127;           // MG = Hp hG
inline constexpr int RING_M_PER_B = 128;      // f Mmax / Bi
inline constexpr int RING_MT = 129;           // MT = HT hG
inline constexpr int RING_H = 131;            // H = 0.7854 P Gr^2
inline constexpr int RING_MO_REVERSED_COPY = 132;
inline constexpr int RING_GR = 144;               // Gr
inline constexpr int RING_ARM_HG_REVERSED = 145;  // hG again
inline constexpr int RING_MOMENT_FACTOR = 146;    // f (2 or 0.75)
inline constexpr int RING_MS2 = 150;              // second seating moment
inline constexpr int RING_T4 = 151;               // thickness t4 for the second seating
inline constexpr int RING_HP_COPY = 152;          // Hp again
inline constexpr int RING_SEATING_LOAD2 = 155;    // second seating load
inline constexpr int RING_ARM_HG_SECOND = 156;    // hG again
inline constexpr int RING_TRIAL_OD = 171;         // Ao of the governing trial
inline constexpr int RING_TRIAL_ID = 172;         // Bi of the governing trial
inline constexpr int RING_BI = 178;               // inside diameter + 2 face allowance
inline constexpr int RING_ID = 179;               // inside diameter (given, or the bore)
inline constexpr int RING_LARGEST_MOMENT = 259;   // Mmax of the ring
inline constexpr int RING_GR_REPORTED = 290;      // Gr again, for the report
inline constexpr int RING_SA = 298;               // allowable at ambient temperature
inline constexpr int RING_MATERIAL = 299;

// Identification and the gasket of the floating head.
inline constexpr int TEMA_CLASS = 263;            // TEMA class code (R, C, B)
inline constexpr int PRESSURE_MATING_COPY = 267;  // P', again
inline constexpr int OD_CORROSION = 273;          // allowance on the flange outside diameter
inline constexpr int BORE_CORROSION = 274;        // allowance on the flange bore
inline constexpr int COVER_RADIUS = 294;          // dish radius L; welded cover: its OD / 2
inline constexpr int DESIGN_TEMPERATURE = 300;    // of the floating head
inline constexpr int GUIDE_RING_OD = 301;         // wound gasket's guide ring; 0: none
inline constexpr int GUIDE_RING_WIDTH = 302;
// Gasket stress under Ab Sa over the ring area pi/4 ((OD - c)^2 - ID^2),
// and the diameter allowance c it took (design pass; 0 in the rating passes).
inline constexpr int GASKET_STRESS_AB_SA = 303;
inline constexpr int GASKET_STRESS_CLEARANCE = 304;
inline constexpr int REQUIRED_THICKNESS = 305;     // required flange (ring) thickness
inline constexpr int BOLT_UP_GASKET_STRESS = 306;  // Ab Sa / gasket contact area
inline constexpr int AREA_RATIO = 307;             // Ab / Am
// Rigidity indices J of the dish-only cover's ring (Appendix 2-14, loose
// form); 0 when the check did not run.
inline constexpr int RING_J_OPERATING = 322;
inline constexpr int RING_J_SEATING = 323;

}  // namespace hx::xfh
