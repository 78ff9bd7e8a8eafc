#include "job_items.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <vector>

namespace hxcli {

namespace {

constexpr int kInputItems = 5000;
constexpr int kLastItemNumber = 12999;  // scalar and real-array numbers of items
constexpr float kMissing = -1e35f;      // missing marker of real array elements
const std::string kHeaderTag = "Quorvanta/K-MOR";

using Field = std::optional<std::string>;  // nullopt: an empty value

std::string trim_right(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.pop_back();
    return s;
}

// Split one record line into its values. False for an unterminated text.
bool split_record(const std::string& line, std::vector<Field>& out) {
    out.clear();
    std::size_t i = 0;
    const std::size_t n = line.size();
    auto blank = [&](std::size_t k) {
        return line[k] == ' ' || line[k] == '\t' || line[k] == '\r';
    };
    bool expect_value = true;
    while (true) {
        while (i < n && blank(i)) ++i;
        if (i >= n) break;
        if (line[i] == ',') {
            if (expect_value) out.emplace_back(std::nullopt);
            expect_value = true;
            ++i;
            continue;
        }
        if (line[i] == '/') break;  // a slash ends the record
        std::string v;
        if (line[i] == '\'' || line[i] == '"') {
            const char q = line[i++];
            bool closed = false;
            while (i < n) {
                if (line[i] == q) {
                    if (i + 1 < n && line[i + 1] == q) {
                        v += q;
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                v += line[i++];
            }
            if (!closed) return false;
        } else {
            while (i < n && line[i] != ',' && line[i] != '/' && !blank(i)) v += line[i++];
        }
        out.emplace_back(std::move(v));
        expect_value = false;
    }
    return true;
}

bool parse_real(const std::string& text, float& out) {
    std::string t = text;
    for (char& c : t)
        if (c == 'd' || c == 'D') c = 'E';
    if (t.empty()) return false;
    char* end = nullptr;
    const float v = std::strtof(t.c_str(), &end);
    if (end != t.c_str() + t.size()) return false;
    out = v;
    return true;
}

bool parse_integer(const std::string& text, long long& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    if (end != text.c_str() + text.size()) return false;
    out = v;
    return true;
}

// The fields of a record that persist from line to line: an empty value
// leaves a field as the line before left it.
struct Record {
    std::string tag, text, name, flag;
    long long number = 0;
    float value = 0.0f;
};

class Reader {
  public:
    Reader(std::ifstream& in, std::string& error) : in_(in), error_(error) {}

    enum class Line { Ok, End, Bad };
    // The next line's values.
    Line next(std::vector<Field>& fields) {
        std::string line;
        if (!std::getline(in_, line)) return Line::End;
        ++line_no_;
        return split_record(line, fields) ? Line::Ok : Line::Bad;
    }
    // Read a 6-value record line into rec. 0 ok, 1 end of file, 2 unreadable.
    int record(Record& rec) {
        std::vector<Field> f;
        const Line got = next(f);
        if (got == Line::End) return 1;
        if (got == Line::Bad) return fail("a text is not closed");
        if (f.size() > 6) f.resize(6);
        std::string* texts[] = {&rec.tag, &rec.text, &rec.name, &rec.flag};
        for (std::size_t k = 0; k < f.size() && k < 4; ++k)
            if (f[k]) *texts[k] = *f[k];
        if (f.size() > 4 && f[4] && !parse_integer(*f[4], rec.number))
            return fail("not an item number: " + *f[4]);
        if (f.size() > 5 && f[5] && !parse_real(*f[5], rec.value))
            return fail("not a number: " + *f[5]);
        return 0;
    }
    int fail(const std::string& why) {
        error_ = "line " + std::to_string(line_no_) + ": " + why;
        return 2;
    }
    long long line_no() const { return line_no_; }

  private:
    std::ifstream& in_;
    std::string& error_;
    long long line_no_ = 0;
};

}  // namespace

bool read_job_items(const std::string& path, JobItems& out, std::string& error) {
    out = JobItems{};
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot be opened";
        return false;
    }
    Reader rd(in, error);
    std::vector<Field> f;
    // Line 1 is free; line 2 begins with the header tag.
    if (rd.next(f) == Reader::Line::End || rd.next(f) != Reader::Line::Ok || f.empty() || !f[0] ||
        f[0]->compare(0, kHeaderTag.size(), kHeaderTag) != 0) {
        error = "not a job file: line 2 does not begin with \"" + kHeaderTag + "\"";
        return false;
    }
    // The begin line of this program's application; lines before it are skipped.
    Record rec;
    for (;;) {
        const int r = rd.record(rec);
        if (r == 1) {
            error = "no [BeginApplication] line of application ZELKA";
            return false;
        }
        if (r == 0 && trim_right(rec.tag) == "[BeginApplication]" && !rec.text.empty() &&
            rec.text[0] == 'Z')
            break;
    }
    out.has_unit_set = true;
    out.unit_set = rec.value;
    int r = rd.record(rec);
    if (r == 1) return true;
    if (r == 2) return false;
    if (trim_right(rec.tag) != "[Input-Scalar]") return true;

    // Scalar lines up to "[Input-Array]".
    for (;;) {
        r = rd.record(rec);
        if (r == 1) return true;
        if (r == 2) return false;
        if (rec.number >= 1 && rec.number <= kInputItems) {
            JobItem& item = out.items[static_cast<int>(rec.number)];
            item.value = rec.value;
            const std::string flag = trim_right(rec.flag);
            if (flag == "0")
                item.flag = 0;
            else if (flag == "1" || flag == "2")
                item.flag = 1;
            const std::string name = trim_right(rec.name);
            if (!name.empty()) item.name = name;
            continue;
        }
        if (rec.number >= 1 && rec.number <= kLastItemNumber) continue;
        if (trim_right(rec.tag) == "[Input-Array]") break;
    }

    // Array blocks: a header line, then its element lines; real arrays with a
    // number of an item land on the items from that number on.
    for (;;) {
        r = rd.record(rec);
        if (r == 1) return true;
        if (r == 2) return false;
        if (trim_right(rec.tag) == "[Results-Scalar]") return true;
        const float count_value = std::trunc(rec.value);
        if (!(count_value >= 1.0f)) continue;
        const long long number = rec.number;
        // The counts of the indexed text lists are items 20, 19 and 21.
        if (number == 15100) out.items[20].value = count_value;
        if (number == 15200) out.items[19].value = count_value;
        if (number == 15300) out.items[21].value = count_value;
        const bool onto_items = number >= 1 && number <= kLastItemNumber;
        // Every element line is read (the loop ends at the end of the file at
        // the latest), so that the next header is found.
        const long long count =
            count_value >= 9.0e18f ? LLONG_MAX : static_cast<long long>(count_value);
        for (long long e = 1; e <= count; ++e) {
            const Reader::Line got = rd.next(f);
            if (got == Reader::Line::End) return true;
            if (got == Reader::Line::Bad) {
                rd.fail("a text is not closed");
                return false;
            }
            if (onto_items && f.size() >= 3 && f[2]) {
                float v = 0.0f;
                if (!parse_real(*f[2], v)) {
                    rd.fail("not a number: " + *f[2]);
                    return false;
                }
                const long long item = number + e - 1;
                if (item <= kInputItems)
                    out.items[static_cast<int>(item)].value = v == kMissing ? 0.0f : v;
            }
            if (e == LLONG_MAX) break;
        }
    }
}

}  // namespace hxcli
