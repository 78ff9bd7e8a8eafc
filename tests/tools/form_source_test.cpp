// The form compiler: the rules of a form source, the library and index
// layout, and the round trip of every authored form (the program's and the
// test fixtures') through the form-page writer's own reader.
#include "form_source.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/engine_state.h"
#include "output/form_library.h"
#include "output/form_page.h"
#include "util/fixed_text.h"

namespace hx {
namespace {

namespace fs = std::filesystem;

std::string source(std::initializer_list<std::string_view> lines) {
    std::string s;
    for (std::string_view l : lines) s += std::string(l) + "\n";
    return s;
}

TEST(FormSource, LinesAreStoredTrimmedAndThePageIsCompleted) {
    const FormSourceResult r = compile_form_source(
        "% about the form\r\n%  more\r\nhead 1   \r\n\r\nline 1  \r\n  line 2\r\n", "x.frm");
    ASSERT_TRUE(r.ok) << r.error;
    // two header lines, 24 page lines (22 of them blank), each with a line feed
    EXPECT_EQ(r.text, "head 1\n\nline 1\n  line 2\n" + std::string(22, '\n'));
}

TEST(FormSource, RefusedSources) {
    struct Case {
        std::string text;
        std::string error;
    };
    const std::string page24 =
        source({"",   "",   "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11",
                "12", "13", "14", "15", "16", "17", "18", "19", "20", "21", "22", "23", "24"});
    // 26 lines of 80 characters: 26 x 81 bytes.
    std::string full_page;
    for (int i = 0; i < 26; ++i) full_page += std::string(80, 'x') + "\n";
    for (const Case& c : std::initializer_list<Case>{
             {"", "f.frm:0: a form needs its two header lines"},
             {"%only a comment\n", "f.frm:1: a form needs its two header lines"},
             {source({"h", "h", std::string(81, 'x')}), "f.frm:3: the line is longer than 80"},
             {source({"h", "h", "a\tb"}),
              "f.frm:3: only printable ASCII characters are allowed (found code 9)"},
             {source({"h", "h\xC4", "a"}),
              "f.frm:2: only printable ASCII characters are allowed (found code 196)"},
             {page24 + "25\n", "f.frm:27: more than 24 page lines"},
             {full_page, "f.frm:1: the form holds 2106 bytes; at most 2050 fit a form buffer"},
         }) {
        const FormSourceResult r = compile_form_source(c.text, "f.frm");
        EXPECT_FALSE(r.ok) << c.error;
        EXPECT_TRUE(r.error.starts_with(c.error)) << r.error;
    }
    // Blank lines after the 24th page line are not page lines.
    EXPECT_TRUE(compile_form_source(page24 + "\n\n", "f.frm").ok);
}

// Forms 1 and 3 of 3: the library is "ab\n" + "cdef\n"; entry 0 is 0, entry 1
// the last byte of form 1 (2), entry 2 the last byte of forms 1-2 (2 again:
// form 2 holds no bytes).
TEST(FormLibraryPacking, GapsHoldNoBytes) {
    const FormLibraryResult r = pack_form_library({{1, "ab\n"}, {3, "cdef\n"}});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(std::string(r.library.begin(), r.library.end()), "ab\ncdef\n");
    EXPECT_EQ(r.index, (std::vector<unsigned char>{0, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0}));
    const FormLibraryResult gap_first = pack_form_library({{2, "xy\n"}});
    ASSERT_TRUE(gap_first.ok);
    EXPECT_EQ(gap_first.index, (std::vector<unsigned char>{0, 0, 0, 0, 0xff, 0xff, 0xff, 0xff}));
    EXPECT_FALSE(pack_form_library({}).ok);
    EXPECT_FALSE(pack_form_library({{201, "x\n"}}).ok);
    EXPECT_FALSE(pack_form_library({{0, "x\n"}}).ok);
}

TEST(FormLibraryPacking, NamesOfSourcesPrefixesAndLanguages) {
    EXPECT_EQ(form_number_of_source_name("0066.frm"), 66);
    EXPECT_EQ(form_number_of_source_name("0200.frm"), 200);
    for (std::string_view bad :
         {"0000.frm", "0201.frm", "66.frm", "0066.FRM", "00a6.frm", "0066.frmx"})
        EXPECT_EQ(form_number_of_source_name(bad), 0) << bad;
    EXPECT_TRUE(is_form_prefix("B_MB"));
    EXPECT_FALSE(is_form_prefix("b_mb"));
    EXPECT_FALSE(is_form_prefix("B/MB"));
    EXPECT_TRUE(is_language_code("FRE"));
    EXPECT_FALSE(is_language_code("FR"));
    EXPECT_FALSE(is_language_code("F.E"));
}

// --- round trip -------------------------------------------------------------

struct SourceForm {
    std::vector<std::string> header;  // 2 lines
    std::vector<std::string> page;    // up to 24 lines
};

std::string trim_right(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.pop_back();
    return s;
}

// The source read independently of the compiler: comment lines at the top,
// two header lines, the page lines.
SourceForm read_source(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    SourceForm f;
    std::string line;
    bool top = true;
    while (std::getline(in, line)) {
        if (top && line.starts_with("%")) continue;
        top = false;
        (f.header.size() < 2 ? f.header : f.page).push_back(trim_right(line));
    }
    while (!f.page.empty() && f.page.back().empty()) f.page.pop_back();
    return f;
}

// Read every form of every library made from the sources below `root` out
// of `lan_folder`, through read_form and read_form_header; numbers between
// them that no source gives must read as not in the library. Returns the
// number of forms checked.
int round_trip(const fs::path& root, const fs::path& program_folder) {
    int checked = 0;
    if (!fs::exists(root)) return 0;
    for (const auto& prefix_dir : fs::directory_iterator(root)) {
        if (!prefix_dir.is_directory()) continue;
        const std::string prefix = prefix_dir.path().filename().string();
        std::vector<std::pair<fs::path, std::string>> libraries = {{prefix_dir.path(), "ENG"}};
        for (const auto& sub : fs::directory_iterator(prefix_dir.path()))
            if (sub.is_directory() && is_language_code(sub.path().filename().string()))
                libraries.emplace_back(sub.path(), sub.path().filename().string());
        for (const auto& [dir, language] : libraries) {
            std::map<int, fs::path> sources;
            for (const auto& f : fs::directory_iterator(dir))
                if (int n = form_number_of_source_name(f.path().filename().string()); n > 0)
                    sources[n] = f.path();
            if (sources.empty()) continue;
            copy_to_cbuf(engine().entry.program_folder, sizeof engine().entry.program_folder,
                         program_folder.string() + "/");
            engine().form_writer.library_name.clear();
            const std::string library = prefix + "." + language;
            for (int n = 1; n <= sources.rbegin()->first; ++n) {
                FormText text;
                const int32_t r = read_form(library, text, n);
                if (!sources.count(n)) {
                    EXPECT_EQ(r, kFormNotInLibrary) << library << " form " << n;
                    continue;
                }
                ++checked;
                EXPECT_EQ(r, kFormRead) << library << " form " << n;
                if (r != kFormRead) continue;
                const SourceForm src = read_source(sources[n]);
                FORM_PAGE_BUFFERS page;
                std::string tags;
                read_form_header("DO ", text.view(), page, tags);
                for (int h = 0; h < 2; ++h)
                    EXPECT_EQ(page.header[static_cast<std::size_t>(h)].str(),
                              h < static_cast<int>(src.header.size())
                                  ? src.header[static_cast<std::size_t>(h)]
                                  : "")
                        << sources[n] << " header " << h + 1;
                for (int l = 0; l < kPageLines; ++l) {
                    std::string expected = l < static_cast<int>(src.page.size())
                                               ? src.page[static_cast<std::size_t>(l)]
                                               : "";
                    // The reader blanks the underscore of a cursor mark.
                    for (std::size_t j = 1; j + 1 < expected.size(); ++j)
                        if (expected[j] == '_' && expected[j - 1] == ' ' &&
                            (expected[j + 1] == 'F' || expected[j + 1] == 'P'))
                            expected[j] = ' ';
                    EXPECT_EQ(trim_right(std::string(page.template_text.data() + l * 80, 80)),
                              expected)
                        << sources[n] << " page line " << l + 1;
                }
            }
        }
    }
    return checked;
}

TEST(FormLibraryRoundTrip, EveryAuthoredFormReadsBackThroughTheWriter) {
    const std::string kept_folder = engine().entry.program_folder;
    round_trip(fs::path(HX_SOURCE_DIR) / "data" / "forms", HX_PROGRAM_DIR);
    const int fixtures = round_trip(fs::path(HX_SOURCE_DIR) / "tests" / "fixtures" / "forms",
                                    fs::path(HX_FIXTURE_LAN_DIR).parent_path().parent_path());
    EXPECT_EQ(fixtures, 5);  // T_FX 0001, 0003, 0004, T_FX/FRE 0004 and T_FS 0001
    copy_to_cbuf(engine().entry.program_folder, sizeof engine().entry.program_folder, kept_folder);
    engine().form_writer = FORM_WRITER_STATE{};
}

}  // namespace
}  // namespace hx
