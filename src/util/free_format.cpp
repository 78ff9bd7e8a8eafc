// The free-format item reader READ_FREE_ITEM.
#include "util/free_format.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "data/engine_state.h"
#include "output/unit_line_io.h"
#include "run/run_services.h"

namespace hx {

namespace {

// Reads one item at a time from 80-column lines: a number, a word, a marker or a whole line,
// chosen by the mode. Each call builds a reader that finds the unit's slot in the engine state,
// hands out a pending repeat if there is one, and otherwise scans on from the column where the
// last call stopped. What must outlast a call (line, position, start of the item, repeat) lives in
// that slot, so calls for several units can alternate. A position counts the columns already
// taken: the next character is at position + 1, and 80 or more makes the next scan read a new
// line.
constexpr int64_t kLine = 80;
constexpr int64_t kUsedUp = 81;
constexpr int64_t kMaxContinuationLines = 5;

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}
bool is_marker(char c) {
    return c == '*' || c == '#' || c == '?';
}

// The clamp comes before the cast because converting a double outside the int32 range is
// undefined; a NaN or infinity gives 0.
int32_t to_int32(double v) {
    if (!std::isfinite(v)) return 0;
    v = std::trunc(v);
    constexpr double lo = std::numeric_limits<int32_t>::min();
    constexpr double hi = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(v, lo, hi));
}

// The state of the item being scanned.
struct Item {
    bool any = false;  // a character of the item has been taken
    bool word = false;
    int64_t word_first = 0, word_last = 0;
    int64_t int_first = 0, int_last = 0, int_count = 0;
    bool point = false;
    int64_t frac_first = 0, frac_last = 0, frac_count = 0;
    int sign = 1;
    bool marker = false;
};

// Lives for one call. `kind_`, `value_` and `text_` refer to the caller's own variables, so what
// is stored in them before an early return stays there. `src_` is null until select_source has
// run, and at() and the scanning methods need it.
class FreeReader {
  public:
    FreeReader(int64_t unit, int64_t mode, int64_t& kind, FreeItem& value, std::span<char> text)
        : unit_(unit), mode_(mode), kind_(kind), value_(value), text_(text) {
        abs_mode_ = mode < 0 ? -mode : mode;
        // Modes from 100 up read the last item again under the action mode - 100: 103 takes it
        // again as a word. The sign of the mode plays no part here; it matters in report, where a
        // negative mode keeps errors quiet.
        reread_ = abs_mode_ > 99;
        action_ = reread_ ? abs_mode_ - 100 : abs_mode_;
        // Action 8 is action 3 with separators switched off: a comma or "=" becomes part of the
        // word, which then runs to the last non-blank character of the line.
        if (action_ == 8) {
            action_ = 3;
            raw_ = true;
        }
        // `kind` is also an input: action 9 takes the number of characters to copy from it, and
        // action 98 the error to report.
        kind_on_entry_ = kind;
    }

    void run();

  private:
    bool known_action() const {
        return (action_ >= 0 && action_ <= 7) || action_ == 9 || action_ == 97 || action_ == 98;
    }
    // A column outside 1..80 reads as a blank, so looking one past the end of the line needs no
    // check of its own.
    char at(int64_t col) const { return src_->line.at(static_cast<std::size_t>(col)); }
    bool separator(char c) const { return !raw_ && (c == ',' || c == '='); }
    bool rest_blank(int64_t col) const {
        for (int64_t c = col + 1; c <= kLine; ++c)
            if (at(c) != ' ') return false;
        return true;
    }
    void select_source();
    bool hand_out_repeat();
    // Reads the next line of the source (step 4); true when the scan goes on.
    bool read_line();
    void scan();
    void count_items();
    void continuation_lines();
    void finish_item(const Item& it, int64_t col);
    void report(int64_t error, int64_t column);
    int64_t decode(int64_t first, int64_t last) const;
    void put_text(int64_t at, std::string_view s);

