// The lifting-lug pages: the pages each stored lug set gets.
#include "reports/supports/lifting_lug_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/access.h"
#include "data/engine_state.h"
#include "reports/pressure/page_capture.h"
#include "run/record_store.h"
#include "util/vocabulary.h"

namespace hx {
namespace {

using test::sent_keys;
using test::sent_pages;

class LiftingLugPages : public test::PageCapture {
  protected:
    static void store(int64_t component, int words) {
        auto& w = engine().records.write;
        for (int n = 1; n <= 100 * words; ++n) w.word(n) = 0.0f;
        int64_t status = 0;
        DSKIO(2, 1, words, component, status);
    }
};

// Only lug set 9 stored: its two pages. Load per lug 6000 lbf above the
// allowable 5000 lbf: the note; the pad material not given: "-".
TEST_F(LiftingLugPages, OnlyTheStoredLugSetPrints) {
    auto& w = engine().records.write;
    store(9, 1);
    w.word(28) = 6000.0f;
    w.word(17) = 5000.0f;
    int64_t status = 0;
    DSKIO(2, 1, 1, 9, status);
    std::span<char> note = bvos_entry_chars(1, 100);
    std::fill(note.begin(), note.end(), ' ');
    note[0] = '*';
    B_LIFTING_LUG_REPORT("DO ");
    EXPECT_EQ(sent_keys(), (std::vector<std::string>{"B_MA0104", "B_MA0105"}));
    const auto& lug = sent_pages()[0].values;
    ASSERT_EQ(lug.size(), static_cast<std::size_t>(kLiftingLugTable.form_fields()));
    EXPECT_EQ(lug[2], "-");
    EXPECT_EQ(lug.back(), "*");
    EXPECT_EQ(sent_pages()[1].values.size(),
              static_cast<std::size_t>(kLiftingLugPadTable.form_fields()));
}

}  // namespace
}  // namespace hx
