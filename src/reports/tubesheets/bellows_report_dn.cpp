// The bellows pages in German notation (form library B_DN, pages 94 to 100)
// from record 122, with page-by-page navigation by the form writer's reply.
#include <cstdio>
#include <string>

#include "data/access.h"
#include "parts/expansion/bellows_record.h"
#include "reports/tubesheets/bellows_report.h"
#include "util/vocabulary.h"

namespace hx {

namespace {

// Bounds the navigation loop, since stepping back and restarting could otherwise go on without
// end. It allows 14 full passes of the seven pages and two pages more.
constexpr int kMaxShowings = 100;  // pages shown under navigation, at most

// Reads the shared buffer. Nothing in these pages loads a record, so record 122 has to be there
// before they are built.
float w(long long n) {
    return engine().records.read.word(n);
}

// One word of record 122 in the format its meaning takes.
void word_field(PageFields& p, int n) {
    // The format hangs on the word number, not on the page, so a word looks the same wherever it
    // is printed. A number without a case gets two-decimal format and no unit; a new word that
    // needs a unit needs a case here.
    switch (n) {
        case 284:
        case 285:
        case 286:
        case 289:
        case 298:
            p.value("E00A2200", w(n), "D00L01");
            return;
        case 291:
            p.value("E00A2200", w(n), "D00L43");
            return;
        case 293:
            p.value("E00A0000", w(n), "D00L34");
            return;
        case 297:
            p.value("E00A2200", w(n), "D00L34");
            return;
        case 302:
        case 314:
            p.value("E00A4400", w(n), "D00L01");
            return;
        case 303:
            p.value("E00A2200", w(n), "D00L32");
            return;
        case 260:
        case 263:
        case 282:
        case 299:
        case 301:
        case 305:
            p.value("E00L0000", w(n));
            return;
        case 261:
        case 276:
        case 277:
        case 281:
        case 307:
            p.value("E00L4400", w(n));
            return;
        case 268:
        case 269:
            p.value("E00L3300", w(n));
            return;
        default:
            p.value("E00L2200", w(n));
    }
}

void words(PageFields& p, std::initializer_list<int> list) {
    for (int n : list) word_field(p, n);
}
// Both ends are included: 201 to 224 adds 24 fields.
void word_range(PageFields& p, int from, int to) {
    for (int n = from; n <= to; ++n) word_field(p, n);
}

// Adds the fields of one page in the order of its form, so the uneven word order in these lists is
// deliberate.
void build_page(PageFields& p, int page) {
    switch (page) {
        case 1:
            words(p,
                  {286, 285, 284, 289, 251, 250, 249, 254, 253, 252, 257, 256, 255, 225, 226, 227});
            word_range(p, 201, 224);
            break;
        case 2:
            word_range(p, 228, 239);
            break;
        case 3:
            word_range(p, 240, 248);
            break;
        case 4:
            words(p, {293, 314, 297, 291, 283, 264, 296, 273, 268, 269, 298, 303, 302, 301});
            break;
        case 5:
            // The unit is a field of its own here because the words that follow print without one.
            p.unit("D00L34");
            words(p, {258, 304, 259, 262, 306, 260, 263, 305, 307, 261});
            break;
        case 6:
            for (int n : {308, 310, 312}) {
                words(p, {n, n + 1});
                // Marks a pair whose first word exceeds the second: 120 against 100 gets the star,
                // 100 against 100 does not. The blank variant keeps the number of fields the same.
                p.text(w(n) > w(n + 1) ? "S00L01*" : "S00L01 ", "");
            }
            break;
        default: {
            p.unit("D00L34");
            words(p, {258, 259, 259, 262, 262, 304, 304, 306, 306, 270, 271, 272});
            // From 2 upwards the formula text precedes words 275 and 274; below that an empty
            // field takes its place.
            const bool formula = w(bdnrec::LIFE_FORMULA_SWITCH) >= 2;
            for (int n : {275, 274}) {
                if (formula)
                    p.text("W00L26", "=1+C*(DSigvges/K-2)+0,1*B");
                else
                    p.text("S00L00 ", "");
                word_field(p, n);
            }
            words(p, {277, 276, 280, 281, 282, 299});
            break;
        }
    }
}

}  // namespace

void write_bellows_report_dn(PageEvents& ev, bool printing) {
    const std::string name(std::string(BVOS_ENTRY(6, 117)).substr(0, 4));
    PageFields p;
    int page = 1;
    bool forward = true;
    for (int shown = 0; shown < kMaxShowings; ++shown) {
        // Headings are given only when printing and moving forward, which groups the pages as 1-2,
        // 3-5 and 6-7. Going back to a page adds none.
        if (printing && forward && (page == 1 || page == 3 || page == 6)) ev.heading(1, 0);
        p.text("W00L24", name);
        build_page(p, page);
        p.integer("N00L01", page);
        p.integer("N00L01", 7);
        // The reply is blanked before each page, so when nobody answers the run goes 1 to 7 and
        // ends. A reply left from the page before would otherwise be obeyed again.
        engine().page_control.reply.assign(" ");
        char key[16];
        // Page 1 becomes B_DN0094 and page 7 B_DN0100.
        std::snprintf(key, sizeof key, "B_DN%04d", 93 + page);
        p.send(ev, key);
        const char reply = engine().page_control.reply.view()[0];
        // Before the last page, 3 leaves, 7 steps back (from page 1 round to page 7) and anything
        // else goes on.
        if (page < 7) {
            if (reply == '3') return;
            if (reply == '7') {
                page = page == 1 ? 7 : page - 1;
                forward = false;
            } else {
                ++page;
                forward = true;
            }
        } else {
            // On the last page 7 steps back, 8 starts again at page 1, and any other reply ends
            // the report.
            if (reply == '7') {
                page = 6;
                forward = false;
            } else if (reply == '8') {
                page = 1;
                forward = false;
            } else {
                return;
            }
        }
    }
}

void B_BELLOWS_REPORT_DN(std::string_view mode) {
    ReportPageEvents ev(mode);
    // Printing means a mode that starts with D; the empty test has to come first because it guards
    // the index.
    write_bellows_report_dn(ev, !mode.empty() && mode[0] == 'D');
}

}  // namespace hx
