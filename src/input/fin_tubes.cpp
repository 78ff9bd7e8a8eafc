// Root diameter and wall under the fins of integrally finned tubes.
#include "input/fin_tubes.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "data/access.h"
#include "data/component_arrays.h"
#include "input/assign_common.h"
#include "run/messages.h"

namespace hx {
namespace {

// The bands allow for rounding, because B_FIN_TUBE_DATA passes od / u and t / u, which in float
// need not give the nominal size back exactly.
struct Bounds {
    float low, high;  // a value matches when it lies strictly between them
};

// The class (1-based) of a value among bounds, or 0.
template <std::size_t N>
int class_of(float v, const std::array<Bounds, N>& bounds) {
    // The bands of each table do not overlap, so at most one can match and their order only sets
    // the class number. A value in a gap between two bands gives 0.
    for (std::size_t i = 0; i < N; ++i)
        if (v > bounds[i].low && v < bounds[i].high) return static_cast<int>(i) + 1;
    return 0;
}

// Low-fin geometry tables (inches): OD classes 5/8, 3/4, 7/8, 1 and wall
// classes with their nominal walls.
constexpr std::array<Bounds, 4> kGeometryOd = {
    {{0.615f, 0.635f}, {0.74f, 0.76f}, {0.865f, 0.885f}, {0.90f, 1.01f}}};
constexpr std::array<Bounds, 6> kGeometryWall = {{{0.027f, 0.029f},
                                                  {0.034f, 0.036f},
                                                  {0.041f, 0.043f},
                                                  {0.048f, 0.050f},
                                                  {0.064f, 0.066f},
                                                  {0.082f, 0.084f}}};
// Runs parallel to kGeometryWall: wall class w reads entry w - 1, so an entered wall of 0.0345 is
// class 2 and counts as 0.035.
constexpr std::array<float, 6> kGeometryNominalWall = {0.028f, 0.035f, 0.042f,
                                                       0.049f, 0.065f, 0.083f};
// LOWFIN_ROOT_DIAMETERS by fins per inch (26, 28, 30, 36) and OD class.
constexpr std::array<float, 4> kLowfinFins = {26, 28, 30, 36};
// Rows follow kLowfinFins and columns the OD classes of kGeometryOd. A 3/4 in tube with 28 fins
// reads row 1, column 1, which is 0.680.
constexpr std::array<std::array<float, 4>, 4> kLowfinRoot = {{{0.527f, 0.652f, 0.777f, 0.902f},
                                                              {0.555f, 0.680f, 0.805f, 0.930f},
                                                              {0.561f, 0.686f, 0.811f, 0.936f},
                                                              {0.573f, 0.698f, 0.823f, 0.948f}}};
// Wall classes valid for each OD class: first and last.
constexpr std::array<std::array<int, 2>, 4> kGeometryValidWalls = {
    {{1, 5}, {1, 6}, {1, 6}, {2, 6}}};

// Catalogue tables (inches): OD classes 1/2, 5/8, 3/4, 7/8, 1 and wall
// classes 1..10.
constexpr std::array<Bounds, 5> kCatalogOd = {
    {{0.488f, 0.502f}, {0.622f, 0.628f}, {0.747f, 0.753f}, {0.872f, 0.878f}, {0.997f, 1.003f}}};
// These class numbers are not those of kGeometryWall: class 5 is a wall near 0.058 here but near
// 0.065 there, so a class found in one table must not index the other.
constexpr std::array<Bounds, 10> kCatalogWall = {{{0.027f, 0.029f},
                                                  {0.034f, 0.036f},
                                                  {0.041f, 0.043f},
                                                  {0.048f, 0.050f},
                                                  {0.057f, 0.059f},
                                                  {0.064f, 0.066f},
                                                  {0.071f, 0.073f},
                                                  {0.082f, 0.084f},
                                                  {0.094f, 0.096f},
                                                  {0.108f, 0.110f}}};
// Inside flow areas (square inches) of FIN_TUBE_CATALOG by case.
constexpr std::array<float, 25> kArea19 = {0.068f, 0.062f, 0.157f, 0.147f, 0.138f, 0.129f, 0.118f,
                                           0.109f, 0.257f, 0.245f, 0.232f, 0.221f, 0.206f, 0.195f,
                                           0.184f, 0.168f, 0.151f, 0.352f, 0.337f, 0.305f, 0.271f,
                                           0.478f, 0.439f, 0.398f, 0.342f};
// Entry 0 belongs to OD class 2, entries 1 to 7 to class 3 and entries 8 to 14 to class 5, which
// is the layout catalog_entry indexes.
constexpr std::array<float, 15> kArea26 = {0.129f, 0.257f, 0.245f, 0.232f, 0.221f,
                                           0.206f, 0.195f, 0.185f, 0.534f, 0.527f,
                                           0.491f, 0.474f, 0.452f, 0.436f, 0.420f};
constexpr std::array<float, 10> kArea40 = {0.302f, 0.288f, 0.275f, 0.262f, 0.233f,
                                           0.266f, 0.253f, 0.241f, 0.229f, 0.192f};
// Each root is the nominal OD less 1/8 in, a fin of 1/16 in on both sides: 3/4 in gives 0.625.
constexpr std::array<float, 5> kRoot19 = {0.375f, 0.5f, 0.625f, 0.75f, 0.875f};  // by OD class

// A catalogue entry: root diameter and inside flow area, or none (area 0).
struct CatalogEntry {
    float root = 0;
    // The listed areas are all above 0, so 0 can serve as the mark for no entry.
    float area = 0;
};

CatalogEntry catalog_entry(float fins, int od, int w, float fin_height) {
    if (fins == 19) {
        // c is the 1-based case number in kArea19, and 0 means the combination is not listed. The
        // OD classes take the cases 1-2, 3-8, 9-17, 18-21 and 22-25 in turn. For OD class 3 and
        // wall class 4, c = 12 gives the area 0.221.
        int c = 0;
        if (od == 1) c = w == 3 ? 1 : w == 4 ? 2 : 0;
        if (od == 2 && w >= 1 && w <= 6) c = w + 2;
        if (od == 3 && w >= 1 && w <= 9) c = w + 8;
        if (od == 4) c = w == 3 ? 18 : w == 4 ? 19 : w == 6 ? 20 : w == 8 ? 21 : 0;
        if (od == 5) c = w == 3 ? 22 : w == 6 ? 23 : w == 8 ? 24 : w == 10 ? 25 : 0;
        if (c == 0) return {};
        return {kRoot19[static_cast<std::size_t>(od - 1)],
                kArea19[static_cast<std::size_t>(c - 1)]};
    }
    if (fins == 26) {
        if (od == 2 && w == 3) return {0.5f, kArea26[0]};
        if (od == 3 && w >= 1 && w <= 7) return {0.625f, kArea26[static_cast<std::size_t>(w)]};
        if (od == 5 && w >= 1 && w <= 7) return {0.875f, kArea26[static_cast<std::size_t>(w + 7)]};
        return {};
    }
    if (fins == 40 && od == 3) {
        // A fin height other than 0, 0.056 or 0.034 leaves c at 0 and ends without an entry.
        int c = 0;
        float root = 0;
        if (fin_height == 0.056f || fin_height == 0) {
            root = 0.625f;
            c = w == 10 ? 10 : (w >= 5 && w <= 9) ? w : (w >= 1 && w <= 4) ? w + 5 : 0;
        } else if (fin_height == 0.034f) {
            root = 0.675f;
            c = w == 6 ? 5 : w;
        }
        if (c < 1 || c > 10) return {};
        return {root, kArea40[static_cast<std::size_t>(c - 1)]};
    }
    return {};
}

}  // namespace

// The inside diameter and the fin height are left unnamed because this lookup does not use them;
// they keep its parameter list equal to that of the catalogue lookup.
FinLookup B_FIN_TUBE_GEOMETRY(float od_in, float wall_in, float fins, float, float, float u,
                              FinTubeResult& out) {
    const int od = class_of(od_in, kGeometryOd);
    if (od == 0) {
        B_EMIT_MESSAGE(874, msg::WARNING, 0, 0);
        return FinLookup::od_not_listed;
    }
    if (fins == 43 && od == 2 && wall_in > 0.022f && wall_in < 0.024f) {
        out.root_diameter = 0.706f * u;
        out.wall_under_fins = 0.023f * u;
        return FinLookup::found;
    }
    const int w = class_of(wall_in, kGeometryWall);
    const auto& valid = kGeometryValidWalls[static_cast<std::size_t>(od - 1)];
    // Testing w == 0 matters because the wall index below is w - 1. The range then drops pairs the
    // table does not cover, such as a 5/8 in tube with a 0.083 wall.
    if (w == 0 || w < valid[0] || w > valid[1]) return FinLookup::not_found;
    for (std::size_t f = 0; f < kLowfinFins.size(); ++f) {
        // Only the four listed counts match, with no interpolation: 27 fins ends as not_found, and
        // B_FIN_TUBE_DATA then uses its general rule.
        if (fins != kLowfinFins[f]) continue;
        out.root_diameter = u * kLowfinRoot[f][static_cast<std::size_t>(od - 1)];
        out.wall_under_fins = u * kGeometryNominalWall[static_cast<std::size_t>(w - 1)];
        return FinLookup::found;
    }
    return FinLookup::not_found;
}

FinLookup B_FIN_TUBE_CATALOG(float od_in, float wall_in, float fins, float inside_in,
                             float fin_height_in, float u, FinTubeResult& out) {
    const int od = class_of(od_in, kCatalogOd);
    if (od == 0) {
        B_EMIT_MESSAGE(874, msg::WARNING, 0, 0);
        return FinLookup::od_not_listed;
    }
    const int w = class_of(wall_in, kCatalogWall);
    if (w == 0 || (fins != 19 && fins != 26 && fins != 40)) return FinLookup::not_found;
    const CatalogEntry e = catalog_entry(fins, od, w, fin_height_in);
    // Leaves before `out` is written, so a miss keeps the caller's values.
    if (e.area == 0) return FinLookup::not_found;
    // A given inside diameter takes precedence. Otherwise it follows from the circle area, d =
    // sqrt(4 / pi * area), with 1.273 for 4 / pi: an area of 0.221 gives about 0.530, and a root
    // of 0.625 then leaves a wall of about 0.047.
    const float inside = inside_in != 0 ? inside_in : std::sqrt(1.273f * e.area);
    out.root_diameter = u * e.root;
    out.wall_under_fins = u * (e.root - inside) / 2;
    return FinLookup::found;
}

FinTubeResult B_FIN_TUBE_DATA(float od, float t, float fins, float h) {
    const float u = assign::length_factor();
    const float type = cell::entered_tube_type();
    FinTubeResult r;
    // Starting value of 80 percent of the plain wall. It stands unless a table lookup succeeds,
    // since the general rule replaces only the root diameter.
    r.wall_under_fins = 0.8f * t;
    float inside = 0;
    if (h > 0) {
        r.root_diameter = od - 2 * h;
        // The root diameter less twice the 0.8 t wall. With h = 0 `inside` stays 0, which makes
        // the catalogue derive it from the flow area.
        inside = od - 2 * h - 1.6f * t;
    }

    bool general_rule = type == 2;
    const bool catalogue = type >= 8 && type <= 18;
    const bool geometry = type >= 3 && type <= 7;
    if (catalogue || geometry) {
        // The lookup fills a separate result, so the estimate in r survives a miss.
        FinTubeResult table;
        const FinLookup found =
            catalogue ? B_FIN_TUBE_CATALOG(od / u, t / u, fins, inside / u, h / u, u, table)
                      : B_FIN_TUBE_GEOMETRY(od / u, t / u, fins, inside / u, h / u, u, table);
        // Both kinds of miss lead to the general rule; the difference is that od_not_listed has
        // already issued message 874.
        if (found == FinLookup::found)
            r = table;
        else
            general_rule = true;
    }
    if (general_rule) {
        // Fin height by fins per inch: 1/16 in up to 27, 0.037 in up to 29,
        // 0.032 in above; the given height without a fin count.
        float m = h;
        // A positive fin count overrides the entered height, even one above 0. With u = 1, 19 fins
        // on a 0.75 tube give 0.75 - 2 * 0.0625 = 0.625.
        if (fins > 0 && fins <= 27)
            m = 0.0625f * u;
        else if (fins > 27 && fins <= 29)
            m = 0.037f * u;
        else if (fins > 29)
            m = 0.032f * u;
        r.root_diameter = od - 2 * m;
    }
    return r;
}

}  // namespace hx
