// The printed package of every sample job, as an engineer hands it to an
// inspector: each of the 21 samples of examples/ is run and printed with the
// real commands, and the PDFs are read back (poppler's pdftotext, pdfinfo
// and pdffonts). No printed page is empty, every sheet carries the
// identification at its foot, a value that does not apply prints as text
// ("---") rather than a ruled line, dot leaders stop where their field
// does, and the package is set in the metric-compatible free face it was
// laid out for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/engine_library.h"
#include "e2e/run_program.h"

namespace hxtest {
namespace {

namespace fs = std::filesystem;

const std::string kPoppler = "/usr/bin/";
// The print date of every sheet: SOURCE_DATE_EPOCH 1000000000 is
// 2001-09-09 01:46:40 UTC.
const char* kEpoch = "1000000000";
const char* kEpochDate = "2001-09-09";

// An A4 sheet (595.276 x 841.89 pt), one page to a sheet: the page area
// runs down from 18 pt to 799 pt, the identification band below it to the
// quarter-inch margin at 823.89 pt. A page line of the area is 781 / 62 =
// 12.597 pt; a cell 559 / 80 = 6.9875 pt wide from x = 18 pt.
constexpr int kBodyHeight = 799;
constexpr double kCell = 559.0 / 80;

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The text of each page of a PDF (pdftotext splits pages by form feeds),
// cut to the rectangle y0 .. y0 + h (points) of each sheet.
std::vector<std::string> page_texts(const std::string& pdf, int y0, int h,
                                    const std::string& scratch) {
    run_program({kPoppler + "pdftotext", "-layout", "-x", "0", "-y", std::to_string(y0), "-W",
                 "600", "-H", std::to_string(h), pdf, scratch},
                scratch + ".log");
    std::vector<std::string> pages;
    const std::string text = read_file(scratch);
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\f', at);
        if (end == std::string::npos) end = text.size();
        pages.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return pages;
}

std::string pdf_info(const std::string& pdf, const std::string& key, const std::string& scratch) {
    run_program({kPoppler + "pdfinfo", pdf}, scratch);
    for (const std::string& l : lines_of(read_file(scratch)))
        if (l.rfind(key + ":", 0) == 0) {
            const std::size_t v = l.find_first_not_of(' ', key.size() + 1);
            return v == std::string::npos ? std::string() : l.substr(v);
        }
    return {};
}

// A word of a page as pdftotext -bbox gives it.
struct Word {
    double x0, y0, x1;
    std::string text;
};

// The words of each page of a PDF.
std::vector<std::vector<Word>> page_words(const std::string& pdf, const std::string& scratch) {
    run_program({kPoppler + "pdftotext", "-bbox", pdf, scratch}, scratch + ".log");
    std::vector<std::vector<Word>> pages;
    for (const std::string& l : lines_of(read_file(scratch))) {
        if (l.find("<page ") != std::string::npos) pages.emplace_back();
        const std::size_t a = l.find("<word xMin=\""), gt = l.find('>', a), end = l.find("</word>");
        if (a == std::string::npos || gt == std::string::npos || end == std::string::npos ||
            pages.empty())
            continue;
        auto attr = [&](const char* name) {
            const std::size_t p = l.find(std::string(name) + "=\"");
            return std::stod(l.substr(p + std::string(name).size() + 2));
        };
        pages.back().push_back(
            {attr("xMin"), attr("yMin"), attr("xMax"), l.substr(gt + 1, end - gt - 1)});
    }
    return pages;
}

// The text of a job file's first line between its quotes.
std::string job_title(const std::string& job) {
    const std::string first = lines_of(read_file(job)).at(0);
    return first.substr(1, first.rfind('\'') - 1);
}

// Every sample is run once (its results file beside it, as `hxmech run`
// names it) and printed one page to a sheet, side by side; the cases read
// the PDFs back.
class PrintPackage : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        use_private_settings_home();
        ::setenv("SOURCE_DATE_EPOCH", kEpoch, 1);
        dir_ = std::make_unique<TempFolder>();
        for (const auto& e : fs::directory_iterator(std::string(HX_SOURCE_DIR) + "/examples"))
            if (e.path().extension() == ".KMT") samples_.push_back(e.path().stem().string());
        std::sort(samples_.begin(), samples_.end());
        std::vector<ProgramRun> runs, prints;
        for (const std::string& s : samples_) {
            copy_file(std::string(HX_SOURCE_DIR) + "/examples/" + s + ".KMT", file(s, ".KMT"));
            runs.push_back(
                {{HX_CLI, "run", file(s, ".KMT"), "--program", HX_PROGRAM_DIR, "--quiet"},
                 file(s, ".run"),
                 file(s, ".run")});
            prints.push_back({{HX_CLI, "print", file(s, ".KMO"), "--per-sheet", "1"},
                              file(s, ".print"),
                              file(s, ".print")});
        }
        run_programs(runs);
        for (const ProgramRun& r : runs) run_failures_ += r.exit_code != 0 ? 1 : 0;
        run_programs(prints);
        for (const ProgramRun& r : prints)
            if (r.exit_code != 0) print_failures_ += read_file(r.out_file) + "\n";
    }
    static void TearDownTestSuite() { dir_.reset(); }
    void SetUp() override {
        for (const char* tool : {"pdftotext", "pdfinfo", "pdffonts"})
            ASSERT_TRUE(fs::exists(kPoppler + tool)) << tool << " (poppler-utils) is not installed";
        ASSERT_EQ(samples_.size(), 21u);
        ASSERT_EQ(run_failures_, 0);
        ASSERT_EQ(print_failures_, "");
    }
    static std::string file(const std::string& sample, const std::string& ext) {
        return dir_->file(sample + ext);
    }
    static std::unique_ptr<TempFolder> dir_;
    static std::vector<std::string> samples_;
    static int run_failures_;
    static std::string print_failures_;
};
std::unique_ptr<TempFolder> PrintPackage::dir_;
std::vector<std::string> PrintPackage::samples_;
int PrintPackage::run_failures_ = 0;
std::string PrintPackage::print_failures_;

