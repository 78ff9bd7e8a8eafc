// User-entered materials (codes 480 to 499) through the material property
// fetch: the dialog describes the material, prompts give its values, and a
// cancelled prompt takes material 1107 for the rest of the run.
#include "input/user_materials.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "data/access.h"
#include "input/assign_fixture.h"
#include "input/message_lines.h"
#include "material/mat_prop.h"
#include "platform/prompt/askbox.h"
#include "util/vocabulary.h"

namespace hx {
namespace {

using test::Message;
using test::numbers_of;

// The dialog of material 480: plate (value 1 = 5 gives class 51), carbon
// steel (group 1), price 0.5, density 0.283 lb/in3, chart 102.
constexpr const char* kDialog = "dialog 480 => USER PLATE; 5; 1; 0.5; 0.283; 102\n";

class UserMaterials : public test::AssignTest {
  protected:
    void SetUp() override {
        AssignTest::SetUp();
        start_run(1);
    }
    void TearDown() override {
        clear_prompt_answers();
        AssignTest::TearDown();
    }
    // The state of a new design run in the given unit system, with the
    // vocabulary the calculation section loads.
    static void start_run(float units) {
        reset_run_state(engine());
        test::use_built_program_folder();
        clear_prompt_answers();
        engine().units.cell(51) = 51;
        LOAD_VOCABULARY("B_BVOC", "LAN", engine().vocab.bvoc);
        ZTKS(124) = units;
        RC(rc::UNIT_SYSTEM) = units;
        RC(rc::LENGTH_FACTOR) = units >= 2 ? 25.4f : 1.0f;
        RC(rc::CODE_OPTION) = 1;
        RC(4) = 1;
    }
    static void answers(const std::string& text) {
        std::string error;
        ASSERT_TRUE(set_prompt_answers_text(text, "answers", error)) << error;
    }
    // Word 1 of a fetch of the kind at the temperature.
    static float fetch(int64_t kind, float code, float temperature) {
        float t = temperature;
        B_GET_MAT_PROP(kind, code, t, 0.0f, 0.0f);
        return engine().material.result(1);
    }
    static const USER_MATERIAL_RECORD& record(int n) { return engine().user_materials.record(n); }
};

TEST_F(UserMaterials, TheDialogDescribesTheMaterial) {
    answers(kDialog);
    float t = 0;
    B_GET_MAT_PROP(1, 480, t, 0, 0);
    const Cells<float, 30>& w = engine().material.result;
    EXPECT_EQ(w(1), 480.0f);
    EXPECT_EQ(w(4), 51.0f);  // plate
    EXPECT_EQ(w(5), 1.0f);
    EXPECT_EQ(w(10), 0.5f);
    EXPECT_EQ(w(11), 0.283f);
    EXPECT_EQ(w(18), 102.0f);
    EXPECT_EQ(w(24), 1.25f);  // 1.25 x the length factor
    EXPECT_EQ(w(25), 0.3f);
    B_GET_MAT_PROP(3, 480, t, 0, 0);
    EXPECT_EQ(engine().material.result_name.trimmed(), "USER PLATE");
    EXPECT_EQ(fetch(11, 480, 0), 480.0f);
    EXPECT_EQ(fetch(12, 480, 0), 480.0f);
}

// SI: the density is typed in kg/m3 and kept in kg/mm3; groups 5 and 8 have
// no radiography limit.
TEST_F(UserMaterials, DialogInSiUnits) {
    start_run(2);
    answers("dialog 481 => SI PLATE; 5; 5; 1.2; 7850; 0\n");
    float t = 0;
    B_GET_MAT_PROP(1, 481, t, 0, 0);
    EXPECT_FLOAT_EQ(engine().material.result(11), 7.85e-6f);
    EXPECT_EQ(engine().material.result(24), 0.0f);
}

TEST(UserMaterialClass, FromDialogValueOne) {
    const float expected[] = {0, 2, 26, 1, 25, 51, 165, 151, 101, 102, 0};
    for (int v = 0; v <= 10; ++v) EXPECT_EQ(user_material_class_word(v), expected[v]) << v;
    EXPECT_EQ(user_material_class_word(-1), 0.0f);
}

// A first fetch at 100 F prompts and keeps the answer at temperature slot 1;
// the same fetch again answers from the record without a prompt; a new
// temperature prompts again and takes slot 2.
TEST_F(UserMaterials, ValuesAreAskedOncePerTemperature) {
    answers(std::string(kDialog) + "prompt allowable stress; at 100.0 => 17500\n");
    EXPECT_EQ(fetch(5, 480, 100), 17500.0f);
    EXPECT_EQ(record(1).word(1), 100.0f);
    EXPECT_EQ(record(1).word(11), 17500.0f);

    clear_prompt_answers();  // any further prompt would now be cancelled
    EXPECT_EQ(fetch(5, 480, 100), 17500.0f);
    EXPECT_TRUE(messages().empty());

    answers("prompt allowable stress; at 200.0 => 16600\n");
    EXPECT_EQ(fetch(5, 480, 200), 16600.0f);
    EXPECT_EQ(record(1).word(2), 200.0f);
    EXPECT_EQ(record(1).word(12), 16600.0f);
}

// Each table kind keeps its values in its own words of the record.
TEST_F(UserMaterials, EveryTableKind) {
    answers(std::string(kDialog) +
            "prompt thermal expansion => 6.5\n"
            "prompt modulus => 29\n"
            "prompt yield strength => 38000\n"
            "prompt tensile strength => 70000\n");
    EXPECT_EQ(fetch(7, 480, 300), 6.5f);
    EXPECT_EQ(fetch(8, 480, 300), 29.0f);
    EXPECT_EQ(fetch(6, 480, 300), 38000.0f);
    EXPECT_EQ(fetch(10, 480, 300), 70000.0f);
    const USER_MATERIAL_RECORD& r = record(1);
    EXPECT_EQ(r.slots_used, 1);
    EXPECT_EQ(r.word(21), 6.5f);
    EXPECT_EQ(r.word(41), 29.0f);
    EXPECT_EQ(r.word(31), 38000.0f);
    EXPECT_EQ(r.word(51), 70000.0f);
}

// SI: a stress typed above 5000 is taken as kPa and kept in MPa; a modulus
// typed above 10 as 10^3 MPa and kept in 10^6 MPa; smaller values as typed.
TEST_F(UserMaterials, MetricValuesTypedInSmallerUnits) {
    const struct {
        int64_t kind;
        const char* prompt;
        const char* reply;
        float expected;
    } cases[] = {{5, "allowable", "138000", 138.0f}, {5, "allowable", "138", 138.0f},
                 {10, "tensile", "485000", 485.0f},  {8, "modulus", "12", 0.012f},
                 {8, "modulus", "9", 9.0f},          {7, "thermal", "12", 12.0f}};
    for (const auto& c : cases) {
        start_run(2);
        answers(std::string(kDialog) + "prompt " + c.prompt + " => " + c.reply + "\n");
        EXPECT_FLOAT_EQ(fetch(c.kind, 480, 100), c.expected) << c.kind << " " << c.reply;
    }
}

// A cancelled prompt: error 922 once in the run, the value of material 1107,
// and no prompt for the rest of the run; the next run asks again.
TEST_F(UserMaterials, CancelTakesMaterial1107ForTheRestOfTheRun) {
    const float substitute_100 = fetch(5, 1107, 100);
    const float substitute_200 = fetch(5, 1107, 200);
    ASSERT_GT(substitute_100, 0.0f);
    answers(std::string(kDialog) + "prompt allowable => cancel\n");
    EXPECT_EQ(fetch(5, 480, 100), substitute_100);
    answers(std::string(kDialog) + "prompt allowable => 17500\n");
    EXPECT_EQ(fetch(5, 480, 200), substitute_200);  // no prompt now
    const std::vector<Message> m = messages();
    ASSERT_EQ(numbers_of(m), std::vector<int>{922});
    EXPECT_EQ(m[0].kind, "Error");
    EXPECT_EQ(m[0].value1, 0.0f);
    EXPECT_EQ(m[0].value2, 100.0f);

    start_run(1);
    answers(std::string(kDialog) + "prompt allowable => 17500\n");
    EXPECT_EQ(fetch(5, 480, 100), 17500.0f);
}

// Without an answers file every prompt is cancelled: the fetch takes the
// cancel path at once and returns.
TEST_F(UserMaterials, WithoutAnswersTheCancelPathIsTaken) {
    const float substitute = fetch(5, 1107, 300);
    EXPECT_EQ(fetch(5, 480, 300), substitute);
    EXPECT_EQ(engine().material.prompt_cell, 1.0f);
    EXPECT_EQ(record(1).name.trimmed(), "");  // the dialog had no answer either
    EXPECT_EQ(numbers_of(messages()), std::vector<int>{922});
}

// A reply that is not a number is asked again, but only a few times; then
// the prompt counts as cancelled.
TEST_F(UserMaterials, UnreadableRepliesEndInTheCancelPath) {
    answers(std::string(kDialog) + "prompt allowable => not a number\n");
    const float substitute = fetch(5, 1107, 100);
    EXPECT_EQ(fetch(5, 480, 100), substitute);
    EXPECT_EQ(numbers_of(messages()), std::vector<int>{922});
}

// Kind 2 (gasket data): the four values in words 69, 68, 70 and 71 and in
// result words 1 to 4; a facing column other than 1 or 2 is warning 327 and
// the prompt is shown again, a few times at most.
TEST_F(UserMaterials, GasketData) {
    answers(std::string(kDialog) + "prompt gasket factor => 1, 2, 3, 2\n");
    float t = 100;
    B_GET_MAT_PROP(2, 480, t, 0, 0);
    const Cells<float, 30>& w = engine().material.result;
    EXPECT_EQ(w(1), 1.0f);
    EXPECT_EQ(w(2), 2.0f);
    EXPECT_EQ(w(3), 3.0f);
    EXPECT_EQ(w(4), 2.0f);
    clear_prompt_answers();
    B_GET_MAT_PROP(2, 480, t, 0, 0);  // from the record now
    EXPECT_EQ(w(1), 1.0f);
    EXPECT_EQ(w(4), 2.0f);
    EXPECT_TRUE(messages().empty());
}

TEST_F(UserMaterials, GasketFacingColumnIsOneOrTwo) {
    answers(std::string(kDialog) + "prompt gasket factor => 3, 10000, 0.125, 2\n");
    float t = 100;
    B_GET_MAT_PROP(2, 480, t, 0, 0);
    const USER_MATERIAL_RECORD& r = record(1);
    EXPECT_EQ(r.word(69), 3.0f);
    EXPECT_EQ(r.word(68), 10000.0f);
    EXPECT_EQ(r.word(70), 0.125f);
    EXPECT_EQ(r.word(71), 2.0f);

    // Shown three times, then the cancel path (the current component is 0,
    // whose messages the emitter does not hold back).
    start_run(1);
    answers(std::string(kDialog) + "prompt gasket factor => 1, 2, 3, 5\n");
    B_GET_MAT_PROP(2, 480, t, 0, 0);
    const std::vector<Message> m = messages();
    ASSERT_EQ(numbers_of(m), (std::vector<int>{327, 327, 327, 922}));
    EXPECT_EQ(m[0].value1, 5.0f);
    EXPECT_EQ(record(1).word(71), 0.0f);  // the substitute plate has no gasket data
}

// Kind 9 has no table: nothing is fetched and no temperature slot taken.
TEST_F(UserMaterials, Kind9FetchesNothing) {
    answers(kDialog);
    fetch(1, 480, 0);
    engine().material.result(1) = 0;
    EXPECT_EQ(fetch(9, 480, 100), 0.0f);
    EXPECT_EQ(record(1).slots_used, 0);
    EXPECT_TRUE(messages().empty());
}

// Eleven temperatures: the tenth slot takes each further one, and the values
// of the temperature it held go with it.
TEST_F(UserMaterials, TheTenthSlotIsReusedWithoutStaleValues) {
    answers(std::string(kDialog) + "prompt allowable => 17500\nprompt yield => 30000\n");
    for (int i = 1; i <= 10; ++i) fetch(5, 480, 100.0f * static_cast<float>(i));
    fetch(6, 480, 1000);  // yield strength at the tenth temperature
    EXPECT_EQ(record(1).word(40), 30000.0f);
    answers("prompt allowable => 12000\nprompt yield => 25000\n");
    EXPECT_EQ(fetch(5, 480, 1100), 12000.0f);
    EXPECT_EQ(record(1).word(10), 1100.0f);
    EXPECT_EQ(record(1).word(40), 0.0f);       // the yield at 1000 F is gone
    EXPECT_EQ(fetch(6, 480, 1100), 25000.0f);  // asked afresh, not the old value
    EXPECT_EQ(fetch(5, 480, 100), 17500.0f);   // slot 1 kept
}

// A temperature of 0 is a temperature like any other.
TEST_F(UserMaterials, ZeroDegreesIsATemperature) {
    start_run(2);
    answers(std::string(kDialog) +
            "prompt allowable; at 0.0 => 138\nprompt allowable; at 20.0 => 130\n");
    EXPECT_EQ(fetch(5, 480, 0), 138.0f);
    EXPECT_EQ(fetch(5, 480, 20), 130.0f);
    clear_prompt_answers();
    EXPECT_EQ(fetch(5, 480, 0), 138.0f);
    EXPECT_EQ(fetch(5, 480, 20), 130.0f);
    EXPECT_TRUE(messages().empty());
}

// Definition mode defines every user material of the model once, in
// component order, and skips the general-data cells; with run-control cell
// 79 positive it defines nothing.
TEST_F(UserMaterials, DefinitionMode) {
    answers("dialog 481 => A; 5; 1; 0; 0.283; 0\ndialog 480 => B; 7; 1; 0; 0.283; 0\n");
    ZMAT(1) = 481;
    ZMAT(2) = 480;
    ZMAT(3) = 481;
    ZMAT(124) = 482;  // a test pressure, not a material
    ZMAT(129) = 483;
    B_PROPDM(0, 0, 0, 1);
    const USER_MATERIALS& u = engine().user_materials;
    EXPECT_EQ(u.list(1), 2);
    EXPECT_EQ(u.list(2), 1);
    EXPECT_EQ(u.list(3), 0);
    EXPECT_EQ(record(2).name.trimmed(), "A");
    EXPECT_EQ(record(1).word(66), 151.0f);

    start_run(1);
    RC(79) = 1;
    ZMAT(1) = 481;
    B_PROPDM(0, 0, 0, 1);
    EXPECT_EQ(engine().user_materials.list(1), 0);
}

// Everything entered lives for one design run.
TEST_F(UserMaterials, NothingOutlivesTheRun) {
    answers(std::string(kDialog) + "prompt allowable => 17500\n");
    fetch(5, 480, 100);
    start_run(1);
    EXPECT_EQ(engine().user_materials.list(1), 0);
    EXPECT_EQ(record(1).word(11), 0.0f);
    EXPECT_EQ(record(1).name.trimmed(), "");
}

TEST_F(UserMaterials, FetchDuringTheSetUpImageIsAnError) {
    answers(kDialog);
    RC(4) = 2;
    fetch(1, 480, 0);
    EXPECT_EQ(numbers_of(messages()), std::vector<int>{12});
}

// The answers file that the host names in the environment serves the
// prompts of a run: the material's value reaches the property fetch.
TEST_F(UserMaterials, AnswersFileNamedByTheEnvironment) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("hx_answers_" + std::to_string(::getpid()) + ".txt");
    std::ofstream(file) << "# user materials of the test\n"
                        << kDialog << "prompt allowable stress; USER PLATE => 15000\n";
    ::setenv(kAnswersVariable, file.c_str(), 1);
    const float value = fetch(5, 480, 650);
    float t = 0;
    B_GET_MAT_PROP(3, 480, t, 0, 0);
    const std::string name(engine().material.result_name.trimmed());
    ::unsetenv(kAnswersVariable);
    std::filesystem::remove(file);
    EXPECT_EQ(value, 15000.0f);
    EXPECT_EQ(name, "USER PLATE");
    EXPECT_TRUE(messages().empty());
}

}  // namespace
}  // namespace hx
