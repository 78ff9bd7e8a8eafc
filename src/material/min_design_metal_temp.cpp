// B_MNDTMP: the minimum design metal temperature of every existing pressure
// part, ASME VIII-1 UCS-66 with the UCS-66(b) reduction for a coincident
// ratio below 1 and the UCS-68(c) credit of 30 F for post-weld heat
// treatment that the code does not require. Temperatures are worked in F
// and thicknesses compared in inches.
#include "material/min_design_metal_temp.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "data/access.h"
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

float& out(int n) {
    return word_written(engine().records.write.word, n);
}

float rec(int n) {
    return engine().records.read.word(n);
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
    x.f = ZTKS(1);
    x.e = ZTKS(2) > 0 ? ZTKS(2) : ZTKS(5);
    x.g = ZTKS(3) > 0 ? ZTKS(3) : ZTKS(6);
    x.h = ZTKS(4) > 0 ? ZTKS(4) : ZTKS(7);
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
        if (type == 1 || (i == 5 && ZTYP(2) == 34)) return t / 4;
        // UCS-66(a)(1)(c): a welded flat cover, the larger of t / 4 and the
        // thinner of the parts joined (the cover and its cylinder).
        if (type == 4) return std::max(t / 4, std::min(t, std::max(ZTKS(i - 3), 0.0f)));
        return t;
    }
    if (i >= 11 && i <= 14) return ZTKS(125) == 1 ? std::max(t / 4, ZTKS(1)) : t / 4;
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
    if (i == 45 && ZTKS(125) == 1 && x.g > 0) return std::min(t, x.g);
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
    if (i == 103) return ZTKS(2);
    if (i == 104) return ZTKS(3);
    if (i == 105) return std::min(x.h, x.f);
    if (i >= 131 && i <= 140) return ZTKS(i - 70);
    if (i == 183) return std::min(ZTKS(127), ZTKS(183));
    if (i == 184) return std::min(ZTKS(1), ZTKS(184));
    return t;
}

