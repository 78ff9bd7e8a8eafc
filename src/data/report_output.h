// The data areas of the report output: the form-page writer's working state
// (remembered form index, page buffers, picture tags, pages that could not be
// printed), the reply areas that report writers pass to it, and the state of
// the unit line I/O.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "util/fixed_text.h"

namespace hx {

// A report page: 24 lines of 80 characters, held line after line.
inline constexpr int kPageLines = 24;
inline constexpr int kPageColumns = 80;
inline constexpr int kPageSize = kPageLines * kPageColumns;  // 1920
// One form index holds at most this many entries (form numbers 1 to 200).
inline constexpr int kMaxFormIndexEntries = 200;
// The field origin table has one entry per place of a 2000-character page.
inline constexpr int kFieldOriginSize = 2000;
// Distinct form keys remembered for the note on pages without a form.
inline constexpr int kMissingKeysKept = 10;

using PageText = std::array<char, kPageSize>;

// The buffers of the page last merged, kept for the form screen window.
struct FORM_PAGE_BUFFERS {
    PageText template_text{};  // T: the form's 24 page lines, blank-filled
    PageText marks{};          // L: lines 1-23 of T (line 24 blank)
    PageText page{};           // P: T with its field marks resolved
    PageText merged{};         // M: what is printed
    // Per page place: where the value that a field mark received begins in
    // the field buffer, or -1.
    std::array<int32_t, kFieldOriginSize> field_origin{};
    // The places to which the last merge gave an origin, in page order, and
    // their count: every other place of field_origin holds -1, and the next
    // merge clears these alone. -1 before the first merge, which clears
    // every place.
    std::array<uint16_t, kPageSize> origin_places{};
    int32_t origin_count = -1;
    std::string field_text;  // the page's field values, up to the end mark
    // The two header lines of the form (80 characters each).
    std::array<FixedText<80>, 2> header;
    std::array<FixedText<8>, 12> names;  // six names of each header line
    FixedText<13> flags;                 // header line 2, columns 1-13
    int32_t cursor = -1;                 // place of a cursor mark, or -1
};

// FORM_WRITER_STATE: what the form-page writer keeps during a run.
struct FORM_WRITER_STATE {
    // The form library whose index is in memory ("B_MB.ENG"); blank when none.
    FixedText<8> library_name;
    std::array<int32_t, kMaxFormIndexEntries> index{};
    int32_t index_count = 0;
    // The index files and form libraries of this run, each looked at once
    // (a report sends pages of several libraries in turn); their bytes are
    // the copies kept between runs while the files stay unchanged.
    struct FileCopy {
        std::string name;
        std::shared_ptr<const std::string> bytes;
    };
    std::vector<FileCopy> index_copies;
    std::vector<FileCopy> library_copies;
    // The picture tags of the current page ("<NAME c1 r1 c2 r2>" ...).
    std::string picture_tags;
    FORM_PAGE_BUFFERS last_page;
    // Pages that were sent but could not be printed because no form (or no
    // rich-text template) was found for their key, and the first distinct
    // keys among them.
    int32_t missing_forms = 0;
    std::array<FixedText<8>, kMissingKeysKept> missing_keys;
    int32_t missing_keys_kept = 0;
    // Values that did not fit the room their form gives them on their line
    // (they run into the next line or are lost), and the first distinct keys
    // of the pages that had them.
    int32_t cut_fields = 0;
    // Pages printed in this run (a writer that printed none leaves no break).
    int32_t pages_printed = 0;
    std::array<FixedText<8>, kMissingKeysKept> cut_keys;
    int32_t cut_keys_kept = 0;
    // Pages and marks lost because the report file could not be opened.
    int32_t lost_report_writes = 0;
    // The report file, open from the first page or mark of the run until
    // the run closes it (or this area is cleared), and the path it was
    // opened on; whether a failed write of it has been counted as lost.
    struct FileCloser {
        void operator()(std::FILE* f) const {
            if (f) std::fclose(f);
        }
    };
    std::unique_ptr<std::FILE, FileCloser> report_file;
    std::string report_file_path;
    bool report_write_lost = false;
};

// PAGE_CONTROL: the reply character of the last page, the form key of the
// page a writer is building, and the component-name line of the section
// drivers.
struct PAGE_CONTROL {
    FixedText<1> reply;
    FixedText<8> form_key;
    FixedText<80> component_line;
};

// FORM_REPLY: the 80-character text passed as the picture text of a report
// page; an interactive page leaves its field replies in it.
struct FORM_REPLY {
    FixedText<80> text;
};

// UNIT_LINE_STATE: what the unit line I/O keeps between calls.
struct UNIT_LINE_STATE {
    char last_control = ' ';   // control of the last write: selects the prompt
    int64_t screen_lines = 0;  // lines shown since the last new screen page
    int64_t file_lines = 0;    // non-empty lines written to files
    int64_t last_length = 0;   // length of the last line written
};

}  // namespace hx
