// The equations of the compressive-stress pages (ASME VIII-2 4.4.5,
// equations 4.4.62 to 4.4.89) chosen by the ranges of Do/t, Mx, lambda_c and
// Fve/Sy, at the range edges.
#include "reports/pressure/buckling_report.h"

#include <gtest/gtest.h>

#include <string>

namespace hx {
namespace {

std::string number(const BucklingEquation& e) {
    return std::string(e.number);
}

TEST(BucklingEquations, AtTheRangeEdges) {
    // x = 135: Fxa1 Sy/FS (4.4.62), Fba = Fxa (4.4.74).
    BucklingEquations e = buckling_equations(135, 20, 0.5f, 50, 0.2f, 0.3f);
    EXPECT_EQ(number(e.Fxa1), "(4.4.62)");
    EXPECT_EQ(std::string(e.Fxa1.text), "Sy/FS");
    EXPECT_EQ(number(e.Fba), "(4.4.74)");
    EXPECT_EQ(number(e.Cx), "(4.4.67)");
    EXPECT_EQ(number(e.cbar), "(4.4.71)");
    EXPECT_EQ(number(e.Fca), "(4.4.72)");
    EXPECT_EQ(number(e.Cv), "(4.4.82)");
    EXPECT_EQ(number(e.eta_v), "(4.4.87)");
    // x = 1247: Cx = 0.25 c (4.4.68); x = 500: alpha_v 0.8 (4.4.85), above
    // it (4.4.86).
    EXPECT_EQ(number(buckling_equations(1247, 20, 0.5f, 50, 0.2f, 0.3f).Cx), "(4.4.68)");
    EXPECT_EQ(number(buckling_equations(500, 20, 0.5f, 50, 0.2f, 0.3f).alpha_v), "(4.4.85)");
    EXPECT_EQ(number(buckling_equations(501, 20, 0.5f, 50, 0.2f, 0.3f).alpha_v), "(4.4.86)");
    // Mx = 1.5: c (4.4.69), Cv (4.4.81); Mx = 26 below 4.347 x: (4.4.83);
    // Mx at or above 4.347 x: (4.4.84).
    e = buckling_equations(200, 1.5f, 0.5f, 50, 0.2f, 0.3f);
    EXPECT_EQ(number(e.cbar), "(4.4.69)");
    EXPECT_EQ(number(e.Cv), "(4.4.81)");
    EXPECT_EQ(number(buckling_equations(200, 26, 0.5f, 50, 0.2f, 0.3f).Cv), "(4.4.83)");
    EXPECT_EQ(number(buckling_equations(5, 26, 0.5f, 50, 0.2f, 0.3f).Cv), "(4.4.84)");
    // lambda_c = 0.15: no Fca equation; 1.147: (4.4.73); K Lu/rg 200: none.
    EXPECT_TRUE(buckling_equations(200, 20, 0.15f, 50, 0.2f, 0.3f).Fca.number.empty());
    EXPECT_EQ(number(buckling_equations(200, 20, 1.147f, 50, 0.2f, 0.3f).Fca), "(4.4.73)");
    EXPECT_TRUE(buckling_equations(200, 20, 0.5f, 200, 0.2f, 0.3f).Fca.number.empty());
    // x below 100: gamma 0.11 -> (4.4.76), below -> (4.4.77); x = 100 ->
    // (4.4.75). Above 2000 no Fxa1, Cx or Fba.
    EXPECT_EQ(number(buckling_equations(99, 20, 0.5f, 50, 0.11f, 0.3f).Fba), "(4.4.76)");
    EXPECT_EQ(number(buckling_equations(99, 20, 0.5f, 50, 0.1f, 0.3f).Fba), "(4.4.77)");
    EXPECT_EQ(number(buckling_equations(100, 20, 0.5f, 50, 0.1f, 0.3f).Fba), "(4.4.75)");
    e = buckling_equations(2001, 20, 0.5f, 50, 0.1f, 0.3f);
    EXPECT_TRUE(e.Fxa1.number.empty());
    EXPECT_TRUE(e.Cx.number.empty());
    EXPECT_TRUE(e.Fba.number.empty());
    // Fve/Sy: 0.48 -> (4.4.87), just above -> (4.4.88), 1.7 -> (4.4.89).
    EXPECT_EQ(number(buckling_equations(200, 20, 0.5f, 50, 0.2f, 0.481f).eta_v), "(4.4.88)");
    EXPECT_EQ(number(buckling_equations(200, 20, 0.5f, 50, 0.2f, 1.7f).eta_v), "(4.4.89)");
}

}  // namespace
}  // namespace hx
