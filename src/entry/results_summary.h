// What one run's block of the results file says of the run: its messages by
// kind, whether it failed (a RunError line, a result that no number held),
// and the outcome a host shows for it (the MAWP of each side, the MDMT of
// each side and the MDMT warnings). Read by the library's job call and by
// the command line from the same lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hx {

struct ResultsSummary {
    // Message lines by kind.
    int warning = 0, limit = 0, error = 0, suggestion = 0, note = 0;
    bool stopped = false;                 // a RunError line
    std::string run_error;                // its text
    std::vector<std::string> not_finite;  // the results named by NotFinite lines
    int lost_report_writes = 0;
    std::string missing_forms;  // the MissingForms count as written, or empty

    // "MAWPSumShl" and "MAWPSumTube": the side's design pressure, its MAWP at
    // the design temperature and at ambient temperature (job units); empty
    // when the run wrote none.
    std::vector<float> mawp_shell, mawp_tube;
    // "MDMTSS" and "MDMTTS": the side's MDMT, the specified one or else the
    // governing one (job units).
    bool has_mdmt_shell = false, has_mdmt_tube = false;
    float mdmt_shell = 0, mdmt_tube = 0;
    // Messages 873 (a specified MDMT colder than the side's parts allow:
    // value 1 the specified, value 2 the parts') and 950 (a temperature of
    // the design data colder than the parts allow: value 1 the parts', value
    // 2 that temperature).
    struct Message {
        int number = 0;
        float value1 = 0, value2 = 0;
    };
    std::vector<Message> mdmt_warnings;
};

ResultsSummary summarise_results(std::string_view block);

}  // namespace hx
