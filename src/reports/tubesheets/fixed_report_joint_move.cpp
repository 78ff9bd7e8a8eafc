// The shell and expansion-joint page of the ASME fixed-tubesheet report:
// per load case 1 to 8 the shell-side and tube-side pressures, the shell
// axial membrane stress and the axial displacement that the expansion
// joint takes per element (UHX-13 with the joint stiffness KJ), with the
// shell section area pi ts (Ds + ts) and the shell thicknesses behind them.
// The page of the joints whose displacement holds the shell's thermal and
// Poisson terms (kinds up to 2, 8 and 9) has a form of its own.
#include <array>
#include <string_view>

#include "data/access.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "parts/tubesheets/uhx_fixed_words.h"
#include "reports/tubesheets/fixed_report.h"
#include "reports/tubesheets/fixed_report_sheet.h"
#include "util/float_to_int.h"

namespace hx {

namespace {

using F = FIXED_TS_RESULTS;

constexpr std::array<std::string_view, 2> kKeys{"B_TE0008", "B_TE0005"};
constexpr int kFields = 5 + 4 + 4 * 8;
// VIII-2 (thick-joint server, input item 586 = 2): without the two shell
// thicknesses, so under a form of its own.
constexpr std::array<std::string_view, 1> kD2Keys{"B_TS0005"};
constexpr int kD2Fields = 3 + 4 + 4 * 8;

// The rows of cases 1 to 8: Ps, Pt, the shell axial membrane stress and
// the joint displacement per element (taken at `joint_pass`).
void add_case_rows(FixedSheet& s, const FixedReportFrame& f, int joint_pass,
                   std::string_view joint_code) {
    EngineState& e = engine();
    const int slice = fixed_result_slice(f.side);
    for (std::string_view u : {"D00L28", "D00L28", "D00L28", "D00L01"}) s.unit(u);
    const auto& computed =
        e.uhx_fixed_results
            .computed[static_cast<std::size_t>(f.side - 1)][static_cast<std::size_t>(f.pass - 1)];
    for (int c = 1; c <= 8; ++c) {
        if (!computed[static_cast<std::size_t>(c - 1)]) {
            for (int i = 0; i < 4; ++i) s.dash();
            continue;
        }
        s.num(e.fixed_ts_results->at(F::Ps, f.side, c, f.pass, slice), "E00L1200");
        s.num(e.fixed_ts_results->at(F::Pt, f.side, c, f.pass, slice), "E00L1200");
        s.num(e.fixed_ts_results->at(F::ShellAxial, f.side, c, f.pass, slice), "E00L0200");
        s.num(e.fixed_ts_results->at(F::JointDisplacement, f.side, c, joint_pass, slice),
              joint_code);
    }
}

}  // namespace

const PageTable kFixedJointMoveTable{kKeys, {}, kFixedOneField, kFields};
const PageTable kFixedD2JointMoveTable{kD2Keys, {}, kFixedOneField, kD2Fields};

void fixed_joint_move_page(FixedReportFrame& f) {
    if (ZTYP(comp::SHELL) == 60) return;
    const int kind = trunc_to_int(X(1377));
    FixedSheet s;
    // Number of joint elements: 1 for a joint given without one.
    float n = ZDIMI(comp::EXP_JOINT);
    if (n == 0 && kind != 0) n = 1;
    s.num_or_dash(n > 0, n, "E00L0000");
    s.num(fixed_word(uhxw::SHELL_AREA), "E00A4200", "D00L03");
    const float kj = fixed_word(uhxw::KJ);
    s.num_or_dash(kj < 1e20f, kj, "E00A0000", "D00L37");
    s.num(fixed_word(uhxw::SHELL_T_NET_PLAIN), "E00A8200", "D00L01");
    s.num_or_dash(fixed_word(uhxw::BAND_T) > 0, fixed_word(uhxw::BAND_T), "E00A8200", "D00L01");
    add_case_rows(s, f, f.pass, "E00L6600");
    const bool with_thermal = kind <= 2 || kind == 8 || kind == 9;
    s.send(f.mode, kKeys[with_thermal ? 0 : 1]);
}

void fixed_d2_joint_move_page(FixedReportFrame& f) {
    if (X(586) != 2) return;
    FixedSheet s;
    // Number of joint elements: 1 when none is given.
    s.num(ZDIMI(comp::EXP_JOINT) > 0 ? ZDIMI(comp::EXP_JOINT) : 1.0f, "E00L0000");
    s.num(fixed_word(uhxw::SHELL_AREA), "E00A4200", "D00L03");
    s.num(fixed_word(uhxw::KJ), "E00A0000", "D00L37");
    // The joint displacement of the pass whose case the analysis stored.
    const int stored =
        engine().uhx_fixed_results.governing_pass[static_cast<std::size_t>(f.side - 1)];
    add_case_rows(s, f, stored == 2 ? 2 : 1, "E00L4400");
    s.send(f.mode, kD2Keys[0]);
}

}  // namespace hx