// Before, 345 of the 2,075 printed pages of the samples held no text: a
// section's blank padding lines that ran over a full page started one of
// blanks only. Every page's area (the identification band aside) now holds
// text, and every sheet's band names the report, the job's title, the Code
// and its edition year, the program, the print date and "Page n of N"; the
// PDF is titled after the report and the job.
TEST_F(PrintPackage, NoSampleHasABlankPageAndEverySheetIsIdentified) {
    int total = 0, blank = 0;
    for (const std::string& s : samples_) {
        const std::string pdf = file(s, ".pdf"), scratch = file(s, ".txt");
        const int n = std::stoi(pdf_info(pdf, "Pages", scratch));
        const auto bodies = page_texts(pdf, 0, kBodyHeight, scratch);
        const auto bands = page_texts(pdf, kBodyHeight, 43, scratch);
        ASSERT_GE(bodies.size(), static_cast<std::size_t>(n)) << s;
        ASSERT_GE(bands.size(), static_cast<std::size_t>(n)) << s;
        const std::string title = job_title(file(s, ".KMT"));
        std::vector<int> empty;
        for (int p = 0; p < n; ++p) {
            if (bodies[p].find_first_not_of(" \n") == std::string::npos) empty.push_back(p + 1);
            const std::string& band = bands[p];
            // The report's name and the start of the job's title (a title
            // too long for the line is cut with "..."), the page numbers.
            EXPECT_NE(band.find(s + ".KMO: " + title.substr(0, 40)), std::string::npos)
                << s << " page " << p + 1 << ": " << band;
            EXPECT_NE(band.find("Page " + std::to_string(p + 1) + " of " + std::to_string(n)),
                      std::string::npos)
                << s << " page " << p + 1 << ": " << band;
            EXPECT_TRUE(std::regex_search(
                band,
                std::regex("ASME VIII-[12], 2023 edition +\\| +hxmech [0-9]+\\.[0-9]+\\.[0-9]+"
                           " +\\| +printed " +
                           std::string(kEpochDate))))
                << s << " page " << p + 1 << ": " << band;
        }
        EXPECT_TRUE(empty.empty()) << s << ": " << empty.size() << " of " << n
                                   << " pages without text, the first " << empty[0];
        EXPECT_EQ(pdf_info(pdf, "Title", scratch), s + ".KMO: " + title) << s;
        EXPECT_EQ(pdf_info(pdf, "Subject", scratch).rfind("ASME VIII-", 0), 0u) << s;
        total += n;
        blank += static_cast<int>(empty.size());
    }
    std::cout << "printed pages of the 21 samples: " << total << ", without text: " << blank
              << "\n";
    EXPECT_EQ(blank, 0);
}

