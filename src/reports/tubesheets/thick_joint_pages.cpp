// The pages of the flanged-and-flued expansion joint of a fixed-tubesheet
// exchanger (TEMA RCB-8): the analysis of records 118 (new) and 119
// (corroded), or, with the thick-joint server, its summary and its result
// rows per side; and the choice of the joint pages in the tubesheet section.
#include <algorithm>
#include <string>

#include "data/access.h"
#include "material/mat_prop.h"
#include "parts/expansion/joint_driver.h"
#include "parts/expansion/joint_record.h"
#include "reports/tubesheets/bellows_report.h"
#include "run/record_store.h"
#include "util/vocabulary.h"

namespace hx {

namespace {

float w(long long n) {
    return engine().records.read.word(n);
}

std::string first4(std::string_view s) {
    return std::string(s.substr(0, std::min<std::size_t>(4, s.size())));
}

// The pages of one joint record (118 new, 119 corroded).
void record_pages(PageEvents& ev, bool corroded) {
    EngineState& e = engine();
    const Cells<float, 240>& fx = e.fixed_ts_exj.word;
    const std::string name = first4(BVOD_ENTRY(4, corroded ? 3 : 2));
    const float x1 = corroded ? A(18, 130) : w(jrec::THICKNESS);
    const float x2 =
        corroded ? w(jrec::OUTER_INSIDE_DIAMETER_CORRODED) : w(jrec::OUTER_INSIDE_DIAMETER_NEW);
    const float x3 = corroded ? A(19, 130) : w(jrec::OUTER_CYLINDER_THICKNESS);
    const float rate_item = corroded ? X(1383) : X(1398);
    const int c1 = corroded ? 180 : 175, c2 = corroded ? 188 : 183, c3 = corroded ? 196 : 191,
              c4 = corroded ? 204 : 199;
    const float g = A(24, 117) > 0 ? A(24, 117) : 1.5f;
    const float o = A(25, 117) > 0 ? A(25, 117) : 1.5f;
    const float t = A(26, 117);
    const bool alternative = X(1661) == 2 && X(1105) != 2;
    PageFields p;
    const auto run = [&](const char* code, int from, int to, float scale = 1) {
        for (int n = from; n <= to; ++n) p.value(code, w(n) * scale);
    };
    const auto each = [&](const char* code, std::initializer_list<int> words, float scale = 1) {
        for (int n : words) p.value(code, w(n) * scale);
    };
    const auto len = [&](std::initializer_list<int> words) {
        for (int n : words) p.value("F00A8200", w(n), "D00L01");
    };

    ev.heading(1, -2);
    p.text("W00L12", name);
    p.unit("D00L01");
    p.unit("D00L48");
    p.value("F00L8800", x1);
    p.value("F00L8200", w(jrec::OUTSIDE_DIAMETER));
    each("F00L8800", {424, 426, 332, 335});
    p.value("F00L8800", x3);
    p.value("F00L8200", x2);
    each("F00L8800", {425, 427, 333, 336, 418});
    p.value("F00L8100", w(jrec::SHELL_INSIDE_DIAMETER));
    each("F00L8800", {428, 429, 334, 337});
    each("F00L0000", {204, 205});
    each("F00L8800", {338, 339, 340, 34, 96, 98, 100, 341, 35, 97, 99, 101});
    each("F00L0000", {342});
    each("F00L2200", {1});
    each("F00L8800", {102, 104, 106});
    each("F00L0000", {343});
    each("F00L8800", {2, 103, 105, 107});
    each("F00L0000", {344});
    each("F00L2200", {3});
    each("F00L8800", {108, 110, 92, 4, 109, 111, 93, 5});
    each("F00L8800", {345}, 1e6f);
    each("F00L2200", {352}, 1e6f);
    each("F00L1000", {359});
    each("F00L8800", {9});
    each("F00L2200", {6});
    each("F00L8800", {346}, 1e6f);
    each("F00L2200", {353}, 1e6f);
    each("F00L1000", {360});
    each("F00L8800", {10, 7, 347});
    each("F00L2200", {354}, 1e6f);
    each("F00L8800", {361, 11, 8, 348});
    each("F00L6600", {355}, 1e6f);
    each("F00L8800", {362, 12});
    each("F00L2200", {349}, 1e6f);
    each("F00L8800", {356, 363});
    each("F00L2200", {350}, 1e6f);
    each("F00L8800", {357, 364});
    each("F00L2200", {351}, 1e6f);
    each("F00L8000", {358});
    each("F00L8800", {365});
    p.send(ev, "B_MA0022");

    p.value("F00A8200", w(jrec::SHELL_INSIDE_DIAMETER), "D00L01");
    p.value("F00A8200", x1, "D00L01");
    len({501, 502, 503});
    run("F00L4400", 505, 511);
    each("F00L4400", {528, 529});  // g1, g2: factors, no unit
    p.send(ev, "B_MA0117");

    ev.heading(1, -2);
    const float ri = w(jrec::INNER_KNUCKLE_RADIUS), ro = w(jrec::OUTER_KNUCKLE_RADIUS);
    if (ri > 0 && ro > 0) {
        p.text("W00L12", name);
        len({424, 425, 517, 516});
        each("F00L4400", {512, 513, 514});
        if (ri == ro) {
            each("F00L4400", {515, 504});
            p.send(ev, "B_MA0118");
        } else {
            len({520, 516});
            each("F00L4400", {521, 522, 518});
            len({523, 516});
            each("F00L4400", {524, 525, 519, 515, 504});
            p.send(ev, "B_MA0119");
        }
    } else if (ro > 0) {
        len({517, 516});
        each("F00L4400", {512, 513, 514, 527, 504});
        p.send(ev, "B_MA0121");
    } else if (ri > 0) {
        len({517, 516});
        each("F00L4400", {512, 513, 514});
        len({520, 516});
        each("F00L4400", {521, 522, 518, 515, 527, 504});
        p.send(ev, "B_MA0122");
    } else {
        len({424, 425});
        each("F00L4400", {528, 529, 504});
        p.send(ev, "B_MA0123");
    }

    len({334});
    p.value("F00A0000", w(jrec::PLATE_RIGIDITY), "D00L39");
    each("F00L4400", {356});
    each("F00L4000", {358});
    each("F00L4400", {357});
    each("F00L4000", {359});
    each("F00L4400", {504});
    each("F00L4000", {360});
    each("F00L0000", {jrec::JOINT_COUNT});
    p.value("F00A0000", w(jrec::JOINT_SPRING_RATE), "D00L37");
    p.value("F00A0000", w(jrec::SPRING_RATE), "D00L37");
    p.send(ev, "B_MA0120");

    ev.heading(1, -2);
    p.text("W00L12", name);
    each("F00L0000", {jrec::SPRING_RATE});
    each("F00L8800", {436, 437});
    if (rate_item > 0)
        p.value("F00L0000", rate_item);
    else
        p.text("W00L01", "-");
    each("F00L8800", {439, 440, 438});
    if (alternative) {
        for (int n : {113, 111, 110, 112, 115, 114, 116, 100, 98, 97, 99, 102, 101, 103, c1})
            p.value("F00L2200", fx(n));
        for (int i = 0; i < 3; ++i) p.text("W00L01", "-");
        for (int n : {c3, c2, c4}) p.value("F00L2200", fx(n));
        p.value("F00L4400", fx(163));
        for (int i = 0; i < 3; ++i) p.text("W00L01", "-");
        for (int n : {165, 164, 166}) p.value("F00L4400", fx(n));
    }
    run("F00L2200", 119, 125);
    run("F00L2200", 36, 42);
    run("F00L2000", 154, 160);
    run("F00L2000", 161, 167);
    run("F00L2000", 126, 132, 1e6f);
    run("F00L2000", 133, 139, 1e6f);
    run("F00L8800", 140, 146);
    run("F00L8800", 147, 153);
    p.send(ev, alternative ? "B_MA0019" : "B_MA0023");

    p.text("W00L12", name);
    p.unit("D00L28");
    run("F00L0000", 168, 174);
    run("F00L0000", 175, 181, 1e-3f);
    run("F00L8800", 182, 188);
    run("F00L0000", 189, 195);
    run("F00L8100", 13, 33);
    len({334, 335, 338, 336, 339, 337, 482, 483});
    p.send(ev, "B_MA0039");

    ev.heading(1, -2);
    p.text("W00L12", name);
    p.unit("D00L28");
    run("F00L0200", 43, 49);
    run("F00L0200", 459, 465);
    run("F00L0200", 50, 56);
    run("F00L0200", 466, 472);
    run("F00L0200", 57, 63);
    run("F00L0200", 473, 479);
    if (w(jrec::STRESS_FACTOR_HIGH_CLASS) > 0)
        p.value("F00L2200", w(jrec::STRESS_FACTOR_HIGH_CLASS));
    else
        p.text("W00L01", "-");
    if (w(jrec::STRESS_FACTOR_LOW_CLASS) > 0)
        p.value("F00L2200", w(jrec::STRESS_FACTOR_LOW_CLASS));
    else
        p.text("W00L01", "-");
    p.send(ev, "B_MA0096");

    p.unit("D00L28");
    run("F00L0200", 441, 447);
    run("F00L0200", 448, 454);
    p.unit("D00L28");
    each("F00L0200", {jrec::PLATE_RANGE, jrec::SHELL_RANGE, jrec::OUTER_RANGE});
    p.unit("D00L28");
    each("F00L0000", {jrec::JOINT_MODULUS, jrec::SHELL_MODULUS, jrec::OUTER_MODULUS});
    each("F00L1100", {jrec::FATIGUE_FACTOR, jrec::FATIGUE_FACTOR, jrec::FATIGUE_FACTOR});
    each("F00L0000", {jrec::PLATE_CYCLES, jrec::SHELL_CYCLES});
    if (w(jrec::OUTER_CYCLES) > 0)
        p.value("F00L0000", w(jrec::OUTER_CYCLES));
    else
        p.text("W00L0100", "-");
    each("F00L0000", {jrec::REQUIRED_CYCLES, jrec::REQUIRED_CYCLES, jrec::REQUIRED_CYCLES});
    p.send(ev, RC(rc::UNIT_SYSTEM) <= 1 ? "B_MA0007" : "B_MA0006");

    // The junction stresses of the two elements at their two points, with
    // the allowables of the seven load cases (placed in word 491 of the
    // loaded copy only).
    float allowable[7];
    for (int i = 0; i < 7; ++i) {
        const int lc = i + 1;
        const float s = w(jrec::ALLOWABLE_STRESS);
        allowable[i] = lc == 2                ? s * g
                       : (lc == 3 || lc == 4) ? s * o
                       : t > 0                ? s * t
                                              : w(jrec::JUNCTION_DEFAULT_ALLOWABLE);
    }
    for (int half = 0; half < 2; ++half) {
        if (half == 0) ev.heading(1, -2);
        p.text("W00L12", name);
        for (int k = 1; k <= 2; ++k) {
            p.text("C00L05", first4(BVOD_ENTRY(2, 105 + half)));
            p.unit("D00L28");
            const int base = (half == 0 ? 50 : 57) + 14 * k;
            run("F00L0200", base, base + 6);
            for (float a : allowable) {
                e.records.read.word(jrec::LAST_JUNCTION_ALLOWABLE) = a;
                p.value("F00L0200", a);
            }
            const int shift = (k - 1) * 14 + half * 7;
            run("F00L0000", 216 + shift, 222 + shift, 1e6f);
            run("F00L0000", 244 + shift, 250 + shift, 1e6f);
            run("F00L0000", 272 + shift, 278 + shift, 1e6f);
            for (int i = 0; i < jrec::LOAD_CASES; ++i)
                p.value("F00L8800", w(jrec::DECAY_ARGUMENT_FIRST + 2 * (k - 1) + half));
            run("F00L0000", 304 + shift, 310 + shift, 1e6f);
        }
        p.send(ev, "B_MA0040");
    }
}

}  // namespace

void write_exj_results_table(PageEvents& ev, int64_t& status) {
    DSKIO(1, 0, 0, 118, status);
    if (status == 0) record_pages(ev, false);
    ev.component_break();
    DSKIO(1, 0, 0, 119, status);
    if (status == 0) record_pages(ev, true);
}

void B_EXJ_RESULTS_TABLE(std::string_view mode, int64_t& status) {
    ReportPageEvents ev(mode);
    write_exj_results_table(ev, status);
}

void write_exj_summary(PageEvents& ev) {
    EngineState& e = engine();
    const EXJ_DATA& d = e.exj_data;
    const EXJ_STRESS_TABLE& st = e.exj_stress;
    float temperature = d.word(67);
    B_GET_MAT_PROP(3, static_cast<float>(d.joint_material), temperature, 0, 0);
    const std::string material(e.material.result_name.trimmed());
    PageFields p;
    ev.heading(1, -2);
    p.text("W00L60", material);
    p.value("E00A1100", d.word(67), "D00L11");
    for (int n : {68, 70, 69}) p.value("E00A0200", d.word(n), "D00L48");
    p.value("E00A0000", d.word(20), "D00L48");
    p.value("E00L2200", d.word(22));
    for (int n : {71, 1, 64, 65, 66, 66, 58, 57, 63, 59, 60, 61, 62})
        p.value("E00A8200", d.word(n), "D00L01");
    p.value("E00A0000", d.word(73), "D00L37");
    p.value("E00A0000", d.word(72), "D00L37");
    p.send(ev, "B_TE0006");

    p.unit("D00L48");
    for (float v : st.column_max) p.value("E00L0200", v);
    for (int code = 1; code <= 7; ++code) {
        const float s1 = st.governing[code - 1][0], s2 = st.governing[code - 1][1];
        const float allow = (code == 2 || code == 3) ? 1.5f * d.word(70) : d.word(69);
        p.value("E00L0200", s1);
        p.value("E00L0200", s2);
        p.value("E00L0200", allow);
        if (std::max(s1, s2) > allow)
            p.text("W00L03", "***");
        else
            p.text("W00L01", " ");
    }
    p.send(ev, "B_TE0007");
    ev.component_break();
}

void B_EXJ_SUMMARY(std::string_view mode) {
    ReportPageEvents ev(mode);
    write_exj_summary(ev);
}

void write_exj_location_tables(PageEvents& ev, int64_t side) {
    EngineState& e = engine();
    const EXJ_DATA& d = e.exj_data;
    const EXJ_STRESS_TABLE& st = e.exj_stress;
    const EXJSRV_ROWS& rows = e.exjsrv_rows;
    const int sd = side == 2 ? 1 : 0;
    const std::string side_name = first4(BVOS_ENTRY(1, 60 + static_cast<int>(side == 2 ? 2 : 1)));
    // The row arrays hold 50 rows; a larger count prints those 50.
    const int count = std::clamp(static_cast<int>(st.row_count), 0, kServerRows);
    PageFields p;
    ev.heading(1, -2);
    p.text("W00L40", side_name);
    p.value("E00L0200", 1.5f * d.word(70));
    p.value("E00L0200", d.word(69));
    if (st.exceeded_1_6 == 1 || st.exceeded_7_10 == 1)
        p.text("W00L40", first4(BVOS_ENTRY(1, 110)));
    else
        p.text("W00L01", " ");
    p.unit("D00L28");
    p.send(ev, "B_TE0001");
    for (int i = 0; i < count; ++i) {
        p.integer("N00L01", rows.code.v[i]);
        p.text("W00L24", rows.text[static_cast<std::size_t>(i)].view());
        for (int c = 0; c < 6; ++c) p.value("E00L0200", rows.value[c][i][sd]);
        p.text("W00L01", std::string(1, st.marker_1_6[sd][i] == '*' ? '*' : ' '));
        p.send(ev, "B_TE0003");
    }
    ev.heading(1, -2);
    p.text("W00L40", side_name);
    p.unit("D00L28");
    p.send(ev, "B_TE0002");
    for (int i = 0; i < count; ++i) {
        p.integer("N00L01", rows.code.v[i]);
        p.text("W00L40", rows.text[static_cast<std::size_t>(i)].view());
        for (int c = 6; c < 10; ++c) p.value("E00L0200", rows.value[c][i][sd]);
        p.text("W00L01", std::string(1, st.marker_7_10[sd][i] == '*' ? '*' : ' '));
        p.send(ev, "B_TE0004");
    }
}

void B_EXJ_LOCATION_TABLES(std::string_view mode, int64_t side) {
    ReportPageEvents ev(mode);
    write_exj_location_tables(ev, side);
}

}  // namespace hx
