// B_TSFIX_STRESS_TABLE: the stress tables of the TEMA fixed-tubesheet report
// (TEMA RCB-7.16 to RCB-7.25): shell and tube longitudinal stresses with
// their over-stress marks, the tube-to-tubesheet joint loads, the effective
// design pressures for bending and shear, the tube data, the factors F, J,
// K, Fq and the equivalent differential-expansion pressure Pd, the
// equivalent bolting pressures and the effective-pressure tables.
#include <array>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "parts/tubesheets/tema_fixed_record.h"
#include "parts/tubesheets/tema_fixed_setup_words.h"
#include "reports/tubesheets/tema_fixed_report.h"

namespace hx {

namespace {

using tsfix::wd;

using tsfix::case_row;
using tsfix::marked_block;
using tsfix::pair_row;
using tsfix::table_rows;

// Text slot of the heading name (pages whose marks do not use slot 0).
constexpr int kHead = 0;
// Value slots.
enum : int {
    // These slots index v.value, while kHead indexes v.text, so both numberings can start at 0
    // without clashing. They hold quantities computed or scaled before printing and those read
    // outside the record; fields that print a record word unchanged name the word directly and
    // need no slot.
    kTubeOd,
    kTubeT,
    kTubes,
    kPitch,
    kLength,
    kEts,
    kEs,
    kEt,
    kMt,
    kMs,
    kChartNew,
    kChartCorr
};

// Stands first in every block list below. The stress page depends on that position, because it
// gives block 0 its own set of values.
constexpr std::array<PageField, 1> kHeadField{txt(kHead, "W00L24")};
// The unit blocks hold nothing but a unit name. They are separate from the value rows so that one
// unit can stand ahead of a group of rows, and be repeated when the group changes.
constexpr std::array<PageField, 1> kStress{unit_name("D00L28")};
constexpr std::array<PageField, 1> kForce{unit_name("D00L33")};
constexpr std::array<PageField, 1> kLen{unit_name("D00L01")};

// Page 1: stresses with marks, joint loads, effective design pressures.
constexpr auto kShellMax =
    marked_block(tfr::SHELL_STRESS_MAX_FIRST, tsfix::kShellTension, "E00L0200");
// Marked blocks take their marks from text slots, which is why the heading name cannot share a
// PageValues with them.
constexpr auto kShellMin =
    marked_block(tfr::SHELL_STRESS_MIN_FIRST, tsfix::kShellCompression, "E00L0200");
constexpr auto kTubeMax = marked_block(tfr::TUBE_STRESS_MAX_FIRST, tsfix::kTubeTension, "E00L0200");
constexpr auto kTubeMin =
    marked_block(tfr::TUBE_STRESS_MIN_FIRST, tsfix::kTubeCompression, "E00L0200");
constexpr auto kJointLoad = case_row(tfr::JOINT_LOAD_FIRST, "E00L0100");
constexpr auto kBendShell = case_row(tfr::P_BS_FIRST, "E00L1300");
constexpr auto kBendTube = case_row(tfr::P_BT_FIRST, "E00L1300");
constexpr auto kShearShell = case_row(tfr::P_SS_FIRST, "E00L1300");
constexpr auto kShearTube = case_row(tfr::P_ST_FIRST, "E00L1300");
constexpr auto kBendComb = case_row(tfr::P_D_FIRST, "E00L1300");
constexpr auto kShearComb = case_row(tfr::P_SD_FIRST, "E00L1300");
// Order matters: the blocks are added to the page in this sequence. kStress appears twice, first
// for the four stress blocks and again after the joint loads, because kForce has changed the unit
// in between.
constexpr std::array<FieldBlock, 13> kStressBlocks{
    kHeadField, kStress, kShellMax,  kShellMin, kTubeMax,    kTubeMin,  kForce,
    kJointLoad, kStress, kBendShell, kBendTube, kShearShell, kShearTube};
// Same as kStressBlocks up to the second kStress. After it, the four separate shell and tube rows
// for bending and shear give way to two combined rows, which makes 11 blocks instead of 13.
constexpr std::array<FieldBlock, 11> kCombinedBlocks{kHeadField, kStress,   kShellMax, kShellMin,
                                                     kTubeMax,   kTubeMin,  kForce,    kJointLoad,
                                                     kStress,    kBendComb, kShearComb};

// Tube data.
constexpr std::array<PageField, 8> kTubeData{val(kTubeOd, "E00A8200", "D00L01"),
                                             val(kTubeT, "E00A8200", "D00L01"),
                                             val(kTubes, "E00L0000"),
                                             val(kPitch, "E00A8200", "D00L01"),
                                             val(kLength, "E00A8200", "D00L01"),
                                             val(kEts, "E00A0000", "D00L28"),
                                             val(kEs, "E00A0000", "D00L28"),
                                             val(kEt, "E00A0000", "D00L28")};
// The tube data fields name their own units, all but the tube count, which has none.
constexpr std::array<FieldBlock, 3> kTubeDataBlocks{kHeadField, kStress, kTubeData};

// Factors.
constexpr auto kF1 = pair_row(tfr::F_SHELL_FIRST, "E00L8800");
constexpr auto kF2 = pair_row(tfr::F_CHANNEL_FIRST, "E00L8800");
constexpr auto kG1 = pair_row(tfr::G_STATE_FIRST, "E00L8200");
constexpr auto kG2 = pair_row(tfr::G_STATE_COPY_FIRST, "E00L8200");
// One stored diameter fills all four columns, so the row reads the same word four times instead of
// stepping through consecutive words as the rows around it do.
constexpr auto kDo = tsfix::four_columns(
    wd(tfr::SHELL_OUTSIDE_DIAMETER, "E00L8900"), wd(tfr::SHELL_OUTSIDE_DIAMETER, "E00L8900"),
    wd(tfr::SHELL_OUTSIDE_DIAMETER, "E00L8900"), wd(tfr::SHELL_OUTSIDE_DIAMETER, "E00L8900"));
constexpr auto kTs = pair_row(tfr::SHELL_T_FIRST, "E00L8800");
// The joint's spring rate and chart factor stand only in the joint columns.
constexpr std::array<PageField, 5> kSj{unit_name("D00L37"), lit("C00L01", "-"), lit("C00L01", "-"),
                                       worked_only(wd(tfr::SPRING_RATE_FIRST, "E00L0000")),
                                       worked_only(wd(tfr::SPRING_RATE_FIRST + 1, "E00L0000"))};
// Laid out like kSj, with dashes in the first two columns and values in the last two. These
// factors are not read from record words, so the report function must fill both slots before the
// page is sent.
constexpr std::array<PageField, 4> kChart{lit("C00L01", "-"), lit("C00L01", "-"),
                                          worked_only(val(kChartNew, "E00L4400")),
                                          worked_only(val(kChartCorr, "E00L4400"))};
constexpr auto kL = case_row(tfr::TUBE_LENGTH_FIRST, "E00L1100");
// J, which enters every later factor of the page: to seven places (three
// significant figures at least down to 0.0001; 1 without a joint).
constexpr auto kJ = case_row(tfr::J_FIRST, "E00L7700");
constexpr auto kShellTerm = case_row(tfr::SHELL_TERM_FIRST, "E00L0000");
constexpr auto kK = pair_row(tfr::K_FIRST, "E00L8800");
constexpr auto kFq = case_row(tfr::FQ_FIRST, "E00L8800");
constexpr auto kPd = case_row(tfr::PD_FIRST, "E00L1300");
// kStress and kLen come together at the top, ahead of the first factor row. kSj brings its own
// unit for the spring rate, so it needs no unit block before it.
constexpr std::array<FieldBlock, 17> kFactorBlocks{kHeadField, kStress,    kLen, kF1, kF2,    kG1,
                                                   kG2,        kDo,        kTs,  kSj, kChart, kL,
                                                   kJ,         kShellTerm, kK,   kFq, kPd};

// Bolting pressures and the moments behind them.
constexpr auto kPbt = pair_row(tfr::PBT_FIRST, "E00L1300");
constexpr auto kPbs = pair_row(tfr::PBS_FIRST, "E00L1300");
// The moments go through value slots and not straight from the record, because they may have to be
// rescaled before printing.
constexpr std::array<PageField, 2> kMoments{val(kMt, "E00A0000", "D00L32"),
                                            val(kMs, "E00A0000", "D00L32")};
constexpr std::array<FieldBlock, 5> kBoltingBlocks{kHeadField, kStress, kPbt, kPbs, kMoments};

// Shell side.
constexpr auto kShellTable = table_rows<6>(tfr::SHELL_BENDING_COMBINATIONS_FIRST, "E00L1300");
constexpr auto kG = pair_row(tfr::G_FIRST, "E00L8100");
constexpr auto kFs = pair_row(tfr::FS_FIRST, "E00L8800");
// Columns one and two show the G pair and columns three and four the DJ pair, the latter only as
// worked values of the joint pass. Within each pair the second column is the word after the first.
constexpr std::array<PageField, 5> kDiameters{
    unit_name("D00L01"), wd(tfr::G_FIRST, "E00L8100"), wd(tfr::G_FIRST + 1, "E00L8100"),
    worked_only(wd(tfr::DJ_FIRST, "E00L8100")), worked_only(wd(tfr::DJ_FIRST + 1, "E00L8100"))};
constexpr auto kPsEff = case_row(tfr::PS_EFFECTIVE_FIRST, "E00L1300");
// kLen is needed between the pressure table and kG because the rows change from pressures to
// diameters there. kDiameters carries its own length unit after the kFs row.
constexpr std::array<FieldBlock, 8> kShellSideBlocks{kHeadField, kStress, kShellTable, kLen,
                                                     kG,         kFs,     kDiameters,  kPsEff};

// Tube side.
constexpr auto kTubeTable = table_rows<4>(tfr::TUBE_BENDING_COMBINATIONS_FIRST, "E00L1300");
constexpr auto kPtZero = case_row(tfr::PT_FOR_J0_FIRST, "E00L1300");
constexpr auto kFt = pair_row(tfr::FT_FIRST, "E00L8800");
constexpr auto kPtEff = case_row(tfr::PT_EFFECTIVE_FIRST, "E00L1300");
// Reuses the kG row of the shell-side page, so a change to that row alters both pages.
constexpr std::array<FieldBlock, 8> kTubeSideBlocks{kHeadField, kStress, kTubeTable, kPtZero,
                                                    kLen,       kG,      kFt,        kPtEff};

// Combined pressures.
constexpr auto kCombTable = table_rows<7>(tfr::DIFFERENTIAL_BENDING_COMBINATIONS_FIRST, "E00L1300");
constexpr std::array<FieldBlock, 3> kCombinedTableBlocks{kHeadField, kStress, kCombTable};

// Each page key is written again as a literal where the page is sent. A renamed key has to be
// changed in both places.
constexpr std::array<std::string_view, 1> kStressKeys{"B_MB0020"};
constexpr std::array<std::string_view, 1> kCombinedKeys{"B_MB0055"};
constexpr std::array<std::string_view, 1> kTubeDataKeys{"B_MB0021"};
constexpr std::array<std::string_view, 1> kFactorKeys{"B_MB0022"};
constexpr std::array<std::string_view, 1> kBoltingKeys{"B_MB0023"};
constexpr std::array<std::string_view, 1> kShellSideKeys{"B_MB0024"};
constexpr std::array<std::string_view, 1> kTubeSideKeys{"B_MB0025"};
constexpr std::array<std::string_view, 1> kCombinedTableKeys{"B_MB0026"};

}  // namespace

const PageTable kTsfixStressTable{kStressKeys, kStressBlocks};
const PageTable kTsfixCombinedStressTable{kCombinedKeys, kCombinedBlocks};
const PageTable kTsfixTubeDataTable{kTubeDataKeys, kTubeDataBlocks};
const PageTable kTsfixFactorTable{kFactorKeys, kFactorBlocks};
const PageTable kTsfixBoltingTable{kBoltingKeys, kBoltingBlocks};
const PageTable kTsfixShellSideTable{kShellSideKeys, kShellSideBlocks};
const PageTable kTsfixTubeSideTable{kTubeSideKeys, kTubeSideBlocks};
const PageTable kTsfixCombinedTable{kCombinedTableKeys, kCombinedTableBlocks};

// Sends the pages in a fixed order with headings between them, then hands over to
// B_TSFIX_STRESS_TABLE2. A pressure option above zero does two things: it selects the combined
// form of the first page, and it adds the combined-pressure page near the end.
void B_TSFIX_STRESS_TABLE(std::string_view mode, int64_t record, int64_t sheets_differ) {
    const std::string head = tsfix::heading_name(record, sheets_differ);
    const bool combined = tsfix::word(tfr::PRESSURE_OPTION) > 0;

    // Page 1: the heading name stands in its own values, the marks fill
    // every text slot.
    PageValues hv;
    // Kept apart from mv, whose marks would otherwise overwrite the name in slot 0.
    hv.text[kHead] = head;
    const PageValues mv = tsfix::mark_values(tsfix::stress_marks());
    const PageTable& first = combined ? kTsfixCombinedStressTable : kTsfixStressTable;
    PageBuilder page;
    // Block 0 takes the heading values and the loop from 1 gives every later block the marks. For
    // the plain stress table that is blocks 1 to 12. Moving kHeadField away from the front would
    // print a mark in place of the name.
    page.add(first.head[0], hv);
    for (std::size_t i = 1; i < first.head.size(); ++i) page.add(first.head[i], mv);
    // The key is chosen by the same flag as the table above, so the two must change together.
    page.send(mode, combined ? "B_MB0055" : "B_MB0020");
    tsfix::heading();

    // One set of values serves all the remaining pages here, so every slot is filled before the
    // first of them is sent.
    PageValues v;
    // Governs the worked_only fields, that is the joint columns of the factor and shell-side
    // pages. It has to be set before those pages go out.
    v.optional_worked = tsfix::joint_pass_ran();
    v.text[kHead] = head;
    v.value[kTubeOd] = ZOD(comp::TUBES);
    v.value[kTubeT] = ZTKS(comp::TUBES);
    v.value[kTubes] = ZNO(comp::TUBES);
    v.value[kPitch] = ZDIMA(comp::TUBES);
    v.value[kLength] = ZDIMB(comp::TUBES);
    // Moduli are held in millions of the stress unit.
    v.value[kEts] = 1.0e6f * tsfix::word(tfr::MODULUS);
    // For example, a stored shell modulus of 29.0 prints as 29000000.
    v.value[kEs] = 1.0e6f * tsfix::word(tfr::SHELL_MODULUS);
    v.value[kEt] = 1.0e6f * tsfix::word(tfr::TUBE_MODULUS);
    v.value[kChartNew] = cell::joint_chart_factor_new();
    v.value[kChartCorr] = cell::joint_chart_factor_corroded();
    // The bolting moments are held in force times length unit (N mm in
    // SI); the page prints N m.
    const float moment_scale = RC(11) >= 2 ? 0.001f : 1.0f;
    // With RC(11) at 2 or more, a stored 2500000 N mm prints as 2500 N m. Below 2 the factor is 1
    // and the stored moment is printed as it is.
    v.value[kMt] = tsfix::word(tfr::MOMENT_TUBE_SIDE) * moment_scale;
    v.value[kMs] = tsfix::word(tfr::MOMENT_SHELL_SIDE) * moment_scale;

    send_table_page(mode, "B_MB0021", kTsfixTubeDataTable, v);
    send_table_page(mode, "B_MB0022", kTsfixFactorTable, v);
    tsfix::heading();
    send_table_page(mode, "B_MB0023", kTsfixBoltingTable, v);
    send_table_page(mode, "B_MB0024", kTsfixShellSideTable, v);
    tsfix::heading();
    send_table_page(mode, "B_MB0025", kTsfixTubeSideTable, v);
    // Tests the same flag as the first page, so the combined table appears only in reports whose
    // stress page shows the combined design pressures.
    if (combined) send_table_page(mode, "B_MB0026", kTsfixCombinedTable, v);

    // Runs last and takes the arguments unchanged, so the second part of the report works on the
    // same record and output mode.
    B_TSFIX_STRESS_TABLE2(mode, record, sheets_differ);
}

}  // namespace hx
