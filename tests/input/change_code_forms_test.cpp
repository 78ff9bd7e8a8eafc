// The pages of the change codes merged into their authored forms: each form
// has one field mark per value its page sends, and the values land where the
// captions say.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <string>

#include "data/engine_state.h"
#include "form_source.h"
#include "input/change_code_pages.h"
#include "output/form_page.h"
#include "util/line_format.h"

namespace hx {
namespace {

using Buffer = std::array<char, kLineCapacity>;

// Each test fills a buffer with a page builder, then merged() compiles the authored form, splits
// it into a page, counts its field marks and the buffer's values, and merges the two. Comparing
// marks_ with values_ catches a form with a field too many or too few, which could shift later
// values into the wrong fields.
class ChangeCodeForms : public ::testing::Test {
  protected:
    // engine() is shared by the tests, so change-code lines set in one would still stand in the
    // next without a reset on both sides.
    void SetUp() override { reset_run_state(engine()); }
    void TearDown() override { reset_run_state(engine()); }

    // The authored form compiled and split into its page, with the buffer merged.
    static FORM_PAGE_BUFFERS merged(const std::string& source, Buffer& buffer) {
        std::ifstream in(std::string(HX_SOURCE_DIR) + "/data/forms/" + source, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
        const FormSourceResult form = compile_form_source(text, source);
        // An ASSERT cannot stand here because the function returns a value; after a failed compile
        // the remaining steps still run.
        EXPECT_TRUE(form.ok) << form.error;
        FORM_PAGE_BUFFERS page;
        std::string tags;
        read_form_header("DO ", form.text, page, tags);
        // Any of four characters marks a field; they are counted in the template, before merging
        // fills the fields.
        marks_ = static_cast<int>(
            std::count_if(page.template_text.begin(), page.template_text.end(),
                          [](char c) { return c == '{' || c == '}' || c == '~' || c == '`'; }));
        values_ = 0;
        // A value counts when its separator is reached, and the scan stops at the record end mark,
        // so the blank filling behind it adds nothing.
        for (char c : buffer) {
            if (c == kRecordEndMark) break;
            if (c == kFieldSeparator) ++values_;
        }
        merge_form_fields(page, buffer);
        return page;
    }
    static std::string line(const FORM_PAGE_BUFFERS& p, int n) {  // 0-based, columns 1-79
        // Row n starts at n * kPageColumns, so row 3 skips three full rows; trailing blanks are
        // dropped to let tests compare plain text.
        std::string s(p.merged.begin() + n * kPageColumns,
                      p.merged.begin() + n * kPageColumns + 79);
        while (!s.empty() && s.back() == ' ') s.pop_back();
        return s;
    }
    // Static because merged() is static; both hold the counts of the latest merge only.
    static inline int marks_ = 0;
    static inline int values_ = 0;
};

TEST_F(ChangeCodeForms, BadInputPageShowsTheLinesOfItsPage) {
    auto& l = engine().job.change_code_lines;
    l[9] = "SHTH=0.5";
    l[10] = "BOGUS=1";
    l[17] = std::string(80, 'Z');
    Buffer buffer{};
    buffer.fill(' ');
    build_bad_input_page(2, "BOGUS", buffer);
    const FORM_PAGE_BUFFERS p = merged("B_MA/0065.frm", buffer);
    // Nine lines (10 to 18), the keyword and the page number make 11.
    EXPECT_EQ(values_, 11);
    EXPECT_EQ(marks_, values_);
    EXPECT_EQ(line(p, 3), "SHTH=0.5");  // line 10, the first of page 2
    EXPECT_EQ(line(p, 4), "BOGUS=1");
    EXPECT_EQ(line(p, 11), std::string(79, 'Z'));  // 79 characters of line 18
    // The keyword is cut to its first four characters.
    EXPECT_TRUE(line(p, 13).ends_with(".... BOGU")) << line(p, 13);
    EXPECT_TRUE(line(p, 14).ends_with(") 2")) << line(p, 14);
}

TEST_F(ChangeCodeForms, EditPageShowsTheLinesAndThePage) {
    engine().job.change_code_lines[0] = "MEAS=2";
    Buffer buffer{};
    buffer.fill(' ');
    build_edit_page(1, buffer);
    const FORM_PAGE_BUFFERS p = merged("B_MA/0016.frm", buffer);
    EXPECT_EQ(values_, 11);
    EXPECT_EQ(marks_, values_);
    EXPECT_EQ(line(p, 3), "MEAS=2");
    EXPECT_TRUE(line(p, 14).ends_with(") 1")) << line(p, 14);
}

TEST_F(ChangeCodeForms, MissingIncludePageNamesTheFile) {
    Buffer buffer{};
    buffer.fill(' ');
    build_missing_include_page("CHGINC", buffer);
    const FORM_PAGE_BUFFERS p = merged("G_MA/0058.frm", buffer);
    EXPECT_EQ(values_, 1);
    EXPECT_EQ(marks_, values_);
    EXPECT_TRUE(line(p, 3).ends_with("..... CHGINC")) << line(p, 3);
}

TEST_F(ChangeCodeForms, LanguagePageHasOneField) {
    Buffer buffer{};
    buffer.fill(' ');
    build_language_page(7, buffer);
    const FORM_PAGE_BUFFERS p = merged("G_MA/0067.frm", buffer);
    EXPECT_EQ(marks_, 1);
    EXPECT_TRUE(line(p, 3).ends_with("..... 7")) << line(p, 3);
}

}  // namespace
}  // namespace hx
