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

constexpr std::string_view kLen = "D00L01";
constexpr std::string_view kArea = "D00L03";
constexpr std::string_view kModulus = "D00L06";
constexpr std::string_view kStress = "D00L28";
constexpr std::string_view kMoment = "D00L39";
constexpr std::string_view kForce = "D00L55";
constexpr std::string_view kInertia = "D00L56";
constexpr FieldRule kDash = FieldRule::Positive;

float word(int r, int w) {
    return engine().records.read.word(100 * (r - 1) + w);
}

enum : int { kContact, kRib, kBolt, kShearNote, kVerdict1, kVerdict2, kVerdict3 };

// B_AC0047: saddle geometry and the horizontal loads.
constexpr std::array<PageField, 27> kSaddleLoads{rec(2, 50, "E00A8100", kLen),
                                                 rec(2, 59, "E00A8100", kLen),
                                                 rec(3, 53, "E00A8100", kLen),
                                                 rec(2, 54, "E00A8100", kLen),
                                                 rec(2, 55, "E00A8100", kLen),
                                                 rec(2, 75, "E00A8100", kLen),
                                                 rec(2, 52, "E00A8100", kLen),
                                                 rec(2, 98, "E00A8100", kLen),
                                                 rec(2, 53, "E00L0000"),
                                                 rec(2, 51, "E00A8100", kLen),
                                                 rec(1, 35, "E00L4400"),
                                                 rec(2, 100, "E00L4400"),
                                                 rec(2, 99, "E00L4400"),
                                                 rec(2, 60, "E00A8100", kLen),
                                                 rec(2, 95, "E00A0200", kStress),
                                                 rec(3, 54, "E00A8100", kLen),
                                                 rec(3, 44, "E00A8100", kLen),
                                                 rec(2, 49, "E00A0000", kForce),
                                                 rec(3, 4, "E00L3300"),
                                                 txt(kContact, "W00L28"),
                                                 rec(2, 46, "E00A0000", kForce),
                                                 rec(2, 47, "E00A0000", kForce),
                                                 rec(3, 52, "E00A0000", kForce, kDash),
                                                 rec(2, 48, "E00A0000", kForce),
                                                 rec(2, 76, "E00L4400"),
                                                 rec(2, 77, "E00A0000", kForce),
                                                 rec(2, 82, "E00A2000", kArea)};
constexpr std::array<FieldBlock, 1> kSaddleLoadsBlocks{kSaddleLoads};
constexpr std::array<std::string_view, 1> kSaddleLoadsKeys{"B_AC0047"};

// B_AC0048: the splitting force and the bending of saddle and base plate.
constexpr std::array<PageField, 17> kSplitting{
    rec(2, 84, "E00A0200", kStress),  rec(2, 96, "E00A0200", kStress),
    txt(kVerdict1, "W00L10"),         rec(2, 87, "E00A8100", kLen),
    rec(2, 88, "E00A0200", kMoment),  rec(3, 1, "E00A8100", kLen),
    rec(2, 86, "E00A2200", kInertia), rec(2, 89, "E00A0200", kStress),
    rec(2, 97, "E00A0200", kStress),  txt(kVerdict2, "W00L10"),
    rec(2, 69, "E00A2200", kArea),    rec(2, 70, "E00A0200", kStress),
    rec(2, 71, "E00A0200", kMoment),  rec(2, 72, "E00A2200", kModulus),
    rec(2, 73, "E00A0200", kStress),  rec(2, 97, "E00A0200", kStress),
    txt(kVerdict3, "W00L10")};
constexpr std::array<FieldBlock, 1> kSplittingBlocks{kSplitting};
constexpr std::array<std::string_view, 1> kSplittingKeys{"B_AC0048"};

// B_AC0049: ribs and web; the load per unit length prints after its units
// in rich text.
constexpr std::array<PageField, 6> kRibHead{
    rec(2, 57, "E00A8100", kLen), rec(2, 56, "E00A8100", kLen), rec(2, 58, "E00A8100", kLen),
    txt(kRib, "W00L14"),          rec(2, 61, "E00A8100", kLen), rec(2, 62, "E00A8100", kLen)};
constexpr std::array<PageField, 3> kLineLoad{unit_name(kForce), unit_name(kLen),
                                             rec(2, 63, "E00L2200")};
