// Curve tables of the fixed-tubesheet coefficients (VIII-1 UHX-13): Za,
// Zd, Zv, Zm, Zw over Xa = 1..20, the chart value C(Xa, b) of the load
// parameter Q3 = -0.8..0.8, the radial distributions Zw(x), Qm(x), Qv(x)
// and the shear term a(x) over 50 points, and their extremes. A tool run on
// request (no design run calls it); effective Poisson ratio 0.4.
#pragma once

#include <array>
#include <memory>
#include <ostream>

namespace hx {

// The chart value C(a, b) with row key a = Xa and column key b; above
// Xa = 13 the straight lines -(s a + c) in b. Negative a or b are read as
// 0 and written back so.
float B_UHX_TABLE_ROW(float& a, float& b);

struct UhxCurveTables {
    static constexpr int kXa = 20, kQ3 = 17, kPoints = 50;
    static constexpr std::array<float, kQ3> q3 = {-0.8f, -0.7f, -0.6f, -0.5f, -0.4f, -0.3f,
                                                  -0.2f, -0.1f, 0.0f,  0.1f,  0.2f,  0.3f,
                                                  0.4f,  0.5f,  0.6f,  0.7f,  0.8f};
    template <int N>
    using Row = std::array<float, N>;
    // 1. By Xa (index m = Xa - 1).
    Row<kXa> zv{}, zm{}, zv_over_zm{}, zw{}, zd{};
    // 2. By (Xa, Q3): [m][j].
    std::array<Row<kQ3>, kXa> q3_value{}, zv_zm_q3{}, b{}, chart{}, p{};
    // 3. By (point, Xa): [i][m]; F1 = Zw(x), F2 = Qm(x), F3 = Qv(x), F4 = a(x).
    std::array<Row<kXa>, kPoints> x{}, f1{}, f2{}, f3{}, f4{};
    // 4. F4 by (point, Xa, Q3): [i][m][j], the same value for every Q3; read
    // by Xa it is the twenty tables of 50 points by 17 values of Q3.
    std::array<std::array<Row<kQ3>, kXa>, kPoints> f4_by_q3{};
    // 5. Over the points of F4 by (Xa, Q3) [m][j].
    struct Extremes {
        std::array<Row<kQ3>, kXa> last{}, min{}, max{}, i_min{}, i_max{}, x_min{}, x_max{};
        std::array<Row<kQ3>, kXa> smaller{}, larger{}, difference{}, mark{};
    } f4_extremes;
    // 6. Over the points by Xa, for F1, F2 and F4.
    struct Summary {
        Row<kXa> last{}, min{}, max{}, i_min{}, i_max{}, x_min{}, x_max{};
    };
    std::array<Summary, 3> summary{};  // F1, F2, F4
    // 7. The archive of each of the two passes: copies of eight (Xa, Q3)
    // tables (both passes give the same values).
    struct Archive {
        std::array<Row<kQ3>, kXa> max{}, min{}, i_max{}, i_min{}, x_max{}, x_min{}, p{}, last{};
    };
    std::array<Archive, 2> archive{};
};

// Fills every table (a second call gives the same values).
std::unique_ptr<UhxCurveTables> B_UHX_CURVE_TABLES();

// The tables as text, one table after the other, each line a row.
void write_uhx_curve_tables(const UhxCurveTables& t, std::ostream& out);

}  // namespace hx
