// B_FLG_RIGIDITY_PAGE: the flange rigidity index of ASME VIII-1 Appendix 2,
// 2-14 (VIII-2 Table 4.16.10): the moments Mo and Mg, the hub factors V
// and lambda, the moduli at design and ambient temperature, g0, h0, the
// rigidity factors KI and KL, K, t and the indices J at operating and
// gasket-seating conditions (integral form J = 52.14 V M / (lambda E g0^2
// KI h0), loose form J = 109.4 M / (E t^3 KL ln K); 1 or less is rigid).
// The page works the rigidity record of the flange's stored design
// evaluation, the same corroded (or new) dimensions as its stress pages,
// and says which.
#include <array>
#include <string>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "parts/flanges/flange_record.h"
#include "reports/flanges/flange_report.h"
#include "reports/flanges/flange_report_words.h"
#include "reports/page/page_texts.h"
#include "run/messages.h"
#include "util/float_to_int.h"

namespace hx::flange_report {

namespace {

constexpr std::string_view kLen = "D00L01";
constexpr std::string_view kMoment = "D00L32";
constexpr std::string_view kModulus = "D00L28";

enum : int { tName, tClause, tL1, tL2, tGeometry };
enum : int { vClause, vMo, vMg, vV, vLambda, vE, vEa, vG0, vH0, vKI, vKL, vCa, vK, vT, vJ1, vJ2 };
constexpr std::array<PageField, 19> kRigidity{txt(tName, "W00L24"),
                                              val(vClause, "F00L0000"),
                                              txt(tClause, "W00L16"),
                                              val(vMo, "E00A0000", kMoment),
                                              val(vMg, "E00A0000", kMoment),
                                              txt(tL1, "W00L01"),
                                              txt(tL2, "W00L01"),
                                              val(vV, "E00L4400"),
                                              val(vLambda, "E00L4400"),
                                              val(vE, "E00A0000", kModulus),
                                              val(vEa, "E00A0000", kModulus),
                                              val(vG0, "E00A8100", kLen),
                                              val(vH0, "E00A8100", kLen),
                                              val(vKI, "E00L2200"),
                                              val(vKL, "E00L2200"),
                                              val(vCa, "E00A8100", kLen),
                                              val(vK, "E00L4400"),
                                              val(vT, "E00A8100", kLen),
                                              txt(tGeometry, "W00L14")};
// The two indices: the loose form prints J at seating and operating in
// the first pair, the integral form in the second.
constexpr std::array<PageField, 8> kLooseIndices{
    val(vJ1, "E00L4400"), val(vJ2, "E00L4400"), txt(tL1, "W00L01"), txt(tL2, "W00L01"),
    lit("W00L01", "-"),   txt(tL1, "W00L01"),   txt(tL2, "W00L01"), lit("W00L01", "-")};
constexpr std::array<PageField, 8> kIntegralIndices{
    lit("W00L01", "-"),   lit("W00L01", "-"), txt(tL1, "W00L01"), txt(tL2, "W00L01"),
    val(vJ1, "E00L4400"), txt(tL1, "W00L01"), txt(tL2, "W00L01"), val(vJ2, "E00L4400")};
constexpr std::array<FieldBlock, 2> kRigidityBlocks{kRigidity, kIntegralIndices};
constexpr std::array<std::string_view, 1> kRigidityKeys{"B_MB0066"};

}  // namespace

const PageTable kRigidityTable{kRigidityKeys, kRigidityBlocks};

}  // namespace hx::flange_report

