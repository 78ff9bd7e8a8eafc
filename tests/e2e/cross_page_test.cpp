// The same quantity, the same number on every page: every sample job of
// examples/ runs through the command-line host and its report is read page
// by page, by the pages' captions.
//   - The MAWP summary's design MAWP of a flange equals the "MAWP at t" of
//     that flange's own page; the MAWP of an opening judged by the VIII-2 4.5
//     method equals the "Pmax = min(Pmax1, Pmax2)" of its nozzle's page.
//   - The MDMT ratio page's tr and tn of a part equal its own page: tn the
//     "Nominal thickness, tnom" of a shell or head page, tr the "Required
//     thickness, trn" of a nozzle's reinforcement page.
//   - A tubesheet takes the bolt load and the moments of the flanges at its
//     own end: its UHX-8 W* and its UG-34 untubed-segment W are a bolt load
//     (Wm1 or W) of a flange page of that end, its TEMA moments Mt, Ms and the
//     extension's M* are moments (Mo or Mg) of a flange page of that end;
//     where a tubesheet extension acting as a flange is printed at that end,
//     they are the extension's moment M = W hG printed on its page.
// Numbers are compared to the precision they are printed with: equal when
// printed with the same digits, else within half a unit of the last printed
// digit of each. A mismatch that is known and not yet
// mended is declared in `kKnownMismatches` with its reason; a declared one
// that no longer occurs fails too, so the list stays true.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/engine_library.h"
#include "e2e/report_text.h"
#include "e2e/run_program.h"

