// B_HYDROTEST_REPORT: the test pressures of the two sides (UG-99 hydrostatic
// test at 1.3 MAWP x stress ratio, UG-100 pneumatic test at 1.1; a Division
// 2 job by VIII-2 8.2.1 and 8.3 on pages of its own) from the
// test-pressure record (component 198): the governing part of each side
// with its stresses and temperatures exported by name, and the warning when
// the shell-side test pressure exceeds what the tubes allow, then the table
// of the parts with their stress ratios, the page of the flange bolting and,
// with a static head, the static-head page. While the test-pressure
// calculation has stored no record, the section says that the test pressures
// were not calculated and exports no value.
#include "reports/summaries/hydrotest_report.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "data/general_cells.h"
#include "entry/results_writer.h"
#include "material/mat_prop.h"
#include "output/report_marks.h"
#include "parts/assembly/test_pressure_record.h"
#include "parts/assembly/test_pressures.h"
#include "reports/page/page_engine.h"
#include "reports/page/page_texts.h"
#include "reports/pressure/maincomp_section.h"
#include "reports/summaries/mawp_summary.h"
#include "run/messages.h"
#include "run/record_store.h"
#include "util/float_to_int.h"
#include "util/vocabulary.h"

namespace hx {

namespace {

std::string padded(std::string_view s, std::size_t width) {
    std::string t(s.substr(0, std::min(s.size(), width)));
    for (char& c : t)
        if (c == '\0') c = ' ';
    t.resize(width, ' ');
    return t;
}

enum : int { kKindLong, kName, kMaterial, kSide };
enum : int { kFactor, kShellP, kTubeP, kDesignT, kDesignS, kAmbientS, kRatio, kTestT, kBoltPct };
enum : int { kLimit = kDesignS, kTestValue = kAmbientS };

// Page head of the table and of the flange-bolting page: the test kind as
// one text, its long and short word ("Hydrostatic test (Hydro)").
constexpr std::array<PageField, 1> kKindBlock{txt(kKindLong, "W00L24")};
constexpr std::array<PageField, 2> kTestBlock{val(kFactor, "E00L2200"),
                                              val(kShellP, "E00A2200", "D00L43")};
constexpr std::array<PageField, 1> kTubePBlock{val(kTubeP, "E00A2200", "D00L43")};
constexpr std::array<PageField, 1> kNoTubeSide{lit("W00L01", "-")};
constexpr std::array<PageField, 3> kTableUnits{unit_name("D00L11"), unit_name("D00L48"),
                                               unit_name("D00L48")};
// A row: part, material, side letter, design temperature, allowable stress
// at design and at ambient temperature, stress ratio.
constexpr std::array<PageField, 7> kRow{txt(kName, "W00L24"),      txt(kMaterial, "W00L26"),
                                        txt(kSide, "C00L01"),      val(kDesignT, "E00L1100"),
                                        val(kDesignS, "E00L0200"), val(kAmbientS, "E00L0200"),
                                        val(kRatio, "E00L2200")};
constexpr std::array<PageField, 1> kRichMaterial{txt(kMaterial, "W00L80")};
constexpr std::array<PageField, 1> kLeftOut{lit("C00L01", "-")};
constexpr std::array<FieldBlock, 4> kTableHead{kKindBlock, kTestBlock, kTubePBlock, kTableUnits};
constexpr std::array<std::string_view, 2> kTableKeys{"B_MA0113", "B_MA0115"};
// The same pages of a Division 2 job (item 1109 = 2), naming VIII-2 8.2.1
// and 8.3 and their test pressures.
constexpr std::array<std::string_view, 2> kTableKeysDiv2{"B_MA0190", "B_MA0191"};
constexpr int kRowsPerPage = 15;

// The flange-bolting page: the test factor, the test temperature and the
// per cent of the bolting's yield strength that limits it in the test, then
// the first body-flange bolting and the first nozzle-flange bolting with
// their value under the test load and their limit.
constexpr std::array<PageField, 6> kBoltingHead{val(kFactor, "E00L2200"), val(kTestT, "E00L2200"),
                                                unit_name("D00L11"),      val(kBoltPct, "E00L2200"),
                                                unit_name("D00L48"),      unit_name("D00L48")};
constexpr std::array<PageField, 4> kBoltingRow{txt(kName, "W00L24"), txt(kMaterial, "W00L26"),
                                               val(kTestValue, "E00L0200"),
                                               val(kLimit, "E00L0200")};
constexpr std::array<PageField, 4> kNoBolting{lit("C00L01", " "), lit("C00L01", " "),
                                              lit("C00L01", " "), lit("C00L01", " ")};
constexpr std::array<FieldBlock, 2> kBoltingHeadBlocks{kKindBlock, kBoltingHead};
constexpr std::array<FieldBlock, 2> kBoltingTail{kBoltingRow, kBoltingRow};
constexpr std::array<std::string_view, 1> kBoltingKeys{"B_MA0114"};
constexpr std::array<std::string_view, 1> kBoltingKeysDiv2{"B_MA0192"};

bool division2() {
    return X(1109) == 2;
}

// The static-head page: design pressure from the input, static head, fluid
// density, liquid height and the design pressure with static head, per side.
enum : int { kDesignIn1, kDesignIn2, kHead1, kHead2, kRho1, kRho2, kH1, kH2, kP1, kP2 };
constexpr std::array<PageField, 15> kStaticHead{
    unit_name("D00L43"), val(kDesignIn1, "E00L2400"), val(kDesignIn2, "E00L2400"),
    unit_name("D00L43"), val(kHead1, "E00L2400"),     val(kHead2, "E00L2400"),
    unit_name("D00L17"), val(kRho1, "E00L2200"),      val(kRho2, "E00L2200"),
    unit_name("D00L01"), val(kH1, "E00L2200"),        val(kH2, "E00L2200"),
    unit_name("D00L43"), val(kP1, "E00L2400"),        val(kP2, "E00L2400")};
constexpr std::array<FieldBlock, 1> kStaticHeadBlocks{kStaticHead};
constexpr std::array<std::string_view, 1> kStaticHeadKeys{"B_MA0004"};

bool is_flange_bolting(int64_t c) {
    return (c >= 101 && c <= 106) || (c >= 131 && c <= 140);
}

bool rich_text_on() {
    int32_t rich = 0;
    rtf_is_enabled(rich);
    return rich > 0;
}

// The test kind as the page heads print it: "Hydrostatic test (Hydro)" or
// "Pneumatic test (Pneum.)" (input item 32 = 2).
std::string test_title() {
    const bool pneumatic = X(32) == 2;
    const std::string long_word = trimmed_text(bvos_text(2, pneumatic ? 50 : 49));
    const std::string short_word = trimmed_text(bvos_text(2, pneumatic ? 48 : 47));
    return long_word + " test (" + short_word + ")";
}

// Send the page of the flange bolting (body flanges 101-106, nozzle flanges
// 131-140): the first part of each group that has a material.
void send_bolting_page(std::string_view mode, const std::string& title, float factor,
                       float test_temperature, bool rich) {
    PageBuilder page;
    PageValues v;
    v.text[kKindLong] = title;
    page.add(kKindBlock, v);
    v.value[kFactor] = factor;
    // The test temperature is the one the test-pressure calculation took the
    // test stresses at (record 198 word 22: the new-and-cold temperature of
    // the governing shell-side part, in the job's unit). Input item 1117 is no
    // temperature: it is the per cent of the bolting's yield strength that
    // the flange calculations made the bolting's limit in the test (0.9
    // when not given), printed as such.
    v.value[kTestT] = test_temperature;
    v.value[kBoltPct] = bolting_test_percent();
    page.add(kBoltingHead, v);
    for (const auto& [first, last] : {std::pair<int64_t, int64_t>{101, 106}, {131, 140}}) {
        int64_t part = 0;
        for (int64_t c = first; c <= last && part == 0; ++c)
            if (ZMAT(c) > 100) part = c;
        if (part == 0) {
            page.add(kNoBolting, v);
            continue;
        }
        const std::string name = bvos_text(6, static_cast<int>(part));
        const std::string material = material_text(3, ZMAT(part));
        PageValues r;
        r.text[kName] = name;
        r.text[kMaterial] = material;
        r.value[kTestValue] = A(18, part);
        r.value[kLimit] = A(21, part);
        page.add(std::span(kBoltingRow).first(1), r);
        page.add(rich ? FieldBlock(kRichMaterial) : std::span(kBoltingRow).subspan(1, 1), r);
        page.add(std::span(kBoltingRow).subspan(2), r);
    }
    page.send(mode, division2() ? kBoltingKeysDiv2[0] : kBoltingKeys[0]);
}

}  // namespace

const PageTable kHydrotestTable{kTableKeys, kTableHead, kRow, kRowsPerPage};
const PageTable kHydrotestTableDiv2{kTableKeysDiv2, kTableHead, kRow, kRowsPerPage};
const PageTable kHydrotestBoltingTable{kBoltingKeys, kBoltingHeadBlocks, {}, 0, kBoltingTail};
const PageTable kHydrotestBoltingTableDiv2{
    kBoltingKeysDiv2, kBoltingHeadBlocks, {}, 0, kBoltingTail};
const PageTable kStaticHeadTable{kStaticHeadKeys, kStaticHeadBlocks};

std::vector<HydrotestRow> hydrotest_rows() {
    // The tubesheets take part on the shell side, their further slots (124
    // with 11, 125 with 12) on the tube side.
    auto& side = engine().test_sides.side;
    for (int64_t c : {11, 12, 13, 14}) side(c) = 1;
    side(124) = side(125) = 2;
    const auto qualifies = [](int64_t b) {
        return b <= 200 && ZMAT(b) > 0 && engine().mawp.value(2, b) > 0;
    };
    std::vector<HydrotestRow> rows;
    for (int64_t j = 1; j <= 200; ++j) {
        if (j >= 121 && j <= 125) continue;
        if (qualifies(j)) rows.push_back({j, j});
        const int64_t next = j == 11 ? 124 : j == 12 ? 125 : 0;
        if (next > 0 && qualifies(next)) rows.push_back({j, next});
    }
    return rows;
}

void B_HYDROTEST_TABLE(std::string_view mode) {
    EngineState& e = engine();
    const auto w = [&](long long n) { return e.records.read.word(n); };
    const std::vector<HydrotestRow> rows = hydrotest_rows();
    const std::string title = test_title();
    const bool rich = rich_text_on();
    const float factor = w(tpr::PRESSURE_FACTOR);
    const float test_temperature = w(tpr::TEST_TEMPERATURE);
    const bool tube_side = ZTKS(comp::TUBE_SIDE) != 5;
    // Side letters: the first letter of the words "Shell side", "Tube side".
    const std::string shell_word = bvos_text(4, 23), tube_word = bvos_text(4, 24);
    const std::string_view shell_letter =
        shell_word.empty() ? " " : std::string_view(shell_word).substr(0, 1);
    const std::string_view tube_letter =
        tube_word.empty() ? " " : std::string_view(tube_word).substr(0, 1);

    // A design run writes the table once; an interactive caller may ask for
    // it again (any reply but "3"), at most a bounded number of times.
    constexpr int kMaxRepeats = 20;
    const bool design_run = mode.substr(0, 2) == "DO";
    const auto& keys = division2() ? kTableKeysDiv2 : kTableKeys;
    for (int pass = 0; pass < kMaxRepeats; ++pass) {
        std::string_view key = keys[0];
        std::size_t next = 0;
        while (next < rows.size()) {
            PageBuilder page;
            PageValues h;
            h.text[kKindLong] = title;
            h.value[kFactor] = factor;
            h.value[kShellP] = w(tpr::TEST_PRESSURE);
            h.value[kTubeP] = w(tpr::TEST_PRESSURE + 1);
            page.add(kKindBlock, h);
            page.add(kTestBlock, h);
            page.add(tube_side ? FieldBlock(kTubePBlock) : FieldBlock(kNoTubeSide), h);
            page.add(kTableUnits, h);
            int on_page = 0;
            for (; on_page < kRowsPerPage && next < rows.size(); ++on_page, ++next) {
                const HydrotestRow& r = rows[next];
                const std::string name = bvos_text(6, static_cast<int>(r.named));
                const std::string material = material_text(3, ZMAT(r.named));
                const int64_t s = e.test_sides.side(r.slot);
                PageValues v;
                v.text[kName] = name;
                v.text[kMaterial] = material;
                v.text[kSide] = s == 1 ? shell_letter : s == 2 ? tube_letter : " ";
                v.value[kDesignT] = e.mawp.value(1, r.slot);
                v.value[kDesignS] = e.mawp.value(2, r.slot);
                v.value[kAmbientS] = e.mawp.value(5, r.slot);
                v.value[kRatio] = hydrotest_ratio(v.value[kDesignS], v.value[kAmbientS]);
                page.add(std::span(kRow).first(1), v);
                page.add(rich ? FieldBlock(kRichMaterial) : std::span(kRow).subspan(1, 1), v);
                page.add(std::span(kRow).subspan(2, 4), v);
                if (is_flange_bolting(r.slot) && A(20, r.slot) == 1)
                    page.add(kLeftOut, v);
                else
                    page.add(std::span(kRow).subspan(6, 1), v);
            }
            for (int i = on_page; i < kRowsPerPage; ++i) page.add_blanks(kRow);
            page.send(mode, key);
            key = keys[1];
        }
        const char reply = e.page_control.reply.view().front();
        // A blank reply is a page accepted without a screen: done as well.
        if (design_run || reply == '3' || reply == ' ') break;
    }
    send_bolting_page(mode, title, factor, test_temperature, rich);
}

float hydrotest_ratio(float design_stress, float ambient_stress) {
    return design_stress > 0 ? std::max(1.0f, ambient_stress / design_stress) : 1.0f;
}

bool shell_test_exceeds_tubes(float shell_test, float tube_limit, float factor) {
    return tube_limit > 0 && shell_test > tube_limit * factor;
}

void B_HYDROTEST_REPORT(std::string_view mode) {
    int64_t not_stored = 0;
    DSKIO(1, 1, 1, tpr::kRecord, not_stored);
    if (not_stored != 0) {
        send_not_calculated_page(mode, FixedText<24>("Test pressures"),
                                 "Hydrostatic or pneumatic test pressure: not calculated");
        return;
    }
    EngineState& e = engine();
    const auto w = [&](long long n) { return e.records.read.word(n); };
    const float factor = pressure_factor();
    const bool tube_side = ZTKS(comp::TUBE_SIDE) != 5;
    const int64_t c1 = std::max<int64_t>(1, trunc_to_int64(w(tpr::GOVERNING_PART)));
    const int64_t c2 = trunc_to_int64(w(tpr::GOVERNING_PART + 1));

    std::string names, materials;
    std::array<float, 2> out{}, des_t{}, des_s{}, test_t{}, test_s{}, ratio{};
    const auto side = [&](int s, int64_t c) {
        float temperature = 0.0f;
        B_GET_MAT_PROP(3, ZMAT(c), temperature, 0.0f, 0.0f);
        names += padded(BVOS_ENTRY(6, static_cast<int>(c)), 24);
        materials += padded(e.material.result_name.view(), 40);
        const std::size_t i = static_cast<std::size_t>(s);
        out[i] = X(1105) == 2 ? ZTYP(comp::SHELL_SIDE + s) : w(tpr::TEST_PRESSURE + s);
        des_t[i] = w(tpr::DESIGN_TEMPERATURE + s);
        des_s[i] = w(tpr::STRESS_PAIR + 2 * s);
        test_t[i] = w(tpr::TEST_TEMPERATURE + s);
        test_s[i] = w(tpr::STRESS_PAIR + 1 + 2 * s);
        ratio[i] = w(tpr::LOWEST_RATIO + s);
    };
    side(0, c1);
    cell::hydrotest_shell_pressure() = w(tpr::TEST_PRESSURE);
    if (tube_side && shell_test_exceeds_tubes(w(tpr::TEST_PRESSURE),
                                              cell::tubes_max_external_pressure(), factor)) {
        RC(10) = 38;
        B_EMIT_MESSAGE(930, msg::WARNING, w(tpr::TEST_PRESSURE) / factor,
                       cell::tubes_max_external_pressure());
    }
    if (tube_side && c2 >= 1)
        side(1, c2);
    else {
        names += std::string(24, ' ');
        materials += std::string(40, ' ');
    }
    write_result_text_array("ArSides", "ShellSide   TubeSide    ", 12, 2);
    write_result_text_array("HTPCompName", names, 24, 2);
    write_result_text_array("HTPCompNameMat", materials, 40, 2);
    write_result_real_array("HTPOut", out, 2);
    write_result_real_array("HTPDesTemp", des_t, 2);
    write_result_real_array("HTPDesStress", des_s, 2);
    write_result_real_array("HTPTestTemp", test_t, 2);
    write_result_real_array("HTPTestStress", test_s, 2);
    write_result_real_array("HTPStressRatio", ratio, 2);

    B_HYDROTEST_TABLE(mode);
    if (X(118) == 2 || X(1677) == 2) {
        report_component_break();
        PageValues v;
        v.value[kDesignIn1] = gen::design_pressure_as_entered(gen::kShellSide);
        v.value[kDesignIn2] = gen::design_pressure_as_entered(gen::kTubeSide);
        v.value[kHead1] = gen::static_head(gen::kShellSide);
        v.value[kHead2] = gen::static_head(gen::kTubeSide);
        v.value[kRho1] = gen::fluid_density(gen::kShellSide) > 0
                             ? gen::fluid_density(gen::kShellSide)
                             : cell::water_density();
        v.value[kRho2] = gen::fluid_density(gen::kTubeSide) > 0 ? gen::fluid_density(gen::kTubeSide)
                                                                : cell::water_density();
        v.value[kH1] = gen::static_head_height(gen::kShellSide);
        v.value[kH2] = gen::static_head_height(gen::kTubeSide);
        v.value[kP1] = ZTYP(comp::SHELL_SIDE);
        v.value[kP2] = ZTYP(comp::TUBE_SIDE);
        send_table_page(mode, "B_MA0004", kStaticHeadTable, v);
    }
}

}  // namespace hx
