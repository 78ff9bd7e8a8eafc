// Working values of the tube layout shared by its set-up, candidate search
// and finishing steps. Internal to parts/bundle.
#pragma once

#include <array>
#include <cstdint>

#include "data/layout.h"
#include "parts/bundle/tube_layout.h"

namespace hx::layout {

inline constexpr int kMaxBands = 16;
inline constexpr int kMaxRodsHalf = 13;
// A whole row holds at most this many positions (the grid's slots), so a
// half row at most half of them.
inline constexpr int kMaxHalfRow = kRowSlots / 2;

// Set-up values of one layout call.
struct Setup {
    TubeLayoutArgs* args = nullptr;
    float F = 1;  // length factor
    int Dn = 0;   // nominal shell size, in
    float Ds = 0, Rs = 0, Ro = 0, Rc = 0, d = 0, p = 0;
    int pattern = 0;                // effective pattern code
    float xp = 0, rp = 0, alt = 0;  // x pitch, row pitch, alternate-row offset
    int np = 1;                     // passes (a single pass counts as 2 with the front flag)
    int rear_class = 0;
    bool front_flag = false;
    bool utube = false;
    int Z = 0;  // arrangement code as given
    int K = 0;  // second arrangement code (component array 23 of 44)
    int B = 1;  // baffle type, held to 1..5
    int C = 1;  // cut orientation
    int ncut = 0;
    std::array<float, 4> h{};             // cut line distances from the centre
    float W = 0, e = 0;                   // lane width, small tolerance
    float lane = 0;                       // horizontal lane centre distance (LaneCentreDist)
    float Hl = 0, Hd = 0;                 // half lane offset, default vertical-lane half offset
    float U = 0;                          // U-bend diameter
    float ubend_two = 0, ubend_more = 0;  // bend diameter of 2 / more passes
    float tol = 0.051f;                   // pass-balance tolerance
    float sigma = 1;                      // band-change sign
    // Tie rods
    int rods = 0;
    float rod_d = 0, spacer = 0, rs = 0, gap = 0, Rt = 0, a0 = 0;
    int cut_class = 2, n_right = 0;
    std::array<int, 4> window{};  // k1..k4 (0 = none)
    // Limits of the tube field (tube centres)
    float Xl = 0, Yt = 0, Yb = 0;
    bool side_limited_by_window = false;
    float area0 = 0;  // free area after the limits
    // A row over the grid's capacity is reported once per layout, not once
    // per candidate.
    mutable bool row_limit_reported = false;
};

// One candidate layout.
struct Candidate {
    int type = 3;
    float Hx = 0, Hy = 0;
    int M = 1;
    bool shifted = false;  // asymmetric field
    int nrows = 0;
    std::array<float, kLayoutRows> y{}, x0{};
    std::array<int, kLayoutRows> half{};
    int nbands = 0;
    std::array<int, kMaxBands> band_first{}, band_rows{};
    std::array<float, kMaxBands> lane_y{};
    std::array<bool, kMaxBands> split{};
    int nlanes = 0;
    std::array<float, 8> cuts{};
    int nrod = 0;
    std::array<float, 24> rod_x{}, rod_y{};
    std::array<int, kMaxBands> per_pass{};
    int tubes = 0;
    float spread = 0;
    int natural = 0;  // count before trimming (baffle word 146)
};

int row_tubes(const Candidate& c, int k);
void count_candidate(Candidate& c);

// Cut lines, tie rods and pass balancing of one candidate; false when the
// window of a window tie rod misses the tie-rod circle (the search ends).
bool place_cut_lines(const Setup& s, Candidate& c);
bool place_tie_rods(const Setup& s, Candidate& c);

// A point of the tie-rod circle: found, its x and y, and its distance from
// the aimed point.
struct RodSpot {
    bool found = false;
    float x = 0, y = 0, dev = 0;
};
// The point on the tie-rod circle (right half), on a grid of quarter row
// pitches between the rows, with a height in [ylo, yhi] nearest the aimed
// point (ax, ay) whose spacer clears every tube by the gap; `relaxed` takes
// the nearest whatever its clearance.
RodSpot search_rod(const Setup& s, const Candidate& c, float ylo, float yhi, float ax, float ay,
                   bool relaxed);

void balance_passes(const Setup& s, Candidate& c, int required);
void drop_empty_rows(Candidate& c);

}  // namespace hx::layout
