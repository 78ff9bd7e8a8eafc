// One record of the external-pressure chart file B_EXPCHR: the material
// chart of ASME Section II Part D, Subpart 3 (factor B against factor A on
// one curve per temperature), 1088 little-endian bytes, field by field:
//    0- 479  120 reals  factor A of every point, curve 1 first
//  480- 959  120 reals  factor B of the same points, psi
//  960- 999   10 reals  temperature of each curve, F, ascending
// 1000-1039   10 reals  modulus of elasticity of each curve, 10^6 psi
// 1040-1043   integer   number of curves (0: the record holds no chart)
// 1044-1083   10 ints   number of points of each curve
// 1084-1087   real      B (psi) at the lower end of the curves
// Records by chart id (family x 100 + curve): family 1 curves 1-10 are
// records 1-10, family 2 curves 1-10 records 11-20, family 3 curves 1-50
// records 21-70, families 4, 5 and 6 curves 1-5 records 71-75, 76-80 and
// 81-85.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "util/binary_record.h"

namespace hx {

inline constexpr int kChartRecordBytes = 1088;
inline constexpr int kChartPoints = 120;
inline constexpr int kChartCurves = 10;
inline constexpr int kChartRecords = 85;

struct ChartRecord {
    std::array<float, kChartPoints> a{};
    std::array<float, kChartPoints> b{};
    std::array<float, kChartCurves> temperature{};
    std::array<float, kChartCurves> modulus{};
    int32_t curves = 0;
    std::array<int32_t, kChartCurves> points{};
    float lower_b = 0;
};

// The record number of chart (family, curve), 0 when it has none.
inline int chart_record_number(int64_t family, int64_t curve) {
    struct Range {
        int64_t curves, first;
    };
    constexpr Range kFamily[6] = {{10, 1}, {10, 11}, {50, 21}, {5, 71}, {5, 76}, {5, 81}};
    if (family < 1 || family > 6) return 0;
    const Range& r = kFamily[family - 1];
    if (curve < 1 || curve > r.curves) return 0;
    return static_cast<int>(r.first + curve - 1);
}

inline std::vector<unsigned char> pack_chart_record(const ChartRecord& r) {
    ByteWriter w;
    for (float v : r.a) w.f32(v);
    for (float v : r.b) w.f32(v);
    for (float v : r.temperature) w.f32(v);
    for (float v : r.modulus) w.f32(v);
    w.i32(r.curves);
    for (int32_t v : r.points) w.i32(v);
    w.f32(r.lower_b);
    return w.bytes();
}

// False when fewer than 1088 bytes are given. The counts are taken as read;
// `chart_record_sane` says whether they can be trusted.
inline bool unpack_chart_record(const unsigned char* data, std::size_t size, ChartRecord& r) {
    if (size < static_cast<std::size_t>(kChartRecordBytes)) return false;
    ByteReader in(data, size);
    for (float& v : r.a) in.f32(v);
    for (float& v : r.b) in.f32(v);
    for (float& v : r.temperature) in.f32(v);
    for (float& v : r.modulus) in.f32(v);
    in.i32(r.curves);
    for (int32_t& v : r.points) in.i32(v);
    in.f32(r.lower_b);
    return in.ok();
}

// A record whose counts stay within the record: 0..10 curves, each with at
// least one point, all points within the 120 places.
inline bool chart_record_sane(const ChartRecord& r) {
    if (r.curves < 0 || r.curves > kChartCurves) return false;
    int64_t total = 0;
    for (int k = 0; k < r.curves; ++k) {
        if (r.points[static_cast<std::size_t>(k)] < 1) return false;
        total += r.points[static_cast<std::size_t>(k)];
    }
    return total <= kChartPoints;
}

}  // namespace hx
