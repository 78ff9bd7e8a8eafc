#include "reports/mawp/supports_section.h"

#include "data/access.h"
#include "reports/supports/vertical_support_reports.h"
#include "util/float_to_int.h"

namespace hx {

// The choice of the vertical-support writers: a ring support (support-type
// cell 3) gets only the German-notation ring pages, a skirt (item 1301 = 4)
// only the skirt pages; lugs and legs under the EN-type rules (design-code
// selector 4) get the EN lug pages first. The section's own lug and leg
// pages are not written here yet.
void B_SUPPORTS_SECTION(std::string_view mode) {
    if (trunc_to_int64(A(17, 130)) == 3) {
        B_SUPPORT_REPORT_DN(mode);
        return;
    }
    if (trunc_to_int64(ZDIMG(123)) == 4 && X(1301) != 4) {
        B_LUG_SUPPORT_REPORT_EN(mode);
        return;
    }
    if (X(1301) == 4) B_SKIRT_REPORT_EN(mode);
}

}  // namespace hx
