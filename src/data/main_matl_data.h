// MAIN_MATL_DATA: the material data of the main pressure parts at their
// design temperatures, gathered once per calculation section by
// B_MAIN_MATL_DATA and read by the shell, head, tubesheet and support
// calculations. Records are arrays of 4-byte words numbered from 1; the
// material code and category are 8-byte integers over two words, read and
// written through the typed helpers.
#pragma once

#include <cstdint>
#include <cstring>

#include "data/cells.h"

namespace hx {

template <int N>
struct MatlWords {
    Cells<float, N> w;
    float& operator()(long long n) { return w(n); }
    float operator()(long long n) const { return w(n); }
    // An 8-byte integer in words n and n + 1.
    void set_i64(int n, int64_t v) {
        (void)w(n + 1);  // both words lie in the record
        std::memcpy(&w(n), &v, sizeof v);
    }
    int64_t get_i64(int n) const {
        (void)w(n + 1);
        int64_t v = 0;
        std::memcpy(&v, &w(n), sizeof v);
        return v;
    }
};

// Component material record (cylinders, kettle reducer, tubes, nozzles,
// tubesheets): 4 allowable stress, 11 yield strength, 14 modulus of
// elasticity (full value), 16 Poisson's ratio, 18 time-dependent temperature
// of the table notes, 19-20 material code, 21-22 material category.
using MatlRecord = MatlWords<55>;
// Head record (heads and covers 5, 6, 7): 11 allowable stress, 18 yield
// strength, 21 modulus (full value), 26-27 material code, 28-29 category,
// 56 and 57 the crown and knuckle radius of a formed head (less the
// corrosion), 58 the dish radius of the dish-only floating-head cover (6).
using HeadMatlRecord = MatlWords<58>;
// Body-flange record (flanges 17-23): 1 / 3 allowable at T1 / T2, 8 / 7
// yield at T1 / T2, 11 / 12 modulus at T1 / T2 (10^6 units), 53, 57, 59
// gasket thickness, m and y, 60 partner material, 62 / 63 partner allowable
// at T1 / T2, 65 / 64 partner yield at T1 / T2, 72 design temperature T1.
using FlangeMatlRecord = MatlWords<82>;

struct MAIN_MATL_DATA {
    MatlRecord cylinder[5];     // components 1, 2, 3, 4, 127 in this order
    MatlRecord kettle_reducer;  // component 126
    MatlRecord tubes;           // component 38
    MatlRecord nozzle[10];      // components 61..70
    HeadMatlRecord head[3];     // components 5, 6, 7
    // Tubesheets 11 and 12: the yield strength in word 11, as in the
    // component record.
    MatlRecord tubesheet[2];
    FlangeMatlRecord flange[7];  // components 17..23
};

}  // namespace hx
