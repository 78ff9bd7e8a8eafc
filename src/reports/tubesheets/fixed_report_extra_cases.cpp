// The summary of the engineer's own operating load cases 9 to 13 in the
// ASME fixed-tubesheet report (UHX-13.4 with the operating cases given case
// by case, input item 1661 = 2): per case its description, the pressures,
// the metal temperatures, gamma, the tubesheet bending and shear stresses
// against their limits with the thicknesses they need ("B_MB0057"); the
// tube, shell and channel stresses against their limits ("B_MB0095"); the
// shell axial membrane stress against its tensile and compressive
// allowables ("B_MB0096"); and the tube-to-tubesheet joint load against the
// allowable loads of the joint's row of Table A-2 ("B_MB0146"). Sent only
// when the input tables hold a value for one of the cases 9 to 14.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/engine_state.h"
#include "data/tube_joint_cases.h"
#include "data/tube_joint_data.h"
#include "data/uhx_check_tables.h"
#include "parts/tubesheets/expanded_joint.h"
#include "parts/tubesheets/uhx_fixed_words.h"
#include "reports/tubesheets/fixed_report.h"
#include "reports/tubesheets/fixed_report_sheet.h"
#include "reports/tubesheets/tube_joint_rows.h"
#include "util/float_to_int.h"
#include "util/vocabulary.h"

