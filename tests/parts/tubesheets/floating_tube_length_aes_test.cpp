// The UHX-14 analyses of the AES sample job (examples/aes-floating-si.KMT,
// SI) through the whole calculation section: the rear (floating) tubesheet
// is designed from the thickness the two tubesheets were made alike at, so
// that both analyses are of the plates as they are made, and each takes the
// tube length between the inner tubesheet faces at its own thickness and
// the other tubesheet's.
#include <gtest/gtest.h>

#include "data/access.h"
#include "parts/tubesheets/floating_record.h"
#include "parts/tubesheets/within_tolerance.h"
#include "run/sample_job_fixture.h"

namespace hx {
namespace {

class AesTubeLength : public test::SampleJobRun {};

// By hand from the job: tubes Lt = 6000 mm (item 1139); tube end e = 3 mm
// at each end (item 1136 not given: 3 mm in SI units); tubesheet allowances
// ct = 3 mm tube side (item 14) and cs,t = 3 mm shell side (item 13).
// The front tubesheet's UHX-14 design needs h = 36 mm, so it is built
// 36 + 3 + 3 = 42 mm. The rear needs 25 mm (31 mm built) by itself, and the
// two floating tubesheets are then made alike: the rear's ASME thickness
// becomes the front's 36 mm, and the next pass designs the rear from
// there (it passes at 36 mm and a design never thins the rear). Both
// plates are 42 mm and both analyses are of h = 36 mm. With
// L = Lt - (h + ct + e) of the tubesheet analysed - (T - cs,t + e) of the
// other one, T = 42:
//   front and rear L = 6000 - (36 + 3 + 3) - (42 - 3 + 3) = 5916 mm
// (before, the rear was analysed at its 25 mm: L = 5927 mm, while the rear
// plate is 42 mm thick).
// The rear's Xa at h = 36 mm (UHX-11.5.1, UHX-11.5.2, UHX-14.5.4): SA-179
// tubes dt = 19.05 mm, tt = 2.108 mm (items 1128, 1129), Nt = 260, square
// pitch p = 25.4 mm; tubes and SA-516 70 tubesheet at 150 C: E = Et =
// 28.292e6 psi x 0.00689476 = 195 066.5 N/mm2 (ASME II-D Table TM-1),
// St,T = 13.4 ksi = 92.3898 N/mm2, S = 20 ksi = 137.895 N/mm2 (Table 1A);
// expanded over the whole thickness (rho = 1).
//   Do = 2 ro + dt = 558.725 mm (ro = 269.8375 mm, the outermost tube of
//   the 260-tube layout); ao = Do/2 = 279.3625 mm;
//   d* = max(dt - 2 tt rho (Et/E)(St,T/S), dt - 2 tt)
//      = 19.05 - 4.216 x 0.67 = 16.22528 mm;
//   AL = UL Do = 38.1 x 558.725 = 21 287.42 mm2 (two passes, one lane);
//   p* = p / sqrt(1 - 4 AL/(pi Do^2)) = 25.4 / 0.955602 = 26.58008 mm;
//   mu* = (p* - d*)/p* = 0.3895700;
//   h/p = 36/25.4 = 1.417323: E*/E between the fits at h/p = 0.5
//   (0.4937140) and 2.0 (0.4462428): 0.4462428 + (2 - 1.417323)
//   (0.4937140 - 0.4462428)/1.5 = 0.4646831, E* = 90 644.1 N/mm2;
//   nu* between the fits at 1.0 (0.2990734) and 2.0 (0.3174415):
//   0.3174415 - 0.582677 x 0.0183681 = 0.3067389;
//   Xa = [24 Et Nt tt (dt - tt) ao^2 (1 - nu*^2) / (E* L h^3)]^(1/4)
//      = [3.073438e15 / (90 644.1 x 5916 x 36^3)]^(1/4)
//      = [3.073438e15 / 2.501931e13]^(1/4) = 3.329180.
// The rear's controlling case is case 1 (Ps = 0, Pt = 1.6 N/mm2, Pe =
// -1.6 N/mm2), below the shear threshold 3.2 S mu h/Do = 3.2 x 137.895 x
// 0.25 x 36/558.725 = 7.11 N/mm2, so the shear diameter is Do (UHX-14.5.9):
//   tau = (Do/h) Pe/(4 mu) = (558.725/36)(-1.6)/1.0 = -24.83222 N/mm2.
TEST_F(AesTubeLength, EachEndTakesTheOtherTubesheetsThickness) {
    run_calculation("aes-floating-si.KMT");
    EXPECT_FLOAT_EQ(ZTKS(11), 42.0f);
    EXPECT_FLOAT_EQ(ZTKS(12), 42.0f);
    EXPECT_FLOAT_EQ(word(15, 61), 36.0f);  // h of the front analysis
    EXPECT_FLOAT_EQ(word(16, 61), 36.0f);  // h of the rear analysis
    EXPECT_FLOAT_EQ(word(15, uhx_float_record::TUBE_LENGTH), 5916.0f);
    EXPECT_FLOAT_EQ(word(16, uhx_float_record::TUBE_LENGTH), 5916.0f);
    test::expect_hand_value(word(16, 13), 0.3895700, "rear mu*");
    test::expect_hand_value(word(16, 26), 0.4646831, "rear E*/E");
    test::expect_hand_value(word(16, 27), 0.3067389, "rear nu*");
    test::expect_hand_value(word(16, 62), 3.329180, "rear Xa");
    EXPECT_EQ(word(16, 159), 1.0f);  // controlling load case
    test::expect_hand_value(word(16, 148), -24.83222, "rear tau");
}

}  // namespace
}  // namespace hx
