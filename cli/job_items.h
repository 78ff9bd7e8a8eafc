// A small reader of a job file's input items for the command line: the unit
// set of the begin line, the scalar item lines and the real array blocks that
// land on items 1..5000, with each item's default-flag text and name field.
// The engine reads the same file with its own list-directed reader; this one
// takes the form that hosts write: one record to a line, values separated by
// commas, texts between apostrophes or quotation marks.
#pragma once

#include <map>
#include <string>

namespace hxcli {

struct JobItem {
    float value = 0.0f;
    int flag = -1;     // default flag from the flag text: 0 for "0", 1 for "1" or "2", -1 none
    std::string name;  // the name field of the item's scalar line (trailing blanks removed)
};

struct JobItems {
    bool has_unit_set = false;
    float unit_set = 0.0f;         // the value of the begin line (item 1)
    std::map<int, JobItem> items;  // items 1..5000 the file gives, by number
};

// Read `path`. False with a one-line reason in `error` ("line 7: ...") when the
// file cannot be opened, is not a job file of this program, or holds a line
// that cannot be read.
bool read_job_items(const std::string& path, JobItems& out, std::string& error);

}  // namespace hxcli
