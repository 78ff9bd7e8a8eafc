// Picture tags of report pages: "<NAME c1 r1 c2 r2>" or "{NAME c1 r1 c2 r2}",
// a picture file name and the columns and rows (from 1) of the top-left and
// bottom-right character cells that the picture covers. The form-page writer
// collects them from the caller's picture text and the form's header lines
// and writes each as a "$$$" line before the page; the report printer and the
// form screen window load the pictures themselves.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hx {

// Where the next tag of `text` stands at or after `from`: the opening and the
// closing character. A '<' with a '>' after it is sought first; only when
// there is none, a '{' with a '}' after it.
struct TagSpan {
    std::size_t open = 0;
    std::size_t close = 0;
};
std::optional<TagSpan> find_picture_tag(std::string_view text, std::size_t from);

// The fields of one tag, read as "%s %d %d %d %d" from the text between its
// brackets; nothing when a field is missing or a number is not a number of at
// most six digits.
struct PictureTag {
    std::string name;
    int32_t c1 = 0, r1 = 0, c2 = 0, r2 = 0;
};
std::optional<PictureTag> parse_picture_tag(std::string_view inner);

// The picture-tag text of a page from the caller's picture text (at most its
// first 80 characters, up to a NUL): from its first '<' (or, when it has
// none, its first '{') up to and including its last '>' or '}'. Empty when
// it holds no such span.
std::string page_picture_text(std::string_view picture);

// Is the name a plain file name (letters, digits, '_', '-' and '.'; no
// folder) that may be looked for beside the report?
bool is_plain_picture_name(std::string_view name);

// Frees the pictures of the previous page. Pages written to the report file
// never load pictures (the report printer and the screen window do), so there
// is nothing to free here.
void release_page_pictures();

}  // namespace hx
