// What the two halves of the cone-junction report share: the record words
// of the junction entry, the page counter that places a heading before
// every third page, and the formula fields of the area checks.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "parts/shells/stiff_ring_words.h"
#include "reports/page/page_engine.h"
#include "util/fixed_text.h"

namespace hx::junction {

inline constexpr std::string_view kLen = "D00L01";

// Word w of record r of the junction entry in the read buffers.
float word(int r, int w);
// Word n of STIFF_RING_DATA as the junction entry keeps it (record word
// srw::JUNCTION_RECORD_OFFSET + n).
float ring_word(int n);
// A page field of STIFF_RING_DATA word n of the junction entry.
constexpr PageField ring_rec(int n, std::string_view code, std::string_view unit = {},
                             FieldRule rule = FieldRule::Always) {
    const int w = srw::JUNCTION_RECORD_OFFSET + n;
    return rec(1 + (w - 1) / 100, 1 + (w - 1) % 100, code, unit, rule);
}
// Cell of component k in Master Array column `column`; 0 for an entry
// beyond the Master Array (the junctions of the nozzle domes).
float master_cell(int column, int64_t k);

// The pages of one call: a heading at the start and after every two pages.
struct Pages {
    std::string_view mode;
    int forms = 0;
    void start(std::string_view page_mode);
    void send(PageBuilder& page, std::string_view key);
};

struct Formula {
    bool external = false;
    bool large = false;
    bool required = false;
    bool cone_only = false;
};
// The text field code "W00Lnn" for a text of `length` characters.
std::string_view text_code(std::size_t length);
// One formula field: the formula text in "W00L" plus its length, or with
// rich text the equation tag in "W00L13" (in the text's own code when
// `keep_code`).
void add_formula(PageBuilder& page, const Formula& f, bool rich, bool keep_code);

// The summary of the kettle reducer's junction checks in the load cases 1
// to 4 of the fixed-tubesheet analysis (the shell-band table), after the
// Appendix 1-5 pages; a heading before every third such page of the run.
void band_table_page(std::string_view mode, const FixedText<24>& name);

// The Appendix 1-8 rows of the shell-band table: the areas of both ends
// ("B_AC0150"), the moment-of-inertia check of one end ("B_AC0151" large,
// "B_AC0152" small).
void band_area_page(Pages& pages);
void band_inertia_page(Pages& pages, bool large);

// The Appendix 1-8 pages of entry c, after the Appendix 1-5 pages; `band`
// adds the load cases of the kettle reducer's shell-band table.
void external_pages(Pages& pages, int64_t c, const std::string& name, bool rich, bool band);

}  // namespace hx::junction
