// The equivalent shell modulus of a TEMA fixed tubesheet whose shell has an
// enlarged (kettle) section: the modulus of a plain shell of the shell's
// thickness t1 and mean diameter D1 over the length L between the
// tubesheets that has the axial flexibility of the shell ends, the two
// cones and the enlarged cylinder in series,
//   Es,eq = L Es / (2 a1 + 4 a2 t1 D1 / ((D3 + D1) t2) + a3 t1 D1 / (t3 D3)),
// with its operands as B_KETTLE_SHELL_MODULUS kept them for the tubesheet's
// side (the kettle words of TSHEET_RESULTS, data/tsheet_results.h).
#include <array>
#include <string_view>

#include "data/engine_state.h"
#include "parts/tubesheets/tema_fixed_setup_words.h"
#include "parts/tubesheets/tubesheet_block_words.h"
#include "reports/tubesheets/tema_fixed_report.h"

namespace hx {

namespace {

// Value slots: the eleven kept quantities, then the shell's mean metal
// temperature of the record.
enum : int { kK = 0, kE, kG, kC, kD, kH, kA, kB, kE2, kF, kM, kTemp };

constexpr std::array<PageField, 12> kSpring{
    val(kE, "E00A0000", "D00L28"), val(kTemp, "E00A1100", "D00L11"),
    val(kM, "E00A8100", "D00L01"), val(kG, "E00A8100", "D00L01"),
    val(kC, "E00A8100", "D00L01"), val(kD, "E00A8100", "D00L01"),
    val(kH, "E00A8100", "D00L01"), val(kA, "E00A8100", "D00L01"),
    val(kB, "E00A8100", "D00L01"), val(kE2, "E00A8100", "D00L01"),
    val(kF, "E00A8100", "D00L01"), val(kK, "E00A0000", "D00L28")};
constexpr std::array<FieldBlock, 1> kSpringBlocks{kSpring};
constexpr std::array<std::string_view, 1> kSpringKeys{"B_MB0088"};

}  // namespace

const PageTable kTsfixSpringRateTable{kSpringKeys, kSpringBlocks};

int tsfix_side(int64_t record) {
    if (record == 13 || record == 14) return 2;
    return record == 12 ? 2 : 1;
}

bool send_tsfix_spring_rate_page(std::string_view mode, int64_t record) {
    const int i = tsfix_side(record) - 1;
    const auto& w = engine().tsheet_results.word;
    if (!(w(tfres::KETTLE_MODULUS_FIRST + i) > 0)) return false;
    PageValues v;
    v.value[kK] = w(tfres::KETTLE_MODULUS_FIRST + i);
    v.value[kE] = w(tfres::KETTLE_SHELL_E_FIRST + i);
    v.value[kG] = w(tfres::KETTLE_A1_FIRST + i);
    v.value[kC] = w(tfres::KETTLE_T1_FIRST + i);
    v.value[kD] = w(tfres::KETTLE_D1_FIRST + i);
    v.value[kH] = w(tfres::KETTLE_A3_FIRST + i);
    v.value[kA] = w(tfres::KETTLE_T3_FIRST + i);
    v.value[kB] = w(tfres::KETTLE_D3_FIRST + i);
    v.value[kE2] = w(tfres::KETTLE_A2_FIRST + i);
    v.value[kF] = w(tfres::KETTLE_T2_FIRST + i);
    v.value[kM] = w(tfres::KETTLE_LENGTH_FIRST + i);
    v.value[kTemp] = tsfix::word(tfr::SHELL_METAL_TEMP);
    send_table_page(mode, kSpringKeys[0], kTsfixSpringRateTable, v);
    return true;
}

}  // namespace hx
