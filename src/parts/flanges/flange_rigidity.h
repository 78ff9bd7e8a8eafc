// Flange rigidity index of ASME VIII-1 Appendix 2-14: J <= 1 at operating
// and at gasket seating conditions.
//   integral form  J = 52.14 V M / (lambda E g0^2 KI h0)
//   loose form     J = 109.4 M / (E t^3 KL ln K)
// with M = Mo and E at design temperature (operating), M = Mg and E at
// ambient temperature (seating); KI = 0.3 (0.2 for lap-type codes 18 to 20),
// KL = 0.2, each replaced by its input item when given.
#pragma once

#include <cstdint>

namespace hx {

struct RigidityArgs {
    float mo = 0;               // 1 operating moment
    float mg = 0;               // 2 seating moment
    float v = 0;                // 3 V
    float lambda = 0;           // 4 lambda
    float e_design = 0;         // 5
    float e_ambient = 0;        // 6
    float g0 = 0;               // 7 in/out (0 for loose-type codes)
    float h0 = 0;               // 8
    float type = 0;             // 9 flange type code
    float t = 0;                // 10 in/out
    float k = 0;                // 11 K = A/B
    float corrosion = 0;        // 12 reported only
    float mawp_mode = 0;        // 13 the slot rows are written only when 0
    float raised = 0;           // 14 out: 1 when t was raised
    float given = 0;            // 15 non-zero: never raise
    float pd = 0;               // 16 design pressure
    float option = 0;           // 17 out: 1 check only, 2 design
    int64_t lambda_choice = 0;  // 18
    int64_t dual = 0;           // 19 1: evaluate both forms
    int64_t verdict = 0;        // 20 out: 0 single form, 1 integral, 2 loose governs
    float j_seating = 0;        // 21 out: loose seating index (ALT: governing)
    float j_operating = 0;      // 22 out: loose operating index (ALT: governing)
    float tkas = 0;             // 23 integral-form thickness
    float otkas = 0;            // 24 loose-form thickness
    int64_t loose_form = 0;     // ALT: 1 judges by the loose form whatever the type
    int64_t no_modulus = 0;     // out: 1 when a modulus was not positive (an error)
};

// Rigidity option: input item 142 when positive, else run-control cell 241;
// 1 check only, anything else 2; item 1105 = 2 forces 1.
int rigidity_option();

// B_FLG_RIGIDITY: the indices of a designed flange, the rigidity record
// (XFL 309-324), the report slots, and in the design option the thickness
// raised by one step while an index exceeds 1. A modulus that is not
// positive gives no index: error kMsgFlangeZeroDivisor (divisor code 10) and
// no_modulus = 1, never a pass.
void B_FLG_RIGIDITY(RigidityArgs& a);

// B_FLG_RIGIDITY_ALT: the same indices without raising anything; the
// governing seating and operating indices come back in j_seating and
// j_operating. A modulus that is not positive is the same error while the
// indices count (rigidity option 2).
void B_FLG_RIGIDITY_ALT(RigidityArgs& a);

// The two index forms; 0 when a divisor is not positive (the caller has no
// valid geometry or modulus; nothing can be judged from it).
float rigidity_integral(float m, float v, float lambda, float e, float g0, float ki, float h0);
float rigidity_loose(float m, float e, float t, float kl, float k);

}  // namespace hx
