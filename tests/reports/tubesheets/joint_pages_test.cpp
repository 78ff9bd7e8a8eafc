// The expansion-joint report pages: every page a writer sends has an
// authored form with one field mark per value sent, in the order the pages
// follow one another.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/access.h"
#include "data/line_format_state.h"
#include "form_source.h"
#include "output/form_page.h"
#include "parts/shells/shells_fixture.h"
#include "reports/tubesheets/bellows_report.h"
#include "run/record_store.h"

namespace hx {
namespace {

struct Sent {
    std::string key;
    int values;
    std::vector<std::string> fields;  // the page's fields, blanks trimmed
};

std::string trimmed(const std::string& s) {
    const std::size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

class Recorder final : public PageEvents {
  public:
    std::vector<Sent> pages;
    int headings = 0;
    int breaks = 0;
    void heading(int64_t, int64_t) override { ++headings; }
    void page(std::string_view key, std::string_view buffer) override {
        int values = 0;
        std::vector<std::string> fields;
        std::string current;
        for (char ch : buffer) {
            if (ch == kRecordEndMark) break;
            if (ch == kFieldSeparator) {
                ++values;
                fields.push_back(trimmed(current));
                current.clear();
            } else {
                current += ch;
            }
        }
        pages.push_back({std::string(key), values, std::move(fields)});
    }
    // Field i of the first page sent under `key`.
    std::string field(const std::string& key, std::size_t i) const {
        for (const Sent& s : pages)
            if (s.key == key) return i < s.fields.size() ? s.fields[i] : "(none)";
        return "(no page)";
    }
    void component_break() override { ++breaks; }
};

long form_marks(const std::string& key) {
    const std::string source = key.substr(0, 4) + "/" + key.substr(4) + ".frm";
    std::ifstream in(std::string(HX_SOURCE_DIR) + "/data/forms/" + source, std::ios::binary);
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

class JointPages : public test::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        use_scratch_folder();
    }
    // A record whose every word holds a positive value, with some words set.
    void store(int64_t component, int64_t records,
               std::initializer_list<std::pair<int, float>> set) {
        RecordWords& w = engine().records.read.word;
        for (int n = 1; n <= 600; ++n) w(n) = 1.0f + static_cast<float>(n % 7) * 0.25f;
        for (const auto& [n, v] : set) w(n) = v;
        int64_t status = 0;
        DSKIO(2, 3, records, component, status);
    }
    void expect_forms_match(const Recorder& r, const std::vector<std::string>& keys) {
        std::vector<std::string> sent;
        for (const Sent& s : r.pages) {
            sent.push_back(s.key);
            EXPECT_EQ(form_marks(s.key), s.values) << s.key;
        }
        EXPECT_EQ(sent, keys);
    }
};

// Form 4 (reinforced): nine pages, four headings.
TEST_F(JointPages, ReinforcedBellows) {
    store(118, 3, {{102, 4}, {21, 1109}, {63, 1109}, {159, 1109}, {181, 0}});
    Recorder r;
    write_bellows_report(r);
    expect_forms_match(r, {"B_MA0074", "B_MA0075", "B_MA0129", "B_MA0076", "B_MA0151", "B_MA0124",
                           "B_MA0125", "B_MA0126", "B_MA0127"});
    EXPECT_EQ(r.headings, 4);
}

// Form 3: eleven pages, five headings.
TEST_F(JointPages, UnreinforcedBellows) {
    store(118, 3, {{102, 3}, {21, 1109}, {198, 3}});
    Recorder r;
    write_bellows_report(r);
    expect_forms_match(r, {"B_MA0074", "B_MA0075", "B_MA0129", "B_MA0076", "B_MA0088", "B_MA0089",
                           "B_MA0148", "B_MA0091", "B_MA0107", "B_MA0108", "B_MA0090"});
    EXPECT_EQ(r.headings, 5);
}

// The number a printed value begins with (its unit name follows it).
double number(const std::string& s) {
    return std::stod(s.substr(0, s.find(' ')));
}

// The collar area Ac on the collar and convolution page. The unreinforced
// form takes Lc tc in S2,E and keeps no area word: Lc = 50 mm, tc = 6 mm
// give Ac = 50 x 6 = 300 mm2 (word 199, the reinforced form's copy, holds
// 9 here and must not show); without a collar (tc = 0) the page prints "-".
// The reinforced form prints its own Ac, word 199 (the job's area, else
// Lc tc): 9.
TEST_F(JointPages, CollarAreaOfTheUShapedForms) {
    struct Case {
        float form, tc, lc;
        const char* printed;
        double area;
    };
    for (const Case& c :
         {Case{3, 6, 50, nullptr, 300}, Case{3, 0, 50, "-", 0}, Case{4, 6, 50, nullptr, 9}}) {
        store(118, 3, {{102, c.form}, {21, 1109}, {113, c.tc}, {114, c.lc}, {199, 9}});
        Recorder r;
        write_bellows_report(r);
        const std::string ac = r.field("B_MA0075", 2);
        if (c.printed)
            EXPECT_EQ(ac, c.printed) << c.form;
        else
            EXPECT_NEAR(number(ac), c.area, 1e-6) << c.form << ": " << ac;
    }
}

// The convolution geometry page of the U-shaped forms (Appendix 26 limits
// rm >= 3 t and w <= Db/3): the clause, ric, rir, rm, 3 t, then w and Db/3.
// Word 120 of the record carries no quantity (the design clears it and
// never sets it), so the page no longer prints it between 3 t and w: with
// ric = 1.5, rir = 2.5, rm = 2.0, 3 t = 0.75, w = 3.25 and Db/3 = 8.0 (words
// 110, 111, 115, 121, 4, 122) and 7 in word 120, the sixth and seventh
// values are w and Db/3 and the 7 shows nowhere.
TEST_F(JointPages, ConvolutionGeometryPage) {
    for (const float form : {3.0f, 4.0f}) {
        store(118, 3,
              {{102, form}, {21, 1109}, {110, 1.5f}, {111, 2.5f}, {115, 2.0f}, {121, 0.75f},
               {120, 7.0f}, {4, 3.25f}, {122, 8.0f}});
        Recorder r;
        write_bellows_report(r);
        const double want[] = {1.5, 2.5, 2.0, 0.75, 3.25, 8.0};
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_NEAR(number(r.field("B_MA0076", i + 1)), want[i], 1e-6)
                << "form " << form << ", value " << i + 1;
        EXPECT_EQ(r.field("B_MA0076", 7), "(none)") << form;
    }
}

// The toroidal end reinforcing member's stress S2' (word 192) is held to
// Cwr Sr, as the design and the end-of-run checks hold it: Cwr = 1.0 (word
// 163) and Sr = 120 (word 164) give 1.0 x 120 = 120, not the collar's Sc
// (word 125, 138).
TEST_F(JointPages, ToroidalReinforcingMemberAllowable) {
    store(118, 3, {{102, 6}, {21, 1109}, {192, 2}, {125, 138}, {163, 1}, {164, 120}});
    Recorder r;
    write_bellows_report(r);
    EXPECT_NEAR(number(r.field("B_MA0131", 10)), 2, 1e-6);    // S2'
    EXPECT_NEAR(number(r.field("B_MA0131", 11)), 120, 1e-6);  // Cwr Sr
}

// Form 6 (toroidal): seven pages, three headings; an unstored record sends
// the first heading only.
TEST_F(JointPages, ToroidalBellows) {
    Recorder none;
    write_bellows_report(none);
    EXPECT_TRUE(none.pages.empty());
    EXPECT_EQ(none.headings, 1);
    store(118, 3, {{102, 6}, {21, 1109}});
    Recorder r;
    write_bellows_report(r);
    expect_forms_match(
        r, {"B_MA0128", "B_MA0129", "B_MA0147", "B_MA0130", "B_MA0131", "B_MA0132", "B_MA0133"});
    EXPECT_EQ(r.headings, 3);
}

// The flanged-and-flued joint, new and corroded records, each knuckle
// arrangement in turn, with and without the fixed-tubesheet load set.
TEST_F(JointPages, FlangedAndFluedRecords) {
    struct Case {
        float ri, ro;
        const char* knuckle;
    };
    for (const Case& c : {Case{1, 1, "B_MA0118"}, Case{1, 2, "B_MA0119"}, Case{0, 2, "B_MA0121"},
                          Case{1, 0, "B_MA0122"}, Case{0, 0, "B_MA0123"}}) {
        X(1661) = c.ri == 1 && c.ro == 1 ? 2.0f : 0.0f;
        store(118, 6, {{424, c.ri}, {425, c.ro}});
        store(119, 6, {{424, c.ri}, {425, c.ro}});
        Recorder r;
        int64_t status = -1;
        write_exj_results_table(r, status);
        EXPECT_EQ(status, 0);
        const std::string loads = X(1661) == 2 ? "B_MA0019" : "B_MA0023";
        std::vector<std::string> one{"B_MA0022", "B_MA0117", c.knuckle,  "B_MA0120", loads,
                                     "B_MA0039", "B_MA0096", "B_MA0007", "B_MA0040", "B_MA0040"};
        std::vector<std::string> both = one;
        both.insert(both.end(), one.begin(), one.end());
        expect_forms_match(r, both);
        EXPECT_EQ(r.breaks, 1);
    }
}

// The joint pages print the record and change none of it: the junction
// allowables of the seven load cases stay on the page. With the load-case
// factors 2.0, 1.8 and 1.2 the allowables differ from case to case (S =
// word 481 = 1 + 5 x 0.25 = 2.25 gives 2.7, 4.5, 4.05, 4.05, 2.7, 2.7,
// 2.7), and word 491 of the loaded copy keeps the 0.5 the joint
// calculation stored.
TEST_F(JointPages, FlangedAndFluedPagesLeaveTheRecordAlone) {
    A(24, 117) = 2.0f;
    A(25, 117) = 1.8f;
    A(26, 117) = 1.2f;
    store(118, 6, {{491, 0.5f}});
    store(119, 6, {{491, 0.5f}});
    Recorder r;
    int64_t status = -1;
    write_exj_results_table(r, status);
    ASSERT_EQ(status, 0);
    const RecordWords& w = engine().records.read.word;
    EXPECT_EQ(w(491), 0.5f);
    for (int n = 1; n <= 600; ++n) {
        if (n == 491) continue;
        EXPECT_EQ(w(n), 1.0f + static_cast<float>(n % 7) * 0.25f) << "word " << n;
    }
}

// The thick-joint server's pages: the summary, then per side a header and
// one page per row for columns 1-6, a header and one per row for 7-10.
TEST_F(JointPages, ServerRows) {
    engine().exj_stress.row_count = 2;
    engine().exj_data.word(70) = 20000;
    engine().exj_data.word(69) = 60000;
    Recorder r;
    write_exj_summary(r);
    write_exj_location_tables(r, 1);
    expect_forms_match(r, {"B_TE0006", "B_TE0007", "B_TE0001", "B_TE0003", "B_TE0003", "B_TE0002",
                           "B_TE0004", "B_TE0004"});
    EXPECT_EQ(r.breaks, 1);
}

// The German-notation pages: seven pages once, headings before 1, 3 and 6
// when printing.
TEST_F(JointPages, GermanNotationPages) {
    RecordWords& w = engine().records.read.word;
    for (int n = 1; n <= 600; ++n) w(n) = 2.5f;
    w(272) = 2;
    Recorder r;
    write_bellows_report_dn(r, true);
    expect_forms_match(
        r, {"B_DN0094", "B_DN0095", "B_DN0096", "B_DN0097", "B_DN0098", "B_DN0099", "B_DN0100"});
    EXPECT_EQ(r.headings, 3);
}

}  // namespace
}  // namespace hx
