/*
 * Lays out and sends the report pages of the combined load and buckling check. The calculation
 * itself is done beforehand: B_BUCKLING_REPORT reads its results from engine().design_loads,
 * copies them into the numbered slots of PageValues and sends them through the constant tables
 * defined here. A table entry finds its value by slot number alone, so the order of a value list
 * and the entries of its table must be changed together. Pages of eight combinations go through
 * send_rows, which fills one row at a time. buckling_equations supplies the formula texts printed
 * beside the results.
 */
#include "reports/pressure/buckling_report.h"

#include <array>
#include <cmath>
#include <string>

#include "data/access.h"
#include "data/engine_state.h"
#include "util/vocabulary.h"

namespace hx {

namespace {

using F = PageField;
// kStress is used with the unit field D00L48 beside it, while kRowStress stands without a unit
// field.
constexpr std::string_view kLen = "E00A8200", kStress = "E00A0200", kRatio = "E00L4400";
constexpr std::string_view kRowStress = "E00L0200";

// B_NP0047: geometry.
constexpr std::array<F, 9> kGeometry{txt(0, "W00L24"),
                                     txt(1, "W00L33"),
                                     val(0, kLen, "D00L01"),
                                     val(1, kLen, "D00L01"),
                                     val(2, kLen, "D00L01"),
                                     val(3, kLen, "D00L01"),
                                     val(4, "E00A3300", "D00L01"),
                                     val(5, "E00L3300"),
                                     val(6, "E00L2200")};
// B_NP0048: pressures and the loads used.
constexpr std::array<F, 8> kLoads{val(0, "E00A2400", "D00L48"), val(1, "E00A2400", "D00L48"),
                                  val(2, "E00A0000", "D00L55"), val(3, "E00A0000", "D00L55"),
                                  val(4, "E00A0000", "D00L32"), val(5, "E00A0000", "D00L32"),
                                  val(6, "E00A0000", "D00L55"), val(7, "E00A0000", "D00L55")};
// B_NP0049: the combinations of one column.
constexpr std::array<F, 7> kCombinationHead{
    txt(0, "W00L60"),    unit_name("D00L43"), unit_name("D00L55"), unit_name("D00L32"),
    unit_name("D00L32"), unit_name("D00L55"), unit_name("D00L48")};
// The six columns follow the order of the six unit names in kCombinationHead, so a column moved
// here must be moved there too.
constexpr std::array<F, 6> kCombinationRow{val(0, "E00L2400"), val(1, "E00L0000"),
                                           val(2, "E00L0000"), val(3, "E00L0000"),
                                           val(4, "E00L0000"), val(5, kRowStress)};
// B_NP0050: membrane, principal and equivalent stresses of one column.
constexpr std::array<F, 2> kTitleUnit{txt(0, "W00L60"), unit_name("D00L48")};
// Seven numbers and a mark: slot 7 holds the allowable, which is not printed here but compared
// with slot 6. At 150 against 140 the mark is "*", at 140 against 140 a blank.
constexpr std::array<F, 8> kStressRow{val(0, kRowStress), val(1, kRowStress), val(2, kRowStress),
                                      val(3, kRowStress), val(4, kRowStress), val(5, kRowStress),
                                      val(6, kRowStress), mark_over(6, 7)};
// Slot 1 of the head values, since send_rows fills the tail from the same set as the head.
constexpr std::array<F, 1> kOverText{txt(1, "W00L60")};
// B_NP0051: running maxima and the governing combination.
constexpr std::array<F, 1> kMarkRow{val(0, "E00L0000")};
// The same slot order as kStressRow, but the allowable in slot 7 is printed here as a number.
constexpr std::array<F, 8> kGoverning{val(0, kRowStress), val(1, kRowStress), val(2, kRowStress),
                                      val(3, kRowStress), val(4, kRowStress), val(5, kRowStress),
                                      val(6, kRowStress), val(7, kRowStress)};
// B_NP0073: section properties.
constexpr std::array<F, 6> kSection{val(0, "E00A2200", "D00L03"), val(1, "E00A2200", "D00L06"),
                                    val(2, "E00A0000", "D00L48"), val(3, "E00A0000", "D00L48"),
                                    val(4, kLen, "D00L01"),       val(5, "E00L3300")};
// B_NP0074: bending, axial and shear stresses of the external column.
constexpr std::array<F, 3> kMemberRow{val(0, kRowStress), val(1, kRowStress), val(2, kRowStress)};
// B_NP0075: axial compression.
constexpr std::array<F, 13> kAxial{val(0, kLen, "D00L01"),
                                   val(1, kLen, "D00L01"),
                                   val(2, kRowStress),
                                   val(3, kStress, "D00L48"),
                                   val(4, "E00A2400", "D00L48"),
                                   txt(0, "W00L24"),
                                   val(5, kStress, "D00L48"),
                                   txt(1, "W00L08"),
                                   val(6, kStress, "D00L48"),
                                   val(7, kStress, "D00L48"),
                                   txt(2, "W00L27"),
                                   val(8, kRatio),
                                   txt(3, "W00L08")};
// B_NP0076: column buckling and bending.
constexpr std::array<F, 12> kColumn{
    txt(0, "W00L15"), val(0, kRatio),   txt(1, "W00L08"),          val(1, kRatio),
    val(2, kRatio),   txt(2, "W00L32"), val(3, kStress, "D00L48"), txt(3, "W00L08"),
    val(4, kRatio),   txt(4, "W00L24"), val(5, kStress, "D00L48"), txt(5, "W00L08")};
// B_NP0077: shear.
constexpr std::array<F, 13> kShear{val(0, kStress, "D00L48"),
                                   val(1, kStress, "D00L48"),
                                   val(2, kRatio),
                                   txt(0, "W00L34"),
                                   val(3, kRatio),
                                   txt(1, "W00L08"),
                                   txt(2, "W00L24"),
                                   val(4, kRatio),
                                   txt(3, "W00L08"),
                                   val(5, kRatio),
                                   txt(4, "W00L17"),
                                   val(6, kRatio),
                                   txt(5, "W00L08")};
constexpr std::array<F, 1> kC1{val(0, kRatio)};
// B_NP0080: axial and bending with hoop compression.
constexpr std::array<F, 1> kUnit{unit_name("D00L48")};
// Two groups share the row: slots 0 to 3 for axial compression, slots 4 to 7 for bending, with the
// ratios in slots 2, 5 and 6.
constexpr std::array<F, 8> kAxialHoopRow{val(0, kRowStress), val(1, kRowStress), val(2, kRatio),
                                         val(3, kRowStress), val(4, kRowStress), val(5, kRatio),
                                         val(6, kRatio),     val(7, kRowStress)};
constexpr std::array<F, 2> kAmplification{val(0, kRatio), val(1, kStress, "D00L48")};
// B_NP0083: shear with hoop compression and the ratios with it.
constexpr std::array<F, 8> kShearHoopRow{val(0, kRowStress), val(1, kRatio), val(2, kRowStress),
                                         val(3, kRatio),     val(4, kRatio), val(5, kRatio),
                                         val(6, kRatio),     val(7, kRatio)};
// B_NP0085: the ratios without hoop compression.
constexpr std::array<F, 5> kPlainRatioRow{val(0, kRatio), val(1, kRatio), val(2, kRatio),
                                          val(3, kRatio), val(4, kRatio)};
// B_NP0086: shape tolerance.
constexpr std::array<F, 14> kTolerance{val(0, kLen, "D00L01"),    val(1, kLen, "D00L01"),
                                       val(2, kLen, "D00L01"),    val(3, kStress, "D00L48"),
                                       val(4, kStress, "D00L48"), val(5, kStress, "D00L48"),
                                       val(6, kLen, "D00L01"),    val(7, kLen, "D00L01"),
                                       val(8, kLen, "D00L01"),    val(9, kRatio),
                                       val(10, kRatio),           val(11, kRatio),
                                       val(12, kLen, "D00L01"),   val(13, kLen, "D00L01")};
// B_NP0087: the allowables and the governing ones with hoop compression.
constexpr std::array<F, 10> kSummary{val(0, kStress, "D00L48"),
                                     val(1, kStress, "D00L48"),
                                     val(2, kStress, "D00L48"),
                                     val(3, kStress, "D00L48"),
                                     val(4, kStress, "D00L48"),
                                     val(5, kStress, "D00L48", FieldRule::NonZero),
                                     val(6, kStress, "D00L48", FieldRule::NonZero),
                                     val(7, kStress, "D00L48", FieldRule::NonZero),
                                     val(8, kStress, "D00L48", FieldRule::NonZero),
                                     val(9, kStress, "D00L48", FieldRule::NonZero)};
// B_NP0088: the five allowables with hoop compression per combination.
constexpr std::array<F, 5> kAllowableRow{val(0, kRowStress), val(1, kRowStress), val(2, kRowStress),
                                         val(3, kRowStress), val(4, kRowStress)};

// A PageTable holds views, not copies, so even a single block needs a named array that lives as
// long as the table.
constexpr std::array<FieldBlock, 1> kGeometryBlocks{kGeometry}, kLoadsBlocks{kLoads},
    kCombinationBlocks{kCombinationHead}, kTitleBlocks{kTitleUnit}, kOverBlocks{kOverText},
    kGoverningBlocks{kGoverning}, kSectionBlocks{kSection}, kAxialBlocks{kAxial},
    kColumnBlocks{kColumn}, kShearBlocks{kShear}, kC1Blocks{kC1}, kUnitBlocks{kUnit},
    kAmplificationBlocks{kAmplification}, kToleranceBlocks{kTolerance}, kSummaryBlocks{kSummary};
// The page keys; send_rows sends under the first key of its table, so a table used with it must
// list its page there.
constexpr std::array<std::string_view, 1> k47{"B_NP0047"}, k48{"B_NP0048"}, k49{"B_NP0049"},
    k50{"B_NP0050"}, k51{"B_NP0051"}, k73{"B_NP0073"}, k74{"B_NP0074"}, k75{"B_NP0075"},
    k76{"B_NP0076"}, k77{"B_NP0077"}, k78{"B_NP0078"}, k80{"B_NP0080"}, k82{"B_NP0082"},
    k83{"B_NP0083"}, k85{"B_NP0085"}, k86{"B_NP0086"}, k87{"B_NP0087"}, k88{"B_NP0088"};
// Three pages of fixed text that share one layout without fields.
constexpr std::array<std::string_view, 3> kTextKeys{"B_NP0079", "B_NP0081", "B_NP0084"};

// The number of load combinations. It sets the rows of the tables and the bound of the loops that
// index the result arrays with 0 to 7, so the arrays and the authored forms must agree with it.
constexpr int kRows = 8;

}  // namespace

const PageTable kBucklingGeometryTable{k47, kGeometryBlocks};
const PageTable kBucklingLoadsTable{k48, kLoadsBlocks};
// 7 head fields and 8 rows of 6 make 55 form fields.
const PageTable kBucklingCombinationTable{k49, kCombinationBlocks, kCombinationRow, kRows};
const PageTable kBucklingStressTable{k50, kTitleBlocks, kStressRow, kRows, kOverBlocks};
// The eight marks come first and the governing stresses follow as the tail: 8 and 8, 16 fields.
// The report builds this page itself, since a row without a mark needs a blank in place of a
// number.
const PageTable kBucklingGoverningTable{k51, {}, kMarkRow, kRows, kGoverningBlocks};
const PageTable kBucklingSectionTable{k73, kSectionBlocks};
const PageTable kBucklingMemberStressTable{k74, kTitleBlocks, kMemberRow, kRows};
const PageTable kBucklingAxialTable{k75, kAxialBlocks};
const PageTable kBucklingColumnTable{k76, kColumnBlocks};
const PageTable kBucklingShearTable{k77, kShearBlocks};
const PageTable kBucklingC1Table{k78, kC1Blocks};
// With no head and no rows the page sends just the end of the line; the form supplies its text.
const PageTable kBucklingTextTable{kTextKeys, {}};
const PageTable kBucklingAxialHoopTable{k80, kUnitBlocks, kAxialHoopRow, kRows};
const PageTable kBucklingAmplificationTable{k82, kAmplificationBlocks};
const PageTable kBucklingShearHoopTable{k83, kUnitBlocks, kShearHoopRow, kRows};
const PageTable kBucklingPlainRatioTable{k85, kUnitBlocks, kPlainRatioRow, kRows};
const PageTable kBucklingToleranceTable{k86, kToleranceBlocks};
const PageTable kBucklingSummaryTable{k87, kSummaryBlocks};
const PageTable kBucklingGoverningAllowablesTable{k88, kUnitBlocks, kAllowableRow, kRows};

// Picks the formula text and equation number that belong to the range of the inputs; it computes
// no stress. The caller passes d.Fve_over_Sy as r. The bounds here choose what the report claims
// was used, so they must stay the same as those of the calculation that filled design_loads.
BucklingEquations buckling_equations(float x, float Mx, float lc, float slenderness, float gamma,
                                     float r) {
    // Starts with empty texts: a value outside the ranges below keeps them, and or_blank later
    // turns them into blanks.
    BucklingEquations e{};
    // The formulas meet at the bounds: at 135 the second gives 466/466 = 1, and at 600 it gives
    // 466/931, about 0.5, as the third does. Above 2000 the entry stays empty.
    if (x <= 135)
        e.Fxa1 = {"Sy/FS", "(4.4.62)"};
    else if (x < 600)
        e.Fxa1 = {"466*Sy/(FS*(331+(Do/t)))", "(4.4.63)"};
    else if (x <= 2000)
        e.Fxa1 = {"0.5*Sy/FS", "(4.4.64)"};
    // At 1247 both forms agree, 409/(389+1247) = 0.25, so which side takes the bound does not
    // matter to the value. Above 2000 there is no text.
    if (x < 1247)
        e.Cx = {"min(409*c/(389+(Do/t)),0.9)", "(4.4.67)"};
    else if (x <= 2000)
        e.Cx = {"0.25*c", "(4.4.68)"};
    // These three ranges leave no gap, so cbar has a text for every Mx. At 1.5 the second form
    // gives 3.13/1.186, about 2.64, as the first does.
    if (Mx <= 1.5f)
        e.cbar = {"2.64", "(4.4.69)"};
    else if (Mx < 15)
        e.cbar = {"3.13/(Mx**0.42)", "(4.4.70)"};
    else
        e.cbar = {"1.0", "(4.4.71)"};
    // With lc at 0.15 or less, or slenderness of 200 or more, neither formula applies and both
    // fields print blank. At lc 1.147 both forms give about 0.669 times Fxa.
    if (lc > 0.15f && slenderness < 200)
        e.Fca = lc < 1.147f ? BucklingEquation{"Fxa*(1-0.74*(lambdac-0.15))**0.3", "(4.4.72)"}
                            : BucklingEquation{"0.88*Fxa/lambdac**2", "(4.4.73)"};
    // The bound 135 belongs to the first case, unlike for Fxa1, where it belongs to the lower
    // range. Below 100 gamma decides: at 0.11 the second form gives 1.4-2.9*0.11 = 1.081, the same
    // as the first. Above 2000 the entry stays empty.
    if (x >= 135 && x <= 2000)
        e.Fba = {"Fxa", "(4.4.74)"};
    else if (x >= 100 && x < 135)
        e.Fba = {"466*Sy/(FS*(331+(Do/t)))", "(4.4.75)"};
    else if (x < 100)
        e.Fba = gamma >= 0.11f ? BucklingEquation{"1.081*Sy/FS", "(4.4.76)"}
                               : BucklingEquation{"Sy*(1.4-2.9*gamma)/FS", "(4.4.77)"};
    // The third bound moves with x: for x = 100 it is 434.7, so Mx = 300 takes 4.4.83 and Mx = 500
    // takes 4.4.84. The test against 26 comes first, so for a very small x, where 4.347*x is below
    // 26, the third case cannot occur.
    if (Mx <= 1.5f)
        e.Cv = {"4.454", "(4.4.81)"};
    else if (Mx < 26)
        e.Cv = {"(9.64/Mx**2)*(1+0.0239*Mx**3)**0.5", "(4.4.82)"};
    else if (Mx < 4.347f * x)
        e.Cv = {"1.492/(Mx**0.5)", "(4.4.83)"};
    else
        e.Cv = {"0.716*(t/D_o)**0.5", "(4.4.84)"};
    // At 500 the second form gives 1.389-0.218*2.699, about 0.8. There is no upper limit here, so
    // alpha_v has a text even where Fxa1 has none.
    e.alpha_v = x <= 500 ? BucklingEquation{"0.8", "(4.4.85)"}
                         : BucklingEquation{"1.389-0.218*LOG10(D_o/t)", "(4.4.86)"};
    // r is Fve/Sy while the texts use its inverse: at r = 1.7 both the second and the third form
    // give 0.353.
    if (r <= 0.48f)
        e.eta_v = {"1.0", "(4.4.87)"};
    else if (r < 1.7f)
        e.eta_v = {"0.43*(Sy/Fve)+0.1", "(4.4.88)"};
    else
        e.eta_v = {"0.6*(Sy/Fve)", "(4.4.89)"};
    return e;
}

namespace {

// The blank is a literal with static storage, so the returned view stays valid; otherwise the view
// is that of the argument.
std::string_view or_blank(std::string_view s) {
    return s.empty() ? std::string_view(" ") : s;
}

// A page of eight rows, each filled by `row`, between a head and a tail.
template <typename Row>
void send_rows(std::string_view mode, const PageTable& t, const PageValues& head, Row row) {
    PageBuilder page;
    for (const FieldBlock& b : t.head) page.add(b, head);
    for (int j = 0; j < kRows; ++j) {
        // A fresh set for each row: a slot that the callback leaves alone is 0, not the value of
        // the row before.
        PageValues v;
        row(j, v);
        // The builder copies numbers and texts as they are added, so v may go out of scope before
        // the page is sent.
        page.add(t.row, v);
    }
    // The tail reads the head's values, so whatever it prints must be set before send_rows is
    // called.
    for (const FieldBlock& b : t.tail) page.add(b, head);
    page.send(mode, t.keys[0]);
}

}  // namespace

// design_loads must be filled before the call. Without the second column 5 pages are sent,
// B_NP0047 to B_NP0051; with it those come to 8, as three of them are sent once per column, and
// the 16 pages B_NP0073 to B_NP0088 follow. The pages go out in the order of the calls, so moving
// a call moves its page in the report.
void B_BUCKLING_REPORT(std::string_view mode, const FixedText<24>& name) {
    const DESIGN_LOAD_CASES& d = engine().design_loads;
    // Applied to the values printed with the unit field D00L32, here and in the combination rows:
    // with REPORT_UNITS at 2 or more, 5000 held prints as 5.
    const float m = RC(rc::REPORT_UNITS) < 2 ? 1.0f : 0.001f;
    const bool external = d.pe != 0;
    const std::string_view titles[2] = {BVOS_ENTRY(1, 101), BVOS_ENTRY(1, 102)};

    PageValues g;
    g.text[0] = name.view();
    // The stored choice is a float, so it is rounded rather than cut: 0 takes entry 116, and
    // 1.9999 takes 118, not 117.
    g.text[1] = BVOS_ENTRY(1, 116 + static_cast<int>(std::lround(X(1998))));
    // The fixed 0 fills slot 6, whose rule prints it as a number and not as a dash.
    g.value = {d.Do_less_2t, d.Di, d.t, d.tc, d.edge_head, d.h_over_t, 0};
    send_table_page(mode, "B_NP0047", kBucklingGeometryTable, g);

    PageValues l;
    l.value = {d.P, d.Ps, d.D, d.F2, m * d.Me, m * d.Mw, d.F5, d.F6};
    send_table_page(mode, "B_NP0048", kBucklingLoadsTable, l);

    // Column 0 is reported in either case, column 1 just when d.pe is not 0; the index c picks
    // both the title and the results.
    const int columns = external ? 2 : 1;
    for (int c = 0; c < columns; ++c) {
        PageValues h;
        h.text[0] = titles[c];
        send_rows(mode, kBucklingCombinationTable, h, [&](int j, PageValues& v) {
            // d.S does not depend on j, so the last column repeats the same allowable in each row.
            v.value = {d.PC[c][j], d.FA[c][j], m * d.MB[c][j], m * d.MT[c][j], d.VC[c][j], d.S};
        });
    }
    for (int c = 0; c < columns; ++c) {
        bool over = false;
        // The same strict comparison as the mark in kStressRow, so the text below the table
        // appears when at least one row carries "*"; a stress equal to the allowable brings
        // neither.
        for (int j = 0; j < kRows; ++j) over = over || d.SE[0][c][j] > d.S;
        PageValues h;
        h.text[0] = titles[c];
        h.text[1] = over ? BVOS_ENTRY(1, 34) : std::string_view(" ");
        send_rows(mode, kBucklingStressTable, h, [&](int j, PageValues& v) {
            v.value = {d.SH[c][j],    d.SL[0][c][j], d.TAU[c][j],   d.S1[0][c][j],
                       d.S2[0][c][j], d.SR[c][j],    d.SE[0][c][j], d.S};
        });
    }
    for (int c = 0; c < columns; ++c) {
        PageBuilder page;
        int gov = 0;
        for (int j = 0; j < kRows; ++j) {
            if (d.MAXMARK[0][c][j] > 0) {
                PageValues v;
                v.value[0] = d.MAXMARK[0][c][j];
                page.add(kMarkRow, v);
                // Overwritten at each marked row, so the last one stays: with marks in rows 0, 2
                // and 5 the stresses of row 5 are printed. With no mark gov remains 0 and the
                // first combination is shown.
                gov = j;
            } else {
                // A row without a mark still has its field on the form; leaving it out would shift
                // the fields that follow up by one.
                page.add_blank();
            }
        }
        PageValues v;
        v.value = {d.SH[c][gov],    d.SL[0][c][gov], d.TAU[c][gov],   d.S1[0][c][gov],
                   d.S2[0][c][gov], d.SR[c][gov],    d.SE[0][c][gov], d.S};
        page.add(kGoverning, v);
        page.send(mode, "B_NP0051");
    }
    // The pages from here on read index 1 of the result arrays and the buckling allowables, which
    // belong to the second column.
    if (!external) return;

    PageValues s;
    s.value = {d.A, d.Z, d.fh, d.fq, d.rg, d.Mx};
    send_table_page(mode, "B_NP0073", kBucklingSectionTable, s);
    PageValues t74;
    t74.text[0] = titles[1];
    send_rows(mode, kBucklingMemberStressTable, t74, [&](int j, PageValues& v) {
        v.value = {d.SB[1][j], d.FAS[1][j], d.FVS[1][j]};
    });

    // Chosen once from the same stored values that the next three pages print, so texts and
    // numbers agree.
    const BucklingEquations e =
        buckling_equations(d.x, d.Mx, d.lambda_c, d.slenderness, d.gamma, d.Fve_over_Sy);
    PageValues a;
    // Texts go in pairs, formula then equation number, matching the txt slots 0 to 3 in kAxial;
    // the column and shear pages below do the same with three pairs.
    a.text = {or_blank(e.Fxa1.text), or_blank(e.Fxa1.number), or_blank(e.Cx.text),
              or_blank(e.Cx.number)};
    a.value = {d.Do, d.tc, d.x, d.Fha, d.Fxa, d.Fxa1, d.Fxa2, d.Fxe, d.Cx};
    send_table_page(mode, "B_NP0075", kBucklingAxialTable, a);
    PageValues col;
    col.text = {or_blank(e.cbar.text),  or_blank(e.cbar.number), or_blank(e.Fca.text),
                or_blank(e.Fca.number), or_blank(e.Fba.text),    or_blank(e.Fba.number)};
    col.value = {d.cbar, d.lambda_c, d.slenderness, d.Fca, d.gamma, d.Fba};
    send_table_page(mode, "B_NP0076", kBucklingColumnTable, col);
    PageValues sh;
    sh.text = {or_blank(e.Cv.text),        or_blank(e.Cv.number),  or_blank(e.alpha_v.text),
               or_blank(e.alpha_v.number), or_blank(e.eta_v.text), or_blank(e.eta_v.number)};
    sh.value = {d.Fva, d.Fve, d.x4347, d.Cv, d.alpha_v, d.Fve_over_Sy, d.eta_v};
    send_table_page(mode, "B_NP0077", kBucklingShearTable, sh);
    PageValues c1;
    c1.value[0] = d.C1;
    send_table_page(mode, "B_NP0078", kBucklingC1Table, c1);
    // The key is given here because three pages share this table; the empty values are enough, as
    // it has no fields.
    send_table_page(mode, "B_NP0079", kBucklingTextTable, {});
    // The head holds just a unit name, which reads no slot, so empty head values suffice.
    send_rows(mode, kBucklingAxialHoopTable, {}, [&](int j, PageValues& v) {
        v.value = {d.FXHA[1][j], d.FX[1][j], d.C2[1][j], d.FHXA[1][j],
                   d.FBHA[1][j], d.C4[1][j], d.C3[1][j], d.FHBA[1][j]};
    });
    send_table_page(mode, "B_NP0081", kBucklingTextTable, {});
    PageValues am;
    am.value = {d.delta8, d.Fe};
    send_table_page(mode, "B_NP0082", kBucklingAmplificationTable, am);
    send_rows(mode, kBucklingShearHoopTable, {}, [&](int j, PageValues& v) {
        v.value = {d.FVHA[1][j], d.C5[1][j], d.FHVA[1][j], d.KV[1][j],
                   d.R1[1][j],   d.R2[1][j], d.R3[1][j],   d.RA[1][j]};
    });
    send_table_page(mode, "B_NP0084", kBucklingTextTable, {});
    send_rows(mode, kBucklingPlainRatioTable, {}, [&](int j, PageValues& v) {
        // d.KV appears here in slot 0 and on the page before in slot 3, so the two tables show the
        // same factor.
        v.value = {d.KV[1][j], d.R4[1][j], d.R5[1][j], d.R6[1][j], d.RB[1][j]};
    });
    PageValues tol;
    tol.value = {d.Rm, d.tc, d.Lu, d.Ey, d.Fxe_tol, d.tol_margin, d.e_used,
                 d.e,  d.Lc, d.n,  d.cn, d.bn,      d.Rm002,      d.gauge_length};
    send_table_page(mode, "B_NP0086", kBucklingToleranceTable, tol);
    PageValues sum;
    // Slots 0 to 4 are filled here and slots 5 to 9 by the loop below, which print a dash when 0.
    sum.value = {d.Fha, d.Fxa, d.Fca, d.Fba, d.Fva};
    // The order must match both the index of d.GOV and the columns of the last page, since k joins
    // a governing combination to its allowable.
    const DESIGN_LOAD_CASES::Combos* kinds[5] = {&d.FXHA, &d.FBHA, &d.FHBA, &d.FVHA, &d.FHVA};
    for (int k = 0; k < 5; ++k) {
        // Combinations count from 1 here and 0 means none: d.GOV[1] = 3 reads d.FBHA[1][2] and
        // puts it in slot 6.
        const int gk = d.GOV[k];
        // A governing value of 0 prints as "-", as a missing governing
        // combination does.
        sum.value[static_cast<std::size_t>(5 + k)] = gk >= 1 ? (*kinds[k])[1][gk - 1] : 0.0f;
    }
    send_table_page(mode, "B_NP0087", kBucklingSummaryTable, sum);
    // The full list from which the governing values of the page before were taken, with the
    // columns in the order of kinds.
    send_rows(mode, kBucklingGoverningAllowablesTable, {}, [&](int j, PageValues& v) {
        v.value = {d.FXHA[1][j], d.FBHA[1][j], d.FHBA[1][j], d.FVHA[1][j], d.FHVA[1][j]};
    });
}

}  // namespace hx
