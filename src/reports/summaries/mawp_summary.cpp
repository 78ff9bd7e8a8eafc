// B_MAWP_TABLE and B_MAWP_EXPORT: the maximum allowable working pressures of
// every pressure part at the design temperature and new and cold, read from
// MAWP_RECORD (stress units; times the pressure factor 1, 10 or 100 they are
// in psi, bar or kg/cm2), the governing part of each side, and the named
// results of the summary.
#include "reports/summaries/mawp_summary.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/access.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "entry/results_writer.h"
#include "output/report_marks.h"
#include "reports/page/page_texts.h"
#include "run/messages.h"
#include "util/float_to_int.h"
#include "util/vocabulary.h"

namespace hx {

namespace {

constexpr int kRowsPerPage = 14;
constexpr float kTooLarge = 1e25f;

// Initial side code of component i. The tubesheet slots 11 to 14 count for
// the shell side and their follow-on slots 124 and 125 for the tube side, so
// that a tubesheet is listed once per side and can govern either; the table
// and the export share this rule set, so the marks the table prints are the
// ones the results file names.
int initial_side(int64_t i) {
    if (i == 1 || i == 4 || i == 7) return 1;
    if (i == 2 || i == 3 || i == 5 || i == 6) return 2;
    if (i >= 11 && i <= 14) return 1;
    if (i >= 17 && i <= 20) return 2;
    if (i >= 21 && i <= 23) return 1;
    if (i == 24 || i == 25 || i == 38) return 2;
    if ((i >= 61 && i <= 100) || (i >= 131 && i <= 140) || (i >= 151 && i <= 170)) return 4;
    if (i >= 101 && i <= 106) return 5;
    if (i == 115 || i == 116 || i == 117 || i == 126 || i == 127) return 1;
    if (i == 124 || i == 125) return 2;
    if (i == 200) return 2;  // the high-pressure closure of the front end
    return 0;
}

// A part exists for a row when its material is given (a pad by its nozzle,
// a dome-cylinder pad by its dome head); for the minima pass the material
// code need only be non-zero.
bool exists(int64_t i, bool for_rows) {
    const float m = ZMAT(i);
    if (for_rows ? m > 0 : m != 0) return true;
    if (i >= 91 && i <= 100) return ZMAT(i - 30) > 0;
    if (i >= 161 && i <= 170) return ZMAT(i - 90) > 0;
    return false;
}

float mawp(int k, int64_t i) {
    return engine().mawp.value(k, i);
}

// The side letter of a row: the first letter of the side's word, blank when
// the part has no side (or the unit no tube side) or the report vocabulary
// holds no word for it.
char side_letter(const MawpRow& r) {
    if (ZTKS(comp::TUBE_SIDE) == 5 || (r.side != 1 && r.side != 2)) return ' ';
    const std::string word = bvos_text(4, r.side == 1 ? 23 : 24);
    return word.empty() || word[0] == '\0' ? ' ' : word[0];
}

void lower(float& minimum, float v) {
    if (minimum > 0) minimum = std::min(minimum, v);
}

// Follow-on slot of a component (121 follows 101, 122 follows 6, 123
// follows 18, 124 follows 11, 125 follows 12), 0 for none.
int64_t follow_on(int64_t i) {
    switch (i) {
        case 101:
            return 121;
        case 6:
            return 122;
        case 18:
            return 123;
        case 11:
            return 124;
        case 12:
            return 125;
        default:
            return 0;
    }
}

}  // namespace

std::string mawp_row_name(int64_t named) {
    const bool pad_slot = (named >= 91 && named <= 100) || (named >= 161 && named <= 170);
    if (!pad_slot || ZMAT(named) > 0) return bvos_text(6, static_cast<int>(named));
    // No pad: the opening of the nozzle (60 + i) or dome cylinder (150 + i).
    std::string name =
        "Opening, " + bvos_text(6, static_cast<int>(named <= 100 ? named - 30 : named - 10));
    while (!name.empty() && name.back() == ' ') name.pop_back();
    if (name.size() > 24) name.resize(24);
    return name;
}

float pressure_factor() {
    const float u = ZTKS(comp::SHELL_SIDE);
    return u == 2 ? 10.0f : (u == 3 ? 100.0f : 1.0f);
}

std::vector<MawpRow> mawp_rows(MawpMinima& minima) {
    const float kind = ZTKS(comp::TUBE_SIDE);
    std::array<int, 201> side{};
    for (int64_t i = 1; i <= 200; ++i) side[static_cast<std::size_t>(i)] = initial_side(i);
    minima = {kNoMinimum, kNoMinimum, kNoMinimum, kNoMinimum};

    // 1. Minima pass, resolving the side codes.
    for (int64_t i = 1; i <= 200; ++i) {
        int& s = side[static_cast<std::size_t>(i)];
        const bool always = i >= 121 && i <= 125;
        if (!always && !(exists(i, false) && s != 0)) continue;
        bool resolved = false;
        if (kind == 3 || kind == 4) {
            if (i == 122) s = 1;
            if (i == 123) {
                s = 1;
                resolved = true;
            }
        }
        if (!resolved && s == 4) {
            int64_t j = i % 10;
            if (j == 0) j = 10;
            const int64_t host = trunc_to_int64(ZDIMF(comp::nozzle(j)));
            s = (host == 2 || host == 3 || host == 5 || host == 6) ? 2 : 1;
        } else if (!resolved && s == 5) {
            s = 1;
            if (i == 101 && ZMAT(comp::BODY_FLANGE_FIRST) > 0) s = 2;
            // The follow-on slot of the front head flange bolting holds the
            // shell-side rating when the joint also clamps a shell flange.
            if (i == 101 && ZMAT(comp::BODY_FLANGE_FIRST) > 0 &&
                ZMAT(comp::BODY_FLANGE_FIRST + 4) > 0)
                side[121] = 1;
            if (i == 102) s = ZMAT(comp::BODY_FLANGE_FIRST + 1) > 0 ? 2 : 0;
            if (i == 103 || i == 104) s = 2;
        }
        const float design = mawp(3, i);
        if (design == 0) continue;
        const float ambient = mawp(6, i);
        if (s == 1 || s == 3) {
            lower(minima.design_shell, design);
            lower(minima.ambient_shell, ambient);
        }
        if (s == 2 || s == 3) {
            lower(minima.design_tube, design);
            lower(minima.ambient_tube, ambient);
        }
    }
    // 2. No tube side: one minimum for the whole unit.
    if (kind == 5) {
        minima.design_shell = minima.design_tube =
            std::min(minima.design_shell, minima.design_tube);
        minima.ambient_shell = minima.ambient_tube =
            std::min(minima.ambient_shell, minima.ambient_tube);
    }

    // 4. The marks judge the value printed: a value that prints as N/A
    // never carries one.
    const auto mark = [&](float v, int s, float shell_min, float tube_min) {
        if (!(v > 0) || v * pressure_factor() > kTooLarge) return ' ';
        if (v == shell_min && (s == 1 || s == 3)) return '*';
        if (v == tube_min && (s == 2 || s == 3)) return kind == 5 ? '*' : '+';
        return ' ';
    };
    const auto make = [&](int64_t slot, int64_t named) {
        MawpRow r;
        r.slot = slot;
        r.named = (ZTYP(named) == 96 || ZTYP(named) == 97) ? 122 : named;
        r.side = side[static_cast<std::size_t>(slot)];
        r.design_mark = mark(mawp(3, slot), r.side, minima.design_shell, minima.design_tube);
        r.ambient_mark = mark(mawp(6, slot), r.side, minima.ambient_shell, minima.ambient_tube);
        return r;
    };

    // 3. Rows.
    std::vector<MawpRow> rows;
    for (int64_t i = 1; i <= 200; ++i) {
        if (i >= 121 && i <= 125) continue;
        if (!exists(i, true) || side[static_cast<std::size_t>(i)] <= 0) continue;
        rows.push_back(make(i, i));
        // A follow-on row lists the part again for its other side only.
        const int64_t next = follow_on(i);
        if (next > 0 && mawp(3, next) > 0 && side[static_cast<std::size_t>(next)] > 0)
            rows.push_back(make(next, i));
    }
    return rows;
}

namespace {

constexpr std::array<PageField, 6> kUnitBlock{unit_name("D00L11"), unit_name("D00L48"),
                                              unit_name("D00L43"), unit_name("D00L11"),
                                              unit_name("D00L48"), unit_name("D00L43")};
// A row: name, side letter, then design and ambient temperature, stress,
// MAWP (pressure unit) and mark.
enum : int { kName, kSide, kDesignMark, kAmbientMark, kNotAvailable };
enum : int { kDesignT, kDesignS, kDesignP, kAmbientT, kAmbientS, kAmbientP };
constexpr std::array<PageField, 10> kRowBlock{
    txt(kName, "W00L24"),       txt(kSide, "W00L01"),
    val(kDesignT, "E00L1100"),  val(kDesignS, "E00L0200", {}, FieldRule::Positive),
    val(kDesignP, "E00L1200"),  txt(kDesignMark, "W00L01"),
    val(kAmbientT, "E00L1100"), val(kAmbientS, "E00L0200", {}, FieldRule::Positive),
    val(kAmbientP, "E00L1200"), txt(kAmbientMark, "W00L01")};
constexpr std::array<PageField, 3> kNotAvailableBlock{lit("W00L01", "-"), lit("W00L01", "-"),
                                                      txt(kNotAvailable, "W00L04")};
constexpr std::array<FieldBlock, 1> kHead{kUnitBlock};
constexpr std::array<std::string_view, 2> kKeys{"B_MA0080", "B_MA0081"};
// A Division 2 job (item 1109 = 2) heads its first page with its code.
constexpr std::array<std::string_view, 2> kKeysDiv2{"B_MA0193", "B_MA0081"};

// Add one row's ten fields.
void add_row(PageBuilder& page, const MawpRow& r) {
    const float f = pressure_factor();
    const std::string name = mawp_row_name(r.named);
    const std::string letter(1, side_letter(r));
    const std::string na = bvos_text(5, 9);
    PageValues v;
    v.text[kName] = name;
    v.text[kSide] = letter;
    v.text[kNotAvailable] = na;
    const std::string design_mark(1, (r.side == 1 || r.side == 2) ? r.design_mark : ' ');
    const std::string ambient_mark(1, (r.side == 1 || r.side == 2) ? r.ambient_mark : ' ');
    v.text[kDesignMark] = design_mark;
    v.text[kAmbientMark] = ambient_mark;
    page.add(std::span(kRowBlock).first(2), v);
    for (int half = 0; half < 2; ++half) {
        const int base = half == 0 ? 1 : 4;  // MAWP_RECORD values 1-3 or 4-6
        const float p = mawp(base + 2, r.slot);
        if (!(p > 0) || f * p > kTooLarge) {
            page.add(kNotAvailableBlock, v);
        } else {
            v.value[kDesignT] = mawp(base, r.slot);
            v.value[kDesignS] = mawp(base + 1, r.slot);
            v.value[kDesignP] = f * p;
            page.add(std::span(kRowBlock).subspan(2, 3), v);
        }
        page.add(std::span(kRowBlock).subspan(half == 0 ? 5 : 9, 1), v);
    }
}

}  // namespace

const PageTable kMawpTable{kKeys, kHead, kRowBlock, kRowsPerPage};
const PageTable kMawpTableDiv2{kKeysDiv2, kHead, kRowBlock, kRowsPerPage};

void B_MAWP_TABLE(std::string_view mode) {
    MawpMinima minima{};
    const std::vector<MawpRow> rows = mawp_rows(minima);
    PageBuilder page;
    const std::string_view first_key = X(1109) == 2 ? kKeysDiv2[0] : kKeys[0];
    std::string_view key = first_key;
    int sent_since_heading = 0;
    std::size_t next = 0;
    do {
        page.add(kUnitBlock, PageValues{});
        int on_page = 0;
        for (; on_page < kRowsPerPage && next < rows.size(); ++on_page, ++next)
            add_row(page, rows[next]);
        // Blank fill: the rows left empty keep their ten fields each.
        for (int i = on_page; i < kRowsPerPage; ++i) page.add_blanks(kRowBlock);
        page.send(mode, key);
        key = "B_MA0081";
        if (++sent_since_heading == 3 && next < rows.size()) {
            B_PAGE_HEADING(0, 0);
            key = first_key;
            sent_since_heading = 0;
        }
    } while (next < rows.size());
}

void B_MAWP_EXPORT() {
    EngineState& e = engine();
    const float f = pressure_factor();
    for (int64_t i = 1; i <= 200; ++i)
        if (mawp(3, i) != 0) e.report_writers.mawp_design_all(i) = mawp(3, i);

    MawpMinima minima{};
    const std::vector<MawpRow> rows = mawp_rows(minima);
    constexpr std::size_t kMaxRows = 25;
    std::string names, sides, design_flags, ambient_flags;
    std::vector<float> t1, s1, p1, t2, s2, p2;
    // A value that was not computed (0, or beyond the printable range) is
    // exported as 0 with no mark, never as the number that stands for it.
    const auto scaled = [&](float v) { return (v > 0 && f * v <= kTooLarge) ? f * v : 0.0f; };
    for (const MawpRow& r : rows) {
        if (r.design_mark == ' ' && r.ambient_mark == ' ') continue;
        if (t1.size() == kMaxRows) {  // a 26th and later row replaces the 25th
            names.resize(names.size() - 24);
            sides.pop_back();
            design_flags.pop_back();
            ambient_flags.pop_back();
            t1.pop_back(), s1.pop_back(), p1.pop_back(), t2.pop_back(), s2.pop_back(),
                p2.pop_back();
        }
        std::string name = mawp_row_name(r.named);
        name.resize(24, ' ');
        names += name;
        sides += side_letter(r);  // one letter a row, blank or not
        t1.push_back(mawp(1, r.slot));
        s1.push_back(mawp(2, r.slot));
        p1.push_back(scaled(mawp(3, r.slot)));
        design_flags += r.design_mark;
        t2.push_back(mawp(4, r.slot));
        s2.push_back(mawp(5, r.slot));
        p2.push_back(scaled(mawp(6, r.slot)));
        ambient_flags += r.ambient_mark;
    }
    const auto n = static_cast<int32_t>(t1.size());
    write_result_text_array("ArMAWPCompName", names, 24, n);
    write_result_text_array("ArMAWPSide", sides, 1, n);
    write_result_real_list("ArMAWPDesTemp", t1, n);
    write_result_real_list("ArMAWPDesStress", s1, n);
    write_result_flag_list("ArMAWPDesign", p1, design_flags, n);
    std::array<float, 200> all{};
    for (int64_t i = 1; i <= 200; ++i)
        all[static_cast<std::size_t>(i - 1)] = e.report_writers.mawp_design_all(i);
    write_result_real_array("ArMAWPDesignAll", all, 200);
    write_result_real_list("ArMAWPAmbTemp", t2, n);
    write_result_real_list("ArMAWPAmbStress", s2, n);
    write_result_flag_list("ArMAWPAmbient", p2, ambient_flags, n);

    // A side without any MAWP has no minimum: 0 in its summary, not the
    // number that stands for none.
    const auto side_min = [&](float m) { return m == kNoMinimum ? 0.0f : scaled(m); };
    const std::array<float, 3> shell{ZTYP(comp::SHELL_SIDE), side_min(minima.design_shell),
                                     side_min(minima.ambient_shell)};
    const std::array<float, 3> tube{ZTYP(comp::TUBE_SIDE), side_min(minima.design_tube),
                                    side_min(minima.ambient_tube)};
    write_result_real_array("MAWPSumShl", shell, 3);
    write_result_real_array("MAWPSumTube", tube, 3);
    A(29, comp::GENERAL_SETTINGS) = shell[1];
    A(29, comp::SHELL_SIDE_2) = tube[1];

    // UG-98: the design pressure of a side may not exceed its MAWP.
    bool over = false;
    for (const auto* s : {&shell, &tube})
        for (int k = 1; k <= 2; ++k)
            if ((*s)[static_cast<std::size_t>(k)] > 0 &&
                (*s)[0] - (*s)[static_cast<std::size_t>(k)] > 0.1f)
                over = true;
    if (over) B_EMIT_MESSAGE(717, msg::WARNING, 0.0f, 0.0f);
}

}  // namespace hx
