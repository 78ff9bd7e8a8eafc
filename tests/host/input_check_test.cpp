// The input check driver and the minimum-data test.
#include "host/input_check.h"

#include <gtest/gtest.h>

#include "data/access.h"
#include "host/input_services.h"

namespace hx {
namespace {

class InputCheck : public ::testing::Test {
  protected:
    void SetUp() override { B_CLEAR_INPUT(nullptr); }
    int64_t status(int item) { return engine().input.status(item); }
};

// Right after clearing, the driver's own defaults come first and the full
// check runs (the front-end type takes its default of the full check).
TEST_F(InputCheck, AClearedVectorTakesTheDriverDefaultsAndTheFullCheck) {
    B_CHECK_INPUT();
    for (auto [item, value] : {std::pair{23, 1.0f}, {2, 1.0f}, {1926, 0.0f}, {1738, 1.0f}}) {
        EXPECT_EQ(X(item), value) << item;
        EXPECT_EQ(D(item), 1.0f) << item;
        EXPECT_EQ(status(item), 4) << item;
    }
    EXPECT_EQ(X(201), 2.0f);
    EXPECT_EQ(X(1715), 33.333332f);  // nozzles: full check only
    EXPECT_EQ(status(7), 9);         // shell design pressure is required
    EXPECT_EQ(X(4982), kUnset);      // and the minimum data are missing
}

TEST_F(InputCheck, SelectorTwoRunsOnlyTheReducedSetAndTheMinimumDataTest) {
    X(1738) = 2.0f;
    B_CHECK_INPUT();
    EXPECT_EQ(X(1715), kUnset);  // not in the reduced set
    EXPECT_EQ(X(1812), 2.0f);    // reduced-set default (the full check's is 0)
    EXPECT_EQ(X(4982), kUnset);
}

TEST_F(InputCheck, SelectorThreeRunsNeitherCheckButTheMinimumDataTest) {
    X(1738) = 3.0f;
    B_CHECK_INPUT();
    EXPECT_EQ(status(1738), 6);
    EXPECT_EQ(X(201), kUnset);
    EXPECT_EQ(X(1812), kUnset);
    EXPECT_EQ(X(4982), kUnset);
}

TEST_F(InputCheck, ItemOneEightyFiveIsNotApplicableWithoutItemOneEightyFour) {
    X(184) = 0.0f;
    engine().input.status(185) = 6;
    B_CHECK_INPUT();
    EXPECT_EQ(status(185), 0);
}

// The shell-cover and expansion-joint groups run by rear-end type.
TEST_F(InputCheck, RearEndTypeChoosesShellCoverAndExpansionJoint) {
    X(202) = 2.0f;  // expansion joint, no shell cover
    B_CHECK_INPUT();
    EXPECT_EQ(X(351), kUnset);
    EXPECT_EQ(X(1376), 0.0f);
    B_CLEAR_INPUT(nullptr);
    X(202) = 5.0f;  // shell cover, no expansion joint
    B_CHECK_INPUT();
    EXPECT_EQ(X(351), 0.0f);
    EXPECT_EQ(X(1376), kUnset);
}

TEST_F(InputCheck, SupportKindChoosesSaddlesOrVerticalSupports) {
    X(209) = 1.0f;
    B_CHECK_INPUT();
    EXPECT_EQ(X(1492), 4.0f);
    EXPECT_EQ(X(1637), kUnset);
    B_CLEAR_INPUT(nullptr);
    X(209) = 2.0f;
    B_CHECK_INPUT();
    EXPECT_EQ(X(1492), kUnset);
    EXPECT_EQ(X(1637), 1.0f);
}

// A complete exchanger in base units passes the minimum-data test.
void fill_exchanger() {
    X(23) = 1;
    for (int item : {7, 8}) X(item) = 1034214.0f;  // 150 psi
    for (int item : {5, 6}) X(item) = 422.0f;
    X(209) = 1;
    X(1139) = 4.8768f;
    X(1128) = 0.01905f;
    X(1228) = 14;
    X(455) = 0.6096f;
}

TEST_F(InputCheck, MinimumDataOfAnExchanger) {
    fill_exchanger();
    B_CHECK_MIN_DATA();
    EXPECT_EQ(X(4982), 1.0f);
    EXPECT_EQ(X(4983), kUnset);  // not written for run kind 1

    X(7) = kUnset;
    B_CHECK_MIN_DATA();
    EXPECT_EQ(X(4982), kUnset);

    X(7) = 2e15f;  // not the marker: counts as present here
    B_CHECK_MIN_DATA();
    EXPECT_EQ(X(4982), 1.0f);

    X(1227) = 8.0f;  // the baffle spacing is then needed too
    B_CHECK_MIN_DATA();
    EXPECT_EQ(X(4982), kUnset);
    X(1231) = 0.3f;
    B_CHECK_MIN_DATA();
    EXPECT_EQ(X(4982), 1.0f);

    X(203) = 6.0f;  // a kettle needs its diameter
    B_CHECK_MIN_DATA();
    EXPECT_EQ(X(4982), kUnset);
}

TEST_F(InputCheck, MinimumDataOfAVesselWithoutShellDiameter) {
    X(23) = 2;
    X(7) = 1e6f;
    X(5) = 400.0f;
    X(209) = 2;
    X(457) = 3.0f;
    B_CHECK_MIN_DATA();
    EXPECT_EQ(X(4983), 1.0f);
    EXPECT_EQ(X(4982), kUnset);  // items 454 and 455 both unset
}

TEST_F(InputCheck, TheTestedItemsKeepTheirStatuses) {
    X(23) = 1;
    engine().input.status(7) = 6;
    B_CHECK_MIN_DATA();
    EXPECT_EQ(status(7), 6);
}

}  // namespace
}  // namespace hx
