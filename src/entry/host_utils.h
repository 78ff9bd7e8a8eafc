// Host-side utility routines of the entry layer: the date and time of the
// report heading, deleting a job's scratch files, clock stamps, environment
// texts, the engine word and the program folder of the loaded library.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace hx {

// The local date "MM/DD/YY" and time "HH:MM:SS" (8 characters each) and the
// whole seconds of the process clock since the previous call (0 on the first
// call and whenever the previous call saved 0).
void format_date_time(std::string& date, std::string& time, int32_t& elapsed_seconds);

// The elapsed-seconds rule of format_date_time on a given process clock in
// milliseconds: the whole seconds since the value saved by the previous call
// (0 when that is 0); saves the new value.
int32_t elapsed_since_saved(int64_t& saved_seconds, int64_t clock_ms);

// Delete every file of `folder` whose name matches `pattern` ('*' matches any
// run of characters, case kept); a pattern without a point gets "*.TMP"
// appended. An empty folder or a pattern holding a separator deletes
// nothing. Returns the number of files deleted.
int delete_matching_files(std::string_view folder, std::string_view pattern);

// Does `name` match `pattern`, where '*' stands for any run of characters?
bool matches_pattern(std::string_view name, std::string_view pattern);

// After the host notice, delete the output name's *.TMP (by its first six
// characters, as scratch units are named), *.BEX and *.KMB files of the
// scratch folder and its *.XML files of the job folder. Nothing is deleted
// when the output name is empty.
void delete_scratch_files();

// The low 24 bits of the calendar time in seconds as six upper-case
// hexadecimal digits.
std::string clock_text();
std::string format_time_stamp();
std::string hex_time_stamp(int64_t seconds);

// The value of the environment variable `name` into `out` when it exists;
// returns the length of `out`.
int64_t get_env_text(std::string_view name, std::string& out);

// One private 32-bit word, stored and given back.
void set_engine_word(int32_t value);
int32_t get_engine_word();

// The program folder: the path of the loaded module (`module_handle`, any
// address inside it) cut just before its "XEQ/" folder, else the value of the
// environment variable "KMOR". Returns 0, or -1 when neither gives one.
int find_program_folder(const void* module_handle, std::string& out);
// The part of a module path before its first "XEQ/" (sought in any case), or
// empty when it has none.
std::string program_folder_of_module_path(std::string_view path);

}  // namespace hx
