// The attachment-weld pages of the opening-reinforcement report, ASME VIII-1
// UG-41: the load W the welds carry and the loads of the three failure paths
// (W1-1, W2-2, W3-3), the strengths of the welds and of the neck wall, the
// path strengths, and each path against its load: the calculation compares
// a path with the smaller of W and the path's own load, and a path whose
// strength is not less than that load is acceptable ("OK "), a weaker one
// is marked "***". The sketches of Fig. UW-16.1 whose welds need no strength
// check (UW-15(b)) get one page of text instead. Before them, the least
// sizes of the neck's and the pad's outer fillets of UW-16(c) with their
// verdicts ("FAILS" for a weld below its least size).
#include <algorithm>
#include <array>

#include "data/access.h"
#include "parts/nozzles/pad_record.h"
#include "parts/shells/cylinder_record.h"
#include "reports/nozzles/reinforcement_pages.h"

namespace hx::reinf {

namespace {

constexpr std::string_view kForce = "D00L33";
constexpr std::string_view kStress = "D00L48";

constexpr PageField force(int n, FieldRule rule = FieldRule::Always) {
    return composite(pad_at(n), "E00A0000", kForce, rule);
}
constexpr FieldRule kDash = FieldRule::Positive;

enum : int { kWp1, kWp2, kWp3, kMark1, kMark2, kMark3 };
enum : int {
    kFilletStress,
    kOuterStress,
    kGrooveStress,
    kWallStress,
    kGroove,
    kLoad1,
    kLoad2,
    kLoad3,
    kPath11a,
    kPath11b,
    kPath22a,
    kPath22b,
    kPath33a,
    kPath33b,
};

// B_AC0018: the loads.
constexpr std::array<PageField, 7> kLoads{
    txt(kWp1, "W00L30"), force(pad::LOAD, kDash), force(pad::W11),       txt(kWp2, "W00L30"),
    force(pad::W22),     txt(kWp3, "W00L36"),     force(pad::W33, kDash)};
constexpr std::array<FieldBlock, 1> kLoadsBlocks{kLoads};
constexpr std::array<std::string_view, 1> kLoadsKeys{"B_AC0018"};

// B_AC0094: the allowable stresses and strengths of the elements, the paths.
constexpr std::array<PageField, 16> kStrengths{val(kFilletStress, "E00A0200", kStress),
                                               val(kOuterStress, "E00A0200", kStress, kDash),
                                               val(kGrooveStress, "E00A0200", kStress, kDash),
                                               val(kWallStress, "E00A0200", kStress),
                                               force(pad::FILLET_STRENGTH),
                                               force(pad::NECK_SHEAR_STRENGTH),
                                               val(kGroove, "E00A0000", kForce, kDash),
                                               force(pad::PAD_WELD_STRENGTH, kDash),
                                               val(kPath11a, "E00L0000"),
                                               val(kPath11b, "E00L0000"),
                                               force(pad::P11),
                                               val(kPath22a, "E00L0000"),
                                               val(kPath22b, "E00L0000"),
                                               force(pad::P22),
                                               val(kPath33a, "E00L0000", {}, kDash),
                                               val(kPath33b, "E00L0000", {}, kDash)};
constexpr std::array<PageField, 1> kPath33{force(pad::P33, kDash)};
constexpr std::array<FieldBlock, 2> kStrengthsBlocks{kStrengths, kPath33};
constexpr std::array<std::string_view, 1> kStrengthsKeys{"B_AC0094"};

// B_AC0095: each path against its load; path 3-3 only with a pad.
constexpr std::array<PageField, 6> kPaths{
    force(pad::P11), val(kLoad1, "E00A0000", kForce), txt(kMark1, "W00L03"),
    force(pad::P22), val(kLoad2, "E00A0000", kForce), txt(kMark2, "W00L03")};
constexpr std::array<PageField, 3> kPath3{force(pad::P33), val(kLoad3, "E00A0000", kForce),
                                          txt(kMark3, "W00L03")};
constexpr std::array<PageField, 3> kNoPath3{lit("W00L01", "-"), lit("W00L01", "-"), blank()};
constexpr std::array<FieldBlock, 2> kPathsBlocks{kPaths, kPath3};
constexpr std::array<std::string_view, 1> kPathsKeys{"B_AC0095"};

constexpr std::array<std::string_view, 1> kNoCheckKeys{"B_AC0131"};

// B_AC0099: the least sizes of UW-16(c) and Fig. UW-16.1.
constexpr PageField weld_length(int n) {
    return composite(pad_at(n), "E00A8200", "D00L01", kDash);
}
enum : int { kNeckLeg, kPadLeg, kNeckVerdict, kPadVerdict, kWeldMessage };
constexpr std::array<PageField, 11> kLeastSizes{val(kNeckLeg, "E00A8200", "D00L01", kDash),
                                                weld_length(pad::UW16_TMIN),
                                                weld_length(pad::UW16_TC),
                                                weld_length(pad::UW16_THROAT),
                                                txt(kNeckVerdict, "W00L05"),
                                                val(kPadLeg, "E00A8200", "D00L01", kDash),
                                                weld_length(pad::UW16_TMIN_PAD),
                                                weld_length(pad::UW16_PAD_REQUIRED),
                                                weld_length(pad::UW16_PAD_THROAT),
                                                txt(kPadVerdict, "W00L05"),
                                                txt(kWeldMessage, "W00L60")};
constexpr std::array<FieldBlock, 1> kLeastSizesBlocks{kLeastSizes};
constexpr std::array<std::string_view, 1> kLeastSizesKeys{"B_AC0099"};

// UG-41: a strength not less than its load is acceptable.
std::string_view path_mark(float strength, float load) {
    return strength >= load ? "OK " : "***";
}

}  // namespace

const PageTable kWeldLoadsTable{kLoadsKeys, kLoadsBlocks};
const PageTable kWeldStrengthsTable{kStrengthsKeys, kStrengthsBlocks};
const PageTable kWeldPathsTable{kPathsKeys, kPathsBlocks};
const PageTable kWeldNoCheckTable{kNoCheckKeys, {}};
const PageTable kWeldLeastSizesTable{kLeastSizesKeys, kLeastSizesBlocks};

void send_weld_size_page(const ReinfFrame& f) {
    const float verdict = pad_word(pad::UW16_VERDICT);
    if (!(verdict > 0)) return;
    const bool neck = pad_word(pad::UW16_NECK_CHECKED) == 1;
    const bool pad = pad_word(pad::UW16_PAD_REQUIRED) > 0;
    PageValues v;
    // The legs as the calculation sized them: the neck's fillet to the
    // pad with a pad, else to the shell; the pad's outer fillet.
    v.value[kNeckLeg] =
        neck ? (pad ? pad_word(pad::NECK_TO_PAD_WELD) : pad_word(pad::NECK_WELD)) : 0.0f;
    v.value[kPadLeg] = pad ? pad_word(pad::PAD_WELD) : 0.0f;
    const auto meets = [](float throat, float least) {
        return throat >= least * (1 - 1e-5f) ? "OK" : "FAILS";
    };
    v.text[kNeckVerdict] =
        neck ? meets(pad_word(pad::UW16_THROAT), pad_word(pad::UW16_TC)) : std::string_view{};
    v.text[kPadVerdict] =
        pad ? meets(pad_word(pad::UW16_PAD_THROAT), pad_word(pad::UW16_PAD_REQUIRED))
            : std::string_view{};
    v.text[kWeldMessage] = verdict == 2 ? "A weld is below its least size: UW-16(c) is not met."
                                        : "The welds meet their least sizes of UW-16(c).";
    send_table_page(f.mode, "B_AC0099", kWeldLeastSizesTable, v);
}

bool weld_check_exempt(std::string_view label) {
    for (std::string_view s : {"(a)", "(b)", "(c)", "(d)", "(e)", "(g)"})
        if (label == s) return true;
    return false;
}

void send_weld_pages(const ReinfFrame& f, bool abutting) {
    if (weld_check_exempt(f.sketch_label)) {
        send_table_page(f.mode, "B_AC0131", kWeldNoCheckTable, PageValues{});
        return;
    }
    const bool pad = pad_word(pad::PAD_THICKNESS) > 0;
    PageValues v;
    const bool rich = f.rich_text;
    if (abutting) {
        v.text[kWp1] = rich ? "EQUATION00280" : "(A - A1) * Sv";
        v.text[kWp2] = rich ? "EQUATION00281" : "(A2 + A41) * Sv";
        v.text[kWp3] = "-";
    } else {
        v.text[kWp1] = rich ? "EQUATION00277" : "(A-A1+2*tn*fr1*(E1*t-F*tr))*Sv";
        v.text[kWp2] = rich ? "EQUATION00278" : "(A2+A3+A41+A43+2*tn*t*fr1)*Sv";
        v.text[kWp3] = rich ? "EQUATION00279" : "(A2+A3+A5+A41+A42+A43+2*tn*t*fr1)*Sv";
    }
    send_table_page(f.mode, "B_AC0018", kWeldLoadsTable, v);

    // The allowable stresses of UW-15(c) and UG-45 behind the strengths.
    const float sv = host_word(cyl::UNFACTORED_ALLOWABLE) > 0 ? host_word(cyl::UNFACTORED_ALLOWABLE)
                                                              : host_word(cyl::ALLOWABLE_STRESS);
    const float sn = neck_word(27) > 0 ? neck_word(27) : neck_word(6);
    const float sp = pad ? pad_word(pad::PAD_STRESS) : 0.0f;
    v.value[kFilletStress] = 0.49f * (pad ? std::min(sn, sp) : std::min(sv, sn));
    v.value[kOuterStress] = pad ? 0.49f * std::min(sv, sp) : 0.0f;
    v.value[kGrooveStress] = 0.74f * std::min(sv, sn);
    v.value[kWallStress] = 0.7f * sn;
    // The groove strength and the terms of the paths as the calculation
    // adds them: "(a-1)(c)" adds the pad's groove weld, "(q)" counts the
    // groove twice, "(i)" has two fillets and no groove.
    float groove = pad_word(pad::GROOVE_STRENGTH);
    const bool two_grooves = f.sketch_label == "(a-1)(c)";
    if (two_grooves) groove += pad_word(pad::PAD_GROOVE_STRENGTH);
    v.value[kGroove] = groove;
    v.value[kPath11a] = pad_word(pad::NECK_SHEAR_STRENGTH);
    v.value[kPath11b] = pad ? pad_word(pad::PAD_WELD_STRENGTH) : pad_word(pad::FILLET_STRENGTH);
    v.value[kPath22a] = pad_word(pad::FILLET_STRENGTH);
    v.value[kPath22b] = f.sketch_label == "(q)"   ? 2 * pad_word(pad::GROOVE_STRENGTH)
                        : f.sketch_label == "(i)" ? pad_word(pad::FILLET_STRENGTH)
                                                  : groove;
    v.value[kPath33a] = pad && !abutting ? pad_word(pad::GROOVE_STRENGTH) : 0.0f;
    v.value[kPath33b] = pad && !abutting ? pad_word(pad::PAD_WELD_STRENGTH) : 0.0f;
    send_table_page(f.mode, "B_AC0094", kWeldStrengthsTable, v);

    // Each path against the smaller of W and its own load.
    const float W = pad_word(pad::LOAD);
    v.value[kLoad1] = std::min(W, pad_word(pad::W11));
    v.value[kLoad2] = std::min(W, pad_word(pad::W22));
    v.value[kLoad3] = std::min(W, pad_word(pad::W33));
    v.text[kMark1] = path_mark(pad_word(pad::P11), v.value[kLoad1]);
    v.text[kMark2] = path_mark(pad_word(pad::P22), v.value[kLoad2]);
    PageBuilder page;
    page.add(kPaths, v);
    if (pad && !abutting) {
        v.text[kMark3] = path_mark(pad_word(pad::P33), v.value[kLoad3]);
        page.add(kPath3, v);
    } else {
        page.add(kNoPath3, v);
    }
    page.send(f.mode, "B_AC0095");
}

}  // namespace hx::reinf
