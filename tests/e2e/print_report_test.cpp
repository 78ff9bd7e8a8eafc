// `hxmech print` and `hxmech preview` on a sample job's report: the PDF read
// back as text (pdftotext -layout) holds the shell page's values in their
// columns, and page 1 rendered (pdftoppm) has its ruled line where the
// report's dashes stand.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/engine_library.h"
#include "e2e/run_program.h"

namespace hxtest {
namespace {

// The PDF readers of poppler-utils (scripts/ensure-tools.sh installs them).
const std::string kPoppler = "/usr/bin/";

std::vector<std::string> text_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A grey-scale PGM (P5, 8 bits) as pdftoppm -gray writes it.
struct GreyImage {
    int width = 0, height = 0;
    std::string pixels;
    int at(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return 255;
        return static_cast<unsigned char>(pixels[static_cast<std::size_t>(y) * width + x]);
    }
};

GreyImage read_pgm(const std::string& path) {
    GreyImage img;
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maxval = 0;
    in >> magic >> img.width >> img.height >> maxval;
    in.get();
    if (magic != "P5" || maxval != 255) return {};
    img.pixels.resize(static_cast<std::size_t>(img.width) * img.height);
    in.read(img.pixels.data(), static_cast<std::streamsize>(img.pixels.size()));
    return img;
}

// The sample job is designed once for the suite; each case gets the run's
// files in a folder of its own, so that no case sees another's output.
class PrintReport : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        use_private_settings_home();
        run_ = std::make_unique<TempFolder>();
        const std::string job = run_->file("bem-fixed-us.KMT");
        copy_file(std::string(HX_SOURCE_DIR) + "/examples/bem-fixed-us.KMT", job);
        run_ok_ = run_program({HX_CLI, "run", job, "--program", HX_PROGRAM_DIR, "--quiet"},
                              run_->file("run.txt")) == 0;
    }
    static void TearDownTestSuite() { run_.reset(); }
    void SetUp() override {
        for (const char* tool : {"pdftotext", "pdftoppm", "pdfinfo"})
            ASSERT_TRUE(std::filesystem::exists(kPoppler + tool))
                << tool << " (poppler-utils) is not installed";
        ASSERT_TRUE(run_ok_) << read_file(run_->file("run.txt"));
        use_private_settings_home();
        for (const auto& e : std::filesystem::directory_iterator(run_->path))
            if (e.is_regular_file())
                std::filesystem::copy_file(e.path(), dir_.path / e.path().filename());
        job_ = dir_.file("bem-fixed-us.KMT");
        report_ = dir_.file("bem-fixed-us.KMO");
    }
    static std::unique_ptr<TempFolder> run_;
    static bool run_ok_;
    TempFolder dir_;
    std::string job_, report_;
};
std::unique_ptr<TempFolder> PrintReport::run_;
bool PrintReport::run_ok_ = false;

