// The tube layout of the sample jobs, read back from the named results of a
// whole run: the tube centres rebuilt from the rows (row height, X of the
// innermost right-hand tube, tubes in the row, tube-to-tube distance) lie
// inside the outer tube limit, outside the pass lanes and a pitch apart, and
// their number is the layout's tube count.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine_library.h"

namespace hxtest {
namespace {

// Named results of a results file: a scalar line "Name,value,0" or a list
// "Name,0,n" followed by n lines "value, ".
std::map<std::string, std::vector<double>> named_results(const std::string& text) {
    std::map<std::string, std::vector<double>> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        const auto c1 = line.find(',');
        if (c1 == std::string::npos || c1 == 0) continue;
        const auto c2 = line.find(',', c1 + 1);
        if (c2 == std::string::npos) continue;
        const std::string name = line.substr(0, c1);
        char* end = nullptr;
        const std::string a = line.substr(c1 + 1, c2 - c1 - 1), b = line.substr(c2 + 1);
        const double va = std::strtod(a.c_str(), &end);
        if (end == a.c_str()) continue;
        const long n = std::strtol(b.c_str(), &end, 10);
        if (end == b.c_str()) continue;
        if (n == 0) {
            out[name] = {va};
            continue;
        }
        std::vector<double> values;
        for (long i = 0; i < n && std::getline(in, line); ++i)
            values.push_back(std::strtod(line.c_str(), nullptr));
        out[name] = values;
    }
    return out;
}

struct Tube {
    double x, y;
};

// Tube centres of the rows: a row whose first X is 0 has a tube on the
// centre line and (K - 1)/2 on each side; any other row K/2 on each side.
std::vector<Tube> rebuild_tubes(const std::vector<double>& xs, const std::vector<double>& ys,
                                const std::vector<double>& counts, double xp) {
    std::vector<Tube> t;
    for (std::size_t r = 0; r < counts.size(); ++r) {
        const int k = static_cast<int>(counts[r]);
        if (std::fabs(xs[r]) < 1e-5) {
            t.push_back({0, ys[r]});
            for (int j = 1; j <= (k - 1) / 2; ++j) {
                t.push_back({j * xp, ys[r]});
                t.push_back({-j * xp, ys[r]});
            }
        } else {
            for (int j = 0; j < k / 2; ++j) {
                t.push_back({xs[r] + j * xp, ys[r]});
                t.push_back({-(xs[r] + j * xp), ys[r]});
            }
        }
    }
    return t;
}

class SampleLayout : public ::testing::Test {
  protected:
    EngineLibrary lib;
    HostCapture host;
    TempFolder dir;
    std::map<std::string, std::vector<double>> results;
    std::vector<Tube> tubes;

    void run(const std::string& name) {
        ASSERT_TRUE(lib.ok()) << ::dlerror();
        host.install();
        const std::string job = dir.file(name);
        copy_file(std::string(HX_SOURCE_DIR) + "/examples/" + name, job);
        const std::string path = dir.file(name + ".results");
        lib.asme(0, HX_PROGRAM_DIR, job.c_str(), "", "RUN", path.c_str());
        const std::string text = read_file(path);
        ASSERT_EQ(text.find("RunError"), std::string::npos) << text;
        results = named_results(text);
        for (const char* key :
             {"TubeLocX", "TubeLocY", "TubeNumPerRow", "TubeToTubeXDist", "TubeNumForAll"})
            ASSERT_TRUE(results.count(key)) << key;
        tubes = rebuild_tubes(results["TubeLocX"], results["TubeLocY"], results["TubeNumPerRow"],
                              results["TubeToTubeXDist"][0]);
    }

