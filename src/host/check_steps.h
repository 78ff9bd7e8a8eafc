// The input check as data: each check group is a list of steps that one small
// engine (check_engine.h) runs from top to bottom. A step is an item check
// (item, kind, presence, default, limits), a structure step (If / ElseIf /
// Else / End, each test a conjunction of up to three conditions on items), a
// direct setting of a status, an item or a default flag, or a named rule
// whose arithmetic a table cannot say (check_rules.cpp).
//
// Notation of the builders (values in SI base units: m, K, Pa, rad):
//   R0/R1/R2  range check, item required / optional / defaulted
//   C0/C1/C2  code check, likewise
//   (item, lo, hi)              hard min = soft min = lo, soft max = hard max = hi
//   (item, hmin, smin, smax, hmax)
//   R2/C2 (item, d, ...)        default d, stored in the group's default variable
//   R2from, R2mean, R2max, R2scaled, R2half_diff: the default taken from items
//   R2carried: the default variable as the last accepted range test left it
//   R1cell(item, cell, ...)     the default argument is input item `cell`
#pragma once

#include <cstdint>
#include <limits>
#include <span>

#include "data/input_vector.h"
#include "host/check_item.h"

namespace hx {

namespace check_steps {

inline constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
inline constexpr float kInf = kNoLimit;
inline constexpr float kNegInf = -kNoLimit;
inline constexpr float kMarker = kUnset;

// A test on input item `item`. Unused comparison values are NaN, which no
// value equals.
enum class Op : uint8_t {
    Eq,         // v = a
    Ne,         // v != a
    Lt,         // v < a
    Le,         // v <= a
    Gt,         // v > a
    Ge,         // v >= a
    In,         // v is one of a, b, c
    NotIn,      // v is none of a, b, c
    TruncIn,    // trunc(v) is one of a, b, c
    Between,    // a <= v <= b
    IsMarker,   // v is exactly the unset marker
    NotMarker,  // v is not exactly the unset marker
    IsSet,      // the value counts as set
    AbsInside,  // a < |v| < b
    FlagEq,     // the item's default flag = a
};

struct Cond {
    int16_t item = 0;  // 0: no condition
    Op op = Op::Eq;
    float a = kNaN, b = kNaN, c = kNaN;
};

enum class Act : uint8_t {
    Check,   // B_CHECK_ITEM on `item`
    If,      // open a branch: taken when every condition holds
    ElseIf,  // taken when no branch before it was and every condition holds
    Else,    // taken when no branch before it was
    End,     // close the branch
    Status,  // status of `item` := value
    Set,     // `item` := value
    Copy,    // `item` := item `from`
    Flag,    // default flag of `item` := value
    Rule,    // a named rule of check_rules.cpp
};

// Where a check's default comes from.
enum class Def : uint8_t {
    Keep,      // the default variable as it stands
    Value,     // d
    Item,      // item a
    Mean,      // (item a + item b) * 0.5
    Max,       // the larger of items a and b
    Scaled,    // d * item a
    HalfDiff,  // (item a - item b) * 0.5
    Cell,      // the default argument is input item a itself
};

enum class RuleId : uint8_t {
    None,
    SecondSideNotApplicable,  // statuses of the 16 second-side items := 0
    RingSpacing,              // item 90 from the cylinder length and ring count
    KettleRingCode,           // item 4251 against item 1379
    FinsPerLength,            // item 1131 by the tube type and unit set
    BaffleCountFromPitch,     // item 1225 := trunc(item 1139 / item 1241)
    BaffleSpacing,            // item 1231 from the tube length and baffle count
    ThicknessClass,           // item 148 from the shell thickness
    DiameterClass,            // item 149 from the shell outside diameter
    JointInsideDiameter,      // item 2907 from item 454 less twice item 456
};

struct Step {
    Act act = Act::Check;
    int16_t item = 0;
    int8_t kind = 0;
    int8_t presence = 0;
    Def def = Def::Keep;
    int16_t a = 0, b = 0;  // items of the default (Item, Mean, Max, Scaled, HalfDiff, Cell)
    float d = 0;           // default value, or the value of Status, Set and Flag
    float hmin = 0, smin = 0, smax = 0, hmax = 0;
    Cond cond[3] = {};
    RuleId rule = RuleId::None;
    int16_t from = 0;  // Copy: the source item
};

using StepList = std::span<const Step>;

// --- conditions ---------------------------------------------------------------
constexpr Cond eq(int item, float a) {
    return {static_cast<int16_t>(item), Op::Eq, a};
}
constexpr Cond ne(int item, float a) {
    return {static_cast<int16_t>(item), Op::Ne, a};
}
constexpr Cond lt(int item, float a) {
    return {static_cast<int16_t>(item), Op::Lt, a};
}
constexpr Cond le(int item, float a) {
    return {static_cast<int16_t>(item), Op::Le, a};
}
constexpr Cond gt(int item, float a) {
    return {static_cast<int16_t>(item), Op::Gt, a};
}
constexpr Cond ge(int item, float a) {
    return {static_cast<int16_t>(item), Op::Ge, a};
}
constexpr Cond in(int item, float a, float b, float c = kNaN) {
    return {static_cast<int16_t>(item), Op::In, a, b, c};
}
constexpr Cond not_in(int item, float a, float b, float c = kNaN) {
    return {static_cast<int16_t>(item), Op::NotIn, a, b, c};
}
constexpr Cond tin(int item, float a, float b = kNaN, float c = kNaN) {
    return {static_cast<int16_t>(item), Op::TruncIn, a, b, c};
}
constexpr Cond between(int item, float a, float b) {
    return {static_cast<int16_t>(item), Op::Between, a, b};
}
constexpr Cond marker(int item) {
    return {static_cast<int16_t>(item), Op::IsMarker};
}
constexpr Cond not_marker(int item) {
    return {static_cast<int16_t>(item), Op::NotMarker};
}
constexpr Cond is_set(int item) {
    return {static_cast<int16_t>(item), Op::IsSet};
}
constexpr Cond abs_inside(int item, float a, float b) {
    return {static_cast<int16_t>(item), Op::AbsInside, a, b};
}
constexpr Cond flag_eq(int item, float a) {
    return {static_cast<int16_t>(item), Op::FlagEq, a};
}

// --- structure ----------------------------------------------------------------
constexpr Step branch(Act act, Cond c1, Cond c2, Cond c3) {
    Step s;
    s.act = act;
    s.cond[0] = c1;
    s.cond[1] = c2;
    s.cond[2] = c3;
    return s;
}
constexpr Step If(Cond c1, Cond c2 = {}, Cond c3 = {}) {
    return branch(Act::If, c1, c2, c3);
}
constexpr Step ElseIf(Cond c1, Cond c2 = {}, Cond c3 = {}) {
    return branch(Act::ElseIf, c1, c2, c3);
}
constexpr Step Else() {
    return branch(Act::Else, {}, {}, {});
}
constexpr Step End() {
    return branch(Act::End, {}, {}, {});
}

// --- settings -----------------------------------------------------------------
constexpr Step setting(Act act, int item, float value) {
    Step s;
    s.act = act;
    s.item = static_cast<int16_t>(item);
    s.d = value;
    return s;
}
constexpr Step Status(int item, int status) {
    return setting(Act::Status, item, static_cast<float>(status));
}
constexpr Step Set(int item, float value) {
    return setting(Act::Set, item, value);
}
constexpr Step Flag(int item, float value) {
    return setting(Act::Flag, item, value);
}
constexpr Step Copy(int item, int from) {
    Step s = setting(Act::Copy, item, 0);
    s.from = static_cast<int16_t>(from);
    return s;
}
constexpr Step Rule(RuleId id) {
    Step s;
    s.act = Act::Rule;
    s.rule = id;
    return s;
}

// --- item checks --------------------------------------------------------------
constexpr Step check(int kind, int presence, int item, Def def, float d, float hmin, float smin,
                     float smax, float hmax) {
    Step s;
    s.act = Act::Check;
    s.item = static_cast<int16_t>(item);
    s.kind = static_cast<int8_t>(kind);
    s.presence = static_cast<int8_t>(presence);
    s.def = def;
    s.d = d;
    s.hmin = hmin;
    s.smin = smin;
    s.smax = smax;
    s.hmax = hmax;
    return s;
}
constexpr Step with_items(Step s, int a, int b = 0) {
    s.a = static_cast<int16_t>(a);
    s.b = static_cast<int16_t>(b);
    return s;
}

constexpr Step R0(int item, float lo, float hi) {
    return check(1, 0, item, Def::Keep, 0, lo, lo, hi, hi);
}
constexpr Step R0(int item, float hmin, float smin, float smax, float hmax) {
    return check(1, 0, item, Def::Keep, 0, hmin, smin, smax, hmax);
}
constexpr Step R1(int item, float lo, float hi) {
    return check(1, 1, item, Def::Keep, 0, lo, lo, hi, hi);
}
constexpr Step R1(int item, float hmin, float smin, float smax, float hmax) {
    return check(1, 1, item, Def::Keep, 0, hmin, smin, smax, hmax);
}
constexpr Step R2(int item, float d, float lo, float hi) {
    return check(1, 2, item, Def::Value, d, lo, lo, hi, hi);
}
constexpr Step R2carried(int item, float lo, float hi) {
    return check(1, 2, item, Def::Keep, 0, lo, lo, hi, hi);
}
constexpr Step R2from(int item, int from, float lo, float hi) {
    return with_items(check(1, 2, item, Def::Item, 0, lo, lo, hi, hi), from);
}
constexpr Step R2mean(int item, int a, int b, float lo, float hi) {
    return with_items(check(1, 2, item, Def::Mean, 0, lo, lo, hi, hi), a, b);
}
constexpr Step R2mean(int item, int a, int b, float hmin, float smin, float smax, float hmax) {
    return with_items(check(1, 2, item, Def::Mean, 0, hmin, smin, smax, hmax), a, b);
}
constexpr Step R2max(int item, int a, int b, float lo, float hi) {
    return with_items(check(1, 2, item, Def::Max, 0, lo, lo, hi, hi), a, b);
}
constexpr Step R2scaled(int item, int from, float factor, float lo, float hi) {
    return with_items(check(1, 2, item, Def::Scaled, factor, lo, lo, hi, hi), from);
}
constexpr Step R2half_diff(int item, int a, int b, float lo, float hi) {
    return with_items(check(1, 2, item, Def::HalfDiff, 0, lo, lo, hi, hi), a, b);
}
constexpr Step R1cell(int item, int cell, float lo, float hi) {
    return with_items(check(1, 1, item, Def::Cell, 0, lo, lo, hi, hi), cell);
}
constexpr Step C0(int item, float lo, float hi) {
    return check(2, 0, item, Def::Keep, 0, lo, lo, hi, hi);
}
constexpr Step C1(int item, float lo, float hi) {
    return check(2, 1, item, Def::Keep, 0, lo, lo, hi, hi);
}
constexpr Step C2(int item, float d, float lo, float hi) {
    return check(2, 2, item, Def::Value, d, lo, lo, hi, hi);
}

}  // namespace check_steps

}  // namespace hx