namespace hx {

void B_FLG_RIGIDITY_PAGE(std::string_view mode, const FixedText<24>& name) {
    using namespace flange_report;
    EngineState& e = engine();
    auto& w = e.records.read.word;
    const int64_t c = trunc_to_int64(RC(10));
    const bool division2 = X(1109) == 2;
    // The flange's own record when the joint's mating flange was evaluated
    // after it.
    if ((c == 17 && ZMAT(comp::BODY_FLANGE_FIRST + 4) > 0) ||
        (c == 23 && ZMAT(comp::BODY_FLANGE_FIRST + 5) > 0) || (RC(17) == 3 && c == 17)) {
        if (std::abs(w(xfl::RIG_MO) - w(xfl::RIG_OWN_COPY)) > 0.0001f)
            for (int i = 0; i < xfl::RIG_OWN_COPY - xfl::RIG_MO; ++i)
                w(xfl::RIG_MO + i) = w(xfl::RIG_OWN_COPY + i);
    }
    const float divisor = RC(11) >= 2 ? 1000.0f : 1.0f;
    // The rigidity record of the stored design evaluation (the rating runs
    // at the stored thickness, corroded and new-and-cold, that follow it
    // leave their indices only in the per-flange slot rows), and the
    // loose-form stress and its allowable of the same evaluation from the
    // report layout.
    const float loose_stress = rw(frw::LOOSE_STRESS), allowable = rw(frw::SFO);
    const float j_seating = w(xfl::RIG_J_SEATING), j_operating = w(xfl::RIG_J_OPERATING);
    if (j_seating > 1 || j_operating > 1) {
        RC(10) = static_cast<float>(c);
        if (X(142) != 1 && X(1105) != 2)
            B_EMIT_MESSAGE(491, 0, j_seating, j_operating);
        else
            cell::flange_rigidity_over_limit_noted() = 1;
    }
    int form_flag = 0;
    if (c > 0 && c <= 200) {
        form_flag = static_cast<int>(trunc_to_int64(A(27, c)));
        if (c < 61 && A(28, c) > 0) form_flag = static_cast<int>(trunc_to_int64(A(28, c)));
    }
    const int64_t type = trunc_to_int64(w(xfl::RIG_TYPE));
    const bool loose = type == 31 || type == 32 || type == 16 || type == 17 || form_flag > 0;
    if (loose && loose_stress > allowable) B_EMIT_MESSAGE(620, 0, loose_stress, allowable);
    const std::string_view letter = (type >= 18 && type <= 20) ? "L" : "I";

    PageValues v;
    const std::string who = trimmed_text(name.view());
    v.text[tName] = who;
    v.text[tClause] = division2 ? "Table 4.16.10" : "Appendix 2, 2-14";
    v.text[tL1] = letter;
    v.text[tL2] = letter;
    // The dimensions the indices were worked with: corroded when the
    // record's corrosion allowance is positive (bore and hub less the
    // allowance, as on the stress pages), else as new.
    v.text[tGeometry] = w(xfl::RIG_CORROSION) > 0 ? "corroded" : "new";
    v.value[vClause] = division2 ? 2.0f : 1.0f;
    v.value[vMo] = w(xfl::RIG_MO) / divisor;
    v.value[vMg] = w(xfl::RIG_MG) / divisor;
    constexpr std::array<int, 11> kWords{xfl::RIG_V,         xfl::RIG_LAMBDA, xfl::RIG_E_DESIGN,
                                         xfl::RIG_E_AMBIENT, xfl::RIG_G0,     xfl::RIG_H0,
                                         xfl::RIG_KI,        xfl::RIG_KL,     xfl::RIG_CORROSION,
                                         xfl::RIG_K,         xfl::RIG_T};
    for (std::size_t i = 0; i < kWords.size(); ++i) v.value[vV + i] = w(kWords[i]);
    v.value[vJ1] = j_seating;
    v.value[vJ2] = j_operating;
    PageBuilder page;
    page.add(kRigidity, v);
    page.add(loose ? std::span<const PageField>(kLooseIndices)
                   : std::span<const PageField>(kIntegralIndices),
             v);
    page.send(mode, "B_MB0066");
    // The rigidity record is printed once per reload.
    for (int i = 309; i <= 324; ++i) w(i) = 0.0f;
}

}  // namespace hx
