// The results file: named results and messages appended as text lines, which
// the host reads back after the run.
//
// Every writer does nothing while no results file is open. Lines end with
// "\n". Reals are single precision and printed through double precision with
// six decimals ("%f"); integers are printed as signed 32-bit numbers.
//
// Limits: a result name is cut at 255 characters (127 for the text writer), a
// text at 127 characters and an element of a text array at 255 characters.
// A name or text is taken up to its first NUL, as a C text would be.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace hx {

inline constexpr std::size_t kResultNameMax = 255;
inline constexpr std::size_t kResultTextNameMax = 127;
inline constexpr std::size_t kResultTextMax = 127;
inline constexpr std::size_t kResultElementMax = 255;

// A real result that is a NaN or an infinity is written as 0 and followed by
// the Error message kMsgResultNotFinite (values 0) and the line
// "NotFinite,\"<name>\",0" naming it ("name(i)" for element i of an array,
// from 1): such a run has failed.
inline constexpr int64_t kMsgResultNotFinite = 990;
inline constexpr std::string_view kNotFiniteTag = "NotFinite";

// Open the results file for appending; when it cannot be opened every write
// of the run is skipped. Returns whether it is open. The lines written until
// the close gather in memory and reach the file at the close in one append,
// so that runs sharing the file never tear each other's lines. The close
// returns false when that append failed or was cut short.
bool open_results_file(const char* path);
bool close_results_file();

// --- scalars ---------------------------------------------------------------
// "name,value,0": written when the value is not equal to 0 (so -0.0 is not
// written and a NaN is, as 0 with its Error message).
void write_result_real(std::string_view name, float value);
void write_result_real_always(std::string_view name, float value);
// "name,value,0": written when the value is not 0.
void write_result_int(std::string_view name, int32_t value);
void write_result_int_always(std::string_view name, int32_t value);

// "name,\"text\",0": nothing when the text begins with a blank (or is empty).
// The text keeps its trailing blanks; each double quote becomes the letters
// "in" (an inch mark becomes the unit word) and the characters are converted
// from the OEM to the ANSI character set.
void write_result_text(std::string_view name, std::string_view text);

// --- arrays ----------------------------------------------------------------
// Each writes a header "name,0,n" and n element lines; nothing when n is 0.
// The counted writers take n as the position of the last non-zero element
// among the first `count` elements (a NaN counts as non-zero and is written
// as 0, with its Error message after the block); the list
// writers take n = count, and a negative count writes the header alone.
// A count beyond the elements passed is cut to their number.

// Elements "%f, " or " , " for a zero element.
void write_result_real_array(std::string_view name, std::span<const float> values, int32_t count);
// Elements "%f,%c" (value and its flag character) or " , " for a zero element;
// flags[i] is the flag of values[i].
void write_result_real_flags(std::string_view name, std::span<const float> values,
                             std::string_view flags, int32_t count);
// Elements "%ld, " (the low 32 bits of each element) or " , ".
void write_result_int_array(std::string_view name, std::span<const int64_t> values, int32_t count);
// Elements "%f, ", zeros included.
void write_result_real_list(std::string_view name, std::span<const float> values, int32_t count);
// Elements "%f,%c", zeros included.
void write_result_flag_list(std::string_view name, std::span<const float> values,
                            std::string_view flags, int32_t count);
// Elements "%ld, ", zeros included.
void write_result_int_list(std::string_view name, std::span<const int32_t> values, int32_t count);
// Fixed-width texts laid end to end in `texts`, each `width` characters. n is
// the position of the last element whose first character is neither blank
// nor NUL; every element up to n is written "\"%s\", " with its full width
// (a blank element as its blanks), treated as in write_result_text.
void write_result_text_array(std::string_view name, std::string_view texts, int32_t width,
                             int32_t count);

// --- messages --------------------------------------------------------------
// "Message,<kind word>;%4d;%2d;%f;%2d;%f;%2d,0" with the fields number,
// component, value 1, integer 1, value 2, integer 2. Kinds 1 to 5 are
// Warning, Limit, Error, Suggestion and Note; any other kind writes nothing.
// A value that is a NaN or an infinity is written as 0 and named ("Message
// <number> value 1") as a result is.
void write_result_message(int32_t number, int32_t kind, float value1, int32_t int1, float value2,
                          int32_t int2, int32_t component);
// The same line as a text (with its line end), or empty for another kind.
std::string format_result_message(int32_t number, int32_t kind, float value1, int32_t int1,
                                  float value2, int32_t int2, int32_t component);

// --- helpers of the family -------------------------------------------------
// Replace every double quote of the text by the letters "in".
void replace_quotes(std::string& text);
// The characters of the source before its first pair of adjacent blanks, or
// the first `count` characters when it holds no such pair (count cut to
// 0..size).
std::string copy_before_blanks(std::string_view source, int32_t count);
// Write the text unchanged (up to a NUL).
void write_result_raw(std::string_view text);

// The Error message kMsgResultNotFinite of the current component and the
// line naming `what` (kNotFiniteTag), for a value that no number holds
// outside the results (a report page value): the host knows the run failed.
void write_result_not_finite(std::string_view what);

// Code page 437 (the OEM set) to Windows-1252 (the ANSI set), byte by byte.
char oem_to_ansi(char c);
std::string oem_to_ansi(std::string_view text);

}  // namespace hx
