// What the internal-pressure page families share: the values the frame
// prepares before any page (B_INTPRESS_REPORT), and the families' entry
// points. Each family fills its page tables and sends its pages.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "reports/page/page_engine.h"

namespace hx::intpress {

struct Frame {
    std::string_view mode;
    int64_t component = 0;
    int64_t case_word = 0;
    std::string name;         // component name line (24)
    std::string material;     // material name of record 1 word 14
    std::string radiography;  // radiography text of the side's code
    bool rich_text = false;
    bool division2 = false;
    std::string division_title;  // "W00L33" title of the Division 2 pages
    float p1 = 0;                // design pressure of the part's side
    float p2 = 0;                // its static head
    int cladding_option = 0;     // M: 2 selects the "+tc" equations
    std::string_view cladding_word;
    float clad_thickness = 0;  // tc (component array 27)
    float base_thickness = 0;  // word 4 less tc
    float end_length = 0;      // L2: word 29 or word 10
    bool tema_remark = true;   // off under standard selector 9
    float net_thickness = 0;   // thickness less allowances (heads)
    int64_t page_counter = 0;
};

// The slots of PageValues that every family fills from the frame; a
// family's own slots follow them.
enum FrameText : int { kNameText, kTitleText, kMaterialText, kRadiographyText, kFirstFamilyText };
enum FrameValue : int { kP1Value, kP2Value, kEndLengthValue, kNetValue, kFirstFamilyValue };
PageValues frame_values(const Frame& f);

// The cladding material code of component c (component array 25), 0 for
// none.
float cladding_material(int64_t c);

// Record r word w of COMP_READ_BUFFER (r 1..6, w 1..100).
float word(int r, int w);
void set_word(int r, int w, float value);

// Equation n (1..33, 506; 32 the opening text of UG-39(e)(2)) of INTPRESS_EQUATIONS: the text, or
// its tag when rich text is on.
std::string_view equation(const Frame& f, int n);

// The families.
void cylinder_pages(const Frame& f);
void ubend_page(const Frame& f);
// Formed heads (shape code 2, 3 or 7); false when the head's page is not
// written (clad heads).
bool head_pages(const Frame& f, int64_t shape);
// Flat covers (4) and bolted dished covers (5); false when not written
// (clad covers).
bool cover_pages(const Frame& f, int64_t shape);
// Cones (6 and 8); false when not written (clad cones).
bool cone_pages(const Frame& f);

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

}  // namespace hx::intpress