constexpr std::array<PageField, 3> kRichLineLoad{rec(2, 63, "E00L2200"), unit_name(kForce),
                                                 unit_name(kLen)};
constexpr std::array<PageField, 10> kRibTail{
    rec(2, 64, "E00A8100", kLen),        rec(2, 65, "E00A8100", kLen),
    rec(2, 66, "E00A2200", kStress),     rec(2, 67, "E00A0000", kForce),
    rec(2, 68, "E00A0200", kStress),     rec(2, 97, "E00A0200", kStress),
    rec(2, 90, "E00A0200", kStress),     txt(kVerdict1, "W00L10"),
    rec(2, 91, "E00A8100", kLen, kDash), rec(2, 92, "E00A8100", kLen, kDash)};
constexpr std::array<FieldBlock, 3> kRibsBlocks{kRibHead, kLineLoad, kRibTail};
constexpr std::array<std::string_view, 1> kRibsKeys{"B_AC0049"};

// B_AC0050: wear plate and anchor bolts.
constexpr std::array<PageField, 13> kBoltData{rec(2, 93, "E00A8100", kLen, kDash),
                                              rec(2, 94, "E00A8100", kLen, kDash),
                                              rec(2, 74, "E00A8100", kLen, kDash),
                                              rec(2, 75, "E00A8100", kLen, kDash),
                                              txt(kBolt, "W00L75"),
                                              rec(3, 14, "E00A0000", kForce),
                                              rec(3, 55, "E00A0000", kForce),
                                              rec(3, 46, "E00A8100", kLen),
                                              rec(3, 56, "E00A8100", kArea),
                                              rec(3, 47, "E00A8100", kStress),
                                              rec(3, 2, "E00L0000"),
                                              rec(3, 57, "E00A8100", kStress),
                                              rec(3, 58, "E00L2200")};
constexpr std::array<PageField, 2> kGivenShear{txt(kShearNote, "W00L25"),
                                               rec(3, 59, "E00A8100", kStress)};
constexpr std::array<PageField, 2> kNoGivenShear{lit("W00L01", " "), lit("W00L01", " ")};
constexpr std::array<PageField, 9> kBoltLoads{rec(3, 3, "E00A0200", kForce, kDash),
                                              rec(3, 5, "E00A0000", kForce),
                                              rec(3, 48, "E00A0000", kForce),
                                              txt(kVerdict1, "W00L10"),
                                              rec(3, 12, "E00A0000", kForce),
                                              rec(3, 10, "E00A0000", kMoment),
                                              rec(3, 11, "E00A8100", kLen),
                                              rec(3, 13, "E00A8100", kLen),
                                              rec(3, 50, "E00A0000", kForce, FieldRule::NonZero)};
constexpr std::array<FieldBlock, 3> kWearBoltsBlocks{kBoltData, kGivenShear, kBoltLoads};
constexpr std::array<std::string_view, 1> kWearBoltsKeys{"B_AC0050"};

// B_AC0051: the web as a column.
constexpr std::array<PageField, 19> kWebColumn{
    rec(3, 15, "E00A8100", kLen),     rec(3, 16, "E00A8100", kLen),
    rec(3, 17, "E00A2000", kArea),    rec(3, 18, "E00A0000", kForce),
    rec(3, 19, "E00A2000", kArea),    rec(3, 20, "E00A0200", kStress),
    rec(3, 21, "E00A2000", kInertia), rec(3, 22, "E00A8100", kLen),
    rec(3, 23, "E00A8100", kLen),     rec(3, 25, "E00L1100"),
    rec(3, 26, "E00A2200", kForce),   rec(3, 27, "E00A0000", kMoment),
    rec(3, 28, "E00A8100", kLen),     rec(3, 29, "E00A0200", kStress),
    rec(3, 30, "E00A0200", kStress),  rec(3, 31, "E00A0200", kStress),
    rec(3, 24, "E00L2200"),           rec(3, 32, "E00L2200"),
    txt(kVerdict1, "W00L10")};
constexpr std::array<FieldBlock, 1> kWebColumnBlocks{kWebColumn};
constexpr std::array<std::string_view, 1> kWebColumnKeys{"B_AC0051"};

