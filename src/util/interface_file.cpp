#include "util/interface_file.h"

#include <array>
#include <cmath>
#include <cstring>
#include <limits>

#include "util/float_to_int.h"

namespace hx {

namespace {

constexpr std::string_view kHeaderTag = "Quorvanta/K-MOR";

ListReadResult read_record(ListDirectedReader& in, InterfaceRecord& rec) {
    ListField fields[] = {ListField::of(rec.tag),    ListField::of(rec.text),
                          ListField::of(rec.name),   ListField::of(rec.flag),
                          ListField::of(rec.number), ListField::of(rec.value)};
    return in.read(fields);
}

// Read the count element lines of one array block. Every element line is
// read, also those beyond the destination's capacity, so that the next
// header is found; the loop ends at the end of the file at the latest.
ListReadResult read_array_block(ListDirectedReader& in, InterfaceSink& sink, int64_t number,
                                int64_t count) {
    FixedText<80> tag;    // not used
    FixedText<256> text;  // not used
    std::string dropped;
    const bool texts = is_text_array(number);
    for (int64_t r = 1; r <= count; ++r) {
        if (texts) {
            // Text elements are read straight into their field, so that an
            // empty value leaves the field as it was.
            InterfaceSink::TextField dest = sink.text_element(number, r);
            if (dest.field == nullptr) {
                dropped.assign(256, ' ');
                dest = {dropped.data(), dropped.size()};
            }
            float unused = 0;
            ListField fields[] = {ListField::of_text(dest.field, dest.width), ListField::of(text),
                                  ListField::of(unused)};
            const ListReadResult res = in.read(fields);
            if (res != ListReadResult::Ok) return res;
        } else {
            float element = 0;
            ListField fields[] = {ListField::of(tag), ListField::of(text), ListField::of(element)};
            const ListReadResult res = in.read(fields);
            if (res != ListReadResult::Ok) return res;
            if (fields[2].assigned) sink.real_element(number, r, element);
        }
        if (r == std::numeric_limits<int64_t>::max()) break;
    }
    return ListReadResult::Ok;
}

}  // namespace

bool field_holds(const FixedText<80>& field, std::string_view s) {
    constexpr std::size_t width = FixedText<80>::width;
    static constexpr std::array<char, width> kBlanks = [] {
        std::array<char, width> blanks{};
        blanks.fill(' ');
        return blanks;
    }();
    return s.size() <= width && std::memcmp(field.data(), s.data(), s.size()) == 0 &&
           std::memcmp(field.data() + s.size(), kBlanks.data(), width - s.size()) == 0;
}

int default_flag(const InterfaceRecord& rec) {
    if (field_holds(rec.flag, "0")) return 0;
    if (field_holds(rec.flag, "1") || field_holds(rec.flag, "2")) return 1;
    return -1;
}

bool is_scalar_number(int64_t n) {
    return (n >= 1 && n <= kInterfaceLastItem) || n == 15071 || (n >= 16001 && n <= 16003) ||
           n == 17001 || n == 17002 || (n >= 17005 && n <= 17010) || n == 21000;
}

bool is_text_array(int64_t number) {
    switch (number) {
        case 13001:
        case 14001:
        case 18001:
        case 15001:
        case 15031:
        case 15021:
        case 15041:
        case 15051:
        case 15061:
        case 15081:
        case 16001:
        case 15100:
        case 15200:
        case 15300:
        case 21001:
            return true;
        default:
            return false;
    }
}

int64_t interface_count(float v) {
    return trunc_to_int64(v);
}

int64_t read_interface_file(std::string_view application, LineSource& source, InterfaceSink& sink,
                            bool& complete) {
    complete = false;
    ListDirectedReader in(source);

    // Lines 1 and 2: one text each; line 2 begins with the header tag.
    FixedText<80> line1;  // not used
    FixedText<80> line2;
    ListField first[] = {ListField::of(line1)};
    if (in.read(first) != ListReadResult::Ok) return kInterfaceUnusable;
    ListField second[] = {ListField::of(line2)};
    if (in.read(second) != ListReadResult::Ok) return kInterfaceUnusable;
    if (line2.view().substr(0, kHeaderTag.size()) != kHeaderTag) return kInterfaceUnusable;

    // The begin line of this application; everything before it is skipped.
    const char app_letter = application.empty() ? ' ' : application.front();
    InterfaceRecord rec;
    for (;;) {
        const ListReadResult res = read_record(in, rec);
        if (res == ListReadResult::EndOfFile) return kInterfaceUnusable;
        if (res == ListReadResult::Error) continue;
        if (field_holds(rec.tag, "[BeginApplication]") && rec.text.at(1) == app_letter) break;
    }
    sink.begin(rec.value);

    // "[Input-Scalar]" directly after the begin line.
    const ListReadResult after_begin = read_record(in, rec);
    if (after_begin == ListReadResult::EndOfFile) return kInterfaceOk;
    if (after_begin == ListReadResult::Error) return kInterfaceUnusable;
    if (!field_holds(rec.tag, "[Input-Scalar]")) return kInterfaceOk;

    // Scalar part, up to "[Input-Array]" on a line whose number is not a scalar.
    for (;;) {
        const ListReadResult res = read_record(in, rec);
        if (res == ListReadResult::EndOfFile) return kInterfaceOk;
        if (res == ListReadResult::Error) return kInterfaceUnusable;
        if (is_scalar_number(rec.number))
            sink.scalar(rec);
        else if (field_holds(rec.tag, "[Input-Array]"))
            break;
    }

    // Array part: header lines, each followed by its element lines, up to
    // "[Results-Scalar]".
    for (;;) {
        ListReadResult res = read_record(in, rec);
        if (res == ListReadResult::EndOfFile) return kInterfaceOk;
        if (res == ListReadResult::Error) return kInterfaceUnusable;
        const int64_t count = interface_count(rec.value);
        if (field_holds(rec.tag, "[Results-Scalar]")) {
            complete = true;
            return kInterfaceOk;
        }
        if (count < 1) continue;
        const int64_t number = rec.number;
        sink.array_header(number, rec.value);
        res = read_array_block(in, sink, number, count);
        if (res == ListReadResult::EndOfFile) return kInterfaceOk;
        if (res == ListReadResult::Error) return kInterfaceUnusable;
        sink.array_end(number);
    }
}

bool read_record_line(std::FILE* fp, std::size_t limit, std::string& line) {
    line.clear();
    if (!fp) return false;
    int c = 0;
    bool any = false;
    // The stream is this reader's alone: no lock taken per character.
    while ((c = getc_unlocked(fp)) != EOF) {
        any = true;
        if (c == '\n') break;
        if (line.size() < limit) line.push_back(static_cast<char>(c));
    }
    if (!any) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

}  // namespace hx
