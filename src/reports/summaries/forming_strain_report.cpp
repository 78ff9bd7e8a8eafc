// B_FORMING_STRAIN_REPORT: the forming strains the cylinder and head
// calculations left (cylinders: 50 t / Rf (1 - Rf/Ro); heads: 75 t / Rf, in
// percent) against the limit of the part's material: 40 % for P-No. 1
// Groups 1 and 2 unless UCS-79(d) asks for heat treatment (thickness over
// 5/8 in, head thinning over 10 %, the side's 5 % rule), 5 % otherwise, and
// the UNF-79 and UHA-44 limits of the nickel alloys.
#include "reports/summaries/forming_strain_report.h"

#include <array>
#include <string>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "material/mat_prop.h"
#include "material/material_header_words.h"
#include "reports/page/page_texts.h"
#include "run/messages.h"
#include "util/float_to_int.h"
#include "util/round_to_step.h"
#include "util/vocabulary.h"

namespace hx {

namespace {

// The order here is the row order on the page. The 15 entries match the row count in
// kFormingStrainTable and the padding loop of the report, so the three must change together.
constexpr std::array<int64_t, 15> kParts{1, 2, 3, 4, 5, 6, 7, 61, 62, 63, 64, 65, 66, 67, 68};
constexpr std::array<std::string_view, 9> kNickelAlloys{
    "N06230", "N06600", "N06601", "N06617", "N06625", "N06690", "N08800", "N08810", "N08811"};

// Texts and numbers are indexed separately in PageValues, so kName and kThickness can both be 0.
enum : int { kName, kMaterial, kLimitText, kMark, kNote };
enum : int { kThickness, kRadius, kStrain, kLimit };
constexpr std::array<PageField, 2> kUnits{unit_name("D00L01"), unit_name("D00L01")};
// The report adds this row in three pieces (five fields, the limit, the mark), so the limit and
// the mark must stay at positions 5 and 6.
constexpr std::array<PageField, 7> kRow{txt(kName, "W00L20"),        txt(kMaterial, "W00L30"),
                                        val(kThickness, "E00L8200"), val(kRadius, "E00L8200"),
                                        val(kStrain, "E00L2200"),    val(kLimit, "E00L0000"),
                                        txt(kMark, "W00L01")};
constexpr std::array<PageField, 1> kNoteBlock{txt(kNote, "W00L70")};
constexpr std::array<FieldBlock, 1> kHead{kUnits};
constexpr std::array<FieldBlock, 1> kTail{kNoteBlock};
constexpr std::array<std::string_view, 1> kKeys{"B_TE0009"};

// Parts 1 to 7 and the nozzle parts from 61 up keep their strains in separate cells.
float strain_of(int64_t a) {
    return a <= 7 ? cell::forming_strain(a) : cell::nozzle_forming_strain(a);
}

float radius_of(int64_t a) {
    const float t = ZTKS(a);
    // The dish-only cover of a floating head (rear cover of type 5) keeps
    // its dish radius beside the formed heads' knuckle radius.
    if (a == 6 && ZTYP(comp::REAR_COVER) == 5) return t / 2 + engine().main_matl.head[1](58);
    // Part 6 also meets this test, so the cover of type 5 has to be handled first.
    if (a >= 5 && a <= 7) return t / 2 + engine().main_matl.head[a - 5](57);
    // Radius at mid-thickness: an outside diameter of 20 with a thickness of 0.5 gives 9.75.
    return (ZOD(a) - t) / 2;
}

}  // namespace

const PageTable kFormingStrainTable{kKeys, kHead, kRow, 15, kTail};

// The tests run in sequence without returning, so a later match overrides an earlier one: a name
// with "10028" and UNS N06022 ends at 15. The caller must clear `found` beforehand, as it is never
// reset here.
void B_FORMING_LIMIT(std::string_view name, float& limit, std::string_view uns, int64_t& found) {
    if (name.find("10028") != std::string_view::npos) {
        limit = 5;
        found = 1;
    }
    if (uns.substr(0, 6) == "N06022") {
        limit = 15;
        found = 1;
    }
    for (std::string_view n : kNickelAlloys)
        if (uns.substr(0, 6) == n) {
            limit = 10;
            found = 1;
        }
}

FormingLimit forming_limit(int64_t a) {
    FormingLimit r;
    const float code = ZMAT(a);
    const std::string name = material_text(3, code);
    float temperature = 0.0f;
    // This call must come before the reads of engine().material below, which take the results for
    // this part's material.
    B_GET_MAT_PROP(1, code, temperature, 0.0f, 0.0f);
    const float cls = engine().material.result(mhw::CATEGORY);
    const float pnumber = engine().material.result(16);
    const float group = engine().material.result(17);
    const bool specified = name.find("10028") != std::string::npos;
    // A "10028" material is kept out of this branch and so stays at the default of 5.
    if (!specified && pnumber == 100 && (group == 1 || group == 2)) {
        r.limit = 40;
        r.carbon_steel = true;
        const float t = ZTKS(a);
        const float lf = RC(100) > 0 ? RC(100) : 1.0f;
        const bool head = a >= 5 && a <= 7;
        // Dividing by lf brings the thickness to inches: with a factor of 25.4, 16 gives 0.63 and
        // passes 0.625, while 15 gives 0.59 and does not. The thinning in A(24, a) is a length,
        // compared with a tenth of the thickness.
        bool heat_treated = t / lf > 0.625f || (head && A(24, a) > 0.1f * t);
        // In this case each of the items 131 and 132 acts on its own list of parts; otherwise
        // either one set to 2 acts on every part.
        if (ZTKS(comp::TUBE_SIDE) == 1)
            heat_treated = heat_treated ||
                           (X(132) == 2 && (a == 2 || a == 3 || a == 5 || a == 6)) ||
                           (X(131) == 2 && (a == 1 || a == 4 || a == 7));
        else
            heat_treated = heat_treated || X(131) == 2 || X(132) == 2;
        if (heat_treated) r.limit = 5;
    }
    // Here the limit restarts from 0, which remains when no alloy rule matches and which the
    // report prints as "-".
    if (cls > 2) {
        r.limit = 0;
        const std::string uns = material_text(17, code);
        int64_t found = 0;
        B_FORMING_LIMIT(name, r.limit, uns, found);
    }
    return r;
}

void B_FORMING_STRAIN_REPORT(std::string_view mode) {
    PageBuilder page;
    page.add(kUnits, PageValues{});
    int rows = 0;
    bool marked = false;
    for (int64_t a : kParts) {
        const float t = ZTKS(a);
        const float radius = radius_of(a);
        const float strain = strain_of(a);
        // Written as a negated "all positive" test, so a NaN is skipped along with zero and
        // negative values.
        if (!(t > 0 && radius > 0 && strain > 0)) continue;
        const FormingLimit lim = forming_limit(a);
        const std::string name = bvos_text(6, static_cast<int>(a));
        const std::string material = material_text(3, ZMAT(a));
        PageValues v;
        v.text[kName] = name;
        v.text[kMaterial] = material;
        v.value[kThickness] = t;
        v.value[kRadius] = radius;
        v.value[kStrain] = strain;
        v.value[kLimit] = lim.limit;
        // Only parts under the carbon-steel rule can be marked: strain 6 against a limit of 5 gets
        // the asterisk and message 909 there, but neither for other materials.
        const bool over = lim.carbon_steel && strain > lim.limit;
        v.text[kMark] = over ? "*" : " ";
        const FieldBlock row(kRow);
        page.add(row.first(5), v);
        if (lim.limit == 0)
            page.add(std::array<PageField, 1>{lit("W00L01", "-")}, v);
        else
            page.add(row.subspan(5, 1), v);
        page.add(row.subspan(6, 1), v);
        if (over) {
            marked = true;
            // RC(10) holds the part number only while the message is emitted, then returns to 0.
            RC(10) = static_cast<float>(a);
            B_EMIT_MESSAGE(909, msg::NOTE, B_ROUND_TO_STEP(strain, 1.0f, 0.01f), lim.limit);
            RC(10) = 0;
        }
        ++rows;
    }
    // Skipped parts leave no gap; blank rows follow the filled ones, so 4 rows are followed by 11
    // blanks and the note keeps its place.
    for (int r = rows; r < 15; ++r) page.add_blanks(kRow);
    PageValues v;
    const std::string note = marked ? bvos_text(1, 114) : " ";
    v.text[kNote] = note;
    page.add(kNoteBlock, v);
    page.send(mode, "B_TE0009");
}

}  // namespace hx
