/*
 * Turns chart sources into the binary chart file in two steps. The parser reads one source into a
 * chart record, checking the order of directives and the rise of the points as it goes, and keeps
 * the points of all curves one after another in shared arrays with a count per curve. The builder
 * then places each parsed record at the position its id calls for and packs the full set, used or
 * not.
 */
#include "chart_source.h"

#include <cmath>
#include <sstream>

namespace hx {
namespace {

constexpr double kMpaToPsi = 145.03774;

std::string where(std::string_view source, int line, const std::string& why) {
    return std::string(source) + ":" + std::to_string(line) + ": " + why;
}

// The second test is for the cast to single precision, which the record uses: 1e39 is finite as a
// double but too large for a float.
bool finite_positive(double v) {
    return std::isfinite(v) && v > 0 && std::isfinite(static_cast<float>(v));
}

}  // namespace

ChartSourceResult parse_chart_source(std::string_view text, std::string_view source_name) {
    ChartSourceResult res;
    // An alias into the result, so the record is filled in place while the lines are read.
    ChartRecord& r = res.chart.record;
    bool have_chart = false, have_unit = false;
    double unit = 1.0;
    // Points of all curves so far; it is also the index in r.a and r.b where the next point goes.
    int total = 0;
    int line_no = 0;
    std::vector<bool> explicit_modulus;
    auto fail = [&](const std::string& why) {
        res.ok = false;
        res.error = where(source_name, line_no, why);
        return res;
    };
    std::istringstream in{std::string(text)};
    std::string line;
    while (std::getline(in, line)) {
        ++line_no;
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream ls(line);
        std::string word;
        if (!(ls >> word)) continue;
        std::string extra;
        if (word == "chart") {
            if (have_chart) return fail("a second chart directive");
            double id = 0;
            // A successful read into extra means that something follows the last expected word,
            // which is refused; the other directives use the same test.
            if (!(ls >> res.chart.name >> id) || ls >> extra) return fail("chart NAME ID expected");
            // The id is read as a double so that 102.5 is seen as a whole and refused.
            if (id != std::trunc(id) || !(id > 0))
                return fail("the chart id is not a whole number");
            res.chart.id = static_cast<int64_t>(id);
            have_chart = true;
        } else if (word == "b-unit") {
            std::string u;
            if (!have_chart || have_unit || r.curves > 0) return fail("b-unit out of place");
            if (!(ls >> u) || ls >> extra) return fail("b-unit psi or MPa expected");
            if (u == "psi")
                unit = 1.0;
            else if (u == "MPa")
                unit = kMpaToPsi;
            else
                return fail("unknown unit of B: " + u);
            have_unit = true;
        } else if (word == "curve") {
            if (!have_chart || !have_unit) return fail("curve before chart and b-unit");
            if (r.curves == kChartCurves) return fail("more than 10 curves");
            double t = 0, e = 0;
            if (!(ls >> t)) return fail("curve T [E] expected");
            const bool given = static_cast<bool>(ls >> e);
            if (given && ls >> extra) return fail("curve T [E] expected");
            if (!std::isfinite(t)) return fail("the curve temperature is not a number");
            if (given && !finite_positive(e)) return fail("the modulus is not a positive number");
            // Checked when the next curve begins; the last curve gets the same check after the
            // loop.
            if (r.curves > 0 && r.points[static_cast<std::size_t>(r.curves - 1)] == 0)
                return fail("the previous curve has no points");
            // Written as a negated comparison, so an equal temperature is refused as well.
            if (r.curves > 0 && !(t > r.temperature[static_cast<std::size_t>(r.curves - 1)]))
                return fail("curve temperatures must rise");
            r.temperature[static_cast<std::size_t>(r.curves)] = static_cast<float>(t);
            // Without E this stores 0 for now, and the first point of the curve replaces it.
            r.modulus[static_cast<std::size_t>(r.curves)] = static_cast<float>(e);
            explicit_modulus.push_back(given);
            ++r.curves;
        } else {
            if (r.curves == 0) return fail("a point before the first curve");
            double a = 0, b = 0;
            // The first number is already consumed as word, so the line is read again from its
            // start. A misspelled directive also ends up in this branch and is refused.
            std::istringstream ps(line);
            if (!(ps >> a >> b) || ps >> extra) return fail("a point is two numbers: A B");
            // Converted before the checks, so the stored B and the modulus derived from it are in
            // psi.
            b *= unit;
            if (!finite_positive(a) || !finite_positive(b))
                return fail("A and B must be positive numbers");
            if (total == kChartPoints) return fail("more than 120 points");
            const std::size_t c = static_cast<std::size_t>(r.curves - 1);
            if (r.points[c] > 0) {
                // The current curve's points are the latest in the arrays, so total - 1 is its
                // previous point.
                const std::size_t prev = static_cast<std::size_t>(total - 1);
                // Compared as floats, the way they are stored: two values of A that round to the
                // same float count as equal and are refused.
                if (!(static_cast<float>(a) > r.a[prev])) return fail("A must rise along a curve");
                if (static_cast<float>(b) < r.b[prev]) return fail("B must not fall along a curve");
            }
            r.a[static_cast<std::size_t>(total)] = static_cast<float>(a);
            r.b[static_cast<std::size_t>(total)] = static_cast<float>(b);
            // Only the first point sets the modulus, so this must run before the count is raised.
            // A = 0.0001 and B = 1450 psi give 2 x 1450 / 0.0001 = 29,000,000 psi, stored as 29.
            if (r.points[c] == 0 && !explicit_modulus[c])
                r.modulus[c] = static_cast<float>(2.0 * b / a / 1e6);
            ++r.points[c];
            ++total;
        }
    }
    // Errors about the source as a whole are reported one line past its end.
    ++line_no;
    if (!have_chart) return fail("no chart directive");
    if (r.curves == 0) return fail("no curves");
    if (r.points[static_cast<std::size_t>(r.curves - 1)] == 0)
        return fail("the last curve has no points");
    // The lower end: the smallest first-point B.
    int first = 0;
    float lower = r.b[0];
    // The variable first steps through the start index of each curve: with 5 and 7 points it is 0,
    // then 5. Every curve has a point by now, so each start is a real point.
    for (int k = 0; k < r.curves; ++k) {
        lower = std::min(lower, r.b[static_cast<std::size_t>(first)]);
        first += r.points[static_cast<std::size_t>(k)];
    }
    r.lower_b = lower;
    res.ok = true;
    return res;
}

ChartFileResult build_chart_file(const std::vector<ChartSource>& charts) {
    ChartFileResult res;
    std::vector<ChartRecord> records(kChartRecords);
    // Chart names by record, with an empty string for a free record. A parsed name is a word read
    // from the source and so is not empty.
    std::vector<std::string> owner(kChartRecords);
    for (const ChartSource& c : charts) {
        // Splits the id into family and curve: 102 gives 1 and 2. A result of 0 means that the id
        // has no record.
        const int n = chart_record_number(c.id / 100, c.id % 100);
        if (n == 0) {
            res.error = "chart " + c.name + ": id " + std::to_string(c.id) + " has no record";
            return res;
        }
        if (!owner[static_cast<std::size_t>(n - 1)].empty()) {
            res.error = "charts " + owner[static_cast<std::size_t>(n - 1)] + " and " + c.name +
                        " share record " + std::to_string(n);
            return res;
        }
        owner[static_cast<std::size_t>(n - 1)] = c.name;
        records[static_cast<std::size_t>(n - 1)] = c.record;
    }
    // Records without a chart are packed too, which keeps every chart at the position of its
    // record number.
    for (const ChartRecord& r : records) {
        const std::vector<unsigned char> b = pack_chart_record(r);
        res.bytes.insert(res.bytes.end(), b.begin(), b.end());
    }
    res.ok = true;
    return res;
}

}  // namespace hx
