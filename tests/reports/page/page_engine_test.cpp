// The page engine: every page table against its authored forms, and the
// rules by which a table entry becomes one form field.
#include "reports/page/page_engine.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/access.h"
#include "data/engine_state.h"
#include "data/line_format_state.h"
#include "data/not_given.h"
#include "form_source.h"
#include "output/form_page.h"
#include "util/line_format.h"

namespace hx {
namespace {

// The values of a field buffer, in order.
std::vector<std::string> values_of(const std::array<char, kLineCapacity>& buffer) {
    std::vector<std::string> values;
    std::string current;
    for (char ch : buffer) {
        if (ch == kRecordEndMark) break;
        if (ch == kFieldSeparator) {
            values.push_back(current);
            current.clear();
        } else {
            current += ch;
        }
    }
    return values;
}

// Field marks of the authored form data/forms/<PREFIX>/<nnnn>.frm of `key`,
// counted on the page the form compiler stores; -1 when there is none.
long form_marks(std::string_view key) {
    const std::string source =
        std::string(key.substr(0, 4)) + "/" + std::string(key.substr(4, 4)) + ".frm";
    const std::string path = std::string(HX_SOURCE_DIR) + "/data/forms/" + source;
    if (!std::filesystem::exists(path)) return -1;
    std::ifstream in(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const FormSourceResult form = compile_form_source(text, source);
    EXPECT_TRUE(form.ok) << source << ": " << form.error;
    if (!form.ok) return -1;
    FORM_PAGE_BUFFERS page;
    std::string tags;
    read_form_header("DO ", form.text, page, tags);
    return std::count_if(page.template_text.begin(), page.template_text.end(),
                         [](char ch) { return ch == '{' || ch == '}' || ch == '~' || ch == '`'; });
}

class PageEngine : public ::testing::Test {
  protected:
    void SetUp() override { reset_run_state(engine()); }
};

// Every page a writer sends through the engine has its form authored, with
// one field mark per field of the table, and the table's fields build into
// exactly that many values of the field buffer (a number and its unit are
// one value).
TEST_F(PageEngine, EveryTableMatchesItsAuthoredForms) {
    ASSERT_FALSE(registered_page_tables().empty());
    for (const PageTable* table : registered_page_tables()) {
        PageBuilder page;
        const PageValues none;
        for (const FieldBlock& b : table->head) page.add(b, none);
        for (int i = 0; i < table->rows; ++i) page.add(table->row, none);
        for (const FieldBlock& b : table->tail) page.add(b, none);
        std::array<char, kLineCapacity> buffer{};
        buffer.fill(' ');
        page.build(buffer);
        ASSERT_FALSE(table->keys.empty());
        for (std::string_view key : table->keys) {
            EXPECT_EQ(form_marks(key), table->form_fields()) << key;
            EXPECT_EQ(static_cast<int>(values_of(buffer).size()), table->form_fields()) << key;
        }
    }
}

// No page can outgrow the field buffer: every table, built with the widest
// values its fields can hold (80-character texts, nine-digit negative
// numbers with their unit names), keeps all its values and its end mark. A
// table that does not fit is a fault of the table, found here rather than
// cut at run time.
TEST_F(PageEngine, EveryTableFitsTheFieldBuffer) {
    PageValues widest;
    const std::string text(80, 'X');
    widest.value.fill(-123456789.0f);
    widest.text.fill(text);
    for (const PageTable* table : registered_page_tables()) {
        PageBuilder page;
        for (const FieldBlock& b : table->head) page.add(b, widest);
        for (int i = 0; i < table->rows; ++i) page.add(table->row, widest);
        for (const FieldBlock& b : table->tail) page.add(b, widest);
        std::array<char, kLineCapacity> buffer{};
        buffer.fill(' ');
        page.build(buffer);
        ASSERT_FALSE(table->keys.empty());
        EXPECT_NE(std::find(buffer.begin(), buffer.end(), kRecordEndMark), buffer.end())
            << table->keys.front();
        EXPECT_EQ(static_cast<int>(values_of(buffer).size()), table->form_fields())
            << table->keys.front();
    }
}

// The rules, in US customary units: a length with its unit is one value
// ("0.5 in"); a positive-only value of 0 and a non-zero-only value of 0 are
// a dash, a negative non-zero value prints; the mark beside 1200 over a limit
// of 1000 is "*", beside 800 a blank; a blank field is one blank.
TEST_F(PageEngine, RulesGiveOneFieldEach) {
    constexpr std::array<PageField, 8> kFields{val(0, "E00A8200", "D00L01"),
                                               val(1, "E00A8200", "D00L01", FieldRule::Positive),
                                               val(1, "E00L2200", {}, FieldRule::NonZero),
                                               val(2, "E00L2200", {}, FieldRule::NonZero),
                                               mark_over(3, 4),
                                               mark_over(5, 4),
                                               blank(),
                                               lit("W00L11", "UG-27(c)(2)")};
    PageValues v;
    v.value[0] = 0.5f;
    v.value[1] = 0.0f;
    v.value[2] = -0.85f;
    v.value[3] = 1200.0f;
    v.value[4] = 1000.0f;
    v.value[5] = 800.0f;
    PageBuilder page;
    page.add(kFields, v);
    EXPECT_EQ(page.form_fields(), 8);
    std::array<char, kLineCapacity> buffer{};
    buffer.fill(' ');
    page.build(buffer);
    const std::vector<std::string> got = values_of(buffer);
    const std::vector<std::string> want{"0.5 in", "-", "-", "-0.85", "*", "", "", "UG-27(c)(2)"};
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        std::string g = got[i];
        while (!g.empty() && g.back() == ' ') g.pop_back();
        EXPECT_EQ(g, want[i]) << "field " << i + 1;
    }
}

// A pressure the calculations hold in the stress unit prints in the job's
// pressure unit that its unit field names: 1.6 N/mm2 in an SI job is 16 bar
// (1 bar = 0.1 N/mm2), 0.016 kg/mm2 in a metric job is 1.6 kg/cm2 (1 kg/cm2
// = 0.01 kg/mm2), 150 psi stays 150 psi; a column entry without a unit is
// the number alone.
TEST_F(PageEngine, PressuresHeldInTheStressUnitPrintInThePressureUnit) {
    constexpr std::array<PageField, 2> kFields{rec_pressure(1, 1, "E00A2400"),
                                               rec_pressure(1, 1, "E00L2400", {})};
    struct Case {
        float units, held;
        std::string want, column;
    };
    for (const Case& c : {Case{2, 1.6f, "16 bar", "16"}, Case{3, 0.016f, "1.6 kg/cm2", "1.6"},
                          Case{1, 150.0f, "150 psi", "150"}}) {
        ZTKS(124) = c.units;
        SET_LINE_UNITS(static_cast<int32_t>(c.units));
        engine().records.read.word(1) = c.held;
        PageBuilder page;
        page.add(kFields, PageValues{});
        std::array<char, kLineCapacity> buffer{};
        buffer.fill(' ');
        page.build(buffer);
        const std::vector<std::string> got = values_of(buffer);
        ASSERT_EQ(got.size(), 2u);
        std::string g = got[0], col = got[1];
        while (!g.empty() && g.back() == ' ') g.pop_back();
        while (!col.empty() && col.back() == ' ') col.pop_back();
        EXPECT_EQ(g, c.want) << c.units;
        EXPECT_EQ(col, c.column) << c.units;
    }
    SET_LINE_UNITS(1);
}

#if HX_UNWRITTEN_CHECK
// Record fields and words not given (test builds with the unwritten-word
// check). Word 1 is left not given by its owner, word 2 cleared and never
// filled, word 3 written (2.5 in). A field that prints "-" for 0 (rule
// NonZero) prints "-" for word 1 and logs nothing, as it reads the word as
// a value that may be not given; a field that prints its number (rule
// Always) takes the 0 of word 1 for a value and the read is logged as a
// read of a word not given. Word 2 is logged as cleared even where the
// field prints "-": its owner said nothing of it. A column of a pass that
// did not run (rule Worked) prints "-" without reading its word.
TEST_F(PageEngine, RecordFieldsReadWordsNotGivenAsTheirRuleSays) {
    const std::string log = (std::filesystem::temp_directory_path() /
                             ("hx-page-not-given-" + std::to_string(::getpid()) + ".log"))
                                .string();
    std::filesystem::remove(log);
    ::setenv("HXMECH_CHECK_UNWRITTEN", log.c_str(), 1);
    reset_run_state(engine());
    RecordWords& words = engine().records.read.word;
    clear_words(words, 1, 100);
    set_not_given(words, 1);
    words(3) = 2.5f;
    constexpr std::array<PageField, 5> kFields{
        rec(1, 1, "E00A8200", "D00L01", FieldRule::NonZero),
        rec(1, 3, "E00A8200", "D00L01", FieldRule::NonZero),
        rec(1, 2, "E00A8200", "D00L01", FieldRule::NonZero),
        worked_only(rec(1, 2, "E00A8200", "D00L01")),
        rec(1, 1, "E00A8200", "D00L01"),
    };
    PageValues v;
    v.optional_worked = false;
    PageBuilder page;
    page.add(kFields, v);
    std::array<char, kLineCapacity> buffer{};
    buffer.fill(' ');
    page.build(buffer);
    ::unsetenv("HXMECH_CHECK_UNWRITTEN");
    std::vector<std::string> got = values_of(buffer);
    for (std::string& g : got)
        while (!g.empty() && g.back() == ' ') g.pop_back();
    EXPECT_EQ(got, (std::vector<std::string>{"-", "2.5 in", "-", "-", "0.0 in"}));

    std::ifstream in(log);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::filesystem::remove(log);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].starts_with("record\t0\t1\t2\t")) << lines[0];
    EXPECT_TRUE(lines[0].ends_with("\tcleared")) << lines[0];
    EXPECT_TRUE(lines[1].starts_with("record\t0\t1\t1\t")) << lines[1];
    EXPECT_TRUE(lines[1].ends_with("\tnot given")) << lines[1];
}
#endif