namespace hxtest {
namespace {

// A number as printed, with the precision it carries.
struct Printed {
    double value = std::nan("");
    double half_digit = 0;  // half a unit of the last printed digit
    std::string unit;
    bool ok() const { return !std::isnan(value); }
};

// The number that starts at or after `from` in `line` (the first digit or
// sign), and the unit word after it.
Printed printed_at(const std::string& line, std::size_t from) {
    Printed p;
    std::size_t at = line.find_first_of("-0123456789", from);
    while (at != std::string::npos && line[at] == '-' &&
           (at + 1 >= line.size() || !std::isdigit(static_cast<unsigned char>(line[at + 1]))))
        at = line.find_first_of("-0123456789", at + 1);
    if (at == std::string::npos) return p;
    std::size_t end = at + 1;
    while (end < line.size() &&
           (std::isdigit(static_cast<unsigned char>(line[end])) || line[end] == '.'))
        ++end;
    const std::string text = line.substr(at, end - at);
    p.value = std::stod(text);
    const std::size_t dot = text.find('.');
    const int decimals = dot == std::string::npos ? 0 : static_cast<int>(text.size() - dot - 1);
    p.half_digit = 0.5 * std::pow(10.0, -decimals);
    std::istringstream rest(line.substr(end));
    rest >> p.unit;
    return p;
}

// The number after `caption` on the line (not ok when the caption is not
// on it).
Printed printed_after(const std::string& line, const std::string& caption) {
    const std::size_t c = line.find(caption);
    if (c == std::string::npos) return {};
    return printed_at(line, c + caption.size());
}

// Pressures in N/mm2 from the report's pressure units (the summary prints
// bar where a page prints N/mm2).
double in_common_unit(double v, const std::string& unit) {
    if (unit == "bar") return 0.1 * v;
    if (unit == "kPa") return 0.001 * v;
    if (unit == "MPa") return v;
    return v;
}

// Two prints of one value: equal when printed alike, else within the sum of
// their half digits.
bool same_number(const Printed& a, const Printed& b) {
    const double va = in_common_unit(a.value, a.unit), vb = in_common_unit(b.value, b.unit);
    if (a.half_digit == b.half_digit && in_common_unit(1, a.unit) == in_common_unit(1, b.unit))
        return std::abs(va - vb) <= 1e-9 * std::max(1.0, std::abs(va));
    const double tol = in_common_unit(a.half_digit, a.unit) + in_common_unit(b.half_digit, b.unit);
    return std::abs(va - vb) <= tol * (1 + 1e-9);
}

std::string trimmed(const std::string& s) {
    const std::size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// The MAWP summary: per part name its design MAWPs, with the pressure unit
// of the column.
std::multimap<std::string, Printed> mawp_summary(const std::vector<std::string>& lines) {
    std::multimap<std::string, Printed> rows;
    bool inside = false;
    std::string unit;
    for (const std::string& l : lines) {
        if (l.find("(MAWP) SUMMARY") != std::string::npos) {
            inside = true;
            continue;
        }
        if (!inside) continue;
        if (l.starts_with(" * governs")) {
            inside = false;
            continue;
        }
        if (l.size() < 27 || l.starts_with(" Part ") || l.find("------") != std::string::npos)
            continue;
        const std::string name = trimmed(l.substr(0, 26));
        std::vector<std::string> words;
        std::istringstream in(l.substr(26));
        for (std::string w; in >> w;) words.push_back(w);
        if (name.empty()) {  // the units line: T, S, MAWP, T, S, MAWP
            if (words.size() == 6) unit = words[2];
            continue;
        }
        if (!words.empty() && words[0].size() == 1 &&
            std::isalpha(static_cast<unsigned char>(words[0][0])))
            words.erase(words.begin());
        if (words.size() < 3) continue;
        Printed p = printed_at(words[2], 0);
        if (!p.ok() || words[2] == "N/A") continue;
        p.unit = unit;
        rows.emplace(name, p);
    }
    return rows;
}

// The report's lines under the part they belong to. A page names its part
// on its first line (the name alone, or followed by the code's title); a
// line that starts with a part name of the summary or of a flange page does
// too, since several forms share one page. A page whose first line is no
// name belongs to no part.
struct PartLine {
    std::string part;
    std::string line;
};

std::vector<PartLine> lines_by_part(const std::vector<std::string>& lines,
                                    const std::set<std::string>& names) {
    std::vector<PartLine> out;
    std::string part;
    bool first_of_page = false;
    for (const std::string& l : lines) {
        if (l.find("Page Break") != std::string::npos ||
            l.find("Component Break") != std::string::npos || l.starts_with("[Section")) {
            part.clear();
            first_of_page = true;
            out.push_back({part, l});
            continue;
        }
        const std::string head = trimmed(l.substr(0, std::min<std::size_t>(l.size(), 26)));
        const std::string rest = l.size() > 26 ? trimmed(l.substr(26)) : "";
        const bool titled = rest.empty() || rest.starts_with("ASME Section");
        if (titled && names.count(head))
            part = head;
        else if (first_of_page && !trimmed(l).empty())
            part = titled ? head : "";
        if (!trimmed(l).empty()) first_of_page = false;
        out.push_back({part, l});
    }
    return out;
}

// The tubesheet end ("Front" or "Rear") the lines of the tubesheet section
// belong to: the last "Front Tubesheet" / "Rear Tubesheet" named on a line.
std::vector<std::pair<std::string, std::string>> tubesheet_lines(
    const std::vector<std::string>& lines) {
    std::vector<std::pair<std::string, std::string>> out;
    bool inside = false;
    std::string end;
    for (const std::string& l : lines) {
        if (l.starts_with("[Section Start]")) inside = l.find("DetTubesheets") != std::string::npos;
        if (!inside) continue;
        if (l.find("Front Tubesheet") != std::string::npos) end = "Front";
        if (l.find("Rear Tubesheet") != std::string::npos) end = "Rear";
        if (!end.empty()) out.emplace_back(end, l);
    }
    return out;
}

// A mismatch found: sample, what, and the two numbers.
std::vector<std::string> mismatches_of(const std::string& sample,
                                       const std::vector<std::string>& lines) {
    std::vector<std::string> found;
    auto report = [&](const std::string& what) { found.push_back(sample + ": " + what); };

    const std::multimap<std::string, Printed> summary = mawp_summary(lines);
    std::set<std::string> names;
    for (const auto& [n, v] : summary) names.insert(n);
    // A flange page names its flange on the line above its form title.
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (lines[i].find("BOLTED FLANGE") != std::string::npos)
            names.insert(trimmed(lines[i - 1]));
    const std::vector<PartLine> by_part = lines_by_part(lines, names);

    // Flange values by part. The pages of a tubesheet extension acting as a
    // flange name no part: they belong to the flange printed before them.
    struct FlangeValues {
        std::vector<Printed> loads, moments;
        Printed extension_moment;  // M = W hG of the extension page
    };
    std::map<std::string, FlangeValues> flanges;
    std::string last_part;
    for (const PartLine& pl : by_part) {
        if (pl.part.empty()) {
            if (last_part.empty()) continue;
            FlangeValues& f = flanges[last_part];
            if (const Printed p = printed_after(pl.line, "Moment, M = W*hG ........."); p.ok())
                f.extension_moment = p;
            continue;
        }
        last_part = pl.part;
        const std::string& l = pl.line;
        // MAWP at t against the summary.
        if (const Printed p = printed_after(l, "MAWP at t ........"); p.ok()) {
            const auto range = summary.equal_range(pl.part);
            if (range.first == range.second)
                report(pl.part + " page MAWP at t " + std::to_string(p.value) +
                       " has no summary row");
            for (auto it = range.first; it != range.second; ++it)
                if (!same_number(it->second, p))
                    report(pl.part + " MAWP: summary " + std::to_string(it->second.value) + " " +
                           it->second.unit + ", page " + std::to_string(p.value) + " " + p.unit);
        }
        // The VIII-2 4.5 maximum pressure of an opening against the summary.
        if (const Printed p = printed_after(l, "Pmax = min(Pmax1, Pmax2) ...."); p.ok()) {
            const std::string row = "Opening, " + pl.part;
            const auto range = summary.equal_range(row);
            for (auto it = range.first; it != range.second; ++it)
                if (!same_number(it->second, p))
                    report(row + " MAWP: summary " + std::to_string(it->second.value) + ", page " +
                           std::to_string(p.value));
        }
        if (const Printed p = printed_after(l, "Wm1 = HP+H"); p.ok())
            flanges[pl.part].loads.push_back(p);
        if (const Printed p = printed_after(l, "W = 0.5*(AM+AB)*SA"); p.ok())
            flanges[pl.part].loads.push_back(p);
        if (l.starts_with(" Mo ......"))
            if (const Printed p = printed_after(l, "Mo ......"); p.ok())
                flanges[pl.part].moments.push_back(p);
        if (l.starts_with(" Mg ......"))
            if (const Printed p = printed_after(l, "Mg ......"); p.ok())
                flanges[pl.part].moments.push_back(p);
    }

    // The tubesheet pages against the flanges of their end.
    for (const auto& [end, l] : tubesheet_lines(lines)) {
        std::vector<Printed> loads, moments, extension;
        for (const auto& [name, v] : flanges) {
            if (name.find(end) == std::string::npos) continue;
            loads.insert(loads.end(), v.loads.begin(), v.loads.end());
            moments.insert(moments.end(), v.moments.begin(), v.moments.end());
            if (v.extension_moment.ok()) extension.push_back(v.extension_moment);
        }
        if (loads.empty() && moments.empty()) continue;  // no flange page at this end
        auto check = [&](const std::string& caption, const std::vector<Printed>& of,
                         const std::string& kind) {
            const Printed p = printed_after(l, caption);
            if (!p.ok()) return;
            const bool one = std::any_of(of.begin(), of.end(),
                                         [&](const Printed& f) { return same_number(f, p); });
            if (!one)
                report(end + " tubesheet " + trimmed(caption) + " " + std::to_string(p.value) +
                       " is no " + kind + " of a " + end + " flange page");
        };
        check("Bolt load, W* (UHX-8) ..", loads, "bolt load");
        check("Bolt load, W ...............", loads, "bolt load");
        const std::vector<Printed>& tubesheet_moments = extension.empty() ? moments : extension;
        const std::string moment_kind = extension.empty() ? "moment" : "extension moment";
        check("Flange moment on the tube side Mt ....", tubesheet_moments, moment_kind);
        check("Flange moment on the shell side Ms ...", tubesheet_moments, moment_kind);
        check("Flange moment on the extension M* ....", tubesheet_moments, moment_kind);
    }

    // The MDMT ratio page against the parts' own pages.
    std::map<std::string, std::pair<Printed, Printed>> ratio;  // part -> (tr, tn)
    bool in_ratio = false;
    for (const std::string& l : lines) {
        if (l.find("MDMT REDUCTION RATIOS") != std::string::npos)
            in_ratio = true;
        else if (l.find("Page Break") != std::string::npos ||
                 l.find("VERDICT") != std::string::npos)
            in_ratio = false;
        if (!in_ratio || l.size() < 27 || l.starts_with(" Part ")) continue;
        const std::string name = trimmed(l.substr(0, 26));
        std::vector<std::string> w;
        std::istringstream in(l.substr(26));
        for (std::string s; in >> s;) w.push_back(s);
        if (name.empty() || w.size() < 5 || w[1] == "-") continue;
        ratio[name] = {printed_at(w[1], 0), printed_at(w[3], 0)};
    }
    // tn of the ratio is the nominal thickness of a plain cylinder and the
    // nominal thickness less the undertolerance of any other part (a pipe's
    // mill undertolerance carries no pressure): either, as the page prints
    // both.
    double tol = 0;
    std::string tol_part;
    for (const PartLine& pl : by_part) {
        const auto r = ratio.find(pl.part);
        if (r == ratio.end()) continue;
        if (tol_part != pl.part) tol = 0, tol_part = pl.part;
        if (const Printed p = printed_after(pl.line, "Undertolerance, tol ...."); p.ok())
            tol = p.value;
        if (const Printed p = printed_after(pl.line, "Nominal thickness, tnom ..."); p.ok()) {
            Printed net = p;
            net.value = p.value - tol;
            net.half_digit = p.half_digit + 0.00005;
            const bool net_equal = tol > 0 && same_number(r->second.second, net);
            if (!net_equal && !same_number(r->second.second, p))
                report(pl.part + " tn: MDMT ratio page " + std::to_string(r->second.second.value) +
                       ", own page tnom " + std::to_string(p.value) + " less tol " +
                       std::to_string(tol));
        }
        if (const Printed p = printed_after(pl.line, "Required thickness, trn ...."); p.ok())
            if (!same_number(r->second.first, p))
                report(pl.part + " tr: MDMT ratio page " + std::to_string(r->second.first.value) +
                       ", own page " + std::to_string(p.value));
    }
    // A tube length that a page names is one number wherever it is named:
    // the length between the tubesheets' inner faces, L, of the TEMA pages
    // and of the UHX-14 Xa, and the overall tube length of the TEMA pages
    // and the tubes' design length.
    const std::vector<std::pair<std::string, std::string>> length_names = {
        {"Tube length between inner faces L ....", "L between inner faces"},
        {"Shell Ds, tube length L (Xa) .........", "L between inner faces"},
        {"Tube length, overall ...........", "overall tube length"},
    };
    std::map<std::string, Printed> first_length;
    for (const PartLine& pl : by_part) {
        std::vector<std::pair<std::string, Printed>> here;
        for (const auto& [caption, name] : length_names) {
            Printed p = printed_after(pl.line, caption);
            // The Xa line gives Ds first, then L.
            if (p.ok() && caption.starts_with("Shell Ds")) {
                const std::size_t c = pl.line.find(caption) + caption.size();
                const std::size_t unit_end = pl.line.find(p.unit, c) + p.unit.size();
                p = printed_at(pl.line, unit_end);
            }
            if (p.ok()) here.emplace_back(name, p);
        }
        if (pl.part == "Tubes")
            if (const Printed p = printed_after(pl.line, "Design length, L ......"); p.ok())
                here.emplace_back("overall tube length", p);
        for (const auto& [name, p] : here) {
            const auto [it, fresh] = first_length.emplace(name, p);
            if (!fresh && !same_number(it->second, p))
                report("tube length " + name + ": " + std::to_string(it->second.value) + " and " +
                       std::to_string(p.value));
        }
    }
    return found;
}

// Mismatches known and not yet mended, each with its reason: none today.
const std::vector<std::string> kKnownMismatches = {};

class CrossPage : public ::testing::TestWithParam<std::string> {};

TEST_P(CrossPage, SameQuantitySameNumberOnEveryPage) {
    use_private_settings_home();
    const std::string name = GetParam();
    TempFolder dir;
    run_sample(dir, name);
    const std::vector<std::string> lines = lines_of(read_file(dir.file(name + ".KMX")));
    ASSERT_FALSE(lines.empty());
    ASSERT_FALSE(mawp_summary(lines).empty()) << "no MAWP summary read";
    const std::vector<std::string> found = mismatches_of(name, lines);
    for (const std::string& m : found) {
        const bool known = std::any_of(kKnownMismatches.begin(), kKnownMismatches.end(),
                                       [&](const std::string& k) { return m.starts_with(k); });
        EXPECT_TRUE(known) << m;
    }
    for (const std::string& k : kKnownMismatches) {
        if (!k.starts_with(name + ": ")) continue;
        const bool still = std::any_of(found.begin(), found.end(),
                                       [&](const std::string& m) { return m.starts_with(k); });
        EXPECT_TRUE(still) << "declared but no longer found (take it off the list): " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, CrossPage, ::testing::ValuesIn(sample_job_names()), test_name_of);

}  // namespace
}  // namespace hxtest
