#include "host/unit_factor_table.h"

#include "util/pi.h"

namespace hx {

namespace {

// The factors as the input services store them, from the SI base unit into
// the unit of each set. Kinds without a comment carry no named conversion.
// clang-format off
constexpr UnitFactorRow kRows[] = {
    {1, 39.37008f, 1000.0f, 1000.0f},  // length: m to in / mm / mm
    {2, 3.28084f, 1000.0f, 1000.0f},  // length: m to ft / mm / mm
    {3, 1550.003f, 1000000.0f, 1000000.0f},  // area: m2 to in2 / mm2 / mm2
    {4, 10.76391f, 1.0f, 1.0f},  // area: m2 to ft2 / m2 / m2
    {5, 2.2046225f, 1.0f, 1.0f},  // mass: kg to lb / kg / kg
    {6, 61023.61f, 1000000000.0f, 1000000000.0f},  // volume: m3 to in3 / mm3 / mm3
    {7, 35.314663f, 1.0f, 1.0f},  // volume: m3 to ft3 / m3 / m3
    {8, 0.0254f, 1.0f, 1.0f},  // per length: 1/m to 1/in / 1/m / 1/m
    {9, 3.28084f, 1.0f, 1.0f},  // length: m to ft / m / m
    {10, -459.67f, -273.15f, -273.15f},  // temperature offsets (added for kinds 11 and 83)
    {11, 1.8f, 1.0f, 1.0f},  // temperature: K to degF / degC / degC (with row 10)
    {12, 7936.508f, 1.0f, 3600.0f},  // mass flow: kg/s to lb/h / kg/s / kg/h
    {13, 0.00042992263f, 0.001f, 0.0002388459f},  // specific enthalpy: J/kg to Btu/lb / kJ/kg / kcal/kg
    {14, 3.4121413f, 0.001f, 0.8598452f},  // heat flow: W to Btu/h / kW / kcal/h
    {15, 0.0002388459f, 0.001f, 0.0002388459f},  // specific heat: J/(kg*K) to Btu/(lb*degF) / kJ/(kg*K) / kcal/(kg*degC)
    {16, 3.28084f, 1.0f, 1.0f},  // velocity: m/s to ft/s / m/s / m/s
    {17, 0.062427975f, 1.0f, 1.0f},  // density: kg/m3 to lb/ft3 / kg/m3 / kg/m3
    {18, 1000.0f, 1000.0f, 1000.0f},  // viscosity: Pa*s to cP / mPa*s / cP
    {19, 0.5777892f, 1.0f, 0.860906f},  // thermal conductivity: W/(m*K) to Btu/(h*ft*degF) / W/(m*K) / kcal/(h*m*degC)
    {20, 0.06852178f, 1.0f, 1000.0f},  // surface tension: N/m to lbf/ft / N/m / dyn/cm
    {21, 5.6779985f, 1.0f, 1.1639432f},  // fouling resistance: m2*K/W to h*ft2*degF/Btu / m2*K/W / h*m2*degC/kcal
    {22, 0.17611016f, 1.0f, 0.8598452f},  // heat transfer coefficient: W/(m2*K) to Btu/(h*ft2*degF) / W/(m2*K) / kcal/(h*m2*degC)
    {23, 0.00014503763f, 0.001f, 1e-05f},  // pressure: Pa to psi / kPa / bar
    {24, 0.00014503763f, 0.001f, 1e-05f},  // pressure: Pa to psi / kPa / bar
    {25, 0.00014503763f, 0.001f, 1e-05f},  // pressure: Pa to psi / kPa / bar
    {26, 0.007500638f, 0.001f, 0.0075005274f},  // pressure: Pa to mmHg / kPa / mmHg
    {27, 0.004014742f, 1e-06f, 0.10197322f},  // pressure: Pa to inH2O / MPa / mmH2O
    {28, 0.00014503763f, 1e-06f, 1.0197162e-07f},  // stress: Pa to psi / MPa / kgf/mm2
    {29, 1000000.0f, 1000000.0f, 1000000.0f},
    {30, 0.6719708f, 1.0f, 1.0f},  // viscosity: Pa*s to lb/(ft*s) / Pa*s / Pa*s
    {31, 1.0f, 1.0f, 1.0f},  // no conversion
    {32, 8.850733f, 1.0f, 0.10196798f},  // moment: N*m to lbf*in / N*m / kgf*m
    {33, 0.22480902f, 1.0f, 0.10196798f},  // force: N to lbf / N / kgf
    {34, 0.00014503763f, 1e-06f, 1.0197162e-07f},  // stress: Pa to psi / MPa / kgf/mm2
    {35, 0.3169982f, 0.001f, 0.8598452f},  // heat flux: W/m2 to Btu/(h*ft2) / kW/m2 / kcal/(h*m2)
    {36, 0.00014503763f, 0.001f, 1e-05f},  // pressure: Pa to psi / kPa / bar
    {37, 0.0057101483f, 0.001f, 0.000101967984f},  // force per length: N/m to lbf/in / N/mm / kgf/mm
    {38, 1.8f, 1.0f, 1.0f},  // temperature difference: K to degF / K / K
    {39, 8.850733f, 1000.0f, 101.96798f},  // moment: N*m to lbf*in / N*mm / kgf*mm
    {40, 0.0013410219f, 0.001f, 0.001f},  // power: W to hp / kW / kW
    {41, 2118.8801f, 1.0f, 60.0f},  // volume flow: m3/s to ft3/min / m3/s / m3/min
    {42, 0.4535f, 1.0f, 1.0f},
    {43, 0.00014503763f, 1e-05f, 1.0197162e-07f},  // pressure: Pa to psi / bar / kgf/mm2
    {44, 0.00014503763f, 1e-05f, 1.0197162e-07f},  // pressure: Pa to psi / bar / kgf/mm2
    {45, 0.00014503763f, 1e-05f, 1.0197162e-07f},  // pressure: Pa to psi / bar / kgf/mm2
    {46, 0.007500638f, 0.007500638f, 0.007500638f},  // pressure: Pa to mmHg in every set
    {47, 0.004014631f, 0.1019716f, 0.1019716f},  // pressure: Pa to inH2O / mmH2O / mmH2O
    {48, 0.00014503763f, 1e-06f, 1.0197162e-07f},  // stress: Pa to psi / MPa / kgf/mm2
    {49, 1.4503763e-07f, 1e-06f, 1.0197162e-07f},  // modulus: Pa to ksi / MPa / kgf/mm2
    {50, 3.6127298e-05f, 1.0f, 1.0f},  // density: kg/m3 to lb/in3 / kg/m3 / kg/m3
    {51, 737.46313f, 1.0f, 1.0f},
    {52, 0.0005266f, 0.001f, 0.0002388459f},
    {53, 1550.003f, 1000000.0f, 1000000.0f},  // area: m2 to in2 / mm2 / mm2
    {54, 0.0f, 0.0f, 0.0f},  // every factor 0
    {55, 0.22480902f, 1.0f, 0.10196798f},  // force: N to lbf / N / kgf
    {58, 0.00014503763f, 0.001f, 0.001f},  // pressure: Pa to psi / kPa / kPa
    {59, 2.2369363f, 3.6f, 3.6f},  // speed: m/s to mph / km/h / km/h
    {60, 1.0f, 1.0f, 1.0f},
    {61, 1.0f, 1.0f, 1.0f},
    {62, 0.0005266f, 0.001f, 0.2388459f},
    {63, 12.0f, 1000.0f, 1000.0f},
    {64, kDegreesPerRadian4, kDegreesPerRadian4, kDegreesPerRadian4},  // angle: rad to degrees
    {65, 0.00027777778f, 0.00027777778f, 0.00027777778f},  // time: s to h
    {66, 38759.69f, 1.0f, 1.0f},
    {67, 2419.5317f, 3600.0f, 60.0f},
    {68, 0.22480902f, 1.0f, 0.10196798f},  // force: N to lbf / N / kgf
    {69, 0.00014503763f, 1e-06f, 1.0197162e-07f},  // stress: Pa to psi / MPa / kgf/mm2
    {70, 1.0f, 1.0f, 1.0f},
    {71, 8.850341f, 1.0f, 0.10177892f},
    {72, 1550.003f, 1000000.0f, 1000000.0f},  // area: m2 to in2 / mm2 / mm2
    {73, 2.2369363f, 3.6f, 3.6f},  // speed: m/s to mph / km/h / km/h
    {74, 0.0254f, 0.001f, 0.001f},
    {75, 1.0f, 1.0f, 1.0f},
    {76, 0.6905295f, 1.0f, 1.0f},
    {77, 39.37008f, 1000.0f, 1000.0f},  // length: m to in / mm / mm
    {78, 7936.508f, 1.0f, 3600.0f},  // mass flow: kg/s to lb/h / kg/s / kg/h
    {79, 10.76391f, 1.0f, 1.0f},  // area: m2 to ft2 / m2 / m2
    {80, 0.00014503763f, 1.0f, 0.10196798f},  // pressure: Pa to psi / Pa / kgf/m2
    {81, 0.096622f, 0.001f, 0.8598452f},
    {82, 1.8956339f, 0.001f, 0.8598452f},  // W/K to Btu/(h*degF) / kW/K / kcal/(h*degC)
    {83, 1.8f, 1.0f, 1.0f},  // temperature: K to degF / degC / degC (with row 10)
    {84, 16.01846f, 1.0f, 1000.0f},  // specific volume: m3/kg to ft3/lb / m3/kg / L/kg
    {85, 1.0f, 1.0f, 1.0f},
    {86, 4.4207503e-05f, 1e-05f, 1e-05f},
    {87, 0.0005777892f, 0.001f, 0.000860906f},
};
// clang-format on

const UnitFactorRow* find_row(int kind) {
    for (const UnitFactorRow& r : kRows)
        if (r.kind == kind) return &r;
    return nullptr;
}

}  // namespace

std::span<const UnitFactorRow> unit_factor_rows() {
    return kRows;
}

float unit_factor(int kind, int set) {
    if (set < 1 || set > 3) return 0.0f;
    const UnitFactorRow* r = find_row(kind);
    return r ? r->set[set - 1] : 0.0f;
}

float base_to_set_units(float v, int kind, int set) {
    if (kind < 1 || kind > 87 || set < 1 || set > 3) return v;
    const float scaled = v * unit_factor(kind, set);
    if (!is_temperature_kind(kind)) return scaled;
    return scaled + unit_factor(kTemperatureOffsetRow, set);
}

const char* unit_name(int kind, int set) {
    struct Named {
        int kind;
        const char* name[3];
    };
    static constexpr Named kNames[] = {
        {1, {"in", "mm", "mm"}},         {11, {"F", "C", "C"}},         {33, {"lbf", "N", "kgf"}},
        {43, {"psi", "bar", "kgf/mm2"}}, {59, {"mph", "km/h", "km/h"}}, {64, {"deg", "deg", "deg"}},
    };
    if (set < 1 || set > 3) return "";
    for (const Named& n : kNames)
        if (n.kind == kind) return n.name[set - 1];
    return "";
}

float set_to_base_units(float v, int kind, int set) {
    if (kind < 1 || kind > 87 || set < 1 || set > 3) return v;
    const float f = unit_factor(kind, set);
    if (f == 0.0f) return v;
    if (!is_temperature_kind(kind)) return v / f;
    const float shifted = v - unit_factor(kTemperatureOffsetRow, set);
    return shifted / f;
}

}  // namespace hx