// Left-out fields keep the later fields in their marks: blanks for a block.
TEST_F(PageEngine, BlanksStandForALeftOutBlock) {
    constexpr std::array<PageField, 3> kBlock{val(0, "E00L2200"), val(1, "E00L2200"),
                                              val(2, "E00L2200")};
    PageBuilder page;
    page.add_blanks(kBlock);
    page.add(std::span(kBlock).first(1), PageValues{});
    EXPECT_EQ(page.form_fields(), 4);
    std::array<char, kLineCapacity> buffer{};
    buffer.fill(' ');
    page.build(buffer);
    EXPECT_EQ(values_of(buffer).size(), 4u);
}

// A table entry holds its codes itself. A page keeps the codes of entries
// that a writer built for one call only: each field keeps its format when
// the entry is gone and its storage written over before the page is built
// (a length of 0.5 in and a stress of 2.25 psi, each with its unit).
TEST_F(PageEngine, EntriesThatLiveForOneCallKeepTheirCodes) {
    PageValues v;
    v.value[0] = 0.5f;
    v.value[1] = 2.25f;
    PageBuilder page;
    {
        std::array<PageField, 2> passing{val(0, "E00A8200", "D00L01"),
                                         val(1, "E00A8200", "D00L48")};
        page.add(passing, v);
        passing.fill(lit("W00L11", "written over"));
    }
    std::array<char, kLineCapacity> buffer{};
    buffer.fill(' ');
    page.build(buffer);
    const std::vector<std::string> got = values_of(buffer);
    ASSERT_EQ(got.size(), 2u);
    std::string length = got[0], pressure = got[1];
    while (!length.empty() && length.back() == ' ') length.pop_back();
    while (!pressure.empty() && pressure.back() == ' ') pressure.pop_back();
    EXPECT_EQ(length, "0.5 in");
    EXPECT_EQ(pressure, "2.25 psi");

    // The code is its text, up to 15 characters; a longer one is refused.
    constexpr FieldCode kCode("E00A2400");
    static_assert(kCode.view() == "E00A2400" && kCode == "E00A2400" && !kCode.empty());
    static_assert(FieldCode().empty() && FieldCode("123456789012345").view().size() == 15);
    const std::string too_long(16, 'E');
    EXPECT_THROW(FieldCode{too_long}, std::length_error);
}

}  // namespace
}  // namespace hx
