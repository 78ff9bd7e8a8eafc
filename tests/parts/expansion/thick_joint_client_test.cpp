// The thick-joint server client against a stand-in server object of the
// test's own: the rows it answers, cut to the 50 the arrays hold, texts cut
// to their 60-character fields, a failed text left blank, and the guarded
// calls skipped without a server.
#include "parts/expansion/thick_joint_client.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "data/access.h"
#include "entry/results_file_fixture.h"
#include "platform/thickjoint/thickjoint_abi.h"

namespace hx {
namespace {

namespace tj = thickjoint;

int64_t g_rows = 0;
int g_calculations = 0;

char16_t* make_text(const std::string& s) {
    const uint32_t bytes = static_cast<uint32_t>(s.size() * 2);
    char* block = static_cast<char*>(std::malloc(4 + bytes + 2));
    std::memcpy(block, &bytes, 4);
    auto* chars = reinterpret_cast<char16_t*>(block + 4);
    for (std::size_t i = 0; i < s.size(); ++i) chars[i] = static_cast<char16_t>(s[i]);
    chars[s.size()] = 0;
    return chars;
}
void free_text(char16_t* t) {
    if (t != nullptr) std::free(reinterpret_cast<char*>(t) - 4);
}

uint32_t f_release(void*) {
    return 0;
}
int32_t f_ok(void*) {
    return 0;
}
int32_t f_set_double(void*, double) {
    return 0;
}
int32_t f_set_int(void*, int64_t) {
    return 0;
}
int32_t f_calculate(void*, int64_t*) {
    ++g_calculations;
    return 0;
}
int32_t f_count(void*, int64_t* out) {
    *out = g_rows;
    return 0;
}
int32_t f_default(void*, double* out) {
    *out = 123.5;
    return 0;
}
int32_t f_code(void*, int64_t row, int32_t* out) {
    *out = 0x10000 + static_cast<int32_t>(row);  // only the low 16 bits count
    return 0;
}
int32_t f_text(void*, int64_t row, char16_t** out) {
    if (row == 2) return 1;  // a failed call, no text
    *out = make_text(row == 1 ? std::string(70, 'A') + "B" : "Inner Knuckle");
    return 0;
}
template <int C>
int32_t f_value(void*, int64_t row, double* out) {
    *out = static_cast<double>(row) * 10 + C;
    return 0;
}

struct FakeServer {
    void* const* table;
};

class ThickJointClient : public ResultsFileTest {
  protected:
    void* slots[tj::kSlots]{};
    FakeServer server{slots};
    void SetUp() override {
        ResultsFileTest::SetUp();
        for (void*& s : slots) s = reinterpret_cast<void*>(&f_ok);
        slots[tj::slot::RELEASE] = reinterpret_cast<void*>(&f_release);
        for (int n = 1; n <= 15; ++n)
            slots[tj::slot::set_input(n)] = reinterpret_cast<void*>(&f_set_double);
        for (int s : {tj::slot::SET_INPUT16, tj::slot::SET_INPUT18, tj::slot::SET_INPUT21})
            slots[s] = reinterpret_cast<void*>(&f_set_double);
        for (int s : {tj::slot::SET_INPUT17, tj::slot::SET_INPUT19, tj::slot::SET_INPUT20})
            slots[s] = reinterpret_cast<void*>(&f_set_int);
        slots[tj::slot::CALCULATE] = reinterpret_cast<void*>(&f_calculate);
        slots[tj::slot::GET_ROW_COUNT] = reinterpret_cast<void*>(&f_count);
        slots[tj::slot::GET_DEFAULT_VALUE] = reinterpret_cast<void*>(&f_default);
        slots[tj::slot::GET_ROW_CODE] = reinterpret_cast<void*>(&f_code);
        slots[tj::slot::GET_ROW_NAME] = reinterpret_cast<void*>(&f_text);
        slots[tj::slot::GET_ROW_TEXT] = reinterpret_cast<void*>(&f_text);
        slots[tj::slot::kRowValue[0]] = reinterpret_cast<void*>(&f_value<1>);
        slots[tj::slot::kRowValue[5]] = reinterpret_cast<void*>(&f_value<6>);
        slots[tj::slot::kRowValue[9]] = reinterpret_cast<void*>(&f_value<10>);
        COM_SERVER_STATE& s = engine().exj_server;
        s.object = &server;
        s.use_count = 1;
        s.text_free = &free_text;
        g_calculations = 0;
    }
    void TearDown() override {
        engine().exj_server = COM_SERVER_STATE{};
        ResultsFileTest::TearDown();
        reset_run_state(engine());
    }
};

// 60 rows are cut to the 50 the arrays hold; the code keeps its low 16
// bits; a 71-character text fills its 60 places; a failed text call leaves
// a blank field, not the text of the row before; the columns go to their
// side.
TEST_F(ThickJointClient, RowsAreClampedCutAndBlanked) {
    g_rows = 60;
    EXJSRV_ROWS& rows = engine().exjsrv_rows;
    rows.text[1] = "left over from an earlier call";
    B_EXJSRV_RESULTS(2, 0);
    EXPECT_EQ(engine().exj_stress.row_count, 50);
    EXPECT_EQ(engine().exjsrv_inputs.default_value, 123.5);
    EXPECT_EQ(rows.code(1), 1);
    EXPECT_EQ(rows.code(50), 50);
    EXPECT_EQ(std::string(rows.text[0].view()), std::string(60, 'A'));
    EXPECT_TRUE(rows.text[1].blank());
    EXPECT_EQ(rows.text[2].trimmed(), "Inner Knuckle");
    EXPECT_EQ(rows.value[0][2][1], 31.0f);
    EXPECT_EQ(rows.value[5][49][1], 506.0f);
    EXPECT_EQ(rows.value[9][0][1], 20.0f);
    EXPECT_EQ(rows.value[0][2][0], 0.0f);
}

// Value-only mode reads no rows; a row count of 0 raises message 896 for
// the joint (component 117).
TEST_F(ThickJointClient, ValueModeAndNoRows) {
    g_rows = 0;
    RC(rc::ICOMP) = 11;
    B_EXJSRV_RESULTS(1, 1);
    EXPECT_EQ(engine().exj_stress.row_count, 0);
    EXPECT_EQ(RC(rc::ICOMP), 11);
    EXPECT_NE(contents().find("Message,Warning; 896;117;"), std::string::npos) << contents();
    g_rows = 3;
    B_EXJSRV_RESULTS(1, 1);
    EXPECT_EQ(engine().exj_stress.row_count, 3);
    EXPECT_EQ(engine().exjsrv_rows.code(1), 0);
}

// Without an object every call is skipped: the row count stays that of the
// last answer (none in this run), so the run reports no rows.
TEST_F(ThickJointClient, SkippedWithoutServer) {
    engine().exj_server.use_count = 0;
    engine().exj_server.object = nullptr;
    engine().paths.program_folder = "/nonexistent-program-folder/";
    engine().exj_stress.row_count = 7;
    B_EXJSRV_RESULTS(1, 0);
    EXPECT_EQ(g_calculations, 0);
    EXPECT_FALSE(exjsrv_available());
    EXPECT_EQ(engine().exj_stress.row_count, 0);
}

}  // namespace
}  // namespace hx
