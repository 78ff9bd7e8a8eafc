// The UHX-14 pages after the load-case table of a floating-head tubesheet:
//   the axial tube stresses of load cases 1 to 4 (UHX-14.5.10) with the
//   buckling limit of UHX-14.5.11;
//   the stress table of the load cases: tube stresses, shell and channel
//   stresses with their limits and the elastic-plastic factors (UHX-14.6);
//   the elastic-plastic factors facts, factc of the governing case;
//   the tubesheet metal temperatures of the fin model of the ligaments;
//   for the stationary tubesheet the tube-to-tubesheet joint loads against
//   the allowable loads of Table A-2 (UHX-15) and the expanded-joint pages
//   (Appendix A, A-2).
// A load-case row of the 8-column forms is padded with blank fields when a
// tubesheet has four load cases, so that each row keeps its own line.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "data/access.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "data/ts_metal_temp.h"
#include "data/tube_joint_data.h"
#include "data/uhx_float_cases.h"
#include "parts/tubesheets/expanded_joint.h"
#include "parts/tubesheets/tubesheet_metal_temp_words.h"
#include "reports/page/page_texts.h"
#include "reports/tubesheets/float_ts_report.h"
#include "reports/tubesheets/tema_fixed_report.h"
#include "reports/tubesheets/tube_joint_rows.h"
#include "util/float_to_int.h"
#include "util/vocabulary.h"