// The internal-pressure page of the shell, by hand (SA-516 70 at 300 F,
// S = 20000 psi; ID 24 in, P = 150 psi, cai = 0.125 in, E = 0.85):
//   IR = 12 + 0.125 = 12.125 in; OD = 24 + 2 x 0.375 = 24.75 in;
//   UG-27(c)(1) treq = 150 x 12.125 / (17000 - 90) + 0.125 = 0.2326 in;
//   UG-27(c)(2) treq = 1818.75 / (34000 + 60) + 0.125 = 0.1784 in.
// Each value stands on the line of its caption (pdftotext -layout), and the
// values of one form column start at that column's place on the sheet.
TEST_F(PrintReport, PdfTextHoldsTheShellPageValuesInTheirColumns) {
    const std::string pdf = dir_.file("report.pdf");
    ASSERT_EQ(run_program({HX_CLI, "print", report_, "--pdf", pdf}, dir_.file("print.txt")), 0);
    ASSERT_EQ(run_program({kPoppler + "pdftotext", "-layout", pdf, dir_.file("report.txt")},
                          dir_.file("pdftotext.txt")),
              0);
    const auto lines = text_lines(read_file(dir_.file("report.txt")));
    std::size_t top = 0;
    while (top < lines.size() &&
           lines[top].find("INTERNAL PRESSURE - CYLINDRICAL SHELL") == std::string::npos)
        ++top;
    ASSERT_LT(top, lines.size());
    ASSERT_GT(top, 0u);
    EXPECT_NE(lines[top - 1].find("Shell"), std::string::npos);
    auto line_with = [&](const std::string& caption) -> std::string {
        for (std::size_t i = top; i < lines.size() && i < top + 25; ++i)
            if (lines[i].find(caption) != std::string::npos) return lines[i];
        return {};
    };
    const std::string p = line_with("Calculation pressure, P");
    const std::string od = line_with("Outside diameter, OD");
    const std::string tnom = line_with("Nominal thickness, tnom");
    const std::string t1 = line_with("t=(P*IR/(S*E-0.6*P))");
    const std::string t2 = line_with("t=(P*IR/(2*S*E+0.4*P))");
    ASSERT_NE(p.find(" 150 psi"), std::string::npos) << p;
    ASSERT_NE(od.find(" 24.75 in"), std::string::npos) << od;
    ASSERT_NE(od.find(" 12.125 in"), std::string::npos) << od;
    ASSERT_NE(tnom.find(" 0.375 in"), std::string::npos) << tnom;
    ASSERT_NE(t1.find("treq = 0.2326 in"), std::string::npos) << t1;
    ASSERT_NE(t2.find("treq = 0.1784 in"), std::string::npos) << t2;
    // The leader dots stop before the value: no dot joins it.
    EXPECT_EQ(p.find(".150"), std::string::npos) << p;

    // Where the words stand (pdftotext -bbox): the page area of an A4 sheet
    // inside the quarter-inch margin runs from x = 18 pt over 559 pt for 80
    // cells, 6.9875 pt a cell. A caption at column 2 (cell 1) starts at
    // 18 + 1 x 6.9875 = 24.99 pt. The line " Calculation pressure, P ....
    // 150 psi" holds a blank, 28 characters of caption and leader
    // (11 + 1 + 9 + 1 + 1 + 1 + 4) and a blank before its value: the field
    // is left-aligned at column 31 (cell 30), at 18 + 30 x 6.9875 =
    // 227.63 pt; OD = 24.75 and tnom = 0.375 stand in the same field column.
    ASSERT_EQ(run_program({kPoppler + "pdftotext", "-bbox", pdf, dir_.file("words.html")},
                          dir_.file("pdftotext.txt")),
              0);
    struct Word {
        double x;
        std::string text;
    };
    std::vector<Word> words;
    for (const std::string& l : text_lines(read_file(dir_.file("words.html")))) {
        const std::size_t a = l.find("<word xMin=\""), gt = l.find('>', a), end = l.find("</word>");
        if (a == std::string::npos || gt == std::string::npos || end == std::string::npos) continue;
        words.push_back({std::stod(l.substr(a + 12)), l.substr(gt + 1, end - gt - 1)});
    }
    std::size_t from = 0;
    while (from < words.size() && words[from].text != "CYLINDRICAL") ++from;
    ASSERT_LT(from, words.size());
    // The x of the word after the dot leader that follows `caption`.
    auto value_x = [&](const std::string& caption, double& caption_x) {
        for (std::size_t i = from; i < words.size(); ++i) {
            if (words[i].text != caption) continue;
            caption_x = words[i].x;
            for (std::size_t k = i + 1; k + 1 < words.size(); ++k)
                if (words[k].text.starts_with("..")) return words[k + 1].x;
        }
        return -1.0;
    };
    double caption_x = 0;
    EXPECT_NEAR(value_x("Calculation", caption_x), 18 + 30 * 6.9875, 0.5);
    EXPECT_NEAR(caption_x, 18 + 1 * 6.9875, 0.5);
    EXPECT_NEAR(value_x("OD", caption_x), 18 + 30 * 6.9875, 0.5);
    EXPECT_NEAR(value_x("tnom", caption_x), 18 + 30 * 6.9875, 0.5);
}