    int64_t unit_, mode_, abs_mode_ = 0, action_ = 0, kind_on_entry_ = 0;
    bool reread_ = false, raw_ = false;
    int64_t& kind_;
    FreeItem& value_;
    std::span<char> text_;
    FreeSource* src_ = nullptr;
};

// The slot of the previous call is kept while the unit stays the same. Otherwise the unit's own
// slot is looked for first, then a free one (unit -1). When the last slot is taken over, its
// former unit loses the rest of its line and its pending repeat.
void FreeReader::select_source() {
    FREE_FORMAT_STATE& ff = engine().free_format;
    if (unit_ != ff.previous_unit) {
        int found = -1;
        for (int i = 0; i < kFreeSources && found < 0; ++i)
            if (ff.source[i].unit == unit_) found = i;
        if (found < 0) {
            for (int i = 0; i < kFreeSources && found < 0; ++i)
                if (ff.source[i].unit == -1) found = i;
            if (found < 0) found = kFreeSources - 1;  // all taken: the last slot
            // A slot given to a new unit starts afresh: no line, no repeat.
            ff.source[found] = FreeSource{};
            ff.source[found].unit = unit_;
        }
        ff.current = found;
        ff.previous_unit = unit_;
    }
    src_ = &ff.source[ff.current];
}

// Gives the stored item again without touching the line. After "3*1.5" the first call scans the
// item and leaves a count of 2, so the next two calls are answered here. This comes before the
// action is looked at, so actions 4, 5, 6, 9 and 97 also get the repeat. Mode 103 cancels the
// repeat and scans; other re-reads scan and leave the count as it is.
bool FreeReader::hand_out_repeat() {
    if (action_ == 98 || src_->repeat_count <= 0) return false;
    if (abs_mode_ == 103) {
        src_->repeat_count = 0;
        return false;
    }
    if (abs_mode_ >= 100) return false;
    kind_ = src_->repeat_kind;
    if (kind_ == 3) {
        put_text(1, src_->repeat_text.view().substr(0, std::min<std::size_t>(4, text_.size())));
    } else {
        value_.real = src_->repeat_real;
        value_.integer = src_->repeat_integer;
    }
    --src_->repeat_count;
    return true;
}

// `at` is a 1-based position in the caller's text. Characters that fall outside the text are
// dropped, so callers may pass more than it holds.
void FreeReader::put_text(int64_t at, std::string_view s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        const int64_t pos = at + static_cast<int64_t>(i);
        if (pos >= 1 && pos <= static_cast<int64_t>(text_.size())) text_[pos - 1] = s[i];
    }
}

void FreeReader::run() {
    if (!known_action()) {
        kind_ = 0;
        return;
    }
    select_source();
    if (hand_out_repeat()) return;
    if (action_ == 5 || action_ == 6 || action_ == 9) {
        read_line();
        return;
    }
    // A re-read goes back to where the last item began. With "12,34" the first call starts at 0
    // and leaves position 3, behind the comma; mode 103 returns to 0 and takes "12" as a word.
    if (reread_) src_->position = src_->item_start;
    src_->item_start = src_->position;
    if (action_ == 97) {
        count_items();
        return;
    }
    if (action_ == 98) {
        const int64_t error = -(kind_on_entry_ < 0 ? -kind_on_entry_ : kind_on_entry_);
        // The position stands behind the item's separator, so one less puts the mark on the column
        // before it: after "12," it is 3 and the mark goes under column 2.
        src_->position = std::max<int64_t>(src_->position - 1, 0);
        report(error, src_->position);
        return;
    }
    if (action_ == 4) engine().free_format.continuation_lines = 0;
    // For unit 0 or below, a line loaded by action 5 is scanned here like a read one until it is
    // used up.
    if (src_->position < kLine || read_line()) scan();
}

