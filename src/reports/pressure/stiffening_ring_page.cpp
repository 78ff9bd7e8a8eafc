// The stiffening-ring page of a cylinder under external pressure, ASME
// VIII-1 UG-29(a): B = 3/4 P Do / (ts + As/Ls), factor A from the chart,
// the required moments of inertia Is = Do^2 Ls (ts + As/Ls) A / 14 of the
// ring alone and I's = Do^2 Ls (ts + As/Ls) A / 10.9 of the ring with the
// effective shell length 1.1 sqrt(Do ts), against the available I and I'.
#include "reports/pressure/stiffening_ring_page.h"

#include <array>
#include <string>

#include "data/access.h"
#include "data/component_records.h"
#include "data/engine_state.h"
#include "output/report_marks.h"
#include "parts/shells/cylinder_record.h"
#include "reports/page/page_texts.h"
#include "reports/pressure/intpress_pages.h"

namespace hx {

bool ring_fails(float is_required, float i_ring, float is2_required, float i_combined) {
    return is_required > i_ring && is2_required > i_combined;
}

namespace {

enum : int { kTitle, kMaterial, kUnit, kVerdict };

constexpr std::string_view kLen = "D00L01";
// Moments of inertia: the record holds in^4; unit 56 prints them in mm^4
// in SI and metric jobs, as the unit text beside them says.
constexpr std::string_view kInertia = "E00L3056";

// Word n (101 to 200) of the cylinder's records read together: the ring
// check's words of its second record, as a page field and as a value.

constexpr std::array<PageField, 28> kRingBlock{
    txt(kTitle, "W01L40"),
    txt(kMaterial, "W00L60"),
    rec_word(cyl::RING_PRESSURE, "E00A2400", "D00L28"),
    rec_word(cyl::RING_TEMPERATURE, "E00A1100", "D00L11"),
    rec_word(cyl::RING_DO, "E00A8100", kLen),
    rec_word(cyl::RING_SPACING, "E00A8100", kLen),
    rec_word(cyl::RING_SHELL_THICKNESS, "E00A8200", kLen),
    rec_word(cyl::RING_BAR_THICKNESS, "E00A8100", kLen),
    rec_word(cyl::RING_AREA, "E00A8100", "D00L03"),
    rec_word(cyl::RING_BAR_HEIGHT, "E00A8100", kLen),
    rec_word(cyl::RING_SPACING_COPY, "E00A8100", kLen),
    rec_word(cyl::RING_NUMBER, "E00L0000"),
    rec_word(cyl::RING_FACTOR_B, "E00L3300"),
    rec_word(cyl::RING_FACTOR_A, "E00L7700"),
    txt(kUnit, "W00L05"),
    rec_word(cyl::RING_IS, kInertia),
    rec_word(cyl::RING_IS_PRIME, kInertia),
    rec_word(cyl::RING_STRIP_WIDTH, "E00A8100", kLen),
    rec_word(cyl::RING_CORRODED_SHELL, "E00A8200", kLen),
    rec_word(cyl::RING_OWN_INERTIA, kInertia),
    rec_word(cyl::RING_STRIP_INERTIA, kInertia),
    rec_word(cyl::RING_CENTROID, "E00A8100", kLen),
    rec_word(cyl::RING_AVAILABLE_INERTIA, kInertia),
    rec_word(cyl::RING_IS, kInertia),
    rec_word(cyl::RING_OWN_INERTIA, kInertia),
    rec_word(cyl::RING_IS_PRIME, kInertia),
    rec_word(cyl::RING_AVAILABLE_INERTIA, kInertia),
    txt(kVerdict, "W00L70")};
constexpr std::array<std::string_view, 1> kKeys0067{"B_AC0067"};
constexpr std::array<FieldBlock, 1> kBlocks0067{kRingBlock};

}  // namespace

const PageTable kStiffeningRingTable{kKeys0067, kBlocks0067};

void B_EXTPRESS_RING_BLOCK(std::string_view mode, int64_t /*page_counter*/,
                           int64_t /*case_number*/) {
    const std::string material = material_text(3, intpress::loaded_word(cyl::RING_MATERIAL));
    if (!mode.empty() && mode.front() == 'D') B_PAGE_HEADING(1, -2);
    PageValues v;
    const std::string title = bvos_text(2, 33);
    const std::string verdict = bvos_text(1, 82);
    v.text[kTitle] = title;
    v.text[kMaterial] = material;
    v.text[kUnit] = RC(rc::UNIT_SYSTEM) < 2 ? "in**4" : "MM**4";
    v.text[kVerdict] = ring_fails(intpress::loaded_word(cyl::RING_IS),
                                  intpress::loaded_word(cyl::RING_OWN_INERTIA),
                                  intpress::loaded_word(cyl::RING_IS_PRIME),
                                  intpress::loaded_word(cyl::RING_AVAILABLE_INERTIA))
                           ? std::string_view(verdict)
                           : " ";
    send_table_page(mode, "B_AC0067", kStiffeningRingTable, v);
}

}  // namespace hx