// Page 1 is the MAWP summary: its second line is the report's row of dashes
// from column 2 on. Printed one page to an A4 sheet (595.276 x 841.89 pt)
// inside the quarter-inch margin: the page area runs from 18 pt to 577 pt
// across (559 pt for 80 cells, 6.9875 pt a cell) and from 18 pt to 799 pt
// down (781 pt for 62 lines, 12.597 pt a line; the identification band of
// 24 pt below it). The rule goes through the middle of line 2: y = 18 + 1.5
// x 12.597 = 36.90 pt, at 144 pixels to the inch (2 a point) y = 73.79 px;
// the middle of cell c (from 0) lies at
// x = 2 x (18 + (c + 0.5) x 6.9875) px: c = 2 at 70.9, c = 70 at 1021.2.
// The line is solid across those cells (printed dashes would leave gaps) and
// the paper is white 6 px above and below it.
TEST_F(PrintReport, PageOneHasTheRuledLineWhereTheDashesStand) {
    const std::string kmo = read_file(report_);
    const auto lines = text_lines(kmo);
    ASSERT_GE(lines.size(), 3u);
    ASSERT_EQ(lines[0].rfind("[Section Start]", 0), 0u);  // not printed
    ASSERT_EQ(lines[2].substr(0, 71), " " + std::string(70, '-'));

    const std::string pdf = dir_.file("report.pdf");
    ASSERT_EQ(run_program({HX_CLI, "print", report_, "--pdf", pdf, "--per-sheet", "1"},
                          dir_.file("print.txt")),
              0);
    ASSERT_EQ(run_program({kPoppler + "pdftoppm", "-gray", "-r", "144", "-f", "1", "-l", "1", pdf,
                           dir_.file("page")},
                          dir_.file("pdftoppm.txt")),
              0);
    std::string pgm;
    for (const auto& e : std::filesystem::directory_iterator(dir_.path))
        if (e.path().extension() == ".pgm") pgm = e.path().string();
    ASSERT_FALSE(pgm.empty());
    const GreyImage img = read_pgm(pgm);
    ASSERT_EQ(img.width, 1191);   // 595.276 pt x 2
    ASSERT_EQ(img.height, 1684);  // 841.89 pt x 2
    const double cell = 559.0 / 80;
    const int y = 74;
    for (int c = 2; c <= 70; ++c) {
        const int x = static_cast<int>(2 * (18 + (c + 0.5) * cell));
        int darkest = 255;
        for (int dy = -2; dy <= 2; ++dy) darkest = std::min(darkest, img.at(x, y + dy));
        EXPECT_LT(darkest, 128) << "no rule at cell " << c;
        EXPECT_GT(img.at(x, y - 6), 200) << "above the rule at cell " << c;
        EXPECT_GT(img.at(x, y + 6), 200) << "below the rule at cell " << c;
    }
}

// The report marks each page's start with its page-break line and each
// component's end with a component-break line. Printed one page to a sheet,
// neither mark shows as text, and every page-break mark starts a printed
// page: the first text line after each mark (in the report file, blank
// lines and picture tags aside) is the first line of a printed page, in the
// report's order. bem-fixed-us carries 88 page-break and 23 component-break
// marks; before this, the printed package showed them all as banners and a
// page ran on into the next form.
TEST_F(PrintReport, EveryPageBreakMarkStartsAPrintedPageAndNoMarkIsPrinted) {
    // The words of a line up to its dot leader, which the printer pads to
    // the width of the proportional text.
    auto words = [](const std::string& line) {
        std::istringstream in(line.substr(0, line.find("..")));
        std::string out, w;
        while (in >> w) out += (out.empty() ? "" : " ") + w;
        return out;
    };
    const std::string page_mark =
        "------------------------------ Page Break ------------------------------";
    const std::string component_mark =
        "------------------------- Component Break --------------------------";
    const auto kmo = text_lines(read_file(report_));
    // The first text line after each mark; a mark that another page-break
    // mark follows before any text starts no page of its own.
    std::vector<std::string> heads;
    int pages = 0, components = 0;
    for (std::size_t i = 0; i < kmo.size(); ++i) {
        if (kmo[i].rfind(component_mark, 0) == 0) ++components;
        if (kmo[i].rfind(page_mark, 0) != 0) continue;
        ++pages;
        for (std::size_t k = i + 1; k < kmo.size(); ++k) {
            if (kmo[k].rfind(page_mark, 0) == 0) break;
            if (kmo[k].rfind("$$$", 0) == 0 || kmo[k].rfind("[Section", 0) == 0 ||
                kmo[k].rfind(component_mark, 0) == 0)
                continue;
            const std::string text = words(kmo[k].substr(0, kmo[k].rfind('\t')));
            if (text.empty()) continue;
            heads.push_back(text);
            break;
        }
    }
    ASSERT_EQ(pages, 88);
    ASSERT_EQ(components, 23);
    ASSERT_GT(heads.size(), 80u);

    const std::string pdf = dir_.file("report.pdf");
    ASSERT_EQ(run_program({HX_CLI, "print", report_, "--pdf", pdf, "--per-sheet", "1"},
                          dir_.file("print.txt")),
              0);
    ASSERT_EQ(run_program({kPoppler + "pdftotext", "-layout", pdf, dir_.file("report.txt")},
                          dir_.file("pdftotext.txt")),
              0);
    const std::string text = read_file(dir_.file("report.txt"));
    EXPECT_EQ(text.find("Page Break"), std::string::npos);
    EXPECT_EQ(text.find("Component Break"), std::string::npos);
    std::vector<std::string> firsts;  // the first text line of each printed page
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\f', at);
        if (end == std::string::npos) end = text.size();
        std::string first;
        for (const std::string& l : text_lines(text.substr(at, end - at)))
            if (!(first = words(l)).empty()) break;
        firsts.push_back(first);
        at = end + 1;
    }
    std::size_t page = 0;
    for (const std::string& head : heads) {
        while (page < firsts.size() && firsts[page] != head) ++page;
        ASSERT_LT(page, firsts.size()) << "no printed page starts with: " << head;
        ++page;
    }
}