// False means either that no line was had or that the action is already complete (5, 6 and 9), so
// callers just return. The old line is blanked first, and a failed read leaves a blank line
// behind.
bool FreeReader::read_line() {
    src_->line.clear();
    if (unit_ <= 0) {
        if (action_ == 5) {
            const std::size_t n = std::min<std::size_t>(text_.size(), kLine);
            src_->line = std::string_view(text_.data(), n);
            src_->position = 0;
            src_->item_start = 0;
            kind_ = 5;
        } else if (action_ == 4) {
            src_->position = kUsedUp;  // an empty line ends action 4 (error -2, silently)
        } else {
            kind_ = 0;
        }
        return false;
    }
    FixedText<80> read_line;
    int64_t length = 0;
    UNIT_LINE_IO(unit_, 1, length, read_line, ' ');
    const std::string line(read_line.view().substr(0, static_cast<std::size_t>(std::clamp<int64_t>(length, 0, 80))));
    // Action 9 goes on with an empty line: the line was cleared above, so the caller's text is
    // filled with blanks.
    if (length <= 0 && action_ != 9) {
        if (action_ != 4) kind_ = 0;  // action 4: error -2, silently
        src_->position = kUsedUp;
        return false;
    }
    if (length > 0) src_->line = line;
    src_->position = 0;
    switch (action_) {
        case 9: {
            const int64_t n = std::min<int64_t>(kind_on_entry_, static_cast<int64_t>(text_.size()));
            for (int64_t i = 1; i <= n; ++i) text_[i - 1] = i <= kLine ? at(i) : ' ';
            src_->position = kUsedUp;
            return false;
        }
        case 5:
            put_text(1, src_->line.view().substr(0, std::min<std::size_t>(kLine, text_.size())));
            kind_ = 5;
            return false;
        case 6:
            // Spreads the line over four-character cells, one character and three blanks: column 2
            // goes to text positions 5 to 8. The full line needs a text of 320 characters.
            for (int64_t i = 1; i <= kLine; ++i)
                put_text(4 * (i - 1) + 1, std::string{at(i), ' ', ' ', ' '});
            kind_ = 6;
            return false;
        default:
            // A comma in column 1 is skipped, so a line that begins with one does not start with
            // an empty item.
            if (at(1) == ',') src_->position = 1;
            // The item being read starts on this line: a re-read comes back here.
            src_->item_start = src_->position;
            return true;
    }
}

// Counts the separators up to the last non-blank column, plus one for an item that no comma
// closes: "A,B=C" gives 3 and "1,2," gives 2. The position does not move, so the items can still
// be read afterwards.
void FreeReader::count_items() {
    int64_t last = 0;
    for (int64_t c = src_->position + 1; c <= kLine; ++c)
        if (at(c) != ' ') last = c;
    int32_t count = 0;
    for (int64_t c = src_->position + 1; c <= last; ++c)
        if (at(c) == ',' || at(c) == '=') ++count;
    if (last > 0 && at(last) != ',') ++count;
    value_.integer = count;
}

// Stores whole lines in the caller's text, 80 characters apiece, until a line with a comma in
// column 3 or a failed read. That comma line is not stored but stays current for the next call.
// Lines after the fifth are read and dropped, so the text needs 400 characters at most.
void FreeReader::continuation_lines() {
    int64_t& stored = engine().free_format.continuation_lines;
    for (;;) {
        kind_ = 4;
        if (at(3) == ',') return;  // this line is the current line
        if (stored < kMaxContinuationLines) {
            put_text(kLine * stored + 1, src_->line.view());
            ++stored;
        }
        if (!read_line()) return;
    }
}

