// B_STD_FLANGE_REPORT: the page of the standard packing-box flange,
// component 27, from its record 1 and the cells that the standard-flange
// table look-up stored: the flange, its bolt circle and stud count, the
// stud spacing on the bolt circle against the table's largest spacing, the
// gland (component 29) and the packing (component 28).
#include "reports/pressure/std_flange_report.h"

#include <array>
#include <cstdint>
#include <string>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "output/report_marks.h"
#include "parts/nozzles/packed_joint_record.h"
#include "reports/page/page_texts.h"
#include "run/record_store.h"

namespace hx {

namespace {

// Lays out and fills a single page. The enums number the slots, the field table gives each slot
// its place and format, and the report function loads the record, fills the slots and sends the
// page. Values come from three places: the component arrays, stored cells and the record just
// read. The read therefore has to succeed before anything is printed.
constexpr std::string_view kLen = "D00L01";

enum : int { tGland, tFlange };
// These index v.value, while the enum above indexes v.text, so both can start at 0. A slot added
// here also needs a field in kFields and an assignment in B_STD_FLANGE_REPORT.
enum : int {
    vOd,
    vRef,
    vBoltCircle,
    vStuds,
    vStudSize,
    vSpacing,
    vMaxSpacing,
    vDepth,
    vBoxDepth,
    vGlandT,
    vGlandLength,
    vPackingOd,
    vPackingWidth,
    vPackingRings
};
// Two texts and 14 values make the 16 fields. The stud and ring counts carry no unit code because
// they are not lengths.
constexpr std::array<PageField, 16> kFields{txt(tGland, "W00L40"),
                                            txt(tFlange, "W00L40"),
                                            val(vOd, "E00A8100", kLen),
                                            val(vRef, "E00A8100", kLen),
                                            val(vBoltCircle, "E00A8100", kLen),
                                            val(vStuds, "E00L0000"),
                                            val(vStudSize, "E00A8100", kLen),
                                            val(vSpacing, "E00A8100", kLen),
                                            val(vMaxSpacing, "E00A8100", kLen),
                                            val(vDepth, "E00A8100", kLen),
                                            val(vBoxDepth, "E00A8100", kLen),
                                            val(vGlandT, "E00A8100", kLen),
                                            val(vGlandLength, "E00A8100", kLen),
                                            val(vPackingOd, "E00A8100", kLen),
                                            val(vPackingWidth, "E00A8100", kLen),
                                            val(vPackingRings, "E00L0000")};
constexpr std::array<FieldBlock, 1> kBlocks{kFields};
// The same key is passed to send_table_page below, so change both together.
constexpr std::array<std::string_view, 1> kKeys{"B_MB0062"};

// The material name of a code; a code of 0 prints blank.
std::string material_name(float code) {
    return code == 0 ? std::string(" ") : material_text(3, code);
}

}  // namespace

const PageTable kStdFlangeTable{kKeys, kBlocks};

void B_STD_FLANGE_REPORT(std::string_view mode) {
    int64_t not_stored = 0;
    // Must run before the words are read through w; a nonzero flag leaves before the heading, so
    // no empty page is started.
    DSKIO(1, 1, 1, 27, not_stored);
    if (not_stored != 0) return;
    // The comparison includes the trailing blank: "DO" without it gets no heading.
    if (mode == "DO ") B_PAGE_HEADING(1, -2);
    // Offsets from FLANGE_JOINT_VALUES_FIRST choose the part: +1 flange, +2 packing, +3 gland.
    const std::string gland = material_name(ZMAT(comp::FLANGE_JOINT_VALUES_FIRST + 3));
    const std::string flange = material_name(ZMAT(comp::FLANGE_JOINT_VALUES_FIRST + 1));
    // A reference to the shared read buffer, not a copy: another record read before the spacings
    // are taken would change them.
    const auto& w = engine().records.read.word;
    PageValues v;
    v.text[tGland] = gland;
    v.text[tFlange] = flange;
    v.value[vOd] = ZOD(comp::FLANGE_JOINT_VALUES_FIRST + 1);
    v.value[vRef] = cell::packing_box_bore();
    v.value[vBoltCircle] = ZDIMC(comp::FLANGE_JOINT_VALUES_FIRST + 1);
    v.value[vStuds] = ZNO(comp::FLANGE_JOINT_VALUES_FIRST + 1);
    v.value[vStudSize] = ZDIMA(comp::FLANGE_JOINT_VALUES_FIRST + 1);
    // Both spacings are only printed side by side; no verdict is formed here.
    v.value[vSpacing] = w(pjr::STUD_SPACING);
    v.value[vMaxSpacing] = w(pjr::B2_STUD_SPACING);
    v.value[vDepth] = cell::packing_box_flange_actual_thickness();
    v.value[vBoxDepth] = ZDIMB(comp::FLANGE_JOINT_VALUES_FIRST + 1);
    v.value[vGlandT] = ZTKS(comp::FLANGE_JOINT_VALUES_FIRST + 3);
    v.value[vGlandLength] = ZDIMA(comp::FLANGE_JOINT_VALUES_FIRST + 3);
    v.value[vPackingOd] = ZOD(comp::FLANGE_JOINT_VALUES_FIRST + 2);
    // The packing's width is taken from the same array as the gland's thickness.
    v.value[vPackingWidth] = ZTKS(comp::FLANGE_JOINT_VALUES_FIRST + 2);
    v.value[vPackingRings] = ZNO(comp::FLANGE_JOINT_VALUES_FIRST + 2);
    send_table_page(mode, "B_MB0062", kStdFlangeTable, v);
}

}  // namespace hx
