// Factor B of the material charts of ASME Section II Part D, Subpart 3
// (B_CHART_FACTOR_B, B_CHART_CURVE): from the ASME material library when the
// host reports one, else from the engine's chart file B_EXPCHR, one record
// per chart. A material without a chart is handled as the job chooses
// (run-control cell 235): a Limit message, a prompt for B, or the elastic
// rule with the material's modulus.
#include "parts/shells/ext_pressure_charts.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "data/access.h"
#include "material/mat_prop_hook.h"
#include "material/material_prompt.h"
#include "platform/matlib/matlib.h"
#include "platform/prompt/askbox.h"
#include "run/file_units.h"
#include "run/messages.h"
#include "run/routine_trace.h"
#include "runhost.h"
#include "util/file_calls.h"
#include "util/float_to_int.h"
#include "util/interpolation.h"
#include "util/line_format.h"
#include "util/round_to_step.h"
#include "util/vocabulary.h"

namespace hx {
namespace {

constexpr const char* kChartFile = "B_EXPCHR";

// First point index (0-based) of curve k (0-based).
int curve_start(const ChartRecord& r, int k) {
    int s = 0;
    for (int i = 0; i < k; ++i) s += r.points[static_cast<std::size_t>(i)];
    return s;
}

// The curves around T: f the first whose temperature is not below T, i the
// one before (f itself for the first). Above the last: both the last.
void curves_around(const ChartRecord& r, float t, int& f, int& i, bool& above_last) {
    above_last = false;
    f = -1;
    for (int k = 0; k < r.curves; ++k) {
        if (r.temperature[static_cast<std::size_t>(k)] >= t) {
            f = k;
            break;
        }
    }
    if (f < 0) {
        above_last = true;
        f = i = r.curves - 1;
        return;
    }
    i = f > 0 ? f - 1 : 0;
}

// Along curve k: the first point whose coordinate c (0 A, 1 B) is not below
// v and the point before it (the point itself on the curve's first). When
// none qualifies: `extend` takes the last point and the one before (the
// last segment continued), otherwise the last point alone. Returns the
// other coordinate, log-log interpolated.
float along_curve(const ChartRecord& r, int k, int c, float v, bool extend) {
    const int s = curve_start(r, k);
    const int n = r.points[static_cast<std::size_t>(k)];
    auto coord = [&](int p, int which) {
        return which == 0 ? r.a[static_cast<std::size_t>(p)] : r.b[static_cast<std::size_t>(p)];
    };
    int j = -1;
    for (int p = s; p < s + n; ++p) {
        if (coord(p, c) >= v) {
            j = p;
            break;
        }
    }
    int lo = 0, hi = 0;
    if (j < 0) {
        hi = s + n - 1;
        lo = extend && n > 1 ? hi - 1 : hi;
    } else {
        hi = j;
        lo = j > s ? j - 1 : j;
    }
    // A published point itself is read exactly.
    if (coord(hi, c) == v) return coord(hi, 1 - c);
    float x = coord(lo, 0), y = coord(lo, 1);
    if (c == 0) {
        x = v;
        INTERP_LIN_LOG(coord(lo, 0), coord(lo, 1), coord(hi, 0), coord(hi, 1), x, y, 4, 1);
        return y;
    }
    y = v;
    INTERP_LIN_LOG(coord(lo, 0), coord(lo, 1), coord(hi, 0), coord(hi, 1), x, y, 4, 2);
    return x;
}

float modulus_at(const ChartRecord& r, int f, int i, float t) {
    const float ef = r.modulus[static_cast<std::size_t>(f)];
    if (f == i) return ef * 1e6f;
    const float ei = r.modulus[static_cast<std::size_t>(i)];
    return INTERP_LINEAR(t, r.temperature[static_cast<std::size_t>(i)],
                         r.temperature[static_cast<std::size_t>(f)], ei, ef) *
           1e6f;
}

// Largest B a curve reaches.
float curve_top(const ChartRecord& r, int k) {
    const int s = curve_start(r, k);
    return r.b[static_cast<std::size_t>(s + r.points[static_cast<std::size_t>(k)] - 1)];
}

// A at B on curve k; the elastic line left of its first point; 0 above its
// top.
float curve_a_at_b(const ChartRecord& r, int k, float b) {
    const int s = curve_start(r, k);
    if (b > curve_top(r, k)) return 0.0f;
    if (b < r.b[static_cast<std::size_t>(s)]) {
        const float e = r.modulus[static_cast<std::size_t>(k)] * 1e6f;
        return e > 0 ? 2.0f * b / e : 0.0f;
    }
    return along_curve(r, k, 1, b, false);
}

// The records of B_EXPCHR, from the copy of the file kept while it stays
// unchanged (the material library's chart service reads the same copy),
// into the run's memory. A record that cannot be read is not held: it
// counts as a record without curves.
void read_chart_file(EXT_CHART_MEMORY& mem) {
    mem.file_read = true;
    const std::shared_ptr<const std::string> file =
        read_kept_file(RESOLVE_DATA_PATH(kChartFile, "PDA", 1));
    if (!file) return;
    for (int n = 1; n <= kChartRecords; ++n) {
        const auto at = static_cast<std::size_t>(n - 1);
        mem.held[at] = unpack_chart_file_record(bytes_of(*file), n, mem.record[at]);
    }
}

// Record n of B_EXPCHR from the run's memory, the file read at the first
// need; false when it could not be read.
bool load_chart_record(int n, ChartRecord& out) {
    if (n < 1 || n > kChartRecords) return false;
    EXT_CHART_MEMORY& mem = *engine().ext_chart;
    if (!mem.file_read) read_chart_file(mem);
    const auto at = static_cast<std::size_t>(n - 1);
    if (!mem.held[at]) return false;
    out = mem.record[at];
    return true;
}

// Stress in the job's unit to psi.
float to_psi(float s) {
    const float units = RC(rc::UNIT_SYSTEM);
    if (units == 2) return s * 145.03775f;
    if (units == 3) return s * 1422.3335f;
    return s;
}

// Prompt for B of a material without a chart (run-control cell 235 = 1). A
// cancelled or unreadable answer leaves B as it was.
void prompt_for_b(int64_t m, float a, float& b) {
    float t = 0;
    fetch_mat_prop(3, static_cast<float>(m), t);
    const std::string_view name = engine().material.result_name.view();
    PromptLines lines;
    PUT_LINE_3(0, "5", lines.new_line(), {{"W01L24", BVOC_ENTRY(3, 9)}, {"B01"}, {"W00L50", name}});
    PUT_LINE_2(0, "5", lines.new_line(), {{"W00L40", BVOC_ENTRY(2, 18)}, {"E00L7700", a}});
    PUT_LINE_5(0, "5", lines.new_line(),
               {{"W01L12", BVOC_ENTRY(4, 17)},
                {"B01"},
                {"W00L60", BVOC_ENTRY(2, 19)},
                {"B01"},
                {"D00L28"}});
    FixedText<80> reply;
    for (int round = 0; round < kMaterialPromptRounds; ++round) {
        const int64_t answer = askbox_prompt(lines.text(), 80, lines.count(), reply);
        if (answer == -1) return;
        if (answer != 0) continue;
        float v = 0;
        if (read_reply_number(reply, v)) b = v;
        return;
    }
}

}  // namespace

void chart_curve_b_at_a(const ChartRecord& r, float t, float a, float& b, float& e,
                        bool& above_last) {
    b = 0.0f;
    e = 0.0f;
    above_last = false;
    if (r.curves < 1) return;
    int f = 0, i = 0;
    curves_around(r, t, f, i, above_last);
    // The lower end of the curves.
    const float af = along_curve(r, f, 1, r.lower_b, false);
    float a_end = af;
    if (f != i) {
        const float ai = along_curve(r, i, 1, r.lower_b, true);
        float x = t;
        a_end = ai;
        INTERP_LIN_LOG(r.temperature[static_cast<std::size_t>(i)], ai,
                       r.temperature[static_cast<std::size_t>(f)], af, x, a_end, 2, 1);
    }
    if (a > a_end) {
        const float bf = along_curve(r, f, 0, a, false);
        b = bf;
        if (f != i) {
            const float bi = along_curve(r, i, 0, a, true);
            float x = t;
            b = bi;
            INTERP_LIN_LOG(r.temperature[static_cast<std::size_t>(i)], bi,
                           r.temperature[static_cast<std::size_t>(f)], bf, x, b, 3, 1);
        }
    }
    e = modulus_at(r, f, i, t);
}

void B_CHART_CURVE(const ChartRecord& chart, int64_t mode, float t, float a, float& b, float& e,
                   int64_t m) {
    RoutineTagScope tag("EPCU");
    (void)mode;  // the charts are read logarithmically in both coordinates
    bool above_last = false;
    chart_curve_b_at_a(chart, t, a, b, e, above_last);
    if (above_last) B_EMIT_MESSAGE(539, msg::LIMIT, static_cast<float>(m), 0.0f);
}

float chart_curve_a_at_b(const ChartRecord& r, float t, float b, float& e, bool& above_last) {
    e = 0.0f;
    above_last = false;
    if (r.curves < 1 || !(b > 0)) return 0.0f;
    int f = 0, i = 0;
    curves_around(r, t, f, i, above_last);
    e = modulus_at(r, f, i, t);
    const float af = curve_a_at_b(r, f, b);
    if (f == i) return af;
    const float ai = curve_a_at_b(r, i, b);
    if (!(af > 0) || !(ai > 0)) return 0.0f;
    float x = t, a = ai;
    INTERP_LIN_LOG(r.temperature[static_cast<std::size_t>(i)], ai,
                   r.temperature[static_cast<std::size_t>(f)], af, x, a, 2, 1);
    return a;
}

bool unpack_chart_file_record(std::span<const unsigned char> file, int n, ChartRecord& out) {
    if (n < 1 || n > kChartRecords) return false;
    const std::size_t at = static_cast<std::size_t>(n - 1) * kChartRecordBytes;
    if (file.size() < at + kChartRecordBytes) return false;
    ChartRecord r;
    if (!unpack_chart_record(file.data() + at, kChartRecordBytes, r) || !chart_record_sane(r))
        return false;
    out = r;
    return true;
}

int64_t B_CHART_FACTOR_B(int64_t m, float t, float& y, float& a, float& b, float& e,
                         std::span<float, 3> chart, float override_id, int64_t& status) {
    status = 1;
    // B is given only to the library's reverse reading (A = 0); otherwise
    // it is an output and never a value of an earlier reading.
    const float b_given = b;
    b = 0.0f;
    if (m < 9000 && !(m >= 2001 && m <= 3999) && runhost_code_year() != 0) {
        int64_t lib_status = 1;
        int64_t code = m;
        float tt = t, aa = a, bb = a > 0 ? 0.0f : b_given, ov = override_id;
        MATLIB1_EPCHR(code, tt, y, aa, bb, e, chart, ov, lib_status);
        if (lib_status >= 1 && lib_status <= 4) {
            if (!(a > 0)) a = aa;  // the reverse reading answers A
            b = bb;
            // The library answers at the last curve when T lies above it:
            // the engine says so as its own chart reading would.
            ChartRecord r;
            const int rec = chart_record_number(trunc_to_int64(chart[0]), trunc_to_int64(chart[1]));
            if (rec > 0 && load_chart_record(rec, r) && r.curves > 0 &&
                t > r.temperature[static_cast<std::size_t>(r.curves - 1)])
                B_EMIT_MESSAGE(539, msg::LIMIT, static_cast<float>(m), 0.0f);
            status = lib_status;
            return status;
        }
        status = 1;
    }

    int64_t id = 0;
    if (m > 0) {
        float tt = t;
        fetch_mat_prop(1, static_cast<float>(m), tt);
        id = trunc_to_int64(engine().material.result(18));
    }
    if (override_id > 0) id = trunc_to_int64(override_id);
    engine().ext_chart->last_chart_id = id;

    int64_t family = id / 100, curve = id % 100;
    int rec = 0;
    for (int attempt = 0; attempt < 2 && rec == 0; ++attempt) {
        rec = chart_record_number(family, curve);
        if (rec == 0) break;
        chart[0] = static_cast<float>(family);
        chart[1] = static_cast<float>(curve);
        chart[2] = RC(rc::CODE_OPTION) == 2 ? 2.0f : 1.0f;
        if (family == 1 && curve == 3) {
            float t0 = 0;
            fetch_mat_prop(6, static_cast<float>(m), t0);
            y = to_psi(engine().material.result(1));
            if (!(t <= 300.0f && y >= 30000.0f && y <= 60000.0f)) {
                curve = 2;
                rec = 0;  // read as chart CS-2
            }
        }
    }

    ChartRecord r;
    if (rec > 0 && load_chart_record(rec, r) && r.curves > 0) {
        B_CHART_CURVE(r, 4, t, a, b, e, m);
    } else {
        // No chart for the material.
        const float choice = RC(235);
        if (choice == 1) {
            prompt_for_b(m, a, b);
        } else if (choice == 2) {
            b = 0.0f;
            // The fetch takes the job's temperature unit and gives the
            // modulus in 10^6 of the job's stress unit.
            float tt = RC(rc::UNIT_SYSTEM) == 1 ? t : (t - 32.0f) / 1.8f;
            fetch_mat_prop(8, static_cast<float>(m), tt);
            e = to_psi(engine().material.result(1) * 1e6f);
            B_EMIT_MESSAGE(137, msg::NOTE, static_cast<float>(m), 0.0f);
        } else {
            status = 0;
            if (RC(rc::CODE_OPTION) != 3)
                B_EMIT_MESSAGE(523, msg::LIMIT, static_cast<float>(m), 0.0f);
        }
    }
    if (b > 0)
        b = B_ROUND_TO_STEP(b, 1.0f, 10.0f);
    else if (b < 0)
        b = 0.0f;
    return status;
}

}  // namespace hx
