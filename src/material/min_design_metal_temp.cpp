// B_MNDTMP: the minimum design metal temperature of every existing pressure
// part, ASME VIII-1 UCS-66 with the UCS-66(b) reduction for a coincident
// ratio below 1 and the UCS-68(c) credit of 30 F for post-weld heat
// treatment that the code does not require, and the UG-20(f) exemption of
// thin P-No. 1 parts. Temperatures are worked in F and thicknesses compared
// in inches; a run in C takes the Code's SI values (Table UCS-66M, Fig.
// UCS-66.1M, UG-20(f)): each F value converted and rounded to the nearest
// degree.
#include "material/min_design_metal_temp.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "data/record_word_ref.h"
#include "material/mat_prop.h"
#include "material/mdmt_record.h"
#include "run/messages.h"
#include "run/record_store.h"
#include "run/run_services.h"
#include "util/float_to_int.h"

namespace hx {

namespace {

using mdmt::kEntryWords;
using mdmt::kMaxEntries;
constexpr int kMdmtComponent = mdmt::kComponent;
// UCS-66(b)(1)(b) and (b)(3): no further reduction below -55 F (ratio above
// 0.35) or -155 F (ratio 0.35 or less); 48 and 104 degrees in Celsius runs.
constexpr float kFloorF = 55.0f, kFloorC = 48.0f;
constexpr float kLowRatioFloorF = 155.0f, kLowRatioFloorC = 104.0f;

bool celsius() {
    return RC(rc::REPORT_UNITS) >= 2;
}

WordLvalue out(int n, const ReadPlace& at = ReadPlace::current()) {
    return word_lvalue(engine().records.write.word, n, at);
}

// The material header words of code b that the rules read.
struct Header {
    float cls = 0, category = 0, pnumber = 0, group = 0;
};

Header header_of(int64_t b) {
    float t = 0.0f;
    B_GET_MAT_PROP(1, static_cast<float>(b), t, 0.0f, 0.0f);
    const auto& r = engine().material.result;
    return {r(4), r(5), r(16), r(17)};
}

std::string uns_of(int64_t b) {
    float t = 0.0f;
    B_GET_MAT_PROP(17, static_cast<float>(b), t, 0.0f, 0.0f);
    return std::string(engine().material.result_name.view());
}

bool any_of(int64_t b, std::initializer_list<int64_t> list) {
    return std::find(list.begin(), list.end(), b) != list.end();
}

// The curve of Fig. UCS-66 for material b of class ch; s: the curve-shift
// option (item 79 or run-control cell 229).
int64_t curve_code(int64_t b, float ch, bool s) {
    int64_t k = 2;
    if (any_of(b, {1104, 1105, 1580, 1582, 4006, 4031}) ||
        any_of(trunc_to_int64(ch), {1, 2, 25, 26, 101, 102}))
        k = 3;
    else if (s)
        k = ch == 51 ? 3 : 2;
    if (b == 1109)
        k = s ? 5 : 3;
    else if (b == 1288) {
        if (k == 3) k = 4;
    } else if (s && k == 3 && ch != 51) {
        k = 4;
    }
    if (s && any_of(b, {1466, 1507, 1461, 1506})) k = 4;
    if (b == 1107 || b == 1108) k = s ? 5 : 4;
    if (b == 1176) k = s ? 3 : 2;
    B_MDMT_MAT_IN_LIST(b, k);
    return k;
}

bool skipped(int64_t i) {
    return (i >= 8 && i <= 10) || i == 15 || i == 16 || (i >= 26 && i <= 37) ||
           (i >= 39 && i <= 43) || (i >= 46 && i <= 60) || i == 114 || (i >= 121 && i <= 125) ||
           (i >= 128 && i <= 130) || (i >= 171 && i <= 182);
}

// The end thicknesses of step 3.
struct Ends {
    float e, f, g, h;
};

Ends end_thicknesses() {
    Ends x{};
    x.f = ZTKS(comp::SHELL);
    x.e = ZTKS(comp::FRONT_HEAD_CYLINDER) > 0 ? ZTKS(comp::FRONT_HEAD_CYLINDER)
                                              : ZTKS(comp::FRONT_COVER);
    x.g = ZTKS(comp::REAR_HEAD_CYLINDER) > 0 ? ZTKS(comp::REAR_HEAD_CYLINDER)
                                             : ZTKS(comp::REAR_COVER);
    x.h = ZTKS(comp::SHELL_COVER_CYLINDER) > 0 ? ZTKS(comp::SHELL_COVER_CYLINDER)
                                               : ZTKS(comp::SHELL_COVER);
    return x;
}

// Step 5: governing thickness g of component i; `fixed` when a fixed
// temperature applies (T is then set and no curve is used).
float governing_thickness(int64_t i, const Ends& x, bool s, bool& fixed, float& T) {
    const float t = ZTKS(i);
    const float type = ZTYP(i);
    const auto flange_fixed = [&] {
        if (type >= 51 && type <= 59) {
            fixed = true;
            T = -20.0f;
        }
    };
    if (i >= 5 && i <= 7) {
        // UCS-66(a)(3): a flat part held without a weld (a bolted cover, the
        // cover of a high-pressure closure held by its shear ring) counts
        // with a quarter of its thickness.
        if (type == 1 || (i == 5 && ZTYP(comp::FRONT_HEAD_CYLINDER) == 34)) return t / 4;
        // UCS-66(a)(1)(c): a welded flat cover, the larger of t / 4 and the
        // thinner of the parts joined (the cover and its cylinder).
        if (type == 4) return std::max(t / 4, std::min(t, std::max(ZTKS(i - 3), 0.0f)));
        return t;
    }
    if (i >= 11 && i <= 14)
        return ZTKS(comp::TUBE_SIDE) == 1 ? std::max(t / 4, ZTKS(comp::SHELL)) : t / 4;
    if (i == 17 || i == 19) {
        flange_fixed();
        return (type == 31 || type == 32) ? t / 4 : x.e;
    }
    if (i == 18 || i == 20) {
        flange_fixed();
        return x.g;
    }
    if (i == 21 || i == 22) {
        flange_fixed();
        return x.f;
    }
    if (i == 23) {
        flange_fixed();
        return x.h;
    }
    if (i == 24 || i == 25) return t / 4;
    // UCS-66(a)(1)(b): a pass-partition plate is fillet-welded into its
    // channel, and the governing thickness of a fillet-welded joint is the
    // thinner of the two parts joined. The front plate sits in the front
    // head cylinder (or bonnet), the rear one of a fixed-tubesheet unit in
    // the rear one; a floating head's plate keeps its own thickness.
    if (i == 44 && x.e > 0) return std::min(t, x.e);
    if (i == 45 && ZTKS(comp::TUBE_SIDE) == 1 && x.g > 0) return std::min(t, x.g);
    if (i >= 61 && i <= 70) {
        if (type == 55) {
            fixed = true;
            T = -20.0f;
        }
        return t;
    }
    if (i >= 81 && i <= 90) {
        const float nt = ZTYP(i - 20);
        if (nt >= 51 && nt <= 59) {
            fixed = true;
            T = -20.0f;
            if (trunc_to_int64(ZMAT(i)) == 1176) T = s ? -20.0f : 0.0f;
        }
        return ZTKS(i - 20);
    }
    if (i == 101) return std::min(x.e, x.f);
    if (i == 102) return std::min(x.g, x.f);
    if (i == 103) return ZTKS(comp::FRONT_HEAD_CYLINDER);
    if (i == 104) return ZTKS(comp::REAR_HEAD_CYLINDER);
    if (i == 105) return std::min(x.h, x.f);
    if (i >= 131 && i <= 140) return ZTKS(i - 70);
    if (i == 183) return std::min(ZTKS(comp::KETTLE_CYLINDER), ZTKS(comp::KETTLE_CYLINDER_RING));
    if (i == 184) return std::min(ZTKS(comp::SHELL), ZTKS(comp::SHELL_RING));
    return t;
}

// UG-20(f): a P-No. 1 Group 1 or 2 part whose governing thickness is at
// most 1/2 in on curve A or 1 in on curves B to D needs no impact test at
// an MDMT of -20 F (-29 C, the Code's SI value) or warmer when the vessel is
// hydrostatically tested and its design temperatures lie from -20 F to
// 650 F (-29 C to 345 C).
float ug20f_temperature() {
    return celsius() ? -29.0f : -20.0f;
}

// Whether UG-20(f) holds for a part of P-number code `pnumber`, group
// `group` on curve `k` (2 to 5 for A to D) at governing thickness `tin`
// (in), in a vessel that meets the test and temperature conditions.
bool ug20f_part(bool vessel, float pnumber, float group, int64_t k, float tin) {
    if (!vessel || pnumber != 100 || (group != 1 && group != 2) || k < 2 || k > 5) return false;
    return tin <= (k == 2 ? 0.5f : 1.0f);
}

// A temperature of the run's unit as the whole degree the entry keeps: in F
// truncated toward zero, as Table UCS-66 is read; in C rounded to the
// nearest degree (halves to the warmer side), which gives the Code's SI
// values of the F ones: -20 F is -29 C, -55 F -48 C, 18 F -8 C, -155 F
// -104 C (Table UCS-66M, UG-20(f), UCS-66(b)).
float whole_degrees(float t) {
    return celsius() ? std::floor(t + 0.5f) : std::trunc(t);
}

bool ug20f_vessel() {
    if (X(32) == 2) return false;  // pneumatic test
    const float warmest = celsius() ? 345.0f : 650.0f;
    for (const float T : {X(5), X(6)})
        if (T > warmest || T < ug20f_temperature()) return false;
    return true;
}

// Step 9: above these governing thicknesses the part takes 120 F.
bool beyond_thickness_limit(int64_t i, float tin) {
    if (i == 11 || i == 12) return tin > (ZTKS(comp::TUBE_SIDE) == 1 ? 4.0f : 6.0f);
    if (i >= 17 && i <= 23) return tin > 4.0f;
    if (i == 24 || i == 25) return tin > 6.0f;
    if (i >= 81 && i <= 90) return tin > 4.0f;
    if ((i >= 101 && i <= 106) || (i >= 131 && i <= 140)) return tin > 6.0f;
    return false;
}

void B_MDMT_COMP_IN_LIST_impl(int64_t i, bool& in) {
    in = false;
    if (X(1700) == 1) {
        in = true;
        return;
    }
    const bool shell = X(1740) == 1, tube = X(1741) == 1;
    if (!shell && !tube) return;
    if (shell && any_of(i, {1, 4, 7, 11, 12, 38, 126, 127})) in = true;
    if (tube && any_of(i, {2, 3, 5, 6, 11, 12, 38})) in = true;
    if ((i >= 61 && i <= 70) || (i >= 81 && i <= 90)) {
        const float loc = i <= 70 ? ZNO(i) : ZNO(i - 20);
        if (loc >= 2.6f && loc <= 7.5f && shell) in = true;
        if ((loc <= 2.5f || loc >= 7.6f) && tube) in = true;
    }
    if (i >= 17 && i <= 20 && tube) in = true;
    if (i >= 21 && i <= 23 && shell) in = true;
}

void emit_note(int64_t number) {
    B_EMIT_MESSAGE(number, msg::NOTE, 0.0f, 0.0f);
}

// Step 2: options and notes.
void option_notes(float flag) {
    // A credit option draws note 871 when the heat treatment is required
    // anyway, else its own note (for no component).
    const auto credit_note = [flag](int64_t own) {
        if (flag == 1) {
            emit_note(871);
            return;
        }
        RC(rc::ICOMP) = 0;
        emit_note(own);
    };
    if (X(1700) == 1) {
        credit_note(866);
    } else {
        if (X(1740) == 1) credit_note(973);
        if (X(1741) == 1) credit_note(974);
    }
    if (X(79) == 1 || RC(229) == 1) {
        RC(rc::ICOMP) = 0;
        emit_note(964);
    }
}

// The kept ratio and reduction of components 1 to 7, 126 and 127 (index by
// component number), for the flanges and pads that follow them.
struct Kept {
    std::array<float, 201> ratio{};
    std::array<float, 201> reduction{};
};

// What one entry of the MDMT list is made of.
struct EntryInput {
    float temperature = 0;  // the part's exemption temperature, run's unit, not yet whole
    int64_t curve = 0;      // 2 to 5 for curves A to D, 0 for a material's own rule
    int64_t component = 0;
    bool ug20f = false;   // UG-20(f) holds for the part
    float ratio = 0;      // the ratio of Fig. UCS-66.1
    float reduction = 0;  // the reduction it allows, run's unit (0: none)
};

// Entry n of the list (step 18): word 1 the MDMT of the curve or rule as a
// whole degree, word 2 the curve, word 3 the part; words 4 and 5 the ratio
// and the reduction it allows, so that word 1 - word 5 is the part's MDMT.
// UCS-66(b)(1)(b): no reduction below -55 F (-48 C), UCS-66(b)(3): at a
// ratio of 0.35 or less down to -155 F (-104 C) whatever the curve gives
// (the 140 F of Fig. UCS-66.1 would stop short of it for a curve
// temperature above -15 F). UG-20(f): where it holds and the curve and
// ratio leave the part warmer than -20 F (-29 C), the part is good to -20 F
// (-29 C): it is marked (word 3 negative), takes no ratio, and word 5 is the
// step from its curve's MDMT down to -20 F; where they give a colder MDMT,
// that one stands and the part is not marked.
void write_entry(int n, const EntryInput& e) {
    const float t0 = whole_degrees(e.temperature);
    float ratio = 0, drop = 0;
    if (e.reduction > 0) {
        ratio = e.ratio;
        if (e.ratio <= 0.35f) {
            const float floor = celsius() ? kLowRatioFloorC : kLowRatioFloorF;
            drop = std::max(0.0f, t0 + floor);
        } else {
            const float floor = celsius() ? kFloorC : kFloorF;
            const float u = whole_degrees(e.reduction);
            drop = t0 - u < -floor ? t0 + floor : u;
        }
    }
    float sign = 1.0f;
    const float exempt = ug20f_temperature();
    if (e.ug20f && t0 - drop > exempt) {
        sign = -1.0f;
        ratio = 0.0f;
        drop = t0 - exempt;
    }
    out(mdmt::entry_word(n, mdmt::CURVE_MDMT)) = t0;
    out(mdmt::entry_word(n, mdmt::CURVE)) = static_cast<float>(e.curve);
    out(mdmt::entry_word(n, mdmt::COMPONENT)) = sign * static_cast<float>(e.component);
    out(mdmt::entry_word(n, mdmt::RATIO)) = ratio;
    out(mdmt::entry_word(n, mdmt::REDUCTION)) = drop;
}

// A pad on the kettle reducer or cylinder (126, 127), which follow it in
// component order: its entry waits for its host's ratio.
struct WaitingPad {
    int entry = 0;
    int64_t host = 0;
    EntryInput input;
};

}  // namespace

void B_MDMT_COMP_IN_LIST(int64_t component, bool& in_scope) {
    B_MDMT_COMP_IN_LIST_impl(component, in_scope);
}

void B_MNDTMP() {
    // 1.
    host_status_line(1, " B_MNDTMP - Calculating minimum design metal temperature");
    clear_words(engine().records.write.word, 1, kMaxEntries * kEntryWords);
    int entries = 0;
    Kept kept;
    std::array<WaitingPad, 11> waiting{};  // by pad 90 + j

    // 2.
    const float flag = cell::pwht_required();
    option_notes(flag);
    const bool s = X(79) == 1 || RC(229) == 1;
    const float L = RC(rc::LENGTH_FACTOR) > 0 ? RC(rc::LENGTH_FACTOR) : 1.0f;

    // 3.
    const Ends ends = end_thicknesses();
    const bool ug20f = ug20f_vessel();
    for (int64_t i = 1; i <= 200; ++i) {
        if (skipped(i) || !(ZMAT(i) > 0)) continue;
        float T = 0.0f;
        int64_t k = 0;
        const int64_t b = trunc_to_int64(ZMAT(i));

        // 4.
        const Header h = header_of(b);
        if (h.category < 1 || h.category >= 3) {
            float carbon = 0.0f;
            B_MDMT_UNS_RULES(uns_of(b), carbon, T, ZTKS(i));
            if (T != 0 || h.category >= 3) {
                if (T != 0 && entries < kMaxEntries) {
                    if (celsius()) T = B_CONV_TEMP(T, 1.0f);
                    write_entry(++entries, {T, 0, i});
                }
                continue;
            }
        }
        k = curve_code(b, h.cls, s);

        // 5. to 11.
        bool fixed = false;
        const float g = governing_thickness(i, ends, s, fixed, T);
        float tin = 0.0f;
        if (fixed) {
            k = 0;
        } else {
            if (!(g > 0)) continue;
            tin = g / L;
            if (ZTKS(i) > 1.5f * L && (b == 1107 || b == 1108 || b == 1109)) k = 5;
            B_MDMT_CURVE_TABLE(tin, k, T);
            if (tin < 0.394f) {
                if (k == 2) T = 17.0f;
                if (k == 3) T = -20.0f;
                if (k == 4) T = -55.0f;
            }
            T = std::max(T, -55.0f);
            if (beyond_thickness_limit(i, tin)) T = 120.0f;
            float diameter = 0.0f;
            if ((i >= 101 && i <= 106) || (i >= 131 && i <= 140) || h.cls == 165) diameter = ZOD(i);
            B_MDMT_EXEMPT_TEMP(b, T, diameter);
        }

        // 12. UG-20(f) for the part, on its curve and governing thickness.
        EntryInput e;
        e.component = i;
        e.ug20f = ug20f_part(ug20f, h.pnumber, h.group, k, tin);

        // 13.
        B_MDMT_MAT_LOOKUP(b, T, k);

        // 14. UCS-68(c): heat treatment not required by the code.
        bool credit = false;
        B_MDMT_COMP_IN_LIST_impl(i, credit);
        if (credit && flag == 0 && h.pnumber == 100) T -= 30.0f;

        // 15.
        if (celsius()) T = B_CONV_TEMP(T, 1.0f);
        float r = 0.0f, u = 0.0f;
        B_MDMT_COMP_DATA(static_cast<float>(i), r, u);
        const bool keeps = (i >= 1 && i <= 7) || i == 126 || i == 127;
        if (keeps) {
            kept.ratio[static_cast<std::size_t>(i)] = r;
            kept.reduction[static_cast<std::size_t>(i)] = u;
        }

        // 16. A body flange takes the ratio of its cylinder when lower.
        if (i >= 17 && i <= 23 && ZTYP(i) != 31 && ZTYP(i) != 32 && ZTYP(i) != 53) {
            int64_t c = 0;
            if (i == 17 || i == 19) c = ZMAT(comp::FRONT_HEAD_CYLINDER) > 0 ? 2 : 5;
            if (i == 18 || i == 20) c = ZMAT(comp::REAR_HEAD_CYLINDER) > 0 ? 3 : 6;
            if (i == 21 || i == 22) c = 1;
            if (i == 23) c = ZMAT(comp::SHELL_COVER_CYLINDER) > 0 ? 4 : 7;
            const float rc_ = kept.ratio[static_cast<std::size_t>(c)];
            if (rc_ > 0 && rc_ < r) {
                r = rc_;
                u = kept.reduction[static_cast<std::size_t>(c)];
            }
        }

        // 18. (17 for the pads, below)
        if (entries >= kMaxEntries) continue;
        ++entries;
        e.temperature = T;
        e.curve = k;
        e.ratio = r;
        e.reduction = u;

        // 17. A reinforcing pad of the host's material takes its ratio; a
        // pad on 126 or 127 waits for it (19).
        if (i >= 91 && i <= 100) {
            const int64_t nozzle = i - 30;
            const int64_t host = trunc_to_int64(ZDIMF(nozzle));
            if (ZMAT(nozzle) > 0 && ((host >= 1 && host <= 7) || host == 126 || host == 127) &&
                ZMAT(host) == ZMAT(i)) {
                e.ratio = kept.ratio[static_cast<std::size_t>(host)];
                e.reduction = kept.reduction[static_cast<std::size_t>(host)];
                if (host == 126 || host == 127)
                    waiting[static_cast<std::size_t>(i - 90)] = {entries, host, e};
            }
        }
        write_entry(entries, e);
    }

    // 19. The pads on 126 and 127 with their hosts' ratios, when the hosts
    // have entries.
    std::array<bool, 201> has_entry{};
    for (int n = 1; n <= entries; ++n) {
        const auto c = trunc_to_int64(std::fabs(out(mdmt::entry_word(n, mdmt::COMPONENT))));
        if (c >= 1 && c <= 200) has_entry[static_cast<std::size_t>(c)] = true;
    }
    for (WaitingPad& pad : waiting) {
        if (pad.entry == 0 || !has_entry[static_cast<std::size_t>(pad.host)]) continue;
        pad.input.ratio = kept.ratio[static_cast<std::size_t>(pad.host)];
        pad.input.reduction = kept.reduction[static_cast<std::size_t>(pad.host)];
        write_entry(pad.entry, pad.input);
    }

    // 20.
    int64_t status = 0;
    DSKIO(2, 1, kEntryWords, kMdmtComponent, status);
}

}  // namespace hx
