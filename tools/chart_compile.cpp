// chart_compile OUTPUT SOURCE...: compiles the readable chart sources of
// data/charts/ into the external-pressure chart file B_EXPCHR.
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "chart_source.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: chart_compile OUTPUT SOURCE...\n";
        return 2;
    }
    std::vector<hx::ChartSource> charts;
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::cerr << argv[i] << ": cannot be read\n";
            return 1;
        }
        const std::string text{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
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
    std::ofstream out(argv[1], std::ios::binary);
    out.write(reinterpret_cast<const char*>(f.bytes.data()),
              static_cast<std::streamsize>(f.bytes.size()));
    if (!out) {
        std::cerr << argv[1] << ": cannot be written\n";
        return 1;
    }
    return 0;
}