// UG-20(f): a part that the thickness mark finds thin enough (P-No. 1
// Group 1 or 2, curve A up to 0.5 in, curves B to D up to 1 in) needs no
// impact test at -20 F (-29 C in the code's SI units) when the vessel is
// hydrostatically tested and its design temperatures lie from -20 F to
// 650 F (-29 C to 345 C).
float ug20f_temperature() {
    return celsius() ? -29.0f : -20.0f;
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
    if (i == 11 || i == 12) return tin > (ZTKS(125) == 1 ? 4.0f : 6.0f);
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
    std::array<int, 201> entry{};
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
    std::array<int, 11> pad_waiting{};  // pad 90 + j -> its entry, when its host is 126 or 127
    std::array<int, 11> pad_host{};

    // 2.
    const float flag = A(21, 41);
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
        float m = 1.0f;
        const int64_t b = trunc_to_int64(ZMAT(i));

        // 4.
        const Header h = header_of(b);
        if (h.category < 1 || h.category >= 3) {
            float carbon = 0.0f;
            B_MDMT_UNS_RULES(uns_of(b), carbon, T, ZTKS(i));
            if (T != 0 || h.category >= 3) {
                if (T != 0 && entries < kMaxEntries) {
                    if (celsius()) T = B_CONV_TEMP(T, 1.0f);
                    ++entries;
                    out(mdmt::entry_word(entries, mdmt::CURVE_MDMT)) = std::trunc(T);
                    out(mdmt::entry_word(entries, mdmt::COMPONENT)) = static_cast<float>(i);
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

        // 12. UCS-66(d): P-No. 1 Group 1 or 2 thin enough is exempt.
        if (h.pnumber == 100 && (h.group == 1 || h.group == 2) && k >= 2 && k <= 5) {
            const float y = k == 2 ? 0.5f : 1.0f;
            if (tin <= y && T > -20) m = -1.0f;
        }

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
            if (i == 126 || i == 127) kept.entry[static_cast<std::size_t>(i)] = entries + 1;
        }

        // 16. A body flange takes the ratio of its cylinder when lower.
        if (i >= 17 && i <= 23 && ZTYP(i) != 31 && ZTYP(i) != 32 && ZTYP(i) != 53) {
            int64_t c = 0;
            if (i == 17 || i == 19) c = ZMAT(2) > 0 ? 2 : 5;
            if (i == 18 || i == 20) c = ZMAT(3) > 0 ? 3 : 6;
            if (i == 21 || i == 22) c = 1;
            if (i == 23) c = ZMAT(4) > 0 ? 4 : 7;
            const float rc_ = kept.ratio[static_cast<std::size_t>(c)];
            if (rc_ > 0 && rc_ < r) {
                r = rc_;
                u = kept.reduction[static_cast<std::size_t>(c)];
            }
        }

        // 17. A reinforcing pad of the host's material takes its ratio.
        if (i >= 91 && i <= 100) {
            const int64_t nozzle = i - 30;
            const int64_t host = trunc_to_int64(ZDIMF(nozzle));
            if (ZMAT(nozzle) > 0 && ((host >= 1 && host <= 7) || host == 126 || host == 127) &&
                ZMAT(host) == ZMAT(i)) {
                r = kept.ratio[static_cast<std::size_t>(host)];
                u = kept.reduction[static_cast<std::size_t>(host)];
                if (host == 126 || host == 127) {
                    pad_waiting[static_cast<std::size_t>(i - 90)] = entries + 1;
                    pad_host[static_cast<std::size_t>(i - 90)] = static_cast<int>(host);
                }
            }
        }

        // 18.
        if (entries >= kMaxEntries) continue;
        ++entries;
        const float T0 = std::trunc(T);
        out(mdmt::entry_word(entries, mdmt::CURVE_MDMT)) = T0;
        out(mdmt::entry_word(entries, mdmt::CURVE)) = static_cast<float>(k);
        out(mdmt::entry_word(entries, mdmt::COMPONENT)) = m * static_cast<float>(i);
        if (u > 0) {
            out(mdmt::entry_word(entries, mdmt::RATIO)) = r;
            // UCS-66(b)(3): at a ratio of 0.35 or less the part may go to
            // -155 F whatever its curve gives; the 140 F of Fig. UCS-66.1
            // would stop short of it for a curve temperature above -15 F.
            if (r <= 0.35f) {
                const float C = celsius() ? kLowRatioFloorC : kLowRatioFloorF;
                out(mdmt::entry_word(entries, mdmt::REDUCTION)) = std::max(0.0f, T0 + C);
            } else {
                const float C = celsius() ? kFloorC : kFloorF;
                out(mdmt::entry_word(entries, mdmt::REDUCTION)) =
                    T0 - u < -C ? T0 + C : std::trunc(u);
            }
        }
        // A marked part of a vessel that meets UG-20(f) is good to -20 F
        // (-29 C) whatever its curve gives; where the curve and the ratio
        // give a colder MDMT, that one stands.
        const float exempt = ug20f_temperature();
        if (m < 0 && ug20f && T0 - out(mdmt::entry_word(entries, mdmt::REDUCTION)) > exempt) {
            out(mdmt::entry_word(entries, mdmt::CURVE_MDMT)) = exempt;
            out(mdmt::entry_word(entries, mdmt::RATIO)) = 0.0f;
            out(mdmt::entry_word(entries, mdmt::REDUCTION)) = 0.0f;
        }
    }

    // 19.
    for (std::size_t j = 1; j <= 10; ++j) {
        const int n = pad_waiting[j];
        if (n == 0) continue;
        const int host_entry = kept.entry[static_cast<std::size_t>(pad_host[j])];
        if (host_entry < 1 || host_entry > entries) continue;
        out(mdmt::entry_word(n, mdmt::RATIO)) = out(mdmt::entry_word(host_entry, mdmt::RATIO));
        out(mdmt::entry_word(n, mdmt::REDUCTION)) =
            out(mdmt::entry_word(host_entry, mdmt::REDUCTION));
    }

    // 20.
    int64_t status = 0;
    DSKIO(2, 1, kEntryWords, kMdmtComponent, status);
}

float mdmt_ratio_reduction(float r) {
    if (r <= 0.35f) return 140.0f;
    if (r > 1.0f) return 0.0f;
    const float R = 1529.2113f - 9087.0732f * r + 22341.002f * r * r - 27460.553f * r * r * r +
                    16699.82f * r * r * r * r - 4022.3845f * r * r * r * r * r;
    return std::min(std::max(R, 0.0f), 140.0f);
}

float B_MDMT_PRESS_RATIO(float component, float& ratio) {
    const int64_t i = trunc_to_int64(component);
    const float cold = engine().mawp.value(6, i);
    const float hot = engine().mawp.value(3, i);
    float p = cold > 0 && hot > 0 ? std::min(1.0f, hot / cold) : 1.0f;
    float used = hot;
    if (i >= 5 && i <= 7) {
        if (ZTYP(i) != 1 && ZTYP(i) != 4) p = 1.0f;
    } else if ((i >= 11 && i <= 14) || (i >= 17 && i <= 25)) {
        // p as computed; the inner tubesheets 13 and 14 of a double
        // tubesheet carry MAWP entries of their own as the outer ones do
    } else if (i >= 81 && i <= 90) {
        if (A(16, i) > 0) {
            used = A(16, i);
            p = cold != 0 ? used / cold : 1e35f;
        }
    } else {
        p = 1.0f;
    }
    auto& d = engine().mdmt_ratio;
    d.value(1, i) = cold;
    d.value(2, i) = used;
    d.value(3, i) = p;
    ratio = p;
    return p;
}

void B_MDMT_COMP_DATA(float component, float& ratio, float& reduction) {
    const int64_t i = trunc_to_int64(component);
    float d = 0.0f, c = 0.0f, b = 0.0f, a = 0.8f;
    int64_t not_stored = 1;
    const bool cylinder_or_head =
        (i >= 1 && i <= 7) || i == 38 || i == 115 || i == 116 || i == 126 || i == 127;
    if (i == 5 && ZTYP(2) == 34) {
        // The cover of a high-pressure closure, from the closure's record:
        // required D sqrt(0.3 P / S) (word 14), the cover as built (27), its
        // allowance (17); a plate without a weld seam.
        DSKIO(1, 1, 0, 200, not_stored);
        if (not_stored == 0) {
            a = 1.0f;
            d = rec(14);
            b = rec(27);
            c = rec(17);
        }
    } else if (cylinder_or_head) {
        const int64_t record = (i == 38 && ZTYP(38) >= 2) ? 211 : i;
        DSKIO(1, 1, 0, record, not_stored);
        if (not_stored == 0) {
            a = rec(2);
            c = rec(48) + rec(13);
            if (ZTYP(i) == 1) {
                d = rec(3) - rec(13);
                b = ZTKS(i);
            } else {
                // The channel of a high-pressure closure is rated under its
                // ring groove: the ratio takes that section's wall (word 20).
                const bool groove = i == 2 && ZTYP(2) == 34 && rec(20) > 0;
                d = rec(44);
                b = (groove ? rec(20) : rec(4)) - rec(43) - rec(49);
            }
        }
    } else if ((i >= 61 && i <= 70) || (i >= 151 && i <= 160)) {
        DSKIO(1, 1, 0, i, not_stored);
        if (not_stored == 0) {
            a = rec(2);
            d = rec(10);
            c = rec(13);
            b = rec(4) - rec(43) - rec(49);
        }
    } else if (i == 11 || i == 12) {
        const float f = ZDIMG(i + 4), q = A(30, i + 2);
        const float method = ZDIMI(123);
        if (method == 1) d = q;
        if (method == 2) d = f;
        if (f > 0 && q > 0) {
            if (!(method > 0) || method == 4) d = std::min(f, q);
            if (method == 3) d = std::max(f, q);
        }
        if (!(d > 0)) d = std::max(f, q);
        if (i == 11)
            c = ZDIMA(129) + (ZDIMC(11) > 0 ? 0.0f : ZDIMA(130));
        else
            c = ZDIMB(129) + (ZDIMC(12) > 0 ? 0.0f : ZDIMB(130));
        if (ZTKS(i + 4) > 0) c = 0.0f;
        b = ZTKS(i) - c;
        a = 1.0f;
    } else if (i >= 17 && i <= 25) {
        d = ZDIMI(i);
        b = ZTKS(i) - ZDIMB(i);
        a = 1.0f;
    } else if (i == 44 || i == 45) {
        d = ZDIMF(i);
        c = X(93);
        b = ZTKS(i);
        a = 1.0f;
    }

    // 5. UCS-66(b): tr E* / (tn - c), E* not below 0.8.
    const float e_star = std::max(0.8f, a);
    const float e = d > 0 && b > 0 && b - c > 0 ? d * e_star / (b - c) : 1.0f;
    auto& data = engine().mdmt_ratio;
    data.value(4, i) = d;
    data.value(5, i) = e_star;
    data.value(6, i) = b;
    data.value(7, i) = c;
    data.value(8, i) = e;

    // 6. and 7.
    float p = 1.0f;
    B_MDMT_PRESS_RATIO(component, p);
    ratio = std::min(e, p);

    // 8.
    reduction = mdmt_ratio_reduction(ratio);
    if (celsius()) reduction /= 1.8f;
}

}  // namespace hx