// `c` is the last column taken and at(c + 1) the one being judged. `searching` holds while the
// start of an item is looked for, at first and again after a repeat count. Leaving the loop by
// break hands the item to finish_item; errors return through report.
void FreeReader::scan() {
    if (action_ == 4) {
        continuation_lines();
        return;
    }
    const bool word_action = action_ == 3;
    Item it;
    int64_t c = src_->position;
    bool searching = true;
    for (;;) {
        if (searching) {
            // With nothing left on the line the search moves to the next one, so the item after a
            // repeat count such as "3*" may stand on the following line.
            if (rest_blank(c)) {
                if (!read_line()) return;
                c = src_->position;
                continue;
            }
            while (c < kLine && at(c + 1) == ' ') ++c;
            const char first = at(c + 1);
            searching = false;
            if (word_action) {
                ++c;
                if (separator(first)) return report(kFreeEmptyItem, c);
                it.word = true;
                it.word_first = it.word_last = c;
                continue;
            }
            if (first == '+' || first == '-') {
                ++c;
                it.any = true;
                if (first == '-') it.sign = -1;
                continue;
            }
        }
        if (c >= kLine) break;  // the line's end ends the item
        const char ch = at(c + 1);
        if (it.word) {
            ++c;
            if (separator(ch)) break;
            // Blanks are passed over but do not move the end of the word: "AB CD ,5" gives "AB
            // CD", and the scan stops behind the comma at column 7.
            if (ch != ' ') it.word_last = c;
            continue;
        }
        if (is_digit(ch)) {
            ++c;
            it.any = true;
            if (it.point) {
                if (!it.frac_count++) it.frac_first = c;
                it.frac_last = c;
            } else {
                if (!it.int_count++) it.int_first = c;
                it.int_last = c;
            }
            continue;
        }
        if (ch == '.') {
            ++c;
            if (it.point) return report(kFreeSecondPoint, c);
            it.point = true;
            it.any = true;
            continue;
        }
        if (separator(ch)) {
            ++c;
            break;
        }
        if (is_marker(ch)) {
            ++c;
            if (it.int_count > 0) {
                if (it.point) return report(kFreeBadRepeat, c);
                const int64_t count = decode(it.int_first, it.int_last);
                // The item about to be scanned is the first of the repeats, hence the one less; a
                // count of 0 or 1 leaves none pending. A re-read passes over the prefix again
                // without starting the count anew.
                if (abs_mode_ < 100) src_->repeat_count = count - 1;
                it = Item{};
                searching = true;
                continue;
            }
            // With no digits before it, a marker character is an item of its own, provided a
            // blank, a comma or the line's end follows.
            const char next = c < kLine ? at(c + 1) : ' ';
            if (!it.point && !it.marker && (next == ' ' || next == ',')) {
                it.marker = true;
                it.any = true;
                continue;
            }
            return report(kFreeBadRepeat, c);
        }
        if (ch == ' ') {
            if (!it.any) {
                ++c;
                continue;
            }
            // After a number only a separator or the line's end may follow.
            int64_t k = c;
            while (k < kLine && at(k + 1) == ' ') ++k;
            if (k >= kLine) {
                c = k;
                break;
            }
            // The separator behind the blanks belongs to this item: "12 ,5" ends at column 4. Left
            // in place, it would make the next call report an empty item.
            if (separator(at(k + 1))) {
                c = k + 1;
                break;
            }
            return report(kFreeBadCharacter, k + 1);
        }
        // Any other character: a word in action 0 when no digit or point
        // came before; otherwise not allowed here.
        ++c;
        if (action_ == 0 && it.int_count == 0 && !it.point && !it.marker) {
            it.word = true;
            it.any = true;
            it.word_first = it.word_last = c;
            continue;
        }
        return report(kFreeBadCharacter, c);
    }
    finish_item(it, c);
}

// Takes an inclusive range of columns that scan has found to hold digits only; sign and point are
// handled by the callers.
int64_t FreeReader::decode(int64_t first, int64_t last) const {
    std::string digits;
    for (int64_t c = first; c <= last; ++c) digits.push_back(at(c));
    int64_t integer = 0, error = 0;
    float v = 0.0f;
    DECODE_NUMBER(digits, 1, static_cast<int64_t>(digits.size()), integer, v, error);
    return integer;
}

