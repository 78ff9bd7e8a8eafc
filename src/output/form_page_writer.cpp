#include "output/form_page_writer.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/engine_state.h"
#include "entry/entry.h"
#include "entry/results_writer.h"
#include "output/form_library.h"
#include "output/form_page.h"
#include "output/picture_tags.h"
#include "output/report_file.h"
#include "output/report_marks.h"
#include "platform/richtext/richout.h"
#include "run/language.h"
#include "run/run_services.h"

namespace hx {

namespace {

// Picture-tag texts of at most this many characters hold no tag worth
// reading.
constexpr std::size_t kShortestTagText = 10;

char upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// A text up to its first NUL, cut or blank-padded to `width`.
std::string fixed_field(std::string_view text, std::size_t width) {
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos)
        text = text.substr(0, nul);
    std::string s(text.substr(0, std::min(text.size(), width)));
    s.resize(width, ' ');
    return s;
}

bool has_bfd_extension(std::string_view name) {
    const std::size_t dot = name.find_last_of('.');
    if (dot == std::string_view::npos || name.size() - dot != 4) return false;
    return upper(name[dot + 1]) == 'B' && upper(name[dot + 2]) == 'F' &&
           upper(name[dot + 3]) == 'D';
}

// A page that could not be printed for want of its form: counted, and its key
// kept (the first few distinct keys) for the note at the end of the report.
void note_missing_form(std::string_view key) {
    FORM_WRITER_STATE& w = engine().form_writer;
    ++w.missing_forms;
    for (int32_t i = 0; i < w.missing_keys_kept; ++i)
        if (w.missing_keys[static_cast<std::size_t>(i)].equals(key)) return;
    if (w.missing_keys_kept < kMissingKeysKept)
        w.missing_keys[static_cast<std::size_t>(w.missing_keys_kept++)] = key;
}

// Values of a page that did not fit their form's line: counted, with the
// first distinct keys, for the results file and the note at the run's end.
void note_cut_fields(std::string_view key, int32_t count) {
    FORM_WRITER_STATE& w = engine().form_writer;
    w.cut_fields += count;
    for (int32_t i = 0; i < w.cut_keys_kept; ++i)
        if (w.cut_keys[static_cast<std::size_t>(i)].equals(key)) return;
    if (w.cut_keys_kept < kMissingKeysKept)
        w.cut_keys[static_cast<std::size_t>(w.cut_keys_kept++)] = key;
}

// The report language: read from the settings file when none is set yet.
void ensure_report_language() {
    FORM_LANGUAGE& lang = engine().form_language;
    if (lang.code.blank()) {
        FixedText<3> code;
        get_language(code);
        const std::string name = code.str();
        use_language(name.c_str());  // the stored setting: nothing to write back
    }
    lang.last_page_code = lang.code;
}

// The layouts of the forms sent in this run, each kept under where its
// text was read (the library's bytes, which the entry holds so that they
// stay what they were, the form's offset and length, the box-drawing
// conversion) and the two things the mode changes in it: flags all "N", and
// a cursor place kept. Emptied at the start of every run.
class KeptFormLayouts {
  public:
    // The layout of `form` in `mode` with the page set up from it: the kept
    // one, or one read now (and kept while there is room).
    const FormLayout& set_up(std::string_view mode, const FormText& form, FORM_PAGE_BUFFERS& page,
                             std::string& picture_tags) {
        const bool all_n = (mode.size() > 1 && mode[1] == 'N') || mode.starts_with("_PD");
        const bool screen = !mode.starts_with("D");
        if (!form.library) {
            read_form_layout(mode, form.view(), page, picture_tags, unkept_);
            return unkept_;
        }
        const Key key{form.library.get(), form.offset, form.size, form.converted, all_n, screen};
        std::size_t slot = key.hash() % kSlots;
        for (; slots_[slot] >= 0; slot = (slot + 1) % kSlots) {
            Entry& e = entries_[static_cast<std::size_t>(slots_[slot])];
            if (e.key == key) {
                apply_form_layout(e.layout, form.view(), page, picture_tags);
                return e.layout;
            }
        }
        if (used_ >= kMostKept) {
            read_form_layout(mode, form.view(), page, picture_tags, unkept_);
            return unkept_;
        }
        slots_[slot] = static_cast<int16_t>(used_);
        // Room for every layout a run may keep, taken at the first and kept:
        // an entry is written in place, where a table grown by doubling
        // moved its entries into ever larger blocks, each one fresh memory.
        if (entries_.capacity() < kMostKept) entries_.reserve(kMostKept);
        if (used_ == entries_.size()) entries_.emplace_back();
        Entry& e = entries_[used_++];
        e.key = key;
        e.library = form.library;
        read_form_layout(mode, form.view(), page, picture_tags, e.layout);
        return e.layout;
    }

