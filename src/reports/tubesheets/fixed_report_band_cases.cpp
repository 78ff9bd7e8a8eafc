// Two load-case pages of the ASME fixed-tubesheet report (UHX-13):
// the membrane stresses of a kettle shell's parts per load case 1 to 8
// (the shell stub at the tubesheet, the cone at its large and small end and
// the kettle cylinder), and the results of the second analysis sweep in the
// design load cases 1 to 4, where the expansion joint is taken as flexible
// (the alternative effective pressure Pe' with the tubesheet, tube, shell
// and channel stresses and their allowables). A case the analysis did not
// compute prints dashes. Both pages are Division 1's only.
#include <array>
#include <string_view>

#include "data/access.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "output/report_marks.h"
#include "parts/tubesheets/uhx_fixed_words.h"
#include "reports/tubesheets/fixed_report.h"
#include "reports/tubesheets/fixed_report_sheet.h"
#include "util/float_to_int.h"

namespace hx {

namespace {

using U = UHX_FIXED_RESULTS;
using F = FIXED_TS_RESULTS;

constexpr std::string_view kPressure = "D00L28";
constexpr std::array<std::string_view, 1> kBandStressKeys{"B_MB0158"};
constexpr std::array<std::string_view, 1> kSecondSweepKeys{"B_MA0149"};
constexpr int kBandStressFields = 4 + 8 * 4;
constexpr int kSecondSweepFields = 1 + 4 * 5 + 4 * 6 + 4 * 5;

// The sweep of the flexible-joint alternative.
constexpr int kFlexibleSweep = 2;

void place(FixedReportFrame& f, int limit) {
    if (++f.sheet_count >= limit) {
        B_PAGE_HEADING(1, -2);
        f.sheet_count = 0;
    }
}

// A cell of case c, or a dash for a case not computed.
void cell(FixedSheet& s, const FixedCaseSlot& slot, int c, float x, std::string_view code) {
    s.num_or_dash(slot.computed(c), x, code);
}

}  // namespace

const PageTable kFixedBandStressTable{kBandStressKeys, {}, kFixedOneField, kBandStressFields};
const PageTable kFixedSecondSweepTable{kSecondSweepKeys, {}, kFixedOneField, kSecondSweepFields};

void fixed_band_stress_page(FixedReportFrame& f) {
    if (f.div2 || !f.shell_has_bands) return;
    const FixedCaseSlot slot = fixed_case_slot(f);
    UHX_SNAPSHOTS& snapshots = *engine().uhx_snapshots;
    FixedSheet s;
    for (int i = 0; i < 4; ++i) s.unit(kPressure);
    // Words 294 to 297 of each case's record (its first sweep).
    for (int c = 1; c <= 8; ++c)
        for (int n = 294; n <= 297; ++n)
            cell(s, slot, c, snapshots.at(n, c, 1, f.side, f.pass), "E00L0100");
    place(f, 3);
    s.send(f.mode, kBandStressKeys[0]);
}

void fixed_second_sweep_page(FixedReportFrame& f) {
    if (f.div2 || A(16, comp::EXP_JOINT_RECORD_2) != 2) return;
    FixedCaseSlot slot = fixed_case_slot(f);
    slot.slice = kFlexibleSweep;
    FixedSheet s;
    s.unit(kPressure);
    for (int c = 1; c <= 4; ++c) {
        cell(s, slot, c, slot.u(U::PePrime, c), "E00L1200");
        for (int a : {F::Sigma, F::SigmaAllowable, F::Tau, F::TauAllowable})
            cell(s, slot, c, slot.f(a, c), "E00L0200");
    }
    for (int c = 1; c <= 4; ++c)
        for (int a : {F::SigmaTFtMin, F::SigmaTFtMax, F::TubeAllowable, F::Stb, F::SigmaS,
                      F::ShellAllowable})
            cell(s, slot, c, slot.f(a, c), "E00L0200");
    // Configurations b, c and d have no integral channel.
    const int config = trunc_to_int(fixed_word(uhxw::CONFIG_COPY));
    const bool channel = !(config >= 2 && config <= 4);
    for (int c = 1; c <= 4; ++c) {
        for (int a : {F::SigmaC, F::ChannelAllowable}) {
            if (channel)
                cell(s, slot, c, slot.f(a, c), "E00L0200");
            else
                s.dash();
        }
        cell(s, slot, c, slot.f(F::ShellAxial, c), "E00L0200");
        cell(s, slot, c, slot.f(F::ShellAxialAllowable, c), "E00L0200");
        cell(s, slot, c, -slot.f(F::CompressiveAllowable, c), "E00L0200");
    }
    place(f, 3);
    s.send(f.mode, kSecondSweepKeys[0]);
}

}  // namespace hx
