// uhx_curves: prints the curve tables of the fixed-tubesheet coefficients
// (VIII-1 UHX-13: Za, Zd, Zv, Zm, Zw over Xa = 1..20, the chart value C(Xa, b)
// of the load parameter Q3, the radial distributions and their extremes) by
// their indices, so that the engine's Kelvin-function coefficients can be
// read against the published charts. No design run calls it.
#include <iostream>

#include "parts/tubesheets/uhx_curve_tables.h"

int main(int argc, char** argv) {
    if (argc > 1) {
        std::cerr << "usage: " << argv[0]
                  << "\n  prints the UHX-13 curve tables (Xa = 1..20, Q3 = -0.8..0.8) to standard"
                     " output\n";
        return 2;
    }
    const auto tables = hx::B_UHX_CURVE_TABLES();
    hx::write_uhx_curve_tables(*tables, std::cout);
    std::cout.flush();
    return std::cout ? 0 : 1;
}