namespace hx {

namespace {

using U = UHX_FIXED_RESULTS;
using F = FIXED_TS_RESULTS;
using T = TUBE_JOINT_DATA;

constexpr int kFirst = 9, kLast = 13, kCases = kLast - kFirst + 1;
constexpr int kRows = 10;

constexpr std::array<std::string_view, 1> kCaseKeys{"B_MB0057"};
constexpr std::array<std::string_view, 1> kStressKeys{"B_MB0095"};
constexpr std::array<std::string_view, 1> kMembraneKeys{"B_MB0096"};
constexpr std::array<std::string_view, 1> kJointKeys{"B_MB0146"};

// Fields of each page: head fields plus rows of five cases.
constexpr int kCaseFields = 1 + 4 + 2 * kCases + 12 * kCases;
constexpr int kStressFields = kCases + 3 * kCases + 8 * kCases;
constexpr int kMembraneFields = 1 + kCases + 2 * kCases + 1 + 2 * kCases;
constexpr int kJointFields = 1 + kCases + 1 + kCases + 4 * kCases;

// The description of load case n: entry n + 6 of the job's list of
// 40-character texts (entries 11 to 19 name the operating cases 5 to 13).
std::string case_description(int n) {
    const auto& texts = engine().job.nozzle_texts;
    const auto k = static_cast<std::size_t>(n + 5);
    if (k >= std::size(texts)) return {};
    std::string s(texts[k].view());
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

void add_descriptions(FixedSheet& s, std::string_view code, bool dash_blank) {
    for (int n = kFirst; n <= kLast; ++n) {
        const std::string d = case_description(n);
        if (dash_blank && d.empty())
            s.dash();
        else
            s.text(d.empty() ? std::string_view(" ") : std::string_view(d), code);
    }
}

// One row of the five cases: a value, or a dash where `dash_zero` and the
// value is 0, or where the analysis did not compute the case.
template <typename Value>
void add_row(FixedSheet& s, const FixedCaseSlot& slot, std::string_view code, bool dash_zero,
             Value value) {
    for (int n = kFirst; n <= kLast; ++n) {
        const float x = slot.computed(n) ? value(n) : 0.0f;
        s.num_or_dash(slot.computed(n) && !(dash_zero && x == 0), x, code);
    }
}

void add_marks(FixedSheet& s, const std::array<bool, 13>& marked) {
    for (int n = kFirst; n <= kLast; ++n)
        s.text(marked[static_cast<std::size_t>(n - 1)] ? "***" : "   ", "W00L03");
}

// The first case of 1..13 whose value is above every earlier one (from 0).
template <typename Value>
std::array<bool, 13> largest_mark(const FixedCaseSlot& slot, Value value) {
    std::array<bool, 13> m{};
    int g = 0;
    float largest = 0;
    for (int c = 1; c <= 13; ++c) {
        if (!slot.computed(c)) continue;
        if (value(c) > largest) {
            largest = value(c);
            g = c;
        }
    }
    if (g > 0) m[static_cast<std::size_t>(g - 1)] = true;
    return m;
}

std::string config_letter(int config) {
    return config >= 1 && config <= 4 ? std::string(1, static_cast<char>('a' + config - 1)) : "-";
}

void send_case_page(FixedReportFrame& f, const FixedCaseSlot& slot, std::string_view desc) {
    FixedSheet s;
    const std::string letter = config_letter(f.config);
    s.text(letter, "W00L01");
    for (std::string_view u : {"D00L43", "D00L11", "D00L48", "D00L01"}) s.unit(u);
    // With a given thickness the cases that overstress it; else the case
    // the record holds.
    std::array<bool, 13> marked{};
    const bool user_thickness = fixed_word(uhxw::GIVEN_THICKNESS) > 0;
    for (int n = kFirst; n <= kLast; ++n)
        marked[static_cast<std::size_t>(n - 1)] =
            user_thickness ? slot.computed(n) && slot.u(U::Insufficient, n) > 0
                           : fixed_word(uhxw::LOAD_CASE) == static_cast<float>(n);
    add_marks(s, marked);
    add_descriptions(s, desc, false);
    const float scale = fixed_unit_scale();
    add_row(s, slot, "E00L1300", true, [&](int n) { return slot.u(U::Pt, n) * scale; });
    add_row(s, slot, "E00L1300", true, [&](int n) { return slot.u(U::Ps, n) * scale; });
    add_row(s, slot, "E00L1100", true, [&](int n) { return fixed_operating_case(f, n).ttm; });
    add_row(s, slot, "E00L1100", true, [&](int n) { return fixed_operating_case(f, n).tsm; });
    add_row(s, slot, "E00L8300", true, [&](int n) { return slot.u(U::Gamma, n); });
    add_row(s, slot, "E00L0200", true, [&](int n) { return slot.u(U::Sigma, n); });
    add_row(s, slot, "E00L0200", true, [&](int n) { return slot.u(U::SigmaAllowable, n); });
    add_row(s, slot, "E00L8200", false, [&](int n) { return slot.u(U::Hb, n); });
    add_row(s, slot, "E00L0200", true, [&](int n) { return slot.u(U::Tau, n); });
    add_row(s, slot, "E00L0200", true, [&](int n) { return slot.u(U::TauAllowable, n); });
    add_row(s, slot, "E00L8200", true, [&](int n) { return slot.u(U::Hs, n); });
    add_row(s, slot, "E00L8200", true, [&](int n) { return slot.u(U::Thickness, n); });
    fixed_sheet_step(f);
    s.send(f.mode, kCaseKeys[0]);
}

void send_stress_page(FixedReportFrame& f, const FixedCaseSlot& slot, std::string_view desc) {
    FixedSheet s;
    add_descriptions(s, desc, false);
    add_marks(s, largest_mark(slot, [&](int c) {
                  return std::max(std::fabs(slot.f(F::SigmaTFtMin, c)),
                                  std::fabs(slot.f(F::SigmaTFtMax, c)));
              }));
    for (F::Array a : {F::SigmaTFtMin, F::SigmaTFtMax, F::TubeAllowable, F::Stb})
        add_row(s, slot, "E00L0200", false, [&](int n) { return slot.f(a, n); });
    add_marks(s, largest_mark(slot, [&](int c) { return slot.f(F::SigmaS, c); }));
    for (F::Array a : {F::SigmaS, F::ShellAllowable})
        add_row(s, slot, "E00L0200", false, [&](int n) { return slot.f(a, n); });
    add_marks(s, largest_mark(slot, [&](int c) { return slot.f(F::SigmaC, c); }));
    for (F::Array a : {F::SigmaC, F::ChannelAllowable})
        add_row(s, slot, "E00L0200", false, [&](int n) { return slot.f(a, n); });
    fixed_sheet_step(f);
    s.send(f.mode, kStressKeys[0]);
}

void send_membrane_page(FixedReportFrame& f, const FixedCaseSlot& slot, std::string_view desc) {
    FixedSheet s;
    s.unit("D00L28");
    add_descriptions(s, desc, true);
    add_row(s, slot, "E00L0200", false, [&](int n) { return std::fabs(slot.f(F::ShellAxial, n)); });
    add_row(s, slot, "E00L0200", false, [&](int n) { return slot.f(F::ShellAxialAllowable, n); });
    s.num(cell::cylinder_joint_efficiency(comp::SHELL), "E00L3300");
    // The signed stress and the compressive allowable where compressive.
    for (int n = kFirst; n <= kLast; ++n) {
        const float x = slot.f(F::ShellAxial, n);
        s.num_or_dash(slot.computed(n) && x < 0, x, "E00L0200");
    }
    for (int n = kFirst; n <= kLast; ++n) {
        const bool compressive = slot.computed(n) && slot.f(F::ShellAxial, n) < 0;
        s.num_or_dash(compressive, -slot.f(F::CompressiveAllowable, n), "E00L0200");
    }
    fixed_sheet_step(f);
    s.send(f.mode, kMembraneKeys[0]);
}

void send_joint_page(FixedReportFrame& f, const FixedCaseSlot& slot, std::string_view desc) {
    const auto& j = engine().tube_joint.word;
    const float code = j(T::JOINT_CODE);
    const int type = std::max(1, trunc_to_int(code));
    // A joint type above 10 has no row in Table A-2: the title says so and
    // no row is read.
    const bool known = type <= kRows;
    const int row = known ? trunc_to_int(j(T::ROW_MAP + type)) : 0;
    const bool row_ok = row >= 1 && row <= kRows;
    std::string title = known
                            ? std::string(BVOS_ENTRY(1, code == 10 ? 103 : trunc_to_int(14 + code)))
                            : "Joint type " + std::to_string(type) + " is not a type 1 to 10";
    if (title.find_first_not_of(' ') == std::string::npos)
        title = tube_joint_name(type, row_ok ? row : 0);
    FixedSheet s;
    s.text(title, "W00L40");
    add_descriptions(s, desc, true);
    s.unit("D00L33");
    add_row(s, slot, "E00L0000", false, [&](int n) {
        return j(tj::TubeLoadsBase + uhx_cell(slot.slice, slot.side, n, slot.pass));
    });
    // The tables of allowable loads: ten rows per load case.
    for (int first : {T::LC_LMAX_UNTESTED, T::LC_LMAX_TESTED, T::LC_FACTOR, T::LC_LMAX_STRENGTH})
        for (int n = kFirst; n <= kLast; ++n)
            s.num_or_dash(row_ok, row_ok ? j(first + (row - 1) + kRows * (n - 1)) : 0.0f,
                          "E00L0000");
    fixed_sheet_step(f);
    s.send(f.mode, kJointKeys[0]);
}

}  // namespace

const PageTable kFixedExtraCaseTable{kCaseKeys, {}, kFixedOneField, kCaseFields};
const PageTable kFixedExtraStressTable{kStressKeys, {}, kFixedOneField, kStressFields};
const PageTable kFixedExtraMembraneTable{kMembraneKeys, {}, kFixedOneField, kMembraneFields};
const PageTable kFixedExtraJointTable{kJointKeys, {}, kFixedOneField, kJointFields};

bool fixed_extra_cases_given(const FixedReportFrame& f) {
    // VIII-1 drops the given cases with a flexible-shell-element joint.
    const bool given = f.div2 ? X(1661) == 2 && X(1105) != 2 : fixed_operating_cases_given();
    if (!given) return false;
    // The input tables hold entries for load cases 5 to 14: any value of
    // entries 5 to 10 is one of the cases 9 to 14.
    const auto& j = engine().tube_joint.word;
    for (int k = 1; k <= 4; ++k)
        for (int i = 5; i <= 10; ++i)
            if (j(tube_joint_cases::INPUT_COPIES + 10 * (k - 1) + i - 1) != 0) return true;
    return false;
}

void fixed_report_extra_case_pages(FixedReportFrame& f) {
    if (!fixed_extra_cases_given(f)) return;
    const FixedCaseSlot slot = fixed_case_slot(f);
    const std::string_view desc = !f.div2 && f.rich_text ? "W00L15" : "W00L06";
    send_case_page(f, slot, desc);
    send_stress_page(f, slot, desc);
    send_membrane_page(f, slot, desc);
    send_joint_page(f, slot, desc);
}

}  // namespace hx
