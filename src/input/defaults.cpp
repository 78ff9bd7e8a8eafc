#include "input/defaults.h"

#include <algorithm>

#include "data/access.h"
#include "data/components.h"
#include "data/general_cells.h"
#include "input/assign_common.h"
#include "material/bolt_series.h"
#include "run/messages.h"
#include "run/run_services.h"
#include "util/line_format.h"

namespace hx {

namespace {

// The unit-dependent cells of RUN_CONTROL: (cell, US customary, SI and
// metric). The plate and rounding steps are the customary fractions of an
// inch and the corresponding whole millimetres.
struct UnitCell {
    int cell;
    float us;
    float metric;
};
constexpr UnitCell kUnitCells[] = {
    {1, 0.0625f, 1.0f},  {2, 0.125f, 3.0f},    {5, 0.03125f, 1.0f}, {6, 0.3125f, 8.0f},
    {7, 0.375f, 9.0f},   {13, 0.28125f, 7.0f}, {14, 2.0f, 50.0f},   {16, 0.5f, 10.0f},
    {19, 0.1875f, 5.0f}, {20, 0.25f, 6.0f},    {21, 0.5f, 12.0f},   {38, 1.0f, 25.0f},
};

// Stress factors of the unit systems: psi into MPa and into kgf/mm2.
constexpr float kPsiToMpa = 0.006894757f;
constexpr float kPsiToKgfMm2 = 0.00070307f;

void set_unit_cells(int64_t u) {
    if (u == 1) {
        for (const UnitCell& c : kUnitCells) RC(c.cell) = c.us;
        RC(3) = 0.0f;
        RC(rc::REPORT_UNITS) = 1.0f;
        RC(96) = 1.0f;
        RC(97) = 1.0f;
        RC(98) = RC(99) = 1.0f;
        RC(rc::LENGTH_FACTOR) = 1.0f;
    } else if (u >= 2) {
        for (const UnitCell& c : kUnitCells) RC(c.cell) = c.metric;
        RC(rc::REPORT_UNITS) = static_cast<float>(u);
        RC(96) = 0.4536f;  // mass: lb to kg
        RC(97) = 1.8f;     // temperature difference: C to F
        RC(98) = RC(99) = u == 2 ? kPsiToMpa : kPsiToKgfMm2;
        RC(rc::LENGTH_FACTOR) = 25.4f;
    }
}

// Cells 31 to 36: the factors from the standard data's unit (cell 101: 1 or
// less inch data, 2 millimetre data) into the job's units; 31 lengths,
// 32 masses, 33 to 35 further factors of millimetre data in metric jobs.
void set_standard_data_factors(int64_t u) {
    for (int c = 33; c <= 36; ++c) RC(c) = 1.0f;
    const float data_unit = RC(101);
    RC(31) = 1.0f;
    RC(32) = 1.0f;
    if (u == 1) {
        if (data_unit == 2) {
            RC(31) = 0.03937008f;
            RC(32) = 2.204622f;
        }
    } else if (u >= 2) {
        if (data_unit <= 1) {
            RC(31) = 25.4f;
            RC(32) = 0.4535924f;
        } else if (data_unit == 2) {
            RC(33) = 0.00002768f;
            RC(34) = 0.4535924f;
            RC(35) = 25.4f;
        }
    }
}

// Weld code and factor of one side of the run data (codes 1 to 4 with the
// factors that the European rules allow for them).
void check_weld_factor(float code, float factor) {
    const auto outside = [factor](float lo, float hi) { return factor < lo || factor > hi; };
    if ((code == 1 || code == 4) && factor > 0 && factor <= 0.999f)
        B_EMIT_MESSAGE(70, msg::ERROR, 0.0f, 0.0f);
    if (code == 2 && outside(0.999f, 1.001f) && outside(0.849f, 0.851f))
        B_EMIT_MESSAGE(72, msg::ERROR, 0.0f, 0.0f);
    if (code == 3 && outside(0.699f, 0.701f) && outside(0.849f, 0.851f))
        B_EMIT_MESSAGE(74, msg::ERROR, 0.0f, 0.0f);
}

// Radiography code from a weld factor: the highest of 0.69, 0.84 and 0.99
// that the factor reaches gives 1, 2 or 3.
void radiography_from_factor(float& cell, float factor) {
    if (cell > 0) return;
    if (factor >= 0.99f)
        cell = 3;
    else if (factor >= 0.84f)
        cell = 2;
    else if (factor >= 0.69f)
        cell = 1;
}

// The default code table DEFAULT_CODE_BY_GROUP: rows 1 to 4 (ASME, the two
// European rules, EN), columns bolting, tubes, gaskets, main parts.
constexpr float kDefaultCodeByGroup[4][4] = {
    {1159, 1403, 1320, 1109},
    {2600, 2701, 2320, 2203},
    {3701, 3491, 3307, 3021},
    {24611, 24223, 1320, 24000},
};

int default_code_column(int64_t k) {
    if (k >= 101 && k <= 106) return 1;
    if (k == 38) return 2;
    if (k >= 31 && k <= 36) return 3;
    if ((k >= 1 && k <= 7) || k == 11 || k == 12 || (k >= 17 && k <= 25) || k == 39 || k == 114 ||
        k == 126 || k == 127)
        return 4;
    return 0;
}

}  // namespace

void B_SETMEA() {
    host_status_line(1, " B_SETMEA - Seting default values");
    const int64_t u = trunc_to_int64(ZTKS(comp::SHELL_SIDE));
    RC(rc::UNIT_SYSTEM) = static_cast<float>(u);

    // A vessel without a tube side is tested at one pressure.
    if (ZTKS(comp::TUBE_SIDE) == 5) {
        const float test = std::max(ZMAT(comp::SHELL_SIDE), ZMAT(comp::TUBE_SIDE));
        ZMAT(comp::SHELL_SIDE) = ZMAT(comp::TUBE_SIDE) = test;
        const float g = std::max(ZDIMG(comp::GENERAL_SETTINGS), ZDIMH(comp::GENERAL_SETTINGS));
        ZDIMG(comp::GENERAL_SETTINGS) = ZDIMH(comp::GENERAL_SETTINGS) = g;
    }

    RC(4) = 1.0f;
    RC(18) = ZTKS(comp::TUBE_SIDE);
    set_unit_cells(u);
    SET_LINE_UNITS(static_cast<int32_t>(trunc_to_int64(RC(rc::REPORT_UNITS))));
    set_standard_data_factors(u);
    // Cell 167 of the standard labels is the bolt series when the job gives
    // none.
    B_SET_BOLT_TABLE(engine().bolt_table, RC(167), gen::bolt_standard(),
                     ZDIMG(comp::GENERAL_CODES));
}

void B_COPY_RUN_DATA() {
    Cells<float, 40>& rec = engine().aux.block1;
    const auto value = [&rec](int j) -> float& { return rec(j + 1); };
    for (int j = 1; j <= 39; ++j) value(j) = X(2999 + j);
    value(1) = std::max(1.0f, value(1) - 1.0f);
    if (!(X(3) > 0) && !(ZMAT(comp::GENERAL_CODES) > 0)) {
        if (value(1) == 1) ZMAT(comp::GENERAL_CODES) = 1;
        if (value(1) == 2) ZMAT(comp::GENERAL_CODES) = 3;
    }

    // Weld codes of the shell and the tube side, and their factors.
    ZDIMI(comp::SHELL_SIDE_2) = value(2);
    ZDIMI(comp::TUBE_SIDE_2) = value(3);
    ZDIMJ(comp::SHELL_SIDE_2) = value(4);
    ZDIMJ(comp::TUBE_SIDE_2) = value(5);

    const bool tube_side_kind = X(23) != 2;
    check_weld_factor(ZDIMI(comp::SHELL_SIDE_2), ZDIMJ(comp::SHELL_SIDE_2));
    {
        // The tube side's factor checks of messages 70 and 72 are left out
        // for a vessel without a tube side (run kind 2); that of 74 is not.
        const float code = ZDIMI(comp::TUBE_SIDE_2);
        if (tube_side_kind || code == 3) check_weld_factor(code, ZDIMJ(comp::TUBE_SIDE_2));
    }

    radiography_from_factor(ZDIMB(comp::SHELL_SIDE), ZDIMJ(comp::SHELL_SIDE_2));
    if (tube_side_kind) radiography_from_factor(ZDIMB(comp::TUBE_SIDE), ZDIMJ(comp::TUBE_SIDE_2));

    if (ZTKS(comp::TUBE_SIDE) == 5) {
        ZDIMI(comp::TUBE_SIDE_2) = ZDIMI(comp::SHELL_SIDE_2);
        ZDIMJ(comp::TUBE_SIDE_2) = ZDIMJ(comp::SHELL_SIDE_2);
        if (!(ZDIMB(comp::TUBE_SIDE) > 0)) ZDIMB(comp::TUBE_SIDE) = ZDIMB(comp::SHELL_SIDE);
        for (int j : {6, 9, 12, 15, 18, 21, 24, 27, 30, 32, 34}) value(j + 1) = value(j);
    }
}

void B_COMP_CLASS_VALUE(int64_t component, int64_t& out_code, float row) {
    const int64_t r = trunc_to_int64(row);
    engine().default_code_row.row = r;
    const int column = default_code_column(component);
    // The row comes from the caller's input: outside the table nothing is
    // looked up.
    if (column == 0 || r < 1 || r > 4) return;
    out_code = static_cast<int64_t>(kDefaultCodeByGroup[r - 1][column - 1]);
}

}  // namespace hx
