// The texts of the formatter's field kinds, placed at column 1 of a plain
// line built in a caller's buffer (unit 0, mode "5"). Expected texts are
// written from the field-code rules by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/engine_state.h"
#include "util/line_field_step.h"
#include "util/line_format.h"

namespace hx {
namespace {

class FieldTexts : public ::testing::Test {
  protected:
    void SetUp() override { reset_run_state(engine()); }
    void TearDown() override { reset_run_state(engine()); }

    // The field's text as it lands on the line, trailing blanks removed.
    static std::string shown(const Field& f, int32_t unit_system = 1, int32_t fractions = 0) {
        SET_LINE_UNITS(unit_system);
        PUT_LINE_MODE(fractions, "Y");
        std::string buf(80, '#');
        PUT_LINE_1(0, "5", buf, {f});
        while (!buf.empty() && buf.back() == ' ') buf.pop_back();
        return buf;
    }
};

struct RealCase {
    const char* code;
    float value;
    int32_t unit_system;
    const char* expected;
};

TEST_F(FieldTexts, RealsByDecimalsUnitSystemAndUnitCode) {
    const RealCase cases[] = {
        // "E00A8100": 8 decimals in US units, 1 in SI; unit code 00.
        {"E00A8100", 123.456f, 1, "123.456"},
        {"E00A8100", 123.456f, 2, "123.5"},
        {"E00A8100", 123.456f, 3, "123.5"},  // metric, unit code 00: the SI digit
        // Inches: 2.0 in = 50.8 mm, no decimals in SI.
        {"F00L2001", 2.0f, 1, "2.00"},
        {"F00L2001", 2.0f, 2, "51"},
        {"F00L2001", 2.0f, 3, "51"},  // metric decimals of code 1: the SI digit
        // Temperature (code 11) subtracts 32; a temperature difference (10)
        // does not.
        {"F00L2211", 212.0f, 2, "100.00"},
        {"F00L2210", 180.0f, 2, "100.00"},
        {"F00L2211", 212.0f, 1, "212.00"},
        // E drops trailing zeros and a bare point, F keeps its decimals.
        {"E00L3300", 2.5f, 1, "2.5"},
        {"E00L3300", 2.0f, 1, "2"},
        {"F00L3300", 2.5f, 1, "2.500"},
        // Decimals 8 keep at least one, 9 none.
        {"E00L8800", 12.0f, 1, "12.0"},
        {"E00L8800", 12.125f, 1, "12.125"},
        {"E00L9900", 12.0f, 1, "12"},
        // 12.00001f is 12.0000095...: the fraction's first four digits are
        // 0000 (95 + 500 of the rounding), so 8 leaves "12.0".
        {"E00L8800", 12.00001f, 1, "12.0"},
        // Seven decimals: F keeps all seven, E drops the zeros and the point.
        {"F00L7700", 0.5f, 1, "0.5000000"},
        {"E00L7700", 3.0f, 1, "3"},
        // Past 2^53 the whole digits are those of the exact value: 1e17f is
        // 99999998430674944; G shows it as E (zeros and point dropped), H
        // as F (two decimals kept).
        {"G00L2200", 1e17f, 1, "99999998430674944"},
        {"H00L2200", 1e17f, 1, "99999998430674944.00"},
        {"F00L9900", 12.5f, 1, "12.5"},
        // Rounding half away from zero, carry into the integer part, "-0".
        {"F00L2200", -0.25f, 1, "-0.25"},
        {"F00L2200", -0.004f, 1, "-0.00"},
        {"F00L2200", 0.996f, 1, "1.00"},
        {"F00L2200", -0.996f, 1, "-1.00"},
        {"F00L0000", 2.5f, 1, "3"},
        {"F00L0000", -2.5f, 1, "-3"},
        {"E00L0000", -0.4f, 1, "-0"},
        // Magnitudes of 1e8 and more: exponent form, 11 characters.
        {"E00L2200", 123456789.0f, 1, " 0.1235E+09"},
        {"F00L2200", -123456789.0f, 1, "-0.1235E+09"},
        {"E00L2200", 999960000.0f, 1, " 0.1000E+10"},  // 0.99996 rounds up a place
        // G never takes the exponent form (single precision holds 123456792).
        {"G00L2200", 123456789.0f, 1, "123456792"},
        {"H00L1100", 123456789.0f, 1, "123456792.0"},
        // Metric decimals by the unit code: code 23 fixes 3, code 24 the US digit.
        {"F00L1523", 100.0f, 3, "6.895"},
        {"F00L1524", 100.0f, 3, "6.9"},
        // Pressure in bar (metric) and kPa (SI).
        {"F00L1143", 150.0f, 2, "10.3"},
        {"F00L1125", 150.0f, 2, "1034.2"},
        // A unit code outside 1..56 converts nothing.
        {"F00L2299", 3.0f, 2, "3.00"},
        // An unknown unit system shows US customary values.
        {"F00L2001", 2.0f, 7, "2.00"},
    };
    for (const RealCase& c : cases)
        EXPECT_EQ(shown(Field(c.code, c.value), c.unit_system), c.expected)
            << c.code << " " << c.value << " in unit system " << c.unit_system;
}

TEST_F(FieldTexts, DoublePrecisionAndIntegerValuesOfRealKinds) {
    EXPECT_EQ(shown(Field("P00L4400", 1234567890.125)), "1234567890.1250");
    EXPECT_EQ(shown(Field("P00L2200", 0.125)), "0.13");
    EXPECT_EQ(shown(Field("E00L2200", 7)), "7");       // an integer given to a real kind
    EXPECT_EQ(shown(Field("F00L2200", 0.5)), "0.50");  // a double given to F
}

TEST_F(FieldTexts, InchFractions) {
    struct Case {
        const char* code;
        float value;
        int32_t system, option;
        const char* expected;
    } cases[] = {
        {"Y00L4000", 12.25f, 1, 2, "12-1/4"},
        {"Y00L4000", 0.5f, 1, 2, "1/2"},
        {"Y00L4000", -0.5f, 1, 2, "-1/2"},
        {"Y00L4000", -2.25f, 1, 2, "-2-1/4"},
        {"Y00L4000", 3.0f, 1, 2, "3"},
        {"Y00L4000", 0.03125f, 1, 2, "1/32"},
        {"Y00L4000", 1.96875f, 1, 2, "1-31/32"},
        {"Y00L4000", 2.99f, 1, 2, "3"},  // 63/64 or more: the next whole inch
        {"Y00L4000", 0.0f, 1, 2, "0"},
        {"Y00L0000", 12.6f, 1, 2, "13"},       // character 5 "0": no fraction
        {"Y00L2200", 12.25f, 1, 0, "12.25"},   // no fraction option: as F
        {"Y00L2201", 12.25f, 2, 2, "311.15"},  // SI: as F, converted
    };
    for (const Case& c : cases)
        EXPECT_EQ(shown(Field(c.code, c.value), c.system, c.option), c.expected)
            << c.code << " " << c.value;
}

TEST_F(FieldTexts, IntegersAndMoney) {
    EXPECT_EQ(shown(Field("N00L05", -42)), "-00042");
    EXPECT_EQ(shown(Field("N00L02", 1234)), "34");  // the last w digits
    EXPECT_EQ(shown(Field("N00L01", 7)), "7");
    EXPECT_EQ(shown(Field("I00L", -42)), "-42");
    EXPECT_EQ(shown(Field("I00L", int64_t{0x100000005})), "5");  // the low 32 bits
    EXPECT_EQ(shown(Field("I00L", 2.9f)), "2");                  // a real: truncated
    EXPECT_EQ(shown(Field("M00L", 123456789)), "1,234,567.89");
    EXPECT_EQ(shown(Field("M00L", 5)), ".05");
    EXPECT_EQ(shown(Field("M00L", -123456)), "-1,234.56");
    EXPECT_EQ(shown(Field("M00L", -12345678)), "-123,456.78");
    EXPECT_EQ(shown(Field("M00L", 100000)), "1,000.00");
}

TEST_F(FieldTexts, TextsRunsAndUnitNames) {
    EXPECT_EQ(shown(Field("S00L01-")), "-");
    EXPECT_EQ(shown(Field("S00L10-")), "----------");
    EXPECT_EQ(shown(Field("S00L00-")), "-");
    EXPECT_EQ(shown(Field("D00L28"), 1), "psi");
    EXPECT_EQ(shown(Field("D00L28"), 2), "N/mm2");
    EXPECT_EQ(shown(Field("D00L28"), 3), "Kg/mm2");
    EXPECT_EQ(shown(Field("D00L56"), 2), "mm4");
    EXPECT_EQ(shown(Field("D00L42"), 2), "");  // code 42 has no name
    EXPECT_EQ(shown(Field("D00L57"), 2), "");
    EXPECT_EQ(shown(Field("W00L24", "ABC   ")), "ABC");
    EXPECT_EQ(shown(Field("W00L02", "ABC")), "AB");
    EXPECT_EQ(shown(Field("W00L80", "AB")), "AB");  // wider than the text: nothing more
    EXPECT_EQ(shown(Field("C00L00", "AB  CD")), "AB");
    EXPECT_EQ(shown(Field("C00L00", "ABC")), "ABC");
    EXPECT_EQ(shown(Field("C01L22", "+++ Tracing option on +++")), "+++ Tracing option on");
    EXPECT_EQ(shown(Field("C00L05", "10-6/")), "10-6/");
}

// The unit system and the fraction option stay until set again.
TEST_F(FieldTexts, ModeSettingsStay) {
    SET_LINE_UNITS(2);
    std::string buf(80, ' ');
    PUT_LINE_1(0, "5", buf, {Field("D00L01")});
    EXPECT_EQ(buf.substr(0, 3), "mm ");
    PUT_LINE_1(0, "5", buf, {Field("D00L01")});
    EXPECT_EQ(buf.substr(0, 3), "mm ");
    SET_LINE_UNITS(0);  // below 1: US customary
    PUT_LINE_1(0, "5", buf, {Field("D00L01")});
    EXPECT_EQ(buf.substr(0, 3), "in ");
}

// The typed field steps of a page builder against the step that takes the
// value as a FieldValue: every field kind, placed at the end of a form
// record or at its own column, with reals, texts and no value, in each unit
// system and with inch fractions, give the same form record, line state and
// count of values that were no finite number.
TEST_F(FieldTexts, TypedStepsBuildTheFormRecordOfTheVariantStep) {
    const std::string_view codes[] = {"E00A2400", "F00L0300", "G10L2200", "H40R1144", "Y00A4411",
                                      "Y00L0000", "P00L3300", "E20C1111", "I00L",     "N00L04",
                                      "M00L",     "W00L01",   "W00L05",   "C00L06",   "C00L00",
                                      "S00L05*",  "B03",      "D00L43",   "D00L11",   "D00L",
                                      "X00L01",   "",         "E",        "F00L3311", "E0"};
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float reals[] = {0.0f,    -0.0f, 0.5f,    -2.75f,   1234.5678f, 12.25f,
                           9.9996f, 1e9f,  -4.5e9f, 3.25e-3f, nan};
    const std::string_view texts[] = {
        "",    " ",    "-",           "*",
        "Deg", "A  B", "trailing   ", "a text longer than the widths of the codes above"};
    // One form record of the fields of `code`, by the typed steps or not.
    auto record = [&](std::string_view code, int32_t units, int32_t fractions, bool typed) {
        reset_run_state(engine());
        SET_LINE_UNITS(units);
        PUT_LINE_MODE(fractions, "Y");
        std::vector<char> buffer(2000, ' ');
        PUT_LINE_MODE(kFormUnit, "5", buffer);
        for (const float x : reals) {
            if (typed)
                line_field_step(code, x, buffer);
            else
                PUT_LINE_FIELD(1, code, FieldValue(x), buffer);
        }
        for (const std::string_view t : texts) {
            if (typed)
                line_field_step(code, t, buffer);
            else
                PUT_LINE_FIELD(1, code, FieldValue(t), buffer);
        }
        if (typed) {
            line_field_step(code, buffer);
            line_field_step("Z", buffer);
        } else {
            PUT_LINE_FIELD(1, code, FieldValue{}, buffer);
            PUT_LINE_FIELD(1, "Z", FieldValue{}, buffer);
        }
        const LINE_FORMAT_STATE& s = engine().line_format;
        return std::tuple{buffer, std::string(s.line.view()), s.end_column, s.non_finite_values};
    };
    for (const std::string_view code : codes)
        for (const int32_t units : {1, 2, 3})
            for (const int32_t fractions : {0, 2})
                EXPECT_EQ(record(code, units, fractions, true),
                          record(code, units, fractions, false))
                    << code << " " << units << " " << fractions;
}

}  // namespace
}  // namespace hx
