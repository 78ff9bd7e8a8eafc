// B_FLOAT_TS_REPORT: the ASME VIII-1 UHX-14 pages of one tubesheet of a
// floating-head exchanger, printed from the tubesheet's UHX record
// (component 15 front, 16 rear; five records of 100 words) that the
// floating-tubesheet calculation stored for its governing load case:
//   data pages: materials, temperatures, moduli, geometry;
//   UHX-14.5.1 effective constants Do, mu, d*, p*, mu*, h'g;
//   UHX-14.5.2 shell and channel coefficients rho, x, beta, k, lambda, delta;
//   UHX-14.5.4 E*, nu* (UHX-11.5.2) and Xa; UHX-14.5.5 Zd, Zv, Zm, K, F,
//   Phi, Q1; UHX-14.5.6 omega and gamma_b, Pe; Q2, Q3 and Fm;
//   UHX-14.5.8 tubesheet bending stress sigma = 6 Q3 Pe / (mu* (h - h'g)^2)
//   against 1.5 S (3 S or 2 Sy in the operating cases), and UHX-14.5.9
//   shear stress tau = Do Pe / (4 mu h) against 0.8 S.
#include "reports/tubesheets/float_ts_report.h"

#include <array>
#include <cmath>
#include <string>

#include "data/access.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "data/ts_flange_loads.h"
#include "data/uhx_float_cases.h"
#include "entry/results_writer.h"
#include "output/report_marks.h"
#include "parts/tubesheets/tubesheet_block_words.h"
#include "parts/tubesheets/tubesheet_metal_temp_words.h"
#include "parts/tubesheets/untubed_segment.h"
#include "reports/page/page_texts.h"
#include "reports/pressure/maincomp_section.h"
#include "reports/tubesheets/tubesheet_closing_pages.h"
#include "reports/tubesheets/tubesheet_writers.h"
#include "run/messages.h"
#include "run/record_store.h"
#include "util/fixed_text.h"
#include "util/float_to_int.h"
#include "util/vocabulary.h"

