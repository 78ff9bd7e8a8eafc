// B_DIV2_CONE_JUNCTION: the Division 2 junction-stress check of the kettle
// reducer's two cone-to-cylinder junctions. Its fitted stress factors need
// the coefficient tables of the Division 2 cone-to-cylinder procedure for
// the large end under pressure and for the small end (Tables 4.3.3, 4.3.5
// and 4.3.6 of the 2010 edition); the program's data do not carry them, so
// the check ends here with a console line that says so. The junctions keep
// the Division 1 rules (Appendix 1-5 and 1-8), which the kettle driver has
// applied before this call.
#include "parts/shells/div2_cone_junctions.h"

#include "run/run_services.h"

namespace hx {

void B_DIV2_CONE_JUNCTION(const FixedText<3>&, const FixedText<24>&, int64_t mode) {
    if (mode != 1) return;  // no results, so no pages
    SEND_HOST_LINE("Div. 2 cone junctions not checked: coefficient tables not carried");
    SEND_HOST_LINE("  (kettle reducer 183/184 designed by Div. 1 Appendix 1-5 and 1-8)");
}

}  // namespace hx