// B_AC0068: the outer ribs as columns.
constexpr std::array<PageField, 14> kRibColumn{
    rec(3, 33, "E00A2000", kArea),   rec(3, 34, "E00A0000", kForce),
    rec(3, 35, "E00A2000", kArea),   rec(3, 36, "E00A0200", kStress),
    rec(3, 37, "E00A8100", kLen),    rec(3, 38, "E00L1100"),
    rec(3, 26, "E00A2200", kForce),  rec(3, 39, "E00A0000", kMoment),
    rec(3, 40, "E00A8100", kLen),    rec(3, 41, "E00A0200", kStress),
    rec(3, 42, "E00A0200", kStress), rec(3, 31, "E00A0200", kStress),
    rec(3, 43, "E00L2200"),          txt(kVerdict1, "W00L10")};
constexpr std::array<FieldBlock, 1> kRibColumnBlocks{kRibColumn};
constexpr std::array<std::string_view, 1> kRibColumnKeys{"B_AC0068"};

// The effective rib length by the number of ribs: plain text and tag.
struct RibText {
    std::string_view plain;
    std::string_view tag;
};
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
        default:
            return {"n*(G-tw)      ", "EQUATION00231 "};
    }
}

// An interaction ratio holds at 1 or below.
std::string_view ratio_verdict(float ratio) {
    return verdict(ratio, ratio, 1.0f, Check::Above);
}

}  // namespace

const PageTable kSaddleLoadsTable{kSaddleLoadsKeys, kSaddleLoadsBlocks};
const PageTable kSplittingTable{kSplittingKeys, kSplittingBlocks};
const PageTable kRibsTable{kRibsKeys, kRibsBlocks};
const PageTable kWearBoltsTable{kWearBoltsKeys, kWearBoltsBlocks};
const PageTable kWebColumnTable{kWebColumnKeys, kWebColumnBlocks};
const PageTable kRibColumnTable{kRibColumnKeys, kRibColumnBlocks};

void send_design_pages(std::string_view mode, bool rich) {
    const std::string contact = bvos_text(2, 41 + static_cast<int>(trunc_to_int64(word(3, 49))));
    const std::string bolt = material_name(word(3, 45));
    const std::string shear_note = bvos_text(1, 115);
    const RibText rib = rib_text(trunc_to_int64(word(2, 53)));
    PageValues v;
    v.text[kContact] = std::string_view(contact).substr(0, 4);
    v.text[kRib] = rich ? rib.tag : rib.plain;
    v.text[kBolt] = bolt;
    v.text[kShearNote] = std::string_view(shear_note).substr(0, 4);

    B_PAGE_HEADING(1, -2);
    send_page(mode, "B_AC0047", kSaddleLoadsTable, v);
    PageValues s = v;
    s.text[kVerdict1] = verdict(word(2, 84), word(2, 84), word(2, 96), Check::Above);
    s.text[kVerdict2] = verdict(word(2, 89), word(2, 89), word(2, 97), Check::Above);
    s.text[kVerdict3] = verdict(word(2, 73), word(2, 73), word(2, 97), Check::Above);
    send_page(mode, "B_AC0048", kSplittingTable, s);

    B_PAGE_HEADING(1, -2);
    PageValues r = v;
    r.text[kVerdict1] = verdict(word(2, 90), word(2, 90), word(2, 97), Check::Above);
    const std::array<FieldBlock, 3> rib_standin{
        {{}, rich ? FieldBlock{kRichLineLoad} : FieldBlock{}}};
    send_page(mode, "B_AC0049", kRibsTable, r, rib_standin);
    PageValues b = v;
    b.text[kVerdict1] = verdict(word(3, 5), word(3, 5), word(3, 48), Check::Above);
    const std::array<FieldBlock, 3> bolt_standin{
        {{}, X(1057) > 0 ? FieldBlock{} : FieldBlock{kNoGivenShear}}};
    send_page(mode, "B_AC0050", kWearBoltsTable, b, bolt_standin);

    B_PAGE_HEADING(1, -2);
    PageValues c = v;
    c.text[kVerdict1] = ratio_verdict(word(3, 32));
    send_page(mode, "B_AC0051", kWebColumnTable, c);
    if (word(2, 53) > 1) {
        c.text[kVerdict1] = ratio_verdict(word(3, 43));
        send_page(mode, "B_AC0068", kRibColumnTable, c);
    }
}

}  // namespace hx::saddle
