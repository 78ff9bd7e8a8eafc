// The shell-band and load-case pages of the ASME fixed-tubesheet report
// (UHX-13): the shell band next to the tubesheet (UHX-13.6.1, Ks of a shell
// with bands) and the limits that go with it; the effect of plasticity
// (UHX-13.7, the reduced moduli E*s and E*c); per load case 1 to 8 the
// pressures and thermal terms (UHX-13.4), the terms of the effective
// pressure Pe (UHX-13.5.6) and the axial tube stresses with the buckling
// limit (UHX-13.5.9); and the pressure cases 1 to 4 recomputed with the
// reduced moduli. A case the analysis did not compute prints dashes. The
// pressures print as the calculation holds them, under the stress unit of
// the job (psi, N/mm2), which is the calculation's pressure unit.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>

#include "data/access.h"
#include "data/engine_state.h"
#include "output/report_marks.h"
#include "parts/tubesheets/uhx_fixed_words.h"
#include "reports/page/page_texts.h"
#include "reports/tubesheets/fixed_report.h"
#include "util/vocabulary.h"

namespace hx {

namespace {

using U = UHX_FIXED_RESULTS;
using F = FIXED_TS_RESULTS;

constexpr int kCases = 8;

enum : int { kCell = 0 };
enum : int { kBandName = 0, kShellName, kSideName, kMark, kClassText };

// Value slots of the band and plasticity pages.
enum : int {
    kAlphaBand = 0,
    kAlphaShell,
    kAlphaTube,
    kClause,
    kYield,
    kYieldChannel,
    kAllow,
    kAllowChannel,
    kSpsShell,
    kSpsChannel,
    kSyStarShell,
    kSyStarChannel,
    kFactS,
    kFactSClipped,
    kFactC,
    kFactCClipped,
    kEsStar,
    kEcStar,
};

constexpr std::array<PageField, 1> kDash{lit("W00L01", "-")};
constexpr std::array<PageField, 1> kCell0000{val(kCell, "E00L0000")};
constexpr std::array<PageField, 1> kCell0100{val(kCell, "E00L0100")};
constexpr std::array<PageField, 1> kCell0200{val(kCell, "E00L0200")};
constexpr std::array<PageField, 1> kCell1200{val(kCell, "E00L1200")};
constexpr std::array<PageField, 1> kCell2200{val(kCell, "E00L2200")};
constexpr std::array<PageField, 1> kCell3300{val(kCell, "E00L3300")};
constexpr std::array<PageField, 1> kCell4400{val(kCell, "E00L4400")};
// The field count of a table's rows (each row cell is one field).
constexpr std::array<PageField, 1> kCount{val(kCell, "E00L0000")};

// Shell band data: materials, mean metal temperatures Ts,m, Tt,m and the
// ambient Ta, moduli Es,1 and Es, expansion coefficients (x 1e6), the
// thicknesses ts,1 and ts, L, the minimum band length 1.8 sqrt(Ds ts,1),
// the band length l1 and the axial rigidity Ks of the shell with bands.
constexpr std::array<PageField, 15> kBandData{
    txt(kBandName, "W00L40"),
    txt(kShellName, "W00L40"),
    fixed_word_field(uhxw::SHELL_CASE_T, "E00A1100", "D00L11"),
    fixed_word_field(uhxw::TUBE_CASE_T, "E00A1100", "D00L11"),
    fixed_word_field(uhxw::TA, "E00A1100", "D00L11"),
    fixed_word_field(uhxw::BAND_E, "E00A0000", "D00L48"),
    fixed_word_field(uhxw::ES_COPY, "E00A0000", "D00L48"),
    val(kAlphaBand, "E00L2200"),
    val(kAlphaShell, "E00L2200"),
    val(kAlphaTube, "E00L2200"),
    fixed_word_field(uhxw::BAND_T, "E00A8200", "D00L01"),
    fixed_word_field(uhxw::SHELL_T_NET_PLAIN, "E00A8200", "D00L01"),
    fixed_word_field(uhxw::L_COPY, "E00A8200", "D00L01"),
    fixed_word_field(uhxw::BAND_MIN_LENGTH, "E00A8200", "D00L01"),
    fixed_word_field(uhxw::BAND_LENGTH, "E00A8200", "D00L01"),
};
constexpr std::array<PageField, 1> kBandRigidity{
    fixed_word_field(uhxw::KS_STAR, "E00A00100", "D00L37")};
constexpr std::array<FieldBlock, 2> kBandDataBlocks{kBandData, kBandRigidity};
constexpr std::array<std::string_view, 1> kBandDataKeys{"B_MB0077"};

// Shell band limits: gamma of the banded shell, Sy,s, Sy,c, Ss, Sc,
// SPS,s, SPS,c.
constexpr std::array<PageField, 8> kBandLimits{
    txt(kSideName, "W00L24"),
    fixed_word_field(uhxw::BAND_GAMMA, "E00L8800"),
    val(kYield, "E00A1100", "D00L48"),
    val(kYieldChannel, "E00A1100", "D00L48"),
    val(kAllow, "E00A1100", "D00L48"),
    val(kAllowChannel, "E00A1100", "D00L48"),
    val(kSpsShell, "E00A1100", "D00L48"),
    val(kSpsChannel, "E00A1100", "D00L48"),
};
constexpr std::array<FieldBlock, 1> kBandLimitBlocks{kBandLimits};
constexpr std::array<std::string_view, 1> kBandLimitKeys{"B_MB0078"};

// Effect of plasticity (UHX-13.7): the limits, S*y,s and S*y,c, the
// factors facts and factc with min(1, fact), the reduced moduli.
constexpr std::array<PageField, 15> kPlastic{
    val(kClause, "E00L1100"),
    val(kYield, "E00A1100", "D00L48"),
    val(kYieldChannel, "E00A1100", "D00L48"),
    val(kAllow, "E00A1100", "D00L48"),
    val(kAllowChannel, "E00A1100", "D00L48"),
    val(kSpsShell, "E00A1100", "D00L48"),
    val(kSpsChannel, "E00A1100", "D00L48"),
    val(kSyStarShell, "E00A1100", "D00L48"),
    val(kSyStarChannel, "E00A1100", "D00L48"),
    val(kFactS, "E00L8800"),
    val(kFactSClipped, "E00L8800"),
    val(kFactC, "E00L8800"),
    val(kFactCClipped, "E00L8800"),
    val(kEsStar, "E00A0000", "D00L48"),
    val(kEcStar, "E00A0000", "D00L48"),
};
constexpr std::array<FieldBlock, 1> kPlasticBlocks{kPlastic};
constexpr std::array<std::string_view, 1> kPlasticKeys{"B_MB0092"};

// Load cases: Ps, Pt, gamma, P*s, P*c and the flange bolt load W* of each
// case (UHX-13.5.6: W* enters PW).
constexpr std::array<PageField, 7> kLoadHead{
    txt(kMark, "W00L01"), unit_name("D00L28"), unit_name("D00L28"), unit_name("D00L01"),
    unit_name("D00L28"),  unit_name("D00L28"), unit_name("D00L55")};
constexpr std::array<FieldBlock, 1> kLoadHeadBlocks{kLoadHead};
constexpr std::array<std::string_view, 1> kLoadKeys{"B_MB0093"};
// VIII-2: the same pages under the vessel's division and class.
constexpr std::array<PageField, 1> kClassHead{txt(kClassText, "W00L24")};
constexpr std::array<FieldBlock, 2> kD2LoadHeadBlocks{kClassHead, kLoadHead};
constexpr std::array<std::string_view, 1> kD2LoadKeys{"B_RL0054"};

// Load cases: Ps', Pt', Pgamma, Pomega, PW, Prim and Pe (UHX-13.5.6).
constexpr std::array<PageField, 7> kPeHead{
    unit_name("D00L28"), unit_name("D00L28"), unit_name("D00L28"), unit_name("D00L28"),
    unit_name("D00L28"), unit_name("D00L28"), unit_name("D00L28")};
constexpr std::array<FieldBlock, 1> kPeHeadBlocks{kPeHead};
constexpr std::array<std::string_view, 1> kPeKeys{"B_MB0094"};

// Load cases: fs, Ft,min, Ft,max, sigma_t,1, sigma_t,2, St, Stb
// (UHX-13.5.9).
constexpr std::array<PageField, 4> kFourUnits{unit_name("D00L28"), unit_name("D00L28"),
                                              unit_name("D00L28"), unit_name("D00L28")};
constexpr std::array<FieldBlock, 1> kTubeHeadBlocks{kFourUnits};
constexpr std::array<std::string_view, 1> kTubeKeys{"B_MA0044"};
constexpr std::array<FieldBlock, 2> kD2TubeHeadBlocks{kClassHead, kFourUnits};
constexpr std::array<std::string_view, 1> kD2TubeKeys{"B_RL0055"};

// The pressure cases 1 to 4 recomputed with the reduced moduli.
constexpr std::array<PageField, 2> kTwoUnits{unit_name("D00L28"), unit_name("D00L28")};
constexpr std::array<FieldBlock, 1> kRecalcHeadBlocks{kTwoUnits};
constexpr std::array<std::string_view, 1> kRecalcKeys{"B_MA0045"};

using Slot = FixedCaseSlot;

// Place one form on the sheet: a new sheet once `limit` forms are counted.
void sheet_step(FixedReportFrame& fr, int limit) {
    if (++fr.sheet_count >= limit) {
        B_PAGE_HEADING(1, -2);
        fr.sheet_count = 0;
    }
}

// A cell of case c: `value` under `cell`; a dash for a case not computed,
// or when `shown` is false.
void add_cell(PageBuilder& page, const Slot& s, int c, FieldBlock cell, float value,
              bool shown = true) {
    PageValues v;
    v.value[kCell] = value;
    page.add(s.computed(c) && shown ? cell : FieldBlock(kDash), v);
}

void add_case(PageBuilder& page, const Slot& s, int c,
              std::initializer_list<std::pair<FieldBlock, float>> cells) {
    for (const auto& [cell, value] : cells) add_cell(page, s, c, cell, value);
}

// The limits shared by the band-limit and plasticity pages (record words
// SY_C, SC, SPS_S_DESIGN, SPS_C); the yield and allowable of the shell are set by the
// caller.
void set_limits(PageValues& v, float yield, float allow) {
    v.value[kYield] = yield;
    v.value[kYieldChannel] = fixed_word(uhxw::SY_C);
    v.value[kAllow] = allow;
    v.value[kAllowChannel] = fixed_word(uhxw::SC);
    v.value[kSpsShell] = fixed_word(uhxw::SPS_S_DESIGN);
    v.value[kSpsChannel] = fixed_word(uhxw::SPS_C);
}

void send_band_pages(FixedReportFrame& fr) {
    // A record without a fifth (band) material leaves its name blank.
    const std::string band = fixed_word(uhxw::BAND_MATERIAL) > 0
                                 ? material_text(3, fixed_word(uhxw::BAND_MATERIAL))
                                 : "";
    const std::string shell = fixed_word(uhxw::SHELL_MATERIAL) > 0
                                  ? material_text(3, fixed_word(uhxw::SHELL_MATERIAL))
                                  : "";
    PageValues v;
    v.text[kBandName] = band;
    v.text[kShellName] = shell;
    v.value[kAlphaBand] = fixed_word(uhxw::BAND_ALPHA) * 1.0e6f;
    v.value[kAlphaShell] = fixed_word(uhxw::ALPHA_S) * 1.0e6f;
    v.value[kAlphaTube] = fixed_word(uhxw::ALPHA_T) * 1.0e6f;
    sheet_step(fr, 2);
    send_table_page(fr.mode, kBandDataKeys[0], kFixedBandDataTable, v);

    const std::string side(fr.sheets_differ == 1 ? BVOS_ENTRY(6, fr.side + 10) : BVOS_ENTRY(2, 13));
    PageValues l;
    l.text[kSideName] = side;
    set_limits(l, fixed_word(uhxw::SY_S), fixed_word(uhxw::SS));
    sheet_step(fr, 2);
    send_table_page(fr.mode, kBandLimitKeys[0], kFixedBandLimitTable, l);
}

void send_plasticity_page(FixedReportFrame& fr) {
    const float facts = fixed_word(uhxw::FACTS), factc = fixed_word(uhxw::FACTC);
    if (facts == 1 && factc == 1) return;
    PageValues v;
    v.value[kClause] = 13.7f;
    // The band's yield and allowable where the shell has a band.
    set_limits(v,
               fixed_word(uhxw::BAND_SY) > 0 ? fixed_word(uhxw::BAND_SY) : fixed_word(uhxw::SY_S),
               fixed_word(uhxw::BAND_S) > 0 ? fixed_word(uhxw::BAND_S) : fixed_word(uhxw::SS));
    v.value[kSyStarShell] = fixed_word(uhxw::SY_S_STAR);
    v.value[kSyStarChannel] = fixed_word(uhxw::SY_C_STAR);
    v.value[kFactS] = facts;
    v.value[kFactSClipped] = std::min(1.0f, facts);
    v.value[kFactC] = factc;
    v.value[kFactCClipped] = std::min(1.0f, factc);
    v.value[kEsStar] = fixed_word(uhxw::ES_STAR);
    v.value[kEcStar] = fixed_word(uhxw::EC_STAR);
    sheet_step(fr, 2);
    send_table_page(fr.mode, kPlasticKeys[0], kFixedBandPlasticTable, v);
}

// The division and class text that heads a VIII-2 page (entry 120 + the
// division selector of block 1 of the report vocabulary).
std::string_view division_class_text() {
    return BVOS_ENTRY(1, 120 + static_cast<int>(std::lround(X(1998))));
}

void send_load_page(FixedReportFrame& fr, const Slot& s) {
    PageValues v;
    v.text[kMark] = fixed_word(uhxw::BAND_T) > 0 ? "*" : " ";
    const std::string class_text(fr.div2 ? division_class_text() : std::string_view());
    v.text[kClassText] = class_text;
    PageBuilder page;
    if (fr.div2) page.add(kClassHead, v);
    page.add(kLoadHead, v);
    for (int c = 1; c <= kCases; ++c) {
        add_case(page, s, c,
                 {{kCell1200, s.u(U::Ps, c)},
                  {kCell1200, s.u(U::Pt, c)},
                  {kCell4400, s.u(U::Gamma, c)},
                  {kCell1200, s.f(F::PsStar, c)},
                  {kCell1200, s.f(F::PcStar, c)},
                  {kCell0000, s.f(F::BoltLoad, c)}});
    }
    sheet_step(fr, 2);
    page.send(fr.mode, fr.div2 ? kD2LoadKeys[0] : kLoadKeys[0]);
}

void send_pe_page(FixedReportFrame& fr, const Slot& s) {
    PageValues v;
    PageBuilder page;
    page.add(kPeHead, v);
    for (int c = 1; c <= kCases; ++c)
        add_case(page, s, c,
                 {{kCell1200, s.f(F::PsPrime, c)},
                  {kCell1200, s.f(F::PtPrime, c)},
                  {kCell1200, s.f(F::PGamma, c)},
                  {kCell1200, s.f(F::POmega, c)},
                  {kCell1200, s.f(F::PWElastic, c)},
                  {kCell1200, s.f(F::PRim, c)},
                  {kCell1200, s.f(F::PeElastic, c)}});
    sheet_step(fr, 3);
    page.send(fr.mode, kPeKeys[0]);
}

}  // namespace

bool FixedCaseSlot::computed(int c) const {
    return engine().uhx_fixed_results.computed[static_cast<std::size_t>(
        side - 1)][static_cast<std::size_t>(pass - 1)][static_cast<std::size_t>(c - 1)];
}

float FixedCaseSlot::u(int a, int c) const {
    return engine().uhx_fixed_results.at(static_cast<U::Array>(a), side, c, pass, slice);
}

float FixedCaseSlot::f(int a, int c) const {
    return engine().fixed_ts_results->at(static_cast<F::Array>(a), side, c, pass, slice);
}

FixedCaseSlot fixed_case_slot(const FixedReportFrame& fr) {
    const int stored =
        engine().uhx_fixed_results.stored_slice[static_cast<std::size_t>(fr.side - 1)];
    // The tables hold four slices; a slice outside them is taken as 1.
    return {fr.side, fr.pass, stored >= 1 && stored <= 4 ? stored : 1};
}

bool fixed_plasticity_acts(const FixedCaseSlot& s) {
    if (X(1656) == 2) return false;
    for (int c = 1; c <= 3; ++c)
        if (s.computed(c) && (s.f(F::Facts, c) != 1 || s.f(F::Factc, c) != 1)) return true;
    return false;
}

const PageTable kFixedBandDataTable{kBandDataKeys, kBandDataBlocks};
const PageTable kFixedBandLimitTable{kBandLimitKeys, kBandLimitBlocks};
const PageTable kFixedBandPlasticTable{kPlasticKeys, kPlasticBlocks};
const PageTable kFixedLoadTermsTable{kLoadKeys, kLoadHeadBlocks, kCount, 6 * kCases};
const PageTable kFixedPeTermsTable{kPeKeys, kPeHeadBlocks, kCount, 7 * kCases};
const PageTable kFixedTubeCaseTable{kTubeKeys, kTubeHeadBlocks, kCount, 7 * kCases};
const PageTable kFixedLoadTermsD2Table{kD2LoadKeys, kD2LoadHeadBlocks, kCount, 6 * kCases};
const PageTable kFixedTubeCaseD2Table{kD2TubeKeys, kD2TubeHeadBlocks, kCount, 7 * kCases};
const PageTable kFixedRecalcTable{kRecalcKeys, kRecalcHeadBlocks, kCount, 3 * 7 * 4 + 4};

void fixed_report_band_pages(FixedReportFrame& fr) {
    if (fixed_word(uhxw::BAND_T) > 0) send_band_pages(fr);
    send_plasticity_page(fr);
    const Slot s = fixed_case_slot(fr);
    send_load_page(fr, s);
    send_pe_page(fr, s);
}

void fixed_report_tube_case_page(FixedReportFrame& fr) {
    const Slot s = fixed_case_slot(fr);
    PageValues v;
    const std::string class_text(fr.div2 ? division_class_text() : std::string_view());
    v.text[kClassText] = class_text;
    PageBuilder page;
    if (fr.div2) page.add(kClassHead, v);
    page.add(kFourUnits, v);
    for (int c = 1; c <= kCases; ++c) {
        // fs and Stb exist only for a case with a compressive tube stress.
        const float fs = s.f(F::Fs, c), stb = s.f(F::Stb, c);
        add_cell(page, s, c, kCell4400, fs, fs > 0);
        add_case(page, s, c,
                 {{kCell3300, s.f(F::FtMin, c)},
                  {kCell3300, s.f(F::FtMax, c)},
                  {kCell0200, s.f(F::SigmaTFtMin, c)},
                  {kCell0200, s.f(F::SigmaTFtMax, c)},
                  {kCell0200, s.f(F::TubeAllowable, c)}});
        add_cell(page, s, c, kCell0200, stb, stb > 0);
    }
    sheet_step(fr, 3);
    page.send(fr.mode, fr.div2 ? kD2TubeKeys[0] : kTubeKeys[0]);
}

void fixed_report_recalc_page(FixedReportFrame& fr) {
    const Slot s = fixed_case_slot(fr);
    if (!fixed_plasticity_acts(s)) return;
    PageValues v;
    PageBuilder page;
    page.add(kTwoUnits, v);
    for (int c = 1; c <= 4; ++c)
        add_case(page, s, c,
                 {{kCell2200, s.f(F::Facts, c)},
                  {kCell2200, s.f(F::Factc, c)},
                  {kCell0100, s.f(F::EsStar, c)},
                  {kCell0100, s.f(F::EcStar, c)},
                  {kCell0000, s.f(F::Ks, c)},
                  {kCell0000, s.f(F::Kc, c)},
                  {kCell0000, s.f(F::LambdaS, c)}});
    for (int c = 1; c <= 4; ++c)
        add_case(page, s, c,
                 {{kCell0000, s.f(F::LambdaC, c)},
                  {kCell4400, s.f(F::F, c)},
                  {kCell4400, s.f(F::Phi, c)},
                  {kCell4400, s.f(F::Q1, c)},
                  {kCell4400, s.f(F::QZ1, c)},
                  {kCell4400, s.f(F::QZ2, c)},
                  {kCell4400, s.f(F::U, c)}});
    page.add(kFourUnits, v);
    for (int c = 1; c <= 4; ++c)
        add_case(page, s, c,
                 {{kCell1200, s.f(F::PW, c)},
                  {kCell1200, s.f(F::PRim, c)},
                  {kCell1200, s.f(F::Pe, c)},
                  {kCell0000, s.f(F::Q2, c)},
                  {kCell3300, s.f(F::Q3, c)},
                  {kCell4400, s.f(F::Fm, c)},
                  {kCell0100, s.f(F::Sigma, c)}});
    sheet_step(fr, 3);
    page.send(fr.mode, kRecalcKeys[0]);
}

}  // namespace hx
