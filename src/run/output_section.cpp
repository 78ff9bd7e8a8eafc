#include <cstdint>

#include "data/access.h"
#include "output/form_page_writer.h"
#include "output/report_marks.h"
#include "run/main_routine.h"

namespace hx {

// The output section: the report sections, each opened and closed by its
// section mark (their section drivers arrive with the report writers), then
// the count of pages that had no form to be printed with.
void B_bmain2() {
    const auto code_option = static_cast<int64_t>(RC(rc::CODE_OPTION));
    const bool tube_side = static_cast<int64_t>(ZTKS(125)) != 5;
    const struct {
        const char* name;
        bool opened;
    } sections[] = {
        {"DetMAWP-MDMT-HY", code_option != 3},
        {"DetMainComp", true},
        {"DetFlanges", true},
        {"DetTubesheets", tube_side},
        {"DetNozzles", true},
        {"DetSupports", true},
        {"DetWindSeismic", true},
        {"DetLiftLugs", true},
    };
    for (const auto& s : sections) {
        if (!s.opened) continue;
        report_section_start(s.name);
        report_section_end();
    }
    write_report_summary();
}

}  // namespace hx
