// The unit table of the report-line formatter.
//
// The factors convert a value held in US customary units into the report's
// unit system. Rows corrected against their unit names:
//   code 50 (density, lb/in3 -> kg/m3): 1 lb/in3 = 0.45359237 kg /
//     1.6387064e-5 m3 = 27679.90 kg/m3 (the factor 0.0005787 = 1/1728
//     converts lb/ft3 into lb/in3 and gave densities 4.8e7 times too small);
//   code 56 (second moment of area, in4 -> mm4): 25.4^4 = 416231.4 mm4 per in4
//     in both systems (the factors 645.16 and 0.00155 are the in2/mm2 pair and
//     disagreed between two systems that both print "mm4").
//   code 8 (per length, the shell and channel factors beta of UHX-13.5.1):
//     the values are held per mm in SI and metric jobs, so 1/in = 1/25.4 /mm;
//   code 53 (flexibility, length per pressure: delta s and delta c of
//     UHX-13.5.1, D**2/(E t)): 1 in3/lbf = 16387.064 mm3 / 4.4482216 N =
//     3683.959 mm3/N, and / 0.45359237 kgf = 36127.29 mm3/kgf.
// Codes 32, 33, 34, 36 and 39 convert between a unit and its thousandfold
// (0.001, 1000) or not at all (1): they serve values that are already held in
// the job's own units, as the report writers pass them; they are kept.
#include "util/unit_table.h"

#include <array>

