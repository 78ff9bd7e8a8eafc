// The ring components of a kettle shell in the fixed-tubesheet analysis:
// the caller's buffers survive the ring check of a load case, record 183
// holds the second (small-end) run, and the swap keeps the two components'
// Master Array cells.
#include "parts/tubesheets/shell_band_rings.h"

#include <gtest/gtest.h>

#include "data/access.h"
#include "parts/shells/shells_fixture.h"
#include "run/record_store.h"

namespace hx {
namespace {

class ShellBandRings : public test::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        use_scratch_folder();
    }
};

TEST_F(ShellBandRings, SwapSavesThenRestores) {
    ZTKS(183) = 0.5f;
    ZDIMA(183) = 3;
    ZMAT(184) = 1109;
    ZOD(184) = 40;
    B_SHELL_BAND_SWAP();  // the first call saves and changes nothing
    EXPECT_FLOAT_EQ(ZTKS(183), 0.5f);
    EXPECT_FLOAT_EQ(ZMAT(184), 1109.0f);
    ZTKS(183) = 0.75f;
    ZDIMA(183) = 5;
    ZOD(184) = 42;
    engine().stiff_ring.word(115) = 7;
    B_SHELL_BAND_SWAP();  // later calls put the saved cells back
    EXPECT_FLOAT_EQ(ZTKS(183), 0.5f);
    EXPECT_FLOAT_EQ(ZDIMA(183), 3.0f);
    EXPECT_FLOAT_EQ(ZOD(184), 40.0f);
    EXPECT_FLOAT_EQ(ZMAT(184), 1109.0f);
    EXPECT_EQ(engine().stiff_ring.word(115), 0.0f);
}

TEST_F(ShellBandRings, CallerBuffersKeptAndCaseBlockFiled) {
    EngineState& e = engine();
    for (int n = 1; n <= 500; ++n) {
        e.records.read.word(n) = static_cast<float>(n);
        e.records.write.word(n) = static_cast<float>(2 * n);
        e.calc_args.word(n) = static_cast<float>(3 * n);
    }
    e.shell_band.word(67) = 111;  // end loads of the case
    e.shell_band.word(68) = 222;
    A(24, 183) = 9;
    RC(10) = 15;
    B_SHELL_BANDS(150, 2);
    for (int n = 1; n <= 500; ++n) {
        ASSERT_EQ(e.records.read.word(n), static_cast<float>(n)) << n;
        ASSERT_EQ(e.records.write.word(n), static_cast<float>(2 * n)) << n;
        ASSERT_EQ(e.calc_args.word(n), static_cast<float>(3 * n)) << n;
    }
    EXPECT_FLOAT_EQ(RC(10), 15.0f);
    // Case block 2 starts at word 37 + 80 = 117: offsets 0, 3 and 32 are
    // words 67, 68 and array 24 of component 183.
    EXPECT_FLOAT_EQ(e.shell_band.word(117), 111.0f);
    EXPECT_FLOAT_EQ(e.shell_band.word(120), 222.0f);
    EXPECT_FLOAT_EQ(e.shell_band.word(149), 9.0f);
    // Record 183 was stored (three records: ring result and ring data).
    int64_t not_stored = 1;
    DSKIO(1, 1, 3, 183, not_stored);
    EXPECT_EQ(not_stored, 0);
}

// The copy files a case block from given blocks: case 3 starts at word 37 +
// 120 = 157; offset 2 is ring word 17, 5 ring word 38, 15 ring word 46, 10
// and 11 STIFF_RING_DATA words 7 and 8, 34 its word 43, 0 and 3 the case's
// words 67 and 68, 32 array 24 of component 183. A case index outside 1..8
// files nothing.
TEST_F(ShellBandRings, CopyFilesTheCaseBlockFromGivenBlocks) {
    EngineState& e = engine();
    Cells<float, 100> ring{};
    Cells<float, 200> data{};
    for (int n = 1; n <= 100; ++n) ring(n) = 1000.0f + static_cast<float>(n);
    for (int n = 1; n <= 200; ++n) data(n) = 2000.0f + static_cast<float>(n);
    e.shell_band.word(67) = 111;
    e.shell_band.word(68) = 222;
    A(24, 183) = 9;
    B_SHELL_BAND_COPY(ring, data, 3);
    const auto& w = e.shell_band.word;
    EXPECT_EQ(w(157), 111.0f);
    EXPECT_EQ(w(159), 1017.0f);
    EXPECT_EQ(w(160), 222.0f);
    EXPECT_EQ(w(162), 1038.0f);
    EXPECT_EQ(w(172), 1046.0f);
    EXPECT_EQ(w(167), 2007.0f);
    EXPECT_EQ(w(168), 2008.0f);
    EXPECT_EQ(w(189), 9.0f);
    EXPECT_EQ(w(191), 2043.0f);
    // The copy reads no live ring data: STIFF_RING_DATA stays as it was.
    EXPECT_EQ(e.stiff_ring.word(7), 0.0f);
    const auto before = e.shell_band.word;
    B_SHELL_BAND_COPY(ring, data, 9);
    B_SHELL_BAND_COPY(ring, data, 0);
    for (int n = 1; n <= 400; ++n) ASSERT_EQ(e.shell_band.word(n), before(n)) << n;
}

}  // namespace
}  // namespace hx