    // Every layout is forgotten; the entries keep their room for the next
    // run's layouts, which a warm run then reads without taking memory.
    void clear() {
        for (Entry& e : entries_) e.library.reset();
        used_ = 0;
        slots_.fill(-1);
    }

  private:
    struct Key {
        const std::string* library = nullptr;
        std::size_t offset = 0;
        std::size_t size = 0;
        bool converted = false;
        bool all_n = false;
        bool screen = false;
        bool operator==(const Key&) const = default;
        std::size_t hash() const {
            return std::hash<const void*>{}(library)*31 + offset * 4 + (converted ? 1 : 0) +
                   (all_n ? 2 : 0);
        }
    };
    struct Entry {
        Key key;
        std::shared_ptr<const std::string> library;
        FormLayout layout;
    };
    // An open table of twice the most forms kept: a look-up always ends at
    // an empty slot.
    static constexpr std::size_t kMostKept = 256;
    static constexpr std::size_t kSlots = 2 * kMostKept;
    std::vector<Entry> entries_;  // the first used_ of them hold this run's layouts
    std::size_t used_ = 0;
    std::array<int16_t, kSlots> slots_ = filled_slots();
    FormLayout unkept_;

    static constexpr std::array<int16_t, kSlots> filled_slots() {
        std::array<int16_t, kSlots> s{};
        s.fill(-1);
        return s;
    }
};

KeptFormLayouts g_form_layouts;

void report_page(std::string_view mode, std::string_view key, std::span<char> buffer) {
    FORM_WRITER_STATE& w = engine().form_writer;
    ensure_report_language();
    const std::string prefix(key.substr(0, 4));
    const std::string code(engine().form_language.code.view());

    if (richout::IsRTFEnabled() != 0) {
        if (rtf_form_page(prefix + ".R" + code, key, buffer) < 0) note_missing_form(key);
        return;
    }

    // The form in the report language, else in English.
    std::string library = prefix + "." + code;
    const int64_t number = form_number_of_key(key);
    FormText form;
    int32_t r = read_form(library, form, number);
    while (r != kFormRead) {
        if (library[5] == 'E') {
            note_missing_form(key);
            return;
        }
        library = prefix + ".ENG";
        r = read_form(library, form, number);
    }

    FORM_PAGE_BUFFERS& page = w.last_page;
    const FormLayout& layout = g_form_layouts.set_up(mode, form, page, w.picture_tags);
    // L: T's first 23 lines, the last line blank.
    constexpr std::size_t kMarkedPlaces = (kPageLines - 1) * kPageColumns;
    std::copy_n(page.template_text.begin(), kMarkedPlaces, page.marks.begin());
    std::fill(page.marks.begin() + kMarkedPlaces, page.marks.end(), ' ');
    if (const int32_t cut = merge_form_fields(page, layout, buffer); cut > 0)
        note_cut_fields(key, cut);
    if (mode.size() > 1 && mode[1] == 'F')
        std::replace_if(
            page.page.begin(), page.page.end(), [](char c) { return c == '#' || c == '@'; }, ' ');
    append_form_page(page, layout.mark_lines);
    ++w.pages_printed;
    release_page_pictures();
}

}  // namespace

void PUT_FORM_PAGE(std::string_view mode, std::string_view key, std::span<char> buffer,
                   std::span<char> picture, std::span<char> reply) {
    FixedText<5> answer;
    output_form_page(fixed_field(mode, 3), fixed_field(key, 8), buffer, picture, answer);
    for (std::size_t i = 0; i < reply.size(); ++i) reply[i] = i < 5 ? answer.at(i + 1) : ' ';
}

