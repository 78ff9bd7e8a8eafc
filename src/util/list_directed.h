// List-directed reading of value lines: the value syntax of the application
// interface file.
//
// A read takes a fixed list of typed fields from the source, starting on a new
// line:
//   - values are separated by a comma, by blanks, or by a comma with blanks
//     around it; a line end separates values like a blank;
//   - a text stands between apostrophes or quotation marks (a doubled
//     delimiter stands for one; blanks, commas and slashes inside belong to
//     the text) or, without delimiters, runs to the next blank, comma, slash
//     or line end; it is cut or blank-padded to its field's width;
//   - "n*value" stands for n copies of the value, "n*" for n empty values; an
//     empty value (nothing between two commas) leaves its field unchanged;
//   - a slash ends the read, the fields not yet read keep their contents;
//   - a read that runs out of values on a line continues on the next lines,
//     and whatever follows its last value on its last line is skipped.
// The end of the source before the read is complete is an end of file; a
// value that does not fit its field is a read error. Either way the fields
// read before it keep what they received and the next read starts on a new
// line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "util/fixed_text.h"

namespace hx {

// Where a reader takes its lines from (the file open on a unit in a design
// run; a text in the tests).
class LineSource {
  public:
    virtual ~LineSource() = default;
    // The next line without its line end; false at the end of the file.
    virtual bool next_line(std::string& line) = 0;
};

// One destination of a read.
struct ListField {
    enum class Kind { Text, Integer, Real };

    Kind kind = Kind::Real;
    char* text = nullptr;  // Text: the blank-padded field of `width` characters
    std::size_t width = 0;
    int64_t* integer = nullptr;  // Integer: optional sign and digits
    float* real = nullptr;       // Real: single precision
    bool assigned = false;       // out: the read gave this field a value

    static ListField of_text(char* field, std::size_t field_width) {
        ListField f;
        f.kind = Kind::Text;
        f.text = field;
        f.width = field_width;
        return f;
    }
    template <std::size_t N>
    static ListField of(FixedText<N>& field) {
        return of_text(field.data(), N);
    }
    static ListField of(int64_t& field) {
        ListField f;
        f.kind = Kind::Integer;
        f.integer = &field;
        return f;
    }
    static ListField of(float& field) {
        ListField f;
        f.kind = Kind::Real;
        f.real = &field;
        return f;
    }
};

enum class ListReadResult {
    Ok,         // every field read, or the read ended by a slash
    EndOfFile,  // the source ended before the read was complete
    Error,      // a value did not fit its field
};

class ListDirectedReader {
  public:
    explicit ListDirectedReader(LineSource& source) : source_(source) {}

    // One read: fills the fields in order from the next line(s).
    ListReadResult read(std::span<ListField> fields);

    // Lines taken from the source so far.
    int64_t lines_read() const { return lines_read_; }

  private:
    // A value as read: its characters (delimiters removed) and whether it
    // was delimited. One per reader, so that its room serves every read.
    struct Value {
        std::string chars;
        bool quoted = false;
    };
    enum class Step { Value, Null, Slash, EndOfFile, Error };

    bool fetch_line();
    void skip_blanks_and_line_ends();
    bool at_line_end() const { return pos_ >= line_.size(); }
    Step next_value(Value& value, int64_t& repeat);
    bool scan_quoted(std::string& out);
    static bool store(const Value& value, ListField& field);

    LineSource& source_;
    std::string line_;
    Value value_;
    std::size_t pos_ = 0;
    bool have_line_ = false;
    bool at_end_ = false;
    bool pending_separator_ = false;
    int64_t lines_read_ = 0;
};

}  // namespace hx
