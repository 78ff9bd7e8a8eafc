// B_FIXED_TS_REPORT_DN: the calculation pages of one fixed tubesheet in the
// notation of the European rules: materials and moduli, geometry, the
// factors of the tubesheet and tube checks, the pressures and loads, the
// shell and channel joint groups, and the flanged extension when the record
// asks for it. The report reads the European-rules tubesheet record and
// DN_TS_REPORT_VALUES; values are printed as the record holds them.
#include "reports/tubesheets/european_fixed_report.h"

#include <array>
#include <cmath>
#include <string>

#include "data/access.h"
#include "data/engine_state.h"
#include "output/report_marks.h"
#include "parts/tubesheets/european_fixed_record.h"
#include "reports/page/page_texts.h"
#include "reports/tubesheets/tema_fixed_report.h"
#include "run/record_store.h"

namespace hx {

namespace {

using tsfix::wd;

// Text slots.
enum : int { kHead, kMat1, kMat2, kMat3 };
// Value slots: derived values, then the 21 values of DN_TS_REPORT_VALUES
// from slot kBlock.
enum : int { kRefTemp, kModulus86, kModulus16, kAbs42, kPercent116, kAfter127, kAfter126, kBlock };
// Turns the one-based number of a value in DN_TS_REPORT_VALUES into its slot. kBlock is 7, so
// block(1) is slot 7 and block(21) is slot 27. A new derived slot must go into the enum before
// kBlock; placed after it, the slot would share its number with a block value.
constexpr int block(int n) {
    return kBlock + n - 1;
}

// The array size has to follow the list: an entry too many stops the build, while one too few
// compiles and leaves an empty field at the end. A value listed without a unit of its own has it
// from a separate unit_name entry, so MATERIALS_STRESS_1 and MATERIALS_STRESS_2 share the D00L34
// after them.
constexpr std::array<PageField, 20> kMaterialPage{
    txt(kHead, "W00L24"),
    txt(kMat1, "W00L60"),
    txt(kMat2, "W00L60"),
    txt(kMat3, "W00L60"),
    wd(dnr::MATERIALS_TEMP, "E00L1100"),
    val(kRefTemp, "E00L1100"),
    unit_name("D00L11"),
    wd(dnr::MATERIALS_STRESS_1, "E00L1100"),
    wd(dnr::MATERIALS_STRESS_2, "E00L1100"),
    unit_name("D00L34"),
    wd(dnr::MATERIALS_STRESS_3, "E00L1100"),
    wd(dnr::MATERIALS_STRESS_4, "E00L1100"),
    unit_name("D00L34"),
    wd(dnr::MATERIALS_VALUE_1, "E00L2200"),
    wd(dnr::MATERIALS_VALUE_2, "E00L2200"),
    val(kModulus86, "E00L0000"),
    unit_name("D00L34"),
    val(kModulus16, "E00L0000"),
    unit_name("D00L34"),
    wd(dnr::MATERIALS_LENGTH_1, "E00A4100", "D00L01")};
// Continues the material page: kMaterialBlocks puts these 8 fields behind the 20 of kMaterialPage
// under one key.
constexpr std::array<PageField, 8> kMaterialTail{wd(dnr::MATERIALS_LENGTH_2, "E00A4100", "D00L01"),
                                                 wd(dnr::MATERIALS_LENGTH_3, "E00A4200", "D00L01"),
                                                 wd(dnr::MATERIALS_LENGTH_4, "E00A4200", "D00L01"),
                                                 wd(dnr::MATERIALS_LENGTH_5, "E00A4200", "D00L01"),
                                                 wd(dnr::MATERIALS_LENGTH_6, "E00A4100", "D00L01"),
                                                 wd(dnr::MATERIALS_LENGTH_7, "E00A4100", "D00L01"),
                                                 wd(dnr::MATERIALS_LENGTH_8, "E00A4100", "D00L01"),
                                                 wd(dnr::MATERIALS_VALUE_3, "E00L0000")};

// The unit entry of the four forces stands before them, while those of the length pairs stand
// after, so the entries can't be regrouped by kind. GEOMETRY_FORCE_3 and GEOMETRY_FORCE_4 come
// again on the pressure page and GEOMETRY_LENGTH_1 on the joint page; a change in what these words
// hold shows in both places.
constexpr std::array<PageField, 13> kGeometryPage{wd(dnr::GEOMETRY_LENGTH_1, "E00A4200", "D00L01"),
                                                  wd(dnr::GEOMETRY_LENGTH_2, "E00A1100", "D00L01"),
                                                  unit_name("D00L33"),
                                                  wd(dnr::GEOMETRY_FORCE_1, "E00L0000"),
                                                  wd(dnr::GEOMETRY_FORCE_2, "E00L0000"),
                                                  wd(dnr::GEOMETRY_FORCE_3, "E00L0000"),
                                                  wd(dnr::GEOMETRY_FORCE_4, "E00L0000"),
                                                  wd(dnr::GEOMETRY_LENGTH_3, "E00L4100"),
                                                  wd(dnr::GEOMETRY_LENGTH_4, "E00L4100"),
                                                  unit_name("D00L01"),
                                                  wd(dnr::GEOMETRY_LENGTH_5, "E00L4100"),
                                                  wd(dnr::GEOMETRY_LENGTH_6, "E00L4100"),
                                                  unit_name("D00L01")};

// The two pressures are written out as full PageField entries to give them the NonZero rule.
// FACTORS_PRESSURE_2 is printed here with its own sign; the pressure page shows the same word
// again through kAfter127 or kAfter126, depending on that sign.
constexpr std::array<PageField, 13> kFactorPage{
    wd(dnr::FACTORS_VALUE_1, "E00L0000"),
    wd(dnr::FACTORS_AREA_1, "E00A1100", "D00L03"),
    wd(dnr::FACTORS_AREA_2, "E00A1100", "D00L03"),
    unit_name("D00L11"),
    wd(dnr::FACTORS_TEMP_1, "E00L4400"),
    wd(dnr::FACTORS_TEMP_2, "E00L4400"),
    unit_name("D00L11"),
    wd(dnr::FACTORS_TEMP_3, "E00L1100"),
    wd(dnr::FACTORS_TEMP_4, "E00L1100"),
    val(kAbs42, "E00L7700"),
    {FieldSource::Record, 1, dnr::FACTORS_PRESSURE_1, "E00A2200", "D00L43", FieldRule::NonZero, {}},
    {FieldSource::Record, 1, dnr::FACTORS_PRESSURE_2, "E00A2200", "D00L43", FieldRule::NonZero, {}},
    val(kPercent116, "E00L1100")};

// kAfter127 and kAfter126 must keep their places, the first behind PRESSURES_1 and the second
// behind PRESSURES_2, because the place tells the reader which sign the value has. Both depend on
// the NonZero rule to hide the zero stored for the sign that does not apply.
constexpr std::array<PageField, 30> kPressurePage{
    wd(dnr::PRESSURES_1, "E00A2200", "D00L43"),
    val(kAfter127, "E00A2200", "D00L43", FieldRule::NonZero),
    wd(dnr::PRESSURES_2, "E00A2200", "D00L43"),
    val(kAfter126, "E00A2200", "D00L43", FieldRule::NonZero),
    wd(dnr::PRESSURES_3, "E00A2200", "D00L43"),
    wd(dnr::PRESSURES_4, "E00A2200", "D00L43"),
    wd(dnr::PRESSURES_5, "E00A2200", "D00L43"),
    wd(dnr::PRESSURES_6, "E00A2200", "D00L43"),
    wd(dnr::PRESSURES_7, "E00A2200", "D00L43"),
    wd(dnr::PRESSURES_8, "E00A2200", "D00L43"),
    wd(dnr::PRESSURES_9, "E00A2200", "D00L43"),
    wd(dnr::PRESSURES_10, "E00A2200", "D00L43"),
    wd(dnr::PRESSURES_LENGTH_1, "E00A0000", "D00L01"),
    unit_name("D00L01"),
    wd(dnr::PRESSURES_LENGTH_2, "E00L1100"),
    wd(dnr::PRESSURES_LENGTH_3, "E00L1100"),
    wd(dnr::PRESSURES_AREA_1, "E00A1100", "D00L03"),
    wd(dnr::PRESSURES_AREA_2, "E00A1100", "D00L03"),
    wd(dnr::PRESSURES_AREA_3, "E00A1100", "D00L03"),
    unit_name("D00L33"),
    wd(dnr::PRESSURES_FORCE_1, "E00L0000"),
    wd(dnr::PRESSURES_FORCE_2, "E00L0000"),
    wd(dnr::GEOMETRY_FORCE_3, "E00L0000"),
    wd(dnr::GEOMETRY_FORCE_4, "E00L0000"),
    wd(dnr::PRESSURES_FORCE_3, "E00L0000"),
    wd(dnr::PRESSURES_FORCE_3, "E00L0000"),
    unit_name("D00L33"),
    wd(dnr::PRESSURES_VALUE_1, "E00L0000"),
    wd(dnr::PRESSURES_VALUE_2, "E00L0000"),
    unit_name("D00L34")};

// The joint page; the material names are 40 characters wide without rich
// text, 60 with it.
constexpr std::array<PageField, 5> kJointHead{
    wd(dnr::JOINT_LENGTH_1, "E00A4100", "D00L01"), wd(dnr::JOINT_VALUE_1, "E00L4400"),
    wd(dnr::JOINT_VALUE_2, "E00L0000"), val(block(1), "E00L4400"), val(block(2), "E00L4400")};
// Reads the same two slots as kNames60, so the texts are filled once, whichever width is sent
// later.
constexpr std::array<PageField, 2> kNames40{txt(kMat1, "W00L40"), txt(kMat2, "W00L40")};
constexpr std::array<PageField, 2> kNames60{txt(kMat1, "W00L60"), txt(kMat2, "W00L60")};
// Three lengths of the material page are repeated here from the same record words. The format
// belongs to the field and not to the word: MATERIALS_LENGTH_6 has E00A4100 there and E00A4200
// here.
constexpr std::array<PageField, 10> kJointTail{wd(dnr::MATERIALS_LENGTH_3, "E00A4200", "D00L01"),
                                               wd(dnr::MATERIALS_LENGTH_5, "E00A4200", "D00L01"),
                                               wd(dnr::MATERIALS_LENGTH_6, "E00A4200", "D00L01"),
                                               wd(dnr::JOINT_VALUE_3, "E00L4400"),
                                               wd(dnr::JOINT_VALUE_4, "E00L3300"),
                                               wd(dnr::JOINT_VALUE_5, "E00L3300"),
                                               wd(dnr::JOINT_VALUE_6, "E00L3300"),
                                               wd(dnr::JOINT_LENGTH_2, "E00A4200", "D00L01"),
                                               wd(dnr::GEOMETRY_LENGTH_1, "E00A4200", "D00L01"),
                                               wd(dnr::JOINT_LENGTH_3, "E00A4200", "D00L01")};

constexpr std::array<PageField, 2> kTemperaturePage{wd(dnr::TEMPERATURES_1, "E00L1100"),
                                                    wd(dnr::TEMPERATURES_2, "E00L1100")};

// The two groups of the shell and channel joints.
constexpr std::array<PageField, 5> kGroupLengths{
    val(block(7), "E00A8100", "D00L01"), val(block(3), "E00A8100", "D00L01"),
    val(block(6), "E00A8100", "D00L01"), val(block(8), "E00A8100", "D00L01"),
    val(block(9), "E00A0000", "D00L06")};
// Two runs of seven fields with the same sequence of formats, the second starting at block(11).
// The numbers follow the page and not the block. With block(1) and block(2) in kJointHead and the
// five of kGroupLengths, each of the 21 values is printed once.
constexpr std::array<PageField, 14> kGroups{
    val(block(10), "E00A2200", "D00L11"), val(block(18), "E00A0200", "D00L28"),
    val(block(20), "E00L2200"),           val(block(5), "E00A0000", "D00L55"),
    val(block(12), "E00A0000", "D00L39"), val(block(14), "E00A0200", "D00L28"),
    val(block(16), "E00A0200", "D00L28"), val(block(11), "E00A2200", "D00L11"),
    val(block(19), "E00A0200", "D00L28"), val(block(21), "E00L2200"),
    val(block(4), "E00A0000", "D00L55"),  val(block(13), "E00A0000", "D00L39"),
    val(block(15), "E00A0200", "D00L28"), val(block(17), "E00A0200", "D00L28")};

// EXTENSION_VALUE_2 and EXTENSION_VALUE_4 are written out in full to carry the Positive rule,
// which the wd entries around them do not ask for.
constexpr std::array<PageField, 10> kExtensionPage{
    txt(kHead, "W00L24"),
    wd(dnr::EXTENSION_LENGTH_1, "E00A4100", "D00L01"),
    wd(dnr::EXTENSION_LENGTH_2, "E00A4100", "D00L01"),
    wd(dnr::EXTENSION_LENGTH_3, "E00A4100", "D00L01"),
    wd(dnr::EXTENSION_PRESSURE, "E00A4100", "D00L43"),
    wd(dnr::EXTENSION_VALUE_1, "E00L2200"),
    {FieldSource::Record, 1, dnr::EXTENSION_VALUE_2, "E00L2200", {}, FieldRule::Positive, {}},
    wd(dnr::EXTENSION_VALUE_3, "E00L2200"),
    {FieldSource::Record, 1, dnr::EXTENSION_VALUE_4, "E00L2200", {}, FieldRule::Positive, {}},
    wd(dnr::EXTENSION_LENGTH_4, "E00A4100", "D00L01")};

constexpr std::array<FieldBlock, 2> kMaterialBlocks{kMaterialPage, kMaterialTail};
constexpr std::array<FieldBlock, 1> kGeometryBlocks{kGeometryPage};
constexpr std::array<FieldBlock, 1> kFactorBlocks{kFactorPage};
constexpr std::array<FieldBlock, 1> kPressureBlocks{kPressurePage};
// Differs from kJointRichBlocks in the middle block alone, so an edit to kJointHead or kJointTail
// reaches both variants. Each has 5 + 2 + 10 = 17 fields.
constexpr std::array<FieldBlock, 3> kJointBlocks{kJointHead, kNames40, kJointTail};
constexpr std::array<FieldBlock, 3> kJointRichBlocks{kJointHead, kNames60, kJointTail};
constexpr std::array<FieldBlock, 1> kTemperatureBlocks{kTemperaturePage};
constexpr std::array<FieldBlock, 2> kGroupBlocks{kGroupLengths, kGroups};
constexpr std::array<FieldBlock, 1> kExtensionBlocks{kExtensionPage};

// Each key below is written a second time as a literal in the send_table_page calls of
// B_FIXED_TS_REPORT_DN; change the two together.
constexpr std::array<std::string_view, 1> kMaterialKeys{"B_DN0043"};
constexpr std::array<std::string_view, 1> kGeometryKeys{"B_DN0001"};
constexpr std::array<std::string_view, 1> kFactorKeys{"B_DN0058"};
constexpr std::array<std::string_view, 1> kPressureKeys{"B_DN0059"};
constexpr std::array<std::string_view, 1> kJointKeys{"B_DN0038"};
constexpr std::array<std::string_view, 1> kTemperatureKeys{"B_DN0045"};
constexpr std::array<std::string_view, 1> kGroupKeys{"B_DN0067"};
constexpr std::array<std::string_view, 1> kExtensionKeys{"B_DN0044"};

}  // namespace

// A const object at namespace scope is local to its source file by default. The extern
// declarations in the header give these tables external linkage, so that include has to stay.
const PageTable kDnMaterialTable{kMaterialKeys, kMaterialBlocks};
const PageTable kDnGeometryTable{kGeometryKeys, kGeometryBlocks};
const PageTable kDnFactorTable{kFactorKeys, kFactorBlocks};
const PageTable kDnPressureTable{kPressureKeys, kPressureBlocks};
// Shares its key with kDnJointRichTable: both lay out page B_DN0038, and one of them is sent per
// report.
const PageTable kDnJointTable{kJointKeys, kJointBlocks};
const PageTable kDnJointRichTable{kJointKeys, kJointRichBlocks};
const PageTable kDnTemperatureTable{kTemperatureKeys, kTemperatureBlocks};
const PageTable kDnGroupTable{kGroupKeys, kGroupBlocks};
const PageTable kDnExtensionTable{kExtensionKeys, kExtensionBlocks};

// Hands out a reference into the engine state, not a copy, so whatever a caller writes through it
// is what the next report prints.
DN_TS_REPORT_VALUES& dn_ts_report_values() {
    return engine().dn_ts_report_values;
}

// Fills one PageValues set first, then sends the pages in fixed order from that set and the
// record. The record is not loaded here, and it must stay in the read buffers to the end:
// EXTENSION_PAGE is read after seven pages have gone out. component and differ serve the heading
// name alone.
void B_FIXED_TS_REPORT_DN(std::string_view mode, int64_t component, int64_t differ) {
    // Looks into the read buffers at each call and keeps no snapshot, so loading another record
    // midway would change the later values.
    const auto word = [](int n) { return engine().records.read.word(n); };
    const std::string head = tsfix::heading_name(component, differ);
    // The texts are named locals and so live until the function returns, past the last page sent.
    // head is needed that long, as the extension page prints it again.
    const std::string m1 = material_text(3, word(dnr::MATERIAL_FIRST)),
                      m2 = material_text(3, word(dnr::MATERIAL_SECOND));
    const std::string m3 = material_text(3, word(dnr::MATERIAL_THIRD));

    PageValues v;
    v.text[kHead] = head;
    v.text[kMat1] = m1;
    v.text[kMat2] = m2;
    v.text[kMat3] = m3;
    // The reference temperature of the material data, 20 C, in the job's
    // temperature unit (68 F in US customary units).
    v.value[kRefTemp] = RC(11) >= 2 ? 20.0f : 68.0f;
    // The record holds the moduli in millions, and the page prints them in full: 29.5 becomes
    // 29500000.
    v.value[kModulus86] = 1.0e6f * word(dnr::MATERIALS_MODULUS_1);
    v.value[kModulus16] = 1.0e6f * word(dnr::MATERIALS_MODULUS_2);
    // Drops the sign for the factors page; the record keeps it.
    v.value[kAbs42] = std::fabs(word(dnr::FACTORS_VALUE_2));
    // The record holds a fraction, the page shows percent: 0.5 prints as 50.
    v.value[kPercent116] = 100.0f * word(dnr::FACTORS_FRACTION);
    // The second factors-page pressure stands after the first pressure when
    // positive, after the second when negative; a dash in the other place.
    v.value[kAfter127] = word(dnr::FACTORS_PRESSURE_2) > 0 ? word(dnr::FACTORS_PRESSURE_2) : 0.0f;
    // With 150 in the record, kAfter127 is 150 and kAfter126 is 0; with -15 they are 0 and -15. A
    // pressure of exactly zero leaves both at 0, so neither place shows a number.
    v.value[kAfter126] = word(dnr::FACTORS_PRESSURE_2) < 0 ? word(dnr::FACTORS_PRESSURE_2) : 0.0f;
    const DN_TS_REPORT_VALUES& b = dn_ts_report_values();
    // Runs from 1 up to and including kWords because at() and block() both count from one; value
    // 21 lands in slot 27.
    for (int n = 1; n <= DN_TS_REPORT_VALUES::kWords; ++n) v.value[block(n)] = b.at(n);

    // Starts at 0 because the answer comes back through the argument; 0 selects the table with
    // 40-character names.
    int32_t rich = 0;
    rtf_is_enabled(rich);

    // Materials and geometry share this heading. The factors get their own, and the pressures,
    // joint, temperature and group pages follow under a third.
    B_PAGE_HEADING(1, -2);
    send_table_page(mode, "B_DN0043", kDnMaterialTable, v);
    send_table_page(mode, "B_DN0001", kDnGeometryTable, v);
    B_PAGE_HEADING(1, -2);
    send_table_page(mode, "B_DN0058", kDnFactorTable, v);
    B_PAGE_HEADING(1, -2);
    send_table_page(mode, "B_DN0059", kDnPressureTable, v);
    send_table_page(mode, "B_DN0038", rich >= 1 ? kDnJointRichTable : kDnJointTable, v);
    send_table_page(mode, "B_DN0045", kDnTemperatureTable, v);
    send_table_page(mode, "B_DN0067", kDnGroupTable, v);
    // The heading belongs inside the test: with the word at zero or below, a heading sent outside
    // would start a sheet with no page on it.
    if (word(dnr::EXTENSION_PAGE) > 0) {
        B_PAGE_HEADING(1, -2);
        send_table_page(mode, "B_DN0044", kDnExtensionTable, v);
    }
}

}  // namespace hx