// Two pages to a sheet: a landscape sheet with half as many sheets (rounded
// up) as one to a sheet; the preview writes one PNG per sheet; a page range
// of pages 2 to 3 is one sheet of two, and three copies of it three sheets.
TEST_F(PrintReport, SheetsOfTwoAndThePreview) {
    const std::string one = dir_.file("one.pdf"), two = dir_.file("two.pdf");
    ASSERT_EQ(run_program({HX_CLI, "print", report_, "--pdf", one, "--per-sheet", "1"},
                          dir_.file("p1.txt")),
              0);
    ASSERT_EQ(run_program({HX_CLI, "print", report_, "--pdf", two, "--per-sheet", "2"},
                          dir_.file("p2.txt")),
              0);
    auto pages_of = [&](const std::string& pdf) {
        run_program({kPoppler + "pdfinfo", pdf}, dir_.file("info.txt"));
        for (const std::string& l : text_lines(read_file(dir_.file("info.txt"))))
            if (l.rfind("Pages:", 0) == 0) return std::stoi(l.substr(6));
        return -1;
    };
    const int n1 = pages_of(one), n2 = pages_of(two);
    ASSERT_GT(n1, 2);
    EXPECT_EQ(n2, (n1 + 1) / 2);
    run_program({kPoppler + "pdfinfo", two}, dir_.file("info.txt"));
    EXPECT_NE(read_file(dir_.file("info.txt")).find("841.89 x 595.27"), std::string::npos);

    const std::string range = dir_.file("range.pdf");
    ASSERT_EQ(run_program(
                  {HX_CLI, "print", report_, "--pdf", range, "--per-sheet", "2", "--pages", "2-3"},
                  dir_.file("p3.txt")),
              0);
    EXPECT_EQ(pages_of(range), 1);
    // Three copies of it: three sheets.
    ASSERT_EQ(run_program({HX_CLI, "print", report_, "--pdf", range, "--per-sheet", "2", "--pages",
                           "2-3", "--copies", "3"},
                          dir_.file("p4.txt")),
              0);
    EXPECT_EQ(pages_of(range), 3);

    const std::string png = dir_.file("preview");
    ASSERT_EQ(run_program({HX_CLI, "preview", report_, "--png", png, "--per-sheet", "1"},
                          dir_.file("pv.txt")),
              0);
    int images = 0;
    for (const auto& e : std::filesystem::directory_iterator(png))
        images += e.path().extension() == ".png";
    EXPECT_EQ(images, n1);
    EXPECT_TRUE(std::filesystem::exists(png + "/sheet-001.png"));

    // Bad usage: no report, an unknown per-sheet count.
    EXPECT_EQ(run_program({HX_CLI, "print", dir_.file("none.KMO")}, dir_.file("bad.txt")), 2);
    EXPECT_EQ(run_program({HX_CLI, "print", report_, "--per-sheet", "3"}, dir_.file("bad.txt")), 2);
}

// The copy of a preview sheet: on the command line there is no clipboard,
// so the sheet's metafile picture goes to a file and the command says so.
TEST_F(PrintReport, TheCopyOfASheetIsWrittenWhereNoClipboardExists) {
    const std::string wmf = dir_.file("sheet1.wmf"), said = dir_.file("copy.txt");
    ASSERT_EQ(run_program({HX_CLI, "preview", report_, "--copy-sheet", "1", "--wmf", wmf,
                           "--per-sheet", "1"},
                          said),
              0);
    EXPECT_NE(read_file(said).find("no clipboard on the command line: sheet 1 copied as a "
                                   "metafile picture to " +
                                   wmf),
              std::string::npos)
        << read_file(said);
    // A placeable metafile: the key D7 CD C6 9A.
    const std::string bytes = read_file(wmf);
    ASSERT_GE(bytes.size(), 40u);
    EXPECT_EQ(bytes.substr(0, 4), std::string("\xD7\xCD\xC6\x9A"));
    // A sheet the preview does not have: exit 1, no file; sheet 0: usage.
    EXPECT_EQ(run_program({HX_CLI, "preview", report_, "--copy-sheet", "9999", "--wmf",
                           dir_.file("none.wmf")},
                          said),
              1);
    EXPECT_FALSE(std::filesystem::exists(dir_.file("none.wmf")));
    EXPECT_EQ(run_program({HX_CLI, "preview", report_, "--copy-sheet", "0"}, said), 2);
}

}  // namespace
}  // namespace hxtest
