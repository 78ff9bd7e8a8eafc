// The weight debug listing "CEGR.TMP": what each weighed part contributed to
// the total weight and to its moment about the front face, with the running
// sums, so that a centre of gravity can be followed part by part.
#include <array>
#include <cstdio>
#include <fstream>
#include <span>
#include <string>

#include "data/access.h"
#include "parts/assembly/weights.h"
#include "util/line_format.h"
#include "util/vocabulary.h"

namespace hx {

namespace {

std::string real(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%14.4f", static_cast<double>(v));
    return buf;
}

std::string part_name(int64_t i) {
    std::array<char, 80> line{};
    PUT_LINE_1(0, "5", std::span<char>(line), {{"W01L24", BVOC_ENTRY(6, static_cast<int>(i))}});
    return std::string(line.data(), 24);
}

}  // namespace

bool write_weight_listing(const VesselWeights& v, float centre, float full_weight) {
    // A debug file of the run: in the run's scratch folder, as the other
    // debug listings, never under a fixed name beside the job.
    std::string folder = engine().paths.scratch_folder.str();
    if (folder.empty()) return false;
    if (folder.back() != '/') folder += '/';
    std::ofstream out(folder + "CEGR.TMP", std::ios::out | std::ios::trunc);
    if (!out) return false;
    float W = 0, M = 0;
    for (int64_t i = 1; i <= 200; ++i) {
        if (v.part(i) == 0) continue;
        const float w = v.part(i), d = v.arm(i);
        W += w;
        M += w * d;
        out << ' ' << part_name(i) << '\n'
            << " ICOMP= " << i << '\n'
            << " DENS= " << real(v.density(i)) << " FWT= " << real(w) << " XLONG= " << real(d)
            << '\n'
            << " XMOM= " << real(w * d) << " SUMFWT= " << real(W) << " SUMCGS= " << real(M) << '\n';
    }
    out << " SUMFWT= " << real(v.W) << " SUMCGS= " << real(v.M) << " CGLONG= " << real(centre)
        << '\n'
        << " BUNDLE= " << real(v.bundle) << '\n'
        << " ZDIMA(123)= " << real(full_weight) << '\n';
    return static_cast<bool>(out);
}

}  // namespace hx
