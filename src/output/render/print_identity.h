// The identification printed on every sheet of a report: the report's
// name, the job's title, the Code and its edition year of the run, the
// program and its version, the print date, and the sheet's page numbers.
// The report file itself carries none of it but the Code: the title comes
// from the job file beside the report, the edition year from the results
// file beside it (its "CodeYear" result), where they are found.
#pragma once

#include <string>
#include <string_view>

#include "platform/draw/device_context.h"

namespace hx {

struct PrintIdentity {
    std::string report;   // the report's file name
    std::string title;    // the job's title; empty when not given
    std::string code;     // "ASME VIII-1, 2023 edition"; parts not found are left out
    std::string program;  // "hxmech 0.1.0"
    std::string date;     // the print date, YYYY-MM-DD
};

// The identification of a report: `job` and `results` name the job file
// and the results file of its run; empty, the files of the report's own
// name beside it (NAME.KMT or NAME.kmt, NAME.results) are used when they
// exist. `program` is the program and version that prints.
PrintIdentity read_print_identity(const std::string& report, const std::string& job,
                                  const std::string& results, std::string_view program);

// The title of a job file: the quoted text of its first line ("" doubled
// quotes inside stand for one), blanks trimmed; empty when there is none.
std::string job_file_title(const std::string& job);

// The edition year of the last run in a results file (its last "CodeYear"
// line); 0 when there is none.
int results_code_year(const std::string& results);

// The Code of a report: "ASME VIII-1" or "ASME VIII-2" as its first page
// heading names it; empty when none does.
std::string report_code(const std::string& report);

// The print date, YYYY-MM-DD, local time; the time of SOURCE_DATE_EPOCH
// (seconds since 1970, UTC) when that is set, so that a print can be made
// again byte for byte.
std::string print_date();

// The page numbers of a sheet that holds report pages `first` to `last` of
// `total`: "Page 3 of 113", or "Pages 3-4 of 113".
std::string sheet_page_text(int first, int last, int total);

// The document title of the PDF: the report's name, with the job's title.
std::string document_title(const PrintIdentity& id);

// The height of the identification band at the foot of a sheet, points.
inline constexpr double kIdentityBandPt = 24;

// Draws the identification in the band (device units in text mapping;
// `unit` device units a point): a rule along its top, then two lines, the
// report's name and the job's title with the page numbers at the right,
// and the Code, the program and the print date. A text too long for its
// line is cut, with "..." at its end.
void draw_identification(draw::DeviceContext& dc, const draw::Rect& band, double unit,
                         const PrintIdentity& id, const std::string& pages);

}  // namespace hx
