#include "output/form_library.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <vector>

#include "data/engine_state.h"
#include "entry/entry.h"
#include "util/binary_record.h"
#include "util/file_calls.h"

namespace hx {

namespace {

bool is_upper_or_digit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// "PPPP.LLL": a prefix of letters, digits and '_', a point, a code of
// letters and digits.
bool is_library_name(std::string_view name) {
    if (name.size() != 8 || name[4] != '.') return false;
    for (std::size_t i = 0; i < 4; ++i)
        if (!is_upper_or_digit(name[i]) && name[i] != '_') return false;
    for (std::size_t i = 5; i < 8; ++i)
        if (!is_upper_or_digit(name[i])) return false;
    return true;
}

std::string index_file_name(std::string_view library) {
    return std::string(library.substr(0, 4)) + "INDX" + std::string(library.substr(4));
}

// The whole file `name` of the language folder as this run found it:
// looked at once in the run, at its first use (a file unchanged since an
// earlier run is not read again); nullptr when it cannot be read (not
// noted, so a later call tries again).
const std::shared_ptr<const std::string>* file_copy(
    std::vector<FORM_WRITER_STATE::FileCopy>& copies, const std::string& name) {
    for (const FORM_WRITER_STATE::FileCopy& c : copies)
        if (c.name == name) return &c.bytes;
    std::shared_ptr<const std::string> bytes = read_kept_file(get_lan_folder() + name);
    if (!bytes) return nullptr;
    copies.push_back({name, std::move(bytes)});
    return &copies.back().bytes;
}

// Forget the remembered index: the next read of any library reads its index.
int32_t forget_index(int32_t result) {
    FORM_WRITER_STATE& w = engine().form_writer;
    w.library_name.clear();
    w.index_count = 0;
    return result;
}

int32_t load_index(std::string_view library) {
    FORM_WRITER_STATE& w = engine().form_writer;
    w.library_name = library;
    w.index_count = 0;
    if (!is_library_name(library)) return forget_index(kFormIndexMissing);
    const std::shared_ptr<const std::string>* kept =
        file_copy(w.index_copies, index_file_name(library));
    if (!kept) return forget_index(kFormIndexMissing);
    const std::string* copy = kept->get();
    const long size = static_cast<long>(copy->size());
    if (size < 4) return forget_index(kFormIndexUnusable);
    const long count = size / 4;
    if (count > kMaxFormIndexEntries) return forget_index(kFormIndexUnusable);
    ByteReader r(reinterpret_cast<const unsigned char*>(copy->data()),
                 static_cast<std::size_t>(count) * 4);
    for (long i = 0; i < count; ++i) r.i32(w.index[static_cast<std::size_t>(i)]);
    w.index_count = static_cast<int32_t>(count);
    return kFormRead;
}

}  // namespace

std::string get_lan_folder() {
    std::string folder = get_program_folder();
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
    return folder + "DAT/LAN/";
}

int64_t form_number_of_key(std::string_view key) {
    if (key.size() < 8) return 0;
    int64_t n = 0;
    for (std::size_t i = 4; i < 8; ++i) {
        if (key[i] < '0' || key[i] > '9') return 0;
        n = n * 10 + (key[i] - '0');
    }
    return n;
}

int32_t read_form(std::string_view library_name, FormText& form, int64_t form_number) {
    form.size = 0;
    form.library.reset();
    form.offset = 0;
    form.converted = false;
    FORM_WRITER_STATE& w = engine().form_writer;
    const std::string_view name = library_name.substr(0, 8);
    // A forgotten index (cleared, or unusable at the last read) is read
    // again from the files, and so is every library copied in this run.
    if (w.library_name.blank()) {
        w.index_copies.clear();
        w.library_copies.clear();
    }
    if (w.library_name.blank() || !w.library_name.equals(name)) {
        if (const int32_t r = load_index(name); r != kFormRead) return r;
    }
    const int64_t count = w.index_count;
    if (form_number < 1 || form_number > count) return kFormNotInLibrary;

    const std::shared_ptr<const std::string>* kept = file_copy(w.library_copies, std::string(name));
    if (!kept) return kFormLibraryMissing;
    const std::string* library = kept->get();

    // Where the form begins and how many bytes are read, checked against the
    // form buffer before use: a form that holds no bytes of its own (a gap in
    // the numbering) or an entry pointing before the file is not in the
    // library; a length above the buffer is cut.
    const auto e = [&](int64_t k) {
        return static_cast<int64_t>(w.index[static_cast<std::size_t>(k)]);
    };
    int64_t offset = 0;
    int64_t length = static_cast<int64_t>(kFormReadMax);
    if (form_number > 1) offset = e(form_number - 1) + 1;
    if (form_number < count) {
        length = e(form_number) - e(form_number - 1) + 1;
        const int64_t own = form_number == 1 ? length : length - 1;
        if (own <= 0) return kFormNotInLibrary;
    }
    if (offset < 0) return kFormNotInLibrary;
    if (length > static_cast<int64_t>(kFormReadMax)) length = static_cast<int64_t>(kFormReadMax);
    if (offset >= static_cast<int64_t>(library->size())) return kFormNotInLibrary;
    form.size = std::min(static_cast<std::size_t>(length),
                         library->size() - static_cast<std::size_t>(offset));
    if (form.size == 0) return kFormNotInLibrary;

    const FORM_LANGUAGE& lang = engine().form_language;
    form.converted = lang.language_number == 6 && name[5] != 'C';
    if (form.converted) {
        std::copy_n(library->data() + offset, form.size, form.bytes.data());
        convert_box_chars(std::span<char>(form.bytes.data(), form.size));
    }
    form.library = *kept;
    form.offset = static_cast<std::size_t>(offset);
    return kFormRead;
}

void convert_box_chars(std::span<char> text) {
    for (char& ch : text) {
        switch (static_cast<unsigned char>(ch)) {
            case 0xB3:
            case 0xB4:
            case 0xBF:
            case 0xC0:
            case 0xC1:
            case 0xC2:
            case 0xC3:
            case 0xC5:
            case 0xD9:
            case 0xDA:
                ch = '|';
                break;
            case 0xC4:
                ch = '-';
                break;
            case 0xFD:
                ch = '2';
                break;
            default:
                break;
        }
    }
}

void set_language_number(char letter) {
    int32_t n = 0;
    switch (letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter) {
        case 'C':
            n = 6;
            break;
        case 'E':
            n = 1;
            break;
        case 'F':
            n = 2;
            break;
        case 'G':
            n = 3;
            break;
        case 'I':
            n = 5;
            break;
        case 'S':
            n = 4;
            break;
        default:
            return;
    }
    engine().form_language.language_number = n;
}

int32_t get_language_number() {
    return engine().form_language.language_number;
}

}  // namespace hx
