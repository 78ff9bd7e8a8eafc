// The words of record 129, the wind and seismic loads of the vessel, by
// name: two records of 100 words, word n of the second record being word
// 100 + n of the pair. B_WINDQU writes words 1 to 125 on each pass of the
// loads loop (the rest stay 0); the wind and seismic report and the
// results export read them. Lengths of the geometry in inches unless
// stated (lf = the length factor), the arms, spacings and base widths in
// feet or metres, areas in square feet or square metres, forces in the
// job's force unit.
#pragma once

namespace hx::wsr {

inline constexpr int RECORD = 129;  // the component number the record is stored under

// --- wind by ASCE 7 ----------------------------------------------------------------
inline constexpr int SHELL_DIAMETER = 1;      // D = ZOD(1)/lf
inline constexpr int EXPOSED_LENGTH = 2;      // L used for the area; the second method
                                              // writes its own length here (item 1702 or
                                              // ZDIMA(15), not divided by lf)
inline constexpr int EFFECTIVE_DIAMETER = 3;  // Deff
inline constexpr int PROJECTED_AREA = 4;      // Ap
inline constexpr int KZT = 5;                 // topographic factor Kzt
inline constexpr int KZ = 6;                  // exposure coefficient Kz at the height z
inline constexpr int WIND_SPEED = 7;          // basic wind speed V
inline constexpr int VELOCITY_PRESSURE = 8;   // q = c Kz Kzt f1 f2 V^2
inline constexpr int GUST_FACTOR = 9;         // G
inline constexpr int FORCE_COEFFICIENT = 10;  // Cf
inline constexpr int WIND_FORCE = 11;         // F used: the force given, else q G Cf Ap
inline constexpr int WIND_MOMENT = 12;        // wind moment (ZDIMI(122))
inline constexpr int WIND_ARM = 13;           // lever arm of the wind moment
inline constexpr int LEVER_ARM = 14;          // h; a vertical vessel's support lever arm

// --- seismic by the period method -------------------------------------------------
inline constexpr int PERIOD_CONSTANT = 15;    // 0.375
inline constexpr int IMPORTANCE = 16;         // I
inline constexpr int FORCE_FACTOR = 17;       // K
inline constexpr int SITE_FACTOR = 18;        // S
inline constexpr int OPERATING_WEIGHT = 19;   // W
inline constexpr int HEIGHT = 20;             // z
inline constexpr int PERIOD = 21;             // T = Ct z^0.75 with the default Ct
inline constexpr int C_COEFFICIENT = 22;      // C = 1/(15 sqrt T)
inline constexpr int C_CAPPED = 23;           // C, at most 0.12
inline constexpr int SC = 24;                 // S C
inline constexpr int SC_CAPPED = 25;          // S C, at most 0.14
inline constexpr int BASE_SHEAR = 26;         // V1 = 0.375 W I K S C
inline constexpr int TOP_FORCE = 27;          // 0.07 T V1
inline constexpr int QUARTER_SHEAR = 28;      // 0.25 V1
inline constexpr int SEISMIC_FORCE = 29;      // Fs for the moments: the force given, else Fp
inline constexpr int PERIOD_MOMENT = 30;      // z Fs + (V1 - Fs) h
inline constexpr int PRESSURE_CONSTANT = 31;  // c of the velocity pressure
inline constexpr int CT_DEFAULT = 32;         // the default Ct

// --- support reactions of a horizontal vessel (saddles) -----------------------------
inline constexpr int CS_W = 33;                    // Cs W
inline constexpr int END_AREA = 34;                // pi/4 (Deff/12)^2
inline constexpr int END_WIND_FORCE = 35;          // q G Cf times the end area
inline constexpr int SADDLE_SPACING = 36;          // s, between the saddles
inline constexpr int LONG_SEISMIC_REACTION = 37;   // Fs h/s
inline constexpr int LONG_WIND_REACTION = 38;      // h times the end wind force / s
inline constexpr int GOVERNING_LOAD = 39;          // the larger support load
inline constexpr int HALF_W_CS = 40;               // 0.5 W Cs
inline constexpr int PROJECTED_AREA_COPY = 41;     // Ap
inline constexpr int SUPPORT_WIND_FORCE = 42;      // saddles: 0.5 q G Cf Ap; vertical: q G Cf Ap
inline constexpr int BASE_WIDTH = 43;              // b, the saddle base width
inline constexpr int TRANS_SEISMIC_REACTION = 44;  // 3 Fs h/b
inline constexpr int TRANS_WIND_REACTION = 45;     // 3 h (word 42)/b
inline constexpr int TRANS_REACTION = 46;          // the larger of 44 and 45
inline constexpr int TRANS_FACTOR = 47;            // 3

// --- factors and seismic coefficients by the site coefficients ---------------------
inline constexpr int F1_FACTOR = 48;             // velocity pressure factor f1 (item 1710)
inline constexpr int ZONE_VALUE = 49;            // the stored zone value (item 1725)
inline constexpr int RESPONSE_R = 50;            // R (Rp)
inline constexpr int PERIOD_ENTERED_CT = 51;     // Ct z^0.75 with the Ct entered
inline constexpr int CS = 52;                    // response coefficient Cs
inline constexpr int CS_W_SITE = 53;             // Cs W
inline constexpr int SEISMIC_FORCE_COPY = 54;    // Fs
inline constexpr int SEISMIC_MOMENT = 55;        // seismic moment (ZDIMJ(122))
inline constexpr int CT_USED = 56;               // Ct of word 51
inline constexpr int SUPPORT_TO_MIDLENGTH = 57;  // vertical: support to vessel mid-length
inline constexpr int WIND_SUPPORT_LOAD = 58;     // wind support load ("WindLoad")
inline constexpr int VERTICAL_FP = 59;           // vertical: component force Fp
inline constexpr int VERTICAL_EFFECT_COPY = 60;  // vertical: 0.2 W SDS
inline constexpr int SEISMIC_SUPPORT_LOAD = 61;  // seismic support load ("SeismicLoad")
inline constexpr int CIRCLE_OR_ARM = 62;         // vertical: support circle diameter; saddles: h
inline constexpr int SUPPORT_TO_CG = 63;         // vertical: support to the centre of gravity
inline constexpr int F2_FACTOR = 64;             // factor f2 (item 1711)
inline constexpr int CATEGORY = 65;              // the category item 1198 (2)
inline constexpr int SITE_CLASS = 66;
inline constexpr int S1 = 67;          // mapped acceleration S1
inline constexpr int SS = 68;          // mapped acceleration Ss
inline constexpr int ITEM_1199 = 69;   // item 1199 as given
inline constexpr int IE = 70;          // importance factor Ie
inline constexpr int FA = 71;          // site coefficient Fa
inline constexpr int FV = 72;          // site coefficient Fv
inline constexpr int SMS = 73;         // Fa Ss
inline constexpr int SM1 = 74;         // Fv S1
inline constexpr int SDS = 75;         // 2/3 SMS
inline constexpr int SD1 = 76;         // 2/3 SM1
inline constexpr int CS_SDS = 77;      // SDS/(R/Ie)
inline constexpr int CS_S1 = 78;       // 0.8 S1/(R/Ie)
inline constexpr int CS_MINIMUM = 79;  // 0.03
inline constexpr int RISK_CATEGORY = 80;
inline constexpr int SECOND_CATEGORY = 81;          // the risk category of the wind page
inline constexpr int AP = 82;                       // amplification factor ap
inline constexpr int FP = 83;                       // Fp within its limits
inline constexpr int FP_RAW = 84;                   // 0.4 ap SDS W (1 + 2 z/h)/(R/Ie)
inline constexpr int FP_MAX = 85;                   // 1.6 SDS Ie W
inline constexpr int FP_MIN = 86;                   // 0.3 SDS Ie W
inline constexpr int REACTION_PLUS_VERTICAL = 87;   // saddles: seismic reaction + 0.2 W SDS
inline constexpr int REACTION_MINUS_VERTICAL = 88;  // saddles: seismic reaction - 0.2 W SDS

// --- the second method, factors given directly --------------------------------------
inline constexpr int SECOND_FACTOR_FIRST = 89;    // f1 .. f8, items 1622 to 1629 (89 .. 96)
inline constexpr int REFERENCE_PRESSURE = 97;     // q (item 1630 in the pressure unit)
inline constexpr int EXPOSURE_CE = 98;            // Ce (item 1631)
inline constexpr int GUST_CG = 99;                // Cg (item 1632)
inline constexpr int PRESSURE_CP = 100;           // Cp (item 1633)
inline constexpr int SECOND_SEISMIC = 101;        // Ve = W f1 f4 f5 f8
inline constexpr int SECOND_SEISMIC_ALT = 102;    // f7 Ve/f6
inline constexpr int SECOND_WIND_FORCE = 103;     // transverse wind force
inline constexpr int SECOND_DIAMETER = 104;       // diameter of word 103
inline constexpr int SECOND_SHAPE_FACTOR = 105;   // Cs (item 1666, else 1.5)
inline constexpr int INSULATION = 106;            // insulation thickness ti
inline constexpr int SECOND_LONG_SEISMIC = 107;   // longitudinal seismic reaction
inline constexpr int SECOND_LONG_WIND = 108;      // longitudinal wind reaction
inline constexpr int SECOND_TRANS_SEISMIC = 109;  // transverse seismic reaction
inline constexpr int SECOND_TRANS_WIND = 110;     // transverse wind reaction
inline constexpr int SECOND_GOVERNING = 111;      // governing load ("WindSeismicLoad-NBC")
inline constexpr int SECOND_END_FORCE = 112;      // wind force on the end area
inline constexpr int SECOND_HALF_FORCE = 113;     // half the transverse wind force
inline constexpr int SECOND_WIND_LOAD = 114;      // wind support load
inline constexpr int SECOND_END_AREA = 115;       // pi/4 (D + 2 ti)^2
inline constexpr int INSULATED_DIAMETER = 116;    // D + 2 ti
inline constexpr int HEIGHT_RATIO = 117;          // z/h
inline constexpr int VERTICAL_EFFECT = 118;       // 0.2 W SDS
inline constexpr int SECOND_WIND_MOMENT = 119;
inline constexpr int SECOND_SEISMIC_MOMENT = 120;
inline constexpr int SECOND_SEISMIC_FORCE = 121;  // the larger of 101 and 102
inline constexpr int WIND_FORCE_COMPUTED = 122;   // q G Cf Ap
inline constexpr int WIND_FORCE_GIVEN = 123;      // item 334 (0: not given)
inline constexpr int FP_COPY = 124;               // Fp
inline constexpr int SEISMIC_FORCE_GIVEN = 125;   // item 335 (0: not given)

}  // namespace hx::wsr
