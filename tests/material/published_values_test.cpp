// The shipped material data against published values, through the engine's
// material property fetch, by both material routes (the ASME library
// stand-in and the local material files) and in US and SI units.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "material/mat_prop.h"
#include "material/material_data.h"
#include "material/material_fixture.h"

namespace hx {
namespace {

class ShippedData : public test::MaterialFixture {
  protected:
    void SetUp() override {
        MaterialFixture::SetUp();
        engine().paths.program_folder = HX_PROGRAM_DIR;
    }
    float fetch(int64_t kind, float code, float t) {
        float tt = t;
        B_GET_MAT_PROP(kind, code, tt, 0.0f, 0.0f);
        return word(1);
    }
    // Both routes; the fetch's answer of each, which must agree.
    float both_routes(int64_t kind, float code, float t) {
        use_library(true);
        const float lib = fetch(kind, code, t);
        use_library(false);
        const float loc = fetch(kind, code, t);
        EXPECT_EQ(lib, loc) << "kind " << kind << " code " << code << " at " << t;
        return loc;
    }
};

constexpr float kKsiToMpa = 6.89476f;

float f_to_c(float f) {
    return (f - 32.0f) / 1.8f;
}

struct Published {
    float code;
    float temperature_f;
    float allowable_ksi;
    const char* source;
};

// ASME II-D Table 1A (SA-516 70, SA-179) and Table 3 (SA-193 B7).
constexpr Published kAllowable[] = {
    {1109, 300, 20.0f, "Table 1A, SA-516 70 plate"},
    {1109, 650, 18.8f, "Table 1A, SA-516 70 plate"},
    {1403, 400, 13.4f, "Table 1A, SA-179 seamless tube"},
    {1159, 500, 25.0f, "Table 3, SA-193 B7 up to 2-1/2 in"},
};

TEST_F(ShippedData, AllowableStressesAreThePublishedValuesInUsUnits) {
    for (const Published& p : kAllowable)
        EXPECT_NEAR(both_routes(5, p.code, p.temperature_f), p.allowable_ksi * 1000.0f,
                    p.allowable_ksi * 1000.0f * 1e-5f)
            << p.source << " at " << p.temperature_f << " F";
}

// The same in SI units: the temperature in C, the stress in MPa (the
// published ksi times 6.89476).
TEST_F(ShippedData, AllowableStressesAreThePublishedValuesInSiUnits) {
    set_units(2);
    for (const Published& p : kAllowable)
        EXPECT_NEAR(both_routes(5, p.code, f_to_c(p.temperature_f)), p.allowable_ksi * kKsiToMpa,
                    p.allowable_ksi * kKsiToMpa * 1e-4f)
            << p.source << " at " << p.temperature_f << " F";
}

// Every property the shipped records hold agrees between the two routes, in
// every unit system, over a range of temperatures, word by word.
TEST_F(ShippedData, BothRoutesGiveTheSameNumbersForEveryMaterial) {
    const int codes[] = {1105, 1107, 1109, 1123, 1124, 1159, 1160, 1246, 1264, 1289,
                         1320, 1322, 1403, 1901, 1902, 1903, 1904, 1905, 1906, 1907};
    const int properties[] = {1, 31, 61, 81, 91, 111, 112, 114, 121, 146, 181, 206, 231, 281};
    for (int units = 1; units <= 3; ++units) {
        for (int code : codes) {
            for (int p : properties) {
                for (float t : {-50.0f, 70.0f, 212.5f, 400.0f, 650.0f, 1010.0f, 1600.0f}) {
                    std::array<float, 30> a{}, b{};
                    FixedText<80> ta, tb;
                    int64_t sa = -1, sb = -1;
                    use_library(true);
                    MATERIAL_DATA(p, 0, units, 0, 1, code, t, a, sa, ta);
                    use_library(false);
                    MATERIAL_DATA(p, 0, units, 0, 1, code, t, b, sb, tb);
                    EXPECT_EQ(sa, sb) << code << " p " << p << " t " << t << " units " << units;
                    EXPECT_EQ(a, b) << code << " p " << p << " t " << t << " units " << units;
                    EXPECT_EQ(ta, tb) << code << " p " << p;
                }
            }
        }
    }
}

// Room-temperature allowable stress against the strengths of the same
// record: Table 1A takes min(SMTS / 3.5, 2/3 SMYS), Table 3 for ferritic
// bolting min(SMTS / 5, SMYS / 4), each rounded to 0.1 ksi.
TEST_F(ShippedData, RoomTemperatureAllowablesFollowFromTheStrengths) {
    struct Rule {
        int code;
        bool bolting;
    };
    const Rule rules[] = {{1105, false}, {1107, false}, {1109, false}, {1123, false}, {1124, false},
                          {1264, false}, {1289, false}, {1403, false}, {1901, false}, {1902, false},
                          {1903, false}, {1904, false}, {1905, false}, {1906, false}, {1907, false},
                          {1159, true},  {1160, true},  {1246, true}};
    for (const Rule& r : rules) {
        const float s = fetch(5, r.code, 70.0f) / 1000.0f;
        fetch(1, r.code, 70.0f);
        const float su = word(21) / 1000.0f, sy = word(20) / 1000.0f;
        const float expected =
            r.bolting ? std::min(su / 5.0f, sy / 4.0f) : std::min(su / 3.5f, 2.0f * sy / 3.0f);
        EXPECT_NEAR(s, expected, 0.051f) << r.code;
    }
}

// Yield strength at temperature from Table Y-1 (2025, metric): the fetch
// that the UHX-13 limits (SPS = max(3S, 2Sy)) and the allowable nozzle loads
// by curves take. SA-516 70 (1109), line 5/2: 246 MPa at 65 C, 239 at 100 C,
// 235 at 125 C, 232 at 150 C. The record holds them in ksi on the F grid,
// interpolated in C and kept to 0.01 ksi:
//   150 F = 65.56 C: 246 - 7 (0.56/35) = 245.89 MPa = 35.66 ksi;
//   250 F = 121.11 C: 239 - 4 (21.11/25) = 235.62 MPa = 34.17 ksi;
//   300 F = 148.89 C: 235 - 3 (23.89/25) = 232.13 MPa = 33.67 ksi;
// at 275 F the fetch interpolates the record: (34.17 + 33.67)/2 = 33.92 ksi.
// A line whose Y-1 line is not carried (SA-516 65, 11021) has its specified
// minimum yield at room temperature only, so there is no yield at 300 F.
TEST_F(ShippedData, YieldStrengthAtTemperatureFromTableY1) {
    EXPECT_NEAR(fetch(6, 1109, 150.0f), 35660.0f, 0.5f);
    EXPECT_NEAR(fetch(6, 1109, 250.0f), 34170.0f, 0.5f);
    EXPECT_NEAR(fetch(6, 1109, 300.0f), 33670.0f, 0.5f);
    EXPECT_NEAR(fetch(6, 1109, 275.0f), 33920.0f, 0.5f);
    EXPECT_NEAR(fetch(6, 11021, 70.0f), 35000.0f, 0.5f);  // SMYS of SA-516 65
}

// The same rule over every Table 1A line carried (the file names of the
// sources give the codes): S at room temperature = min(SMTS / 3.5,
// 2/3 SMYS), times 0.85 on a welded line of note G24, rounded to 0.1 ksi.
// SA-333 6 welded pipe (11016, a line not permitted for VIII-1) is printed
// at 0.85 x 17.1 = 14.6 ksi although note G24 is not among its notes; it
// is checked with the factor.
TEST_F(ShippedData, EveryTable1ALineFollowsFromItsStrengths) {
    A(30, 8) = 2025;  // a code edition: the fetch serves the table notes
    int checked = 0;
    for (const auto& e :
         std::filesystem::directory_iterator(std::string(HX_SOURCE_DIR) + "/data/materials")) {
        const std::string name = e.path().filename().string();
        if (e.path().extension() != ".mat" || name.compare(0, 2, "11") != 0 || name[5] != '_')
            continue;
        const float code = std::stof(name.substr(0, 5));
        const float s = fetch(5, code, 70.0f) / 1000.0f;
        fetch(1, code, 70.0f);
        const float su = word(21) / 1000.0f, sy = word(20) / 1000.0f;
        float t = 70.0f;
        B_GET_MAT_PROP(15, code, t, 0, 0);
        const bool welded =
            engine().material.result_name.view().find("G24") != std::string_view::npos ||
            code == 11016.0f;
        const float expected = std::min(su / 3.5f, 2.0f * sy / 3.0f) * (welded ? 0.85f : 1.0f);
        EXPECT_NEAR(s, expected, 0.051f) << name;
        ++checked;
    }
    EXPECT_EQ(checked, 162);  // the 176 lines less the 14 that keep an older code
}

// Second tables: the customary strengths against the metric tables.
// Table U (metric, 2025): SA-516 70 483 MPa, SA-179 324 MPa, SA-240 304
// 517 MPa at 40 C; Table Y-1 (metric): SA-193 B7 up to 64 mm 724 MPa.
TEST_F(ShippedData, RoomTemperatureStrengthsAgreeWithTheMetricTables) {
    set_units(2);
    const struct {
        int code;
        int word;
        float mpa;
    } checks[] = {{1109, 21, 483}, {1403, 21, 324}, {1123, 21, 517}, {1159, 20, 724}};
    for (const auto& c : checks) {
        fetch(1, c.code, 20.0f);
        EXPECT_NEAR(word(c.word), c.mpa, c.mpa * 0.002f) << c.code;
    }
}

// Identification words as published (Table 5A, B31.3 A-1C).
TEST_F(ShippedData, HeaderWordsCarryTheIdentification) {
    fetch(1, 1109, 70.0f);
    EXPECT_EQ(word(16), 100.0f);  // P-No. 1
    EXPECT_EQ(word(17), 2.0f);    // Group 2
    EXPECT_EQ(word(4), 51.0f);    // plate
    EXPECT_EQ(word(5), 1.0f);     // carbon steel
    EXPECT_EQ(word(18), 102.0f);  // CS-2
    EXPECT_EQ(word(30), 1000.0f);
    float t = 70.0f;
    B_GET_MAT_PROP(17, 1109, t, 0, 0);
    EXPECT_TRUE(engine().material.result_name.starts_with("K02700"));
    B_GET_MAT_PROP(14, 1123, t, 0, 0);
    EXPECT_TRUE(engine().material.result_name.starts_with("HA-1"));
    B_GET_MAT_PROP(3, 1403, t, 0, 0);
    EXPECT_TRUE(engine().material.result_name.equals("SA-179 Smls. tube"));
    // The modulus of carbon steel at 300 F (TM-1: 28.3 x 10^6 psi) and the
    // expansion at 500 F (TE-1 Group 1: 7.3 x 10^-6 /F).
    EXPECT_NEAR(fetch(8, 1109, 300.0f), 28.3f, 1e-5f);
    EXPECT_NEAR(fetch(7, 1109, 500.0f), 7.3f, 1e-5f);
    // Gasket 1320: m 3.0, y 10000 psi (kind 2).
    B_GET_MAT_PROP(2, 1320, t, 0, 0);
    EXPECT_EQ(word(1), 3.0f);
    EXPECT_EQ(word(2), 10000.0f);
}

// A code the rules name without data here is not found: error 108, 0.
TEST_F(ShippedData, CodesWithoutDataAreNotFound) {
    for (float code : {1104.0f, 2203.0f, 3021.0f, 24000.0f}) {
        engine().messages = MESSAGE_MEMORY{};
        for (bool library : {true, false}) {
            use_library(library);
            EXPECT_EQ(fetch(1, code, 70.0f), 0.0f) << code;
            EXPECT_TRUE(emitted(108, 5)) << code;
        }
    }
}

}  // namespace
}  // namespace hx
