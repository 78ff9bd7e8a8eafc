// The saddle design pages of a horizontal vessel on two saddles: the saddle
// geometry and horizontal loads, the splitting force (Zick's ring tension
// over the saddle, K Q) and the bending of the saddle section and the base
// plate, the ribs and the web, the wear plate and the anchor bolts, and the
// web and the outer ribs as columns under axial load and bending. Every
// value is held in the job's units; each stress beside its allowable, and
// each interaction ratio, carries its verdict.
#include <array>
#include <string>

#include "data/access.h"
#include "data/engine_state.h"
#include "output/report_marks.h"
#include "reports/page/page_texts.h"
#include "reports/supports/saddle_pages.h"
#include "util/float_to_int.h"

namespace hx::saddle {

namespace {

// Builds the six design pages of a saddle as constant tables of fields and sends them in a fixed
// order. A field either names a word of the saddle record or a text slot; send_design_pages fills
// the slots, works out the verdicts and passes each table to send_page. The numbers are printed as
// the record holds them, with no conversion here, unlike the Zick pages. The saddle record must
// already be in the read buffers when send_design_pages is called, because nothing here loads it.
// B_SADDLE_REPORT calls it under its own condition, so these pages can appear even when the Zick
// pages are skipped.
constexpr std::string_view kLen = "D00L01";
constexpr std::string_view kArea = "D00L03";
constexpr std::string_view kModulus = "D00L06";
constexpr std::string_view kStress = "D00L28";
constexpr std::string_view kMoment = "D00L39";
constexpr std::string_view kForce = "D00L55";
constexpr std::string_view kInertia = "D00L56";
// A force per length (lbf/in, N/mm, kgf/mm), its value held in the job's
// units.
constexpr std::string_view kForcePerLength = "D00L37";
// For fields where zero means that there is no such value: they print a dash instead of a 0 that
// would read as a result.
constexpr FieldRule kDash = FieldRule::Positive;

// A word of the saddle record in the read buffers (sadrec names).
float sw(int w) {
    // Reads whatever record the buffers hold at the moment of the call. The verdicts and the
    // printed fields both draw on the saddle record, so another record read in between would make
    // them disagree.
    return engine().records.read.word(w);
}

// Indexes into PageValues::text. The first four are filled once and shared by all the pages; the
// verdict slots are refilled for each page that has a check, so kVerdict1 means a different check
// on each. A txt field and the code that fills its slot must use the same name.
enum : int { kContact, kRib, kBolt, kShearNote, kVerdict1, kVerdict2, kVerdict3 };

// B_AC0047: saddle geometry and the horizontal loads.
constexpr std::array<PageField, 27> kSaddleLoads{
    srec(sadrec::BASE_WIDTH, "E00A8100", kLen),
    srec(sadrec::BASE_DEPTH, "E00A8100", kLen),
    srec(sadrec::RIB_THICKNESS_GIVEN, "E00A8100", kLen),
    srec(sadrec::RIB_THICKNESS, "E00A8100", kLen),
    srec(sadrec::BASE_THICKNESS, "E00A8100", kLen),
    srec(sadrec::WEAR_THICKNESS, "E00A8100", kLen),
    srec(sadrec::BASE_TO_SHELL, "E00A8100", kLen),
    srec(sadrec::CORRODED_SHELL, "E00A8100", kLen),
    srec(sadrec::RIB_COUNT, "E00L0000"),
    srec(sadrec::AXIS_HEIGHT, "E00A8100", kLen),
    srec(sadrec::ALPHA, "E00L4400"),
    srec(sadrec::BETA_RADIANS, "E00L4400"),
    srec(sadrec::THETA_RADIANS, "E00L4400"),
    srec(sadrec::WEB_WIDTH, "E00A8100", kLen),
    srec(sadrec::SADDLE_YIELD, "E00A0200", kStress),
    srec(sadrec::INSIDE_RADIUS, "E00A8100", kLen),
    srec(sadrec::OUTSIDE_RADIUS, "E00A8100", kLen),
    srec(sadrec::SADDLE_LOAD, "E00A0000", kForce),
    srec(sadrec::FRICTION, "E00L3300"),
    txt(kContact, "W00L28"),
    srec(sadrec::FRICTION_FORCE, "E00A0000", kForce),
    srec(sadrec::LONGITUDINAL_FORCE, "E00A0000", kForce),
    srec(sadrec::BUNDLE_PULL, "E00A0000", kForce, kDash),
    srec(sadrec::HORIZONTAL_FORCE, "E00A0000", kForce),
    srec(sadrec::SPLITTING_K, "E00L4400"),
    srec(sadrec::SPLITTING_FORCE, "E00A0000", kForce),
    srec(sadrec::AREA_SADDLE, "E00A2000", kArea)};
// A page with no alternative form needs only one block. Blocks matter where part of a page can be
// replaced, since send_page swaps whole blocks by their position.
constexpr std::array<FieldBlock, 1> kSaddleLoadsBlocks{kSaddleLoads};
constexpr std::array<std::string_view, 1> kSaddleLoadsKeys{"B_AC0047"};

// B_AC0048: the splitting force and the bending of saddle and base plate.
constexpr std::array<PageField, 17> kSplitting{
    srec(sadrec::SPLITTING_STRESS, "E00A0200", kStress),
    srec(sadrec::SADDLE_SHEAR_ALLOWABLE, "E00A0200", kStress),
    txt(kVerdict1, "W00L11"),
    srec(sadrec::SECTION_FIBRE, "E00A8100", kLen),
    srec(sadrec::SECTION_MOMENT, "E00A0200", kMoment),
    srec(sadrec::CENTROID_COPY, "E00A8100", kLen),
    srec(sadrec::SECTION_INERTIA, "E00A2200", kInertia),
    srec(sadrec::SECTION_BENDING, "E00A0200", kStress),
    srec(sadrec::SADDLE_BENDING_ALLOWABLE, "E00A0200", kStress),
    txt(kVerdict2, "W00L11"),
    srec(sadrec::BASE_AREA, "E00A2200", kArea),
    srec(sadrec::BASE_BEARING, "E00A0200", kStress),
    srec(sadrec::BEAM_MOMENT, "E00A0200", kMoment),
    srec(sadrec::BASE_MODULUS, "E00A2200", kModulus),
    srec(sadrec::BEAM_STRESS, "E00A0200", kStress),
    srec(sadrec::SADDLE_BENDING_ALLOWABLE, "E00A0200", kStress),
    txt(kVerdict3, "W00L11")};
constexpr std::array<FieldBlock, 1> kSplittingBlocks{kSplitting};
constexpr std::array<std::string_view, 1> kSplittingKeys{"B_AC0048"};

// B_AC0049: ribs and web; the load per unit length prints after its units
// in rich text.
constexpr std::array<PageField, 6> kRibHead{srec(sadrec::RIB_THICKNESS_3, "E00A8100", kLen),
                                            srec(sadrec::RIB_THICKNESS_2, "E00A8100", kLen),
                                            srec(sadrec::WEB_LENGTH, "E00A8100", kLen),
                                            txt(kRib, "W00L14"),
                                            srec(sadrec::RIB_LENGTH, "E00A8100", kLen),
                                            srec(sadrec::LOADED_LENGTH, "E00A8100", kLen)};
// In plain text the two unit names go first and the load follows them. This is a block of its own
// so that rich text can replace it without touching the fields around it.
constexpr std::array<PageField, 3> kLineLoad{unit_name(kForce), unit_name(kLen),
                                             srec(sadrec::LINE_LOAD, "E00L2200")};
// The same three fields with the load first. It must keep exactly as many fields as kLineLoad, or
// send_page ignores it and sends the plain order.
constexpr std::array<PageField, 3> kRichLineLoad{srec(sadrec::LINE_LOAD, "E00L2200"),
                                                 unit_name(kForce), unit_name(kLen)};
// STRIP_MOMENT carries the force unit because a moment per unit of width reduces to a force:
// in-lbf per in is lbf.
constexpr std::array<PageField, 10> kRibTail{
    srec(sadrec::RIBS_AND_BASE, "E00A8100", kLen),
    srec(sadrec::OVERHANG, "E00A8100", kLen),
    srec(sadrec::BEARING_PRESSURE, "E00A2200", kStress),
    srec(sadrec::STRIP_MOMENT, "E00A0000", kForce),
    srec(sadrec::STRIP_STRESS, "E00A0200", kStress),
    srec(sadrec::SADDLE_BENDING_ALLOWABLE, "E00A0200", kStress),
    srec(sadrec::LARGEST_BENDING, "E00A0200", kStress),
    txt(kVerdict1, "W00L11"),
    srec(sadrec::WEB_WIDTH_REQUIRED, "E00A8100", kLen, kDash),
    srec(sadrec::WEB_WIDTH_USED, "E00A8100", kLen, kDash)};
constexpr std::array<FieldBlock, 3> kRibsBlocks{kRibHead, kLineLoad, kRibTail};
constexpr std::array<std::string_view, 1> kRibsKeys{"B_AC0049"};

// B_AC0050: wear plate and anchor bolts.
constexpr std::array<PageField, 13> kBoltData{
    srec(sadrec::WEAR_WIDTH_NEEDED, "E00A8100", kLen, kDash),
    srec(sadrec::WEAR_WIDTH_USED, "E00A8100", kLen, kDash),
    srec(sadrec::WEAR_THICKNESS_REQUIRED, "E00A8100", kLen, kDash),
    srec(sadrec::WEAR_THICKNESS, "E00A8100", kLen, kDash),
    txt(kBolt, "W00L75"),
    srec(sadrec::SUPPORT_LOAD, "E00A0000", kForce),
    srec(sadrec::HALF_OPERATING_WEIGHT, "E00A0000", kForce),
    srec(sadrec::BOLT_DIAMETER, "E00A8100", kLen),
    srec(sadrec::BOLT_AREA, "E00A8100", kArea),
    srec(sadrec::BOLT_ALLOWABLE, "E00A8100", kStress),
    srec(sadrec::BOLT_COUNT, "E00L0000"),
    srec(sadrec::BOLT_YIELD, "E00A8100", kStress),
    srec(sadrec::BOLT_SHEAR_FACTOR, "E00L2200")};
constexpr std::array<PageField, 2> kGivenShear{
    txt(kShearNote, "W00L25"), srec(sadrec::BOLT_SHEAR_ALLOWABLE, "E00A8100", kStress)};
// Two blanks, one for the note and one for the stress of kGivenShear. The count must match that
// block for the swap to take place.
constexpr std::array<PageField, 2> kNoGivenShear{lit("W00L01", " "), lit("W00L01", " ")};
// The verdict here is only ever "ok" or "OVERSTRESS", since the bolt check does not go through
// yield_verdict.
constexpr std::array<PageField, 9> kBoltLoads{
    srec(sadrec::BOLT_UPLIFT, "E00A0200", kForce, kDash),
    srec(sadrec::BOLT_SHEAR, "E00A0000", kForce),
    srec(sadrec::BOLT_SHEAR_CAPACITY, "E00A0000", kForce),
    txt(kVerdict1, "W00L10"),
    srec(sadrec::TRANSVERSE_FORCE, "E00A0000", kForce),
    srec(sadrec::TRANSVERSE_MOMENT, "E00A0000", kMoment),
    srec(sadrec::ECCENTRICITY, "E00A8100", kLen),
    srec(sadrec::KERN, "E00A8100", kLen),
    srec(sadrec::BOLT_TENSION, "E00A0000", kForce, FieldRule::NonZero)};
// Block 1 is the one that bolt_standin may replace when no shear allowable is given.
constexpr std::array<FieldBlock, 3> kWearBoltsBlocks{kBoltData, kGivenShear, kBoltLoads};
constexpr std::array<std::string_view, 1> kWearBoltsKeys{"B_AC0050"};

// B_AC0051: the web as a column.
constexpr std::array<PageField, 19> kWebColumn{
    srec(sadrec::RIB_DEPTH, "E00A8100", kLen),
    srec(sadrec::RIB_SPACING, "E00A8100", kLen),
    srec(sadrec::INNER_LOADED_AREA, "E00A2000", kArea),
    srec(sadrec::INNER_LOAD, "E00A0000", kForce),
    srec(sadrec::INNER_AREA, "E00A2000", kArea),
    srec(sadrec::INNER_AXIAL_STRESS, "E00A0200", kStress),
    srec(sadrec::RIB_INERTIA, "E00A2000", kInertia),
    srec(sadrec::RIB_GYRATION, "E00A8100", kLen),
    srec(sadrec::INNER_HEIGHT, "E00A8100", kLen),
    srec(sadrec::INNER_SLENDERNESS, "E00L1100"),
    srec(sadrec::LOAD_SHARE, "E00A2200", kForcePerLength),
    srec(sadrec::INNER_MOMENT, "E00A0000", kMoment),
    srec(sadrec::INNER_FIBRE, "E00A8100", kLen),
    srec(sadrec::INNER_BENDING, "E00A0200", kStress),
    srec(sadrec::INNER_COMPRESSION_ALLOWABLE, "E00A0200", kStress),
    srec(sadrec::RIB_BENDING_ALLOWABLE, "E00A0200", kStress),
    srec(sadrec::LENGTH_FACTOR, "E00L2200"),
    srec(sadrec::INNER_INTERACTION, "E00L2200"),
    txt(kVerdict1, "W00L11")};
constexpr std::array<FieldBlock, 1> kWebColumnBlocks{kWebColumn};
constexpr std::array<std::string_view, 1> kWebColumnKeys{"B_AC0051"};

// B_AC0068: the outer ribs as columns.
constexpr std::array<PageField, 14> kRibColumn{
    srec(sadrec::OUTER_LOADED_AREA, "E00A2000", kArea),
    srec(sadrec::OUTER_LOAD, "E00A0000", kForce),
    srec(sadrec::OUTER_AREA, "E00A2000", kArea),
    srec(sadrec::OUTER_AXIAL_STRESS, "E00A0200", kStress),
    srec(sadrec::OUTER_HEIGHT, "E00A8100", kLen),
    srec(sadrec::OUTER_SLENDERNESS, "E00L1100"),
    srec(sadrec::LOAD_SHARE, "E00A2200", kForcePerLength),
    srec(sadrec::OUTER_MOMENT, "E00A0000", kMoment),
    srec(sadrec::OUTER_FIBRE, "E00A8100", kLen),
    srec(sadrec::OUTER_BENDING, "E00A0200", kStress),
    srec(sadrec::OUTER_COMPRESSION_ALLOWABLE, "E00A0200", kStress),
    srec(sadrec::RIB_BENDING_ALLOWABLE, "E00A0200", kStress),
    srec(sadrec::OUTER_INTERACTION, "E00L2200"),
    txt(kVerdict1, "W00L11")};
constexpr std::array<FieldBlock, 1> kRibColumnBlocks{kRibColumn};
constexpr std::array<std::string_view, 1> kRibColumnKeys{"B_AC0068"};

// The effective rib length by the number of ribs: plain text and tag.
struct RibText {
    std::string_view plain;
    // Sent instead of the plain formula when rich text is on. Both forms are padded to one common
    // length.
    std::string_view tag;
};
// Only the printed formula is chosen here; the length itself comes from the record as RIB_LENGTH.
RibText rib_text(int64_t ribs) {
    switch (ribs) {
        case 2:
            return {"2*G           ", "EQUATION00226 "};
        case 3:
            return {"(G-tw)+2*G    ", "EQUATION00227 "};
        case 4:
            return {"2*(G-tw)+2*G  ", "EQUATION00228 "};
        case 5:
            return {"3*(G-tw)+2*G  ", "EQUATION00229 "};
        case 6:
            return {"3*(G-tw)+3*G  ", "EQUATION00230 "};
        // Takes every count outside 2 to 6, so 0, 1 and 7 all get the general form.
        default:
            return {"n*(G-tw)      ", "EQUATION00231 "};
    }
}

// An interaction ratio holds at 1 or below.
std::string_view ratio_verdict(float ratio) {
    // verdict expects the values of two saddles and tests the larger, so a single value is passed
    // twice. The test is strict: a ratio of 1.0 gives "ok" and 1.02 gives "OVERSTRESS".
    return verdict(ratio, ratio, 1.0f, Check::Above);
}

}  // namespace

// These constants are visible to other sources only because saddle_pages.h declares them extern; a
// const at namespace scope would otherwise be local to this one.
const PageTable kSaddleLoadsTable{kSaddleLoadsKeys, kSaddleLoadsBlocks};
const PageTable kSplittingTable{kSplittingKeys, kSplittingBlocks};
const PageTable kRibsTable{kRibsKeys, kRibsBlocks};
const PageTable kWearBoltsTable{kWearBoltsKeys, kWearBoltsBlocks};
const PageTable kWebColumnTable{kWebColumnKeys, kWebColumnBlocks};
const PageTable kRibColumnTable{kRibColumnKeys, kRibColumnBlocks};

// A check whose allowable comes from the saddle's yield strength is not
// made without one (B_SADDLE_SIZE warns): its verdict says so instead of
// passing against 0.
namespace {
std::string_view yield_verdict(std::string_view verdict) {
    // The verdict has already been worked out by the caller and is simply dropped when the yield
    // is zero or negative.
    return sw(sadrec::SADDLE_YIELD) > 0 ? verdict : std::string_view("not checked");
}
}  // namespace

void send_design_pages(std::string_view mode, bool rich) {
    // The bearing surface code is an offset into the texts: code 0 takes text 41, code 1 takes
    // text 42.
    const std::string contact =
        bvos_text(2, 41 + static_cast<int>(trunc_to_int64(sw(sadrec::BEARING_SURFACE))));
    const std::string bolt = material_name(sw(sadrec::BOLT_MATERIAL));
    const std::string shear_note = bvos_text(1, 115);
    const RibText rib = rib_text(trunc_to_int64(sw(sadrec::RIB_COUNT)));
    // Holds the texts common to all pages. Each page with a verdict works on a copy, so its
    // verdicts do not carry over into the next page's values.
    PageValues v;
    // The view points into contact, which lives until the function returns and so outlasts each
    // send. A text shorter than four characters is taken whole.
    v.text[kContact] = std::string_view(contact).substr(0, 4);
    v.text[kRib] = rich ? rib.tag : rib.plain;
    v.text[kBolt] = bolt;
    v.text[kShearNote] = std::string_view(shear_note).substr(0, 4);

    // One heading call precedes each pair of pages: loads with splitting, ribs with bolts, web
    // column with outer ribs.
    B_PAGE_HEADING(1, -2);
    send_page(mode, "B_AC0047", kSaddleLoadsTable, v);
    PageValues s = v;
    s.text[kVerdict1] =
        yield_verdict(verdict(sw(sadrec::SPLITTING_STRESS), sw(sadrec::SPLITTING_STRESS),
                              sw(sadrec::SADDLE_SHEAR_ALLOWABLE), Check::Above));
    // The saddle section here and the base plate below are held against the same bending
    // allowable. A stress equal to the allowable still passes.
    s.text[kVerdict2] =
        yield_verdict(verdict(sw(sadrec::SECTION_BENDING), sw(sadrec::SECTION_BENDING),
                              sw(sadrec::SADDLE_BENDING_ALLOWABLE), Check::Above));
    s.text[kVerdict3] = yield_verdict(verdict(sw(sadrec::BEAM_STRESS), sw(sadrec::BEAM_STRESS),
                                              sw(sadrec::SADDLE_BENDING_ALLOWABLE), Check::Above));
    send_page(mode, "B_AC0048", kSplittingTable, s);

    B_PAGE_HEADING(1, -2);
    PageValues r = v;
    // The check is on LARGEST_BENDING, not on the strip stress printed a few fields before it.
    r.text[kVerdict1] =
        yield_verdict(verdict(sw(sadrec::LARGEST_BENDING), sw(sadrec::LARGEST_BENDING),
                              sw(sadrec::SADDLE_BENDING_ALLOWABLE), Check::Above));
    // An empty block tells send_page to keep the table's own, so blocks 0 and 2 always stay. In
    // rich text block 1 has three fields against three and is swapped.
    const std::array<FieldBlock, 3> rib_standin{
        {{}, rich ? FieldBlock{kRichLineLoad} : FieldBlock{}}};
    send_page(mode, "B_AC0049", kRibsTable, r, rib_standin);
    PageValues b = v;
    // Not wrapped in yield_verdict, so the bolts get a verdict even when the saddle has no yield
    // strength.
    b.text[kVerdict1] = verdict(sw(sadrec::BOLT_SHEAR), sw(sadrec::BOLT_SHEAR),
                                sw(sadrec::BOLT_SHEAR_CAPACITY), Check::Above);
    // Here the swap is for the missing case: with X(1057) above 0 the note and its allowable stay,
    // otherwise both are blanked.
    const std::array<FieldBlock, 3> bolt_standin{
        {{}, X(1057) > 0 ? FieldBlock{} : FieldBlock{kNoGivenShear}}};
    send_page(mode, "B_AC0050", kWearBoltsTable, b, bolt_standin);

    B_PAGE_HEADING(1, -2);
    PageValues c = v;
    c.text[kVerdict1] = yield_verdict(ratio_verdict(sw(sadrec::INNER_INTERACTION)));
    send_page(mode, "B_AC0051", kWebColumnTable, c);
    // With one rib or none the outer rib page is left out altogether.
    if (sw(sadrec::RIB_COUNT) > 1) {
        // Reuses the web column's copy and overwrites its verdict, which is sound only because
        // that page has already been sent.
        c.text[kVerdict1] = yield_verdict(ratio_verdict(sw(sadrec::OUTER_INTERACTION)));
        send_page(mode, "B_AC0068", kRibColumnTable, c);
    }
}

}  // namespace hx::saddle
