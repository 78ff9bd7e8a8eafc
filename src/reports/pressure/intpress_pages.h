// What the internal-pressure page families share: the values the frame
// prepares before any page (B_INTPRESS_REPORT), and the families' entry
// points. Each family fills its page tables and sends its pages.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "parts/shells/cylinder_record.h"
#include "reports/page/page_engine.h"

namespace hx::intpress {

struct Frame {
    std::string_view mode;
    int64_t component = 0;
    int64_t case_word = 0;
    std::string name;         // component name line (24)
    std::string material;     // material name of the record's MATERIAL
    std::string radiography;  // radiography text of the side's code
    bool rich_text = false;
    bool division2 = false;
    std::string division_title;  // "W00L33" title of the Division 2 pages
    float p1 = 0;                // design pressure of the part's side
    float p2 = 0;                // its static head
    int cladding_option = 0;     // M: 2 selects the "+tc" equations
    std::string_view cladding_word;
    float clad_thickness = 0;  // tc (component array 27)
    float base_thickness = 0;  // THICKNESS less tc
    // REQUIRED_AT_UNFACTORED where the record holds one, else REQUIRED_TRN:
    // for a cylinder, t of UG-27 without allowances at the opening check's E.
    float end_length = 0;
    bool tema_remark = true;  // off under standard selector 9
    float net_thickness = 0;  // thickness less allowances (heads)
    int64_t page_counter = 0;
    std::string clad_material;   // cladding material name (component array 25)
    std::string_view clad_spec;  // clad plate standard ("ASME SA-263" ...)
    float clad_stress = 0;       // cladding allowable stress Sc (component array 26)
};

// The slots of PageValues that every family fills from the frame; a
// family's own slots follow them.
enum FrameText : int {
    kNameText,
    kTitleText,
    kMaterialText,
    kRadiographyText,
    kCladMaterialText,
    kCladSpecText,
    kCladWordText,
    kFirstFamilyText
};
enum FrameValue : int {
    kP1Value,
    kP2Value,
    kEndLengthValue,
    kNetValue,
    kCladStressValue,
    kBaseValue,
    kCladThicknessValue,
    kFirstFamilyValue
};
PageValues frame_values(const Frame& f);
// A clad page (UCL-23) prints the cladding allowable stress Sc; it is also
// written into CLAD_ALLOWABLE_STRESS of the loaded record.
void store_clad_stress(const Frame& f);

// The opening fields of every clad page: name, base and cladding material.
inline constexpr std::array<PageField, 3> kCladMaterialsBlock{
    txt(kNameText, "W00L24"), txt(kMaterialText, "W00L60"), txt(kCladMaterialText, "W00L60")};
// Base allowable stress Sb, clad plate standard, Sc and the TEMA minimum.
inline constexpr std::array<PageField, 4> kCladStressBlock{
    rec(1, cyl::ALLOWABLE_STRESS, "E00A0300", "D00L48"), txt(kCladSpecText, "W00L11"),
    val(kCladStressValue, "E00A4200", "D00L48"), rec(1, cyl::MIN_THICKNESS, "E00A4200", "D00L01")};
// The design pressure of the part's side and its static head.
inline constexpr std::array<PageField, 2> kSidePressureBlock{val(kP1Value, "E00A2400", "D00L43"),
                                                             val(kP2Value, "E00A2400", "D00L43")};

// The cladding material code of component c (component array 25), 0 for
// none.
float cladding_material(int64_t c);

// Record r word w of COMP_READ_BUFFER (r 1..6, w 1..100).
float word(int r, int w);
void set_word(int r, int w, float value);
// Word n of COMP_READ_BUFFER numbered over the part's six records (1..600),
// by its layout name (cyl::..., head::...); 0 outside.
float loaded_word(int n);
void set_loaded_word(int n, float value);

// Equation n (1..33, 506; 32 the opening text of UG-39(e)(2)) of INTPRESS_EQUATIONS: the text, or
// its tag when rich text is on.
std::string_view equation(const Frame& f, int n);

// The families.
void cylinder_pages(const Frame& f);
void ubend_page(const Frame& f);
// Formed heads (shape code 2, 3 or 7).
void head_pages(const Frame& f, int64_t shape);
// Flat covers (4) and bolted dished covers (5).
void cover_pages(const Frame& f, int64_t shape);
// The sketch text of the attachment weld of a flat cover by its weld code
// (input item 1105 + component): 0 "c)", 1 "a)" ... 8 "g)"; "-" for other
// codes.
std::string_view weld_sketch_text(float code);
// Whether flat cover c (5, 6 or 7) gets the attachment-weld page: its type
// item (251, 301, 351) is 2 and its fifteenth item (265, 315, 365) at
// least 3.
bool head_weld_page_due(int64_t c);
// Cones (6 and 8).
void cone_pages(const Frame& f);
// The Appendix 1-4(f) pages of a thin ellipsoidal or torispherical head and
// the Division 2 knuckle pages (VIII-2 4.3.6) after the head's page.
void thin_head_pages(const Frame& f, int64_t shape);

// The page tables of the families, for the form check.
extern const PageTable kCylinderPlainTable;
extern const PageTable kCylinderPipeTable;
extern const PageTable kCylinderPipeThicknessTable;
extern const PageTable kCylinderDiv2Table;
extern const PageTable kCylinderCladTable;
extern const PageTable kUBendTable;
extern const PageTable kEllipsoidalTable;
extern const PageTable kEllipsoidalDiv2Table;
extern const PageTable kTorisphericalTable;
extern const PageTable kTorisphericalDiv2Table;
extern const PageTable kHemisphericalTable;
extern const PageTable kHemisphericalDiv2Table;
extern const PageTable kFlatCoverTable;
extern const PageTable kFlatCoverFactorTable;
extern const PageTable kDishedCoverTable;
extern const PageTable kDishedCoverDiv2Table;
extern const PageTable kConeTable;
extern const PageTable kConeDiv2Table;
extern const PageTable kEllipsoidalCladTable;
extern const PageTable kTorisphericalCladTable;
extern const PageTable kFlatCoverCladTable;
extern const PageTable kDishedCoverCladTable;
extern const PageTable kConeCladTable;
extern const PageTable kHeadWeldTable;
extern const PageTable kThinHeadTable;
extern const PageTable kThinHeadPressureTable;
extern const PageTable kKnuckleGeometryTable;
extern const PageTable kKnuckleFactorTable;
extern const PageTable kKnuckleCollapseTable;
extern const PageTable kKnuckleAllowableTable;
extern const PageTable kKnuckleOutsideTable;

}  // namespace hx::intpress
