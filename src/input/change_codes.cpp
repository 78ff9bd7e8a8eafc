// B_CHANGE: the job's change-code lines applied to the input items and the
// Master Array, with include files and their data blocks.
#include "input/change_codes.h"

#include <array>
#include <string>

#include "data/access.h"
#include "data/components.h"
#include "data/line_format_state.h"
#include "input/change_code_lookup.h"
#include "input/change_code_pages.h"
#include "input/change_code_table.h"
#include "output/form_page_writer.h"
#include "run/file_units.h"
#include "run/language.h"
#include "run/run_services.h"
#include "util/float_to_int.h"
#include "util/free_format.h"
#include "util/line_format.h"
#include "util/text_helpers.h"

namespace hx {

namespace {

constexpr int kStoredLines = kChangeLinesPerPage * kChangeLinePages;  // 18
constexpr int kIncludeUnitCell = 60;  // RUN_UNITS cell of the include unit
constexpr std::string_view kIncludeType = "KMI";
constexpr std::string_view kIncludeOpenCode = "DFSEORZZ";
// The free-format source of the line being parsed: a line given by the caller.
constexpr int64_t kLineSource = 0;
// Lines edited on the bad-input page start the processing again from line 1;
// after this many restarts a line that still cannot be used is skipped.
constexpr int kMaxRestarts = 20;

// Destinations of the data blocks of an include file.
constexpr int kXyCells = 40;  // first record of AUX_RUN_RECORDS; value j to cell j + 1
constexpr int kDaCells = 30;  // second record; value j to cell j + 1
// "XR": ZOD, ZTKS, ZDIMD of components 1 to 4, then ZOD, ZTKS of 5 to 7.
constexpr std::array<int32_t, 18> kXrCells = {401, 601, 1601, 402, 602, 1602, 403, 603, 1603,
                                              404, 604, 1604, 405, 605, 406,  606, 407, 607};

// Routine tags that the value of the debug keyword selects.
// clang-format off
constexpr std::array<std::pair<int64_t, std::string_view>, 8> kDebugTags = {{
    {1, "BCYL"}, {2, "BCOV"}, {3, "SPCF"}, {4, "TSFI"}, {5, "RENO"}, {6, "EPCA"}, {7, "DSKI"},
    {10, "DBUG"}}};
// clang-format on

std::string trimmed(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return std::string(s);
}

// One item of the free-format reader on a source: its kind, its real value
// and, for a word, the word without trailing blanks.
struct FreeRead {
    int64_t kind = 0;
    float value = 0.0f;
    std::string word;
};

FreeRead read_free(int64_t unit, int64_t mode) {
    FreeRead r;
    FreeItem item;
    std::array<char, 80> text;
    text.fill(' ');
    READ_FREE_ITEM(unit, mode, r.kind, item, text);
    r.value = item.real;
    if (r.kind == 3 || r.kind == 5) r.word = trimmed(std::string_view(text.data(), text.size()));
    return r;
}

// Make `line` the current line of the line source. A repeat still pending
// from the previous line ("3*1.5" read only in part) is cancelled first, so
// that it cannot stand in for the new line.
void load_line(FixedText<80>& line) {
    int64_t kind = 0;
    FreeItem item;
    std::array<char, 80> scratch;
    scratch.fill(' ');
    READ_FREE_ITEM(kLineSource, -103, kind, item, scratch);
    kind = 0;
    READ_FREE_ITEM(kLineSource, 5, kind, item, std::span<char>(line.data(), 80));
}

class ChangeCodeRun {
  public:
    ChangeCodeRun(int64_t group, int64_t& new_unit_system, int64_t& unit_value)
        : group_(group), new_unit_system_(new_unit_system), unit_value_(unit_value) {
        const int64_t u = engine().units.cell(kIncludeUnitCell);
        include_unit_ = u > 0 && u <= kMaxUnit ? u : kIncludeUnitCell;
    }

    void execute(int64_t mode);

  private:
    enum class Step { Ok, Bad };

    // Lines from..18; 0 when all were used, else the first line that cannot be.
    int process_lines(int from);
    Step process_line(int d);
    Step apply(int64_t item, int64_t cell, float value);
    Step include_file(const std::string& name);
    bool next_include_line(bool upper_case);
    void end_include(bool restore);
    Step data_block(std::string_view which);
    void report_skipped_line(int d);

    int64_t group_;
    int64_t& new_unit_system_;
    int64_t& unit_value_;
    int64_t include_unit_ = kIncludeUnitCell;