namespace hx {

namespace ufr = uhx_float_record;

namespace {

constexpr int kColumns = 8;

enum : int { kCell, kRule, kRatioS, kRatioC, kFirst, kSecond };
enum : int { kName, kCaption, kMark, kText, kText2, kRowMark };

constexpr std::array<PageField, 1> kDash{lit("W00L01", "-")};
constexpr std::array<PageField, 1> kMarkCell{txt(kMark, "W00L03")};
constexpr std::array<PageField, 1> kCell0200{val(kCell, "E00L0200")};
constexpr std::array<PageField, 1> kCell1200{val(kCell, "E00L1200")};
constexpr std::array<PageField, 1> kCell3300{val(kCell, "E00L3300")};
constexpr std::array<PageField, 1> kCell0000{val(kCell, "E00L0000")};
constexpr std::array<PageField, 2> kNameCaption{txt(kName, "W00L24"), txt(kCaption, "W00L16")};

// Page tables (the row block stands for every load-case field).
constexpr std::array<std::string_view, 1> kTubeCasesKeys{"B_MB0003"};
constexpr std::array<std::string_view, 1> kStressCasesKeys{"B_MA0066"};
constexpr std::array<std::string_view, 1> kRearStressCasesKeys{"B_MA0067"};
constexpr std::array<FieldBlock, 1> kNameBlocks{kNameCaption};
constexpr std::array<FieldBlock, 0> kNoBlocks{};

// UHX-14.6 elastic-plastic factors of the shell and the channel.
constexpr std::array<PageField, 15> kPlastic{
    val(kRule, "E00L1100"),
    uhx_word(ufr::SY_S, "E00A1100", "D00L48"),
    uhx_word(ufr::SY_C, "E00A1100", "D00L48"),
    val(kFirst, "E00A1100", "D00L48"),
    uhx_word(ufr::SC_DESIGN, "E00A1100", "D00L48"),
    uhx_word(ufr::SPS_S, "E00A1100", "D00L48", FieldRule::Positive),
    uhx_word(ufr::SPS_C, "E00A1100", "D00L48"),
    uhx_word(ufr::SY_STAR_S, "E00A1100", "D00L48", FieldRule::Positive),
    uhx_word(ufr::SY_STAR_C, "E00A1100", "D00L48"),
    uhx_word(ufr::FACTS, "E00L8800"),
    val(kRatioS, "E00L8800"),
    uhx_word(ufr::FACTC, "E00L8800"),
    val(kRatioC, "E00L8800"),
    uhx_word(ufr::ES_STAR, "E00A0000", "D00L48"),
    uhx_word(ufr::EC_STAR, "E00A0000", "D00L48")};
constexpr std::array<FieldBlock, 1> kPlasticBlocks{kPlastic};
constexpr std::array<std::string_view, 1> kPlasticKeys{"B_MB0092"};

// Tubesheet metal temperature: data of the fin model and the temperatures
// of the controlling load case.
enum : int {
    kFilm1 = 10,
    kFilm2,
    kConductivity,
    kThicknessFt,
    kThickness,
    kPitch,
    kBore,
    kConductance,
    kCellArea,
    kPerimeter,
    kFinParam,
    kFinFactor
};
constexpr std::array<PageField, 14> kMetalData{val(kFilm1, "E00A1100", "D00L22"),
                                               val(kFilm2, "E00A1100", "D00L22"),
                                               val(kConductivity, "E00A1100", "D00L19"),
                                               val(kThicknessFt, "E00A8500", "D00L09"),
                                               val(kThickness, "E00A8200", "D00L01"),
                                               val(kPitch, "E00A8200", "D00L01"),
                                               val(kBore, "E00A8200", "D00L01"),
                                               val(kConductance, "E00A1100", "D00L22"),
                                               txt(kText, "W00L20"),
                                               val(kCellArea, "E00A3300", "D00L03"),
                                               txt(kText2, "W00L14"),
                                               val(kPerimeter, "E00A3300", "D00L03"),
                                               val(kFinParam, "E00L3300"),
                                               val(kFinFactor, "E00L3300")};
constexpr std::array<FieldBlock, 1> kMetalDataBlocks{kMetalData};
constexpr std::array<std::string_view, 1> kMetalDataKeys{"B_MA0001"};
constexpr std::array<PageField, 1> kTemperature{val(kCell, "E00A1100", "D00L11")};
constexpr std::array<std::string_view, 1> kMetalTempKeys{"B_MA0002"};

// Tube-joint loads: title and unit, five rows of load cases, the two texts,
// then the ten rows of Table A-2 for the governing case.
constexpr std::array<PageField, 2> kJointHead{txt(kText, "W00L40"), unit_name("D00L33")};
constexpr std::array<PageField, 2> kJointTexts{txt(kName, "W00L33"), txt(kCaption, "W00L10")};
// A row of Table A-2: ">" at the joint's own row, fr and Lmax untested with
// the over-load mark, fr and Lmax tested with its mark.
constexpr std::array<PageField, 7> kJointRow{
    txt(kRowMark, "W00L01"),  val(kFirst, "E00L2200"), val(kCell, "E00L0000"), txt(kMark, "C00L01"),
    val(kSecond, "E00L2200"), val(kRule, "E00L0000"),  txt(kText2, "C00L01")};
constexpr std::array<FieldBlock, 1> kJointHeadBlocks{kJointHead};
constexpr std::array<std::string_view, 1> kJoint4Keys{"B_MB0091"};
constexpr std::array<std::string_view, 1> kJoint8Keys{"B_MB0016"};
// The head of the joint tables: title and unit, five rows of n loads and
// the two texts (counted as fields of the head).
constexpr std::array<PageField, 1> kLoadCell{val(kCell, "E00L0000")};

// The first case whose value is above every earlier one (from 0); case 1
// when none is above 0.
template <typename F>
int governing_case(int n, F value) {
    int g = 1;
    float largest = 0;
    for (int c = 1; c <= n; ++c)
        if (value(c) > largest) {
            largest = value(c);
            g = c;
        }
    return g;
}

// A row of load-case cells, padded with blanks to the eight columns of the
// form when `pad` is set.
template <typename F>
void add_row(PageBuilder& page, int n, bool pad, F cell) {
    for (int c = 1; c <= n; ++c) cell(c);
    if (pad)
        for (int c = n + 1; c <= kColumns; ++c) page.add_blank();
}

void add_marks(PageBuilder& page, int n, int governing, bool pad) {
    PageValues v;
    add_row(page, n, pad, [&](int c) {
        v.text[kMark] = c == governing ? "***" : "   ";
        page.add(kMarkCell, v);
    });
}

void add_value(PageBuilder& page, FieldBlock cell, float value) {
    PageValues v;
    v.value[kCell] = value;
    page.add(cell, v);
}

// Tube-stress variant of the tables: the variant whose tube stress exceeds
// its allowable, or (preferred) the one whose compressive stress exceeds the
// buckling limit; 1 when none does.
int tube_variant(const UHX_FLOAT_CASES& q) {
    int stress = 0, buckling = 0;
    for (int k = 1; k <= 4; ++k)
        for (int c = 1; c <= 4; ++c) {
            const float st = q.at(ufc::SIGMA_TO, 1, c, k);
            if (std::fabs(st) > q.at(ufc::TUBE_ALLOWABLE, 1, c, k)) stress = k;
            const float limit = q.at(ufc::TUBE_COMPRESSIVE_LIMIT, 1, c, k);
            if (st < 0 && limit > 0 && limit < std::fabs(st)) buckling = k;
        }
    return buckling > 0 ? buckling : (stress > 0 ? stress : 1);
}

// The variant of the channel check: the last whose channel stress exceeds
// its allowable in some load case; 0 when none.
int channel_variant(const UHX_FLOAT_CASES& q, int side) {
    int k_over = 0;
    for (int k = 1; k <= 4; ++k)
        for (int c = 1; c <= 8; ++c)
            if (q.at(ufc::CHANNEL_ALLOWABLE, side, c, k) < q.at(ufc::SIGMA_C, side, c, k))
                k_over = k;
    return k_over;
}

int controlling_case() {
    const int64_t c = trunc_to_int64(uhx_value(ufr::GOVERNING_CASE));
    return c >= 1 && c <= 8 ? static_cast<int>(c) : 1;
}

// Tube stresses of load cases 1 to 4 of the stationary tubesheet.
void tube_cases_page(std::string_view mode, int kc) {
    const UHX_FLOAT_CASES& q = engine().uhx_float_cases;
    PageBuilder page;
    const auto row = [&](int e, FieldBlock cell) {
        for (int c = 1; c <= 4; ++c) add_value(page, cell, q.at(e, 1, c, kc));
    };
    row(ufc::PT, kCell1200);
    row(ufc::PS, kCell1200);
    row(ufc::FS, kCell3300);
    row(ufc::SIGMA_TO, kCell0200);
    // sigma,t,1 (Ft,min), then sigma,t,2 (Ft,max), as on the stress table.
    row(ufc::SIGMA_T1, kCell0200);
    row(ufc::SIGMA_T2, kCell0200);
    row(ufc::TUBE_ALLOWABLE, kCell0200);
    for (int c = 1; c <= 4; ++c) {
        const float limit = q.at(ufc::TUBE_COMPRESSIVE_LIMIT, 1, c, kc);
        if (limit > 0)
            add_value(page, kCell0200, limit);
        else
            page.add(kDash, PageValues{});
    }
    page.send(mode, "B_MB0003");
}

// The stress table of the load cases; false when the configuration has no
// such page (stationary "d", floating "B", "C", "D").
bool stress_cases_page(std::string_view mode, const FloatClosingInput& in, FormCount& count) {
    const bool front = in.n == 11;
    if (front && in.letter == 'd') return false;
    if (!front && (in.letter == 'B' || in.letter == 'C' || in.letter == 'D')) return false;
    const UHX_FLOAT_CASES& q = engine().uhx_float_cases;
    const int side = front ? 1 : 2;
    const int n = in.cases;
    const bool pad = n < kColumns;
    PageValues head;
    head.text[kName] = in.name;
    head.text[kCaption] = in.caption;
    PageBuilder page;
    page.add(kNameCaption, head);
    const auto magnitude = [&](int c) {
        return std::max(std::fabs(q.at(ufc::SIGMA_T1, side, c)),
                        std::fabs(q.at(ufc::SIGMA_T2, side, c)));
    };
    add_marks(page, n, governing_case(n, magnitude), pad);
    const auto row = [&](int e, FieldBlock cell, int k) {
        add_row(page, n, pad, [&](int c) { add_value(page, cell, q.at(e, side, c, k)); });
    };
    const auto four = [&](int e, FieldBlock cell) {
        for (int c = 1; c <= 4; ++c) add_value(page, cell, q.at(e, side, c));
    };
    const bool rear_a = !front && in.letter == 'A';
    if (rear_a) {
        row(ufc::SIGMA_C, kCell0200, 1);
        add_row(page, n, pad, [&](int c) {
            if (c <= 3 && q.at(ufc::FACTC, side, c) != 1)
                page.add(kDash, PageValues{});
            else
                add_value(page, kCell0200, q.at(ufc::CHANNEL_ALLOWABLE, side, c));
        });
        four(ufc::CHANNEL_ALLOWABLE, kCell0200);
        four(ufc::FACTC, kCell3300);
    } else {
        // sigma,t,o, then sigma,t,1 with Ft,min and sigma,t,2 with Ft,max
        // as UHX-14.5.10 names them (the case arrays hold the stress with
        // Ft,min in SIGMA_T1 and the one with Ft,max in SIGMA_T2).
        for (int e : {ufc::SIGMA_TO, ufc::SIGMA_T1, ufc::SIGMA_T2, ufc::TUBE_ALLOWABLE})
            row(e, kCell0200, 1);
        add_row(page, n, pad, [&](int c) {
            const float limit = q.at(ufc::TUBE_COMPRESSIVE_LIMIT, side, c);
            if (limit > 0)
                add_value(page, kCell0200, limit);
            else
                page.add(kDash, PageValues{});
        });
        row(ufc::SIGMA_S, kCell0200, 1);
        row(ufc::SHELL_ALLOWABLE, kCell0200, 1);
        row(ufc::FACTS, kCell3300, 1);
        const int k = std::max(1, channel_variant(q, side));
        row(ufc::SIGMA_C, kCell0200, k);
        row(ufc::CHANNEL_ALLOWABLE, kCell0200, k);
        four(ufc::FACTC, kCell3300);
    }
    count.advance();
    page.send(mode, rear_a ? "B_MA0067" : "B_MA0066");
    return true;
}

void plasticity_page(std::string_view mode, FormCount& count) {
    if (uhx_value(ufr::FACTS) == 1 && uhx_value(ufr::FACTC) == 1) return;
    PageValues v;
    v.value[kRule] = ZTKS(comp::TUBE_SIDE) == 1 ? 13.7f : 14.8f;
    v.value[kFirst] = uhx_value(ufr::SHELL_BAND_ALLOWABLE) > 0
                          ? uhx_value(ufr::SHELL_BAND_ALLOWABLE)
                          : uhx_value(ufr::SS);
    v.value[kRatioS] = std::min(uhx_value(ufr::FACTS), 1.0f);
    v.value[kRatioC] = std::min(uhx_value(ufr::FACTC), 1.0f);
    count.advance();
    send_table_page(mode, "B_MB0092", kFloatPlasticTable, v);
}

// The fin model of the ligaments (both film coefficients given): the data
// and the temperatures of the controlling load case.
void metal_temperature_pages(std::string_view mode, bool rich, FormCount& count) {
    const TS_METAL_TEMP& t = engine().ts_metal_temp;
    using M = TS_METAL_TEMP;
    namespace mt = tmw;
    const auto w = [&](int n) { return t.word(n); };
    if (!(w(mt::FILM_SHELL) > 0 && w(mt::FILM_TUBE) > 0)) return;
    const bool triangular = w(mt::PATTERN) <= 2;
    const std::string perimeter = rich ? (triangular ? "EQUATION00222" : "EQUATION00224")
                                       : (triangular ? "(Pi*d*L)/2" : "Pi*d*L");
    const std::string cell = rich ? (triangular ? "EQUATION00223" : "EQUATION00225")
                                  : (triangular ? "0.433*p**2-Pi/8*d**2" : "p**2-Pi/4*d**2");
    PageValues v;
    v.value[kFilm1] = w(mt::FILM_SHELL);
    v.value[kFilm2] = w(mt::FILM_TUBE);
    v.value[kConductivity] = w(M::CONDUCTIVITY);
    v.value[kThicknessFt] = w(M::THICKNESS_FT);
    v.value[kThickness] = w(M::THICKNESS);
    v.value[kPitch] = w(mt::PITCH);
    v.value[kBore] = w(mt::TUBE_ID_COPY);
    v.value[kConductance] = w(mt::CONDUCTANCE);
    v.text[kText] = cell;
    v.value[kCellArea] = w(M::CELL_AREA);
    v.text[kText2] = perimeter;
    v.value[kPerimeter] = w(M::BORE_AREA);
    v.value[kFinParam] = w(M::FIN_PARAM);
    v.value[kFinFactor] = w(M::PHI);
    count.advance();
    send_table_page(mode, "B_MA0001", kFloatMetalDataTable, v);

    const int c = controlling_case();
    PageBuilder page;
    for (M::CaseArray j :
         {M::LC_SHELL_TEMP, M::LC_TUBE_TEMP, M::LC_SHELL_FACE, M::LC_TUBE_FACE, M::LC_MAX_FACE,
          M::LC_MEAN, M::LC_PLATE_SHELL_FACE, M::LC_PLATE_TUBE_FACE, M::LC_PLATE_MAX_FACE})
        add_value(page, kTemperature, t.at(j, c));
    count.advance();
    page.send(mode, "B_MA0002");
}

// Word of the joint-load table `table` (1 to 4: the allowable loads without
// and with a test, the load factor f and f times the tube strength) for
// joint type t and load case c: ten joint types per load case.
float joint_table(int table, int t, int c) {
    using T = TUBE_JOINT_DATA;
    constexpr std::array<int, 4> kBase{T::LC_LMAX_UNTESTED, T::LC_LMAX_TESTED, T::LC_FACTOR,
                                       T::LC_LMAX_STRENGTH};
    return engine().tube_joint.word(kBase[static_cast<std::size_t>(table - 1)] +
                                    kJointRows * (c - 1) + t - 1);
}

// Joint index j (word 23, at least 1) and its joint type t.
int joint_type() {
    const auto& j = engine().tube_joint;
    const int index = std::clamp(trunc_to_int(j.word(TUBE_JOINT_DATA::JOINT_CODE)), 1, 10);
    return std::clamp(trunc_to_int(j.word(TUBE_JOINT_DATA::ROW_MAP + index)), 1, 10);
}

// The joint load of each load case: |Wt| of the stationary tubesheet.
float joint_load(int c) {
    return engine().uhx_float_cases.at(ufc::TUBE_LOAD, 1, c);
}

void joint_loads_page(std::string_view mode, int n, FormCount& count) {
    const TUBE_JOINT_DATA& tj = engine().tube_joint;
    const int t = joint_type();
    // The title names the joint as the joint-load page does: its type and
    // the row of Table A-2 the loads of its row below come from.
    const std::string title =
        tube_joint_name(std::max(1, trunc_to_int(tj.word(TUBE_JOINT_DATA::JOINT_CODE))), t);
    PageValues head;
    head.text[kText] = title;
    PageBuilder page;
    page.add(kJointHead, head);
    int g = 1;
    float largest = 0;
    for (int c = 1; c <= n; ++c) {
        const float wt = joint_load(c);
        if (wt == 0) {
            page.add(kDash, PageValues{});
            continue;
        }
        add_value(page, kLoadCell, wt);
        if (wt > largest) {
            largest = wt;
            g = c;
        }
    }
    for (int table = 1; table <= 4; ++table)
        for (int c = 1; c <= n; ++c) {
            if (joint_load(c) == 0)
                page.add(kDash, PageValues{});
            else
                add_value(page, kLoadCell, joint_table(table, t, c));
        }
    const std::string rule = bvos_text(1, 116 + static_cast<int>(std::lround(X(1998))));
    const std::string division = bvos_text(1, 124 + static_cast<int>(std::lround(X(1109))));
    PageValues texts;
    texts.text[kName] = rule;
    texts.text[kCaption] = division;
    page.add(kJointTexts, texts);
    const bool no_marks = RC(24) == 3;
    for (int i = 1; i <= 10; ++i) {
        PageValues v;
        v.value[kFirst] = tj.word(tj::FrUntested + i - 1);
        v.value[kCell] = joint_table(1, i, g);
        v.value[kSecond] = tj.word(tj::FrTested + i - 1);
        v.value[kRule] = joint_table(2, i, g);
        v.text[kMark] = no_marks ? "-" : (largest > v.value[kCell] ? "*" : " ");
        v.text[kText2] = no_marks ? "-" : (largest > v.value[kRule] ? "*" : " ");
        v.text[kRowMark] = tube_joint_row_mark(i, t);
        page.add(kJointRow, v);
    }
    count.advance_to(3);
    page.send(mode, n == 8 ? "B_MB0016" : "B_MB0091");
}

// Head of the joint-load tables: title, unit, the load row and the four
// allowable rows of n cases, and the two texts.
template <int N>
constexpr std::array<PageField, 2 + 5 * N + 2> joint_head() {
    std::array<PageField, 2 + 5 * N + 2> out{};
    out[0] = kJointHead[0];
    out[1] = kJointHead[1];
    for (int i = 0; i < 5 * N; ++i) out[static_cast<std::size_t>(2 + i)] = kLoadCell[0];
    out[2 + 5 * N] = kJointTexts[0];
    out[3 + 5 * N] = kJointTexts[1];
    return out;
}
constexpr auto kJoint4Head = joint_head<4>();
constexpr auto kJoint8Head = joint_head<8>();
constexpr std::array<FieldBlock, 1> kJoint4Blocks{kJoint4Head};
constexpr std::array<FieldBlock, 1> kJoint8Blocks{kJoint8Head};

// Head of the stress tables of the load cases (name, caption, marks).
template <int N>
constexpr std::array<PageField, 2 + N> named_marks() {
    std::array<PageField, 2 + N> out{};
    out[0] = kNameCaption[0];
    out[1] = kNameCaption[1];
    for (int i = 0; i < N; ++i) out[static_cast<std::size_t>(2 + i)] = kMarkCell[0];
    return out;
}
constexpr auto kStressHead = named_marks<kColumns>();
constexpr std::array<FieldBlock, 1> kStressHeadBlocks{kStressHead};

}  // namespace

// Eight rows of four cases.
const PageTable kFloatTubeCasesTable{kTubeCasesKeys, kNoBlocks, kCell0200, 8 * 4};
// Name, caption, marks; 10 rows of eight cases; Q36 of cases 1 to 4.
const PageTable kFloatStressCasesTable{kStressCasesKeys, kStressHeadBlocks, kCell0200,
                                       10 * kColumns + 4};
// Name, caption, marks; 2 rows of eight cases; Q34 and Q36 of cases 1 to 4.
const PageTable kFloatRearStressCasesTable{kRearStressCasesKeys, kStressHeadBlocks, kCell0200,
                                           2 * kColumns + 8};
const PageTable kFloatPlasticTable{kPlasticKeys, kPlasticBlocks};
const PageTable kFloatMetalDataTable{kMetalDataKeys, kMetalDataBlocks};
const PageTable kFloatMetalTempTable{kMetalTempKeys, kNoBlocks, kTemperature, 9};
const PageTable kFloatJointLoads4Table{kJoint4Keys, kJoint4Blocks, kJointRow, 10};
const PageTable kFloatJointLoads8Table{kJoint8Keys, kJoint8Blocks, kJointRow, 10};

void float_ts_case_pages(std::string_view mode, const FloatClosingInput& in, FormCount& count) {
    const UHX_FLOAT_CASES& q = engine().uhx_float_cases;
    if (in.cases == 4 && in.n == 11) {
        count.advance();
        tube_cases_page(mode, tube_variant(q));
    }
    if (stress_cases_page(mode, in, count)) plasticity_page(mode, count);
    metal_temperature_pages(mode, in.rich, count);
}

void float_ts_joint_pages(std::string_view mode, const FloatClosingInput& in, FormCount& count) {
    if (in.n != 11) return;
    joint_loads_page(mode, in.cases, count);
    // The joint temperature: the mean metal temperature of the controlling
    // load case, else the reference temperature of the metal-temperature
    // block.
    const TS_METAL_TEMP& t = engine().ts_metal_temp;
    float temperature = t.at(TS_METAL_TEMP::LC_MEAN, controlling_case());
    if (temperature == 0) temperature = t.word(TS_METAL_TEMP::TS_DESIGN_TEMP);
    send_expanded_joint_pages(mode, tube_joint_block_word, temperature,
                              engine().tube_joint.word(tj::ShearLimit),
                              [&count] { count.advance(); });
}

}  // namespace hx
