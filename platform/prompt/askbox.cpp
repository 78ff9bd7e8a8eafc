/*
 * Answers prompts and material dialogs from one process-wide store of parsed answers. A question
 * first lets the environment refresh that store, unless the host has configured it, and then takes
 * the first entry that matches, in the order of the answers text. Files and host texts go through
 * the same line parser, which fills a separate `Answers` that then replaces the store as a whole.
 * The store also holds the last prompt's text and its repeat count, so a replacement restarts that
 * count.
 */
#include "platform/prompt/askbox.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

namespace hx {

namespace {

// Matches when all `fragments` occur in the prompt, in any order. When `cancel` is set, `reply` is
// not handed out.
struct PromptAnswer {
    std::vector<std::string> fragments;  // normalised
    bool cancel = false;
    std::string reply;
};

struct DialogAnswer {
    int64_t code = 0;
    std::string name;
    int64_t v1 = 0, v2 = 0, v5 = 0;
    float v3 = 0, v4 = 0;
};

// Where the answers in use came from.
enum class Source { None, Host, Environment };

struct Answers {
    std::vector<PromptAnswer> prompts;
    std::vector<DialogAnswer> dialogs;
    std::string last_prompt;  // the text of the prompt answered last
    int repeats = 0;
    Source source = Source::None;
    // The answers file that the environment named, and its size and time of
    // change when it was read.
    std::string env_path;
    std::uintmax_t env_size = 0;
    std::filesystem::file_time_type env_time{};
};

// Reloads assign into this one object, so a reference taken before a reload stays valid and sees
// the new answers.
Answers& answers() {
    static Answers a;
    return a;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Lower case, runs of blanks as one blank, no blanks at the ends.
std::string normalise(std::string_view s) {
    std::string out;
    // A blank is only noted here and written when the next visible character arrives, so "Enter
    // the  CODE" becomes "enter the code".
    bool blank = false;
    for (char ch : trim(s)) {
        if (std::isspace(static_cast<unsigned char>(ch))) {
            blank = true;
            continue;
        }
        if (blank && !out.empty()) out += ' ';
        blank = false;
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    return out;
}

// Empty parts are kept, so "a;;b" gives three parts and an empty text gives one. The dialog line
// relies on this for its count of six. The parts are views into `s`, which has to outlive them.
std::vector<std::string_view> split(std::string_view s, char sep) {
    std::vector<std::string_view> parts;
    std::size_t at = 0;
    for (;;) {
        const std::size_t k = s.find(sep, at);
        parts.push_back(trim(s.substr(at, k == std::string_view::npos ? s.npos : k - at)));
        if (k == std::string_view::npos) break;
        at = k + 1;
    }
    return parts;
}

// The whole text has to be a number: "12a" stops at the "a" and is refused, as are an empty text
// and a value outside 64 bits. `v` may already be changed when the result is false.
bool parse_int(std::string_view s, int64_t& v) {
    s = trim(s);
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}

// Same whole-text rule as `parse_int`. The decimal sign is a point whatever the locale, and
// exponents such as 2.5e3 are accepted.
bool parse_real(std::string_view s, float& v) {
    s = trim(s);
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}

// A blank must follow the word, so "prompts x" and a bare "prompt" are both refused. `rest` keeps
// its leading blank, which the callers trim, and is set only on success.
bool starts_with_word(std::string_view line, std::string_view word, std::string_view& rest) {
    if (line.size() <= word.size() || line.substr(0, word.size()) != word ||
        !std::isspace(static_cast<unsigned char>(line[word.size()])))
        return false;
    rest = line.substr(word.size());
    return true;
}

// Parse an answers text into `parsed`; false with `error` on a line in error.
bool parse_answers(std::string_view text, std::string_view source, Answers& parsed,
                   std::string& error) {
    int line_no = 0;
    std::size_t at = 0;
    // Reads `line_no` by reference, so the message names the current line. It returns false so
    // that a caller can report and leave in one statement. Lines parsed earlier stay in `parsed`,
    // and the callers discard them.
    const auto fail = [&](const std::string& why) {
        error = std::string(source) + ":" + std::to_string(line_no) + ": " + why;
        return false;
    };
    while (at <= text.size()) {
        const std::size_t end = text.find('\n', at);
        std::string_view line =
            text.substr(at, end == std::string_view::npos ? text.npos : end - at);
        // Without a further newline, `at` moves past the end and stops the loop. A text that ends
        // in a newline gets one more, empty line, which is skipped.
        at = end == std::string_view::npos ? text.size() + 1 : end + 1;
        ++line_no;
        line = trim(line);
        if (line.empty() || line.front() == '#') continue;
        // The first "=>" divides the line, so a reply may contain "=>" but a fragment cannot.
        const std::size_t arrow = line.find("=>");
        if (arrow == std::string_view::npos)
            return fail("no \"=>\" between the question and the answer");
        const std::string_view lhs = trim(line.substr(0, arrow));
        const std::string_view rhs = trim(line.substr(arrow + 2));
        std::string_view rest;
        if (starts_with_word(lhs, "prompt", rest)) {
            PromptAnswer a;
            for (std::string_view f : split(rest, ';'))
                if (!f.empty()) a.fragments.push_back(normalise(f));
            if (a.fragments.empty()) return fail("a prompt answer needs a text to look for");
            // Matches the `FixedText<80>` that receives the reply.
            if (rhs.size() > 80) return fail("a reply has at most 80 characters");
            std::string upper;
            for (char ch : rhs)
                upper += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            // Only a reply that is this word alone cancels, in any letter case; "cancel it" is an
            // ordinary reply. An empty reply is allowed and counts as an answer.
            a.cancel = upper == "CANCEL";
            a.reply = std::string(rhs);
            parsed.prompts.push_back(std::move(a));
        } else if (starts_with_word(lhs, "dialog", rest)) {
            DialogAnswer d;
            if (!parse_int(rest, d.code)) return fail("a dialog answer names a material code");
            const std::vector<std::string_view> v = split(rhs, ';');
            if (v.size() != 6) return fail("a dialog answer gives a name and five values");
            d.name = std::string(v[0]);
            if (!parse_int(v[1], d.v1) || !parse_int(v[2], d.v2) || !parse_real(v[3], d.v3) ||
                !parse_real(v[4], d.v4) || !parse_int(v[5], d.v5))
                return fail("dialog values: three whole numbers (1, 2, 5) and two numbers (3, 4)");
            parsed.dialogs.push_back(std::move(d));
        } else {
            return fail("a line begins with \"prompt\" or \"dialog\"");
        }
    }
    error.clear();
    return true;
}

// Read and parse an answers file. Only a regular file is opened (a pipe or a
// device could hold the run), only for reading, and only up to the size
// limit.
bool read_answers_file(const std::string& path, Answers& parsed, std::string& error) {
    namespace fs = std::filesystem;
    // With an error code, the file queries report failure by their result and do not throw.
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        error = path + ": not a readable answers file (no such regular file)";
        return false;
    }
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec || size > kAnswersFileLimit) {
        error = path + ": the answers file is larger than " + std::to_string(kAnswersFileLimit) +
                " bytes";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot read the answers file";
        return false;
    }
    std::string text;
    // The read is bounded by the size just checked, even if the file grows meanwhile. If it has
    // shrunk, the second resize drops the unread tail.
    text.resize(static_cast<std::size_t>(size));
    in.read(text.data(), static_cast<std::streamsize>(size));
    text.resize(static_cast<std::size_t>(in.gcount()));
    return parse_answers(text, path, parsed, error);
}

// The answers that the environment names, unless the host configured its
// own: read when the variable names another file than last time or the file
// changed; gone when the variable is unset or empty.
void follow_environment() {
    namespace fs = std::filesystem;
    Answers& a = answers();
    // Host answers win until `clear_prompt_answers`, even when they are empty.
    if (a.source == Source::Host) return;
    const char* named = std::getenv(kAnswersVariable);
    const std::string path = named ? named : "";
    if (path.empty()) {
        if (a.source == Source::Environment) a = Answers{};
        return;
    }
    std::error_code ec;
    // Size and time are taken before the read, so a change during the read shows up as a
    // difference at the next question. A missing file gets a fixed error size and an empty time,
    // so it is not tried again until it appears.
    const std::uintmax_t size = fs::file_size(path, ec);
    const fs::file_time_type time = ec ? fs::file_time_type{} : fs::last_write_time(path, ec);
    if (a.source == Source::Environment && a.env_path == path && a.env_size == size &&
        a.env_time == time)
        return;
    Answers parsed;
    std::string error;
    if (!read_answers_file(path, parsed, error)) parsed = Answers{};  // every prompt cancelled
    // The stamp is stored after a failed read too, so a bad file is not parsed again at each
    // prompt until it changes.
    parsed.source = Source::Environment;
    parsed.env_path = path;
    parsed.env_size = size;
    parsed.env_time = time;
    a = std::move(parsed);
}

}  // namespace

namespace {

// The host's answers take effect; answers that could not be read leave none.
bool use_host_answers(bool read, Answers&& parsed) {
    answers() = read ? std::move(parsed) : Answers{};
    // Set after the assignment above, which would overwrite it. A failed configuration still
    // belongs to the host, so the environment does not step in.
    answers().source = Source::Host;
    return read;
}

}  // namespace

bool set_prompt_answers_text(std::string_view text, std::string_view source, std::string& error) {
    Answers parsed;
    const bool read = parse_answers(text, source, parsed, error);
    return use_host_answers(read, std::move(parsed));
}

bool set_prompt_answers_file(const std::string& path, std::string& error) {
    Answers parsed;
    if (path.empty()) {
        error.clear();
        // An empty list owned by the host: prompts are cancelled and the environment stays
        // ignored.
        return use_host_answers(true, std::move(parsed));
    }
    const bool read = read_answers_file(path, parsed, error);
    return use_host_answers(read, std::move(parsed));
}

void clear_prompt_answers() {
    answers() = Answers{};
}

void reset_prompt_repeats() {
    answers().last_prompt.clear();
    answers().repeats = 0;
}

int64_t askbox_prompt(std::string_view lines, int64_t line_length, int64_t line_count,
                      FixedText<80>& reply) {
    // Has to come before the repeat count is touched, since a reload resets that count.
    follow_environment();
    Answers& a = answers();
    // The prompt's text, line by line as the caller laid the lines out.
    std::string text;
    if (line_length > 0 && line_count > 0) {
        for (int64_t i = 0; i < line_count; ++i) {
            const auto from = static_cast<std::size_t>(i * line_length);
            if (from >= lines.size()) break;
            text += normalise(lines.substr(from, static_cast<std::size_t>(line_length)));
            text += '\n';
        }
    }
    // Counts unanswered prompts too. The same text is served ten times and cancelled from the
    // eleventh on, until another text or `reset_prompt_repeats` restarts the count.
    a.repeats = text == a.last_prompt ? a.repeats + 1 : 1;
    a.last_prompt = text;
    if (a.repeats > kPromptRepeatLimit) return -1;
    for (const PromptAnswer& p : a.prompts) {
        bool all = true;
        for (const std::string& f : p.fragments) all = all && text.find(f) != std::string::npos;
        if (!all) continue;
        // The first match decides, so a cancelling entry hides later ones. `reply` is left
        // untouched whenever -1 is returned.
        if (p.cancel) return -1;
        reply = p.reply;
        return 0;
    }
    return -1;
}

void askbox_material_dialog(FixedText<80>& name, int64_t code, std::string_view, std::string_view,
                            std::string_view, int64_t& value1, int64_t& value2, float& value3,
                            float& value4, int64_t& value5) {
    follow_environment();
    // Cleared before the search, so a code without an entry leaves zeros and the caller's name.
    value1 = value2 = value5 = 0;
    value3 = value4 = 0.0f;
    for (const DialogAnswer& d : answers().dialogs) {
        if (d.code != code) continue;
        name = d.name;
        value1 = d.v1;
        value2 = d.v2;
        value3 = d.v3;
        value4 = d.v4;
        value5 = d.v5;
        return;
    }
}

}  // namespace hx
