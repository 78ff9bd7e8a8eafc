// The screens of a report file: the report's page lines cut into screen
// pages of 24 lines (a new screen at each page break and after 24 lines),
// each with its picture tags from the report's "$$$" picture lines.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "output/render/screen_page.h"

namespace hx::view {

struct ReportScreen {
    ScreenText text{};
    std::string picture_tags;  // "<NAME c1 r1 c2 r2>" ...
    int lines = 0;
};

// Reads a report file; an empty list when it cannot be read or holds no
// page line.
std::vector<ReportScreen> read_report_screens(const std::string& path);

// A form of the program folder's form libraries as an input screen: the
// form with key `key` ("B_MB0066"; the English library) merged with the
// values of `values` (separated by '|') and its picture tags. Nothing (and
// the reason in `why`) when the key or the form cannot be read.
struct FormInputScreen {
    FormScreen screen;
    std::string picture_tags;
};
std::optional<FormInputScreen> read_form_screen(const std::string& program_folder,
                                                const std::string& key, const std::string& values,
                                                std::string& why);

}  // namespace hx::view
