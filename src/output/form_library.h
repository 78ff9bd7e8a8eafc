// The form libraries of the report pages and their index files, in the
// folder "DAT/LAN/" of the program folder.
//
// A library is named by its four-character prefix, a point and the
// three-letter language code ("B_MB.ENG"); it holds the form texts one after
// another. Its index ("B_MBINDX.ENG") is a sequence of 32-bit little-endian
// signed integers e(0) .. e(count-1), at most 200 of them. Form n (1 to
// count) begins at byte 0 when n = 1, else at e(n-1) + 1, and is read with
// e(n) - e(n-1) + 1 bytes (n = 1: e(1) - e(0) + 1), or 2050 bytes, fewer at
// the end of the file, when n = count. Entry 0 is 0 and entry k (1 to
// count-1) is the offset of the last byte of form k, so a form number that
// the library leaves out (a gap in the numbering) holds no bytes of its own.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace hx {

// The form buffer holds a form text of at most kFormReadMax bytes.
inline constexpr std::size_t kFormBufferSize = 2052;
inline constexpr std::size_t kFormReadMax = 2050;

struct FormText {
    // The text of a converted form; any other form is read where the
    // library's bytes hold it, without a copy.
    std::array<char, kFormBufferSize> bytes;
    std::size_t size = 0;
    // Where read_form took the text: the library's bytes as the run holds
    // them (held here, so no other text takes their place while a form read
    // from them is kept), the form's offset in them, and whether its
    // box-drawing characters were converted. No library for a text not read
    // from one.
    std::shared_ptr<const std::string> library;
    std::size_t offset = 0;
    bool converted = false;
    std::string_view view() const {
        if (library && !converted) return {library->data() + offset, size};
        return {bytes.data(), size};
    }
};

// Results of read_form.
inline constexpr int32_t kFormRead = 0;
inline constexpr int32_t kFormIndexMissing = -1;
inline constexpr int32_t kFormIndexUnusable = -2;  // shorter than 4 bytes, or over 200 entries
inline constexpr int32_t kFormNotInLibrary = -3;   // number 0 or above the count, or a gap
inline constexpr int32_t kFormLibraryMissing = -4;

// Read form `form_number` of the library `library_name` ("B_MB.ENG") into
// `form`. The index of one library is kept between calls (FORM_WRITER_STATE);
// an index that cannot be read is forgotten at once, so the next call reads
// it again. A library name that is not a four-character prefix (letters,
// digits, '_'), a point and a three-letter code counts as a missing index.
int32_t read_form(std::string_view library_name, FormText& form, int64_t form_number);

// The form number of a form key: the decimal value of its characters 5-8,
// or 0 when they are not four digits.
int64_t form_number_of_key(std::string_view key);

// The program folder followed by "DAT/LAN/".
std::string get_lan_folder();

// The DOS box-drawing bytes 0xB3, 0xB4, 0xBF, 0xC0, 0xC1, 0xC2, 0xC3, 0xC5,
// 0xD9, 0xDA become '|', 0xC4 becomes '-' and 0xFD becomes '2'. Applied to a
// form read from a library of another language while the report language
// number is 6 (Chinese).
void convert_box_chars(std::span<char> text);

// The language number of the form reader by a first letter: C 6, E 1, F 2,
// G 3, I 5, S 4 (any case); another letter leaves it unchanged.
void set_language_number(char letter);
int32_t get_language_number();

}  // namespace hx
