// The tube length between the inner tubesheet faces that the UHX-14
// analyses of the AES sample job (examples/aes-floating-si.KMT, SI) take,
// through the whole calculation section: each analysis takes the length at
// its own tubesheet's thickness and the other tubesheet's thickness, never
// its own thickness at both ends.
#include <gtest/gtest.h>

#include "data/access.h"
#include "parts/tubesheets/floating_record.h"
#include "run/sample_job_fixture.h"

namespace hx {
namespace {

class AesTubeLength : public test::SampleJobRun {};

// By hand from the job: tubes Lt = 6000 mm (item 1139); tube end e = 3 mm
// at each end (item 1136 not given: 3 mm in SI units); tubesheet allowances
// ct = 3 mm tube side (item 14) and cs,t = 3 mm shell side (item 13).
// The design builds both tubesheets 42 mm thick (the rear, which needs less,
// is made as thick as the front); the front is analysed at h = 42 - 3 - 3 =
// 36 mm, the rear at the h it requires, 25 mm. With L = Lt - (h + ct + e)
// of the tubesheet analysed - (T - cs,t + e) of the other one, T = 42:
//   front L = 6000 - (36 + 3 + 3) - (42 - 3 + 3) = 5916 mm
//   rear  L = 6000 - (25 + 3 + 3) - (42 - 3 + 3) = 5927 mm
// (the rear's own h at both ends gave 6000 - 2 (25 + 3 + 3) = 5938 mm, the
// length between two 31 mm plates).
TEST_F(AesTubeLength, EachEndTakesTheOtherTubesheetsThickness) {
    run_calculation("aes-floating-si.KMT");
    EXPECT_FLOAT_EQ(ZTKS(11), 42.0f);
    EXPECT_FLOAT_EQ(ZTKS(12), 42.0f);
    EXPECT_FLOAT_EQ(word(15, 61), 36.0f);  // h of the front analysis
    EXPECT_FLOAT_EQ(word(16, 61), 25.0f);  // h of the rear analysis
    EXPECT_FLOAT_EQ(word(15, uhx_float_record::TUBE_LENGTH), 5916.0f);
    EXPECT_FLOAT_EQ(word(16, uhx_float_record::TUBE_LENGTH), 5927.0f);
}

}  // namespace
}  // namespace hx
