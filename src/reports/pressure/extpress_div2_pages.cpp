// The Division 2 external-pressure pages (ASME VIII-2 4.4): for cylinders,
// tubes and kettle parts the design data, the Mx and Ch block (4.4.5.1) and
// the Fic, FS, Fha and Pa block; for the covers the design data and the
// Fhe, Fic, FS, Fha and Pa block of a spherical shell (4.4.7.1).
#include "reports/pressure/extpress_div2_pages.h"

#include <array>
#include <cmath>
#include <string>

#include "data/access.h"
#include "data/component_records.h"
#include "data/components.h"
#include "parts/shells/cylinder_record.h"
#include "parts/shells/div2_buckling.h"
#include "parts/shells/head_record.h"
#include "reports/page/page_texts.h"
#include "reports/pressure/intpress_pages.h"

namespace hx {

// Prints the external-pressure buckling results of one component as fixed forms: two for a cover,
// three for a cylinder-like part. The numbers were worked out earlier and are read back from the
// component's records; what gets decided here is which equation, range and equation number to
// print beside them. div2_buckling_texts makes that choice from the stored ratios,
// B_EXTPRESS_D2_BLOCK gathers values and texts into one PageValues, and the field tables lay them
// out. The slot enums tie the two sides together, so a slot filled in the block must be the one
// its field names.
Div2BucklingTexts div2_buckling_texts(int64_t shape, float mx, float two_do_t_094, float fhe_sy,
                                      float fic, float sy) {
    // The views start empty and are set to string literals below, so the result stays valid after
    // the return.
    Div2BucklingTexts t;
    // Ch of 4.4.5.1 by Mx; a later band that holds replaces an earlier one.
    if (two_do_t_094 <= mx) {
        t.ch_equation = "0.55*t/Do";
        t.mx_range = "Mx >= 2*(Do/t)**0.94";
        t.ch_number = "(4.4.21)";
        t.comparison = true;
    }
    // Both limits are strict: an Mx equal to 2*(Do/t)**0.94 keeps the first band, and an Mx of
    // exactly 13 goes to (4.4.23).
    if (mx > 13 && mx < two_do_t_094) {
        t.ch_equation = "1.12*Mx**(-1.058)";
        t.mx_range = "13 < Mx < 2*(Do/t)**0.94";
        t.ch_number = "(4.4.22)";
        t.comparison = true;
    }
    // With Mx 12 and 2*(Do/t)**0.94 at 10, the first band held as well. Its three texts are
    // replaced here, but comparison stays true, so the comparison line is still printed.
    if (mx > 1.5f && mx <= 13) {
        t.ch_equation = "0.92/(Mx-0.579)";
        t.mx_range = "1.5 < Mx < 13";
        t.ch_number = "(4.4.23)";
    }
    if (mx <= 1.5f) {
        t.ch_equation = "1.0";
        t.mx_range = "Mx <= 1.5";
        t.ch_number = "(4.4.24)";
    }
    // Shape codes outside both branches leave the Fic, Fha and Pa texts empty; the Ch and FS texts
    // do not depend on the shape.
    if (shape == 0) {
        if (fhe_sy >= 2.439f) {
            t.fic_equation = "Sy";
            t.fic_range = "Fhe/Sy >= 2.439";
            t.fic_number = "(4.4.25)";
        } else if (fhe_sy > 0.552f) {
            // For Fhe/Sy = 1 this gives Fic = 0.7*Sy. The curve meets its neighbours at the
            // limits: 0.7*2.439**0.4 is about 1.0 and 0.7*0.552**0.4 about 0.552.
            t.fic_equation = "0.7*Sy*(Fhe/Sy)**0.4";
            t.fic_range = "0.552 < Fhe/Sy < 2.439";
            t.fic_number = "(4.4.26)";
        } else {
            t.fic_equation = "Fhe";
            t.fic_range = "Fhe/Sy <= 0.552";
            t.fic_number = "(4.4.27)";
        }
        t.fha_equation = "Fic/FS";
        t.fha_number = "(4.4.29)";
        t.pa_equation = "2*Fha*(t/Do)";
        t.pa_number = "(4.4.28)";
    } else if (shape == 2 || shape == 3 || shape == 5 || shape == 7) {
        // 4.4.7.1: Fhe/Sy of exactly 1.6 belongs to the band of (4.4.56).
        if (fhe_sy >= 6.25f) {
            t.fic_equation = "Sy";
            t.fic_range = "Fhe/Sy >= 6.25";
            t.fic_number = "(4.4.54)";
        } else if (fhe_sy > 1.6f) {
            // At 6.25 this gives 1.31/(1.15+0.16) = 1.0 times Sy, and at 1.6 it gives 0.738*Sy,
            // the same as 0.18*1.6+0.45 in the band below, so the choice at a limit does not make
            // Fic jump.
            t.fic_equation = "1.31*Sy/(1.15+Sy/Fhe)";
            t.fic_range = "1.6 < Fhe/Sy < 6.25";
            t.fic_number = "(4.4.55)";
        } else if (fhe_sy > 0.55f) {
            t.fic_equation = "0.18*Fhe+0.45*Sy";
            t.fic_range = "0.55 < Fhe/Sy < 1.6";
            t.fic_number = "(4.4.56)";
        } else {
            t.fic_equation = "Fhe";
            t.fic_range = "Fhe/Sy <= 0.55";
            t.fic_number = "(4.4.57)";
        }
        t.fha_equation = "Fic/FS";
        t.fha_number = "(4.4.59)";
        t.pa_equation = "2*Fha*(t/Ro)";
        t.pa_number = "(4.4.58)";
    }
    // The design factor FS of 4.4.2.
    if (fic <= 0.55f * sy) {
        t.fs_equation = "2.0";
        t.fs_range = "Fic <= 0.55*Sy";
        t.fs_number = "(4.4.1)";
    } else if (fic < sy) {
        // For Fic = 0.7*Sy, FS is 2.407-0.741*0.7 = 1.888. The line runs from about 2.0 at 0.55*Sy
        // to about 1.667 at Sy.
        t.fs_equation = "2.407-0.741*(Fic/Sy)";
        t.fs_range = "0.55*Sy < Fic < Sy";
        t.fs_number = "(4.4.2)";
    } else {
        // Reached for Fic at or above Sy, so a stored Fic that rounding has put slightly over Sy
        // still gets a text.
        t.fs_equation = "1.667";
        t.fs_range = "Fic = Sy";
        t.fs_number = "(4.4.3)";
    }
    return t;
}

namespace {

using intpress::word;

// Indexes into PageValues::text, shared by the cylinder and head pages.
enum : int {
    kTitle,
    kTube,
    kRadiography,
    kMark,
    kChEquation,
    kChNumber,
    kMxRange,
    kFicEquation,
    kFicNumber,
    kFicRange,
    kFsEquation,
    kFsRange,
    kFsNumber,
};
// The head pages print no Ch block: their Pa and Fha texts take its slots.
enum : int { kPaEquation = kChEquation, kPaNumber = kChNumber, kFhaEquation = kMxRange };
// The head pages need four texts but the Ch block frees three slots, so this one sits just past
// the list, at 13. A new entry after kFsNumber would take the same index.
enum : int { kFhaNumber = kFsNumber + 1 };
// Indexes into PageValues::value. They hold numbers whose source depends on the component, which a
// fixed record field could not express.
enum : int { kP, kSy, kE, kLength, kFhe, kFheSy, kFic, kFs, kFha, kTwoDoT };

constexpr std::string_view kLen = "D00L01";
constexpr std::string_view kStress = "D00L48";

// The record of the VIII-2 4.4 words (div2b, numbered within it).
constexpr int kBucklingRecord = 3;
// Word n (1 to 600) of the component's records read together (the layouts
// of parts/shells/cylinder_record.h and head_record.h): as a page field, and
// as a value read for the page.

// The design data both pages open with.
constexpr std::array<PageField, 8> kDataHead{
    txt(kTitle, "W00L33"),
    txt(kTube, "W00L23"),
    val(kP, "E00A2400", kStress),
    rec_word(cyl::EXTERNAL_TEMPERATURE, "E00A1100", "D00L11"),
    rec_word(cyl::EXTERNAL_CORROSION, "E00A4200", kLen),
    rec_word(cyl::EXTERNAL_SECOND_ALLOWANCE, "E00A4200", kLen),
    txt(kRadiography, "W00L08"),
    rec_word(cyl::EXTERNAL_EXTRA_ALLOWANCE, "E00A4200", kLen)};
constexpr std::array<PageField, 2> kCylinderLengths{
    rec_word(cyl::EXTERNAL_OD, "E00A4100", kLen), rec_word(cyl::EXTERNAL_LENGTH, "E00A4100", kLen)};
// Takes the place of kCylinderLengths on the head page. Here kLength carries the outside radius
// Ro, not a length along the axis.
constexpr std::array<PageField, 2> kHeadLengths{
    val(kLength, "E00A4100", kLen), rec_word(head::EXTERNAL_FORMING_ALLOWANCE, "E00A8200", kLen)};
// Sy and E are value slots because the head page may swap in those of record 1 before sending.
constexpr std::array<PageField, 7> kDataTail{
    rec_word(cyl::EXTERNAL_THICKNESS, "E00A4200", kLen),
    rec_word(cyl::EXTERNAL_NET_THICKNESS, "E00A4200", kLen),
    val(kSy, "E00A0200", kStress),
    val(kE, "E00A0000", kStress),
    rec_word(cyl::ALLOWABLE_EXTERNAL_PRESSURE, "E00A2400", kStress),
    val(kP, "E00A2400", kStress),
    txt(kMark, "W00L70")};
// Mx and Ch, 4.4.5.1.
constexpr std::array<PageField, 6> kChBlock{
    val(kFhe, "E00A2200", kStress), rec(kBucklingRecord, div2b::MX, "E00L3300"),
    txt(kChEquation, "W00L18"),     rec(kBucklingRecord, div2b::CH, "E00L4400"),
    txt(kChNumber, "W00L08"),       txt(kMxRange, "W00L25")};
constexpr std::array<PageField, 2> kComparisonLine{lit("W00L18", "2*(Do/t)**0.94 = "),
                                                   val(kTwoDoT, "E00L4400")};
// Fic, FS, Pa and Fha of a cylinder.
constexpr std::array<PageField, 12> kCylinderAllowable{
    val(kFheSy, "E00L3300"),        txt(kFicEquation, "W00L20"),
    val(kFic, "E00A2200", kStress), txt(kFicNumber, "W00L08"),
    txt(kFicRange, "W00L22"),       txt(kFsEquation, "W00L20"),
    txt(kFsRange, "W00L18"),        val(kFs, "E00L3300"),
    txt(kFsNumber, "W00L08"),       rec_word(cyl::ALLOWABLE_EXTERNAL_PRESSURE, "E00A2400", kStress),
    txt(kMark, "W00L70"),           val(kFha, "E00A2400", kStress)};
// Fhe, Fic, FS, Pa and Fha of a head; the Fic field holds the 21
// characters of 1.31*Sy/(1.15+Sy/Fhe) whole.
constexpr std::array<PageField, 17> kHeadAllowable{
    val(kFhe, "E00A2200", kStress), val(kFheSy, "E00L3300"),
    txt(kFicEquation, "W00L21"),    val(kFic, "E00A2200", kStress),
    txt(kFicNumber, "W00L08"),      txt(kFicRange, "W00L22"),
    txt(kFsEquation, "W00L20"),     txt(kFsRange, "W00L18"),
    val(kFs, "E00L3300"),           txt(kFsNumber, "W00L08"),
    txt(kPaEquation, "W00L12"),     rec_word(cyl::ALLOWABLE_EXTERNAL_PRESSURE, "E00A2400", kStress),
    txt(kPaNumber, "W00L08"),       txt(kMark, "W00L70"),
    txt(kFhaEquation, "W00L06"),    val(kFha, "E00L3300"),
    txt(kFhaNumber, "W00L08")};

// B_EXTPRESS_D2_BLOCK repeats these keys as literals when it sends a page, so a key has to be
// changed in both places.
constexpr std::array<std::string_view, 1> kKeys0034{"B_NP0034"};
constexpr std::array<std::string_view, 1> kKeys0035{"B_NP0035"};
constexpr std::array<std::string_view, 1> kKeys0036{"B_NP0036"};
constexpr std::array<std::string_view, 1> kKeys0043{"B_NP0043"};
constexpr std::array<std::string_view, 1> kKeys0044{"B_NP0044"};
// Fields go out in block order, 8 + 2 + 7 = 17 here and on the head data page. Moving a block
// shifts the fields after it.
constexpr std::array<FieldBlock, 3> kBlocks0034{kDataHead, kCylinderLengths, kDataTail};
constexpr std::array<FieldBlock, 2> kBlocks0035{kChBlock, kComparisonLine};
constexpr std::array<FieldBlock, 1> kBlocks0036{kCylinderAllowable};
constexpr std::array<FieldBlock, 3> kBlocks0043{kDataHead, kHeadLengths, kDataTail};
constexpr std::array<FieldBlock, 1> kBlocks0044{kHeadAllowable};

// Components 5 to 7 are missing on purpose: the caller tests them separately as heads.
bool buckling_cylinder(int64_t c) {
    return (c >= 1 && c <= 4) || c == 38 || c == 126 || c == 127;
}

}  // namespace

const PageTable kD2CylinderDataTable{kKeys0034, kBlocks0034};
// B_EXTPRESS_D2_BLOCK builds this page block by block and does not send it from the table, so a
// change to kBlocks0035 must be repeated there.
const PageTable kD2CylinderChTable{kKeys0035, kBlocks0035};
const PageTable kD2CylinderAllowableTable{kKeys0036, kBlocks0036};
const PageTable kD2HeadDataTable{kKeys0043, kBlocks0043};
const PageTable kD2HeadAllowableTable{kKeys0044, kBlocks0044};

// The component number picks the page form, while the shape code picks the equations. The
// component's records must already be in the read buffers, and the strings behind the views of f
// must live until the call returns. Other component numbers print nothing.
void B_EXTPRESS_D2_BLOCK(int64_t component, const ExtPressD2Frame& f) {
    const int64_t c = component;
    const bool head = c >= 5 && c <= 7;
    if (!head && !buckling_cylinder(c)) return;
    const int64_t shape =
        static_cast<int64_t>(std::floor(intpress::loaded_word(cyl::HEAD_TYPE) + 1)) - 1;
    PageValues v;
    // The division title: the first four characters of its entry.
    const int n = static_cast<int>(std::lround(X(1998)));
    // The entry number is offset by the rounded input item: a value of 2 reads entry 118. An entry
    // shorter than four characters is taken whole.
    const std::string title = bvos_text(1, 116 + n).substr(0, 4);
    v.text[kTitle] = title;
    v.text[kTube] = (X(101) == 2 && c == 38) ? f.tube_text : " ";
    v.text[kRadiography] = f.radiography;
    v.text[kMark] = f.failure;
    v.value[kP] = f.p;
    v.value[kSy] = word(kBucklingRecord, div2b::YIELD_COPY);
    v.value[kE] = word(kBucklingRecord, div2b::MODULUS);
    // Read by the head data page alone; the cylinder page takes its length straight from the
    // record.
    v.value[kLength] = word(kBucklingRecord, div2b::RO);
    v.value[kFhe] = word(kBucklingRecord, div2b::FHE);
    v.value[kFheSy] = word(kBucklingRecord, div2b::FHE_RATIO);
    v.value[kFic] = word(kBucklingRecord, div2b::FIC);
    v.value[kFs] = word(kBucklingRecord, div2b::FS);
    v.value[kFha] = word(kBucklingRecord, div2b::FHA);
    // The same word is passed below as the limit for Mx, so the printed comparison value is the
    // one that chose the band.
    v.value[kTwoDoT] = word(kBucklingRecord, div2b::C);
    // A kettle-type rear cover keeps its buckling values in record 1.
    if (c == 6 && ZTYP(comp::REAR_COVER) == 5) {
        // These replacements must come before div2_buckling_texts is called, since it takes Fhe/Sy
        // and Fic from v; otherwise the Fic band would follow other numbers than those printed.
        v.value[kLength] = intpress::loaded_word(cyl::DIV2_HEAD_RO);
        v.value[kFhe] = intpress::loaded_word(cyl::DIV2_HEAD_FHE);
        v.value[kFheSy] = intpress::loaded_word(cyl::DIV2_HEAD_FHE_RATIO);
        v.value[kFic] = intpress::loaded_word(cyl::DIV2_HEAD_FIC);
        v.value[kFs] = intpress::loaded_word(cyl::DIV2_HEAD_FS);
        v.value[kFha] = intpress::loaded_word(cyl::DIV2_HEAD_FHA);
    }
    const Div2BucklingTexts t = div2_buckling_texts(shape, word(kBucklingRecord, div2b::MX),
                                                    word(kBucklingRecord, div2b::C),
                                                    v.value[kFheSy], v.value[kFic], v.value[kSy]);
    v.text[kFicEquation] = t.fic_equation;
    v.text[kFicNumber] = t.fic_number;
    v.text[kFicRange] = t.fic_range;
    v.text[kFsEquation] = t.fs_equation;
    v.text[kFsRange] = t.fs_range;
    v.text[kFsNumber] = t.fs_number;
    if (head) {
        // The Ch texts in t are dropped for a head, because these assignments use their slots.
        v.text[kPaEquation] = t.pa_equation;
        v.text[kPaNumber] = t.pa_number;
        v.text[kFhaEquation] = t.fha_equation;
        v.text[kFhaNumber] = t.fha_number;
        // The head page shows Sy and E of record 1 where record 3 has none.
        if (!(v.value[kSy] > 0)) v.value[kSy] = intpress::loaded_word(cyl::DIV2_HEAD_YIELD);
        // Written as !(x > 0), the test replaces a NaN as well as zero and negative values.
        if (!(v.value[kE] > 0)) v.value[kE] = intpress::loaded_word(cyl::DIV2_HEAD_MODULUS);
        send_table_page(f.mode, "B_NP0043", kD2HeadDataTable, v);
        send_table_page(f.mode, "B_NP0044", kD2HeadAllowableTable, v);
        return;
    }
    v.text[kChEquation] = t.ch_equation;
    v.text[kChNumber] = t.ch_number;
    v.text[kMxRange] = t.mx_range;
    send_table_page(f.mode, "B_NP0034", kD2CylinderDataTable, v);
    PageBuilder page;
    page.add(kChBlock, v);
    // Without a comparison the two fields are sent as blanks and not left out, so the page keeps
    // its field layout.
    if (t.comparison)
        page.add(kComparisonLine, v);
    else
        page.add_blanks(kComparisonLine);
    page.send(f.mode, "B_NP0035");
    send_table_page(f.mode, "B_NP0036", kD2CylinderAllowableTable, v);
}

}  // namespace hx
