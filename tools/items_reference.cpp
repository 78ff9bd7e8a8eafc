// docs/items.md: the input items as the input check looks at them, made from
// the check's step lists, the item catalogue, the meanings of the codes and
// the unit factors.
#include <cmath>
#include <string>
#include <vector>

#include "host/check_item.h"
#include "host/check_steps.h"
#include "host/input_check_tables.h"
#include "host/input_item_catalog.h"
#include "host/input_item_codes.h"
#include "host/unit_factor_table.h"
#include "reference_docs.h"

namespace hx {

namespace {

using namespace check_steps;

struct Group {
    const char* title;
    const char* when;  // when the check runs the group; empty: always
    StepList steps;
};

// The groups in the order the check runs them.
const Group kGroups[] = {
    {"Run set-up", "", kCheckDriverHead},
    {"General", "when item 1738 is 0 or 1 (full check)", kCheckGeneral},
    {"Design data", "when item 1738 is 0 or 1", kCheckDesignData},
    {"Front head", "when item 1738 is 0 or 1", kCheckFrontHead},
    {"Shell", "when item 1738 is 0 or 1", kCheckShell},
    {"Rear head", "when item 1738 is 0 or 1", kCheckRearHead},
    {"Shell cover", "when item 1738 is 0 or 1 and item 202 is 0, 5, 6 or 7", kCheckShellCover},
    {"Body flanges", "when item 1738 is 0 or 1", kCheckBodyFlanges},
    {"Expansion joint", "when item 1738 is 0 or 1 and item 202 is 0, 1, 2 or 3", kCheckExpJoint},
    {"Tubes and baffles", "when item 1738 is 0 or 1", kCheckTubes},
    {"Bundle", "when item 1738 is 0 or 1", kCheckBundle},
    {"Tubesheets", "when item 1738 is 0 or 1", kCheckTubesheets},
    {"Nozzles", "when item 1738 is 0 or 1", kCheckNozzles},
    {"Nozzle flanges", "when item 1738 is 0 or 1", kCheckNozzleFlanges},
    {"Saddles", "when item 1738 is 0 or 1 and item 209 is 1", kCheckSaddles},
    {"Vertical supports", "when item 1738 is 0 or 1 and item 209 is 2", kCheckVertSupports},
    {"Lifting lugs", "when item 1738 is 0 or 1", kCheckLiftLugs},
    {"Run options", "when item 1738 is 0 or 1", kCheckDriverTail},
    {"Wind and seismic", "when item 1738 is 0 or 1", kCheckWindSeismic},
    {"Test data", "when item 1738 is 0 or 1", kCheckTestData},
    {"Reduced set", "when item 1738 is 2 (in place of every group above but the run set-up)",
     kCheckReducedSet},
};

int unit_kind(int item) {
    const InputItemInfo* e = find_input_item(item);
    return e ? e->unit_kind : 0;
}

std::string number(float v) {
    return hxcli::message_value(v);
}

// A value of an item of unit kind `kind` (base units) in unit set `set`,
// with its unit.
std::string in_set(float base, int kind, int set) {
    std::string s = number(base_to_set_units(base, kind, set));
    const std::string unit = unit_name(kind, set);
    if (!unit.empty()) (s += ' ') += unit;
    return s;
}

// A value in US customary units, followed by SI where the unit differs.
std::string both_sets(float base, int kind) {
    const std::string us = in_set(base, kind, 1), si = in_set(base, kind, 2);
    return us == si ? us : us + " (" + si + ")";
}

// A range in US customary and SI units; "no upper limit" for kNoLimit.
std::string range_text(float lo, float hi, int kind) {
    const bool low = lo > -kNoLimit, high = hi < kNoLimit;
    const auto in = [&](int set) {
        const std::string unit = unit_name(kind, set);
        const auto bare = [&](float v) { return number(base_to_set_units(v, kind, set)); };
        std::string s;
        if (low && high)
            s = bare(lo) + " to " + bare(hi);
        else if (low)
            s = "from " + bare(lo);
        else if (high)
            s = "up to " + bare(hi);
        else
            return std::string("any");
        if (!unit.empty()) (s += ' ') += unit;
        return s;
    };
    const std::string us = in(1), si = in(2);
    return us == si ? us : us + " (" + si + ")";
}

std::string item_ref(int item) {
    return "item " + std::to_string(item);
}

std::string cond_value(int item, float v) {
    return unit_kind(item) == 0 ? number(v) : both_sets(v, unit_kind(item));
}

std::string condition_text(const Cond& c) {
    const std::string i = item_ref(c.item);
    const auto v = [&](float x) { return cond_value(c.item, x); };
    const auto listed = [&] {
        std::string s = v(c.a) + (std::isnan(c.c) ? " or " : ", ") + v(c.b);
        if (!std::isnan(c.c)) s += " or " + v(c.c);
        return s;
    };
    switch (c.op) {
        case Op::Eq:
            return i + " = " + v(c.a);
        case Op::Ne:
            return i + " is not " + v(c.a);
        case Op::Lt:
            return i + " < " + v(c.a);
        case Op::Le:
            return i + " <= " + v(c.a);
        case Op::Gt:
            return i + " > " + v(c.a);
        case Op::Ge:
            return i + " >= " + v(c.a);
        case Op::In:
            return i + " is " + (std::isnan(c.b) ? v(c.a) : listed());
        case Op::NotIn:
            return i + " is not " + (std::isnan(c.b) ? v(c.a) : listed());
        case Op::TruncIn:
            return "the whole part of " + i + " is " + (std::isnan(c.b) ? v(c.a) : listed());
        case Op::Between:
            return i + " from " + v(c.a) + " to " + v(c.b);
        case Op::IsMarker:
        case Op::IsSet:
            return c.op == Op::IsSet ? i + " given" : i + " not given";
        case Op::NotMarker:
            return i + " not left unset";
        case Op::AbsInside:
            return "|" + i + "| between " + v(c.a) + " and " + v(c.b);
        case Op::FlagEq:
            return i + (c.a == 1.0f ? " defaulted" : " not defaulted");
    }
    return i;
}

std::string conditions_text(const Step& s) {
    std::string out;
    for (const Cond& c : s.cond) {
        if (c.item == 0) continue;
        if (!out.empty()) out += " and ";
        out += condition_text(c);
    }
    return out;
}

// The branches open at a step: each frame holds the texts of the branches
// tried before and the one being followed.
struct Frame {
    std::vector<std::string> earlier;
    std::string current;
};

std::string when_text(const std::vector<Frame>& frames) {
    std::string out;
    for (const Frame& f : frames) {
        if (f.current.empty()) continue;
        if (!out.empty()) out += "; ";
        out += f.current;
    }
    return out.empty() ? "always" : out;
}

std::string not_any(const std::vector<std::string>& earlier) {
    std::string s = "not (";
    for (std::size_t i = 0; i < earlier.size(); ++i) s += (i ? " or " : "") + earlier[i];
    return s + ")";
}

std::string default_text(const Step& s, int kind) {
    if (s.presence == kRequired) return "required";
    if (s.presence == kOptional) return "optional, none";
    switch (s.def) {
        case Def::Keep:
            return "the value the check carried from the item before";
        case Def::Value:
            return s.kind == kCodeCheck ? number(s.d) : both_sets(s.d, kind);
        case Def::Item:
            return item_ref(s.a);
        case Def::Mean:
            return "mean of items " + std::to_string(s.a) + " and " + std::to_string(s.b);
        case Def::Max:
            return "larger of items " + std::to_string(s.a) + " and " + std::to_string(s.b);
        case Def::Scaled:
            return number(s.d) + " times " + item_ref(s.a);
        case Def::HalfDiff:
            return "half of item " + std::to_string(s.a) + " less item " + std::to_string(s.b);
        case Def::Cell:
            return item_ref(s.a);
    }
    return {};
}

// The meanings of the codes of `item` from `lo` to `hi` (no upper bound at
// kNoLimit), "1 TEMA class B; 2 TEMA class C", or empty.
std::string code_meanings(int item, float lo, float hi) {
    std::string out;
    for (const InputItemCode& c : input_item_codes()) {
        if (c.item != item || c.code < std::trunc(lo) || (hi < kNoLimit && c.code > std::trunc(hi)))
            continue;
        out += (out.empty() ? "" : "; ") + std::to_string(c.code) + " " + c.meaning;
    }
    return out;
}

std::string with_meanings(std::string text, const std::string& meanings) {
    return meanings.empty() ? text : text + ": " + meanings;
}

std::string codes_text(const Step& s) {
    std::string out;
    if (s.hmax >= kNoLimit)
        out = "whole numbers from " + number(std::trunc(s.hmin));
    else if (std::trunc(s.hmin) == std::trunc(s.hmax))
        out = "code " + number(std::trunc(s.hmin));
    else
        out = "codes " + number(std::trunc(s.hmin)) + " to " + number(std::trunc(s.hmax));
    return with_meanings(out, code_meanings(s.item, s.hmin, s.hmax));
}

std::string limits_text(const Step& s, int kind) {
    if (s.kind == kCodeCheck) return codes_text(s);
    std::string out = range_text(s.hmin, s.hmax, kind);
    if (s.smin != s.hmin || s.smax != s.hmax)
        out += "; usually " + range_text(s.smin, s.smax, kind);
    return with_meanings(out, code_meanings(s.item, s.hmin, s.hmax));
}

std::string unit_text(int kind) {
    const std::string us = unit_name(kind, 1), si = unit_name(kind, 2);
    if (us.empty()) return "-";
    return us == si ? us : us + ", " + si;
}

std::string cell(std::string s) {
    std::string out;
    for (const char c : s) out += c == '|' ? std::string("\\|") : std::string(1, c);
    return out;
}

void group_table(const Group& g, std::string& out) {
    out += "\n## " + std::string(g.title) + "\n\n";
    if (g.when[0] != '\0') out += "Checked " + std::string(g.when) + ".\n\n";
    out += "| Item | Name | Unit | Limits or codes | Default | When |\n";
    out += "|---:|---|---|---|---|---|\n";
    std::vector<Frame> frames;
    for (const Step& s : g.steps) {
        switch (s.act) {
            case Act::If:
                frames.push_back({{}, conditions_text(s)});
                break;
            case Act::ElseIf:
                if (frames.empty()) break;
                frames.back().earlier.push_back(frames.back().current);
                frames.back().current =
                    conditions_text(s) + " and " + not_any(frames.back().earlier);
                break;
            case Act::Else:
                if (frames.empty()) break;
                frames.back().earlier.push_back(frames.back().current);
                frames.back().current = not_any(frames.back().earlier);
                break;
            case Act::End:
                if (!frames.empty()) frames.pop_back();
                break;
            case Act::Check: {
                const InputItemInfo* e = find_input_item(s.item);
                const int kind = e ? e->unit_kind : 0;
                const std::string name = e && e->name[0] != '\0' ? e->name : "";
                out += "| " + std::to_string(s.item) + " | " + name + " | " +
                       (s.kind == kCodeCheck ? std::string("code") : unit_text(kind)) + " | " +
                       cell(limits_text(s, kind)) + " | " + cell(default_text(s, kind)) + " | " +
                       cell(when_text(frames)) + " |\n";
                break;
            }
            default:
                break;
        }
    }
}

bool checked(int item) {
    for (const Group& g : kGroups)
        for (const Step& s : g.steps)
            if (s.act == Act::Check && s.item == item) return true;
    return false;
}

// The coded items the check does not look at, with their codes.
void unchecked_codes(std::string& out) {
    out += "\n## Codes of items the check does not look at\n\n";
    out += "| Item | Name | Codes |\n|---:|---|---|\n";
    int last = 0;
    for (const InputItemCode& c : input_item_codes()) {
        if (c.item == last || checked(c.item)) continue;
        last = c.item;
        const InputItemInfo* e = find_input_item(c.item);
        out += "| " + std::to_string(c.item) + " | " + (e ? e->name : "") + " | " +
               cell(code_meanings(c.item, -kNoLimit, kNoLimit)) + " |\n";
    }
}

}  // namespace

std::string items_reference() {
    std::string out =
        "# Input items\n"
        "\n"
        "<!-- Generated from the input check's tables by the docs target "
        "(cmake --build build/<preset> --target docs); do not edit. -->\n"
        "\n"
        "Every item the input check (`hxmech check`, and the check before each\n"
        "design run) looks at, group by group in the order the check runs them.\n"
        "An item is listed once for each check made of it; *When* gives the\n"
        "values of other items under which that check is made. Limits and\n"
        "defaults are in US customary units, with SI in brackets where the unit\n"
        "differs. A value outside *Limits* is an error; a value inside them but\n"
        "outside the *usual* range is a warning. A code item takes only the\n"
        "whole numbers listed. A required item left unset is missing; an\n"
        "optional one stays unset; any other takes its default.\n";
    for (const Group& g : kGroups) group_table(g, out);
    unchecked_codes(out);
    return out;
}

}  // namespace hx
