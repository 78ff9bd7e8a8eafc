// The calculation pages of the ASME fixed-tubesheet report, UHX-13.5 steps
// 6 and 7 and the shear exemption of step 8: the equivalent pressures and
// the effective pressure Pe, Q2, Q3 and the scan for Fm, the tubesheet
// bending stress against its limit, the limit on |Pe| below which the shear
// check of UHX-13.5.8 is not required, the shear stress against its limit,
// and the axial tube stresses of UHX-13.5.9 against the tube limit.
#include <array>
#include <cmath>
#include <string>

#include "data/access.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "parts/tubesheets/uhx_fixed_words.h"
#include "reports/tubesheets/fixed_report.h"
#include "reports/tubesheets/fixed_report_tubes.h"
#include "util/float_to_int.h"
#include "util/vocabulary.h"

namespace hx {

namespace {

constexpr std::string_view kPressure = "D00L28";
constexpr std::string_view kStress = "D00L48";
constexpr std::string_view kLength = "D00L01";

// Step 6: Ps', Pt', Pgamma, PW, Pomega = -(U/ao^2)(omegas* Ps - omegac* Pt)
// (uhxw::P_OMEGA) and Pe.
enum : int { kConfigText = 0, kPeText };
constexpr std::array<PageField, 9> kPressures{
    txt(kConfigText, "W00L01"),
    fixed_word_field(uhxw::LOAD_CASE, "E00L0000"),
    fixed_word_field(uhxw::P_S_PRIME, "E00A2300", kPressure),
    fixed_word_field(uhxw::P_T_PRIME, "E00A2300", kPressure),
    fixed_word_field(uhxw::P_GAMMA, "E00A2300", kPressure),
    fixed_word_field(uhxw::P_W, "E00A2300", kPressure),
    fixed_word_field(uhxw::P_OMEGA, "E00A2300", kPressure),
    txt(kPeText, "W00L40"),
    fixed_word_field(uhxw::PE, "E00A2300", kPressure)};
constexpr std::array<FieldBlock, 1> kPressuresBlocks{kPressures};
constexpr std::array<std::string_view, 1> kPressuresKeys{"B_MA0029"};

// Step 7: Q2, Q3, the number of scan points and the point of the largest
// |Fm(x)|.
enum : int { kScanPoints = 0 };
constexpr std::array<PageField, 4> kFm{
    fixed_word_field(uhxw::Q2, "E00L8800"), fixed_word_field(uhxw::Q3, "E00L8800"),
    val(kScanPoints, "E00L0000"), fixed_word_field(uhxw::X_FM, "E00L3300")};
constexpr std::array<FieldBlock, 1> kFmBlocks{kFm};
constexpr std::array<std::string_view, 1> kFmKeys{"B_MA0030"};

// Step 7 bending check and the step 8 exemption limit.
enum : int { kMarkText = 0, kAllowText };
enum : int { kSigmaAbs = 0, kArea, kPerimeter, kShearDiameterInput, kPeAbs, kShearDiameter };
constexpr std::array<PageField, 16> kBending{
    fixed_word_field(uhxw::FM_SIGNED, "E00L8800"),
    fixed_word_field(uhxw::FM, "E00L8800"),
    fixed_word_field(uhxw::SIGMA, "E00A0200", kStress),
    txt(kMarkText, "W00L79"),
    txt(kAllowText, "W00L14"),
    val(kSigmaAbs, "E00A0200", kStress),
    fixed_word_field(uhxw::SIGMA_ALLOWABLE, "E00A0200", kStress),
    val(kArea, "E00A2200", "D00L03"),
    val(kPerimeter, "E00A8200", kLength),
    val(kShearDiameterInput, "E00A8200", kLength),
    val(kPeAbs, "E00L2300"),
    fixed_word_field(uhxw::OTL, "E00A8200", kLength),
    fixed_word_field(uhxw::SHEAR_SCREEN, "E00L2300"),
    val(kShearDiameter, "E00A8200", kLength),
    fixed_word_field(uhxw::MU, "E00L8200"),
    fixed_word_field(uhxw::X_V, "E00L3300")};
constexpr std::array<FieldBlock, 1> kBendingBlocks{kBending};
constexpr std::array<std::string_view, 1> kBendingKeys{"B_MA0031"};

// Step 8: FQ, the shear stress and its limit.
enum : int { kDiameterNote = 1 };
enum : int { kSy = 0, kTauAbs };
constexpr std::array<PageField, 11> kShear{
    fixed_word_field(uhxw::V_SIGNED, "E00L8800"),
    fixed_word_field(uhxw::V_MAX, "E00L8800"),
    txt(kDiameterNote, "W00L24"),
    fixed_word_field(uhxw::TAU0, "E00A0200", kStress),
    fixed_word_field(uhxw::TAU, "E00A0200", kStress),
    fixed_word_field(uhxw::S, "E00A0200", kStress),
    val(kSy, "E00A0200", kStress),
    fixed_word_field(uhxw::TAU_ALLOWABLE, "E00A0200", kStress),
    txt(kMarkText, "W00L79"),
    val(kTauAbs, "E00A0200", kStress),
    fixed_word_field(uhxw::TAU_ALLOWABLE, "E00A0200", kStress)};
constexpr std::array<FieldBlock, 1> kShearBlocks{kShear};
constexpr std::array<std::string_view, 1> kShearKeys{"B_MA0032"};

// Step 9: the axial tube stresses with Ft,min and Ft,max, the larger one
// against the tube limit.
enum : int { kClause = 0 };
constexpr std::array<PageField, 11> kTubes{
    val(kClause, "E00L1100"),
    val(kClause, "E00L1100"),
    val(kClause, "E00L1100"),
    fixed_word_field(uhxw::FT_MIN, "E00L8800"),
    fixed_word_field(uhxw::FT_MAX, "E00L8800"),
    val(kClause, "E00L1100"),
    fixed_word_field(uhxw::SIGMA_T_MIN, "E00A0200", kStress),
    fixed_word_field(uhxw::SIGMA_T_MAX, "E00A0200", kStress),
    val(kClause, "E00L1100"),
    fixed_word_field(uhxw::SIGMA_T_LARGEST, "E00A0200", kStress),
    fixed_word_field(uhxw::TUBE_ALLOWABLE, "E00A0200", kStress)};
constexpr std::array<PageField, 1> kTubesMark{txt(kMarkText, "W00L80")};
constexpr std::array<FieldBlock, 2> kTubesBlocks{kTubes, kTubesMark};
constexpr std::array<std::string_view, 1> kTubesKeys{"B_MA0134"};

// The report language's mark line `line` of block 1, "*" when the language
// holds none (a mark is never left blank).
std::string over_limit_mark(int line) {
    std::string mark(BVOS_ENTRY(1, line));
    if (mark.find_first_not_of(' ') == std::string::npos) mark = "*";
    return mark;
}

// The points the analysis scanned |Fm(x)| at over 0 <= x <= Xa: the
// centre and its N steps (component array 21 of component 130; 50 steps
// when the analysis left none).
float fm_scan_points() {
    const float steps = A(21, comp::TUBE_SIDE_2) > 0 ? A(21, comp::TUBE_SIDE_2) : 50.0f;
    return steps + 1;
}

}  // namespace

const PageTable kFixedPressureTable{kPressuresKeys, kPressuresBlocks};
const PageTable kFixedFmTable{kFmKeys, kFmBlocks};
const PageTable kFixedBendingTable{kBendingKeys, kBendingBlocks};
const PageTable kFixedShearTable{kShearKeys, kShearBlocks};
const PageTable kFixedTubeStressTable{kTubesKeys, kTubesBlocks};

std::string_view fixed_pe_text(bool radial_expansion, bool rich_text) {
    if (radial_expansion) return rich_text ? "EQUATION00156" : "(Ps'-Pt'+Pgamma+Pomega+PW+Prim)";
    return rich_text ? "EQUATION00157" : "(Ps'-Pt'+Pgamma+Pomega+PW)";
}

std::string_view fixed_allow_text(float load_case, float sps_kind, bool rich_text) {
    // UHX-13.4: the pressure-only design cases 1 to 3 against 1.5 S; the
    // later cases against SPS, 2 Sy where it governs, else 3 S.
    if (load_case <= 3) return rich_text ? "EQUATION00147" : "1.5*S";
    if (sps_kind == 2) return rich_text ? "EQUATION00148" : "2*Sy";
    return rich_text ? "EQUATION00149" : "3*S";
}

void fixed_report_steps_6_to_9(FixedReportFrame& f) {
    static constexpr std::array<std::string_view, 5> kLetters{" ", "a", "b", "c", "d"};
    PageValues v;
    v.text[kConfigText] = kLetters[static_cast<std::size_t>(f.config)];
    v.text[kPeText] = fixed_pe_text(f.item_1610 == 2, f.rich_text);
    fixed_sheet_step(f);
    send_table_page(f.mode, kPressuresKeys[0], kFixedPressureTable, v);

    v = {};
    v.value[kScanPoints] = fm_scan_points();
    fixed_sheet_step(f);
    send_table_page(f.mode, kFmKeys[0], kFixedFmTable, v);

    // The bending stress is marked when it exceeds its limit; the shear
    // diameter is the given one (input item 1168, else the layout's 4 Ap/Cp)
    // with input item 89 = 2, else Do.
    v = {};
    const float sigma = fixed_word(uhxw::SIGMA);
    const std::string over_mark = over_limit_mark(65);
    v.text[kMarkText] =
        fixed_word(uhxw::SIGMA_ALLOWABLE) < std::fabs(sigma) ? std::string_view(over_mark) : " ";
    v.text[kAllowText] = fixed_allow_text(fixed_word(uhxw::LOAD_CASE),
                                          fixed_word(uhxw::ALLOWABLE_FACTOR), f.rich_text);
    v.value[kSigmaAbs] = std::fabs(sigma);
    v.value[kArea] = A(29, comp::TUBES);
    v.value[kPerimeter] = A(30, comp::TUBES);
    v.value[kShearDiameterInput] = X(1168) > 0 ? X(1168) : ZDIMF(comp::TUBES);
    v.value[kPeAbs] = std::fabs(fixed_word(uhxw::PE));
    v.value[kShearDiameter] = X(89) == 2 ? v.value[kShearDiameterInput] : fixed_word(uhxw::OTL);
    fixed_sheet_step(f);
    send_table_page(f.mode, kBendingKeys[0], kFixedBendingTable, v);

    // Shear: the given diameter is named with input item 89 = 2; Sy of the
    // tubesheet is half the 2 Sy the analysis kept (uhxw::TWO_SY).
    v = {};
    const std::string diameter_note(BVOS_ENTRY(2, 60));
    v.text[kDiameterNote] = X(89) == 2 ? std::string_view(diameter_note) : " ";
    v.value[kSy] = fixed_word(uhxw::TWO_SY) / 2;
    const float tau = fixed_word(uhxw::TAU);
    const std::string shear_mark = over_limit_mark(69);
    v.text[kMarkText] =
        fixed_word(uhxw::TAU_ALLOWABLE) < std::fabs(tau) ? std::string_view(shear_mark) : " ";
    v.value[kTauAbs] = std::fabs(tau);
    fixed_sheet_step(f);
    send_table_page(f.mode, kShearKeys[0], kFixedShearTable, v);

    // Tubes: the paragraph digit of UHX-13 (fixed tubesheets) or UHX-14.
    v = {};
    v.value[kClause] = ZTKS(comp::TUBE_SIDE) == 1 ? 3.0f : 4.0f;
    const std::string tube_mark = over_limit_mark(70);
    v.text[kMarkText] = fixed_word(uhxw::SIGMA_T_LARGEST) > fixed_word(uhxw::TUBE_ALLOWABLE)
                            ? std::string_view(tube_mark)
                            : " ";
    fixed_sheet_step(f);
    send_table_page(f.mode, kTubesKeys[0], kFixedTubeStressTable, v);
    fixed_report_tube_pages(f);
}

}  // namespace hx
