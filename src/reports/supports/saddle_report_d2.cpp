// B_SADDLE_REPORT_D2: the shell of a horizontal vessel at its two saddles by
// VIII-2 4.15: geometry, materials and the coefficients of the stress
// equations; the saddle loads and the moments at the saddles and at
// mid-span; the longitudinal stresses (4.15.3.3) against S and the
// compressive allowable; the shear stresses (4.15.3.4), the head stress
// (4.15.3.4 with the head pressure stress), the circumferential stresses at
// the horn without (4.15.24, 4.15.25) and with a wear plate (4.15.27 to
// 4.15.31), or the stiffening ring and its stresses (4.15.3.6); the pages of
// the coefficients close the check. The values come from the Division 2
// saddle calculation in the job's units; moments in SI and metric units
// print in thousands of the moment unit.
#include "reports/supports/saddle_report_d2.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "data/access.h"
#include "data/engine_state.h"
#include "parts/assembly/div2_saddle_words.h"
#include "reports/page/page_engine.h"
#include "reports/page/page_texts.h"
#include "reports/pressure/maincomp_section.h"
#include "reports/supports/saddle_pages.h"
#include "util/fixed_text.h"
#include "util/float_to_int.h"
#include "util/vocabulary.h"

namespace hx {

namespace {

// Unit keys for the page fields. Given to val() as third argument, a key ties a unit to that
// value, and those fields use the E00A formats; given to unit_name() it makes a field of its own
// that prints the unit, and the values beside it use the E00L formats without a unit.
constexpr std::string_view kLen = "D00L01";
constexpr std::string_view kArea = "D00L03";
constexpr std::string_view kStress = "D00L28";
// Second stress key, taken by the two allowables on the ring page B_NP0019; the other stresses use
// kStress.
constexpr std::string_view kStress48 = "D00L48";
constexpr std::string_view kMomentUnit = "D00L32";
constexpr std::string_view kForce = "D00L55";
constexpr std::string_view kInertia = "D00L56";

// Reads a result word of the Division 2 saddle check by its number. A quantity held per saddle
// takes two consecutive words, so dw(NAME) is the first saddle and dw(NAME + 1) the second;
// renumbering one word of such a pair breaks both reads.
float dw(int n) {
    return engine().div2_saddle.word(n);
}

// Values of a page are the listed words in their slots 0, 1, 2 ...
PageValues words(std::initializer_list<float> list) {
    // The position in the list is the slot number that val() refers to, so the order of a caller's
    // list and the slots of its field block must be changed together. The index is not checked
    // here: the list must fit the slot array. The longest one, for B_NP0001, has 26 values, slots
    // 0 to 25.
    PageValues v;
    std::size_t i = 0;
    for (float x : list) v.value[i++] = x;
    return v;
}

// B_NP0001: geometry, materials, coefficients.
enum : int {
    // These number the text slots, which are separate from the value slots: text 0 and value 0 can
    // stand on the same page. The pages share this one numbering, and a page fills just the texts
    // its own fields name.
    kClassText,
    kHornText,
    kHornNumber,
    kMark1,
    kMark2,
    kShellName,
    kRingName,
    kHeadText,
    kHeadNumber,
    kVerdictMid,
    kVerdictBottom
};
// Slots 0 to 6 print in the same way with or without a wear plate, so they form a block of their
// own in front of the part that varies.
constexpr std::array<PageField, 8> kNp1Head{txt(kClassText, "W00L33"), val(0, "E00A4100", kLen),
                                            val(1, "E00A4100", kLen),  val(2, "E00A4100", kLen),
                                            val(3, "E00A4100", kLen),  val(4, "E00A4100", kStress),
                                            val(5, "E00L2200"),        val(6, "E00A4100", kStress)};
// With a wear plate, slots 7 to 9 print Eta, the plate thickness and the plate width.
constexpr std::array<PageField, 3> kNp1Wear{val(7, "E00L2200"), val(8, "E00A4100", kLen),
                                            val(9, "E00A4100", kLen)};
// Without a wear plate Eta still prints from slot 7, while dashes stand for thickness and width.
// It has three fields like kNp1Wear, so the fields of the tail keep their place in the sequence.
constexpr std::array<PageField, 3> kNp1NoWear{val(7, "E00L2200"), lit("W00L01", "-"),
                                              lit("W00L01", "-")};
// Slots 10 to 25. The last field, the wear plate angle, is written out in full to carry the
// Positive rule: an angle of zero prints a dash instead of 0.00.
constexpr std::array<PageField, 16> kNp1Tail{
    val(10, "E00L4400"), val(11, "E00L4400"),
    val(12, "E00L4400"), val(13, "E00L4400"),
    val(14, "E00L4400"), val(15, "E00L4400"),
    val(16, "E00L4400"), val(17, "E00L4400"),
    val(18, "E00L4400"), val(19, "E00L4400"),
    val(20, "E00L4400"), val(21, "E00A0000", kStress),
    val(22, "E00L2200"), val(23, "E00A4100", kLen),
    val(24, "E00L2200"), {FieldSource::Value, 25, 0, "E00L2200", {}, FieldRule::Positive, {}}};
// The page table gets the wear plate form of the middle block; the report builds its own list of
// three blocks and puts kNp1NoWear there when no plate exists.
constexpr std::array<FieldBlock, 3> kNp1Blocks{kNp1Head, kNp1Wear, kNp1Tail};
constexpr std::array<std::string_view, 1> kNp1Keys{"B_NP0001"};

// B_NP0002: saddle reactions, distances, end lengths, moments.
constexpr std::array<PageField, 15> kNp2{
    val(0, "E00L0000"), val(1, "E00L0000"), unit_name(kForce),     val(2, "E00L8100"),
    val(3, "E00L8100"), unit_name(kLen),    val(4, "E00L8100"),    val(5, "E00L8100"),
    unit_name(kLen),    val(6, "E00L0000"), val(7, "E00L0000"),    unit_name(kMomentUnit),
    val(8, "E00L0000"), val(9, "E00L0000"), unit_name(kMomentUnit)};
// The values run in pairs, first and second saddle, with the unit name after each pair. Slots 6 to
// 9 are moments and must arrive already scaled to the printed unit, since the fields do no
// scaling.
constexpr std::array<FieldBlock, 1> kNp2Blocks{kNp2};
constexpr std::array<std::string_view, 1> kNp2Keys{"B_NP0002"};

// B_NP0003: loads, ratios A/Rm and the ratio of each saddle.
constexpr std::array<PageField, 7> kNp3{val(0, "E00L0000"), val(1, "E00L0000"), unit_name(kForce),
                                        val(2, "E00L8200"), val(3, "E00L8200"), val(4, "E00L4400"),
                                        val(5, "E00L4400")};
// The force unit follows the two loads; the ratios in slots 2 and 3 and the K6 values in slots 4
// and 5 have no dimension and so no unit.
constexpr std::array<FieldBlock, 1> kNp3Blocks{kNp3};
constexpr std::array<std::string_view, 1> kNp3Keys{"B_NP0003"};

// Figure pages of the saddle arrangement: no field.
constexpr std::array<std::string_view, 3> kFigureKeys{"B_NP0004", "B_NP0005", "B_NP0006"};

// B_NP0007: longitudinal stresses, four locations.
constexpr std::array<PageField, 18> kNp7{
    val(0, "E00A0100", kStress), unit_name(kStress),  val(1, "E00L0100"),  val(2, "E00L0100"),
    val(3, "E00L0100"),          val(4, "E00L0100"),  val(5, "E00L0100"),  val(6, "E00L0100"),
    val(7, "E00L0100"),          val(8, "E00L0100"),  val(9, "E00L0100"),  val(10, "E00L0100"),
    val(11, "E00L0100"),         val(12, "E00L0100"), val(13, "E00L0100"), val(14, "E00L0100"),
    val(15, "E00L0100"),         val(16, "E00L0100")};
// The vessel not under internal pressure: the external pressure stress, then
// sigma1 at the mid-span top and sigma4 at the saddle bottom of each saddle
// against Sc, each with its verdict.
constexpr std::array<PageField, 9> kNp7Unpressurized{
    val(17, "E00A0100", kStress), val(18, "E00L0100"),        val(19, "E00L0100"),
    val(20, "E00L0100"),          txt(kVerdictMid, "W00L10"), val(21, "E00L0100"),
    val(22, "E00L0100"),          val(23, "E00L0100"),        txt(kVerdictBottom, "W00L10")};
// Both blocks read one set of values: slots 0 to 16 belong to the first and 17 to 23 to the
// second, so a value added to the first block shifts all those of the second.
constexpr std::array<FieldBlock, 2> kNp7Blocks{kNp7, kNp7Unpressurized};
constexpr std::array<std::string_view, 1> kNp7Keys{"B_NP0007"};

// B_NP0008 (rings) and B_NP0009 (both saddles away from the heads): shear.
constexpr std::array<PageField, 4> kNp8{unit_name(kStress), val(0, "E00L0100"), val(1, "E00L0100"),
                                        val(2, "E00L0100")};
// Same layout as kNp8: the shear of the two saddles, then the allowable. It is kept apart because
// it belongs to another page with another stress behind it.
constexpr std::array<PageField, 4> kNp9{unit_name(kStress), val(0, "E00L0100"), val(1, "E00L0100"),
                                        val(2, "E00L0100")};
constexpr std::array<FieldBlock, 1> kNp8Blocks{kNp8};
constexpr std::array<FieldBlock, 1> kNp9Blocks{kNp9};
constexpr std::array<std::string_view, 1> kNp8Keys{"B_NP0008"};
constexpr std::array<std::string_view, 1> kNp9Keys{"B_NP0009"};

// A stress that prints "-" when zero or less.
constexpr PageField dashed(int slot) {
    // The rule sits in the field itself, so a value that is zero or negative never prints as a
    // number, whichever page uses the field.
    return {FieldSource::Value, slot, 0, "E00L0100", {}, FieldRule::Positive, {}};
}
// Dash forms of B_NP0010 and B_NP0011 are centred texts.
constexpr std::array<PageField, 1> kCDash{lit("C00L01", "-")};

// B_NP0010: shear in the shell stiffened by the heads.
constexpr std::array<PageField, 4> kNp10Head{unit_name(kStress), val(0, "E00L0100"),
                                             val(1, "E00L0100"), val(2, "E00L0100")};
// Each value has a block of its own so that the report can replace one of them by kCDash and leave
// its neighbours as numbers.
constexpr std::array<PageField, 1> kNp10a{dashed(3)};
constexpr std::array<PageField, 1> kNp10b{dashed(4)};
constexpr std::array<PageField, 1> kNp10c{dashed(5)};
// The blocks in their number form. The report builds a list with the same four positions, where
// slots 3 to 5 may turn into dashes.
constexpr std::array<FieldBlock, 4> kNp10Blocks{kNp10Head, kNp10a, kNp10b, kNp10c};
constexpr std::array<std::string_view, 1> kNp10Keys{"B_NP0010"};

// B_NP0011: head stress.
constexpr std::array<PageField, 3> kNp11Head{txt(kHeadText, "W00L34"), txt(kHeadNumber, "W00L09"),
                                             unit_name(kStress)};
// Value slots start at 0 here, since the head block of this page prints two texts and a unit but
// no value.
constexpr std::array<PageField, 1> kNp11a{dashed(0)};
constexpr std::array<PageField, 1> kNp11b{dashed(1)};
constexpr std::array<PageField, 1> kNp11c{dashed(2)};
constexpr std::array<FieldBlock, 4> kNp11Blocks{kNp11Head, kNp11a, kNp11b, kNp11c};
constexpr std::array<std::string_view, 1> kNp11Keys{"B_NP0011"};

// B_NP0012: moments.
constexpr std::array<PageField, 3> kNp12{unit_name(kMomentUnit), val(0, "E00L0000"),
                                         val(1, "E00L0000")};
// The two moments are expected in the scaled unit, like those of B_NP0002.
constexpr std::array<FieldBlock, 1> kNp12Blocks{kNp12};
constexpr std::array<std::string_view, 1> kNp12Keys{"B_NP0012"};

// B_NP0016: four lengths of the saddle geometry.
constexpr std::array<PageField, 4> kNp16{val(0, "E00A8200", kLen), val(1, "E00A8200", kLen),
                                         val(2, "E00A8200", kLen), val(3, "E00A8200", kLen)};
// Slots 0 and 1 take X2 of the two saddles, slots 2 and 3 take X1; the pairs are by length, not by
// saddle.
constexpr std::array<FieldBlock, 1> kNp16Blocks{kNp16};
constexpr std::array<std::string_view, 1> kNp16Keys{"B_NP0016"};

// B_NP0017: horn stress without a wear plate.
constexpr std::array<PageField, 13> kNp17{
    txt(kHornText, "W00L50"), txt(kHornNumber, "W00L09"), val(0, "E00A8200", kLen),
    val(1, "E00A8200", kLen), val(2, "E00L2200"),         unit_name(kStress),
    val(3, "E00L0100"),       val(4, "E00L0100"),         val(5, "E00L0100"),
    txt(kMark2, "W00L01"),    val(6, "E00L0100"),         val(7, "E00L0100"),
    val(8, "E00L0100")};
// This page has a field for kMark2 but none for kMark1. That loses nothing: without a wear plate
// horn_formula() gives a blank first mark.
constexpr std::array<FieldBlock, 1> kNp17Blocks{kNp17};
constexpr std::array<std::string_view, 1> kNp17Keys{"B_NP0017"};

// B_NP0018: horn stress with a wear plate.
constexpr std::array<PageField, 14> kNp18{
    txt(kHornText, "W00L62"), txt(kHornNumber, "W00L09"), val(0, "E00A8200", kLen),
    val(1, "E00A8200", kLen), val(2, "E00L2200"),         unit_name(kStress),
    val(3, "E00L0100"),       val(4, "E00L0100"),         val(5, "E00L0100"),
    txt(kMark1, "W00L01"),    txt(kMark2, "W00L01"),      val(6, "E00L0100"),
    val(7, "E00L0100"),       val(8, "E00L0100")};
// Both marks print here: the first is "1" or "r" by the plate thickness, the second is "*" for a
// short vessel and blank for a long one.
constexpr std::array<FieldBlock, 1> kNp18Blocks{kNp18};
constexpr std::array<std::string_view, 1> kNp18Keys{"B_NP0018"};

// B_NP0019: the stiffening ring.
constexpr std::array<PageField, 11> kNp19{
    txt(kShellName, "W00L75"),     txt(kRingName, "W00L75"),    val(0, "E00A0100", kStress48),
    val(1, "E00A0100", kStress48), val(2, "E00A8100", kLen),    val(3, "E00A8100", kLen),
    val(4, "E00A8100", kLen),      val(5, "E00A8200", kLen),    val(6, "E00A8200", kLen),
    val(7, "E00A2000", kArea),     val(8, "E00A2000", kInertia)};
// The first two values take the kStress48 unit; area and inertia have unit keys of their own,
// since neither is a plain length.
constexpr std::array<FieldBlock, 1> kNp19Blocks{kNp19};
constexpr std::array<std::string_view, 1> kNp19Keys{"B_NP0019"};

// B_NP0020: ring stresses.
constexpr std::array<PageField, 10> kNp20{
    unit_name(kStress), val(0, "E00L0100"), val(1, "E00L0100"), val(2, "E00L0100"),
    val(3, "E00L0100"), val(4, "E00L0100"), val(5, "E00L0100"), val(6, "E00L0100"),
    val(7, "E00L0100"), val(8, "E00L0100")};
// Three groups of three: the stresses at the two saddles, then the limit they are held against.
constexpr std::array<FieldBlock, 1> kNp20Blocks{kNp20};
constexpr std::array<std::string_view, 1> kNp20Keys{"B_NP0020"};

// B_NP0021: load and the two stresses beside it.
constexpr std::array<PageField, 4> kNp21{val(0, "E00L4400"), unit_name(kForce), val(1, "E00L0100"),
                                         val(2, "E00L0100")};
// Slot 0 takes the coefficient K11, which has no unit; slots 1 and 2 take the horizontal force at
// the two saddles.
constexpr std::array<FieldBlock, 1> kNp21Blocks{kNp21};
constexpr std::array<std::string_view, 1> kNp21Keys{"B_NP0021"};

// B_NP0013 to B_NP0015: the coefficients.
constexpr std::array<PageField, 8> kNp13{val(0, "E00L4400"), val(1, "E00L4400"), val(2, "E00L4400"),
                                         val(3, "E00L4400"), val(4, "E00L4400"), val(5, "E00L4400"),
                                         val(6, "E00L4400"), val(7, "E00L4400")};
constexpr std::array<PageField, 7> kNp14{val(0, "E00L4400"), val(1, "E00L4400"), val(2, "E00L4400"),
                                         val(3, "E00L8200"), val(4, "E00L8200"), val(5, "E00L4400"),
                                         val(6, "E00L4400")};
constexpr std::array<PageField, 3> kNp15{val(0, "E00L4400"), val(1, "E00L4400"),
                                         val(2, "E00L4400")};
constexpr std::array<FieldBlock, 1> kNp13Blocks{kNp13};
// Slots 3 to 6 print the distance ratios and the K6 values in use again, from the same words as
// B_NP0003, so the two pages agree.
constexpr std::array<FieldBlock, 1> kNp14Blocks{kNp14};
constexpr std::array<FieldBlock, 1> kNp15Blocks{kNp15};
constexpr std::array<std::string_view, 1> kNp13Keys{"B_NP0013"};
constexpr std::array<std::string_view, 1> kNp14Keys{"B_NP0014"};
constexpr std::array<std::string_view, 1> kNp15Keys{"B_NP0015"};

// Builds one page from its blocks in the given order and sends it under its key. All blocks draw
// on the same values by slot number, so a block can be swapped for another without renumbering the
// rest. An empty block list is allowed and sends the page without fields, as the figure pages
// need.
void send_blocks(std::string_view mode, std::string_view key, std::span<const FieldBlock> blocks,
                 const PageValues& v) {
    PageBuilder page;
    for (const FieldBlock& b : blocks) page.add(b, v);
    page.send(mode, key);
}

// The horn formula of VIII-2 4.15.3.5 by the wear plate and L against 8 Rm.
struct HornFormula {
    // The views point at string literals, which last for the whole run, so a HornFormula can be
    // returned and kept freely.
    std::string_view text;
    std::string_view number;
    std::string_view mark1;
    std::string_view mark2;
};

// Picks the equation text, its number and the two marks for the stress symbol from three tests:
// wear plate or none, plate thickness against twice the shell, and vessel length. It names the
// equation and computes no stress; the printed stresses come from the result words, so these tests
// must match the ones the calculation used.
HornFormula horn_formula() {
    // A length equal to the limit counts as long: with a limit of 8000, a vessel of 8000 takes the
    // formula without the star and one of 7999 takes the starred one with L in it.
    const bool long_vessel = dw(d2s::TANGENT_LENGTH) >= dw(d2s::EIGHT_RM);
    // The same test as `wear` in the report function. The two must stay alike, or the formula
    // would not match the page and stresses it is printed with.
    if (!(dw(d2s::WEAR_PLATE_THICKNESS) > 0))
        return long_vessel ? HornFormula{"sigma7 = -Q/(4*t*(b+x1+x2))-3*K7*Q/(2*t**2)", "(4.15.24)",
                                         " ", " "}
                           : HornFormula{"sigma7* = -Q/(4*t*(b+x1+x2))-12*K7*Q*Rm/(L*t**2)",
                                         "(4.15.25)", " ", "*"};
    // Strictly more than twice the shell: for a shell of 10, a plate of 20 still acts together
    // with the shell (t+Eta*tr, mark "r"), while a plate of 21 leaves t alone in the formula (mark
    // "1").
    const bool thick = dw(d2s::WEAR_PLATE_THICKNESS) > 2.0f * dw(d2s::SHELL_THICKNESS);
    if (long_vessel)
        return thick ? HornFormula{"sigma7,1 = -Q/(4*t*(b+x1+x2))-3*K7,1*Q/(2*t**2)", "(4.15.30)",
                                   "1", " "}
                     : HornFormula{"sigma7,r = -Q/(4*(t+Eta*tr)*b1m)-3*K7*Q/(2*(t+Eta*tr)**2)",
                                   "(4.15.27)", "r", " "};
    // The short vessel forms: the bending term is 12*K7*Q*Rm/(L*t**2) instead of 3*K7*Q/(2*t**2).
    // At L = 8 Rm both give 1.5*K7*Q/t**2, so the stress does not jump at the limit.
    return thick ? HornFormula{"sigma7,1* = -Q/(4*t*(b+x1+x2))-12*K7,1*Q*Rm/(L*t**2)", "(4.15.31)",
                               "1", "*"}
                 : HornFormula{"sigma7,r* = -Q/(4*(t+Eta*tr)*b1m)-12*K7*Q*Rm/(L*(t+Eta*tr)**2)",
                               "(4.15.28)", "r", "*"};
}

}  // namespace

// The tables pair page keys with field blocks for use outside the report function, which sends the
// blocks directly. A change to a block reaches both, but a block chosen at run time has to be
// looked after in both places.
const PageTable kD2SaddleGeometryTable{kNp1Keys, kNp1Blocks};
const PageTable kD2SaddleMomentsTable{kNp2Keys, kNp2Blocks};
const PageTable kD2SaddleRatiosTable{kNp3Keys, kNp3Blocks};
// Three keys share one table because none of the figures has a field; one report sends one of the
// three.
const PageTable kD2SaddleFigureTable{kFigureKeys, {}};
const PageTable kD2SaddleLongitudinalTable{kNp7Keys, kNp7Blocks};
const PageTable kD2SaddleRingShearTable{kNp8Keys, kNp8Blocks};
const PageTable kD2SaddleShearTable{kNp9Keys, kNp9Blocks};
// Lists the number forms of the blocks; the dash form is put in by the report alone.
const PageTable kD2SaddleHeadShearTable{kNp10Keys, kNp10Blocks};
const PageTable kD2SaddleHeadTable{kNp11Keys, kNp11Blocks};
const PageTable kD2SaddleMidMomentTable{kNp12Keys, kNp12Blocks};
const PageTable kD2SaddleLengthsTable{kNp16Keys, kNp16Blocks};
const PageTable kD2SaddleHornTable{kNp17Keys, kNp17Blocks};
const PageTable kD2SaddleHornWearTable{kNp18Keys, kNp18Blocks};
const PageTable kD2SaddleRingTable{kNp19Keys, kNp19Blocks};
const PageTable kD2SaddleRingStressTable{kNp20Keys, kNp20Blocks};
const PageTable kD2SaddleLoadTable{kNp21Keys, kNp21Blocks};
const PageTable kD2SaddleCoefficients1Table{kNp13Keys, kNp13Blocks};
const PageTable kD2SaddleCoefficients2Table{kNp14Keys, kNp14Blocks};
const PageTable kD2SaddleCoefficients3Table{kNp15Keys, kNp15Blocks};

void B_SADDLE_REPORT_D2(std::string_view mode) {
    // The check stores its unit system when it runs; without it the results
    // hold nothing to print.
    if (engine().div2_saddle.flag <= 0) {
        // This one page takes the place of the whole report.
        send_not_calculated_page(mode, FixedText<24>(BVOS_ENTRY(6, 47)),
                                 "Division 2 saddle check: not calculated");
        // Leaving here keeps the result words from being read when the check has not run.
        return;
    }
    // Divisor for the moments on B_NP0002 and B_NP0012: with a flag above 1, a moment of 52300000
    // prints as 52300; with flag 1 it prints as stored. Forces and stresses are not divided.
    const float d = engine().div2_saddle.flag > 1 ? 1000.0f : 1.0f;
    // The option is stored as a float and cut to a whole number so that it can be compared
    // exactly. Below 2 the report prints the horn stress, at 2 the stiffening rings, and above 2
    // neither.
    const int64_t ring_case = trunc_to_int64(dw(d2s::RING_OPTION));
    // Selects the middle block of the first page as well as the page, fields and values of the
    // horn stress.
    const bool wear = dw(d2s::WEAR_PLATE_THICKNESS) > 0;
    // A saddle is away from the head when A/Rm is strictly above 0.5: with Rm = 1000, A = 500
    // still counts as near and A = 501 as away.
    const bool away1 = dw(d2s::DISTANCE_RATIO) > 0.5f, away2 = dw(d2s::DISTANCE_RATIO + 1) > 0.5f;

    // Geometry, materials and coefficients.
    const std::string class_text =
        bvos_text(1, 116 + static_cast<int>(std::lround(X(1998)))).substr(0, 4);
    // The order of this list is the slot numbering of the three kNp1 blocks, 0 for the shell
    // thickness up to 25 for the wear plate angle. A value put in the middle would shift all the
    // later fields.
    PageValues g = words({dw(d2s::SHELL_THICKNESS),
                          dw(d2s::MEAN_RADIUS),
                          dw(d2s::TANGENT_LENGTH),
                          dw(d2s::SADDLE_WIDTH),
                          dw(d2s::SHELL_ALLOWABLE),
                          dw(d2s::JOINT_EFFICIENCY),
                          dw(d2s::WEAR_PLATE_ALLOWABLE_COPY),
                          dw(d2s::ETA),
                          dw(d2s::WEAR_PLATE_THICKNESS),
                          dw(d2s::WEAR_PLATE_WIDTH),
                          dw(d2s::K1),
                          dw(d2s::K1_STAR),
                          dw(d2s::K2),
                          dw(d2s::K3),
                          dw(d2s::K4),
                          dw(d2s::K5),
                          dw(d2s::K6),
                          dw(d2s::K7),
                          dw(d2s::K8),
                          dw(d2s::K9),
                          dw(d2s::KC),
                          dw(d2s::SHELL_MODULUS),
                          dw(d2s::BOTTOM_K),
                          dw(d2s::WEAR_PLATE_REACH),
                          dw(d2s::CONTACT_ANGLE),
                          dw(d2s::WEAR_PLATE_ANGLE)});
    // The class is the first four characters of text 116 plus the rounded X(1998), so X(1998) = 1
    // takes text 117. A shorter text stays whole, as substr clips at the end.
    g.text[kClassText] = class_text;
    // Only the middle block depends on the wear plate. The slots for thickness and width are
    // filled in both cases, but kNp1NoWear does not read them.
    const std::array<FieldBlock, 3> np1{
        kNp1Head, wear ? FieldBlock{kNp1Wear} : FieldBlock{kNp1NoWear}, kNp1Tail};
    send_blocks(mode, "B_NP0001", np1, g);
    // The moments are divided by d here, before they enter the slots.
    send_blocks(mode, "B_NP0002", kNp2Blocks,
                words({dw(d2s::SADDLE_LOAD), dw(d2s::SADDLE_LOAD + 1), dw(d2s::SADDLE_DISTANCE),
                       dw(d2s::SADDLE_DISTANCE + 1), dw(d2s::HEAD_DEPTH_FIRST),
                       dw(d2s::HEAD_DEPTH_FIRST + 1), dw(d2s::MOMENT_SADDLE) / d,
                       dw(d2s::MOMENT_SADDLE + 1) / d, dw(d2s::MOMENT_MID) / d,
                       dw(d2s::MOMENT_MID + 1) / d}));
    send_blocks(mode, "B_NP0003", kNp3Blocks,
                words({dw(d2s::SHEAR_FORCE), dw(d2s::SHEAR_FORCE + 1), dw(d2s::DISTANCE_RATIO),
                       dw(d2s::DISTANCE_RATIO + 1), dw(d2s::K6_USED), dw(d2s::K6_USED + 1)}));

    // The figure of the saddle arrangement and the shear page that goes with it.
    std::string_view figure = "B_NP0006";
    // Rings are tested first and win over any distance. Without rings, two near saddles give
    // B_NP0004 and two away give B_NP0005; ratios of 0.3 and 0.8 fit neither test and keep the
    // preset B_NP0006.
    if (ring_case == 2 || (!away1 && !away2))
        figure = "B_NP0004";
    else if (away1 && away2)
        figure = "B_NP0005";
    // A figure has no fields, so it goes out with no blocks and empty values.
    send_blocks(mode, figure, {}, PageValues{});

    // Each stress beside the limits it is checked against: the shell's
    // allowable S (word 116) and, when compressive, Sc (word 114).
    // The vessel not under internal pressure: the compressive side of
    // each section against Sc.
    const Div2UnpressurizedCase& u = engine().div2_saddle.unpressurized;
    // S and Sc are repeated after each pair of stresses because each field reads its own slot.
    // From slot 17 on come the stresses of the case without internal pressure, where Sc is the one
    // limit.
    PageValues longitudinal = words({dw(d2s::PRESSURE_STRESS),
                                     dw(d2s::BEND_MID_TOP),
                                     dw(d2s::BEND_MID_TOP + 1),
                                     dw(d2s::SHELL_ALLOWABLE),
                                     dw(d2s::COMPRESSIVE_ALLOWABLE),
                                     dw(d2s::BEND_MID_BOTTOM),
                                     dw(d2s::BEND_MID_BOTTOM + 1),
                                     dw(d2s::SHELL_ALLOWABLE),
                                     dw(d2s::COMPRESSIVE_ALLOWABLE),
                                     dw(d2s::BEND_SADDLE_3),
                                     dw(d2s::BEND_SADDLE_3 + 1),
                                     dw(d2s::SHELL_ALLOWABLE),
                                     dw(d2s::COMPRESSIVE_ALLOWABLE),
                                     dw(d2s::BEND_SADDLE_4),
                                     dw(d2s::BEND_SADDLE_4 + 1),
                                     dw(d2s::SHELL_ALLOWABLE),
                                     dw(d2s::COMPRESSIVE_ALLOWABLE),
                                     u.external_stress,
                                     u.mid_top[0],
                                     u.mid_top[1],
                                     dw(d2s::COMPRESSIVE_ALLOWABLE),
                                     u.saddle_bottom[0],
                                     u.saddle_bottom[1],
                                     dw(d2s::COMPRESSIVE_ALLOWABLE)});
    // Compression is negative here, so the limit handed over is -Sc, while the page prints Sc
    // itself as positive: for Sc = 80 the stresses are compared with -80. One verdict covers both
    // saddles.
    longitudinal.text[kVerdictMid] = saddle::verdict(
        u.mid_top[0], u.mid_top[1], -dw(d2s::COMPRESSIVE_ALLOWABLE), saddle::Check::Below);
    // The same comparison for the bottom at the saddles, again with the negative limit.
    longitudinal.text[kVerdictBottom] =
        saddle::verdict(u.saddle_bottom[0], u.saddle_bottom[1], -dw(d2s::COMPRESSIVE_ALLOWABLE),
                        saddle::Check::Below);
    send_blocks(mode, "B_NP0007", kNp7Blocks, longitudinal);
    // Rings come before distance, as in the choice of the figure; the two chains must keep the
    // same order so that figure and shear page belong together.
    if (ring_case == 2) {
        send_blocks(
            mode, "B_NP0008", kNp8Blocks,
            words({dw(d2s::SHEAR_RINGS), dw(d2s::SHEAR_RINGS + 1), dw(d2s::SHEAR_ALLOWABLE)}));
    } else if (away1 && away2) {
        send_blocks(
            mode, "B_NP0009", kNp9Blocks,
            words({dw(d2s::SHEAR_AWAY), dw(d2s::SHEAR_AWAY + 1), dw(d2s::SHEAR_ALLOWABLE)}));
    } else {
        // Reached when at least one saddle is near its head and there are no rings, so it serves
        // both B_NP0004 and B_NP0006. It is the one shear page that also carries the shear in the
        // head.
        const PageValues v = words({dw(d2s::SHEAR_HEAD_STIFF), dw(d2s::SHEAR_HEAD_STIFF + 1),
                                    dw(d2s::SHEAR_ALLOWABLE), dw(d2s::HEAD_SHEAR),
                                    dw(d2s::HEAD_SHEAR + 1), dw(d2s::HEAD_SHEAR_ALLOWABLE)});
        // Each head value falls back to the centred dash by itself: head shears of 12.5 and 0
        // print as a number and a dash. The block order must stay first saddle, second saddle,
        // allowable.
        const std::array<FieldBlock, 4> np10{
            kNp10Head, dw(d2s::HEAD_SHEAR) > 0 ? FieldBlock{kNp10a} : kCDash,
            dw(d2s::HEAD_SHEAR + 1) > 0 ? FieldBlock{kNp10b} : kCDash,
            dw(d2s::HEAD_SHEAR_ALLOWABLE) > 0 ? FieldBlock{kNp10c} : kCDash};
        send_blocks(mode, "B_NP0010", np10, v);
    }

    // Head stress, 4.15.17 or 4.15.18 by the head type.
    std::string_view head_text, head_number;
    // With both stresses exactly zero the texts stay empty and the head page is left out.
    if (dw(d2s::HEAD_STRESS) != 0 || dw(d2s::HEAD_STRESS + 1) != 0) {
        // The head type is a small whole number held in a float, so comparing it with == is exact.
        // Any type other than 2 or 3 also leaves the texts empty.
        if (dw(d2s::HEAD_TYPE) == 2) {
            // The pressure term has the extra factor Ri/h2 here: with Ri = 1000 and h2 = 500 it is
            // twice that of the other formula, and with Ri = h2 the two are equal.
            head_text = "K4*Q/(Rm*th)+(P*Ri/(2*th))*(Ri/h2)";
            head_number = "(4.15.18)";
        } else if (dw(d2s::HEAD_TYPE) == 3) {
            head_text = "K4*Q/(Rm*th)+P*Ri/(2*th)";
            head_number = "(4.15.17)";
        }
    }
    // The empty text is the sign that no head formula applies, either by the stresses or by the
    // head type.
    if (!head_text.empty()) {
        PageValues v =
            words({dw(d2s::HEAD_STRESS), dw(d2s::HEAD_STRESS + 1), dw(d2s::HEAD_ALLOWABLE)});
        v.text[kHeadText] = head_text;
        v.text[kHeadNumber] = head_number;
        // A negative stress passes the test against zero above but prints as a dash here, since
        // the block asks for a value greater than zero.
        const std::array<FieldBlock, 4> np11{
            kNp11Head, dw(d2s::HEAD_STRESS) > 0 ? FieldBlock{kNp11a} : kCDash,
            dw(d2s::HEAD_STRESS + 1) > 0 ? FieldBlock{kNp11b} : kCDash,
            dw(d2s::HEAD_ALLOWABLE) > 0 ? FieldBlock{kNp11c} : kCDash};
        send_blocks(mode, "B_NP0011", np11, v);
    }
    // The horn moments take the same divisor as those at the saddles and at mid-span, so the
    // moment unit means the same on both pages.
    send_blocks(mode, "B_NP0012", kNp12Blocks,
                words({dw(d2s::HORN_MOMENT_K6) / d, dw(d2s::HORN_MOMENT_K6 + 1) / d}));
    send_blocks(mode, "B_NP0016", kNp16Blocks,
                words({dw(d2s::X2), dw(d2s::X2 + 1), dw(d2s::X1), dw(d2s::X1 + 1)}));

    // Horn stress, or the stiffening ring. The horn stress is held against
    // 1.25 S with a wear plate as without one (VIII-2 4.15.3.5); the
    // compression at the bottom against the allowable its check took, S or
    // the wear plate's allowable when that is lower.
    const HornFormula horn = horn_formula();
    if (ring_case < 2) {
        // The two lists differ in slots 3 and 4 alone, the compression at the bottom with or
        // without the plate. Keeping the other slots equal lets both pages share one numbering.
        PageValues v = wear ? words({dw(d2s::TANGENT_LENGTH), dw(d2s::MEAN_RADIUS),
                                     dw(d2s::EIGHT_RM), dw(d2s::BOTTOM_WEAR),
                                     dw(d2s::BOTTOM_WEAR + 1), dw(d2s::COMPRESSION_ALLOWABLE),
                                     dw(d2s::HORN), dw(d2s::HORN + 1), dw(d2s::HORN_ALLOWABLE)})
                            : words({dw(d2s::TANGENT_LENGTH), dw(d2s::MEAN_RADIUS),
                                     dw(d2s::EIGHT_RM), dw(d2s::BOTTOM_PLAIN),
                                     dw(d2s::BOTTOM_PLAIN + 1), dw(d2s::COMPRESSION_ALLOWABLE),
                                     dw(d2s::HORN), dw(d2s::HORN + 1), dw(d2s::HORN_ALLOWABLE)});
        // Both marks are set for either page; the page without a wear plate simply has no field
        // for the first.
        v.text[kHornText] = horn.text;
        v.text[kHornNumber] = horn.number;
        v.text[kMark1] = horn.mark1;
        v.text[kMark2] = horn.mark2;
        // Key and blocks follow the same `wear` as the values above; changing one without the
        // others would print stresses under the wrong formula.
        send_blocks(mode, wear ? "B_NP0018" : "B_NP0017", wear ? kNp18Blocks : kNp17Blocks, v);
    } else if (ring_case == 2) {
        const std::string shell = saddle::material_name(dw(d2s::SHELL_MATERIAL));
        const std::string ring = saddle::material_name(dw(d2s::RING_MATERIAL));
        PageValues v =
            words({dw(d2s::RING_ALLOWABLE), dw(d2s::SHELL_ALLOWABLE), dw(d2s::RING_EFFECTIVE_WIDTH),
                   dw(d2s::RING_THICKNESS), dw(d2s::RING_HEIGHT), dw(d2s::RING_C1),
                   dw(d2s::RING_C2), dw(d2s::RING_AREA_USED), dw(d2s::RING_INERTIA)});
        v.text[kShellName] = shell;
        v.text[kRingName] = ring;
        send_blocks(mode, "B_NP0019", kNp19Blocks, v);
        // The two ring limits are worked out here: 1.25 times the shell allowable for Sd+Sbi and
        // 1.25 times the ring allowable for Sd-Sbo, so an allowable of 138 prints as 172.5. The
        // compression at the bottom is shown against its allowable without that factor.
        send_blocks(
            mode, "B_NP0020", kNp20Blocks,
            words({dw(d2s::BOTTOM_RINGS), dw(d2s::BOTTOM_RINGS + 1), dw(d2s::COMPRESSION_ALLOWABLE),
                   dw(d2s::RING_SD_PLUS_SBI), dw(d2s::RING_SD_PLUS_SBI + 1),
                   1.25f * dw(d2s::SHELL_ALLOWABLE), dw(d2s::RING_SD_MINUS_SBO),
                   dw(d2s::RING_SD_MINUS_SBO + 1), 1.25f * dw(d2s::RING_ALLOWABLE)}));
    }
    // From here on the pages go out for every ring option.
    send_blocks(mode, "B_NP0021", kNp21Blocks,
                words({dw(d2s::K11), dw(d2s::HORIZONTAL_FORCE), dw(d2s::HORIZONTAL_FORCE + 1)}));
    // K1 to K3 come from the same words as on B_NP0001, so the closing pages show the values the
    // first page listed.
    send_blocks(mode, "B_NP0013", kNp13Blocks,
                words({dw(d2s::THETA), dw(d2s::DELTA), dw(d2s::ALPHA), dw(d2s::BETA), dw(d2s::K1),
                       dw(d2s::K1_STAR), dw(d2s::K2), dw(d2s::K3)}));
    // K6 stands beside the K6 values in use for each saddle, with the distance ratios between
    // them.
    send_blocks(mode, "B_NP0014", kNp14Blocks,
                words({dw(d2s::K4), dw(d2s::K5), dw(d2s::K6), dw(d2s::DISTANCE_RATIO),
                       dw(d2s::DISTANCE_RATIO + 1), dw(d2s::K6_USED), dw(d2s::K6_USED + 1)}));
    send_blocks(mode, "B_NP0015", kNp15Blocks, words({dw(d2s::K7), dw(d2s::K8), dw(d2s::K9)}));
}

}  // namespace hx