namespace hx {

namespace {

using From = MetricDecimals::From;
constexpr MetricDecimals US{From::UsDigit, 0};
constexpr MetricDecimals SI{From::SiDigit, 0};
constexpr MetricDecimals fixed(int32_t d) {
    return {From::Fixed, d};
}

constexpr std::array<UnitRow, kUnitCodes> kUnits = {{
    /*  1 */ {{"in", "mm", "mm"}, 25.4f, 25.4f, SI},
    /*  2 */ {{"ft", "mm", "mm"}, 304.8f, 304.8f, SI},
    /*  3 */ {{"in2", "mm2", "mm2"}, 645.16f, 645.16f, SI},
    /*  4 */ {{"ft2", "m2", "m2"}, 0.09290304f, 0.09290304f, SI},
    /*  5 */ {{"lb", "kg", "kg"}, 0.4535924f, 0.4535924f, SI},
    /*  6 */ {{"in3", "mm3", "mm3"}, 16387.0f, 16387.0f, SI},
    /*  7 */ {{"ft3", "m3", "m3"}, 0.028316f, 0.028316f, SI},
    /*  8 */ {{"/in", "/mm", "/mm"}, 0.03937008f, 0.03937008f, SI},
    /*  9 */ {{"ft", "m", "m"}, 0.3048f, 0.3048f, SI},
    /* 10 */ {{"F", "C", "C"}, 0.5555555f, 0.5555555f, SI},
    /* 11 */ {{"F", "C", "C"}, 0.5555555f, 0.5555555f, SI},
    /* 12 */ {{"lb/h", "kg/s", "kg/h"}, 0.000126f, 0.453593f, US},
    /* 13 */ {{"Btu/lb", "kJ/kg", "kcal/kg"}, 2.326f, 0.5555555f, US},
    /* 14 */ {{"Btu/h", "W", "kcal/h"}, 0.2931f, 0.252f, SI},
    /* 15 */ {{"Btu/(lb*F)", "kJ/(kg*K)", "kcal/(kg*C)"}, 4.187f, 1.0f, US},
    /* 16 */ {{"ft/s", "m/s", "m/s"}, 0.3048f, 0.3048f, SI},
    /* 17 */ {{"lb/ft3", "kg/m3", "kg/m3"}, 16.02f, 16.02f, SI},
    /* 18 */ {{"cp", "mPa*s", "cp"}, 1.0f, 1.0f, SI},
    /* 19 */ {{"Btu/(ft*h*F)", "W/(m*K)", "kcal/(m*h*C)"}, 1.730735f, 1.49f, SI},
    /* 20 */ {{"lbf/ft", "N/m", "dynes/cm"}, 14.5939f, 14593.9f, fixed(1)},
    /* 21 */ {{"ft2*h*F/Btu", "m2*K/W", "m2*h*C/kcal"}, 0.1761184f, 0.204918f, SI},
    /* 22 */ {{"Btu/(ft2*h*F)", "W/(m2*K)", "kcal/(m2*h*C)"}, 5.678263f, 4.88f, SI},
    /* 23 */ {{"psi", "kPa", "bar"}, 6.894757f, 0.06894757f, fixed(3)},
    /* 24 */ {{"psia", "kPa", "bar"}, 6.894757f, 0.06894757f, US},
    /* 25 */ {{"psig", "kPa", "bar"}, 6.894757f, 0.06894757f, US},
    /* 26 */ {{"mm Hg", "kPa", "mm Hg"}, 0.1333224f, 1.0f, US},
    /* 27 */ {{"in H2O", "kPa", "mm H2O"}, 0.248843f, 25.4f, SI},
    /* 28 */ {{"psi", "N/mm2", "Kg/mm2"}, 0.006894757f, 0.0007030721f, SI},
    /* 29 */ {{"cm3/mol", "cm3/mol", "cm3/mol"}, 1.0f, 1.0f, US},
    /* 30 */ {{"lb/(ft*s2)", "kg/(m*s2)", "kg/(m*s2)"}, 1.488164f, 1.488164f, SI},
    /* 31 */ {{"F/psi", "C/kPa", "C/bar"}, 0.08057652f, 8.057652f, US},
    /* 32 */ {{"lbf*in", "N*m", "kgf*m"}, 0.001f, 0.001f, SI},
    /* 33 */ {{"lbf", "N", "kgf"}, 0.001f, 0.001f, SI},
    /* 34 */ {{"psi", "N/mm2", "kgf/mm2"}, 0.001f, 0.001f, SI},
    /* 35 */ {{"Btu/h/ft2", "W/m2", "kcal/h/m2"}, 3.154592f, 2.712507f, SI},
    /* 36 */ {{"psi", "kPa", "bar"}, 1000.0f, 1000.0f, SI},
    /* 37 */ {{"lbf/in", "N/mm  ", "kgf/mm"}, 0.1751268f, 0.01785803f, SI},
    /* 38 */ {{"R", "K", "K"}, 0.5555555f, 0.5555555f, SI},
    /* 39 */ {{"lbf*in", "N*mm", "kgf*mm"}, 1.0f, 1.0f, SI},
    /* 40 */ {{"hp", "kW", "kW"}, 0.7457f, 0.7457f, US},
    /* 41 */ {{"ft3/min", "m3/s", "m3/min"}, 0.0004719f, 0.0283168f, US},
    /* 42 */ {{"", "", ""}, 0.0f, 0.0f, SI},
    /* 43 */ {{"psi", "bar", "kg/cm2"}, 0.06894757f, 0.07030721f, SI},
    /* 44 */ {{"psia", "bar", "kg/cm2"}, 0.06894757f, 0.07030721f, SI},
    /* 45 */ {{"psig", "bar", "kg/cm2"}, 0.06894757f, 0.07030721f, SI},
    /* 46 */ {{"mm Hg", "mm Hg", "mm Hg"}, 1.0f, 1.0f, SI},
    /* 47 */ {{"in H2O", "mm H2O", "mm H2O"}, 25.4f, 25.4f, SI},
    /* 48 */ {{"psi", "N/mm2", "kg/mm2 "}, 0.006894757f, 0.0007030721f, SI},
    /* 49 */ {{"ksi", "MPa", "MPa"}, 6.894757f, 6.894757f, SI},
    /* 50 */ {{"lb/in3", "kg/m3", "kg/m3"}, 27679.90f, 27679.90f, SI},
    /* 51 */ {{"(Btu/ft3)**0.5", "(kJ/m3)**0.5", "(kJ/m3)**0.5"}, 6.1037292f, 6.1037292f, SI},
    /* 52 */ {{"F*ft", "C*m", "C*m"}, 0.169335f, 0.169335f, SI},
    /* 53 */ {{"in3/lbf", "mm3/N", "mm3/kgf"}, 3683.959f, 36127.29f, SI},
    /* 54 */ {{"ft2/lb", "m2/kg", "m2/kg"}, 0.204812f, 0.204812f, SI},
    /* 55 */ {{"lbf", "N", "kgf"}, 4.44822f, 0.453592f, SI},
    /* 56 */ {{"in4", "mm4", "mm4"}, 416231.4f, 416231.4f, SI},
}};

}  // namespace

const UnitRow* unit_row(int32_t code) {
    if (code < 1 || code > kUnitCodes) return nullptr;
    return &kUnits[static_cast<std::size_t>(code - 1)];
}

}  // namespace hx