namespace hx {

namespace ufr = uhx_float_record;

float uhx_value(int word) {
    return engine().records.read.word(word);
}

namespace {

enum : int {
    kName,
    kCaption,
    kMat1,
    kMat2,
    kMat3,
    kMat4,
    kMat5,
    kClad,
    kAllowable,
    kPressure,
    kMeanTemp,
    kMomentArm,
    kVerdict,
    kPattern,
    kNote,
    kDivisionText,
    kBendFormula,
};
enum : int {
    kTubeCol31,
    kTubeCol25,
    kTubeCol26,
    kGivenThickness,
    kPsMinimum,
    kPtMinimum,
    kExpansion3,
    kStressMagnitude,
    kTubeCol29,
    kTubeCol30,
    kTubeValue,
    kPeMagnitude,
    kDiameter,
    kYield,
    kTauMagnitude,
    kGivenDiameter,
    kLaneArea,
    kLaneLimit,
    kConeTerm,
    kPlateOutside,
};

// Name block: component name, figure, controlling load case.
constexpr std::array<PageField, 3> kNameBlock{txt(kName, "W00L24"), txt(kCaption, "W00L16"),
                                              uhx_word(ufr::GOVERNING_CASE, "E00L0000")};

// B_MA0046: materials, temperatures, moduli and stresses, dimensions.
constexpr std::array<PageField, 4> kMaterials{txt(kMat1, "W00L60"), txt(kMat2, "W00L60"),
                                              txt(kMat3, "W00L60"), txt(kMat4, "W00L60")};
constexpr std::array<PageField, 1> kFifthMaterial{txt(kMat5, "W00L60")};
constexpr std::array<PageField, 1> kDash{lit("W00L01", "-")};
// The plate's outside diameter, then the diameter A the analysis takes
// (UHX-10: the full-thickness diameter when the extension beyond the
// gasket is recessed too thin, else the outside diameter).
constexpr std::array<PageField, 31> kDataBody{
    uhx_word(ufr::T_TUBESHEET, "E00A1100", "D00L11"),
    uhx_word(ufr::T_TUBES, "E00A1100", "D00L11"),
    uhx_word(ufr::T_SHELL, "E00A1100", "D00L11"),
    uhx_word(ufr::T_TUBE_SIDE, "E00A1100", "D00L11"),
    uhx_word(ufr::T_SHELL_EFFECTIVE, "E00A1100", "D00L11", FieldRule::NonZero),
    uhx_word(ufr::T_CHANNEL_EFFECTIVE, "E00A1100", "D00L11", FieldRule::NonZero),
    uhx_word(ufr::T_TUBESHEET_EFFECTIVE, "E00A1100", "D00L11", FieldRule::NonZero),
    val(kPlateOutside, "E00A8200", "D00L01"),
    uhx_word(ufr::OUTSIDE_DIAMETER, "E00A8200", "D00L01"),
    uhx_word(ufr::E, "E00A0000", "D00L48"),
    uhx_word(ufr::ES, "E00A0000", "D00L48"),
    uhx_word(ufr::EC, "E00A0000", "D00L48"),
    uhx_word(ufr::ET, "E00A0000", "D00L48"),
    uhx_word(ufr::S, "E00A0200", "D00L48"),
    uhx_word(ufr::TUBE_MODULUS_AT_TS, "E00A0000", "D00L48"),
    uhx_word(ufr::SY_T, "E00A0200", "D00L48"),
    uhx_word(ufr::ST, "E00A0200", "D00L48"),
    uhx_word(ufr::RHO, "E00L3300"),
    uhx_word(ufr::TUBE_ALLOWABLE_AT_TS, "E00A0200", "D00L48"),
    uhx_word(ufr::EXPANDED_LENGTH, "E00A8200", "D00L01"),
    uhx_word(ufr::HG_EFFECTIVE, "E00A8200", "D00L01"),
    uhx_word(ufr::H, "E00A8200", "D00L01"),
    val(kTubeCol31, "E00A8200", "D00L01"),
    val(kTubeCol25, "E00L2200"),
    val(kTubeCol26, "E00A8200", "D00L01"),
    uhx_word(ufr::LANE_WIDTH, "E00A8200", "D00L01"),
    uhx_word(ufr::PITCH, "E00A8200", "D00L01"),
    uhx_word(ufr::HG, "E00A8200", "D00L01"),
    uhx_word(ufr::TUBE_OD, "E00A8200", "D00L01"),
    uhx_word(ufr::CT, "E00A8200", "D00L01"),
    uhx_word(ufr::CS_TUBESHEET, "E00A8200", "D00L01")};
constexpr std::array<FieldBlock, 4> kDataBlocks{kNameBlock, kMaterials, kFifthMaterial, kDataBody};
constexpr std::array<std::string_view, 1> kDataKeys{"B_MA0046"};
// The VIII-2 data page: the name block with the design-rule text after the
// component name.
constexpr std::array<PageField, 1> kNameOnly{txt(kName, "W00L24")};
constexpr std::array<PageField, 1> kDivisionField{txt(kDivisionText, "W00L24")};
constexpr std::array<PageField, 2> kNameRest{txt(kCaption, "W00L16"),
                                             uhx_word(ufr::GOVERNING_CASE, "E00L0000")};
constexpr std::array<FieldBlock, 6> kD2DataBlocks{kNameOnly,  kDivisionField, kNameRest,
                                                  kMaterials, kFifthMaterial, kDataBody};
constexpr std::array<std::string_view, 1> kD2DataKeys{"B_RL0056"};

// B_MA0073: geometry of shell, channel and tubesheet; expansion data.
constexpr std::array<PageField, 20> kGeometryHead{
    uhx_word(ufr::TUBE_END, "E00A8200", "D00L01"),
    val(kGivenDiameter, "E00A8200", "D00L01", FieldRule::Positive),
    uhx_word(ufr::RO, "E00A8200", "D00L01"),
    uhx_word(ufr::TUBE_WALL, "E00A8200", "D00L01"),
    uhx_word(ufr::SS, "E00A0200", "D00L48"),
    uhx_word(ufr::SC_DESIGN, "E00A0200", "D00L48"),
    uhx_word(ufr::SHELL_BAND_ALLOWABLE, "E00A0200", "D00L48", FieldRule::Positive),
    uhx_word(ufr::BOLT_CIRCLE_RING, "E00A8200", "D00L01", FieldRule::Positive),
    uhx_word(ufr::GS, "E00A8200", "D00L01", FieldRule::Positive),
    uhx_word(ufr::GC, "E00A8200", "D00L01", FieldRule::Positive),
    uhx_word(ufr::AS, "E00A8200", "D00L01"),
    uhx_word(ufr::AC, "E00A8200", "D00L01"),
    uhx_word(ufr::SHELL_THICKNESS, "E00A8200", "D00L01", FieldRule::Positive),
    uhx_word(ufr::TC, "E00A8200", "D00L01"),
    uhx_word(ufr::SHELL_BAND_THICKNESS, "E00A8200", "D00L01", FieldRule::Positive),
    uhx_word(ufr::DC, "E00A8200", "D00L01", FieldRule::Positive),
    uhx_word(ufr::DS, "E00A8200", "D00L01"),
    uhx_word(ufr::TUBE_LENGTH, "E00A8200", "D00L01"),
    uhx_word(ufr::NT, "E00L0000"),
    uhx_word(ufr::BUCKLING_LENGTH, "E00A8200", "D00L01")};
// The required h is the one this tubesheet's own analysis needs (its
// governing case), printed beside the plate thickness given or designed; a
// rated plate holds the h it was analysed at above it.
constexpr std::array<PageField, 4> kGeometryMid{
    uhx_word(ufr::BOLT_CIRCLE, "E00A8200", "D00L01", FieldRule::Positive),
    uhx_word(ufr::BOLT_LOAD, "E00A0000", "D00L55", FieldRule::Positive),
    uhx_word(ufr::REQUIRED_THICKNESS, "E00A8200", "D00L01"),
    val(kGivenThickness, "E00A8200", "D00L01")};
constexpr std::array<PageField, 1> kVerdict80{txt(kVerdict, "W00L80")};
constexpr std::array<PageField, 1> kNoVerdict{lit("W00L01", " ")};
constexpr std::array<PageField, 4> kGeometryPressures{
    uhx_word(ufr::PS_DESIGN, "E00A1300", "D00L28"), uhx_word(ufr::PT_DESIGN, "E00A1300", "D00L28"),
    val(kPsMinimum, "E00A1300", "D00L28"), val(kPtMinimum, "E00A1300", "D00L28")};
constexpr std::array<PageField, 1> kExpansionField{val(kExpansion3, "E00L8800")};
constexpr std::array<PageField, 7> kGeometryTail{
    unit_name("D00L01"),
    unit_name("D00L01"),
    unit_name("D00L11"),
    uhx_word(ufr::NU_S, "E00L2200"),
    uhx_word(ufr::NU_T, "E00L2200", {}, FieldRule::NonZero),
    uhx_word(ufr::NU_C, "E00L2200"),
    uhx_word(ufr::NU, "E00L2200")};
constexpr std::array<FieldBlock, 8> kGeometryBlocks{
    kGeometryHead,   kGeometryMid,    kVerdict80,      kGeometryPressures,
    kExpansionField, kExpansionField, kExpansionField, kGeometryTail};
constexpr std::array<std::string_view, 2> kGeometryKeys{"B_MA0073", "B_RL0057"};

// UHX-14.5.1 and the shell coefficients of UHX-14.5.2.
constexpr std::array<PageField, 18> kStep1{uhx_word(ufr::OTL, "E00A8200", "D00L01"),
                                           uhx_word(ufr::MU, "E00L4400"),
                                           uhx_word(ufr::D_STAR, "E00A8200", "D00L01"),
                                           val(kLaneArea, "E00A2200", "D00L03"),
                                           val(kLaneLimit, "E00A2200", "D00L03"),
                                           uhx_word(ufr::P_STAR, "E00A8200", "D00L01"),
                                           uhx_word(ufr::MU_STAR, "E00L4400"),
                                           txt(kClad, "W00L18"),
                                           uhx_word(ufr::HG_EFFECTIVE, "E00A8200", "D00L01"),
                                           uhx_word(ufr::AO, "E00A8200", "D00L01"),
                                           uhx_word(ufr::RHO_S, "E00L8800"),
                                           uhx_word(ufr::RHO_C, "E00L8800"),
                                           uhx_word(ufr::XS, "E00L8800"),
                                           uhx_word(ufr::XT, "E00L8800"),
                                           uhx_word(ufr::BETA_S, "E00L4400"),
                                           uhx_word(ufr::K_S, "E00L0000"),
                                           uhx_word(ufr::LAMBDA_S, "E00L0000"),
                                           uhx_word(ufr::DELTA_S, "E00L7700")};
constexpr std::array<FieldBlock, 1> kStep1Blocks{kStep1};
constexpr std::array<std::string_view, 1> kStep1Keys{"B_MA0047"};

constexpr std::array<PageField, 4> kChannel{
    uhx_word(ufr::BETA_C, "E00L4400"), uhx_word(ufr::K_C, "E00L0000"),
    uhx_word(ufr::LAMBDA_C, "E00L0000"), uhx_word(ufr::DELTA_C, "E00L7700")};
constexpr std::array<FieldBlock, 1> kChannelBlocks{kChannel};
constexpr std::array<std::string_view, 2> kChannelKeys{"B_MA0163", "B_MA0155"};

// UHX-14.5.4: effective elastic constants (UHX-11.5.2) and Xa.
constexpr std::array<PageField, 8> kStep4{txt(kPattern, "W00L24"),
                                          uhx_word(ufr::H, "E00A8200", "D00L01"),
                                          uhx_word(ufr::E_STAR_RATIO, "E00L8800"),
                                          uhx_word(ufr::NU_STAR, "E00L8800"),
                                          uhx_word(ufr::HP_RATIO, "E00L8800"),
                                          uhx_word(ufr::MU_STAR, "E00L8200"),
                                          uhx_word(ufr::E_STAR, "E00A0000", "D00L48"),
                                          uhx_word(ufr::XA, "F00L3300")};
constexpr std::array<FieldBlock, 1> kStep4Blocks{kStep4};
constexpr std::array<std::string_view, 1> kStep4Keys{"B_MA0164"};

// UHX-14.5.5: Kelvin-function coefficients, K, F, Phi, Q1.
constexpr std::array<PageField, 11> kStep5{
    uhx_word(ufr::PSI1, "E00L8800"), uhx_word(ufr::PSI2, "E00L8800"),
    uhx_word(ufr::Z, "E00L8800"),    uhx_word(ufr::ZD, "E00L8800"),
    uhx_word(ufr::ZV, "E00L8800"),   uhx_word(ufr::ZW, "E00L8800"),
    uhx_word(ufr::ZM, "E00L8800"),   uhx_word(ufr::K_RATIO, "F00L3300"),
    uhx_word(ufr::F, "F00L3300"),    uhx_word(ufr::PHI, "E00L8800"),
    uhx_word(ufr::Q1, "E00L8800")};
constexpr std::array<FieldBlock, 1> kStep5Blocks{kStep5};
constexpr std::array<std::string_view, 1> kStep5Keys{"B_MA0049"};

// UHX-14.5.6: omega, gamma_b and the effective pressure Pe.
constexpr std::array<PageField, 8> kStep6{
    uhx_word(ufr::OMEGA_S, "F00L8800"), uhx_word(ufr::OMEGA_S_STAR, "F00L8800"),
    uhx_word(ufr::OMEGA_C, "F00L8800"), uhx_word(ufr::OMEGA_C_STAR, "F00L8800"),
    txt(kMomentArm, "W00L14"),          uhx_word(ufr::GAMMA_B, "F00L8800"),
    txt(kPressure, "W00L19"),           uhx_word(ufr::PE, "E00A2300", "D00L28")};
constexpr std::array<FieldBlock, 1> kStep6Blocks{kStep6};
constexpr std::array<std::string_view, 1> kStep6Keys{"B_MA0050"};
// The same with the cone term gB of a conical front channel.
constexpr std::array<PageField, 9> kStep6Cone{uhx_word(ufr::OMEGA_S, "F00L8800"),
                                              uhx_word(ufr::OMEGA_S_STAR, "F00L8800"),
                                              val(kConeTerm, "E00L7700"),
                                              uhx_word(ufr::OMEGA_C, "F00L8800"),
                                              uhx_word(ufr::OMEGA_C_STAR, "F00L8800"),
                                              txt(kMomentArm, "W00L14"),
                                              uhx_word(ufr::GAMMA_B, "F00L8800"),
                                              txt(kPressure, "W00L19"),
                                              uhx_word(ufr::PE, "E00A2300", "D00L28")};
constexpr std::array<FieldBlock, 1> kStep6ConeBlocks{kStep6Cone};
constexpr std::array<std::string_view, 1> kStep6ConeKeys{"B_MA0165"};

// Tubesheet mean metal temperature and the pressures of the thermal cases.
constexpr std::array<PageField, 6> kMeanTempFields{
    txt(kMeanTemp, "W00L24"),
    uhx_word(ufr::T_TUBESHEET_MEAN, "E00A1100", "D00L11"),
    uhx_word(ufr::T_SHELL_MEAN, "E00A1100", "D00L11"),
    uhx_word(ufr::T_CHANNEL_MEAN, "E00A1100", "D00L11"),
    uhx_word(ufr::P_STAR_S, "E00A2300", "D00L28"),
    uhx_word(ufr::P_STAR_C, "E00A2300", "D00L28")};
constexpr std::array<FieldBlock, 1> kMeanTempBlocks{kMeanTempFields};
constexpr std::array<std::string_view, 1> kMeanTempKeys{"B_MA0051"};

constexpr std::array<PageField, 2> kQ3{uhx_word(ufr::Q2, "E00L2200"),
                                       uhx_word(ufr::Q3, "E00L4400")};
constexpr std::array<FieldBlock, 1> kQ3Blocks{kQ3};
constexpr std::array<std::string_view, 1> kQ3Keys{"B_MA0052"};

// x of the largest moment is the dimensionless Kelvin argument (0 to Xa):
// printed without a unit.
constexpr std::array<PageField, 7> kFm{
    uhx_word(ufr::X_FM, "E00L2200"),   uhx_word(ufr::PSI1_X, "E00L8800"),
    uhx_word(ufr::PSI2_X, "E00L8800"), uhx_word(ufr::QM_X, "E00L8800"),
    uhx_word(ufr::QV_X, "E00L8800"),   uhx_word(ufr::FM_SIGNED, "E00L8800"),
    uhx_word(ufr::FM_MAX, "E00L8800")};
constexpr std::array<FieldBlock, 1> kFmBlocks{kFm};
constexpr std::array<std::string_view, 1> kFmKeys{"B_MA0053"};

// UHX-14.5.8 tubesheet bending stress and its verdict.
constexpr std::array<PageField, 5> kStress{
    txt(kBendFormula, "W00L38"), uhx_word(ufr::SIGMA, "E00A0200", "D00L48"),
    txt(kAllowable, "W00L14"), val(kStressMagnitude, "E00A0200", "D00L48"),
    uhx_word(ufr::SIGMA_ALLOWABLE, "E00A0200", "D00L48")};
// UHX-14.5.9 shear stress.
constexpr std::array<PageField, 11> kShear{
    val(kTubeCol29, "E00A2200", "D00L03"),    val(kTubeCol30, "E00A8200", "D00L01"),
    val(kTubeValue, "E00A8200", "D00L01"),    val(kPeMagnitude, "E00L2300"),
    uhx_word(ufr::OTL, "E00A8200", "D00L01"), uhx_word(ufr::SHEAR_THRESHOLD, "E00L2300"),
    val(kDiameter, "E00A8200", "D00L01"),     uhx_word(ufr::S, "E00A0200", "D00L48"),
    val(kYield, "E00A0200", "D00L48"),        uhx_word(ufr::TAU_ALLOWABLE, "E00A0200", "D00L48"),
    uhx_word(ufr::TAU, "E00A0200", "D00L48")};
constexpr std::array<PageField, 1> kShearNote{txt(kNote, "W00L24")};
constexpr std::array<PageField, 2> kShearTail{val(kTauMagnitude, "E00A0200", "D00L48"),
                                              uhx_word(ufr::TAU_ALLOWABLE, "E00A0200", "D00L48")};
constexpr std::array<FieldBlock, 2> kStressBlocks{kStress, kVerdict80};
constexpr std::array<std::string_view, 1> kStressKeys{"B_MA0062"};
constexpr std::array<FieldBlock, 5> kStressShearBlocks{kStress, kVerdict80, kShear, kShearNote,
                                                       kShearTail};
constexpr std::array<std::string_view, 1> kStressShearKeys{"B_MA0057"};

std::string name_of(std::string_view text, std::size_t width) {
    std::string s = trimmed_text(text);
    return s.size() > width ? s.substr(0, width) : s;
}

// The largest of quantity e over the four variants of side s and load cases
// first..last; starts from the first value (a negative maximum is possible).
float largest(const UHX_FLOAT_CASES& q, int e, int side, int first, int last) {
    float m = q.at(e, side, first, 1);
    for (int c = first; c <= last; ++c)
        for (int k = 1; k <= 4; ++k) m = std::max(m, q.at(e, side, c, k));
    return m;
}

void export_minimum_thicknesses() {
    const UHX_FLOAT_CASES& q = engine().uhx_float_cases;
    constexpr std::array<std::string_view, 2> kSuffix{"Fr", "Re"};
    for (int side = 1; side <= 2; ++side) {
        const std::string sfx(kSuffix[static_cast<std::size_t>(side - 1)]);
        write_result_real("TubShthkminbend123" + sfx, largest(q, ufc::H_BENDING, side, 1, 4));
        write_result_real("TubShthkminbend1232S" + sfx, largest(q, ufc::H_BENDING_2S, side, 1, 4));
        write_result_real("TubShthkminbend4567" + sfx, largest(q, ufc::H_BENDING, side, 5, 8));
    }
}

struct Run {
    std::string_view mode;
    int64_t n = comp::FRONT_TUBESHEET;
    PageValues v;
    FloatTsTexts texts;
    std::array<std::string, 5> materials;
    std::string name, verdict, note, pattern;
    FormCount count;
    bool rich = false;
    bool d2 = false;  // the VIII-2 4.18 pages
    std::string division_text;
};

void send(Run& run, std::string_view key, const PageTable& table) {
    send_table_page(run.mode, key, table, run.v);
}

// The bending stress formula of UHX-14.5.8 the analysis used for the
// governing case: with Pe (R2.7) of 0 the moment comes from Q2 alone.
std::string_view bending_formula(float pe) {
    static constexpr std::string_view kWithPe = "(1.5*Fm/mu*)*(2*ao/(h-h'g))^2*Pe .....";
    static constexpr std::string_view kWithoutPe = "6*Q2/(mu*(h-h'g)^2) ..................";
    return pe != 0 ? kWithPe : kWithoutPe;
}

void stress_page(Run& run) {
    run.v.text[kBendFormula] = bending_formula(uhx_value(ufr::PE));
    PageBuilder page;
    page.add(kStress, run.v);
    const bool over = std::fabs(uhx_value(ufr::SIGMA)) > uhx_value(ufr::SIGMA_ALLOWABLE);
    if (over)
        page.add(kVerdict80, run.v);
    else
        page.add(kNoVerdict, run.v);
    if (run.n == 12) {
        page.send(run.mode, "B_MA0062");
        return;
    }
    page.add(kShear, run.v);
    if (X(89) == 2)
        page.add(kShearNote, run.v);
    else
        page.add(kNoVerdict, run.v);
    page.add(kShearTail, run.v);
    page.send(run.mode, "B_MA0057");
}

void data_pages(Run& run) {
    PageBuilder page;
    if (run.d2) {
        page.add(kNameOnly, run.v);
        page.add(kDivisionField, run.v);
        page.add(kNameRest, run.v);
    } else {
        page.add(kNameBlock, run.v);
    }
    page.add(kMaterials, run.v);
    if (run.materials[4].empty())
        page.add(kDash, run.v);
    else
        page.add(kFifthMaterial, run.v);
    page.add(kDataBody, run.v);
    page.send(run.mode, run.d2 ? "B_RL0056" : "B_MA0046");
    run.count.set(1);

    page.add(kGeometryHead, run.v);
    page.add(kGeometryMid, run.v);
    if (std::fabs(uhx_value(ufr::SIGMA)) > uhx_value(ufr::SIGMA_ALLOWABLE))
        page.add(kVerdict80, run.v);
    else
        page.add(kNoVerdict, run.v);
    page.add(kGeometryPressures, run.v);
    const std::array<std::pair<float, float>, 3> expansion{
        {{uhx_value(ufr::T_SHELL_EFFECTIVE), uhx_value(ufr::ALPHA_SHELL_MEAN)},
         {uhx_value(ufr::T_CHANNEL_EFFECTIVE), uhx_value(ufr::ALPHA_CHANNEL_MEAN)},
         {uhx_value(ufr::T_TUBESHEET_EFFECTIVE), uhx_value(ufr::ALPHA_TUBESHEET_MEAN)}}};
    for (const auto& [t, alpha] : expansion) {
        if (t == 0) {
            page.add(kDash, run.v);
        } else {
            PageValues ev;
            ev.value[kExpansion3] = 1.0e6f * alpha;
            page.add(kExpansionField, ev);
        }
    }
    page.add(kGeometryTail, run.v);
    page.send(run.mode, run.d2 ? "B_RL0057" : "B_MA0073");
    B_PAGE_HEADING(1, -2);
    run.count.set(0);
}

// Message 886: the effective ligament efficiency mu* outside the range
// 0.1 to 0.6 of the E*, nu* curves.
void ligament_message(const Run& run) {
    const float mu_star = uhx_value(ufr::MU_STAR);
    if (mu_star > 0 && (mu_star > 0.6f || mu_star < 0.1f)) {
        RC(10) = static_cast<float>(run.n);
        B_EMIT_MESSAGE(886, msg::WARNING, mu_star, 0.0f);
    }
}

// The closing pages after the load-case table: the flanged extension of the
// tubesheet under the bolt load (when the calculation stored its required
// thickness, unless input item 1638 is 1) and the untubed segment as a
// UG-34 flat plate (when a segment needs more than the tubesheet's
// thickness, for the VIII-1 report also when its aspect ratio d/D exceeds
// 0.5, and always for baffles of type 5). The report's own page count
// heads the sheets; the page helpers' count starts afresh at each page.
void flange_page(Run& run) {
    const int side = run.n == comp::REAR_TUBESHEET ? 2 : 1;
    const auto& f = engine().ts_flange_loads.word;
    if (f(TS_FLANGE_LOADS::FRONT_FLANGED_EXT_THK + side - 1) > 0 && X(1638) != 1) {
        run.count.advance();
        int unused = 0;
        send_flanged_extension_page(run.mode, side, f(tsfl::DESIGN_TEMP_FIRST + side - 1),
                                    f(tsfl::ROOM_TEMP_FIRST + side - 1), unused);
    }
}

void segment_page(Run& run) {
    const int side = run.n == comp::REAR_TUBESHEET ? 2 : 1;
    const auto& p = engine().ts_segment_plate.word;
    bool segment = p(segw::T_REQUIRED_FIRST) > ZDIMF(comp::FRONT_TUBESHEET_VALUES) ||
                   p(segw::T_REQUIRED_FIRST + 1) > ZDIMF(comp::REAR_TUBESHEET_VALUES);
    if (!run.d2 && p(segw::R) != 0 && p(segw::SPAN_SHORT) / p(segw::R) > 0.5f) segment = true;
    if (segment || ZTYP(comp::BAFFLES) == 5) {
        run.count.advance();
        int unused = 0;
        send_untubed_segment_page(run.mode, side, unused);
    }
}

// The pages after the load-case table, in either report: the stress pages
// of the load cases and the metal temperatures, the flange page, the
// tube-joint pages, the untubed segment.
void closing_pages(Run& run, char letter, int cases) {
    FloatClosingInput in;
    in.n = run.n;
    in.cases = cases;
    in.letter = letter;
    in.rich = run.rich;
    in.name = run.name;
    in.caption = run.texts.caption;
    float_ts_case_pages(run.mode, in, run.count);
    flange_page(run);
    float_ts_joint_pages(run.mode, in, run.count);
    segment_page(run);
}

// The VIII-2 4.18 step pages, then the load-case table on a new sheet with
// the bolt load of every case.
void d2_step_pages(Run& run, char letter) {
    ligament_message(run);
    FloatD2Input in;
    in.n = run.n;
    in.letter = letter;
    in.rich = run.rich;
    in.texts = &run.texts;
    in.pattern = run.pattern;
    in.verdict = run.verdict;
    float_ts_d2_steps(run.mode, in);
    B_PAGE_HEADING(1, -2);
    run.count.set(0);
    const int cases = uhx_value(ufr::NOT_INTEGRAL) == 1 ? 4 : 8;
    float_ts_case_table(run.mode, run.n, cases, run.count, false);
    closing_pages(run, letter, cases);
}

void step_pages(Run& run) {
    // The front-end variant: a conical front channel (front head of type 25
    // without a channel cylinder) on a configuration "a" tubesheet.
    const bool cone = run.n == 11 && uhx_value(ufr::CONFIGURATION_NUMBER) == 1 &&
                      ZMAT(comp::FRONT_HEAD_CYLINDER) == 0 && ZTYP(comp::FRONT_HEAD_CYLINDER) == 25;
    if (cone) {
        float_ts_cone_page(run.mode);
        run.count.set(1);
    }
    ligament_message(run);
    send(run, "B_MA0047", kFloatStep1Table);
    run.count.advance();
    send(run, cone ? "B_MA0155" : "B_MA0163", kFloatChannelTable);
    if (cone) float_ts_cone_factors_page(run.mode);
    send(run, "B_MA0164", kFloatStep4Table);
    run.count.advance();
    send(run, "B_MA0049", kFloatStep5Table);
    run.count.advance();
    if (cone)
        send(run, "B_MA0165", kFloatStep6ConeTable);
    else
        send(run, "B_MA0050", kFloatStep6Table);
    const char letter = engine().uhx_float_results.config[2];
    if (trunc_to_int64(X(1610)) == 2 && letter != 'd') {
        run.count.advance();
        send(run, "B_MA0051", kFloatMeanTempTable);
    }
    run.count.advance();
    send(run, "B_MA0052", kFloatQ3Table);
    run.count.advance();
    send(run, "B_MA0053", kFloatFmTable);
    run.count.advance();
    stress_page(run);
    float_ts_member_pages(run.mode, run.n, run.rich, run.count, cone);
    // Four load cases for a tubesheet not integral with the shell, else
    // eight.
    const int cases = uhx_value(ufr::NOT_INTEGRAL) == 1 ? 4 : 8;
    float_ts_case_table(run.mode, run.n, cases, run.count);
    closing_pages(run, letter, cases);
}

// With rich text on, the figure of UHX-14 first, then the sketch of the
// configuration (the same name block on both).
void sketch_pages(Run& run, char letter) {
    PageBuilder page;
    page.add(kNameBlock, run.v);
    page.send(run.mode, run.d2 ? "B_IM0005" : "B_IM0002");
    constexpr std::string_view kStationary = "abcdef";
    constexpr std::array<std::string_view, 6> kStationaryKeys{"B_IM0010", "B_IM0011", "B_IM0012",
                                                              "B_IM0013", "B_IM0015", "B_IM0016"};
    constexpr std::string_view kFloating = "ABCD";
    constexpr std::array<std::string_view, 4> kFloatingKeys{"B_IM0006", "B_IM0007", "B_IM0008",
                                                            "B_IM0009"};
    const std::string_view letters = run.n == 11 ? kStationary : kFloating;
    const std::size_t at = letters.find(letter);
    if (at == std::string_view::npos) return;
    page.add(kNameBlock, run.v);
    page.send(run.mode, run.n == 11 ? kStationaryKeys[at] : kFloatingKeys[at]);
}

void float_pages(std::string_view mode, int64_t n, int64_t name_flag, bool d2) {
    EngineState& e = engine();
    Run run;
    run.mode = mode;
    run.d2 = d2;
    run.n = n == comp::REAR_TUBESHEET ? comp::REAR_TUBESHEET : comp::FRONT_TUBESHEET;
    const int side = run.n == comp::REAR_TUBESHEET ? 2 : 1;
    export_minimum_thicknesses();
    int64_t not_stored = 0;
    DSKIO(1, 0, 0, run.n + 4, not_stored);
    run.name = name_flag == 1 ? name_of(BVOS_ENTRY(6, static_cast<int>(run.n)), 24)
                              : name_of(BVOS_ENTRY(2, 13), 24);
    // A tubesheet whose UHX record was never stored has no values to
    // report: the page says so in place of a page of zeros.
    if (not_stored != 0) {
        FixedText<24> name;
        name.assign(run.name);
        send_not_calculated_page(mode, name, "UHX-14 tubesheet: not calculated");
        return;
    }
    UHX_FLOAT_RESULTS& fr = e.uhx_float_results;
    fr.config[2] = run.n == 11 ? fr.config[0] : fr.config[1];
    int32_t rich = 0;
    rtf_is_enabled(rich);
    run.rich = rich > 0;
    run.texts = float_ts_texts(run.n, fr.config[2], rich > 0);
    if (d2) {
        // The figures of VIII-2 4.18 and the tag of the configuration-e arm.
        run.texts.caption = run.n == 12 ? "Fig. 4.18.12(" + std::string(1, fr.config[1]) + ")"
                                        : "Fig. 4.18.11(" + std::string(1, fr.config[0]) + ")";
        if (fr.config[2] == 'e' && rich > 0) run.texts.moment_arm = "EQUATION00512";
        const long entry = 120 + std::lround(X(1998));
        run.division_text = name_of(BVOS_ENTRY(1, static_cast<int>(entry)), 24);
    }
    const std::array<int, 5> codes{ufr::TUBESHEET_MATERIAL, ufr::TUBE_MATERIAL, ufr::SHELL_MATERIAL,
                                   ufr::CHANNEL_MATERIAL, ufr::OTHER_MATERIAL};
    for (std::size_t i = 0; i < codes.size(); ++i)
        run.materials[i] = name_of(material_text(3, uhx_value(codes[i])), 60);
    // The pitch pattern of the UHX-11.5.2 curves (1, 2 triangular; 3, 4
    // square): the record's code, else the tube layout's.
    const float pattern =
        uhx_value(ufr::PITCH_PATTERN) > 0 ? uhx_value(ufr::PITCH_PATTERN) : ZDIMC(comp::TUBES);
    run.pattern = trimmed_text(BVOD_ENTRY(3, pattern <= 2 ? 27 : 28));
    run.verdict = bvos_text(1, 51);
    run.note = name_of(BVOS_ENTRY(2, 60), 24);

    PageValues& v = run.v;
    v.text[kName] = run.name;
    v.text[kCaption] = run.texts.caption;
    for (std::size_t i = 0; i < 5; ++i) v.text[kMat1 + i] = run.materials[i];
    v.text[kClad] = run.texts.clad;
    v.text[kAllowable] = run.texts.allowable;
    v.text[kPressure] = run.texts.pressure;
    v.text[kMeanTemp] = run.texts.mean_temp;
    v.text[kMomentArm] = run.texts.moment_arm;
    v.text[kVerdict] = run.verdict;
    v.text[kPattern] = run.pattern;
    v.text[kNote] = run.note;
    v.text[kDivisionText] = run.division_text;
    v.value[kTubeCol31] = A(31, comp::TUBES);
    v.value[kTubeCol25] = A(25, comp::TUBES);
    v.value[kTubeCol26] = A(26, comp::TUBES);
    v.value[kTubeCol29] = A(29, comp::TUBES);
    v.value[kTubeCol30] = A(30, comp::TUBES);
    v.value[kTubeValue] = X(1168) > 0 ? X(1168) : ZDIMF(comp::TUBES);
    v.value[kGivenThickness] = ZTKS(static_cast<int>(run.n));
    v.value[kGivenDiameter] = X(1491);
    v.value[kPsMinimum] = e.ts_metal_temp.word(tmw::PS_MIN);
    v.value[kPtMinimum] = e.ts_metal_temp.word(tmw::PT_MIN);
    v.value[kStressMagnitude] = std::fabs(uhx_value(ufr::SIGMA));
    v.value[kPeMagnitude] = std::fabs(uhx_value(ufr::PE));
    v.value[kDiameter] = X(89) == 2 ? v.value[kTubeValue] : uhx_value(ufr::OTL);
    v.value[kYield] = e.main_matl.tubesheet[side - 1](11);
    v.value[kTauMagnitude] = std::fabs(uhx_value(ufr::TAU));
    // UHX-14.5.1 p* = p / sqrt(1 - 4 min(AL, 4 Do p) / (pi Do^2)): the lane
    // area AL and the limit 4 Do p of the calculation's tube field.
    v.value[kLaneArea] = uhx_value(ufr::LANE_AREA);
    v.value[kLaneLimit] = uhx_value(ufr::LANE_LIMIT);
    v.value[kConeTerm] = float_cone_value(11);
    v.value[kPlateOutside] = ZOD(static_cast<int>(run.n));

    if (rich > 0) sketch_pages(run, fr.config[2]);
    data_pages(run);
    if (d2)
        d2_step_pages(run, fr.config[2]);
    else
        step_pages(run);
}

}  // namespace

const PageTable kFloatDataTable{kDataKeys, kDataBlocks};
const PageTable kFloatD2DataTable{kD2DataKeys, kD2DataBlocks};
const PageTable kFloatGeometryTable{kGeometryKeys, kGeometryBlocks};
const PageTable kFloatStep1Table{kStep1Keys, kStep1Blocks};
const PageTable kFloatChannelTable{kChannelKeys, kChannelBlocks};
const PageTable kFloatStep4Table{kStep4Keys, kStep4Blocks};
const PageTable kFloatStep5Table{kStep5Keys, kStep5Blocks};
const PageTable kFloatStep6Table{kStep6Keys, kStep6Blocks};
const PageTable kFloatStep6ConeTable{kStep6ConeKeys, kStep6ConeBlocks};
const PageTable kFloatMeanTempTable{kMeanTempKeys, kMeanTempBlocks};
const PageTable kFloatQ3Table{kQ3Keys, kQ3Blocks};
const PageTable kFloatFmTable{kFmKeys, kFmBlocks};
const PageTable kFloatStressTable{kStressKeys, kStressBlocks};
const PageTable kFloatStressShearTable{kStressShearKeys, kStressShearBlocks};

void FormCount::advance_to(int limit) {
    if (++count_ >= limit) {
        B_PAGE_HEADING(1, -2);
        count_ = 0;
    }
}

FloatTsTexts float_ts_texts(int64_t n, char letter, bool rich) {
    FloatTsTexts t;
    const auto pick = [rich](std::string_view plain, std::string_view tag) {
        return std::string(rich ? tag : plain);
    };
    const UHX_FLOAT_RESULTS& fr = engine().uhx_float_results;
    t.caption = n == 12 ? "Fig. UHX-14.3(" + std::string(1, fr.config[1]) + ")"
                        : "Fig. UHX-14.2(" + std::string(1, fr.config[0]) + ")";
    const float cladding = ZTKS(n == 12 ? 16 : 15);
    t.clad = cladding > 0 ? pick("MAX[(hg-clad),(0)]", "EQUATION00198")
                          : pick("MAX[(hg-ct),(0)]", "EQUATION00199");
    const int64_t control = trunc_to_int64(uhx_value(ufr::GOVERNING_CASE));
    if (control <= 3)
        t.allowable = pick("1.5*S", "EQUATION00200");
    else if (uhx_value(ufr::TUBESHEET_LIMIT_FACTOR) == 2)
        t.allowable = pick("2*Sy", "EQUATION00201");
    else
        t.allowable = pick("3*S", "EQUATION00202");
    const int64_t rear = trunc_to_int64(X(202));
    if (rear == 4)
        t.pressure = pick("Ps*(1-Rhos**2)-Pt", "EQUATION00204");
    else if (rear == 8)
        t.pressure = pick("(Ps-Pt)*(1-Rhos**2)", "EQUATION00205");
    else
        t.pressure = pick("Ps-Pt", "EQUATION00203");
    if (letter == 'a')
        t.mean_temp = pick("(T'+T's+T'c)/3", "EQUATION00206");
    else if (letter == 'b' || letter == 'c')
        t.mean_temp = pick("(T'+T's)/2", "EQUATION00207");
    else if (letter == 'e' || letter == 'f' || letter == 'A')
        t.mean_temp = pick("(T'+T'c)/2", "EQUATION00208");
    else
        t.mean_temp = "-";
    // The moment arm gamma_b of UHX-14.5.6 as the calculation computed it
    // for the configuration: (Gc-C)/Do for b and B, (Gc-G1)/Do for C,
    // (Gc-Gs)/Do for d, (C-Gs)/Do for e, 0 for every other.
    switch (letter) {
        case 'b':
            t.moment_arm = pick("(Gc-C)/Do", "EQUATION00209");
            break;
        case 'e':
            t.moment_arm = pick("(C-Gs)/Do", "EQUATION00210");
            break;
        case 'd':
            t.moment_arm = pick("(Gc-Gs)/Do", "EQUATION00211");
            break;
        case 'B':
            t.moment_arm = pick("(Gc-C)/Do", "EQUATION00212");
            break;
        case 'C':
            t.moment_arm = pick("(Gc-G1)/Do", "EQUATION00212");
            break;
        default:
            t.moment_arm = "0";
            break;
    }
    return t;
}

void B_FLOAT_TS_REPORT(std::string_view mode, int64_t& n, int64_t& name_flag) {
    float_pages(mode, n, name_flag, false);
}

void B_FLOAT_TS_REPORT_D2(std::string_view mode, int64_t& n, int64_t& name_flag) {
    float_pages(mode, n, name_flag, true);
}

}  // namespace hx
