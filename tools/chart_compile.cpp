// chart_compile OUTPUT SOURCE...: compiles the readable chart sources of
// data/charts/ into the external-pressure chart file B_EXPCHR.
#include <iostream>
#include <string>
#include <vector>

#include "chart_source.h"
#include "tool_files.h"

// Parses all the sources and builds the whole file in memory before writing, so a refused chart
// leaves the output as it was. Bad usage exits with 2, every other failure with 1.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: chart_compile OUTPUT SOURCE...\n";
        return 2;
    }
    std::vector<hx::ChartSource> charts;
    // The output comes first on the command line, so the sources start at argv[2].
    for (int i = 2; i < argc; ++i) {
        std::string text;
        if (!hx::read_text_file(argv[i], text)) {
            std::cerr << argv[i] << ": cannot be read\n";
            return 1;
        }
        hx::ChartSourceResult r = hx::parse_chart_source(text, argv[i]);
        if (!r.ok) {
            std::cerr << r.error << "\n";
            return 1;
        }
        charts.push_back(std::move(r.chart));
    }
    const hx::ChartFileResult f = hx::build_chart_file(charts);
    if (!f.ok) {
        std::cerr << f.error << "\n";
        return 1;
    }
    if (!hx::write_file_in_place("chart_compile", argv[1], f.bytes)) return 1;
    return 0;
}