void FreeReader::finish_item(const Item& it, int64_t col) {
    // Reached when a separator is the first thing met: in "1,,2" the second call starts at
    // position 2 and reports column 3.
    if (!it.any && !it.word) return report(kFreeEmptyItem, col);
    if (it.word) {
        // The word replaces the text: its first four characters in action 0;
        // in action 3 the whole word, after the text is blanked (80 at most),
        // so that a short word leaves nothing of an earlier one behind.
        const std::string word(
            src_->line.view().substr(static_cast<std::size_t>(it.word_first - 1),
                                     static_cast<std::size_t>(it.word_last - it.word_first + 1)));
        const int64_t blank =
            std::min<int64_t>(action_ == 3 ? kLine : 4, static_cast<int64_t>(text_.size()));
        for (int64_t i = 0; i < blank; ++i) text_[i] = ' ';
        put_text(1, action_ == 3
                        ? std::string_view(word)
                        : std::string_view(word).substr(0, std::min<std::size_t>(4, word.size())));
        kind_ = 3;
    } else if (it.marker) {
        value_.real = kFreeMarkerValue;
        kind_ = 1;
    } else {
        const int64_t integer = it.int_count > 0 ? decode(it.int_first, it.int_last) : 0;
        // Action 2 drops a fraction, so "2.7" gives 2. With no digit before the point, as in ".5",
        // the item comes back as a real with kind 1, so callers must look at `kind` before they
        // choose a member of `value`.
        if (action_ == 2 && it.int_count > 0) {
            value_.integer = static_cast<int32_t>(
                static_cast<uint32_t>(static_cast<uint64_t>(it.sign < 0 ? -integer : integer)));
            kind_ = 2;
        } else {
            float fraction = 0.0f;
            if (it.frac_count > 0 && it.frac_count <= 10) {
                float scale = 1.0f;
                for (int64_t i = 0; i < it.frac_count; ++i) scale *= 10.0f;
                // The digits are decoded as a whole number and scaled by their count, which keeps
                // leading zeros in effect: "05" is 5 / 100.
                fraction = static_cast<float>(decode(it.frac_first, it.frac_last)) / scale;
            }
            const float v = static_cast<float>(integer) + fraction;
            const float sign = static_cast<float>(it.sign);
            if (action_ == 7) {
                // Half a hundredth is added to the magnitude before the sign is applied, so both
                // signs round alike once to_int32 truncates: 12.34 becomes about 1234.5 and gives
                // 1234, and -12.34 gives -1234.
                const float hundredths = (v + 0.005f) * 100.0f * sign;
                value_.integer = to_int32(static_cast<double>(hundredths));
                kind_ = 7;
            } else {
                value_.real = v * sign;
                kind_ = 1;
            }
        }
    }
    src_->position = col;
    // A count above 0 here was set by this very scan, since run hands out an older repeat before
    // scanning. The result is kept as delivered, of a word its first four characters.
    if (src_->repeat_count > 0 && abs_mode_ < 100) {
        src_->repeat_kind = kind_;
        src_->repeat_real = value_.real;
        src_->repeat_integer = value_.integer;
        src_->repeat_text = std::string_view(text_.data(), std::min<std::size_t>(4, text_.size()));
    }
}

// A negative mode leaves `kind` as it was and sends nothing to the host, but the rest of the line
// and the repeat are dropped in both cases, so the next scan begins on a new line.
void FreeReader::report(int64_t error, int64_t column) {
    if (mode_ >= 0) {
        kind_ = error;
        // The line, then a "*" under the column of the error, each behind one
        // blank (dropped when the line would pass 80 characters).
        const std::string_view line = src_->line.trimmed();
        const int64_t col = std::clamp<int64_t>(column, 1, kLine);
        const bool room = col < kLine && static_cast<int64_t>(line.size()) < kLine;
        std::string mark(static_cast<std::size_t>(col), ' ');
        mark[static_cast<std::size_t>(col - 1)] = '*';
        SEND_HOST_LINE((room ? " " : "") + std::string(line));
        SEND_HOST_LINE((room ? " " : "") + mark);
        SAY_INVALID_ENTRY(error);
    }
    src_->position = kUsedUp;  // the rest of the line is dropped
    src_->repeat_count = 0;    // and with it a repeat begun on it
}

}  // namespace

void READ_FREE_ITEM(int64_t unit, int64_t mode, int64_t& kind, FreeItem& value,
                    std::span<char> text) {
    FreeReader(unit, mode, kind, value, text).run();
}

}  // namespace hx