// A value that does not apply stands in the report as a short row of
// dashes at its field ("Head depth, H .......... ---"), which printed as a
// ruled line and read as a blank left unfilled. Each such row of every
// sample prints as text: as many words of dashes in the PDFs as rows of three
// or more dashes, blank on both sides, at a field mark of the report ('{'
// at the start, '}' at the end, '~' within); every other row of dashes is a
// ruled line and no text. (Rows of two are left out of the count: two lone
// dashes set close, "- -" in a table of gamma, read back as one word "--".)
TEST_F(PrintPackage, ValuesThatDoNotApplyPrintAsText) {
    auto dash_words = [](const std::string& text) {
        std::map<std::size_t, int> words;  // by length
        std::istringstream in(text);
        for (std::string w; in >> w;)
            if (w.size() >= 3 && w.find_first_not_of('-') == std::string::npos) ++words[w.size()];
        return words;
    };
    int all = 0;
    for (const std::string& s : samples_) {
        std::map<std::size_t, int> rows;  // by length
        for (const std::string& line : lines_of(read_file(file(s, ".KMO")))) {
            const std::size_t tab = line.rfind('\t');
            if (tab != 80) continue;
            const std::string text = line.substr(0, 80);
            std::string marks = line.size() > tab + 2 ? line.substr(tab + 2) : "";
            marks.resize(80, ' ');
            for (std::size_t a = 0; a < 80; ++a) {
                if (text[a] != '-' || (a > 0 && text[a - 1] != ' ')) continue;
                std::size_t b = a;
                while (b + 1 < 80 && text[b + 1] == '-') ++b;
                const bool isolated = b + 1 >= 80 || text[b + 1] == ' ';
                bool at_mark = marks[a] == '{' || marks[b] == '}';
                for (std::size_t c = a; c <= b; ++c) at_mark = at_mark || marks[c] == '~';
                if (b >= a + 2 && isolated && at_mark) {
                    ++rows[b - a + 1];
                    ++all;
                }
                a = b;
            }
        }
        std::string body;
        for (const std::string& p : page_texts(file(s, ".pdf"), 0, kBodyHeight, file(s, ".na")))
            body += p + "\n";
        EXPECT_EQ(dash_words(body), rows) << s;
    }
    EXPECT_GT(all, 100);

    // bem-fixed-us, the saddle page: "Head depth, H" of both saddles.
    std::string head_depth;
    for (const std::string& p :
         page_texts(file("bem-fixed-us", ".pdf"), 0, kBodyHeight, file("bem-fixed-us", ".na")))
        for (const std::string& l : lines_of(p))
            if (l.find("Head depth, H") != std::string::npos) head_depth = l;
    EXPECT_TRUE(std::regex_search(head_depth, std::regex("Head depth, H \\.+ +--- +--- +in")))
        << head_depth;
}

// The column (from 0) of the first '{' mark of the report line whose text
// holds `caption`, at or after column `from`; -1 when there is none.
int mark_column(const std::string& kmo, const std::string& caption, int from) {
    for (const std::string& line : lines_of(kmo)) {
        if (line.rfind('\t') != 80 || line.find(caption) == std::string::npos) continue;
        const std::string marks = line.substr(82);
        const std::size_t m = marks.find('{', static_cast<std::size_t>(from));
        return m == std::string::npos ? -1 : static_cast<int>(m);
    }
    return -1;
}

