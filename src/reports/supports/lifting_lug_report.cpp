// B_LIFTING_LUG_REPORT: the section "DetLiftLugs", two pages per lifting
// lug set (front end 8, shell 9, rear end 10) from the lug record: the lug
// plate in the hole ligament, S t / k1 with k1 = 0.33/(B - d) + 0.76 (d + B)
// / (B - d)^2, and in bending, 1.5 S t L / k2 with k2 = 10.4 (A + 0.5)/L + 1,
// against the load per lug; the weld base, the local shell thickness under
// the lug and the pad. The record holds inches, psi and lbf; the fields'
// unit codes print them in the job's units.
#include "reports/supports/lifting_lug_report.h"

#include <array>
#include <string>

#include "data/access.h"
#include "data/engine_state.h"
#include "output/report_marks.h"
#include "parts/assembly/lug_record.h"
#include "reports/page/page_texts.h"
#include "run/record_store.h"
#include "util/vocabulary.h"

namespace hx {

namespace {

enum : int { kName, kMaterial, kPadMaterial, kNote, kVerdict };
enum : int { kFixedLength };

constexpr std::string_view kIn = "D00L01";
constexpr std::string_view kLbf = "D00L55";

constexpr std::array<PageField, 1> kNameField{txt(kName, "W00L24")};
constexpr std::array<PageField, 1> kMaterialNarrow{txt(kMaterial, "W00L40")};
constexpr std::array<PageField, 1> kMaterialWide{txt(kMaterial, "W00L60")};
constexpr std::array<PageField, 1> kPadNarrow{txt(kPadMaterial, "W00L40")};
constexpr std::array<PageField, 1> kPadWide{txt(kPadMaterial, "W00L60")};
// "B_MA0104": lug plate, stresses, load and capacities. Lengths in the
// job's unit to 1/10 mm (to four decimals of an inch); the load per lug with
// its basis, the weight the set lifts times the impact factor over the lugs.
constexpr std::array<PageField, 18> kLugFields{
    rec(1, lug::THICKNESS, "E00A8101", kIn),
    rec(1, lug::LENGTH, "E00A8101", kIn),
    rec(1, lug::END_RADIUS, "E00A8101", kIn),
    rec(1, lug::HOLE_RADIUS, "E00A8101", kIn),
    rec(1, lug::WELD_SIZE, "E00A8101", kIn),
    rec(1, lug::SHELL_RADIUS, "E00A8101", kIn),
    rec(1, lug::ALLOWABLE_STRESS, "F00A0128", "D00L28"),
    rec(1, lug::SHELL_THICKNESS, "E00A8101", kIn),
    rec(1, lug::HOST_YIELD, "F00A0228", "D00L28"),
    rec(1, lug::LIFTED_WEIGHT, "F00A0055", kLbf),
    rec(1, lug::IMPACT_FACTOR, "E00L2200"),
    rec(1, lug::LUG_LOAD_PRINTED, "F00A0055", kLbf),
    rec(1, lug::HOLE_DISTANCE, "E00A8101", kIn),
    val(kFixedLength, "E00A8100", kIn),
    rec(1, lug::COUNT, "F00L0000"),
    rec(1, lug::LIGAMENT_CAPACITY, "F00A0055", kLbf),
    rec(1, lug::BENDING_CAPACITY, "F00A0055", kLbf),
    rec(1, lug::ALLOWABLE_LOAD, "F00A0055", kLbf),
};
constexpr std::array<PageField, 1> kNoteField{txt(kNote, "W00L80")};
// "B_MA0105": weld base, shell under the lug and the pad.
constexpr std::array<PageField, 12> kPadFields{
    rec(1, lug::WELD_BASE_REQUIRED, "E00A8101", kIn),
    rec(1, lug::EFFECTIVE_LENGTH, "E00A8101", kIn),
    rec(1, lug::SHELL_T_REQUIRED, "E00A8101", kIn),
    rec(1, lug::PAD_T_SHORTFALL, "E00A8101", kIn),
    rec(1, lug::PAD_T_THREE_QUARTER_SHELL, "E00A8101", kIn),
    rec(1, lug::PAD_T_REQUIRED, "E00A8101", kIn),
    rec(1, lug::PAD_THICKNESS_USED, "E00A8101", kIn),
    rec(1, lug::PAD_LENGTH, "E00A8101", kIn),
    rec(1, lug::PAD_LENGTH_USED, "E00A8101", kIn),
    rec(1, lug::PAD_HEIGHT, "E00A8101", kIn),
    rec(1, lug::PAD_WIDTH_USED, "E00A8101", kIn),
    txt(kVerdict, "W00L30"),
};

// The verdict on the shell under the lug: the shell thickness ts against
// the thickness the lug's local bending needs; a shell short of it is held
// by its pad when the pad is at least the pad thickness required and
// ts + tp reaches the requirement.
std::string_view shell_verdict(const RecordBuffers& r) {
    const float ts = r.word(lug::SHELL_THICKNESS), needed = r.word(lug::SHELL_T_REQUIRED),
                pad = r.word(lug::PAD_THICKNESS_USED);
    if (!(needed > 0) || ts >= needed) return "ok, the shell alone";
    if (pad > 0 && pad >= r.word(lug::PAD_T_REQUIRED) && ts + pad >= needed)
        return "ok, the shell with its pad";
    return "SHELL UNDER THE LUG TOO THIN";
}

constexpr std::array<FieldBlock, 5> kLugBlocks{kNameField, kMaterialNarrow, kPadNarrow, kLugFields,
                                               kNoteField};
constexpr std::array<FieldBlock, 1> kPadBlocks{kPadFields};
constexpr std::array<std::string_view, 1> kLugKeys{"B_MA0104"};
constexpr std::array<std::string_view, 1> kPadKeys{"B_MA0105"};

}  // namespace

const PageTable kLiftingLugTable{kLugKeys, kLugBlocks};
const PageTable kLiftingLugPadTable{kPadKeys, kPadBlocks};

void B_LIFTING_LUG_REPORT(std::string_view mode) {
    int32_t rich_flag = 0;
    rtf_is_enabled(rich_flag);
    const bool rich = rich_flag > 0;
    RecordBuffers& read = engine().records.read;
    for (int64_t c = 8; c <= 10; ++c) {
        clear_words(read.word, 1, 500);
        int64_t not_stored = 0;
        DSKIO(1, 1, 1, c, not_stored);
        if (not_stored != 0) continue;
        if (!mode.empty() && mode.front() == 'D') B_PAGE_HEADING(1, -2);
        // The names of this lug's materials only: nothing of an earlier lug.
        const float lug_material = read.word(lug::MATERIAL);
        const float pad_material = read.word(lug::PAD_MATERIAL);
        const std::string material = lug_material > 0 ? material_text(3, lug_material) : "";
        const std::string pad = pad_material > 0 ? material_text(3, pad_material) : "";
        const std::string name(BVOS_ENTRY(6, static_cast<int>(c)));
        const std::string note = bvos_text(1, 100);

        PageValues v;
        v.text[kName] = name;
        v.text[kMaterial] = material.empty() ? std::string_view("-") : std::string_view(material);
        v.text[kPadMaterial] = pad;
        // The 0.5 in of k2 = 10.4 (A + 0.5)/L + 1, printed in the job's
        // length unit as the system gives it.
        v.value[kFixedLength] = RC(rc::REPORT_UNITS) <= 1 ? 0.5f : 12.7f;
        v.text[kNote] = read.word(lug::LUG_LOAD_PRINTED) > read.word(lug::ALLOWABLE_LOAD)
                            ? std::string_view(note)
                            : " ";
        v.text[kVerdict] = shell_verdict(read);
        PageBuilder page;
        page.add(kNameField, v);
        page.add(rich ? FieldBlock(kMaterialWide) : FieldBlock(kMaterialNarrow), v);
        if (pad.empty()) {
            const PageField dash = lit("W00L01", "-");
            page.add(FieldBlock(&dash, 1), v);
        } else {
            page.add(rich ? FieldBlock(kPadWide) : FieldBlock(kPadNarrow), v);
        }
        page.add(kLugFields, v);
        page.add(kNoteField, v);
        page.send(mode, "B_MA0104");
        send_table_page(mode, "B_MA0105", kLiftingLugPadTable, v);
        report_component_break();
    }
}

}  // namespace hx
