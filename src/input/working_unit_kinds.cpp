// The unit-kind table of the working variables and the conversion factors of
// the kinds. Only the kinds 1 (length), 4 (area), 5 (mass), 11 (temperature),
// 37 and 43 (pressure in bar) stand in cells; every other cell is kind 0.
#include "input/working_unit_kinds.h"

#include <array>

#include "data/master_array.h"

namespace hx {

namespace {

using namespace col;

// Factors from US customary to SI units, kinds 1 to 50.
// clang-format off
constexpr std::array<float, kWorkingUnitKinds> kFactors = {
    25.4f, 304.8f, 645.16f, 0.09290304f, 0.4535924f,  // 1-5
    16387.0f, 0.0028316f, 39.37001f, 0.3048f, 0.5555555f,  // 6-10
    0.5555555f, 0.000126f, 2.326f, 0.2931f, 4.187f,  // 11-15
    0.3048f, 16.02f, 1.0f, 1.730735f, 14.5939f,  // 16-20
    0.1761184f, 5.678263f, 6.894757f, 6.894757f, 6.894757f,  // 21-25
    0.1333224f, 0.248843f, 6.894757f, 1.0f, 1.488164f,  // 26-30
    0.0805765f, 0.001f, 0.001f, 0.001f, 3.154592f,  // 31-35
    1000.0f, 0.1751268f, 0.5555555f, 0.0f, 0.7457f,  // 36-40
    0.0004719f, 0.0f, 0.06894757f, 0.06894757f, 0.06894757f,  // 41-45
    1.0f, 25.4f, 0.006894757f, 0.0f, 0.0f};  // 46-50
// clang-format on

// A run of components in one column that hold values of one kind.
struct KindSpan {
    // Column constant from the col namespace; together with a component number it names one Master
    // Array cell through master_cell_number.
    int column;
    int first;
    // Inclusive, so a single cell has first equal to last, as in {ZTYP, 123, 123, 4}, while
    // {ZDIMA, 1, 7, 1} marks seven cells.
    int last;
    int32_t kind;
};

// clang-format off
constexpr KindSpan kSpans[] = {
    // Single cells of the general-data pseudo-components.
    {ZTYP, 123, 123, 4},
    {ZNO, 123, 123, 5}, {ZDIMA, 123, 123, 5}, {ZDIMB, 123, 123, 5},
    {ZTYP, 129, 130, 11}, {ZNO, 124, 125, 11}, {ZDIMD, 124, 125, 11},
    {ZDIMG, 129, 130, 11}, {ZDIMH, 6, 6, 11},
    {ZDIME, 115, 117, 37}, {ZDIMF, 115, 117, 37},
    {ZTYP, 124, 125, 43}, {ZMAT, 124, 125, 43}, {ZMAT, 129, 130, 43}, {ZDIMH, 124, 125, 43},
    // Lengths, column by column.
    {ZTYP, 121, 122, 1},
    {ZMAT, 121, 122, 1},
    {ZOD, 1, 25, 1}, {ZOD, 31, 36, 1}, {ZOD, 38, 41, 1}, {ZOD, 43, 46, 1}, {ZOD, 51, 122, 1},
    {ZOD, 126, 127, 1}, {ZOD, 129, 200, 1},
    {ZTKS, 1, 25, 1}, {ZTKS, 31, 36, 1}, {ZTKS, 38, 39, 1}, {ZTKS, 43, 50, 1}, {ZTKS, 61, 100, 1},
    {ZTKS, 107, 123, 1}, {ZTKS, 126, 128, 1}, {ZTKS, 141, 180, 1}, {ZTKS, 183, 200, 1},
    {ZNO, 5, 7, 1}, {ZNO, 44, 46, 1}, {ZNO, 91, 100, 1}, {ZNO, 121, 122, 1}, {ZNO, 130, 130, 1},
    {ZNO, 161, 170, 1}, {ZNO, 181, 182, 1},
    {ZDIMA, 1, 7, 1}, {ZDIMA, 12, 13, 1}, {ZDIMA, 17, 25, 1}, {ZDIMA, 31, 36, 1},
    {ZDIMA, 38, 38, 1}, {ZDIMA, 42, 43, 1}, {ZDIMA, 46, 70, 1}, {ZDIMA, 81, 117, 1},
    {ZDIMA, 121, 122, 1}, {ZDIMA, 124, 150, 1}, {ZDIMA, 161, 180, 1}, {ZDIMA, 183, 200, 1},
    {ZDIMB, 1, 7, 1}, {ZDIMB, 11, 12, 1}, {ZDIMB, 17, 23, 1}, {ZDIMB, 31, 36, 1},
    {ZDIMB, 38, 39, 1}, {ZDIMB, 42, 42, 1}, {ZDIMB, 44, 45, 1}, {ZDIMB, 91, 120, 1},
    {ZDIMB, 122, 122, 1}, {ZDIMB, 127, 140, 1}, {ZDIMB, 161, 170, 1},
    {ZDIMC, 1, 4, 1}, {ZDIMC, 11, 12, 1}, {ZDIMC, 17, 23, 1}, {ZDIMC, 39, 40, 1},
    {ZDIMC, 42, 42, 1}, {ZDIMC, 44, 45, 1}, {ZDIMC, 81, 100, 1}, {ZDIMC, 115, 117, 1},
    {ZDIMC, 121, 122, 1}, {ZDIMC, 127, 130, 1}, {ZDIMC, 161, 170, 1},
    {ZDIMD, 1, 7, 1}, {ZDIMD, 11, 12, 1}, {ZDIMD, 17, 23, 1}, {ZDIMD, 31, 36, 1},
    {ZDIMD, 39, 40, 1}, {ZDIMD, 42, 42, 1}, {ZDIMD, 61, 80, 1}, {ZDIMD, 91, 106, 1},
    {ZDIMD, 115, 117, 1}, {ZDIMD, 121, 123, 1}, {ZDIMD, 128, 129, 1},
    {ZDIME, 1, 4, 1}, {ZDIME, 6, 6, 1}, {ZDIME, 11, 12, 1}, {ZDIME, 17, 30, 1},
    {ZDIME, 38, 39, 1}, {ZDIME, 47, 50, 1}, {ZDIME, 81, 90, 1}, {ZDIME, 118, 118, 1},
    {ZDIME, 121, 123, 1}, {ZDIME, 127, 128, 1}, {ZDIME, 130, 130, 1}, {ZDIME, 151, 160, 1},
    {ZDIMF, 6, 6, 1}, {ZDIMF, 17, 30, 1}, {ZDIMF, 38, 39, 1}, {ZDIMF, 118, 118, 1},
    {ZDIMF, 123, 123, 1},
    {ZDIMG, 38, 38, 1}, {ZDIMG, 44, 45, 1}, {ZDIMG, 61, 80, 1}, {ZDIMG, 116, 118, 1},
    {ZDIMG, 151, 160, 1},
    {ZDIMH, 17, 23, 1}, {ZDIMH, 44, 45, 1}, {ZDIMH, 47, 50, 1}, {ZDIMH, 61, 70, 1},
    {ZDIMH, 81, 90, 1}, {ZDIMH, 116, 118, 1}, {ZDIMH, 129, 130, 1},
};
// clang-format on

struct KindTable {
    // One slot per cell number plus a slot 0 that no cell uses, so a lookup can index with the
    // 1-based number unshifted. The zero initial value is what gives kind 0 to the cells outside
    // the spans.
    std::array<int32_t, kWorkingUnitCells + 1> kind{};
    constexpr KindTable() {
        for (const KindSpan& s : kSpans)
            for (int k = s.first; k <= s.last; ++k)
                kind[static_cast<std::size_t>(master_cell_number(s.column, k))] = s.kind;
    }
};

// Built during compilation, so it can be read at any time, even while other globals are being
// initialised.
constexpr KindTable kKinds{};

// Every span lies in columns ZTYP..ZDIMH and components 1..200, and no cell
// is given two kinds.
constexpr bool spans_are_sound() {
    // Walks the spans just as the KindTable constructor does, but notes which cells are taken; the
    // constructor itself would let a later span overwrite an earlier one silently.
    std::array<int32_t, kWorkingUnitCells + 1> seen{};
    for (const KindSpan& s : kSpans) {
        // Must come before the inner loop, which indexes seen without a check of its own. A span
        // with first above last is refused too, since it would mark no cell and go unnoticed.
        if (s.column < ZTYP || s.column > ZDIMH || s.first < 1 || s.last > kComponents ||
            s.first > s.last)
            return false;
        for (int k = s.first; k <= s.last; ++k) {
            const auto n = static_cast<std::size_t>(master_cell_number(s.column, k));
            // Even an overlap of two spans of the same kind is refused. The test relies on kinds
            // being nonzero: a span of kind 0 would leave no mark here.
            if (seen[n] != 0) return false;
            seen[n] = s.kind;
        }
    }
    return true;
}
static_assert(spans_are_sound(), "the unit-kind spans overlap or leave the table");

}  // namespace

// The factor only scales. For kind 11 a temperature reading also needs the 32 degree offset: 212 F
// gives (212 - 32) * 0.5555555, about 100 C.
float working_unit_factor(int64_t kind) {
    if (kind < 1 || kind > kWorkingUnitKinds) return 0.0f;
    // Kinds count from 1 and the array from 0: kind 4 reads entry 3, 0.09290304, the square feet
    // to square metres factor.
    return kFactors[static_cast<std::size_t>(kind - 1)];
}

// A caller has to test for kind 0 before scaling: working_unit_factor(0) is 0, so multiplying by
// it would wipe out the value instead of leaving it unconverted.
int32_t working_unit_kind(int64_t cell) {
    if (cell < 1 || cell > kWorkingUnitCells) return 0;
    return kKinds.kind[static_cast<std::size_t>(cell)];
}

}  // namespace hx
