// The axial loads that a fixed-tubesheet analysis hands to the cone-to-
// cylinder junctions of a kettle shell, for one load case.
#pragma once

#include "data/shell_band_data.h"

namespace hx {

// The shell-band table: one row of 40 words for each of the load cases 1
// to 4 of the analysis, kept in SHELL_BAND_DATA. Words 1 to 4 of a row are
// the case's shell-side and tube-side pressures and the cone's axial
// membrane stresses at its large and small end (words 71 and 72 of that
// case); words 5 to 39 are the case block that the reducer ring check files
// for the case (word k of row r is word 32 + 40 r + k of the area).
inline constexpr int kShellBandRows = 4;
// Word k of row r is word kShellBandTableBase + kShellBandRowWords r + k.
inline constexpr int kShellBandTableBase = 32;
inline constexpr int kShellBandRowWords = 40;
inline float& shell_band_table(SHELL_BAND_DATA& band, int r, int k) {
    return band.word(kShellBandTableBase + kShellBandRowWords * r + k);
}
inline float shell_band_table(const SHELL_BAND_DATA& band, int r, int k) {
    return band.word(kShellBandTableBase + kShellBandRowWords * r + k);
}
// Word 400: the number of rows filed in this run (0: no analysis of the
// kettle ran). Word 399: the shell-band summary pages that the report sent
// since the last heading that one of them placed.
inline constexpr int kShellBandRowsFiled = 400;
inline constexpr int kShellBandPagesSent = 399;
// The current load case's hand-over to the cone junctions: the line loads
// f at the cone's large and small end (words 67, 68, force per length) and
// the cone's axial membrane stresses there (words 71, 72, stress).
inline constexpr int kBandLineLoadLarge = 67;
inline constexpr int kBandLineLoadSmall = 68;
inline constexpr int kBandConeStressLarge = 71;
inline constexpr int kBandConeStressSmall = 72;
// The cone junction check's own line loads f1 and f2 at the large and the
// small end (words 69, 70, force per length), from the given axial force
// and moment, before the analysis' loads of words 67 and 68 are added.
inline constexpr int kBandJunctionLoadLarge = 69;
inline constexpr int kBandJunctionLoadSmall = 70;

struct ShellBandCase {
    float f_large = 0, f_small = 0;            // line loads f at the cone ends, lbf/in
    float stress_large = 0, stress_small = 0;  // cone axial membrane stress at the ends, psi
};

// The shell's axial membrane stress sigma_s,m at the tubesheet (UHX-13.5.9)
// carried through the cone of a kettle shell. The stub's wall force is
//   W = pi (2 as + ts) ts sigma_s,m;
// of it, pi as^2 Ps is the end force of the shell-side pressure. What is
// left, C = W - pi as^2 Ps, is the same in every cross-section of the
// shell, and at a cone end of radius R it is the line load of Appendix 1-5
// (axial load per unit circumference, pressure excluded):
//   f = C / (2 pi R).
// The cone's axial membrane stress at that end, with the pressure end
// force pi R^2 Ps back in, is (f + Ps R / 2) / (tc cos alpha).
// Large end: the kettle cylinder's radius; small end: the shell's.
ShellBandCase shell_band_case(float sigma_sm, float as, float ts, float ps,
                              const SHELL_BAND_DATA::Kettle& kettle);

// Files load case c (1 to 4) of the analysis: words 67, 68, 71 and 72 of
// SHELL_BAND_DATA and words 1 to 4 of row c of the shell-band table
// (Ps, Pt and the two cone stresses).
void file_shell_band_case(int c, float ps, float pt, const ShellBandCase& loads);

}  // namespace hx
