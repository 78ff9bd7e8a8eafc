// The table of nozzle loads (UG-44(b)): a page for each nozzle with loads,
// in nozzle order, none for a nozzle without loads.
#include "reports/loads/nozzle_load_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/access.h"
#include "data/engine_state.h"
#include "reports/pressure/page_capture.h"
#include "run/record_store.h"

namespace hx {
namespace {

using test::number;
using test::sent_keys;
using test::sent_pages;

class NozzleLoadTable : public test::PageCapture {};

// Loads on nozzles 2 and 5 (record stored for both) and a force on nozzle 7
// whose check was never stored: the pages of nozzles 2 and 5, then the
// "not calculated" page of nozzle 7 (no page of zeros); loads given for
// nozzle 9, which does not exist, print nothing. Nozzle 5:
// F = 2000 lbf, M = 30000 lbf*in, G = 5.0 in: Pe = 16 M / (pi G^3) +
// 4 F / (pi G^2) = 480000 / 392.7 + 8000 / 78.54 = 1222.3 + 101.9 = 1324.2 psi.
TEST_F(NozzleLoadTable, PagesOfTheNozzlesWithLoads) {
    auto& w = engine().records.write;
    const auto store = [&](int64_t c, float pe) {
        for (int n = 1; n <= 100; ++n) w.word(n) = 0.0f;
        w.word(1) = pe;
        int64_t status = 0;
        DSKIO(2, 1, 1, c, status);
    };
    store(172, 100.0f);
    store(175, 1324.2f);
    X(3802) = 500;
    X(3835) = 30000;
    X(3807) = 100;
    X(3809) = 100;
    for (int64_t n : {62, 65, 67}) ZMAT(n) = 1;
    B_NZLOAD_TABLE();
    EXPECT_EQ(sent_keys(), (std::vector<std::string>{"B_TE0013", "B_TE0013", "B_MB0200"}));
    ASSERT_EQ(sent_pages()[1].values.size(),
              static_cast<std::size_t>(kNozzleLoadTable.form_fields()));
    EXPECT_NEAR(number(sent_pages()[1].values[5]), 1324.2, 0.05);
}

TEST_F(NozzleLoadTable, NoLoadsNoPages) {
    B_NZLOAD_TABLE();
    EXPECT_TRUE(sent_pages().empty());
}

}  // namespace
}  // namespace hx
