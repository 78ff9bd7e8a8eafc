// Keyword look-up in the change-code table, slot by slot within a group's
// range, and the language check of the "LANG" change code.
#include "input/change_code_lookup.h"

#include <array>
#include <string>

#include "data/engine_state.h"
#include "data/line_format_state.h"
#include "input/change_code_pages.h"
#include "input/change_code_table.h"
#include "output/form_page_writer.h"
#include "run/run_services.h"

namespace hx {

namespace {

// The 800 slots, filled once from the authored rows.
struct SlotTable {
    // Indexed directly by the 1-based slot number; entry 0 doubles as the empty answer for slot
    // numbers out of range.
    std::array<ChangeCodeSlot, kChangeCodeSlots + 1> slot{};  // slot[0] stays empty

    SlotTable() {
        for (const ChangeCodeRow& row : change_code_rows()) {
            // A row numbered outside 1..800 is dropped, which keeps the write inside the array and
            // entry 0 empty.
            if (row.slot < 1 || row.slot > kChangeCodeSlots) continue;
            ChangeCodeSlot& s = slot[static_cast<std::size_t>(row.slot)];
            // Padding short keywords with blanks lets B_FIND_CHANGE_CODE compare all four
            // characters at once.
            for (std::size_t i = 0; i < 4; ++i)
                s.keyword[i] = i < row.word().size() ? row.word()[i] : ' ';
            s.item = row.item;
            s.cell = row.cell;
        }
    }
};

// Built on the first call and kept until the program ends, so references handed out by
// change_code_slot stay valid.
const SlotTable& table() {
    static const SlotTable t;
    return t;
}

char upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// The order is the code numbering: code 1 reads entry 0, code 6 entry 5.
constexpr std::array<std::string_view, 6> kLanguageFiles = {"G_ENGLIS", "G_FRENCH", "G_SPANIS",
                                                            "G_GERMAN", "G_ITALIA", "G_CHINES"};

}  // namespace

const ChangeCodeSlot& change_code_slot(int64_t slot) {
    const SlotTable& t = table();
    if (slot < 1 || slot > kChangeCodeSlots) return t.slot[0];
    return t.slot[static_cast<std::size_t>(slot)];
}

SlotRange change_code_group(int64_t group) {
    // Groups 1 to 6 are slot ranges of the table; group 7 is the whole table.
    constexpr std::array<SlotRange, kChangeCodeGroups> kGroups = {
        {{1, 200}, {201, 300}, {301, 500}, {501, 600}, {601, 700}, {701, 800}, {1, 800}}};
    // With first above last, the search loop over this range runs zero times.
    if (group < 1 || group > kChangeCodeGroups) return {0, -1};
    return kGroups[static_cast<std::size_t>(group - 1)];
}

void B_CHANGE_CODE_CELL(int64_t slot, int64_t& cell) {
    cell = change_code_slot(slot).cell;
}

void B_FIND_CHANGE_CODE(int64_t group, std::string_view keyword, int64_t length, int64_t& item,
                        int64_t& slot, int64_t& cell) {
    item = 0;
    slot = 0;
    std::array<char, 4> key{' ', ' ', ' ', ' '};
    // Clamped to 0..4: length 6 with "length" gives the key "LENG", and a negative length gives a
    // blank key.
    const std::size_t n = static_cast<std::size_t>(length < 0 ? 0 : (length > 4 ? 4 : length));
    for (std::size_t i = 0; i < n && i < keyword.size(); ++i) key[i] = upper(keyword[i]);
    // Without this return a blank key would equal the first empty slot in the range and be
    // reported as a match.
    if (key == std::array<char, 4>{' ', ' ', ' ', ' '}) return;  // empty slots hold no keyword

    const SlotRange r = change_code_group(group);
    // Ascending order decides between duplicates: in group 7, a keyword held by slots 150 and 620
    // gives 150.
    for (int32_t s = r.first; s <= r.last; ++s) {
        const ChangeCodeSlot& row = change_code_slot(s);
        if (row.keyword != key) continue;
        item = row.item;
        slot = s;
        B_CHANGE_CODE_CELL(s, cell);
        return;
    }
}

std::string_view language_file_of_code(int64_t code) {
    if (code < 1 || code > static_cast<int64_t>(kLanguageFiles.size())) return {};
    return kLanguageFiles[static_cast<std::size_t>(code - 1)];
}

void B_SET_LANGUAGE(int64_t code, int64_t& status) {
    status = 1;
    const std::string_view file = language_file_of_code(code);
    if (!file.empty()) {
        std::string name(file), type("PDA"), unused;
        int64_t location = 1;
        RUN_SERVICES(3, status, name, type, unused, location);
        if (status == 0) return;
        // RUN_SERVICES may have left another nonzero value; callers get only 0 or 1.
        status = 1;
    }
    // The language is not available: the page says which code was asked for.
    std::array<char, kLineCapacity> buffer{};
    // The braces above fill the buffer with zero characters, so blanks are set before the page is
    // built.
    buffer.fill(' ');
    build_language_page(code, buffer);
    EngineState& e = engine();
    // Status is still 1 here, which makes ChangeCodeRun::apply reject the change-code line.
    PUT_FORM_PAGE("PFU", "G_MA0067", buffer, e.form_reply.text, e.page_control.reply);
}

}  // namespace hx
