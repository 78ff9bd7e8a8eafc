/*
 * Walks a flat list of steps once from top to bottom, with a small stack of open branches deciding
 * which actions run. Conditions are read from the vector when their step is reached, so a write by
 * an earlier step can change a later branch. Active actions write items, statuses or flags
 * directly, or go to check_item or a rule. One running default is handed along the whole list and
 * links one check to the next. A separate walk reports a list's faults as text without touching a
 * vector, among them those the runner throws on.
 */
#include "host/check_engine.h"

#include <algorithm>
#include <cmath>

#include "data/input_vector.h"
#include "host/check_item.h"
#include "host/check_rules.h"

namespace hx {

using namespace check_steps;

namespace {

// Shared by the runner and the fault check, so both give up at the same point: eight branches may
// be open at once, and a ninth If is refused.
constexpr int kMaxDepth = 8;

// All three slots are compared, so whatever an unused slot holds counts as a match too.
bool one_of(float v, const Cond& c) {
    return v == c.a || v == c.b || v == c.c;
}

// The conditions of a step are joined by "and", and an empty slot holds; alternatives therefore
// need an ElseIf or one of the list operators.
bool all_hold(const CheckVector& v, const Step& s) {
    for (const Cond& c : s.cond)
        if (!check_condition_holds(v, c)) return false;
    return true;
}

// The default argument of a check: the group's variable, set first from the
// step's default, or an input item itself.
float& default_argument(const CheckVector& v, const Step& s, float& dv) {
    const auto X = [&v](int n) -> float& { return v.x(n); };
    switch (s.def) {
        // The default stays as the steps before left it. If a check with default 5 accepts a set
        // item of 8, the variable becomes 8, and a following Keep check fills its unset item with
        // 8.
        case Def::Keep:
            break;
        case Def::Value:
            dv = s.d;
            break;
        case Def::Item:
            dv = X(s.a);
            break;
        case Def::Mean:
            dv = (X(s.a) + X(s.b)) * 0.5f;
            break;
        case Def::Max:
            dv = std::max(X(s.a), X(s.b));
            break;
        case Def::Scaled:
            dv = s.d * X(s.a);
            break;
        // Items of 10 and 4 give 3 here, where Mean gives 7.
        case Def::HalfDiff:
            dv = (X(s.a) - X(s.b)) * 0.5f;
            break;
        // Hands out the item itself instead of the group's variable: a range check that accepts a
        // value also writes it into item `a`, and the running default stays unchanged.
        case Def::Cell:
            return X(s.a);
    }
    return dv;
}

void run_step(const CheckVector& v, const Step& s, float& dv) {
    switch (s.act) {
        case Act::Check:
            check_item(v, s.item, s.kind, s.presence, default_argument(v, s, dv), s.hmin, s.smin,
                       s.smax, s.hmax);
            break;
        case Act::Status:
            v.s(s.item) = static_cast<int64_t>(s.d);
            break;
        // Only the value changes; the item's status and default flag stay as they were, and have
        // steps of their own.
        case Act::Set:
            v.x(s.item) = s.d;
            break;
        case Act::Copy:
            v.x(s.item) = v.x(s.from);
            break;
        case Act::Flag:
            v.d(s.item) = s.d;
            break;
        case Act::Rule:
            apply_check_rule(v, s.rule, dv);
            break;
        default:
            break;
    }
}

// Item 0, which marks an empty condition slot, is not valid here, so callers let it through
// beforehand where it is allowed.
bool valid_item(int item) {
    return item >= 1 && item <= kInputItems;
}

}  // namespace

bool check_condition_holds(const CheckVector& vec, const Cond& c) {
    if (c.item == 0) return true;
    const float v = vec.x(c.item);
    switch (c.op) {
        case Op::Eq:
            return v == c.a;
        // Not a number satisfies this test and NotIn, while the ordered comparisons and Eq all
        // fail on it.
        case Op::Ne:
            return v != c.a;
        case Op::Lt:
            return v < c.a;
        case Op::Le:
            return v <= c.a;
        case Op::Gt:
            return v > c.a;
        case Op::Ge:
            return v >= c.a;
        case Op::In:
            return one_of(v, c);
        case Op::NotIn:
            return !one_of(v, c);
        // The fraction is dropped towards zero before comparing, so 2.7 matches the code 2, which
        // In would not accept.
        case Op::TruncIn:
            return one_of(std::trunc(v), c);
        case Op::Between:
            return v >= c.a && v <= c.b;
        case Op::IsMarker:
            return v == kUnset;
        case Op::NotMarker:
            return v != kUnset;
        case Op::IsSet:
            return B_VALUE_IS_SET(v);
        // Both ends are excluded, unlike Between: with limits 0 and 10, -4 holds but 0 and 10 do
        // not.
        case Op::AbsInside:
            return std::fabs(v) > c.a && std::fabs(v) < c.b;
        case Op::FlagEq:
            return vec.d(c.item) == c.a;
    }
    return false;
}

void run_check_steps(const CheckVector& v, StepList steps) {
    struct Frame {
        bool outer;   // the steps around the branch run
        bool taken;   // a branch of this If was taken
        bool active;  // the present branch runs
    };
    Frame stack[kMaxDepth];
    int depth = 0;
    float dv = 0.0f;
    for (const Step& s : steps) {
        const bool active = depth == 0 || stack[depth - 1].active;
        switch (s.act) {
            case Act::If: {
                if (depth == kMaxDepth) throw EngineFault("input check: branches nested too deep");
                // Inside a branch that does not run the conditions are not evaluated, but a frame
                // is still pushed so that the matching End pops the right one.
                const bool t = active && all_hold(v, s);
                stack[depth++] = {active, t, t};
                break;
            }
            case Act::ElseIf: {
                if (depth == 0) throw EngineFault("input check: ElseIf without If");
                Frame& f = stack[depth - 1];
                // Only the first branch that holds runs: after an If that fails and an ElseIf that
                // holds, `taken` is true and every later ElseIf or Else of that If is skipped.
                const bool t = f.outer && !f.taken && all_hold(v, s);
                f.active = t;
                f.taken = f.taken || t;
                break;
            }
            case Act::Else: {
                if (depth == 0) throw EngineFault("input check: Else without If");
                Frame& f = stack[depth - 1];
                f.active = f.outer && !f.taken;
                f.taken = true;
                break;
            }
            case Act::End:
                if (depth == 0) throw EngineFault("input check: End without If");
                --depth;
                break;
            default:
                // Conditions are consulted on If and ElseIf steps only; those on an action step
                // have no effect on whether it runs.
                if (active) run_step(v, s, dv);
                break;
        }
    }
    // Found only after the steps have run, so what they wrote stays in the vector. The same goes
    // for the steps before any other throw here.
    if (depth != 0) throw EngineFault("input check: a branch is left open");
}

// Stops at the first fault and names its step, counted from 1.
std::string check_step_list_fault(StepList steps) {
    struct Frame {
        bool else_seen;
    };
    Frame stack[kMaxDepth];
    int depth = 0;
    int n = 0;
    for (const Step& s : steps) {
        ++n;
        const std::string at = "step " + std::to_string(n) + ": ";
        for (const Cond& c : s.cond)
            if (c.item != 0 && !valid_item(c.item)) return at + "condition item outside 1..5000";
        switch (s.act) {
            case Act::If:
                if (depth == kMaxDepth) return at + "branches nested too deep";
                stack[depth++] = {false};
                // Only the first slot is looked at, so a condition placed in a later slot alone is
                // refused.
                if (s.cond[0].item == 0) return at + "If without a condition";
                break;
            case Act::ElseIf:
                if (depth == 0) return at + "ElseIf without If";
                // The runner does not throw on this or on a second Else: the earlier Else has set
                // `taken`, so the branch would be skipped without a word. Only this walk reports
                // it.
                if (stack[depth - 1].else_seen) return at + "ElseIf after Else";
                if (s.cond[0].item == 0) return at + "ElseIf without a condition";
                break;
            case Act::Else:
                if (depth == 0) return at + "Else without If";
                if (stack[depth - 1].else_seen) return at + "second Else";
                stack[depth - 1].else_seen = true;
                break;
            case Act::End:
                if (depth == 0) return at + "End without If";
                --depth;
                break;
            case Act::Check:
                if (!valid_item(s.item)) return at + "item outside 1..5000";
                // check_item returns without writing anything for another kind, so such a step
                // would go unnoticed in a run.
                if (s.kind != 1 && s.kind != 2) return at + "unknown check kind";
                if (s.presence < 0 || s.presence > 2) return at + "unknown presence";
                // Keep and Value read no item; every other default reads item `a`, and the three
                // tested next read `b` as well.
                if (s.def != Def::Keep && s.def != Def::Value && !valid_item(s.a))
                    return at + "default item outside 1..5000";
                if ((s.def == Def::Mean || s.def == Def::Max || s.def == Def::HalfDiff) &&
                    !valid_item(s.b))
                    return at + "default item outside 1..5000";
                break;
            case Act::Copy:
                if (!valid_item(s.from)) return at + "source item outside 1..5000";
                [[fallthrough]];
            case Act::Status:
            case Act::Set:
            case Act::Flag:
                if (!valid_item(s.item)) return at + "item outside 1..5000";
                break;
            case Act::Rule:
                if (s.rule == RuleId::None) return at + "rule without a name";
                break;
        }
    }
    if (depth != 0) return "a branch is left open at the end";
    return {};
}

}  // namespace hx
