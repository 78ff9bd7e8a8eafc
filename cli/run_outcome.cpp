// The line `hxmech run` prints for a run that ended.
#include "run_outcome.h"

#include <cmath>
#include <cstdio>

#include "host/job_items.h"

namespace hxcli {

namespace {

// The unit strings carry their own leading blank, so number() appends them as they are and an
// unknown unit set leaves a bare number.
struct Units {
    const char* pressure;
    const char* temperature;
    int pressure_decimals;
};

Units units_of(int unit_set) {
    switch (unit_set) {
        case 1:
            return {" psi", " F", 1};
        case 2:
            return {" bar", " C", 2};
        case 3:
            return {" kg/cm2", " C", 2};
        default:
            return {"", "", 2};
    }
}

// Text longer than the buffer is cut by snprintf rather than overrun it. For example 220.1 with
// one decimal and " psi" gives "220.1 psi".
std::string number(float v, int decimals, const char* unit) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.*f%s", decimals, static_cast<double>(v), unit);
    return buf;
}

// Only exactly 1 drops the "s", so zero reads "0 errors".
std::string count(int n, const char* kind) {
    return std::to_string(n) + " " + kind + (n == 1 ? "" : "s");
}

}  // namespace

std::string outcome_line(const std::string& job_name, const hx::ResultsSummary& r, int unit_set) {
    const Units u = units_of(unit_set);
    std::string line = job_name + ": ";
    // The side's MAWP at its design temperature (the second of the side's
    // three values: design pressure, MAWP, MAWP at ambient temperature).
    const auto mawp = [&](const std::vector<float>& side) {
        // The MAWP is at index 1, so a side with fewer than two values reads "none" instead of
        // being indexed past its end.
        return side.size() >= 2 ? number(side[1], u.pressure_decimals, u.pressure)
                                : std::string("none");
    };
    // A vessel without a tube side has no tube-side MDMT; its two MAWP
    // arrays carry the same minima.
    const bool tube_side = !(r.has_mdmt_shell && !r.has_mdmt_tube);
    // With neither MDMT present tube_side is still true, so both sides are then named. Only a
    // shell MDMT without a tube MDMT gives the short form.
    if (r.mawp_shell.empty() && r.mawp_tube.empty())
        line += "MAWP none";
    else if (tube_side)
        line += "MAWP shell " + mawp(r.mawp_shell) + ", tube " + mawp(r.mawp_tube);
    else
        line += "MAWP " + mawp(r.mawp_shell);

    line += "; MDMT ";
    if (!r.has_mdmt_shell && !r.has_mdmt_tube) {
        line += "none";
    } else {
        if (r.has_mdmt_shell)
            line += std::string(tube_side ? "shell " : "") + number(r.mdmt_shell, 0, u.temperature);
        if (r.has_mdmt_tube)
            line += std::string(r.has_mdmt_shell ? ", " : "") + "tube " +
                    number(r.mdmt_tube, 0, u.temperature);
        // The verdict rests on this list alone; the temperatures printed above are not compared
        // here.
        if (r.mdmt_warnings.empty()) {
            line += ": met";
        } else {
            line += ": not met (";
            bool first = true;
            for (const hx::ResultsSummary::Message& m : r.mdmt_warnings) {
                if (!first) line += "; ";
                first = false;
                // 873: the specified MDMT and the parts'; 950: the parts' and
                // a design-data temperature.
                const float asked = m.number == 873 ? m.value1 : m.value2;
                // The two numbers hold their values in opposite order. With value1 -20 and value2
                // 10 in US units, 873 reads "-20 F asked, the parts allow 10 F", while any other
                // number reads "10 F asked, the parts allow -20 F".
                const float parts = m.number == 873 ? m.value2 : m.value1;
                line += number(asked, 0, u.temperature) + " asked, the parts allow " +
                        number(parts, 0, u.temperature);
            }
            line += ")";
        }
    }
    line += "; messages: " + count(r.error, "error") + ", " + count(r.limit, "limit") + ", " +
            count(r.warning, "warning") + ", " + count(r.suggestion, "suggestion") + ", " +
            count(r.note, "note");
    return line;
}

// Each level adds its own kind to the worse ones: with 1 error, 2 limits and 3 warnings, Error
// gives 1, Limit 3 and Warning 6. Suggestions and notes are not counted at any level, and Never
// gives 0.
int messages_failing(const hx::ResultsSummary& r, FailOn fail_on) {
    switch (fail_on) {
        case FailOn::Error:
            return r.error;
        case FailOn::Limit:
            return r.error + r.limit;
        case FailOn::Warning:
            return r.error + r.limit + r.warning;
        case FailOn::Never:
            break;
    }
    return 0;
}

int job_unit_set(const std::string& job) {
    hx::JobItems items;
    std::string why;
    if (!hx::read_job_items(job, items, why) || !items.has_unit_set) return 0;
    // The fraction is dropped before the range test, so 3.9 counts as 3 and 0.9 as 0. The test is
    // made on the float, so a NaN or a huge value gives 0 and never reaches the cast.
    const float set = std::trunc(items.unit_set);
    return set >= 1 && set <= 3 ? static_cast<int>(set) : 0;
}

}  // namespace hxcli
