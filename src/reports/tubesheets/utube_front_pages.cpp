// The pages that open the U-tube tubesheet report besides the data and
// dimension pages: the figure pages of rich-text output (the configuration
// sketches of UHX-12.1 / VIII-2 4.18), the attachment welds of a tubesheet
// integral with shell and channel (configuration (a), Fig. UW-13.2) and the
// conical channel of a front head without a channel cylinder.
#include <array>
#include <cstdint>
#include <string>

#include "data/access.h"
#include "data/engine_state.h"
#include "data/general_cells.h"
#include "data/utube_report_values.h"
#include "output/report_marks.h"
#include "reports/tubesheets/tubesheet_closing_pages.h"
#include "reports/tubesheets/utube_report_pages.h"

namespace hx {

namespace {

// Figure pages: the name block (VIII-1: name and caption; VIII-2: name,
// configuration letter and governing load case), then the sketch of the
// configuration on the same fields.
enum : int { kGovCase };
enum : int { kName, kConfig };
constexpr std::array<PageField, 2> kFigureHead{txt(kName, "W00L24"), txt(kConfig, "W00L03")};
constexpr std::array<PageField, 3> kD2FigureHead{txt(kName, "W00L24"), txt(kConfig, "W00L01"),
                                                 val(kGovCase, "E00L2300")};
constexpr std::array<FieldBlock, 1> kFigureBlocks{kFigureHead};
constexpr std::array<FieldBlock, 1> kD2FigureBlocks{kD2FigureHead};
constexpr std::array<std::string_view, 5> kFigureKeys{"B_IM0003", "B_IM0010", "B_IM0011",
                                                      "B_IM0013", "B_IM0015"};
constexpr std::array<std::string_view, 1> kD2FigureKeys{"B_IM0017"};

// The conical channel: half-apex angle, small-end diameter D', slant length
// and the length Lc its junctions need.
enum : int { kAlpha, kDSmall, kSlant, kLc };
constexpr std::array<PageField, 4> kCone{
    val(kAlpha, "E00L2200"), val(kDSmall, "E00A8200", "D00L01"), val(kSlant, "E00A8200", "D00L01"),
    val(kLc, "E00A8200", "D00L01")};
constexpr std::array<FieldBlock, 1> kConeBlocks{kCone};
constexpr std::array<std::string_view, 1> kConeKeys{"B_TS0156"};

}  // namespace

namespace utube {
const PageTable kFigureTable{kFigureKeys, kFigureBlocks};
const PageTable kD2FigureTable{kD2FigureKeys, kD2FigureBlocks};
const PageTable kConeChannelTable{kConeKeys, kConeBlocks};
}  // namespace utube

void utube_figure_pages(const UtubeReportCall& c) {
    int32_t rich = 0;
    rtf_is_enabled(rich);
    if (rich < 1) return;
    const std::string letter(1, c.config_letter);
    PageValues v;
    v.text[kName] = c.name11;
    v.text[kConfig] = c.div2 ? std::string_view(letter) : std::string_view(c.caption);
    v.value[kGovCase] = engine().utube_ts_results.word(ut::GoverningCase);
    const FieldBlock head = c.div2 ? FieldBlock(kD2FigureHead) : FieldBlock(kFigureHead);
    PageBuilder page;
    page.add(head, v);
    page.send(c.mode, c.div2 ? "B_IM0017" : "B_IM0003");
    // The sketch of configuration (a), (b), (d) or (e); none for another.
    static constexpr std::array<std::string_view, 4> kSketchKeys{"B_IM0013", "B_IM0011", "B_IM0015",
                                                                 "B_IM0010"};
    if (c.config < 0) return;
    page.add(head, v);
    page.send(c.mode, kSketchKeys[static_cast<std::size_t>(c.config)]);
}

void utube_weld_page(UtubeReportCall& c) {
    if (c.config != 3) return;
    // A dimension c or d the calculation did not set prints "-".
    send_tubesheet_weld_page(c.mode, gen::tube_weld_sketch(), true);
    // The page counts on its sheet like any other: after the data page it
    // is the second, and the sheet ends.
    c.sheet_step();
}

void utube_cone_channel_page(UtubeReportCall& c) {
    if (!c.channel_no_cylinder || c.config == 0) return;
    const std::array<float, 4>& cone = c.values().cone;
    PageValues v;
    v.value[kAlpha] = cone[0];
    v.value[kDSmall] = cone[1];
    v.value[kSlant] = cone[2];
    v.value[kLc] = cone[3];
    send_table_page(c.mode, "B_TS0156", utube::kConeChannelTable, v);
    c.sheet_pages = 1;
}

}  // namespace hx
