// The shell-band summary of a kettle reducer in a fixed-tubesheet
// exchanger: for each of the load cases 1 to 4 of the tubesheet analysis,
// the case's pressures and cone stresses, the line loads of Appendix 1-5 at
// both cone ends (the analysis' share, the junction's own from its axial
// force and moment, their sum f, and Q = P R / 2 + f), y = Ss Es with
// y / (Sr Er), and the required and effective areas of both ends; under
// external pressure (Appendix 1-8) the areas and the moments of inertia of
// the load cases.
#include <array>
#include <string_view>

#include "data/engine_state.h"
#include "output/report_marks.h"
#include "parts/tubesheets/shell_band_loads.h"
#include "reports/pressure/cone_junction_pages.h"
#include "reports/pressure/cone_junction_report.h"
#include "reports/pressure/maincomp_section.h"

namespace hx {

namespace {

// The numbers carry the unit code of their column (the unit names head
// the columns), so that a report in SI or metric units converts them like
// the unit names; y = Ss Es and the ratios y / (Sr Er) have none.
// Block 1: Ps, Pt, the cone stresses at the large and small end, then the
// analysis' line load, the junction's own and f at the large end.
constexpr std::array<PageField, 7> kUnits1{
    unit_name("D00L28"), unit_name("D00L28"), unit_name("D00L48"), unit_name("D00L48"),
    unit_name("D00L37"), unit_name("D00L37"), unit_name("D00L37")};
constexpr std::array<PageField, 7> kRow1{val(0, "E00L1228"), val(1, "E00L1228"), val(2, "E00L1248"),
                                         val(3, "E00L1248"), val(4, "E00L1237"), val(5, "E00L1237"),
                                         val(6, "E00L1237")};
// Block 2: the same three line loads at the small end, Q of both ends, y
// of both ends.
constexpr std::array<PageField, 5> kUnits2{unit_name("D00L37"), unit_name("D00L37"),
                                           unit_name("D00L37"), unit_name("D00L37"),
                                           unit_name("D00L37")};
constexpr std::array<PageField, 7> kRow2{val(0, "E00L1237"), val(1, "E00L1237"), val(2, "E00L1237"),
                                         val(3, "E00L1237"), val(4, "E00L1237"), val(5, "E00L1200"),
                                         val(6, "E00L1200")};
// Block 3: y / (Sr Er) of the small and large end, A_r and A_e of the large
// end, then of the small end.
constexpr std::array<PageField, 4> kUnits3{unit_name("D00L03"), unit_name("D00L03"),
                                           unit_name("D00L03"), unit_name("D00L03")};
constexpr std::array<PageField, 6> kRow3{val(0, "E00L4200"), val(1, "E00L4200"),
                                         val(2, "E00L4203"), val(3, "E00L4203"),
                                         val(4, "E00L4203"), val(5, "E00L4203")};

// Each block: its unit fields, then its row for the cases 1 to 4.
constexpr std::array<FieldBlock, 15> kTableBlocks{kUnits1, kRow1, kRow1, kRow1, kRow1,
                                                  kUnits2, kRow2, kRow2, kRow2, kRow2,
                                                  kUnits3, kRow3, kRow3, kRow3, kRow3};
constexpr std::array<std::string_view, 1> kTableKeys{"B_MB0155"};

// "B_AC0150", Appendix 1-8 areas of the load cases: A_r and A_e of the
// large end, then of the small end (words 21, 38, 22 and 39).
constexpr std::array<PageField, 4> kExtAreaRow{val(0, "E00L4203"), val(1, "E00L4203"),
                                               val(2, "E00L4203"), val(3, "E00L4203")};
constexpr std::array<FieldBlock, 5> kExtAreaBlocks{kUnits3, kExtAreaRow, kExtAreaRow, kExtAreaRow,
                                                   kExtAreaRow};
constexpr std::array<std::string_view, 1> kExtAreaKeys{"B_AC0150"};
// "B_AC0151" / "B_AC0152", Appendix 1-8 moments of inertia of the load
// cases at the large end (M, FL, B, A, Is, I's, I: words 23 to 29) and at
// the small end (N, FS, B, A, Is, I's, I: words 30 to 36); B in the unit
// of its column.
constexpr std::array<PageField, 1> kInertiaUnits{unit_name("D00L28")};
constexpr std::array<PageField, 7> kInertiaRow{
    val(0, "E00L2200"), val(1, "E00L2200"), val(2, "E00L1228"), val(3, "E00L6600"),
    val(4, "E00L3300"), val(5, "E00L3300"), val(6, "E00L3300")};
constexpr std::array<FieldBlock, 5> kInertiaBlocks{kInertiaUnits, kInertiaRow, kInertiaRow,
                                                   kInertiaRow, kInertiaRow};
constexpr std::array<std::string_view, 2> kInertiaKeys{"B_AC0151", "B_AC0152"};

// A block of a table page: its unit fields, then its row for each load
// case with the row's words in the order of the fields.
struct Block {
    FieldBlock units;
    FieldBlock row;
    std::array<int, 7> words;
};
constexpr std::array<Block, 3> kBlocks{
    Block{kUnits1, kRow1, {1, 2, 3, 4, 5, 6, 7}},
    Block{kUnits2, kRow2, {8, 9, 10, 11, 12, 13, 14}},
    Block{kUnits3, kRow3, {15, 16, 17, 18, 19, 20, 0}},
};
constexpr Block kExtAreaBlock{kUnits3, kExtAreaRow, {21, 38, 22, 39, 0, 0, 0}};
constexpr Block kLargeInertiaBlock{kInertiaUnits, kInertiaRow, {23, 24, 25, 26, 27, 28, 29}};
constexpr Block kSmallInertiaBlock{kInertiaUnits, kInertiaRow, {30, 31, 32, 33, 34, 35, 36}};

void add_block(PageBuilder& page, const Block& b) {
    const SHELL_BAND_DATA& band = engine().shell_band;
    page.add(b.units, PageValues{});
    for (int r = 1; r <= kShellBandRows; ++r) {
        PageValues v;
        for (std::size_t k = 0; k < b.row.size(); ++k)
            v.value[k] = shell_band_table(band, r, b.words[k]);
        page.add(b.row, v);
    }
}

}  // namespace

const PageTable kJunctionBandTable{kTableKeys, kTableBlocks};
const PageTable kJunctionBandExtAreaTable{kExtAreaKeys, kExtAreaBlocks};
const PageTable kJunctionBandInertiaTable{kInertiaKeys, kInertiaBlocks};

namespace junction {

void band_table_page(std::string_view mode, const FixedText<24>& name) {
    SHELL_BAND_DATA& band = engine().shell_band;
    float& sent = band.word(kShellBandPagesSent);
    sent += 1;
    if (sent >= 3) {
        B_PAGE_HEADING(1, -2);
        sent = 0;
    }
    if (!(band.word(kShellBandRowsFiled) > 0)) {
        // The analysis filed no load case (no fixed-tubesheet analysis of
        // the kettle ran): no table of zeros.
        send_not_calculated_page(mode, name, "Shell-band load cases: not calculated");
        return;
    }
    PageBuilder page;
    for (const Block& b : kBlocks) add_block(page, b);
    page.send(mode, "B_MB0155");
}

void band_area_page(Pages& pages) {
    PageBuilder page;
    add_block(page, kExtAreaBlock);
    pages.send(page, "B_AC0150");
}

void band_inertia_page(Pages& pages, bool large) {
    PageBuilder page;
    add_block(page, large ? kLargeInertiaBlock : kSmallInertiaBlock);
    pages.send(page, large ? "B_AC0151" : "B_AC0152");
}

}  // namespace junction

}  // namespace hx
