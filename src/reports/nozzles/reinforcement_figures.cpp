// The figure pages of the opening-reinforcement report, sent only to the
// rich-text report: the general figure of the area replacement (UG-37,
// Fig. UG-37.1; UG-39 for an opening in a flat head) and the figure of the
// opening's attachment sketch of Fig. UW-16.1, each with the opening's
// design data. The plain-text report has no pictures and gets none.
#include <array>

#include "parts/nozzles/pad_record.h"
#include "reports/nozzles/reinforcement_pages.h"

namespace hx::reinf {

namespace {

enum : int { kName, kSketch };

// The design data the figures carry: name, P, Pe, T and the sketch.
constexpr std::array<PageField, 5> kFigureData{
    txt(kName, "W00L24"), composite_pressure(neck_at(17), "E00A2400"),
    composite_pressure(host_at(58), "E00A2400", FieldRule::NonZero),
    composite(neck_at(18), "E00A2200", "D00L11"), txt(kSketch, "W00L08")};
constexpr std::array<FieldBlock, 1> kFigureBlocks{kFigureData};
constexpr std::array<std::string_view, 15> kFigureKeys{
    "B_IM0047", "B_IM0048", "B_IM0049", "B_IM0050", "B_IM0051", "B_IM0052", "B_IM0053", "B_IM0054",
    "B_IM0055", "B_IM0056", "B_IM0057", "B_IM0058", "B_IM0059", "B_IM0060", "B_IM0061"};

}  // namespace

const PageTable kReinfFigureTable{kFigureKeys, kFigureBlocks};

std::string_view sketch_figure(int g, bool pad) {
    switch (g) {
        case 0:
        case 1:
            return pad ? "B_IM0056" : "B_IM0052";
        case 2:
        case 3:
            return pad ? "B_IM0050" : "B_IM0049";
        case 4:
            return "B_IM0051";
        case 5:
            return "B_IM0050";
        case 7:
            return "B_IM0052";
        case 8:
            return "B_IM0053";
        case 9:
            return "B_IM0054";
        case 10:
            return "B_IM0056";
        case 11:
            return "B_IM0057";
        case 12:
            return "B_IM0058";
        case 13:
            return "B_IM0059";
        case 14:
            return "B_IM0060";
        case 15:
            return "B_IM0061";
        case 16:
            return "B_IM0055";
        default:
            // "(a-1)(c)" (code 6) has no figure of its own; a code outside 0
            // to 16 names no sketch.
            return {};
    }
}

void send_figure_pages(const ReinfFrame& f, int g) {
    if (!f.rich_text) return;
    PageValues v;
    v.text[kName] = f.name.view();
    v.text[kSketch] = f.sketch_label;
    send_table_page(f.mode, pad_word(pad::FLAT) == 1 ? "B_IM0048" : "B_IM0047", kReinfFigureTable,
                    v);
    const std::string_view sketch = sketch_figure(g, pad_word(pad::PAD_THICKNESS) > 0);
    if (!sketch.empty()) send_table_page(f.mode, sketch, kReinfFigureTable, v);
}

}  // namespace hx::reinf
