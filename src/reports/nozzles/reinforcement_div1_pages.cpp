// The Division 1 pages of the opening-reinforcement report: the design data
// of host and nozzle, the strength ratios fr1 to fr4 of UG-37(a), the
// available areas A1 to A5 against the required area A of UG-37(c) (UG-39(b)
// in a flat head; options 1 and 2 replace the whole wall), the two-thirds
// rule of Appendix 1-7(a) for a large opening, and the areas under external
// pressure of UG-37(d)(1). Every area comes from the reinforcement
// calculation's pad record; the pages only choose texts.
#include <array>
#include <string>

#include "data/access.h"
#include "data/engine_state.h"
#include "data/not_given.h"
#include "parts/nozzles/opening_reinforcement.h"
#include "parts/nozzles/pad_record.h"
#include "parts/shells/cylinder_record.h"
#include "reports/nozzles/reinforcement_pages.h"
#include "reports/page/page_texts.h"
#include "util/float_to_int.h"

namespace hx::reinf {

namespace {

// Unit codes handed on beside a number format. length() and area() share the format E00A8200 and
// differ in this code alone, so a wrong unit here changes the unit entry of the field and not its
// digits.
constexpr std::string_view kLen = "D00L01";
constexpr std::string_view kArea = "D00L03";
constexpr std::string_view kTemp = "D00L11";
constexpr std::string_view kStress = "D00L48";

// H, N and P turn a word number of the host, neck or pad record into its place in the composite
// record. In the layout of lay_reinforcement_composite host words stay where they are, neck word
// 17 lies at 137 and pad word 383 at 433. Neck words above 50 and pad words 81 to 200 have no
// place there, so a field must not ask for them.
constexpr int H(int n) {
    return host_at(n);
}
constexpr int N(int n) {
    return neck_at(n);
}
constexpr int P(int n) {
    return pad_at(n);
}
// Here n is already a composite place, so callers wrap the record's word number in H, N or P
// first; a bare number would read a host word or whatever part lies there.
constexpr PageField cw(int n, std::string_view code, std::string_view unit = {},
                       FieldRule rule = FieldRule::Always) {
    return composite(n, code, unit, rule);
}
constexpr PageField length(int n, FieldRule rule = FieldRule::Always) {
    return cw(n, "E00A8200", kLen, rule);
}
constexpr PageField area(int n, FieldRule rule = FieldRule::Always) {
    return cw(n, "E00A8200", kArea, rule);
}
constexpr PageField ratio(int n) {
    return cw(n, "E00L4400");
}
// Rule for entries that an opening may lack, such as pad, inward projection or inner weld. A slot
// filled by code has to hold 0 in that case for the rule to work, as kSp does without a pad.
constexpr FieldRule kDash = FieldRule::Positive;

// The outside corrosion allowance cao at composite word n: a head or cover
// has the one it is given, a cylinder or neck none (the word is not given),
// and the page prints 0 for none.
float outside_corrosion(int n) {
    // The word is tested with given() before its value is used, so a word that was not given
    // becomes 0 instead of reaching the page as a number.
    return given(engine().records.read.word, n).value_or(0.0f);
}

// Text slots of PageValues. A slot holds one text at a time and several pages share it: kMaterial
// carries the host's material on the first page and the neck's on the second, so it must be
// refilled before each send.
enum : int {
    kName,
    kSketch,
    kMaterial,
    kRadiusLabel,
    kPadMaterial,
    kA2Text,
    kAText,
    kVerdict,
    kTwoThirdsText,
    kTwoThirdsVerdict,
    kT1T2,
};
// Value slots, numbered apart from the text slots, for numbers that are chosen or computed here
// rather than read from one fixed word. kA2Second is such a slot because its source switches
// between two pad words.
enum : int { kS, kRadius, kWeld, kA2Third, kSp, kA2Second, kCao };

// B_AC0012 / B_AC0142: design data and the host.
constexpr std::array<PageField, 18> kDesignData{
    txt(kName, "W00L24"),
    composite_pressure(N(17), "E00A2400"),
    composite_pressure(H(cyl::EXTERNAL_PRESSURE), "E00A2400", FieldRule::NonZero),
    cw(N(18), "E00A2200", kTemp),
    txt(kSketch, "W00L08"),
    txt(kMaterial, "W00L56"),
    length(H(13)),
    val(kCao, "E00A8200", kLen),
    val(kS, "E00A0100", kStress),
    length(H(5)),
    txt(kRadiusLabel, "W00L02"),
    val(kRadius, "E00A8200", kLen),
    length(H(4)),
    length(P(pad::LIMIT)),
    length(P(pad::TR)),
    length(P(pad::TRE), kDash),
    length(P(pad::TAV)),
    ratio(P(pad::E1))};
constexpr std::array<FieldBlock, 1> kDesignDataBlocks{kDesignData};
// Two page keys over one field list: the flat-head page and the ordinary one take the same 18
// values in the same order, so a field added for one goes to both.
constexpr std::array<std::string_view, 2> kDesignDataKeys{"B_AC0012", "B_AC0142"};

// B_AC0013: the nozzle, the pad and the welds.
constexpr std::array<PageField, 22> kNozzleData{txt(kName, "W00L24"),
                                                txt(kMaterial, "W00L56"),
                                                length(N(13)),
                                                val(kCao, "E00A8200", kLen),
                                                val(kS, "E00A0100", kStress),
                                                length(N(5)),
                                                txt(kRadiusLabel, "W00L02"),
                                                val(kRadius, "E00A8200", kLen),
                                                length(N(4)),
                                                length(P(pad::HL)),
                                                length(P(pad::TRN)),
                                                length(P(pad::TRNE), kDash),
                                                length(P(pad::TNA)),
                                                length(P(pad::INWARD_PROJECTION), kDash),
                                                length(P(pad::H3), kDash),
                                                txt(kPadMaterial, "W00L56"),
                                                length(P(pad::PAD_DIAMETER), kDash),
                                                length(P(pad::PAD_THICKNESS), kDash),
                                                val(kSp, "E00A0100", kStress, kDash),
                                                val(kWeld, "E00A8200", kLen, kDash),
                                                length(P(pad::PAD_WELD), kDash),
                                                length(P(pad::INNER_WELD), kDash)};
constexpr std::array<FieldBlock, 1> kNozzleDataBlocks{kNozzleData};
constexpr std::array<std::string_view, 1> kNozzleDataKeys{"B_AC0013"};

// B_AC0093: strength ratios, and the throats of the two-weld sketches.
constexpr std::array<PageField, 5> kStrength{txt(kName, "W00L24"), ratio(P(pad::FR1)),
                                             ratio(P(pad::FR2)), ratio(P(pad::FR3)),
                                             ratio(P(pad::FR4))};
// Second block of the strength page, filled when the frame asks for the two-weld check and blanked
// otherwise. The comparison sign is a fixed literal between the stored sum and the stored
// requirement; nothing is compared here.
constexpr std::array<PageField, 5> kTwoWelds{
    lit("W00L45", "Throats of the two-weld sketches, UW-16(d):"), txt(kT1T2, "W00L23"),
    length(P(pad::TWO_WELD_SUM)), lit("W00L01", ">"), length(P(pad::TWO_WELD_REQUIRED))};
constexpr std::array<FieldBlock, 2> kStrengthBlocks{kStrength, kTwoWelds};
constexpr std::array<std::string_view, 1> kStrengthKeys{"B_AC0093"};

// B_AC0090: A1, A2 and A3.
constexpr std::array<PageField, 16> kAreas{length(P(pad::OPENING_AREAS)),
                                           length(P(pad::WIDTH_LESS_D)),
                                           ratio(P(pad::F)),
                                           length(P(pad::OFFSET), kDash),
                                           area(P(pad::A1_FIRST)),
                                           area(P(pad::A1_SECOND)),
                                           area(P(pad::A1_AREAS)),
                                           area(P(pad::A2_FIRST)),
                                           txt(kA2Text, "W00L30"),
                                           val(kA2Second, "E00A8200", kArea),
                                           val(kA2Third, "E00A8200", kArea),
                                           area(P(pad::A2_AREAS)),
                                           area(P(pad::A3_FIRST), kDash),
                                           area(P(pad::A3_SECOND), kDash),
                                           area(P(pad::A3_THIRD), kDash),
                                           area(P(pad::A3_AREAS), kDash)};
constexpr std::array<FieldBlock, 1> kAreasBlocks{kAreas};
constexpr std::array<std::string_view, 1> kAreasKeys{"B_AC0090"};

// B_AC0091 / B_AC0118: the welds, the pad, the sum and the requirement.
constexpr std::array<PageField, 9> kRequirement{
    area(P(pad::A41)),      area(P(pad::A42)),      area(P(pad::A43)),
    area(P(pad::WELD_SUM)), area(P(pad::A5)),       area(P(pad::SUM)),
    txt(kAText, "W00L26"),  area(P(pad::REQUIRED)), txt(kVerdict, "W00L40")};
// The two-thirds rule within L' of a large opening.
constexpr std::array<PageField, 7> kTwoThirds{
    length(P(pad::LIMIT_AXIS)),      length(P(pad::PAD_WITHIN_AXIS)), area(P(pad::A1_WITHIN)),
    area(P(pad::SUM_WITHIN)),        txt(kTwoThirdsText, "W00L34"),   area(P(pad::TWO_THIRDS)),
    txt(kTwoThirdsVerdict, "W00L40")};
constexpr std::array<FieldBlock, 1> kRequirementBlocks{kRequirement};
// The large-opening page repeats the nine requirement fields and adds the two-thirds block after
// them, so a change to kRequirement alters both pages.
constexpr std::array<FieldBlock, 2> kLargeRequirementBlocks{kRequirement, kTwoThirds};
constexpr std::array<std::string_view, 1> kRequirementKeys{"B_AC0091"};
constexpr std::array<std::string_view, 1> kLargeRequirementKeys{"B_AC0118"};

// B_AC0092: UG-37(d)(1), external pressure.
constexpr std::array<PageField, 22> kExternal{length(P(pad::TRE)),
                                              length(P(pad::TRNE), kDash),
                                              area(P(pad::A1E_FIRST)),
                                              area(P(pad::A1E_SECOND)),
                                              area(P(pad::A1E)),
                                              area(P(pad::A2E_FIRST)),
                                              txt(kA2Text, "W00L30"),
                                              area(P(pad::A2E_SECOND)),
                                              area(P(pad::A2E)),
                                              area(P(pad::A3_FIRST), kDash),
                                              area(P(pad::A3_SECOND), kDash),
                                              area(P(pad::A3_THIRD), kDash),
                                              area(P(pad::A3_AREAS), kDash),
                                              area(P(pad::A41)),
                                              area(P(pad::A42)),
                                              area(P(pad::A43), kDash),
                                              area(P(pad::WELD_SUM)),
                                              area(P(pad::A5), kDash),
                                              area(P(pad::EXT_SUM)),
                                              txt(kAText, "W00L32"),
                                              area(P(pad::EXT_REQUIRED)),
                                              txt(kVerdict, "W00L40")};
constexpr std::array<FieldBlock, 1> kExternalBlocks{kExternal};
constexpr std::array<std::string_view, 1> kExternalKeys{"B_AC0092"};

// This page has a key but no field blocks: kExemptTable below pairs it with an empty list, so it
// takes no values from the record.
constexpr std::array<std::string_view, 1> kExemptKeys{"B_AC0098"};

// A flag of 0 counts as a failure just like a negative one, so a check has to have stored a
// positive flag to print as adequate.
std::string_view verdict(float flag) {
    return flag > 0 ? "adequate" : "NOT ADEQUATE";
}

// Radius label and radius of a cylinder record word set: the outside radius
// when its thickness formula works on it (word 47 = 1), else the corroded
// inside radius.
void radius(float basis, float od, float id, PageValues& v, std::string& label) {
    // The label and the number are chosen by the same test so that they cannot disagree. With
    // outside diameter 200 and inside diameter 180, basis 1 gives OR and 100, while any other
    // basis gives IR and 90.
    label = basis == 1 ? "OR" : "IR";
    v.value[kRadius] = basis == 1 ? od / 2 : id / 2;
}

}  // namespace

const PageTable kDesignDataTable{kDesignDataKeys, kDesignDataBlocks};
const PageTable kNozzleDataTable{kNozzleDataKeys, kNozzleDataBlocks};
const PageTable kStrengthTable{kStrengthKeys, kStrengthBlocks};
const PageTable kAreasTable{kAreasKeys, kAreasBlocks};
const PageTable kRequirementTable{kRequirementKeys, kRequirementBlocks};
const PageTable kLargeRequirementTable{kLargeRequirementKeys, kLargeRequirementBlocks};
const PageTable kExternalTable{kExternalKeys, kExternalBlocks};
const PageTable kExemptTable{kExemptKeys, {}};

// Reads the composite in the read buffer, as neck_word and pad_word do, so it must be laid before
// a page is built, and loading another record in between would replace it. This one is a plain
// read; the other two pass the caller's place to the unwritten-word check.
float host_word(int n) {
    return engine().records.read.word(H(n));
}
float neck_word(int n, const ReadPlace& at) {
    return read_word(engine().records.read.word, N(n), at);
}
float pad_word(int n, const ReadPlace& at) {
    return read_word(engine().records.read.word, P(n), at);
}

// Gives the sketch label for weld type g. Types 4 to 16 come from the table whatever the pad flag
// says, for example 8 gives (d) and 16 gives (g).
std::string_view sketch_label(int g, bool pad) {
    static constexpr std::array<std::string_view, 17> kLabels{
        "",    "(c)", "",    "",    "(b)", "(a-1)", "(a-1)(c)", "(c)", "(d)",
        "(e)", "(h)", "(i)", "(j)", "(k)", "(q)",   "(s)",      "(g)"};
    // The range test comes before the cast to an unsigned index, where a negative g would turn
    // into a huge one. Types outside 0 to 16 give an empty label.
    if (g < 0 || g > 16) return "";
    // Types 0 to 3 depend on the pad and are settled before the table is reached: type 1 gives (h)
    // with a pad and (c) without, type 2 gives (a-1) or (a).
    if (g == 0 || g == 1) return pad ? "(h)" : "(c)";
    if (g == 2 || g == 3) return pad ? "(a-1)" : "(a)";
    return kLabels[static_cast<std::size_t>(g)];
}

// Sends three pages in turn: host, then nozzle with pad and welds, then strength ratios. One
// PageValues serves them all, so the name is set once, while the material, stress, radius and
// corrosion slots are overwritten between the first and second send.
void send_data_pages(const ReinfFrame& f) {
    PageValues v;
    v.text[kName] = f.name.view();
    v.text[kSketch] = f.sketch_label;
    const std::string host_material = material_text(3, host_word(cyl::MATERIAL));
    v.text[kMaterial] = host_material;
    // The unfactored allowable stress is preferred when it is positive; otherwise the page falls
    // back on the allowable stress. A record with 0 in the first and 138 in the second prints 138.
    v.value[kS] = host_word(cyl::UNFACTORED_ALLOWABLE) > 0 ? host_word(cyl::UNFACTORED_ALLOWABLE)
                                                           : host_word(cyl::ALLOWABLE_STRESS);
    std::string label;
    radius(host_word(cyl::DIAMETER_BASIS), host_word(cyl::OUTSIDE_DIAMETER),
           host_word(cyl::CORRODED_INSIDE_DIAMETER), v, label);
    v.text[kRadiusLabel] = label;
    v.value[kCao] = outside_corrosion(H(cyl::OUTSIDE_CORROSION));
    send_table_page(f.mode, pad_word(pad::FLAT) == 1 ? "B_AC0142" : "B_AC0012", kDesignDataTable,
                    v);

    // The neck's words are read by plain number and fill the same slots as the host's: 14 the
    // material, 27 or else 6 the stress, and 47, 5 and 1 the diameter basis, outside diameter and
    // inside diameter.
    const std::string neck_material = material_text(3, neck_word(14));
    v.text[kMaterial] = neck_material;
    v.value[kS] = neck_word(27) > 0 ? neck_word(27) : neck_word(6);
    radius(neck_word(47), neck_word(5), neck_word(1), v, label);
    // The label has to be set again because radius() has just rewritten it for the neck, whose
    // basis may differ from the host's.
    v.text[kRadiusLabel] = label;
    v.value[kCao] = outside_corrosion(N(cyl::OUTSIDE_CORROSION));
    // The pad's material and stress are shown when both a thickness and a material are stored.
    // With either one missing the page gets a dash for the material and 0 for the stress.
    const bool pad = pad_word(pad::PAD_THICKNESS) > 0 && pad_word(pad::PAD_MATERIAL) > 0;
    const std::string pad_material =
        pad ? material_text(3, pad_word(pad::PAD_MATERIAL)) : std::string("-");
    v.text[kPadMaterial] = pad_material;
    v.value[kSp] = pad ? pad_word(pad::PAD_STRESS) : 0.0f;
    // The neck's outer fillet: to the pad with a pad, else to the shell.
    v.value[kWeld] = pad_word(pad::PAD_DIAMETER) > 0 ? pad_word(pad::NECK_TO_PAD_WELD)
                                                     : pad_word(pad::NECK_WELD);
    send_table_page(f.mode, "B_AC0013", kNozzleDataTable, v);

    // This page is built block by block because its second block is conditional. The text slot of
    // that block must be filled before the block is added.
    PageBuilder page;
    page.add(kStrength, v);
    if (f.two_welds) {
        v.text[kT1T2] = f.rich_text ? "EQUATION00289" : "t1 + t2  >  1.25 * tmin";
        page.add(kTwoWelds, v);
    } else {
        // Blanks stand in for the five fields of the block, so the page keeps the same number of
        // fields with and without the two-weld check.
        page.add_blanks(kTwoWelds);
    }
    page.send(f.mode, "B_AC0093");
}

namespace {

// The second term of A2 as the page names it: with a pad the neck counts
// within 2.5 tn + te, without one within 2.5 tn.
std::string_view a2_text(bool external, bool rich) {
    // Both wordings are one formula, 2 (tn - trn) fr2 times the height counted. With tn = 10, trn
    // = 4 and fr2 = 1, no pad gives 5 * 6 * 10 = 300, the same as 2 * 6 * 25; a pad of te = 8
    // gives 2 * 6 * 33 = 396. The external wording puts trne in place of trn. Only the text is
    // chosen here; the area itself is stored.
    const bool pad = pad_word(pad::PAD_THICKNESS) > 0;
    if (external)
        return pad ? (rich ? "EQUATION00285" : "| 2*(tn-trne)*(2.5*tn+te)*fr2|")
                   : (rich ? "EQUATION00286" : "| 5*(tn-trne)*fr2*tn |");
    return pad ? (rich ? "EQUATION00282" : "| 2*(tn-trn)*(2.5*tn+te)*fr2 |")
               : (rich ? "EQUATION00283" : "| 5*(tn-trn)*fr2*tn |");
}

}  // namespace

// Sends either the hillside pages or two pages, the areas A1 to A3 and then the sum against the
// requirement. The second page reuses the values of the first and adds its own texts.
void send_area_pages(const ReinfFrame& f) {
    // A hillside opening in a shell or formed head: the areas of both planes.
    const float shape = host_word(cyl::HEAD_TYPE);
    // Head types 1 and 4 stay on the ordinary pages even when hillside_pages_apply() holds. The
    // return below keeps an opening from getting both sets of pages.
    if (shape != 1 && shape != 4 && hillside_pages_apply()) {
        send_hillside_pages(f);
        return;
    }
    PageValues v;
    v.text[kA2Text] = a2_text(false, f.rich_text);
    v.value[kA2Second] = pad_word(pad::A2_SECOND);
    // A neck whose outward projection Ln limits A2 (pad word 384 = 1): its
    // second term is 2 Ln (tn - trn) fr2 (pad word 383).
    if (pad_word(pad::LN_LIMITS_A2) == 1) {
        // Text and value are replaced together, after the defaults above, so that the printed
        // formula matches the printed number. The A2 total is a separate stored word and is not
        // touched.
        v.text[kA2Text] = f.rich_text ? "EQUATION00284" : "        | 2* Ln *(tn-trn)*fr2|";
        v.value[kA2Second] = pad_word(pad::A2_LN);
    }
    // The third term of A2, 2 (tn - trn) hl fr2, from the stored tn, trn,
    // hl and fr2.
    v.value[kA2Third] =
        2 * (pad_word(pad::TNA) - pad_word(pad::TRN)) * pad_word(pad::HL) * pad_word(pad::FR2);
    send_table_page(f.mode, "B_AC0090", kAreasTable, v);

    const bool flat = pad_word(pad::FLAT) == 1;
    // With d = 100, tr = 6, tn = 10, fr1 = 0.9 and F = 1 the shell formula gives 600 + 12 = 612
    // and the flat-head one 300 + 6 = 306, half as much. The number beside the text is the stored
    // requirement, so text and calculation have to be kept in step by hand.
    v.text[kAText] = flat ? (f.rich_text ? "EQUATION00302" : "0.5*d*tr+tn*tr*(1-fr1)")
                          : (f.rich_text ? "EQUATION00303" : "(d*tr*F)+2*tn*tr*F*(1-fr1)");
    v.text[kVerdict] = verdict(pad_word(pad::VERDICT_INTERNAL));
    // A large opening gets the longer page, which carries the full requirement as well as the
    // two-thirds one, each with its own verdict. For a requirement of 612 the second comparison is
    // against 408.
    if (pad_word(pad::LARGE) > 0) {
        v.text[kTwoThirdsText] =
            flat ? (f.rich_text ? "EQUATION00304" : "(2/3)*(0.5*d*tr+tn*tr*(1-fr1))")
                 : (f.rich_text ? "EQUATION00305" : "(2/3)*((d*tr*F)+2*tn*tr*F*(1-fr1))");
        v.text[kTwoThirdsVerdict] = verdict(pad_word(pad::VERDICT_TWO_THIRDS));
        send_table_page(f.mode, "B_AC0118", kLargeRequirementTable, v);
    } else {
        send_table_page(f.mode, "B_AC0091", kRequirementTable, v);
    }
}

// Does not test whether an external pressure was given; that choice rests with the caller. Areas
// A3, the welds and the pad come from the same stored words as on the internal pages, while A1,
// A2, the sum and the requirement have words of their own.
void send_external_page(const ReinfFrame& f) {
    PageValues v;
    v.text[kA2Text] = a2_text(true, f.rich_text);
    // The requirement under external pressure is half the full expression: d = 100, tre = 8, F =
    // 1, tn = 10 and fr1 = 0.9 give 0.5 * (800 + 16) = 408.
    v.text[kAText] = f.rich_text ? "EQUATION00307" : "0.5*(d*tre*F+2*tn*tre*F*(1-fr1))";
    v.text[kVerdict] = verdict(pad_word(pad::VERDICT_EXTERNAL));
    send_table_page(f.mode, "B_AC0092", kExternalTable, v);
}

}  // namespace hx::reinf
