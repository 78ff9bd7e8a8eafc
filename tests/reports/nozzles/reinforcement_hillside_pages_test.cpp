// The hillside pages of the reinforcement report (the areas of the chord's
// plane beside those of the axis, internal and external pressure, with the
// two-thirds rule of a large opening) and the page of the nozzles in a flat
// channel cover, read against the values the calculation stores.
#include <gtest/gtest.h>

#include "data/access.h"
#include "data/record_word_ref.h"
#include "parts/shells/channel_nozzles.h"
#include "reports/nozzles/reinforcement_pages.h"
#include "reports/pressure/page_capture.h"

namespace hx::test {
namespace {

class HillsidePages : public PageCapture {
  protected:
    static float& pad(int n) {
        return word_written(engine().records.read.word, n <= 80 ? 170 + n : n + 50);
    }
    static float& host(int n) { return word_written(engine().records.read.word, n); }
    reinf::ReinfFrame frame() const {
        reinf::ReinfFrame f;
        f.mode = "DO ";
        return f;
    }
};

// The page selection: an offset alone (no chord stored) is not a hillside
// opening; an offset with its chord is.
TEST_F(HillsidePages, ChosenByOffsetAndChord) {
    pad(51) = 8;
    EXPECT_FALSE(reinf::hillside_pages_apply());
    pad(50) = 5.458751f;
    EXPECT_TRUE(reinf::hillside_pages_apply());
}

// The large hillside opening of the calculation's case (d = 30 in, chord
// c = 36 in, pad 1 in x 50 in, fp = 0.5): the chord's plane with F' = 1,
// width 2L - c = 24 in, A1h = 9.6, A2h = 1.125, A5h = A5 = 9.5 in2, sum
// 20.225 in2 against Ah = c tr = 21.6 in2: NOT ADEQUATE; the plane of the
// axis 2L - d = 30 in, A1 = 12, A2 = 0.9, sum 22.4 against A = 18 in2.
// Within the limit: 0.75 x 24 = 18 in beside L' = 22.5 in, the pad length
// c + Dp - d = 56 in (x 0.75 = 42 in) beside 2L' = 45 in, A1 7.2 / 6.0,
// A5' = 7.0, sums 15.325 / 13.9 against two-thirds 14.4 / 12.0: adequate.
TEST_F(HillsidePages, AreasOfBothPlanesAndTheTwoThirdsRule) {
    host(15) = 0;
    const std::pair<int, float> words[] = {
        {51, 12},     {50, 36},     {67, 30},    {301, 1},      {255, 1},      {369, 24},
        {370, 30},    {302, 9.6f},  {260, 12},   {477, 1.125f}, {265, 0.9f},   {382, 0.5f},
        {316, 56},    {5, 50},      {315, 9.5f}, {11, 9.5f},    {75, 20.225f}, {76, 22.4f},
        {303, 21.6f}, {304, 18},    {396, 0},    {12, 1},       {371, 18},     {372, 22.5f},
        {373, 42},    {314, 45},    {374, 7.2f}, {375, 6},      {376, 7},      {378, 15.325f},
        {79, 13.9f},  {379, 14.4f}, {78, 12}};
    for (const auto& [n, v] : words) pad(n) = v;
    reinf::send_hillside_pages(frame());
    ASSERT_EQ(sent_keys(), (std::vector<std::string>{"B_AC0096", "B_AC0130"}));
    const std::vector<std::string>& p = sent_pages()[0].values;
    ASSERT_EQ(p.size(), 26u);
    EXPECT_EQ(number(p[0]), 12.0);
    EXPECT_EQ(p[1], "the cross-section");
    EXPECT_EQ(number(p[2]), 36.0);
    EXPECT_EQ(number(p[3]), 30.0);
    EXPECT_EQ(number(p[6]), 24.0);
    EXPECT_EQ(number(p[7]), 30.0);
    EXPECT_NEAR(number(p[8]), 9.6, 1e-4);
    EXPECT_NEAR(number(p[10]), 1.125, 1e-4);
    EXPECT_EQ(p[12], "-");  // no inward projection: A3 is a dash
    EXPECT_NEAR(number(p[16]), 0.5, 1e-4);
    EXPECT_EQ(number(p[17]), 56.0);
    EXPECT_NEAR(number(p[21]), 20.225, 1e-3);
    EXPECT_NEAR(number(p[23]), 21.6, 1e-4);
    EXPECT_EQ(p[25], "NOT ADEQUATE");
    const std::vector<std::string>& l = sent_pages()[1].values;
    ASSERT_EQ(l.size(), 12u);
    EXPECT_EQ(number(l[0]), 18.0);
    EXPECT_NEAR(number(l[1]), 22.5, 1e-4);
    EXPECT_EQ(number(l[2]), 42.0);
    EXPECT_NEAR(number(l[7]), 15.325, 1e-3);
    EXPECT_NEAR(number(l[9]), 14.4, 1e-4);
    EXPECT_EQ(l[11], "adequate");
}

// Under external pressure, a formed head: the chord lies in a meridional
// plane. The hillside case of the NPS 4 neck with tre = 0.425 in: chord's
// plane Aeh = 1.159985 in2 against 1.086836 in2 (short), plane of the axis
// Ae = 0.813025 in2 against 0.884114 in2. Not large: no two-thirds page.
TEST_F(HillsidePages, ExternalPressureInBothPlanes) {
    host(15) = 2;
    const std::pair<int, float> words[] = {
        {51, 8},          {50, 5.458751f}, {67, 3.826f},     {63, 0.425f},     {64, 0.05f},
        {305, 0.409406f}, {276, 0.28695f}, {498, 0.563861f}, {279, 0.483595f}, {273, 0.113569f},
        {72, 1.086836f},  {66, 0.884114f}, {74, 1.159985f},  {65, 0.813025f},  {397, 0}};
    for (const auto& [n, v] : words) pad(n) = v;
    reinf::send_hillside_external_pages(frame());
    ASSERT_EQ(sent_keys(), (std::vector<std::string>{"B_AC0097"}));
    const std::vector<std::string>& p = sent_pages()[0].values;
    ASSERT_EQ(p.size(), 18u);
    EXPECT_EQ(p[0], "a meridional plane");
    EXPECT_NEAR(number(p[1]), 5.4588, 1e-9);  // four decimals on the page
    EXPECT_NEAR(number(p[3]), 0.425, 1e-6);
    EXPECT_NEAR(number(p[7]), 0.5639, 1e-9);
    EXPECT_EQ(p[9], "-");
    EXPECT_NEAR(number(p[13]), 1.0868, 1e-9);
    EXPECT_NEAR(number(p[15]), 1.16, 1e-9);
    EXPECT_EQ(p[17], "NOT ADEQUATE");
}

// Two NPS 3 necks (Do = 4 in) in the front flat channel cover, each 3 in
// off its centre: e = 4 in, p = 3 + 3 = 6 in, efficiency (6 - 4)/6 =
// 0.333333, factor max(1, sqrt(0.5 / 0.333333)) = sqrt(1.5) = 1.224745;
// the page prints 2 e = 8 in and 1.25 e = 5 in. The values come from the
// nozzle's row of the per-nozzle block (row 51 for neck 61), not from the
// neck's own row; a dome cylinder and a neck off the cover get no page.
TEST_F(HillsidePages, ChannelCoverNozzles) {
    for (int i : {61, 62}) {
        ZDIMF(i) = 5;
        ZNO(i) = 1;
        ZOD(i) = 4;
        ZDIMH(i - 10) = 3;
    }
    A(16, 61) = 99;  // the neck's own cells hold other values
    float result = 0;
    B_CHANNEL_NOZZLES(result, 5);
    ASSERT_EQ(result, 1.0f);
    reinf::send_channel_page(frame(), 61);
    ASSERT_EQ(sent_keys(), (std::vector<std::string>{"B_AC0119"}));
    const std::vector<std::string>& p = sent_pages()[0].values;
    ASSERT_EQ(p.size(), 6u);
    EXPECT_EQ(number(p[0]), 4.0);
    EXPECT_EQ(number(p[1]), 6.0);
    EXPECT_EQ(number(p[2]), 8.0);
    EXPECT_EQ(number(p[3]), 5.0);
    EXPECT_NEAR(number(p[4]), 0.3333, 1e-4);
    EXPECT_NEAR(number(p[5]), 1.2247, 1e-4);
    sent_pages().clear();
    reinf::send_channel_page(frame(), 63);
    reinf::send_channel_page(frame(), 151);
    EXPECT_TRUE(sent_pages().empty());
}

}  // namespace
}  // namespace hx::test
