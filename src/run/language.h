// The report language: read and written as the "Language" key of section
// "Setting" of the settings file "KMORSCRN.INI", and held during a run as the
// three-letter code LANGUAGE_CODE, the extension of every language file.
#pragma once

#include <cstdint>
#include <string>

#include "util/fixed_text.h"

namespace hx {

// The stored language: its number (1 ENGLISH, 2 FRENCH, 3 GERMAN, 4 SPANISH,
// 5 ITALIAN, 6 CHINESE; 0 for a stored text whose first letter is none of
// them) and, in `code`, the first three characters of its setting value.
int32_t get_language(FixedText<3>& code);

// A design run holds the setting from its first read to its end (true at
// its start, false at its end); outside a run every read goes to the file.
void hold_language_setting(bool held);

// Choose the language by the first letter of `name` (C, E, F, G, I, S in
// either case). When its language file is in the program folder's DAT/PDA/,
// store the setting, give the form writer the code, reload LANGUAGE_CODE and
// return 1; otherwise change nothing and return 0.
int32_t set_language(const char* name);

// A language change code of this run asked for its language: the report
// language that the run hands the form writer is then kept for later runs
// (set_language); otherwise it serves the run alone (use_language). Cleared
// at the start of every design run.
void request_language_kept(bool kept);
bool language_kept();

// As set_language, for the current run only: the settings file is neither
// written nor read, LANGUAGE_CODE takes the language's code. A run's own
// language (input item 24, the stored setting at its first page) goes this
// way; only a language change code keeps its language for later runs.
int32_t use_language(const char* name);

// The stored language's three-letter code into `code`.
void GET_LANGUAGE_CODE(FixedText<3>& code);
// LANGUAGE_CODE := the stored language's code.
void RELOAD_LANGUAGE_CODE();

// Set language 1..6 when the form writer's last-page language differs from
// it; on success the form writer's language-changed flag becomes 1.
void select_language_by_number(int32_t number);

// 1 when the path names an existing file (not a folder), else 0.
int32_t file_exists(const char* path);

// 1 when the name holds a point and the three characters after its first
// point are "KMI" in any case, else 0.
int32_t is_input_file_name(const char* name);

// The program folder of the design-run call followed by "DAT/PDA/".
std::string get_pda_folder();

// The settings file of the report language.
std::string language_settings_path();

}  // namespace hx