void output_form_page(std::string_view mode_text, std::string_view key_text, std::span<char> buffer,
                      std::span<char> picture, FixedText<5>& reply) {
    const std::string mode = fixed_field(mode_text, 3);
    const std::string key = fixed_field(key_text, 8);
    FORM_WRITER_STATE& w = engine().form_writer;
    w.picture_tags.clear();
    w.last_page.marks.fill(' ');
    form_writer_stub();
    reply.clear();
    const char m1 = mode[0];
    const char m2 = mode[1];

    if (m1 == 'S') {
        const std::string code = key.substr(0, 3);
        if (language_kept())
            set_language(code.c_str());
        else
            use_language(code.c_str());
        reply = "S";
        return;
    }
    if (m1 == 'P') {
        // No person answers an interactive page: it is accepted as it stands
        // (blank reply) and no field reply is given.
        if (!picture.empty()) {
            std::fill(picture.begin(), picture.end(), ' ');
            picture[0] = kFieldEnd;
        }
        return;
    }
    if (m1 != 'D' || m2 == 'N') return;

    release_page_pictures();
    w.picture_tags = page_picture_text(std::string_view(picture.data(), picture.size()));
    std::string upper_key(key);
    std::transform(upper_key.begin(), upper_key.end(), upper_key.begin(), upper);
    if (m2 == 'L') return;
    report_page(mode, upper_key, buffer);
}

int32_t append_form_page(const FORM_PAGE_BUFFERS& page, uint32_t mark_lines) {
    ReportFile report;
    if (!report.is_open()) return -1;

    const std::string& tags = engine().form_writer.picture_tags;
    if (tags.size() > kShortestTagText) {
        std::size_t from = 0;
        while (auto span = find_picture_tag(tags, from)) {
            from = span->close + 1;
            auto tag = parse_picture_tag(
                std::string_view(tags).substr(span->open + 1, span->close - span->open - 1));
            // Only a plain file name beside the report is taken: a tag never
            // names a file in another folder.
            if (!tag || !is_plain_picture_name(tag->name)) continue;
            const int32_t shift = picture_row_shift(page, tag->r1);
            tag->r1 -= shift;
            tag->r2 -= shift;
            if (has_bfd_extension(tag->name)) {
                // The report's drawing file collects the drawings of its
                // pages in the order of their picture lines.
                const std::string destination = report_base_path() + ".BFD";
                copy_picture_file(std::string(get_job_folder()) + tag->name, destination, 3);
                // The picture line names the drawing file beside the report.
                tag->name = destination.substr(destination.find_last_of('/') + 1);
            }
            char line[160];
            std::snprintf(line, sizeof line, "$$$%s %2d %2d %2d %2d", tag->name.c_str(), tag->c1,
                          tag->r1, tag->c2, tag->r2);
            report.write_line(line);
        }
    }
    // The page's lines go to the report file in one write.
    std::array<char, kPageReportRoom> text;
    report.write_text({text.data(), write_page_report_lines(page, text, mark_lines)});
    return 0;
}

void forget_form_layouts() {
    g_form_layouts.clear();
}

int32_t form_writer_stub() {
    return 0;
}

void write_report_summary() {
    const FORM_WRITER_STATE& w = engine().form_writer;
    write_result_int_always("MissingForms", w.missing_forms);
    write_result_int("LostReportWrites", w.lost_report_writes);
    if (w.missing_forms > 0) {
        std::string note =
            "ZELKA - Pages without a form: " + std::to_string(w.missing_forms) + " (";
        for (int32_t i = 0; i < w.missing_keys_kept; ++i) {
            if (i > 0) note += ' ';
            note += w.missing_keys[static_cast<std::size_t>(i)].str();
        }
        note += ")";
        SEND_HOST_LINE(note);
    }
    write_result_int("CutFields", w.cut_fields);
    // Report values that were no finite number (printed as 0): the run
    // failed, as for such a result.
    const int32_t not_finite = engine().line_format.non_finite_values;
    if (not_finite > 0) {
        write_result_int("ReportValuesNotFinite", not_finite);
        write_result_not_finite("report page values");
    }
    if (w.cut_fields > 0) {
        std::string note =
            "ZELKA - Values too long for their form: " + std::to_string(w.cut_fields) + " (";
        for (int32_t i = 0; i < w.cut_keys_kept; ++i) {
            if (i > 0) note += ' ';
            note += w.cut_keys[static_cast<std::size_t>(i)].str();
        }
        note += ")";
        SEND_HOST_LINE(note);
    }
}

}  // namespace hx
