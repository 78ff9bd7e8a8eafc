#include "data/engine_state.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <string>
#include <utility>

#include "data/access.h"
#include "data/run_area.h"

namespace hx {
namespace {

TEST(InputVector, UnsetMarkerAndNeighboursCountAsUnset) {
    EXPECT_TRUE(B_VALUE_IS_SET(0.0f));
    EXPECT_TRUE(B_VALUE_IS_SET(-5.0f));
    EXPECT_TRUE(B_VALUE_IS_SET(2e-19f));
    EXPECT_TRUE(B_VALUE_IS_SET(1e15f));
    EXPECT_FALSE(B_VALUE_IS_SET(2e15f));
    EXPECT_FALSE(B_VALUE_IS_SET(1e-20f));
    EXPECT_FALSE(B_VALUE_IS_SET(5e-20f));
}

TEST(Accessors, MasterArrayColumnsAreBlocksOf200Cells) {
    reset_run_state(engine());
    ZMAT(17) = 3.0f;
    EXPECT_EQ(engine().master.cell(200 + 17), 3.0f);
    A(20, 47) = 1.5f;
    EXPECT_EQ(engine().master.cell(200 * 19 + 47), 1.5f);
    ZDIMJ(200) = 9.0f;
    EXPECT_EQ(engine().master.cell(3000), 9.0f);
}

#if HX_INDEX_CHECKS
TEST(Accessors, CellsOutsideTheirAreaAreFaults) {
    EXPECT_THROW(X(0), EngineFault);
    EXPECT_THROW(X(25001), EngineFault);
    EXPECT_THROW(RC(633), EngineFault);
    EXPECT_THROW(ZMAT(201), EngineFault);
    EXPECT_NO_THROW(X(5000));
}
#endif

TEST(RunState, ResetClearsRunScopedAreasAndKeepsTheLanguage) {
    EngineState& s = engine();
    s.language_code = "GER";
    X(13) = 0.125f;
    D(13) = 1;
    RC(41) = 3;
    s.job.change_code_lines[0] = "SHELL=1";
    s.records.dir_first(61) = 41;
    s.messages.component(1) = 5;
    s.mat_memory.code(1) = 1109;
    s.mat_memory.over_temperature(1) = 1109;
    s.fill_memory.code(1) = 2100;
    s.stress_limits.value(1) = 30000;
    s.stress_limits.flag = 1;
    s.matdb.first_call_done = true;
    s.matdb.loaded_pair = 1;
    s.main_matl.cylinder[0](4) = 20000;
    reset_run_state(s);
    // The material fetch's answers, limits and record cache live for one run.
    EXPECT_EQ(s.mat_memory.code(1), 0.0f);
    EXPECT_EQ(s.mat_memory.over_temperature(1), 0.0f);
    EXPECT_EQ(s.fill_memory.code(1), 0);
    EXPECT_EQ(s.stress_limits.value(1), 0.0f);
    EXPECT_EQ(s.stress_limits.flag, 0);
    EXPECT_FALSE(s.matdb.first_call_done);
    EXPECT_EQ(s.matdb.loaded_pair, 0);
    EXPECT_EQ(s.main_matl.cylinder[0](4), 0.0f);
    EXPECT_EQ(X(13), 0.0f);
    EXPECT_EQ(D(13), 0.0f);
    EXPECT_EQ(RC(41), 0.0f);
    EXPECT_TRUE(s.job.change_code_lines[0].blank());
    EXPECT_EQ(s.records.dir_first(61), 0);
    EXPECT_EQ(s.messages.component(1), 0);
    EXPECT_TRUE(s.language_code.equals("GER"));
    s.language_code.clear();
}

// An area kept off the heap until a run reaches it: every run starts with
// it in its default state (members with their own initial values too),
// whether the earlier run wrote to it, only read it or never reached it;
// a reference taken by reading sees a later write.
TEST(RunState, AreaOfSomeRunsStartsEveryRunInItsDefaultState) {
    struct Area {
        int count = -1;
        float word[4] = {0, 0, 0, 2.5f};
        std::string text = "none";
    };
    RunArea<Area> area;
    const RunArea<Area>& read = area;
    EXPECT_EQ(read->count, -1);
    EXPECT_EQ(read->text, "none");
    const Area& seen = *read;
    area->count = 7;
    area->word[3] = 9;
    area->text = "written";
    EXPECT_EQ(seen.count, 7);
    area.clear();  // the next run
    EXPECT_EQ(read->count, -1);
    EXPECT_EQ(read->word[3], 2.5f);
    EXPECT_EQ(read->text, "none");
    area.clear();  // a run that never reached it
    EXPECT_EQ(area->count, -1);

    // In the engine: the fixed-tubesheet snapshots of one run are gone in
    // the next.
    EngineState& s = engine();
    s.uhx_snapshots->at(154, 1, 1, 1, 1) = 320.0f;
    s.fixed_ts_results->stress_limit_switch = 1;
    reset_run_state(s);
    EXPECT_EQ(s.uhx_snapshots->at(154, 1, 1, 1, 1), 0.0f);
    EXPECT_EQ(s.fixed_ts_results->stress_limit_switch, 0);
}

// The record store and the Kelvin-function cache start every run empty,
// as new ones; their memory stays with the library (a run fills them again
// without taking fresh memory). A look-up after the reset finds nothing of
// the earlier run.
TEST(RunState, KeptVectorsStartEveryRunEmpty) {
    EngineState& s = engine();
    reset_run_state(s);
    s.records.stored.assign(600, 2.5f);
    s.kelvin_cache.slots.assign(KELVIN_CACHE::kSlots, 1);
    s.kelvin_cache.entries.resize(3);
    s.kelvin_cache.scans.resize(2);
    s.kelvin_cache.scan_slots.assign(KELVIN_CACHE::kScanSlots, 1);
    const std::size_t stored_room = s.records.stored.capacity();
    reset_run_state(s);
    EXPECT_TRUE(s.records.stored.empty());
    EXPECT_TRUE(s.kelvin_cache.slots.empty());
    EXPECT_TRUE(s.kelvin_cache.entries.empty());
    EXPECT_TRUE(s.kelvin_cache.scans.empty());
    EXPECT_TRUE(s.kelvin_cache.scan_slots.empty());
    EXPECT_EQ(s.records.stored.capacity(), stored_room);
    EXPECT_GE(s.kelvin_cache.slots.capacity(), KELVIN_CACHE::kSlots);
    EXPECT_GE(s.kelvin_cache.scan_slots.capacity(), KELVIN_CACHE::kScanSlots);
}

// The areas taken from zeroed memory: their default state must be all zero
// bytes, or a run would begin with other values than the area's own. Each
// is built in its default state over zero bytes and must leave them so.
template <typename T>
void expect_default_is_zero_bytes(const char* name) {
    static_assert(ZeroBytesArea<T>);
    auto bytes = std::make_unique<unsigned char[]>(sizeof(T));  // zeroed
    new (bytes.get()) T();
    std::size_t nonzero = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) nonzero += bytes[i] != 0;
    EXPECT_EQ(nonzero, 0u) << name;
}

TEST(RunState, ZeroBytesAreasAreZeroInTheirDefaultState) {
    expect_default_is_zero_bytes<UHX_SNAPSHOTS>("UHX_SNAPSHOTS");
    expect_default_is_zero_bytes<FIXED_TS_RESULTS>("FIXED_TS_RESULTS");
    expect_default_is_zero_bytes<EXT_CHART_MEMORY>("EXT_CHART_MEMORY");
    // And a zero-bytes area, written by one run, is zero again in the next:
    // every byte, on the pages the run wrote (its first and last cell and
    // one between) and on those it never reached.
    RunArea<UHX_SNAPSHOTS> area;
    EXPECT_EQ(area->at(500, 13, 2, 2, 2), 0.0f);
    area->at(500, 13, 2, 2, 2) = 7.0f;
    area->at(1, 1, 1, 1, 1) = -1.5f;
    area->at(UHX_SNAPSHOTS::kWords, 13, 4, 2, 2) = 3.0f;
    area.clear();
    EXPECT_EQ(area->at(500, 13, 2, 2, 2), 0.0f);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&*std::as_const(area));
    std::size_t nonzero = 0;
    for (std::size_t i = 0; i < sizeof(UHX_SNAPSHOTS); ++i) nonzero += bytes[i] != 0;
    EXPECT_EQ(nonzero, 0u);
}

}  // namespace
}  // namespace hx
