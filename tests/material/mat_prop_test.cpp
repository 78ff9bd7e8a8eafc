// The material property fetch: routing by code, the kind rules, graphite,
// and the handling of missing values (fall-backs, answers, prompts and the
// substitute material).
#include "material/mat_prop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "material/material_fixture.h"
#include "run/file_units.h"

namespace hx {
namespace {

using test::make_record;
using test::set_table;
using test::set_text;

class Fetch : public test::MaterialFixture {
  protected:
    void SetUp() override {
        MaterialFixture::SetUp();
        MaterialRecord a = make_record(1015);
        set_text(a, 1, "TEST PLATE 1015");
        a.set_word(4, 51);
        a.set_word(20, 30);
        a.set_word(21, 60);
        set_table(a, 146, -20, 100, 50, 650,
                  {20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 19.4f, 18.8f});
        set_table(a, 181, -20, 100, 50, 100, {30});
        set_table(a, 281, -20, 100, 50, 100, {60});
        set_table(a, 206, 70, 100, 50, 200, {6.5f, 6.6f, 6.7f});
        set_table(a, 231, 70, 100, 100, 300, {29.4f, 28.8f, 28.3f});
        MaterialRecord sub = make_record(1107);
        set_text(sub, 1, "SUBSTITUTE 1107");
        set_table(sub, 181, -20, 100, 100, 500, {32, 30, 28, 26, 24});
        set_table(sub, 146, -20, 100, 50, 650, {17.1f});
        MaterialRecord thick = make_record(1016);
        thick.set_word(4, 51);
        thick.set_word(12, 0.5f);
        thick.set_word(13, 2.0f);
        thick.set_word(14, 1017);
        thick.set_word(15, 1018);
        MaterialRecord bolt = make_record(1159);
        bolt.set_word(4, 165);
        bolt.set_word(13, 2.5f);
        bolt.set_word(27, 2.5f);
        set_table(bolt, 146, -20, 100, 50, 450, {25, 25, 25, 25, 25, 25, 25, 20});
        // An ASME plate in the 1101-1664 group whose table allowable (20 ksi),
        // yield at temperature (30 ksi at 100 F, 28 ksi at 200 F) and the
        // allowable derived from its strengths all differ.
        MaterialRecord plate = make_record(1120);
        plate.set_word(4, 51);
        set_table(plate, 146, -20, 100, 100, 200, {20, 20});
        set_table(plate, 181, -20, 100, 100, 200, {30, 28});
        set_table(plate, 281, -20, 100, 100, 200, {60, 60});
        MaterialRecord en = make_record(24500);
        en.set_word(4, 40);
        en.set_word(13, 1.0f);
        en.set_word(15, 24501);
        install_pair("N_ASMEI", "N_ASMEP",
                     {{1015, a},
                      {1107, sub},
                      {1016, thick},
                      {1159, bolt},
                      {1120, plate},
                      {24500, en}});
        load_prompt_vocabulary();
    }
    // The next design run on the same material files: the run state and
    // the answers cleared, the prompt vocabulary loaded again.
    void next_run() {
        new_run();
        clear_prompt_answers();
        load_prompt_vocabulary();
    }
    float fetch(int64_t kind, float code, float t, float a = 0, float b = 0) {
        last_t = t;
        B_GET_MAT_PROP(kind, code, last_t, a, b);
        return word(1);
    }
    float last_t = 0;
};

// Codes without a database: word 4 = 100 and word 24 = 1.25 x the length
// factor (31.75 mm with 25.4), every other word 0.
TEST_F(Fetch, CodesWithoutDataGiveThePlainMaterial) {
    set_units(2);
    for (float code : {0.0f, 1.0f, 500.0f, 1000.0f, -3.0f}) {
        fetch(5, code, 100.0f);
        for (int n = 1; n <= 30; ++n) {
            const float expected = n == 4 ? 100.0f : (n == 24 ? 31.75f : 0.0f);
            EXPECT_FLOAT_EQ(word(n), expected) << "code " << code << " word " << n;
        }
    }
}

TEST_F(Fetch, KindNineFetchesNothingAndKeepsTheText) {
    engine().material.result_name = "KEPT";
    engine().material.result(7) = 5;
    fetch(9, 1015, 100.0f);
    for (int n = 1; n <= 30; ++n) EXPECT_EQ(word(n), 0.0f);
    EXPECT_TRUE(engine().material.result_name.equals("KEPT"));
}

// The record holds 6.5 (x 10^-6 /F); the fetch answers in 10^-6 units.
TEST_F(Fetch, ExpansionIsAnsweredInMillionths) {
    EXPECT_NEAR(fetch(7, 1015, 100.0f), 6.5f, 1e-5f);
    set_units(2);
    EXPECT_NEAR(fetch(7, 1015, 37.7778f), 6.5f * 1.8f, 1e-4f);
}

TEST_F(Fetch, TextKindsBlankAndFillTheName) {
    engine().material.result_name = "OLD";
    fetch(3, 1015, 0);
    EXPECT_TRUE(engine().material.result_name.equals("TEST PLATE 1015"));
    fetch(3, 0, 0);  // no material: blank
    EXPECT_TRUE(engine().material.result_name.blank());
}

// Rule A: item 1105 = 2 under code option 1 takes item 1106 per cent of the
// room-temperature yield strength; the temperature becomes 70 F (20 C).
TEST_F(Fetch, AllowableFromTheRoomTemperatureYield) {
    X(1105) = 2;
    X(1106) = 80;
    EXPECT_NEAR(fetch(5, 1015, 400.0f), 0.8f * 30000.0f, 0.01f);
    EXPECT_EQ(last_t, 70.0f);
    X(1106) = 0;  // 0.9 by default
    EXPECT_NEAR(fetch(5, 1015, 400.0f), 0.9f * 30000.0f, 0.01f);
    set_units(2);
    X(1106) = 80;
    EXPECT_NEAR(fetch(5, 1015, 200.0f), 0.8f * 30.0f * 6.89476f, 1e-3f);
    EXPECT_EQ(last_t, 20.0f);
    // Bolting keeps its table value at the temperature asked (the
    // temperature argument still becomes 70).
    set_units(1);
    EXPECT_EQ(fetch(5, 1159, 450.0f), 20000.0f);
    EXPECT_EQ(last_t, 70.0f);
}

// The allowable-stress kind under code option 3 (the European rules): an
// ASME material of the groups 1101-1664 and 4001-7999 answers its yield
// strength at the temperature, the strength value K that the pressure parts
// divide by 1.5; neither its table allowable nor the allowable derived from
// its strengths. Other ASME codes and the 3000 group keep their table value.
// Material 1120 (fixture record) at 150 F, US units (ksi x 1000):
//   yield at 150 F = 30 + (28 - 30) x 50/100 = 29 ksi -> 29000 psi;
//   not the table 20000 psi, nor min(Su/3.5, 2/3 Sy_rt, 2/3 Sy_T)
//   = min(60000/3.5 = 17142.9, 20000, 19333.3) = 17142.9 psi.
// Material 4500 (same tables, the 4001-7999 group): 29000 psi as well.
// Material 1015 (1001-1100) keeps its table 20 ksi -> 20000 psi; so does
// 3100 (the 3000 group, its listed strength value 25 ksi -> 25000 psi).
// Under code option 1 the ASME table value stays: 1120 -> 20000 psi.
TEST_F(Fetch, CodeOptionThreeAnswersTheYieldOfAsmeMaterials) {
    MaterialRecord jis = make_record(4500);
    jis.set_word(4, 51);
    set_table(jis, 146, -20, 100, 100, 200, {20, 20});
    set_table(jis, 181, -20, 100, 100, 200, {30, 28});
    set_table(jis, 281, -20, 100, 100, 200, {60, 60});
    install_pair("N_JISI", "N_JISP", {{4500, jis}});
    MaterialRecord group3 = make_record(3100);
    group3.set_word(4, 51);
    set_table(group3, 146, -20, 100, 100, 200, {25, 25});
    set_table(group3, 181, -20, 100, 100, 200, {30, 28});
    set_table(group3, 281, -20, 100, 100, 200, {60, 60});
    install_pair("N_ADMI", "N_ADMP", {{3100, group3}});
    next_run();
    const struct {
        int option;
        float code;
        float expected;
    } cases[] = {
        {3, 1120, 29000.0f}, {3, 4500, 29000.0f}, {3, 1015, 20000.0f},
        {3, 3100, 25000.0f}, {1, 1120, 20000.0f},
    };
    for (const auto& c : cases) {
        RC(rc::CODE_OPTION) = static_cast<float>(c.option);
        EXPECT_NEAR(fetch(5, c.code, 150.0f), c.expected, 0.05f)
            << "code " << c.code << " option " << c.option;
    }
}

// Kind 11, thickness test under code option 3: below the lower limit the
// lower substitute, and the temperature becomes 9999.
TEST_F(Fetch, SizeRulesPickTheSubstituteCode) {
    RC(rc::CODE_OPTION) = 3;
    EXPECT_EQ(fetch(11, 1016, 100.0f, 0.25f), 1017.0f);
    EXPECT_EQ(last_t, 9999.0f);
    RC(rc::CODE_OPTION) = 1;
    EXPECT_EQ(fetch(11, 1016, 100.0f, 0.25f), 1017.0f);
    EXPECT_EQ(last_t, 100.0f);
    EXPECT_EQ(fetch(11, 1016, 100.0f, 3.0f), 1018.0f);
    EXPECT_EQ(fetch(11, 1016, 100.0f, 1.0f), 1016.0f);
    EXPECT_EQ(fetch(12, 1016, 100.0f, 3.0f), 1018.0f);
    EXPECT_EQ(fetch(12, 1016, 100.0f, 0.25f), 1016.0f);  // kind 12: upper limit only
    EXPECT_EQ(fetch(11, 1016, 100.0f, 0.0f), 1016.0f);   // no size, no test
}

// Bolting (class 165): the diameter test; above the last limit without a
// substitute, warning 778 with the limit.
TEST_F(Fetch, ABoltAboveItsLastSizeGivesWarning778) {
    EXPECT_EQ(fetch(11, 1159, 100.0f, 0.0f, 2.0f), 1159.0f);
    EXPECT_FALSE(emitted(778, 5));
    EXPECT_EQ(fetch(11, 1159, 100.0f, 0.0f, 3.0f), 0.0f);
    EXPECT_TRUE(emitted(778, 5));
}

// Kind 12 for code 24500 with word 4 of 40: word 4 becomes 51 and the
// thickness test applies.
TEST_F(Fetch, EnCodesTakeTheThicknessTestForKind12) {
    fetch(1, 1015, 70.0f);  // the ASME index is loaded; 24500 is sought there
    EXPECT_EQ(fetch(12, 24500, 100.0f, 2.0f), 24501.0f);
    EXPECT_EQ(word(4), 51.0f);
}

// Graphite (1668): built-in values; in SI the allowable stress is 3.4475 and
// the header's word 1 is 1168.
TEST_F(Fetch, GraphiteHasBuiltInValues) {
    set_units(2);
    EXPECT_NEAR(fetch(5, 1668, 100.0f), 3.4475f, 1e-6f);
    EXPECT_EQ(fetch(1, 1668, 100.0f), 1168.0f);
    EXPECT_NEAR(word(11), 1.7780555e-6f, 1e-12f);
    fetch(3, 1668, 100.0f);
    EXPECT_TRUE(engine().material.result_name.equals("Graphite"));
    EXPECT_FALSE(emitted(108, 5));
    set_units(1);
    EXPECT_EQ(fetch(6, 1668, 100.0f), 10000.0f);
    EXPECT_NEAR(fetch(7, 1668, 100.0f), 3.7f, 1e-6f);
}

TEST_F(Fetch, AnUnknownDatabaseCodeGivesError108) {
    EXPECT_EQ(fetch(1, 1200, 100.0f), 0.0f);
    EXPECT_TRUE(emitted(108, 5));
}

// An allowable stress above the table's Tmax: 0, error 757 once per
// material, and no prompt.
TEST_F(Fetch, AboveTheAllowableTemperatureLimitIsError757Once) {
    answer("prompt allowable => 12345");
    EXPECT_EQ(fetch(5, 1015, 700.0f), 0.0f);
    EXPECT_EQ(fetch(5, 1015, 800.0f), 0.0f);
    RC(rc::ICOMP) = 6;
    EXPECT_EQ(fetch(5, 1015, 800.0f), 0.0f);
    EXPECT_EQ(count_emitted(757), 1);
    EXPECT_EQ(engine().material.prompt_cell, 0.0f);
}

// A request repeated in a run is answered as the first time: the allowable
// stress at 625 F lies halfway between the table's 19.4 ksi at 600 F and
// 18.8 ksi at 650 F, 19 100 psi, and the temperature stays as asked. Under
// rule A (item 1105 = 2, 80 %) the same request of component 5 gives
// 0.8 x 30 ksi = 24 000 psi, and of component 101 (no rule A) the table's
// 20 000 psi at 400 F. The next run reads the material files again: with
// 17.8 ksi at 650 F the request gives (19.4 + 17.8) / 2 = 18.6 ksi.
TEST_F(Fetch, ARepeatedRequestIsAnsweredAlikeAndTheNextRunReadsTheFilesAgain) {
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(fetch(5, 1015, 625.0f), 19100.0f, 0.2f);
        EXPECT_EQ(last_t, 625.0f);
    }
    X(1105) = 2;
    X(1106) = 80;
    for (const auto& [component, expected] :
         {std::pair{5.0f, 24000.0f}, {101.0f, 20000.0f}, {5.0f, 24000.0f}, {101.0f, 20000.0f}}) {
        RC(rc::ICOMP) = component;
        EXPECT_NEAR(fetch(5, 1015, 400.0f), expected, 0.2f) << component;
    }
    X(1105) = 0;
    MaterialRecord changed = make_record(1015);
    changed.set_word(4, 51);
    set_table(changed, 146, -20, 100, 50, 650,
              {20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 19.4f, 17.8f});
    next_run();
    install_pair("N_ASMEI", "N_ASMEP", {{1015, changed}});
    EXPECT_NEAR(fetch(5, 1015, 625.0f), 18600.0f, 0.2f);
}

// The same missing value asked twice is asked once; a temperature that
// differs in the last bit is asked again.
TEST_F(Fetch, AnAnsweredValueIsRememberedForTheRun) {
    answer("prompt yield strength; test plate 1015 => 250");
    EXPECT_EQ(fetch(6, 1015, 300.0f), 250.0f);
    answer("prompt yield strength => 300");
    EXPECT_EQ(fetch(6, 1015, 300.0f), 250.0f);
    EXPECT_EQ(fetch(6, 1015, std::nextafter(300.0f, 400.0f)), 300.0f);
    // A new run asks again.
    new_run();
    load_prompt_vocabulary();
    install_pair("N_ASMEI", "N_ASMEP", {});  // no material data at all: not found
    engine().messages = MESSAGE_MEMORY{};
    EXPECT_EQ(fetch(6, 1015, 300.0f), 300.0f);
}

// After the first cancel of the run: error 922 once, no further prompt, and
// missing values come from material 1107.
TEST_F(Fetch, ACancelledPromptTurnsToTheSubstituteMaterial) {
    EXPECT_EQ(fetch(6, 1015, 300.0f), 28000.0f);  // no answers: cancelled
    EXPECT_EQ(engine().material.prompt_cell, 1.0f);
    EXPECT_TRUE(emitted(922, 5));
    answer("prompt yield => 999");  // no longer asked in this run
    RC(rc::ICOMP) = 6;
    EXPECT_EQ(fetch(6, 1015, 400.0f), 26000.0f);
    EXPECT_EQ(count_emitted(922), 1);
    // The substitute is taken over as the value only: the text is the
    // requested material's name, the other words as before.
    EXPECT_TRUE(engine().material.result_name.equals("TEST PLATE 1015"));
    // The substitute's own missing value comes back as 0.
    EXPECT_EQ(fetch(10, 1015, 400.0f), 0.0f);
}

// A reply that is not a positive number asks again; within the rounds it
// counts as a cancel.
TEST_F(Fetch, AnUnusableReplyIsAskedAgainAndThenCancelled) {
    answer("prompt yield => abc");
    EXPECT_EQ(fetch(6, 1015, 300.0f), 28000.0f);
    EXPECT_TRUE(emitted(922, 5));
    next_run();
    answer("prompt yield => 0");
    EXPECT_EQ(fetch(6, 1015, 300.0f), 28000.0f);
    next_run();
    answer("prompt yield => 250 psi");
    EXPECT_EQ(fetch(6, 1015, 300.0f), 250.0f);
}

// Twenty answered values; the 21st overwrites entry 1, the 22nd entry 2.
TEST_F(Fetch, TheAnswerMemoryReplacesItsEntriesInTurn) {
    answer("prompt tensile => 40000");
    for (int i = 1; i <= 22; ++i) fetch(10, 1015, 100.0f + 10.0f * i);
    const MAT_PROP_MEMORY& m = engine().mat_memory;
    EXPECT_EQ(m.temperature(1), 310.0f);
    EXPECT_EQ(m.temperature(2), 320.0f);
    EXPECT_EQ(m.temperature(3), 130.0f);
    EXPECT_EQ(m.prompt_index(1), 8.0f);
}

// Outside US units the modulus is asked in 10^3 stress units and answered in
// 10^6 stress units.
TEST_F(Fetch, AModulusReplyInSiIsInThousandsOfMegapascals) {
    set_units(2);
    answer("prompt modulus => 200");
    EXPECT_NEAR(fetch(8, 1107, 500.0f), 0.2f, 1e-7f);  // 1107 holds no modulus
}

TEST_F(Fetch, TableNotesNeedACodeEdition) {
    engine().material.result(3) = 7;
    engine().material.result_name = "BEFORE";
    A(30, 8) = 0;
    fetch(15, 1015, 100.0f);
    EXPECT_EQ(word(3), 7.0f);
    EXPECT_TRUE(engine().material.result_name.equals("BEFORE"));
    A(30, 8) = 2023;
    fetch(15, 1015, 100.0f);
    EXPECT_EQ(word(3), 0.0f);
    EXPECT_TRUE(engine().material.result_name.blank());
}

// Kind 6 fall-backs: a given yield of the part, else 1.5 S kept by the
// main-part material data (note 923 for the main parts).
TEST_F(Fetch, AMissingYieldTakesTheFallbacksOfThePart) {
    RC(rc::ICOMP) = 1;
    engine().stress_limits.value(1) = 30000;
    EXPECT_EQ(fetch(6, 1015, 300.0f), 30000.0f);
    EXPECT_TRUE(emitted(923, 1));
    A(30, 2) = 33000;
    RC(rc::ICOMP) = 2;
    EXPECT_EQ(fetch(6, 1015, 300.0f), 33000.0f);
    EXPECT_FALSE(emitted(923, 2));
    RC(rc::ICOMP) = 38;
    A(27, 38) = 31000;
    X(1493) = 32000;  // the later one wins
    EXPECT_EQ(fetch(6, 1015, 300.0f), 32000.0f);
    // A part outside the list of notes: the value without note 923.
    RC(rc::ICOMP) = 20;
    engine().stress_limits.value(20) = 27000;
    EXPECT_EQ(fetch(6, 1015, 300.0f), 27000.0f);
    EXPECT_FALSE(emitted(923, 20));
    EXPECT_EQ(engine().material.prompt_cell, 0.0f);
}

// The option words "TRAC" ... "PROP" trace every fetch on the trace unit.
TEST_F(Fetch, TheOptionPropTracesEveryFetch) {
    ASSERT_EQ(OPEN_CLOSE_UNIT(1, 56, "TRACE", "TMP", 1, 0, "DFSENWZZ"), 0);
    const std::string path = unit_file(56)->path;
    fetch(5, 1015, 300.0f);  // no trace yet
    engine().job.run_option_lines[0] = "TRACSHELPROP";
    fetch(5, 1015, 300.0f);
    close_unit(56);
    const std::string trace = scratch_bytes(path);
    EXPECT_EQ(trace.find(" EN PROP    5     1015.0     5     300.0000"), 0u) << trace;
    EXPECT_NE(trace.find(" EX PROP    5     1015     5     300.0000        20000"),
              std::string::npos)
        << trace;
    EXPECT_EQ(std::count(trace.begin(), trace.end(), '\n'), 2);
}

TEST(TemperatureConversion, FahrenheitAndCelsius) {
    EXPECT_FLOAT_EQ(B_CONV_TEMP(212.0f, 1.0f), 100.0f);
    EXPECT_FLOAT_EQ(B_CONV_TEMP(100.0f, 2.0f), 212.0f);
    EXPECT_FLOAT_EQ(B_CONV_TEMP(32.0f, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(B_CONV_TEMP(-40.0f, 1.5f), -40.0f);
}

}  // namespace
}  // namespace hx
