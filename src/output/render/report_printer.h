// Printing a report file: its pages read into page buffers of 62 lines
// (line text, line control, mark string, pictures), laid out in
// proportional or fixed type one, two or four pages to a sheet, and drawn
// on a PDF document (A4 or letter; landscape for two pages to a sheet) or,
// for a preview, on PNG images, one per sheet.
#pragma once

#include <string>
#include <vector>

#include "output/render/pictures.h"
#include "output/render/print_identity.h"
#include "output/render/print_layout.h"
#include "platform/draw/device_context.h"

namespace hx {

// A picture of a printed page: its tag, the page line it stands before
// (from 0) and its drawing number in a drawing file of several.
struct PrintPicture {
    std::string tag;
    int line = 0;
    int drawing = 1;
};

struct ReportPage {
    std::vector<PrintLine> lines;  // at most 62
    std::vector<PrintPicture> pictures;
    bool ended_by_page_break = false;  // a "[Page break]" line ended it (not the report's mark)
};

// Reads a report file into pages: "$$$" lines hold picture tags for the next
// page line, "[Page break]" (any case), the report's page-break mark and a
// line control '1' end a page, a page full at 62 lines goes on on the next,
// and the marks are not printed: the section marks ("[Section Start] NAME"
// starts a page; "[Section End]"), the page-break mark, and the component-
// break mark, which rules off the line after it when that line goes on the
// same page (`rule_above`). False when the file cannot be read.
bool read_report_pages(const std::string& path, bool fixed, std::vector<ReportPage>& pages);

struct PrintOptions {
    int per_sheet = 1;  // 1, 2 or 4
    bool fixed = false;
    int first_page = 1, last_page = 1000;
    int copies = 1;
    bool letter = false;  // letter paper; else A4
    PictureFolders folders;
    // Printed at the foot of every sheet of a PDF or preview image.
    PrintIdentity identity;
};

// Why a file cannot be printed as a report; empty when it is a report. A
// report's first line that is not empty is one of its page lines (80
// characters of text, a TAB and the line control, then the marks) or one of
// its marks (page, component and section marks, "[Page break]", a "$$$"
// picture line), and the file holds a page line among its first lines. A job
// file, the report's plain-text copy or a PDF is not a report.
std::string not_a_report(const std::string& path);

// What became of a print: written, or why not (`reason`, naming the file
// and the system's reason where there is one).
struct PrintOutcome {
    enum Result { Written, Unreadable, NoPageInRange, BadSetup, NotWritten } result = Written;
    std::string reason;
    int pages = 0;   // printed pages of the report
    int sheets = 0;  // sheets written (all copies)
};

// The print format of the settings file KMORSCRN.INI (section "Print
// Format", key "Output"): 1, 2 or 4 pages per sheet.
int read_print_format();

// The sheets of a print run: the pages in the range, per_sheet to a sheet.
// For a preview, a "[Page break]" fills the rest of its sheet with empty
// pages; the report's own page-break mark only starts a page, so that two or
// four report pages still share a sheet.
std::vector<std::vector<int>> assemble_sheets(const std::vector<ReportPage>& pages,
                                              const PrintOptions& o, bool preview);

// Draws one sheet (page indices, -1 an empty page) into the sheet's device
// rectangle of the context.
void draw_sheet(draw::DeviceContext& dc, const std::vector<ReportPage>& pages,
                const std::vector<int>& sheet, const PrintOptions& o, const draw::Rect& area,
                bool preview);

// A sheet as the metafile picture that a copy of a preview sheet puts on
// the clipboard: drawn on a metafile recorder over a window of 14960 x 19964
// units (shown in a viewport of 920 x 1140), as placeable metafile bytes
// with that box at 1760 units to the inch (8.5 x 11.3 in).
inline constexpr int kClipSheetWidth = 14960, kClipSheetHeight = 19964;
inline constexpr int kClipViewWidth = 920, kClipViewHeight = 1140;
std::string sheet_metafile(const std::vector<ReportPage>& pages, const std::vector<int>& sheet,
                           const PrintOptions& o);

// Copies preview sheet `sheet` (from 1) of a report as its metafile picture
// into the file `out` (where no window system gives a clipboard); false,
// with a message, when the report cannot be read, the sheet does not exist
// or the file cannot be written.
bool copy_sheet_to_file(const std::string& report, int sheet, const std::string& out,
                        const PrintOptions& o);

// The report to a PDF file, every sheet with the identification at its foot
// and the document titled after the report. The PDF is written beside its
// place under a name of its own and put in place whole, so that a print
// that fails leaves an earlier PDF of that name as it was. Nothing is
// written when no page lies in the page range.
PrintOutcome print_report_to_pdf(const std::string& report, const std::string& pdf,
                                 const PrintOptions& o);

// The preview: one PNG per sheet, DIR/sheet-NNN.png; the number of sheets
// written, -1 when the report cannot be read or an image not written.
int preview_report_to_png(const std::string& report, const std::string& dir, const PrintOptions& o);

}  // namespace hx
