// The plate record of a pass-partition plate (components 44, 45) or of the
// longitudinal baffle (114): record 1 of the component, single-precision
// words stored by B_PASS_PARTITION and printed by the plate page. Words
// hold the job's units (pressures in the stress unit, except the pressure
// difference q of word Q, which is in the job's pressure unit). The three
// edge conditions j = 1 to 3 of TEMA RCB-9.132 take words FIRST + j - 1.
#pragma once

namespace hx::plate {

inline constexpr int FACTOR_FIRST = 1;        // B of edge conditions 1 to 3
inline constexpr int ALLOWABLE_FIRST = 4;     // 1.5 S (t - c)^2 / (B W^2) at the thickness found
inline constexpr int S = 11;                  // allowable stress of the plate material
inline constexpr int ALLOWANCE = 12;          // c
inline constexpr int Q = 13;                  // pressure difference used (given, or its stand-in)
inline constexpr int REQUIRED_FIRST = 14;     // W sqrt(q B / (1.5 S)) + c
inline constexpr int SIDE_A = 17;             // a (0: the plate was not calculated)
inline constexpr int SIDE_B = 18;             // b
inline constexpr int FACTOR_COPY_FIRST = 19;  // B of conditions 1 to 3 again
inline constexpr int RATIO_FIRST = 22;        // ratio of the B of condition j
// The sides of the plate as condition j takes them (its span W is the
// short one): condition 1 a and b, conditions 2 and 3 the longer and the
// shorter side.
inline constexpr int LONG_SIDE_FIRST = 25;
inline constexpr int SHORT_SIDE_FIRST = 28;
inline constexpr int GOVERNING = 31;       // condition needing the most (1 to 3)
inline constexpr int TEMA_MINIMUM = 32;    // tm of a pass-partition plate (TEMA classes)
inline constexpr int BAFFLE_MINIMUM = 33;  // minimum of the longitudinal baffle (114)
// Where q comes from (QSource) and, for a stand-in, the edge condition
// whose allowable pressure difference stands in for it.
inline constexpr int Q_SOURCE = 34;
inline constexpr int STAND_IN_CONDITION = 35;
// Where the edge condition judged comes from (EdgeSource) and that
// condition (1 to 3): the plate's verdict sets t against its required
// thickness.
inline constexpr int EDGE_SOURCE = 36;
inline constexpr int JUDGED_CONDITION = 37;

// Word Q_SOURCE.
enum class QSource : int {
    given = 1,           // given with the job
    tema_minimum = 2,    // not given: what a plate of the TEMA minimum tm carries
    plate_as_built = 3,  // not given, no TEMA class: what the plate at its thickness carries
};

// Word EDGE_SOURCE.
enum class EdgeSource : int {
    most_onerous = 0,  // the job gives none: the condition needing the most
    given = 1,         // the edge-support code of the job
    construction = 2,  // the plate's construction: welded on three sides into a bonnet
                       // or dished cover, in the tubesheet's groove on the fourth
};

}  // namespace hx::plate
