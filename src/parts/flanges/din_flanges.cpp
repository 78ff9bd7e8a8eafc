/*
 * Picks a standard flange in three stages: the job pressure is turned into MPa and raised for a
 * weaker flange material, the result selects a PN group, and that group's records are read from a
 * direct-access file and searched for the pipe diameter. Both public functions share one routine
 * and differ in the file, the pressure ceiling and the record columns. The work is done in MPa and
 * millimetres, and lengths go back to job units as the result is filled. The result is cleared
 * first and filled only after a record matches, so a failure leaves it at its defaults.
 */
#include "parts/flanges/din_flanges.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "data/access.h"
#include "data/components.h"
#include "material/mat_prop_hook.h"
#include "run/file_units.h"
#include "run/messages.h"
#include "util/binary_record.h"
#include "util/float_to_int.h"

namespace hx {

namespace {

// Both the cell that holds the unit number and the unit number used when that cell is out of
// range.
constexpr int64_t kUnitCell = 65;
constexpr int kBlockRecords[2] = {18, 23};  // records per PN: B_DINSO, B_DINDM
constexpr int kRecordBytes[2] = {72, 92};   // record lengths
constexpr int kValues[2] = {11, 16};        // values read from each record
constexpr const char* kFile[2] = {"B_DINSO", "B_DINDM"};
constexpr std::array<float, 8> kPn{6, 10, 16, 25, 40, 64, 100, 160};
// Each limit is one tenth of the PN at the same index in kPn, so the two arrays must keep the same
// order.
constexpr std::array<float, 8> kBandTop{0.6f, 1.0f, 1.6f, 2.5f, 4.0f, 6.4f, 10.0f, 16.0f};  // MPa

enum File { SO = 0, DM = 1 };

// Pressure in MPa per job pressure unit.
float mpa_per_unit() {
    const int units = trunc_to_int(RC(rc::UNIT_SYSTEM));
    if (units == 1) return 0.006895f;
    if (units == 2) {
        if (trunc_to_int(ZDIMG(comp::GENERAL_CODES)) == 4) return 1.0f;
        return trunc_to_int(RC(rc::CODE_OPTION)) == 1 ? 1.0f : 0.1f;
    }
    if (units == 3) return 0.09807f;
    return 1.0f;
}

float allowable(float material, float temperature) {
    float t = temperature;
    fetch_mat_prop(5, material, t);
    return engine().material.result(1);
}

// Design pressure over the strength ratio of the material to the reference
// material (at 120), the ratio at most 1; a strength that is not known
// leaves the pressure as it is.
float derated(float p, float material, float temperature, float reference) {
    const float s = allowable(material, temperature);
    const float s0 = allowable(reference, 120);
    if (s <= 0 || s0 <= 0) return p;
    // A stronger material earns no credit: strengths of 100 against 125 raise a pressure of 1.0 to
    // 1.25, while 150 against 125 leaves it at 1.0.
    return p / std::min(1.0f, s / s0);
}

// Reads the records of one PN block; false when the file cannot be
// opened (the file-unit service has told the host).
bool read_block(File file, int block, float (&values)[23][16]) {
    // A read that stops early still returns true; the records not reached stay zero, and the
    // diameter search skips zeros.
    std::memset(values, 0, sizeof values);
    int64_t unit = engine().units.cell(kUnitCell);
    if (unit < 1 || unit > kMaxUnit) unit = kUnitCell;
    if (OPEN_CLOSE_UNIT(1, unit, kFile[file], "PDA", 1, kRecordBytes[file], "DUDFORZZ") != 0)
        return false;
    for (int r = 0; r < kBlockRecords[file]; ++r) {
        // Sized for the 16 four-byte values of B_DINDM; a larger count in kValues needs a larger
        // buffer.
        unsigned char raw[64];
        // Record numbers start at 1 and the blocks lie end to end: block 2 of B_DINDM begins at 2
        // * 23 + 1 = 47.
        const int64_t record = static_cast<int64_t>(block) * kBlockRecords[file] + r + 1;
        if (!unit_read_direct(unit, record, raw, static_cast<std::size_t>(4 * kValues[file])))
            break;
        ByteReader reader(raw, sizeof raw);
        for (int k = 0; k < kValues[file]; ++k) {
            float v = 0;
            reader.f32(v);
            values[r][k] = std::isfinite(v) ? v : 0.0f;
        }
    }
    OPEN_CLOSE_UNIT(2, unit, kFile[file], "PDA", 1, 0, "DUDFORZZ");
    return true;
}

bool din_flange(File file, float given_class, float diameter, float pressure, float temperature,
                float material, DinFlange& out) {
    out = DinFlange{};
    const bool us = trunc_to_int(RC(rc::UNIT_SYSTEM)) == 1;
    const float mm = us ? 25.4f : 1.0f;
    const float p = pressure * mpa_per_unit();
    const float ceiling = file == SO ? 1.0f : 16.0f;
    if (p > ceiling) {
        B_EMIT_MESSAGE(file == SO ? 682 : 681, msg::LIMIT, p, ceiling);
        return false;
    }
    const float d = diameter * mm;
    const float whole = std::trunc(given_class);
    float given = 0;
    // A class above the file's range, or 150 for B_DINDM, counts as not given and leaves the
    // choice to the pressure.
    if (file == SO ? whole <= 10 : whole <= 160 && whole != 150) given = std::max(whole, 0.0f);
    if (given == 1 || given == 2) given = 6;

    // Walk the PN groups upwards; a group fits once the derated pressure
    // lies in its band and every later group fits too.
    const int groups = file == SO ? 2 : 8;
    float pd = derated(p, material, temperature, 3003);
    bool fits = false;
    int chosen = -1;
    for (int k = 0; k < groups && chosen < 0; ++k) {
        // From PN 25 on the reference material changes; a fit already found in a lower group
        // stands.
        if (file == DM && k == 3) pd = derated(p, material, temperature, 3670);
        const float bottom = k == 0 ? -1.0e30f : kBandTop[static_cast<size_t>(k - 1)];
        fits = fits || (pd > bottom && pd <= kBandTop[static_cast<size_t>(k)]);
        // A given PN can only raise the choice here: 1.2 MPa fits PN 16, but a given 25 moves it
        // on to PN 25. A given 10 is met before any group fits, so the branch below keeps it with
        // a warning.
        if (fits && given <= kPn[static_cast<size_t>(k)]) {
            chosen = k;
        } else if (!fits && given == kPn[static_cast<size_t>(k)]) {
            chosen = k;
            B_EMIT_MESSAGE(56, msg::WARNING, given, pd);
        }
    }
    if (chosen < 0) {
        // No PN holds the derated pressure (or a PN above the file's was
        // given): no flange.
        if (fits)
            B_EMIT_MESSAGE(680, msg::WARNING, d, 0);
        else
            B_EMIT_MESSAGE(file == SO ? 682 : 681, msg::LIMIT, pd, ceiling);
        return false;
    }

    float v[23][16];
    if (!read_block(file, chosen, v)) return false;
    int hit = -1;
    for (int value = 1; value >= 0 && hit < 0; --value)
        for (int r = 0; r < kBlockRecords[file] && hit < 0; ++r) {
            const float x = v[r][value];
            // The first record within 5 percent wins, not the nearest, and column 1 is tried in
            // all records before column 0.
            if (x > 0 && d >= 0.95f * x && d <= 1.05f * x) hit = r;
        }
    if (hit < 0) {
        B_EMIT_MESSAGE(680, msg::WARNING, d, 0);
        return false;
    }
    const float* r = v[hit];
    out.pn = kPn[static_cast<size_t>(chosen)];
    if (file == SO) {
        out.bore = r[2] / mm;
        out.outside_diameter = r[3] / mm;
        out.thickness = r[4] / mm;
        out.bolt_circle = r[6] / mm;
        out.bolt_count = r[7];
        out.bolt_diameter = r[8] / mm;
    } else {
        out.outside_diameter = r[2] / mm;
        out.thickness = r[3] / mm;
        out.bolt_circle = r[4] / mm;
        out.length_through_hub = r[5] / mm;
        out.neck_diameter = r[6] / mm;
        // Column 1 less twice column 7: 114.3 and 3.6 give 107.1 mm.
        out.bore = (r[1] - 2 * r[7]) / mm;
        out.gasket_od = r[10] / mm;
        out.gasket_width = (out.gasket_od - out.bore) / 2;
        out.bolt_count = r[12];
        out.bolt_diameter = r[13] / mm;
    }
    return true;
}

}  // namespace

bool B_DIN_FLANGE_SO(float given_class, float diameter, float pressure, float temperature,
                     float material, DinFlange& out) {
    return din_flange(SO, given_class, diameter, pressure, temperature, material, out);
}

bool B_DIN_FLANGE_DM(float given_class, float diameter, float pressure, float temperature,
                     float material, DinFlange& out) {
    return din_flange(DM, given_class, diameter, pressure, temperature, material, out);
}

}  // namespace hx
