// Compiler of the external-pressure chart file B_EXPCHR from the readable
// chart sources of data/charts/ (one file per material chart).
//
// Source format: "#" starts a comment that runs to the end of the line; blank
// lines are allowed. Directives, in this order:
//     chart NAME ID        the chart's name (e.g. CS-2) and its id, family x
//                          100 + curve (CS-n = 100 + n, HA-n = 200 + n)
//     b-unit psi | MPa     the unit of factor B in the points below (MPa is
//                          converted to psi, x 145.03774)
//     curve T [E]          a new curve at temperature T (F), with its modulus
//                          E in 10^6 psi; without E the modulus is taken from
//                          the curve's first point, E = 2 B / A (the elastic
//                          line of the chart)
//     A B                  one point of the current curve
// Within a curve A rises strictly and B never falls; curve temperatures rise
// strictly; at most 10 curves and 120 points. The lower-end B of the record
// is the smallest first-point B of its curves: left of it the chart gives no
// B and the external-pressure rules use the elastic formula.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "parts/shells/chart_record.h"

namespace hx {

struct ChartSource {
    std::string name;
    int64_t id = 0;
    ChartRecord record;
};

struct ChartSourceResult {
    bool ok = false;
    ChartSource chart;
    std::string error;  // "<source>:<line>: <reason>" when not ok
};

ChartSourceResult parse_chart_source(std::string_view text, std::string_view source_name);

// The whole file: 85 records of 1088 bytes, each chart at the record of its
// id, every other record empty (no curves). Refused: an id without a record,
// two charts for one record.
struct ChartFileResult {
    bool ok = false;
    std::vector<unsigned char> bytes;
    std::string error;
};
ChartFileResult build_chart_file(const std::vector<ChartSource>& charts);

}  // namespace hx