    FixedText<80> work_;   // the line being parsed
    FixedText<80> saved_;  // the stored line that named the open include file
    std::string last_word_;
    int64_t keyword_count_ = 0;
    int64_t skip_count_ = 0;
    bool in_include_ = false;
    std::string include_name_;
    bool bad_in_include_ = false;
    int page_ = 1;
};

void ChangeCodeRun::execute(int64_t mode) {
    if (mode < 1) {
        if (change_code_page_exchange(false, page_, "") == ChangePageOutcome::Return) return;
    }
    int from = 1;
    int restarts = 0;
    // Every pass either ends, moves `from` past a skipped line, or counts a
    // restart after edited lines.
    for (;;) {
        const int d = process_lines(from);
        if (d == 0) return;
        end_include(false);
        page_ = change_code_page_of_line(d);
        ChangePageOutcome outcome = ChangePageOutcome::Accepted;
        if (restarts < kMaxRestarts) outcome = change_code_page_exchange(true, page_, last_word_);
        if (outcome == ChangePageOutcome::Return) return;
        if (outcome == ChangePageOutcome::Edited) {
            ++restarts;
            from = 1;
            continue;
        }
        report_skipped_line(d);
        from = d + 1;
    }
}

int ChangeCodeRun::process_lines(int from) {
    for (int d = from; d <= kStoredLines; ++d) {
        if (engine().job.change_code_lines[d - 1].blank()) continue;
        if (process_line(d) == Step::Bad) return d;
    }
    return 0;
}

ChangeCodeRun::Step ChangeCodeRun::process_line(int d) {
    work_ = engine().job.change_code_lines[d - 1];
    load_line(work_);
    keyword_count_ = 0;
    skip_count_ = 0;
    in_include_ = false;
    bad_in_include_ = false;
    last_word_.clear();

    // Each turn reads an item of the line or a line of the include file, so
    // the loop ends with the line and the file.
    for (;;) {
        const FreeRead word = read_free(kLineSource, 3);
        if (word.kind == 0) {
            if (!in_include_) return Step::Ok;
            next_include_line(true);
            continue;
        }
        bad_in_include_ = in_include_;
        if (word.kind != 3) return Step::Bad;
        last_word_ = word.word.substr(0, 4);

        int64_t item = 0, slot = 0, cell = 0;
        B_FIND_CHANGE_CODE(group_, word.word, static_cast<int64_t>(word.word.size()), item, slot,
                           cell);
        FixedText<4> key(word.word);
        UPCASE(std::span<char>(key.data(), 4), 4);
        // "FILE" names an include file in every keyword group.
        if (slot == 0 && key.equals("FILE")) slot = kFileSlot;
        if (slot == 0) {
            if (!in_include_) return Step::Bad;
            if (key.equals("XY") || key.equals("XR") || key.equals("DA")) {
                if (data_block(key.trimmed()) == Step::Bad) return Step::Bad;
                continue;
            }
            return Step::Bad;
        }
        ++keyword_count_;

        if (slot == kFileSlot) {
            const FreeRead name = read_free(kLineSource, 3);
            if (name.kind != 3 || !is_plain_include_name(name.word)) return Step::Bad;
            if (keyword_count_ <= skip_count_) continue;
            if (include_file(name.word) == Step::Bad) return Step::Bad;
            continue;
        }

        const FreeRead number = read_free(kLineSource, 1);
        if (number.kind != 1) return Step::Bad;
        if (keyword_count_ <= skip_count_) continue;
        if (apply(item, cell, number.value) == Step::Bad) return Step::Bad;
    }
}

ChangeCodeRun::Step ChangeCodeRun::apply(int64_t item, int64_t cell, float value) {
    EngineState& e = engine();
    if (group_ == 7) {
        if (cell == kUnitSystemCell) {
            // Only the three unit systems can be asked for.
            const int64_t system = trunc_to_int64(value);
            if (system < 1 || system > 3) return Step::Bad;
            unit_value_ = system;
            if (static_cast<float>(system) != ZTKS(comp::SHELL_SIDE)) new_unit_system_ = system;
            return Step::Ok;
        }
        if (cell == kDebugCell) {
            // Word 1 of an option row is its switch, word 2 its first
            // routine tag: rows 1 and 2 trace the keyword's routine.
            e.option_words.at(1, 1) = "TRAC";
            e.option_words.at(2, 1) = "TRAC";
            const std::string_view tag = debug_routine_tag(trunc_to_int64(value));
            if (!tag.empty()) e.option_words.at(1, 2) = tag;
            e.option_words.at(2, 2) = e.option_words.at(1, 2);
            return Step::Ok;
        }
        if (cell == kLanguageCell) {
            int64_t status = 0;
            B_SET_LANGUAGE(trunc_to_int64(value), status);
            if (status != 0) return Step::Bad;
            // The engineer asked for this language: the report keeps it for
            // later runs too (the settings file is written).
            request_language_kept(true);
        }
    }
    if (item >= 1 && e.input.items.has(item)) X(item) = value;
    if (cell >= 1 && cell <= kMasterArrayCells) MCELL(cell) = value;
    return Step::Ok;
}

ChangeCodeRun::Step ChangeCodeRun::include_file(const std::string& name) {
    // Only one include file is open at a time: a "FILE" keyword inside an
    // include file cannot be followed.
    if (in_include_) return Step::Bad;

    // The file is sought in the job folder by its name as written, and by the
    // name in capitals when that differs.
    std::string found;
    int64_t location = 0;
    std::string upper_name = name;
    UPCASE(upper_name, static_cast<int64_t>(upper_name.size()));
    for (const std::string& candidate : {name, upper_name}) {
        for (int64_t where : {2, 5}) {
            int64_t status = 0;
            std::string n = candidate, type(kIncludeType), unused;
            int64_t loc = where;
            RUN_SERVICES(3, status, n, type, unused, loc);
            if (status == 0) {
                found = candidate;
                location = where;
                break;
            }
        }
        if (!found.empty()) break;
    }
    if (found.empty() || OPEN_CLOSE_UNIT(1, include_unit_, found, kIncludeType, location, 0,
                                         kIncludeOpenCode) != 0) {
        std::array<char, kLineCapacity> buffer{};
        buffer.fill(' ');
        build_missing_include_page(name, buffer);
        EngineState& e = engine();
        PUT_FORM_PAGE("PPU", "G_MA0058", buffer, e.form_reply.text, e.page_control.reply);
        return Step::Bad;
    }
    saved_ = work_;
    skip_count_ = keyword_count_;
    in_include_ = true;
    include_name_ = found;
    next_include_line(true);
    return Step::Ok;
}

// The next line of the include file becomes the line being parsed (upper-case
// for keyword lines, as written for the lines of a data block). At the end of
// the file the file is closed and the stored line that named it is parsed
// again; false then. Empty lines of the file are passed over.
bool ChangeCodeRun::next_include_line(bool upper_case) {
    for (;;) {
        const FreeRead line = read_free(include_unit_, 5);
        if (line.kind == 5) {
            work_ = line.word;
            if (upper_case) UPCASE(std::span<char>(work_.data(), 80), 80);
            load_line(work_);
            return true;
        }
        const FileUnit* f = unit_file(include_unit_);
        if (f == nullptr || f->at_end) break;
    }
    end_include(true);
    return false;
}

void ChangeCodeRun::end_include(bool restore) {
    if (!in_include_) return;
    OPEN_CLOSE_UNIT(2, include_unit_, "", kIncludeType, 0, 0, kIncludeOpenCode);
    in_include_ = false;
    if (!restore) return;
    work_ = saved_;
    load_line(work_);
    keyword_count_ = 0;
}

ChangeCodeRun::Step ChangeCodeRun::data_block(std::string_view which) {
    EngineState& e = engine();
    int64_t j = 0;
    int64_t dropped = 0;
    const int capacity = which == "XY" ? kXyCells - 1 : kDaCells - 1;
    Step result = Step::Ok;
    // Each turn reads a value or a line of the include file.
    for (;;) {
        const FreeRead value = read_free(kLineSource, 1);
        if (value.kind == 0) {
            if (!next_include_line(false)) break;  // the end of the file ends the block
            continue;
        }
        if (value.kind != 1) {
            result = Step::Bad;
            break;
        }
        ++j;
        if (which == "XR") {
            if (j > static_cast<int64_t>(kXrCells.size())) {
                // The value after the 18th ends the block with the rest of its line.
                next_include_line(true);
                break;
            }
            MCELL(kXrCells[static_cast<std::size_t>(j - 1)]) = value.value;
            continue;
        }
        // Value j goes to cell j + 1 of its record; values beyond the record
        // are not used.
        if (j > capacity) {
            ++dropped;
        } else if (which == "XY") {
            e.aux.block1(j + 1) = value.value;
        } else {
            e.aux.block2(j + 1) = value.value;
        }
    }
    if (dropped > 0)
        SEND_HOST_LINE("ZELKA - Change codes: " + std::to_string(dropped) + " values of the " +
                       std::string(which) + " block beyond its " + std::to_string(capacity) +
                       " cells are not used");
    return result;
}

void ChangeCodeRun::report_skipped_line(int d) {
    std::string where =
        "ZELKA - Change code line " + std::to_string(d) + " skipped at \"" + last_word_ + "\"";
    if (bad_in_include_ && !include_name_.empty())
        where += " in " + include_name_ + "." + std::string(kIncludeType);
    SEND_HOST_LINE(where);
    SEND_HOST_LINE(engine().job.change_code_lines[d - 1].trimmed());
}

}  // namespace

bool is_plain_include_name(std::string_view name) {
    if (name.empty() || name.size() > 8) return false;
    for (char c : name) {
        const bool ok =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) return false;
    }
    return true;
}

std::string_view debug_routine_tag(int64_t value) {
    for (const auto& [v, tag] : kDebugTags)
        if (v == value) return tag;
    return {};
}

void B_CHANGE(int64_t mode, int64_t& new_unit_system, int64_t group, int64_t& unit_value) {
    host_status_line(1, " B_CHANGE - Processing change codes");
    RC(rc::ICOMP) = 0;
    new_unit_system = 0;
    ChangeCodeRun(group, new_unit_system, unit_value).execute(mode);
}

}  // namespace hx