// Dot leaders stop where their field does. On every page of every sample
// the dots of a leader end before the next word of the line begins. On the
// page of nozzle S1 of bem-fixed-us the long-seam efficiency has no value
// (a seamless pipe): its dots stop before its field's column rather than
// running on to the label of the next column, "Long. seam stress". The
// design temperature of the right column ("Design temperature, T . 300 F",
// a one-dot leader in the report) prints its value at its field's column
// with the dots carried up to it.
TEST_F(PrintPackage, LeaderDotsStopWhereTheirFieldDoes) {
    for (const std::string& s : samples_) {
        const auto pages = page_words(file(s, ".pdf"), file(s, ".bbox"));
        for (std::size_t p = 0; p < pages.size(); ++p) {
            const auto& w = pages[p];
            for (std::size_t i = 0; i + 1 < w.size(); ++i) {
                const bool dots =
                    w[i].text.size() >= 2 && w[i].text.find_first_not_of('.') == std::string::npos;
                if (!dots || std::abs(w[i + 1].y0 - w[i].y0) > 1) continue;
                EXPECT_LE(w[i].x1, w[i + 1].x0 + 0.2)
                    << s << " page " << p + 1 << ": dots run into \"" << w[i + 1].text << "\"";
            }
        }
    }
    const std::string kmo = read_file(file("bem-fixed-us", ".KMO"));
    const int seam = mark_column(kmo, "Long. seam efficiency, E ...               Long.", 0);
    const int temperature = mark_column(kmo, "Design temperature, T . 300 F", 40);
    ASSERT_GT(seam, 20);
    ASSERT_GT(temperature, 50);
    const auto pages = page_words(file("bem-fixed-us", ".pdf"), file("bem-fixed-us", ".bbox"));
    bool seen_seam = false, seen_temperature = false;
    for (const auto& w : pages) {
        for (std::size_t i = 0; i + 3 < w.size(); ++i) {
            if (w[i].text == "efficiency," && w[i + 1].text == "E" && w[i + 3].text == "Long.") {
                seen_seam = true;
                EXPECT_LT(w[i + 2].x1, 18 + seam * kCell);
            }
            if (w[i].text == "temperature," && w[i + 1].text == "T" && w[i + 3].text == "300" &&
                w[i].x0 > 18 + 40 * kCell) {  // the right column's
                seen_temperature = true;
                EXPECT_NEAR(w[i + 3].x0, 18 + temperature * kCell, 0.6);
                EXPECT_GT(w[i + 2].x1 - w[i + 2].x0, 3 * kCell);  // the leader carried on
            }
        }
    }
    EXPECT_TRUE(seen_seam);
    EXPECT_TRUE(seen_temperature);
}

// The package is set in Liberation Sans, the face metric-compatible with
// the Arial its pages are laid out in, embedded in the PDF, whatever the
// font configuration substitutes for "Arial" on the machine.
TEST_F(PrintPackage, ThePackageEmbedsTheFaceItIsLaidOutIn) {
    for (const std::string& s : {std::string("bem-fixed-us"), std::string("beu-utube-si")}) {
        run_program({kPoppler + "pdffonts", file(s, ".pdf")}, file(s, ".fonts"));
        const std::string fonts = read_file(file(s, ".fonts"));
        EXPECT_TRUE(std::regex_search(fonts, std::regex("\\+LiberationSans +TrueType .* yes yes")))
            << fonts;
        for (const std::string& l : lines_of(fonts)) {
            if (l.find("TrueType") == std::string::npos && l.find("Type ") == std::string::npos)
                continue;
            EXPECT_NE(l.find("Liberation"), std::string::npos) << l;
        }
    }
}

}  // namespace
}  // namespace hxtest
