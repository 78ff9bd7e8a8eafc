// The material-property library stand-ins.
#include "platform/matlib/matlib.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <thread>

#include "material/material_fixture.h"
#include "util/file_calls.h"

namespace hx {
namespace {

using test::make_record;

class Matlib : public test::MaterialFixture {};

TEST_F(Matlib, WithoutItsFilesALibraryHasNoMaterial) {
    std::array<float, 30> w{};
    FixedText<80> t;
    int64_t status = -1;
    MATLIB2_PROP(1, 0, 1, 1, 27000, 70, w, status, t);
    EXPECT_EQ(status, 2);
    MATLIB3_PROP(1, 0, 1, 1, 24000, 70, w, status, t);
    EXPECT_EQ(status, 2);
    MATLIB1_PROP(1, 0, 1, 1, 1109, 70, w, status, t);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(MATLIB1_PRICE(1109, 1), 0.0f);
}

// Without an installed chart file the chart operation answers "no chart"
// and changes nothing; the geometric chart is the engine's own table
// (Table G, Do/t 100, L/Do 2: A = 0.000641).
TEST_F(Matlib, WithoutTheChartFileTheChartOperationAnswersNoChart) {
    int64_t code = 1109, status = 1;
    float t = 300, y = 38000, a = 0.001f, b = -1, e = -1, over = 0;
    std::array<float, 3> chart{};
    MATLIB1_EPCHR(code, t, y, a, b, e, chart, over, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(b, -1.0f);
    float dt = 100, ld = 2, fa = 5;
    MATLIB1_EPUG0(dt, ld, fa);
    EXPECT_FLOAT_EQ(fa, 0.000641f);
    MATLIB1_SETVESSELDIVCLASSASME(2.0f);
    EXPECT_EQ(matlib1_vessel_division_class(), 2.0f);
}

// The price per unit weight in the wanted units (per kg in SI).
TEST_F(Matlib, ThePriceOfARecord) {
    MaterialRecord r = make_record(1109);
    r.set_word(10, 2.0f);
    install_pair("N_ASMEI", "N_ASMEP", {{1109, r}});
    EXPECT_EQ(MATLIB1_PRICE(1109, 1), 2.0f);
    EXPECT_NEAR(MATLIB1_PRICE(1109, 2), 2.0f * 2.2046f, 1e-5f);
}

// A library reads its files again when they change, at the first fetch of
// the next run; within a run it answers from what it read.
TEST_F(Matlib, AChangedFileIsReadAgain) {
    MaterialRecord r = make_record(1109);
    r.set_word(20, 30);
    install_pair("N_ASMEI", "N_ASMEP", {{1109, r}});
    std::array<float, 30> w{};
    FixedText<80> t;
    int64_t status = -1;
    MATLIB1_PROP(1, 0, 1, 1, 1109, 70, w, status, t);
    EXPECT_EQ(w[19], 30000.0f);
    r.set_word(20, 35);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    install_pair("N_ASMEI", "N_ASMEP", {{1109, r}, {1110, make_record(1110)}});
    MATLIB1_PROP(1, 0, 1, 1, 1109, 70, w, status, t);
    EXPECT_EQ(w[19], 30000.0f);  // the same run: the files are not looked at again
    new_run();
    MATLIB1_PROP(1, 0, 1, 1, 1109, 70, w, status, t);
    EXPECT_EQ(w[19], 35000.0f);
}

// The files of a pair are looked at once per run: 50 fetches of two codes
// stat the index and the property file once each and open each once (the
// whole file in one read): 2 stats, 2 opens. The next run stats both files
// again (2 stats) and, as neither changed, opens neither.
TEST_F(Matlib, FilesAreLookedAtOncePerRun) {
    install_pair("N_ASMEI", "N_ASMEP", {{1109, make_record(1109)}, {1110, make_record(1110)}});
    std::array<float, 30> w{};
    FixedText<80> t;
    int64_t status = -1;
    clear_file_call_counts();
    for (int i = 0; i < 25; ++i) {
        MATLIB1_PROP(1, 0, 1, 1, 1109, 70, w, status, t);
        EXPECT_NE(status, 2);  // found
        MATLIB1_PRICE(1110, 1);
    }
    EXPECT_EQ(file_call_counts().stats, 2);
    EXPECT_EQ(file_call_counts().opens, 2);
    new_run();
    clear_file_call_counts();
    for (int i = 0; i < 25; ++i) MATLIB1_PROP(1, 0, 1, 1, 1110, 70, w, status, t);
    EXPECT_NE(status, 2);
    EXPECT_EQ(file_call_counts().stats, 2);
    EXPECT_EQ(file_call_counts().opens, 0);
}

// A code is served from its first place in the index, whatever the order of
// the codes: 1110 stands at places 2 and 4 and answers with record 2's yield
// strength (30 ksi: 30 000 psi, not record 4's 40 000); codes the index
// lacks are not found.
TEST_F(Matlib, ACodeIsServedFromItsFirstPlaceInTheIndex) {
    MaterialRecord first = make_record(1110), second = make_record(1110);
    first.set_word(20, 30);
    second.set_word(20, 40);
    install_pair(
        "N_ASMEI", "N_ASMEP",
        {{1200, make_record(1200)}, {1110, first}, {1105, make_record(1105)}, {1110, second}});
    std::array<float, 30> w{};
    FixedText<80> t;
    int64_t status = -1;
    MATLIB1_PROP(1, 0, 1, 1, 1110, 70, w, status, t);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(w[19], 30000.0f);
    for (const int64_t code : {1105, 1200}) {
        MATLIB1_PROP(1, 0, 1, 1, code, 70, w, status, t);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(w[0], static_cast<float>(code));
    }
    for (const int64_t code : {1111, 1999}) {
        MATLIB1_PROP(1, 0, 1, 1, code, 70, w, status, t);
        EXPECT_EQ(status, 2) << code;
    }
}

// A pair missing at the first fetch of a run stays missing for the run and
// is sought again in the next one.
TEST_F(Matlib, APairInstalledDuringARunServesFromTheNextRun) {
    std::array<float, 30> w{};
    FixedText<80> t;
    int64_t status = -1;
    MATLIB2_PROP(1, 0, 1, 1, 27000, 70, w, status, t);
    EXPECT_EQ(status, 2);
    install_pair("N_JISI", "N_JISP", {{27000, make_record(27000)}});
    MATLIB2_PROP(1, 0, 1, 1, 27000, 70, w, status, t);
    EXPECT_EQ(status, 2);
    new_run();
    MATLIB2_PROP(1, 0, 1, 1, 27000, 70, w, status, t);
    EXPECT_NE(status, 2);
}

}  // namespace
}  // namespace hx
