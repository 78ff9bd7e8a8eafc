// The load-case pages of the ASME fixed-tubesheet report (UHX-13.4): the
// table of load cases 1 to 8 (pressures, gamma, the tubesheet bending and
// shear stresses against their limits, UHX-13.5.7 and 13.5.8, with the
// thickness each needs), "***" over the case that needs the thickest plate;
// then the stresses per case: the tubes (UHX-13.5.9) at Ft,min and Ft,max
// against St and Stb, the shell and channel total stresses (UHX-13.5.10,
// 13.5.11) against their limits, the tube forces and their positions, the
// shell axial membrane stress. A case the analysis did not compute prints
// dashes, never zeros.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "output/report_marks.h"
#include "parts/tubesheets/uhx_fixed_words.h"
#include "reports/tubesheets/fixed_report.h"
#include "reports/tubesheets/fixed_report_tubes.h"
#include "util/vocabulary.h"

namespace hx {

namespace {

using U = UHX_FIXED_RESULTS;
using F = FIXED_TS_RESULTS;

constexpr int kCases = 8;

enum : int { kCell = 0 };
enum : int { kMark = 0, kLetter, kName };

constexpr std::array<PageField, 1> kMarkCell{txt(kMark, "W00L03")};
constexpr std::array<PageField, 1> kDash{lit("W00L01", "-")};
constexpr std::array<PageField, 1> kCell0100{val(kCell, "E00L0100")};
constexpr std::array<PageField, 1> kCell0200{val(kCell, "E00L0200")};
constexpr std::array<PageField, 1> kCell1200{val(kCell, "E00L1200")};
constexpr std::array<PageField, 1> kCell2200{val(kCell, "E00L2200")};
constexpr std::array<PageField, 1> kCell3200{val(kCell, "E00L3200")};
constexpr std::array<PageField, 1> kCell3300{val(kCell, "E00L3300")};
constexpr std::array<PageField, 1> kCell4400{val(kCell, "E00L4400")};
constexpr std::array<PageField, 1> kCell1100{val(kCell, "E00L1100")};
constexpr std::array<PageField, 1> kCell8300{val(kCell, "E00L8300")};
constexpr std::array<PageField, 1> kCell8200{val(kCell, "E00L8200")};
constexpr std::array<PageField, 1> kCell8800{val(kCell, "E00L8800")};
// The field count of a table's rows (each row cell is one field).
constexpr std::array<PageField, 1> kCount{val(kCell, "E00L0000")};

// The load-case table: configuration letter and units; marks and ten rows
// of eight cases.
constexpr std::array<PageField, 5> kCaseHead{txt(kLetter, "W00L01"), unit_name("D00L43"),
                                             unit_name("D00L11"), unit_name("D00L48"),
                                             unit_name("D00L01")};
constexpr std::array<FieldBlock, 1> kCaseHeadBlocks{kCaseHead};
constexpr std::array<std::string_view, 1> kCaseKeys{"B_MB0012"};
// VIII-2: the same table under the division and class of the vessel.
enum : int { kClass = kName + 1 };
constexpr std::array<PageField, 1> kClassHead{txt(kClass, "W00L33")};
constexpr std::array<FieldBlock, 2> kD2CaseHeadBlocks{kClassHead, kCaseHead};
constexpr std::array<std::string_view, 1> kD2CaseKeys{"B_RL0052"};

// The tube, shell and channel stresses per case: the tubesheet's name, the
// configuration letter and the stress unit, then the rows.
constexpr std::array<PageField, 3> kStressHead{txt(kName, "W00L24"), txt(kLetter, "W00L01"),
                                               unit_name("D00L48")};
constexpr std::array<FieldBlock, 1> kStressHeadBlocks{kStressHead};
// VIII-1 "B_MB0076"; VIII-2 "B_RL0053" (SPS,s and SPS,c in all four pressure
// cases).
constexpr std::array<std::string_view, 2> kStressKeys{"B_MB0076", "B_RL0053"};

// The tube forces, the tube stresses under them and their positions.
constexpr std::array<FieldBlock, 0> kNoHead{};
constexpr std::array<std::string_view, 1> kForceKeys{"B_MB0138"};

// The shell axial membrane stress per case against its allowable, and the
// compressive allowable where it is compressive.
constexpr std::array<PageField, 1> kMembraneHead{unit_name("D00L28")};
constexpr std::array<FieldBlock, 1> kMembraneHeadBlocks{kMembraneHead};
constexpr std::array<std::string_view, 1> kMembraneKeys{"B_MB0139"};

// The tubesheet stress after the elastic-plastic correction, cases 1 to 4.
constexpr std::array<std::string_view, 1> kPlasticKeys{"B_MB0013"};

// Per case (a line each): Q2, Q3, Fm, the bending stress and its limit
// (UHX-13.5.7), Fq (the shear coefficient), the shear stress and its limit
// (UHX-13.5.8), as first computed.
constexpr std::array<PageField, 4> kStressUnits{unit_name("D00L28"), unit_name("D00L28"),
                                                unit_name("D00L28"), unit_name("D00L28")};
constexpr std::array<FieldBlock, 1> kBendingHeadBlocks{kStressUnits};
constexpr std::array<std::string_view, 1> kBendingKeys{"B_MB0051"};
constexpr std::array<std::string_view, 1> kBending43Keys{"B_MA0043"};

// Per case: shell membrane, bending and total stress with its limit
// (UHX-13.5.10), and the same four of the channel (UHX-13.5.11).
constexpr std::array<FieldBlock, 2> kShellChannelHeadBlocks{kStressUnits, kStressUnits};
constexpr std::array<std::string_view, 1> kShellChannelKeys{"B_MB0097"};

using CaseSlot = FixedCaseSlot;

// One row of cases: the value of each computed case, a dash for the others.
template <typename Value>
void add_row(PageBuilder& page, const CaseSlot& s, int cases, FieldBlock cell, Value value) {
    PageValues v;
    for (int c = 1; c <= cases; ++c) {
        if (!s.computed(c)) {
            page.add(kDash, v);
            continue;
        }
        v.value[kCell] = value(c);
        page.add(cell, v);
    }
}

// Marks of eight cases: "***" at `governing` (0: none).
void add_marks(PageBuilder& page, int governing) {
    PageValues v;
    for (int c = 1; c <= kCases; ++c) {
        v.text[kMark] = c == governing ? "***" : "   ";
        page.add(kMarkCell, v);
    }
}

// The first case of 1..13 whose value is above every earlier one (from 0);
// 0 when no value is above 0.
template <typename Value>
int first_largest(const CaseSlot& s, Value value) {
    int g = 0;
    float largest = 0;
    for (int c = 1; c <= 13; ++c) {
        if (!s.computed(c)) continue;
        const float x = value(c);
        if (x > largest) {
            largest = x;
            g = c;
        }
    }
    return g;
}

std::string config_letter(int config) {
    return config >= 1 && config <= 4 ? std::string(1, static_cast<char>('a' + config - 1)) : "-";
}

void send_case_table(FixedReportFrame& fr, const CaseSlot& s) {
    const float scale = fixed_unit_scale();
    const std::string letter = config_letter(fr.config);
    PageValues v;
    v.text[kLetter] = letter;
    PageBuilder page;
    // Given operating cases: the tube and shell metal temperatures of each.
    const bool oper = fixed_operating_cases_given();
    // VIII-2: the division and class heads the table of cases 1 to 8.
    const std::string division_class =
        fr.div2 && !oper ? std::string(BVOS_ENTRY(1, 120 + static_cast<int>(std::lround(X(1998)))))
                         : std::string();
    v.text[kClass] = division_class;
    if (fr.div2 && !oper) page.add(kClassHead, v);
    page.add(kCaseHead, v);
    add_marks(page, fixed_governing_thickness_case(fr.side, fr.pass, s.slice));
    add_row(page, s, kCases, kCell1200, [&](int c) { return s.u(U::Pt, c) * scale; });
    add_row(page, s, kCases, kCell1200, [&](int c) { return s.u(U::Ps, c) * scale; });
    if (oper) {
        add_row(page, s, kCases, kCell1100, [&](int c) { return fixed_operating_case(fr, c).ttm; });
        add_row(page, s, kCases, kCell1100, [&](int c) { return fixed_operating_case(fr, c).tsm; });
    }
    add_row(page, s, kCases, kCell8300, [&](int c) { return s.u(U::Gamma, c); });
    add_row(page, s, kCases, kCell0100, [&](int c) { return s.u(U::Sigma, c); });
    add_row(page, s, kCases, kCell0100, [&](int c) { return s.u(U::SigmaAllowable, c); });
    add_row(page, s, kCases, kCell3200, [&](int c) { return s.u(U::Hb, c); });
    add_row(page, s, kCases, kCell0100, [&](int c) { return s.u(U::Tau, c); });
    add_row(page, s, kCases, kCell0100, [&](int c) { return s.u(U::TauAllowable, c); });
    add_row(page, s, kCases, kCell3200, [&](int c) { return s.u(U::Hs, c); });
    add_row(page, s, kCases, oper ? FieldBlock(kCell8200) : FieldBlock(kCell3200),
            [&](int c) { return s.u(U::Thickness, c); });
    if (fr.div2) {
        // VIII-2: the table opens a sheet of its own.
        B_PAGE_HEADING(1, -2);
        fr.sheet_count = 0;
        page.send(fr.mode, oper ? "B_MB0042" : kD2CaseKeys[0]);
        return;
    }
    fixed_sheet_step(fr);
    page.send(fr.mode, oper ? "B_MB0042" : kCaseKeys[0]);
}

// The SPS cells of cases 1 to 4: SPS where the case has a positive shell
// allowable (the pressure-only cases that the elastic-plastic step of
// UHX-13.7 held against SPS), 0 otherwise; VIII-2 prints SPS in all four.
void add_sps_row(PageBuilder& page, const CaseSlot& s, float sps, bool div2) {
    add_row(page, s, 4, kCell0200,
            [&](int c) { return div2 || s.f(F::ShellAllowable, c) > 0 ? sps : 0.0f; });
}

void send_stress_table(FixedReportFrame& fr, const CaseSlot& s) {
    const auto tube = [&](int c) {
        return std::max(std::fabs(s.f(F::SigmaTFtMin, c)), std::fabs(s.f(F::SigmaTFtMax, c)));
    };
    const auto shell = [&](int c) { return s.f(F::SigmaS, c); };
    const auto channel = [&](int c) { return s.f(F::SigmaC, c); };
    const std::string name(fr.sheets_differ == 1 ? BVOS_ENTRY(6, fr.side + 10) : BVOS_ENTRY(2, 13));
    const std::string letter = config_letter(fr.config);
    PageValues v;
    v.text[kName] = name;
    v.text[kLetter] = letter;
    PageBuilder page;
    page.add(kStressHead, v);
    add_marks(page, first_largest(s, tube));
    add_row(page, s, kCases, kCell0200, [&](int c) { return s.f(F::SigmaTFtMin, c); });
    add_row(page, s, kCases, kCell0200, [&](int c) { return s.f(F::SigmaTFtMax, c); });
    add_row(page, s, kCases, kCell0200, [&](int c) { return s.f(F::TubeAllowable, c); });
    add_row(page, s, kCases, kCell0200, [&](int c) { return s.f(F::Stb, c); });
    add_marks(page, first_largest(s, shell));
    add_row(page, s, kCases, kCell0200, shell);
    add_row(page, s, kCases, kCell0200, [&](int c) { return s.f(F::ShellAllowable, c); });
    add_sps_row(page, s, fixed_word(uhxw::SPS_S), fr.div2);
    // The channel is checked only when it is integral with the tubesheet
    // (configuration a); the other configurations print its 28 cells as
    // dashes.
    if (fr.config != 1) {
        for (int i = 0; i < 3 * kCases + 4; ++i) page.add(kDash, v);
    } else {
        add_marks(page, first_largest(s, channel));
        add_row(page, s, kCases, kCell0200, channel);
        add_row(page, s, kCases, kCell0200, [&](int c) { return s.f(F::ChannelAllowable, c); });
        add_sps_row(page, s, fixed_word(uhxw::SPS_C), fr.div2);
    }
    add_row(page, s, 4, kCell8800, [&](int c) { return std::min(1.0f, s.f(F::Facts, c)); });
    add_row(page, s, 4, kCell8800, [&](int c) { return std::min(1.0f, s.f(F::Factc, c)); });
    if (fr.div2) {
        // VIII-2: after the elastic-plastic page the table opens a new
        // sheet; either way one form stands on the sheet after it.
        if (fixed_plasticity_acts(s)) B_PAGE_HEADING(1, -2);
        fr.sheet_count = fixed_plasticity_acts(s) ? 0 : 1;
        page.send(fr.mode, kStressKeys[1]);
        return;
    }
    fixed_sheet_step(fr);
    page.send(fr.mode, kStressKeys[0]);
}

// A coefficient in a column eight wide: two decimals up to 1000, one up to
// 10 000, none beyond, so that the widest ("-9999.9") leaves a blank before
// the next column (Ft,min = -2378.21 once ran into the next case's -1 as
// "-2378.21-1").
FieldBlock force_coefficient_cell(float x) {
    const float a = std::fabs(x);
    if (a < 1000.0f) return kCell2200;
    if (a < 10000.0f) return kCell1100;
    return kCount;
}

void send_force_table(FixedReportFrame& fr, const CaseSlot& s) {
    PageBuilder page;
    const auto row = [&](FieldBlock cell, F::Array a) {
        add_row(page, s, kCases, cell, [&](int c) { return s.f(a, c); });
    };
    for (const F::Array a : {F::FtMin, F::FtMax}) {
        PageValues v;
        for (int c = 1; c <= kCases; ++c) {
            v.value[kCell] = s.f(a, c);
            page.add(s.computed(c) ? force_coefficient_cell(v.value[kCell]) : FieldBlock(kDash), v);
        }
    }
    row(kCell0200, F::SigmaTFtMin);
    row(kCell2200, F::XFtMin);
    row(kCell0200, F::SigmaTFtMax);
    row(kCell2200, F::XFtMax);
    row(kCell0200, F::TubeAllowable);
    row(kCell0200, F::Stb);
    fixed_sheet_step(fr);
    page.send(fr.mode, kForceKeys[0]);
}

void send_membrane_table(FixedReportFrame& fr, const CaseSlot& s) {
    PageValues v;
    PageBuilder page;
    page.add(kMembraneHead, v);
    add_row(page, s, kCases, kCell0200, [&](int c) { return std::fabs(s.f(F::ShellAxial, c)); });
    add_row(page, s, kCases, kCell0200, [&](int c) { return s.f(F::ShellAxialAllowable, c); });
    v.value[kCell] = cell::cylinder_joint_efficiency(comp::SHELL);
    page.add(kCell3300, v);
    // Signed stress and the compressive allowable only where compressive.
    for (int c = 1; c <= kCases; ++c) {
        v.value[kCell] = s.f(F::ShellAxial, c);
        page.add(s.computed(c) && v.value[kCell] < 0 ? FieldBlock(kCell0200) : FieldBlock(kDash),
                 v);
    }
    for (int c = 1; c <= kCases; ++c) {
        const bool compressive = s.computed(c) && s.f(F::ShellAxial, c) < 0;
        v.value[kCell] = -s.f(F::CompressiveAllowable, c);
        page.add(compressive ? FieldBlock(kCell0200) : FieldBlock(kDash), v);
    }
    fixed_sheet_step(fr);
    page.send(fr.mode, kMembraneKeys[0]);
}

void send_plastic_table(FixedReportFrame& fr, const CaseSlot& s) {
    PageBuilder page;
    add_row(page, s, 4, kCell0200, [&](int c) { return s.f(F::Sigma, c); });
    add_row(page, s, 4, kCell0200, [&](int c) { return s.f(F::SigmaAllowable, c); });
    // VIII-2: the page follows the load-case table on its sheet.
    if (fr.div2)
        fr.sheet_count = 1;
    else
        fixed_sheet_step(fr);
    page.send(fr.mode, kPlasticKeys[0]);
}

// The cells of one case, in order; a case not computed prints dashes.
void add_case(PageBuilder& page, const CaseSlot& s, int c,
              std::initializer_list<std::pair<FieldBlock, float>> cells) {
    PageValues v;
    for (const auto& [cell, value] : cells) {
        v.value[kCell] = value;
        page.add(s.computed(c) ? cell : FieldBlock(kDash), v);
    }
}

// A coefficient in a column nine wide: four decimals up to 100, two up to
// 10 000, none beyond, so that the widest ("-9999.12") leaves a blank before
// the next column (Q3 = -502.5894 once ran into Fm as "-502.5894252.0199").
FieldBlock coefficient_cell(float x) {
    const float a = std::fabs(x);
    if (a < 100.0f) return kCell4400;
    if (a < 10000.0f) return kCell2200;
    return kCount;
}

void send_bending_table(FixedReportFrame& fr, const CaseSlot& s) {
    PageValues v;
    PageBuilder page;
    page.add(kStressUnits, v);
    // Input item 1667 = 1: the page without the shear coefficient Fq.
    const bool no_fq = X(1667) == 1;
    for (int c = 1; c <= kCases; ++c) {
        add_case(page, s, c,
                 {{kCell1100, s.f(F::Q2Elastic, c)},
                  {no_fq ? FieldBlock(kCell3300) : coefficient_cell(s.f(F::Q3Elastic, c)),
                   s.f(F::Q3Elastic, c)},
                  {coefficient_cell(s.f(F::FmElastic, c)), s.f(F::FmElastic, c)},
                  {kCell0100, s.f(F::SigmaElastic, c)},
                  {kCell0100, s.f(F::SigmaAllowable, c)}});
        if (!no_fq) add_case(page, s, c, {{coefficient_cell(s.f(F::VMax, c)), s.f(F::VMax, c)}});
        add_case(page, s, c, {{kCell0100, s.f(F::Tau, c)}, {kCell0100, s.f(F::TauAllowable, c)}});
    }
    fixed_sheet_step(fr);
    page.send(fr.mode, no_fq ? kBending43Keys[0] : kBendingKeys[0]);
}

void send_shell_channel_table(FixedReportFrame& fr, const CaseSlot& s) {
    PageValues v;
    PageBuilder page;
    page.add(kStressUnits, v);
    page.add(kStressUnits, v);
    for (int c = 1; c <= kCases; ++c) {
        add_case(page, s, c,
                 {{kCell0100, s.f(F::SigmaSm, c)},
                  {kCell0100, s.f(F::SigmaSb, c)},
                  {kCell0100, s.f(F::SigmaS, c)},
                  {kCell0100, s.f(F::ShellAllowable, c)}});
        // The channel of configurations b, c and d is not integral.
        if (fr.config != 1) {
            for (int i = 0; i < 4; ++i) page.add(kDash, v);
            continue;
        }
        add_case(page, s, c,
                 {{kCell0100, s.f(F::SigmaCm, c)},
                  {kCell0100, s.f(F::SigmaCb, c)},
                  {kCell0100, s.f(F::SigmaC, c)},
                  {kCell0100, s.f(F::ChannelAllowable, c)}});
    }
    fixed_sheet_step(fr);
    page.send(fr.mode, kShellChannelKeys[0]);
}

}  // namespace

const PageTable kFixedCaseBendingTable{kBendingKeys, kBendingHeadBlocks, kCount, 8 * kCases};
const PageTable kFixedCaseBending43Table{kBending43Keys, kBendingHeadBlocks, kCount, 7 * kCases};
const PageTable kFixedCaseShellChannelTable{kShellChannelKeys, kShellChannelHeadBlocks, kCount,
                                            8 * kCases};
const PageTable kFixedCaseTable{kCaseKeys, kCaseHeadBlocks, kCount, 8 + 10 * kCases};
const PageTable kFixedD2CaseTable{kD2CaseKeys, kD2CaseHeadBlocks, kCount, 8 + 10 * kCases};
const PageTable kFixedCaseStressTable{kStressKeys, kStressHeadBlocks, kCount,
                                      2 * kCases + 4 * kCases + 2 * kCases + 4 + 28 + 8};
const PageTable kFixedCaseForceTable{kForceKeys, kNoHead, kCount, 8 * kCases};
const PageTable kFixedCaseMembraneTable{kMembraneKeys, kMembraneHeadBlocks, kCount, 4 * kCases + 1};
const PageTable kFixedCasePlasticTable{kPlasticKeys, kNoHead, kCount, 8};

float fixed_unit_scale() {
    if (ZDIMG(comp::GENERAL_CODES) == 3) return 1;
    if (X(1) == 2) return 10;
    if (X(1) == 3) return 100;
    return 1;
}

int fixed_governing_thickness_case(int side, int pass, int slice) {
    CaseSlot s;
    s.side = side;
    s.pass = pass;
    s.slice = slice;
    return first_largest(s, [&](int c) { return std::max(s.u(U::Hb, c), s.u(U::Hs, c)); });
}

void fixed_report_case_pages(FixedReportFrame& fr) {
    report_component_break();
    if (fr.div2)
        fixed_report_operating_pages_d2(fr);
    else
        fixed_report_operating_pages(fr);
    const CaseSlot s = fixed_case_slot(fr);
    send_case_table(fr, s);
    if (fixed_plasticity_acts(s)) send_plastic_table(fr, s);
    send_stress_table(fr, s);
    send_force_table(fr, s);
    if (X(1719) == 2) fixed_deflection_case_page(fr);
    send_membrane_table(fr, s);
    if (fr.div2)
        fixed_d2_joint_move_page(fr);
    else
        fixed_joint_move_page(fr);
    fixed_report_band_pages(fr);
    send_bending_table(fr, s);
    fixed_report_tube_case_page(fr);
    fixed_band_stress_page(fr);
    send_shell_channel_table(fr, s);
    fixed_report_recalc_page(fr);
    fixed_second_sweep_page(fr);
}

}  // namespace hx
