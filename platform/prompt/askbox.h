// Our own stand-in for the input-prompt library: a prompt with a reply, and
// the material dialog of user-entered materials. It never waits for anyone:
// the answers come from an answers file when the host configured one, and
// every prompt that the file does not answer is cancelled, as an engineer
// who closes the prompt would.
//
// Answers file (plain text, one answer per line; blank lines and lines whose
// first non-blank character is '#' are ignored):
//
//   prompt FRAGMENT[; FRAGMENT ...] => REPLY
//       answers the first prompt whose text holds every fragment (compared
//       without regard to letter case, with runs of blanks taken as one);
//       REPLY is the reply line (at most 80 characters) or the word CANCEL
//   dialog CODE => NAME; V1; V2; V3; V4; V5
//       answers the material dialog of user material CODE: its name and the
//       five values (V1, V2 and V5 whole numbers, V3 and V4 reals)
//
// The first matching line answers. A prompt asked again and again with the
// same text is cancelled after a few rounds, so a reply that its caller
// refuses can never hold a run.
//
// Where the answers come from: a host that calls the engine in its own
// process may configure them directly (set_prompt_answers_file or
// set_prompt_answers_text). Otherwise the library follows the environment
// variable HXMECH_ANSWERS: when it names a file, that file's answers serve
// the prompts (the command line sets it from `hxmech run --answers FILE`).
// The file is only ever opened for reading, and only when it is a regular
// file of at most kAnswersFileLimit bytes; a file that cannot be used, or
// that holds a line in error, gives no answers: every prompt is cancelled.
// The file is read again when the variable names another file or the file
// changes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "util/fixed_text.h"

namespace hx {

// The prompt (ordinal 1): `line_count` lines of `line_length` characters one
// after another in `lines`. Returns -1 cancelled, 0 the reply holds the
// answer.
int64_t askbox_prompt(std::string_view lines, int64_t line_length, int64_t line_count,
                      FixedText<80>& reply);

// The material dialog (ordinal 2): the name (in and out), the material code,
// three labels, and the five values out. Without an answer the name is kept
// and the values become 0.
void askbox_material_dialog(FixedText<80>& name, int64_t code, std::string_view label1,
                            std::string_view label2, std::string_view label3, int64_t& value1,
                            int64_t& value2, float& value3, float& value4, int64_t& value5);

// Configure the answers: from a file (an empty path removes the answers), or
// from a text named `source` in messages. On an error nothing is configured
// (every prompt is cancelled) and `error` says "source:line: reason" or
// "path: reason". clear_prompt_answers removes the host's configuration:
// the answers follow the environment again.
bool set_prompt_answers_file(const std::string& path, std::string& error);
bool set_prompt_answers_text(std::string_view text, std::string_view source, std::string& error);
void clear_prompt_answers();

// The maximum number of times the same prompt is answered in a row.
inline constexpr int kPromptRepeatLimit = 10;

// Forget the prompt answered last, so that the count of repeats starts
// afresh: called at the start of every design run (the answers themselves
// are the host's configuration and stay).
void reset_prompt_repeats();

// The environment variable that names the answers file of a run.
inline constexpr const char* kAnswersVariable = "HXMECH_ANSWERS";

// The largest answers file that is read (bytes).
inline constexpr std::uintmax_t kAnswersFileLimit = 1024 * 1024;

}  // namespace hx