    // Every centre within rc, every tube edge clear of each lane of width
    // w around the pass-rib heights, no two centres closer than the pitch.
    void check_field(double rc, double d, double w, double pitch) {
        ASSERT_FALSE(tubes.empty());
        EXPECT_EQ(static_cast<double>(tubes.size()), results["TubeNumForAll"][0]);
        const std::vector<double> ribs =
            results.count("PassRibDist") ? results["PassRibDist"] : std::vector<double>{};
        for (const Tube& t : tubes) {
            EXPECT_LE(std::hypot(t.x, t.y), rc + 1e-3) << t.x << " " << t.y;
            for (double rib : ribs) EXPECT_GE(std::fabs(t.y - rib) - d / 2, w / 2 - 1e-3) << t.y;
        }
        double closest = 1e9;
        for (std::size_t i = 0; i < tubes.size(); ++i)
            for (std::size_t j = i + 1; j < tubes.size(); ++j)
                closest =
                    std::min(closest, std::hypot(tubes[i].x - tubes[j].x, tubes[i].y - tubes[j].y));
        EXPECT_GE(closest, pitch - 1e-3);
    }
};

// BEM, 24 in shell, 0.75 in tubes on a 0.9375 in 30 degree pitch, two
// passes, TEMA class R. OTL = 24 - 0.25 - 0.1875 (Dn 24 baffle clearance)
// = 23.5625 in, tube centres within Rc = 11.78125 - 0.375 = 11.40625 in.
// Class R lane width 0.75 in (Dn 24 to 60); the one pass lane lies on the
// centre line.
TEST_F(SampleLayout, BemTubeCentresLieInsideTheLimitOutsideTheLaneAPitchApart) {
    run("bem-fixed-us.KMT");
    ASSERT_EQ(results["PassRibDist"].size(), 1u);
    EXPECT_EQ(results["PassRibDist"][0], 0.0);
    check_field(11.40625, 0.75, 0.75, 0.9375);
    // The 25 % cut line, 12 - 0.25 x 24 = 6 in from the centre, moves to the
    // nearer row: 0.75 + 6 x 0.8118988 = 5.6214 (the next, 6.4333, is
    // farther).
    ASSERT_TRUE(results.count("BafCutDistFromCenter"));
    EXPECT_NEAR(results["BafCutDistFromCenter"][0], 0.75 + 6 * 0.8660254 * 0.9375, 1e-4);
}

// Lattice count of a symmetric two-pass field: rows at +-(h + i rp), the
// tubes of a row at o + k p on both sides (o = p/2 on alternate rows for a
// triangular pitch), centres within rc; the better of the two parities.
int two_pass_lattice(double h, double rp, double p, double offset, double rc) {
    int best = 0;
    for (int parity = 0; parity < 2; ++parity) {
        int n = 0;
        for (int i = 0; h + i * rp <= rc; ++i) {
            const double y = h + i * rp, o = i % 2 == parity ? offset : 0.0;
            for (double x = o; std::hypot(x, y) <= rc + 1e-3; x += p) n += x == 0.0 ? 2 : 4;
        }
        best = std::max(best, n);
    }
    return best;
}

// The job's tube count is required of the layout: when the full field
// holds more, the passes are trimmed to it.
//  BEM: the lattice of the test above, 522 tubes >= 192: 192.
//  BEU (SI): OTL 600 - (0.25 + 0.1875) x 25.4 = 588.8875 mm, Rc = 284.91875;
//   U-bend 3 x 19.05 = 57.15 mm widens the lane to 57.15 - 19.05 = 38.1,
//   rows at +-28.575 + i x 20.6223 (30 degrees, p = 23.8125): 480 >= 440.
//  AES (SI): the same OTL, 90 degree pitch 25.4, lane 19.05 + 19.05 = 38.1,
//   rows at +-19.05 + i x 25.4, no offset: 390 >= 260.
TEST_F(SampleLayout, TubeCountsAreTheJobsCountsOutOfLargerLatticeCounts) {
    struct Case {
        const char* job;
        double required, h, rp, p, offset, rc, d, lane;
        int lattice;
    };
    const Case cases[] = {
        {"bem-fixed-us.KMT", 192, 0.75, 0.8660254 * 0.9375, 0.9375, 0.46875, 11.40625, 0.75, 0.75,
         522},
        {"beu-utube-si.KMT", 440, 28.575, 0.8660254 * 23.8125, 23.8125, 11.90625, 284.91875, 19.05,
         38.1, 480},
        {"aes-floating-si.KMT", 260, 19.05, 25.4, 25.4, 0.0, 284.91875, 19.05, 19.05, 390},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.job);
        ASSERT_EQ(two_pass_lattice(c.h, c.rp, c.p, c.offset, c.rc), c.lattice);
        run(c.job);
        EXPECT_EQ(results["TubeNumForAll"][0], c.required);
        check_field(c.rc, c.d, c.lane, c.p);
    }
}

// The layout of a run depends on no earlier run of the process: BEM, then
// BEU, then BEM again give the same layout results.
TEST_F(SampleLayout, LayoutDoesNotDependOnAnEarlierRun) {
    const char* keys[] = {"TubeLocX",    "TubeLocY",      "TubeNumPerRow", "TubeNumForAll",
                          "TieRodLocX",  "TieRodLocY",    "PassRibDist",   "BafCutDistFromCenter",
                          "ImpProtType", "SealStripAngle"};
    run("bem-fixed-us.KMT");
    const auto first = results;
    run("beu-utube-si.KMT");
    std::filesystem::remove(dir.file("bem-fixed-us.KMT.results"));
    run("bem-fixed-us.KMT");
    for (const char* k : keys)
        EXPECT_EQ(first.count(k) ? first.at(k) : std::vector<double>{},
                  results.count(k) ? results.at(k) : std::vector<double>{})
            << k;
}

}  // namespace
}  // namespace hxtest
