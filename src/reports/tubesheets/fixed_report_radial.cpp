// The radial differential thermal expansion page of the ASME fixed-tubesheet
// report (UHX-13.8, taken when input item 1610 is 2): the mean temperature
// T'm of the tubesheet and its neighbours by configuration, the mean
// temperatures T's,m and T'c,m of the shell and channel at the joint, the
// pressures P*s and P*c of the radial expansion and the pressure Pomega that
// they add to the effective pressure, of the stored load case.
#include <array>
#include <string_view>

#include "data/access.h"
#include "parts/tubesheets/uhx_fixed_words.h"
#include "reports/tubesheets/fixed_report.h"

namespace hx {

namespace {

enum : int { kMeanText = 0 };
constexpr std::array<PageField, 7> kRadial{
    txt(kMeanText, "W00L24"),
    fixed_word_field(uhxw::T_METAL, "E00A1100", "D00L11", FieldRule::Worked),
    fixed_word_field(uhxw::T_SHELL_M, "E00A1100", "D00L11", FieldRule::Worked),
    fixed_word_field(uhxw::T_CHANNEL_M, "E00A1100", "D00L11", FieldRule::Worked),
    fixed_word_field(uhxw::PS_STAR, "E00A2300", "D00L28"),
    fixed_word_field(uhxw::PC_STAR, "E00A2300", "D00L28"),
    fixed_word_field(uhxw::P_RIM, "E00A2300", "D00L28"),
};
constexpr std::array<FieldBlock, 1> kRadialBlocks{kRadial};
constexpr std::array<std::string_view, 1> kRadialKeys{"B_MA0027"};

}  // namespace

const PageTable kFixedRadialTable{kRadialKeys, kRadialBlocks};

std::string_view fixed_mean_temp_text(int config, bool rich_text) {
    switch (config) {
        case 1:
            return rich_text ? "EQUATION00150" : "(T'+T's+T'c)/3";
        case 2:
        case 3:
            return rich_text ? "EQUATION00151" : "(T'+T's)/2";
        case 4:
            return rich_text ? "EQUATION00152" : "T'";
        default:
            return "-";
    }
}

void fixed_report_radial_page(FixedReportFrame& f) {
    if (f.item_1610 != 2) return;
    PageValues v;
    v.text[kMeanText] = fixed_mean_temp_text(f.config, f.rich_text);
    // The radial terms belong to the operating cases (5 on): a stored
    // pressure case took none, and its record holds T' where T'm stands and
    // no T's,m, T'c,m; its means print "-" (P*s, P*c and Pomega are 0).
    v.optional_worked = fixed_word(uhxw::LOAD_CASE) >= 5;
    fixed_sheet_step(f);
    send_table_page(f.mode, kRadialKeys[0], kFixedRadialTable, v);
}

}  // namespace hx
