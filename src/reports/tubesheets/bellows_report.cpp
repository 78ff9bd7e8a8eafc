// The calculation pages of a bellows expansion joint by ASME VIII-1
// Mandatory Appendix 26 (26-6 U-shaped unreinforced, 26-7 reinforced, 26-8
// toroidal), printed from record 118 as the bellows design stored it.
#include "reports/tubesheets/bellows_report.h"

#include <string>

#include "data/access.h"
#include "material/mat_prop.h"
#include "reports/page/page_texts.h"
#include "run/record_store.h"
#include "util/float_to_int.h"
#include "util/vocabulary.h"

namespace hx {

namespace {

float w(long long n) {
    return engine().records.read.word(n);
}

std::string material_name(float code, float temperature) {
    if (!(code > 0)) return {};
    B_GET_MAT_PROP(3, code, temperature, 0, 0);
    std::string name(engine().material.result_name.view().substr(0, 50));
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

constexpr const char* kLen = "D00L01";
constexpr const char* kArea = "D00L03";
constexpr const char* kTemp = "D00L11";
constexpr const char* kStress = "D00L28";
constexpr const char* kRate = "D00L37";
constexpr const char* kForce = "D00L55";

}  // namespace

void write_bellows_report(PageEvents& ev) {
    int64_t not_stored = 0;
    DSKIO(1, 0, 0, 118, not_stored);
    const int form = static_cast<int>(w(102));
    // The component's whole name ("Expansion Joint"), not its first four
    // letters: the name fields of the pages hold 20 and 24 characters.
    const std::string joint = trimmed_text(BVOS_ENTRY(6, 117));
    const bool annealed = trunc_to_int64(X(198)) >= 2;
    const std::string forming = annealed ? "annealed " : "as-formed";
    const std::string sy_text = annealed ? "0.75 * Sy " : "2.3 * Sy  ";
    const std::string clause = form == 3 ? "26-6.2." : form == 4 ? "26-7.2." : "26-8.2.";
    const std::string digit = form == 3 ? "6" : form == 4 ? "7" : "8";
    const std::string dm_text = form == 6 ? "Db+2*n*t+4*rir+2*r" : "Db + w + n*t";
    const int cls = static_cast<int>(w(198));
    std::string ym1, ym2;
    float ym = w(194);
    // Classes below 3 take no multiplier from a polynomial: the page names
    // the multiplier used (1.0) and no polynomial.
    if (cls == 3) {
        ym1 = "1+9.94*(Kf*etaf)-7.59*(Kf*etaf)**2";
        ym2 = "-2.4*(Kf*etaf)**3+2.21*(Kf*etaf)**4";
        ym = w(195);
    } else if (cls > 3) {
        ym1 = "1+6.8*(Kf*etaf)-9.11*(Kf*etaf)**2";
        ym2 = "+9.73*(Kf*etaf)**3-6.43*(Kf*etaf)**4";
        ym = w(196);
    } else {
        ym1 = "1.0 (no forming-strain multiplier)";
    }
    const std::string collar_text =
        w(191) < w(187) ? "Dr*(Lr+0.5*Lg+n*t)/(2*Ar)*P" : "Dr*(Lrt+Lg+2*n*t)/(2*Art)*P";
    const std::string bellows_name = material_name(w(21), w(22));
    const std::string ring_name = form == 3 ? std::string() : material_name(w(63), w(22));
    const std::string collar_name = material_name(w(159), w(22));
    const float sr = form == 3 ? 0.0f : w(164);

    ev.heading(1, -2);
    if (form != 3 && form != 4 && form != 6) return;
    PageFields p;
    const auto lengths = [&](const char* code, std::initializer_list<int> words) {
        for (int n : words) p.value(code, w(n), kLen);
    };
    const auto stresses = [&](const char* code, std::initializer_list<int> words) {
        for (int n : words) p.value(code, w(n), kStress);
    };
    const auto plain = [&](const char* code, std::initializer_list<int> words) {
        for (int n : words) p.value(code, w(n));
    };
    const auto b_ma0129 = [&] {
        plain("E00L8800", {116, 117});
        lengths("E00A8200", {119, 118, 119});
        plain("E00L0000", {43});
        lengths("E00A8200", {182});
        p.send(ev, "B_MA0129");
    };
    if (form == 3 || form == 4) {
        p.text("W00L20", joint);
        p.text("W00L09", forming);
        p.text("W00L50", bellows_name);
        p.text("W00L50", ring_name.empty() ? "-" : ring_name);
        p.text("W00L50", collar_name.empty() ? "-" : collar_name);
        p.value("E00A1400", w(9), kStress);
        lengths("E00A8100", {107, 184, 183, 4, 10});
        lengths("E00A8200", {6});
        plain("E00L0000", {43, 16});
        lengths("E00A8200", {152});
        p.value_or_dash("E00A8200", w(112), kLen);
        p.value_or_dash("E00A8200", w(114), kLen);
        p.value("E00A0100", w(173), kStress);
        p.value_or_dash("E00A8200", w(113), kLen);
        p.value("E00A1100", w(22), kTemp);
        p.value("E00A0100", w(1), kStress);
        p.value("E00A1100", w(30), kTemp);
        stresses("E00A0000", {2, 175, 174});
        plain("E00L8800", {34, 165});
        p.value_or_dash("E00A0000", w(125), kStress);
        p.value_or_dash("E00A0000", sr, kStress);
        p.text("W00L18", dm_text);
        lengths("E00A8200", {108});
        p.send(ev, "B_MA0074");

        lengths("E00A8200", {185});
        p.value_or_dash("E00A8200", w(179), kLen);
        p.value_or_dash("E00A8200", w(199), kArea);
        lengths("E00A8200", {45});
        p.value("E00A8200", w(109), kArea);
        plain("E00L8800", {166});
        p.send(ev, "B_MA0075");
        b_ma0129();

        ev.heading(1, -2);
        p.text("W00L07", clause);
        lengths("E00A8200", {110, 111, 115, 121});
        plain("E00L0000", {120});
        lengths("E00A8100", {4, 122});
        p.send(ev, "B_MA0076");

        p.text("W00L01", digit);
        p.text("W00L01", digit);
        if (w(123) > 0) {
            stresses("E00A0100", {123, 123});
        } else {
            p.text("W00L01", "-");
            p.text("W00L01", "-");
        }
        stresses("E00A0100", {1});
        p.text("W00L01", digit);
        p.value_or_dash("E00A0100", w(124), kStress);
        plain("E00L0000", {126});
        p.value_or_dash("E00A0100", w(124), kStress);
        stresses("E00A0100", {127});
        p.send(ev, form == 3 ? "B_MA0088" : "B_MA0151");
    }
    if (form == 3) {
        ev.heading(1, -2);
        stresses("E00A0100", {128, 128, 1, 129});
        plain("E00L4400", {25});
        stresses("E00A0100", {129, 1, 130, 131});
        plain("E00L2200", {193});
        stresses("E00A0100", {133, 134});
        p.send(ev, "B_MA0089");

        p.text("W00L36", ym1);
        p.text("W00L36", ym2);
        p.value("E00L4400", ym);
        plain("E00L4400", {194, 132, 197});
        p.send(ev, "B_MA0148");

        p.text("W00L45", "0.34*Pi*Kb/(N*q)");
        stresses("E00A0100", {141, 9, 141});
        p.text("W00L10", sy_text);
        stresses("E00A0100", {138});
        p.send(ev, "B_MA0091");

        ev.heading(1, -2);
        stresses("E00A0100", {142});
        plain("E00L4400", {143, 144});
        stresses("E00A0100", {9, 142});
        lengths("E00A8200", {147, 145});
        plain("E00L4400", {146});
        p.send(ev, "B_MA0107");

        plain("E00L4400", {26});
        stresses("E00A0100", {153});
        plain("E00L4400", {31});
        stresses("E00A0100", {154, 155});
        plain("E00L4400", {34});
        stresses("E00A0100", {148, 156, 157});
        plain("E00L0000", {151, 158});
        p.send(ev, "B_MA0108");

        ev.heading(1, -2);
        plain("E00L4400", {135, 136, 26});
        p.value("E00A0100", w(137), kRate);
        p.send(ev, "B_MA0090");
    } else if (form == 4) {
        ev.heading(1, -2);
        p.value("E00A0100", w(161), kForce);
        p.value("E00A3300", w(48), kArea);
        if (!(w(181) > 0)) {
            p.value("E00A3300", w(180), kArea);
            p.value("E00A8100", w(47), kLen);
            p.text("W00L01", "-");
        } else {
            p.text("W00L01", "-");
            p.text("W00L01", "-");
            p.value("E00A3300", w(181), kArea);
        }
        plain("E00L4400", {178, 177, 25, 26, 31});
        stresses("E00A0100", {160, 160, 1, 130, 131});
        plain("E00L2200", {193});
        stresses("E00A0100", {133, 134});
        p.send(ev, "B_MA0124");

        stresses("E00A0100", {162});
        plain("E00L0000", {163});
        stresses("E00A0100", {162});
        p.value("E00A0100", w(163) * w(164), kStress);
        stresses("E00A0100", {141, 9, 141});
        lengths("E00A8200", {147, 145});
        plain("E00L4400", {146});
        p.send(ev, "B_MA0125");

        ev.heading(1, -2);
        stresses("E00A0100", {153, 154, 155});
        plain("E00L4400", {34});
        stresses("E00A0100", {148, 156, 157});
        plain("E00L0000", {151, 158});
        p.send(ev, "B_MA0126");

        plain("E00L4400", {135, 136, 26});
        p.value("E00A0100", w(137), kRate);
        p.send(ev, "B_MA0127");
    } else {
        p.text("W00L24", joint);
        p.text("W00L50", bellows_name);
        p.text("W00L50", collar_name);
        p.value("E00A1400", w(9), kStress);
        lengths("E00A8100", {107, 184, 183, 10, 186});
        lengths("E00A8200", {6});
        plain("E00L0000", {43, 16});
        lengths("E00A8200", {152});
        lengths("E00A8100", {176});
        lengths("E00A8200", {113});
        lengths("E00A8100", {167});
        p.value("E00A8200", w(168), kArea);
        p.value("E00A1100", w(22), kTemp);
        stresses("E00A0100", {1});
        p.value("E00A1100", w(30), kTemp);
        stresses("E00A0000", {2});
        plain("E00L8800", {34, 165});
        stresses("E00A0000", {125});
        lengths("E00A8200", {179});
        stresses("E00A0000", {175, 174});
        lengths("E00A8200", {187});
        p.value("E00A8200", w(188), kArea);
        lengths("E00A8200", {108, 45});
        p.send(ev, "B_MA0128");
        b_ma0129();
        lengths("E00A8200", {189, 190, 182});
        p.send(ev, "B_MA0147");

        ev.heading(1, -2);
        stresses("E00A0100", {123, 123, 1, 124});
        plain("E00L0000", {126});
        stresses("E00A0100", {124, 127});
        p.send(ev, "B_MA0130");

        stresses("E00A0100", {160, 160, 1, 130, 130, 1});
        p.text("W00L27", collar_text);
        stresses("E00A0100", {192});
        lengths("E00A8200", {187, 191});
        stresses("E00A0100", {192, 125, 141, 9, 141});
        p.send(ev, "B_MA0131");

        ev.heading(1, -2);
        plain("E00L4400", {169, 170});
        stresses("E00A0100", {153});
        plain("E00L4400", {171});
        stresses("E00A0100", {154, 155});
        p.send(ev, "B_MA0132");

        plain("E00L4400", {34});
        stresses("E00A0100", {148, 156, 157});
        plain("E00L0000", {151, 158});
        plain("E00L4400", {172});
        p.value("E00A0100", w(137), kRate);
        p.send(ev, "B_MA0133");
    }
}

void B_BELLOWS_REPORT(std::string_view mode) {
    ReportPageEvents ev(mode);
    write_bellows_report(ev);
}

}  // namespace hx
