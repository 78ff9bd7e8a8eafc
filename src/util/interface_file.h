// The application interface file as a sequence of records: the parsing of
// the job file that the design run and the input check share, so that a job
// one of them takes the other takes too. The records go to a sink; the
// engine's sink fills its input vector and lists, the check's sink keeps the
// input items.
//
// The file: line 1 free; line 2 begins with "Quorvanta/K-MOR"; lines before
// the begin line of the application ("[BeginApplication]" with the
// application's letter first in its text) are skipped; "[Input-Scalar]"
// directly after it; scalar lines (tag, text, name, default flag, number,
// value) up to "[Input-Array]" on a line whose number is no scalar number;
// then array blocks (a header line with the number and the element count,
// then its element lines) up to "[Results-Scalar]", the end mark of a whole
// job. Every line is read list-directed: an empty value leaves a field as the
// line before left it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "util/fixed_text.h"
#include "util/list_directed.h"  // LineSource

namespace hx {

// One record line. Its fields live for the whole read.
struct InterfaceRecord {
    FixedText<80> tag;
    FixedText<256> text;
    FixedText<80> name;
    FixedText<80> flag;
    int64_t number = 0;
    float value = 0;
};

// Does the 80-character field hold exactly `s` (no trailing blanks in `s`),
// blanks after it? FixedText::equals, without measuring the field's length
// first: a record's tag and flag are tested against several texts each.
bool field_holds(const FixedText<80>& field, std::string_view s);

// The default flag of a scalar line: 0 for the flag text "0", 1 for "1" or
// "2" (a value supplied or defaulted), -1 for any other text.
int default_flag(const InterfaceRecord& rec);

// Where the records go.
class InterfaceSink {
  public:
    virtual ~InterfaceSink() = default;
    // The begin line of the application (its value: the unit set).
    virtual void begin(float value) = 0;
    // A scalar line whose number is a scalar number (is_scalar_number).
    virtual void scalar(const InterfaceRecord& rec) = 0;
    // The header of an array block with at least one element.
    virtual void array_header(int64_t number, float count_value) = 0;
    // The blank-padded field that text element r of text array `number` is
    // read into; a null field: the element is read and dropped.
    struct TextField {
        char* field = nullptr;
        std::size_t width = 0;
    };
    virtual TextField text_element(int64_t number, int64_t r) = 0;
    // Real element r of array `number` (elements whose value field is empty
    // are not passed).
    virtual void real_element(int64_t number, int64_t r, float v) = 0;
    // After the elements of a block.
    virtual void array_end(int64_t number) = 0;
};

// Interface-file statuses.
inline constexpr int64_t kInterfaceOk = 0;
inline constexpr int64_t kInterfaceUnusable = 1;
// The highest item number of the scalar and real-array tables (items beyond
// the input vector up to it are read and store nothing).
inline constexpr int64_t kInterfaceLastItem = 12999;

// Whether a scalar line of `number` belongs to the scalar table.
bool is_scalar_number(int64_t number);
// Whether the elements of array `number` are texts.
bool is_text_array(int64_t number);
// An element count, or the layout word: the real value truncated toward
// zero, saturated where an integer cannot hold it, 0 for a NaN.
int64_t interface_count(float v);

// Read the file for the application (only its first letter counts). Returns
// kInterfaceOk when read to "[Results-Scalar]" (complete = true), to the end
// of the file or to a missing "[Input-Scalar]" line; kInterfaceUnusable when
// the file is no interface file or a line cannot be read.
int64_t read_interface_file(std::string_view application, LineSource& source, InterfaceSink& sink,
                            bool& complete);

// One line of a text file as a formatted file of records of `limit`
// characters gives it: the characters up to the line end, cut at the
// limit, without a carriage return before the line end. False at the end of
// the file.
bool read_record_line(std::FILE* fp, std::size_t limit, std::string& line);

// The record length of the job file (characters a line).
inline constexpr int64_t kJobRecordLength = 80;

// A text file's lines as records of `limit` characters.
class FileLineSource final : public LineSource {
  public:
    FileLineSource(std::FILE* fp, std::size_t limit) : fp_(fp), limit_(limit) {}
    bool next_line(std::string& line) override { return read_record_line(fp_, limit_, line); }

  private:
    std::FILE* fp_;
    std::size_t limit_;
};

}  // namespace hx
