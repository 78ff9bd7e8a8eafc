// Values of a material record in the wanted units: unit factors, header,
// texts and the interpolation in the temperature tables.
#include "material/material_values.h"

#include <gtest/gtest.h>

#include <array>

#include "material/material_fixture.h"

namespace hx {
namespace {

using test::make_record;
using test::set_table;
using test::set_text;

struct Served {
    int64_t status = 0;
    std::array<float, 30> w{};
    FixedText<80> text;
};

Served serve(const MaterialRecord& r, int property, float t, int64_t wanted = 1, int64_t mode = 0,
             int64_t selector = 0) {
    Served s;
    MaterialRequest q;
    q.property = property;
    q.temperature = t;
    q.wanted = wanted;
    q.mode = mode;
    q.selector = selector;
    s.status = serve_material_request(r, q, s.w, s.text);
    return s;
}

// The worked example of the gap rule: values 20, 18, 0, 15, 14 at 200, 250,
// 300, 350, 400; at 280 the 0 at 300 is a gap, so the interpolation runs
// between 18 at 250 and 15 at 350: 18 - 3 x 30 / 100 = 17.1 (ksi).
TEST(MaterialTables, AZeroValueIsAGapBridgedByItsNeighbours) {
    MaterialRecord r = make_record(1001);
    set_table(r, 146, 100, 200, 50, 400, {20, 18, 0, 15, 14});
    const Served s = serve(r, 146, 280.0f);
    EXPECT_EQ(s.status, 0);
    EXPECT_NEAR(s.w[0], 17100.0f, 0.05f);  // ksi served in psi
}

TEST(MaterialTables, TheFirstValueServesEveryTemperatureUpToT1) {
    MaterialRecord r = make_record(1001);
    set_table(r, 146, -20, 100, 50, 300, {20, 19, 18, 17, 16});
    EXPECT_EQ(serve(r, 146, -50.0f).w[0], 20000.0f);
    EXPECT_EQ(serve(r, 146, 100.0f).w[0], 20000.0f);
    // On a grid point the upper value of the interval is served.
    EXPECT_NEAR(serve(r, 146, 200.0f).w[0], 18000.0f, 0.01f);
    EXPECT_NEAR(serve(r, 146, 225.0f).w[0], 17500.0f, 0.01f);
}

// An allowable stress (also yield and tensile strength) above Tmax is 0
// with status 1; another table serves its value at Tmax with status 1.
TEST(MaterialTables, AboveTmaxStressesAreZeroAndOtherTablesStopAtTmax) {
    MaterialRecord r = make_record(1001);
    // 100 to 550 F: 20; 600 F: 19.4; 650 F: 18.8 (SA-516 70, Table 1A).
    set_table(r, 146, -20, 100, 50, 650, {20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 19.4f, 18.8f});
    set_table(r, 231, 70, 100, 100, 650, {29.4f, 28.8f, 28.3f, 27.9f, 27.3f, 26.5f, 26.0f});
    const Served a = serve(r, 146, 700.0f);
    EXPECT_EQ(a.status, 1);
    EXPECT_EQ(a.w[0], 0.0f);
    const Served e = serve(r, 231, 700.0f);
    EXPECT_EQ(e.status, 1);
    EXPECT_NEAR(e.w[0], 26.25f, 1e-5f);  // half way from 26.5 at 600 to 26.0 at 700
    // Mode 4: no cut-off, the allowable stress stops at Tmax too.
    EXPECT_NEAR(serve(r, 146, 700.0f, 1, 4).w[0], 18800.0f, 0.05f);
}

TEST(MaterialTables, ATableWithoutAValueOnOneSideHasNoAnswer) {
    MaterialRecord r = make_record(1001);
    set_table(r, 206, 70, 100, 50, 300, {6.5f, 6.6f, 0, 0, 0});  // Tmax beyond the values
    const Served s = serve(r, 206, 250.0f);
    EXPECT_EQ(s.status, 1);
    EXPECT_EQ(s.w[0], 0.0f);
    MaterialRecord z = make_record(1001);
    set_table(z, 206, 70, 100, 0, 300, {6.5f});  // a step of 0
    EXPECT_EQ(serve(z, 206, 250.0f).status, 1);
}

// A US record asked in SI: 30 ksi is 206.84 MPa; a tensile strength of 60
// ksi at 500 F asked at 260 C (= 500 F) is the value at 500 F.
TEST(MaterialUnits, AUsRecordIsServedInSiUnits) {
    MaterialRecord r = make_record(1001);
    r.set_word(20, 30.0f);
    r.set_word(11, 0.2836f);
    set_table(r, 281, -20, 100, 100, 700, {70, 68, 66, 64, 60, 58, 55});
    const Served h = serve(r, 1, 0.0f, 2);
    EXPECT_NEAR(h.w[19], 206.8428f, 1e-3f);
    EXPECT_NEAR(h.w[10], 0.2836f * 27680.0f / 1e9f, 1e-12f);  // kg/mm3
    EXPECT_NEAR(serve(r, 281, 260.0f, 2).w[0], 60.0f * 6.89476f, 1e-3f);
    // The same record in US units: ksi becomes psi.
    EXPECT_EQ(serve(r, 1, 0.0f, 1).w[19], 30000.0f);
    // Metric: kgf/mm2.
    EXPECT_NEAR(serve(r, 1, 0.0f, 3).w[19], 30.0f * 0.70307f, 1e-4f);
}

// Temperatures, expansion and modulus of an SI record asked in US units.
TEST(MaterialUnits, AnSiRecordIsServedInUsUnits) {
    MaterialRecord r = make_record(1001, 2.0f);
    set_table(r, 206, 20, 50, 50, 250, {11.7f, 12.0f, 12.4f, 12.7f, 13.0f});
    set_table(r, 231, 20, 50, 50, 250, {200, 195, 190, 186, 181});
    // 212 F is 100 C: 12.0 x 10^-6 /C is 12.0 x 5.555e-7 per F.
    EXPECT_NEAR(serve(r, 206, 212.0f, 1).w[0], 12.0f * 5.555e-7f, 1e-11f);
    // 195 x 10^3 MPa is 28.28 x 10^6 psi.
    EXPECT_NEAR(serve(r, 231, 212.0f, 1).w[0], 195.0f * 0.145037f, 1e-3f);
    EXPECT_NEAR(serve(r, 231, 100.0f, 2).w[0], 0.195f, 1e-6f);
}

// Word 30 of an allowable-stress answer is the table's Tmax in the wanted
// temperature scale, so that the fetch can compare the job's temperature.
TEST(MaterialUnits, TheAllowableStressCarriesItsTmaxInTheWantedScale) {
    MaterialRecord r = make_record(1001);
    set_table(r, 146, -20, 100, 50, 1000, {20});
    EXPECT_EQ(serve(r, 146, 50.0f, 1).w[29], 1000.0f);
    EXPECT_NEAR(serve(r, 146, 50.0f, 2).w[29], 537.7778f, 1e-3f);
}

TEST(MaterialUnits, DiameterLimitsOfAUsRecordBecomeMillimetres) {
    MaterialRecord r = make_record(1159);
    r.set_word(27, 2.5f);
    r.set_word(13, 2.5f);
    EXPECT_NEAR(serve(r, 1, 0.0f, 2).w[26], 63.5f, 1e-4f);
    EXPECT_NEAR(serve(r, 1, 0.0f, 2).w[12], 63.5f, 1e-4f);
    MaterialRecord si = make_record(1159, 2.0f);
    si.set_word(27, 63.5f);
    EXPECT_NEAR(serve(si, 1, 0.0f, 1).w[26], 2.5f, 1e-3f);
}

// Price: rate(job currency) / rate(record currency) x the weight factor
// (per length for the classes 2 and 26).
TEST(MaterialUnits, ThePriceFollowsCurrencyAndUnitFamily) {
    MaterialRecord r = make_record(1001);
    r.set_word(10, 2.0f);
    r.set_word(4, 51.0f);
    std::array<float, 9> rates = kDefaultCurrencyRates;
    rates[1] = 2.0f;
    EXPECT_NEAR(material_price_factor(r, 2, 1, rates), 2.2046f, 1e-6f);
    EXPECT_NEAR(material_price_factor(r, 1, 2, rates), 2.0f, 1e-6f);
    r.set_word(4, 2.0f);  // priced per foot of tube
    EXPECT_NEAR(material_price_factor(r, 3, 1, rates), 3.281f, 1e-6f);
    MaterialRecord si = make_record(1001, 2.0f);
    EXPECT_NEAR(material_price_factor(si, 1, 1, rates), 0.45359f, 1e-6f);
}

TEST(MaterialTexts, TextPropertiesFollowTheSelector) {
    MaterialRecord r = make_record(1001);
    set_text(r, 1, "FIRST NAME");
    set_text(r, 81, "FIRST SHORT");
    set_text(r, 121, "SECOND NAME");
    set_text(r, 201, "CS-2");
    set_text(r, 205, "XY");
    set_text(r, 213, "K02700 G10, T2");
    set_text(r, 240, "Z");
    EXPECT_TRUE(serve(r, 61, 0).text.equals("FIRST NAME"));
    EXPECT_TRUE(serve(r, 61, 0, 1, 0, 2).text.equals("SECOND NAME"));
    EXPECT_TRUE(serve(r, 111, 0).text.starts_with("CS-2XY"));
    EXPECT_TRUE(serve(r, 111, 0, 1, 0, 1).text.equals("FIRST SHORT"));
    EXPECT_TRUE(serve(r, 91, 0).text.equals("SECOND NAME"));
    EXPECT_TRUE(serve(r, 114, 0).text.starts_with("K02700"));
    // Property 112: characters 205-240 (36) and 44 blanks.
    const Served n = serve(r, 112, 0);
    EXPECT_EQ(n.text.at(1), 'X');
    EXPECT_EQ(n.text.at(36), 'Z');
    EXPECT_EQ(n.text.trim_length(), 36u);
}

// Property 191 is the yield table for the 2000 and 3000 groups; elsewhere no
// table starts at word 191 and nothing is served from the middle of one.
TEST(MaterialTables, Property191IsTheYieldTableOnlyForTheTwoGroups) {
    MaterialRecord r = make_record(2100);
    set_table(r, 181, -20, 100, 50, 300, {30, 29, 28, 27, 26});
    MaterialRequest q;
    q.property = 191;
    q.temperature = 150;
    std::array<float, 30> w{};
    FixedText<80> t;
    q.yield_191_as_181 = true;
    EXPECT_EQ(serve_material_request(r, q, w, t), 0);
    EXPECT_NEAR(w[0], 29000.0f, 0.01f);
    q.yield_191_as_181 = false;
    EXPECT_EQ(serve_material_request(r, q, w, t), 1);
    EXPECT_EQ(w[0], 0.0f);
}

TEST(MaterialRecordLayout, ARecordRoundTripsThroughItsBytes) {
    MaterialRecord r = make_record(1109);
    r.set_word(60, 7.5f);
    set_table(r, 281, -20, 100, 50, 100, {70});
    set_text(r, 1, "SA-516 70");
    set_text(r, 240, "!");
    const std::vector<unsigned char> b = pack_material_record(r);
    ASSERT_EQ(b.size(), kMaterialRecordBytes);
    MaterialRecord back;
    ASSERT_TRUE(unpack_material_record(b.data(), b.size(), back));
    EXPECT_EQ(back.head, r.head);
    EXPECT_EQ(back.tables, r.tables);
    EXPECT_EQ(back.text, r.text);
    EXPECT_FALSE(unpack_material_record(b.data(), b.size() - 1, back));
    // Word 281 lies at byte 481 + 4 x 160.
    float w281 = 0;
    std::memcpy(&w281, b.data() + 480 + 4 * 160, 4);
    EXPECT_EQ(w281, -20.0f);
}

}  // namespace
}  // namespace hx
