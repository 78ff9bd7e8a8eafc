/*
 * Loads the saddle table through a fixed-size record buffer and picks a row by counting diameter
 * keys, so a successful read must come before the lookup.
 */
#include "input/horizontal_supports.h"

#include <cstdint>

#include "run/file_units.h"
#include "run/run_services.h"
#include "util/binary_record.h"

namespace hx {
namespace {

constexpr int64_t kUnit = 3;
constexpr int64_t kRecordBytes = kHorsupRows * kHorsupColumns * 4;  // 320
// Direct access, unformatted, the file must exist, read only.
constexpr const char* kOpenCode = "DUDFORZZ";

}  // namespace

bool read_horizontal_support_table(HorizontalSupportTable& table) {
    if (OPEN_CLOSE_UNIT(1, kUnit, "N_HORSUP", "PDA", 4, kRecordBytes, kOpenCode) != 0) {
        SEND_HOST_LINE("B_ASSIGN_SUPPORTS - N_HORSUP.PDA missing: no standard saddle data");
        return false;
    }
    unsigned char record[kRecordBytes];
    const bool read = unit_read_direct(kUnit, 1, record, sizeof record);
    // Closed before the read result is tested, so the short-record return does not leave the unit
    // open.
    OPEN_CLOSE_UNIT(2, kUnit, "N_HORSUP", "PDA", 4, 0, kOpenCode);
    if (!read) {
        SEND_HOST_LINE("B_ASSIGN_SUPPORTS - N_HORSUP.PDA is short: no standard saddle data");
        return false;
    }
    ByteReader in(record, sizeof record);
    // Decoded into a local first, so a failure leaves the caller's table unchanged.
    HorizontalSupportTable t;
    for (float& w : t.words) in.f32(w);
    if (!in.ok()) return false;
    table = t;
    return true;
}

int horizontal_support_row(const HorizontalSupportTable& table, float diameter) {
    // The count equals a row number only while keys ascend; a zero-filled table gives 8 for
    // diameter 0 or more.
    int k = 0;
    for (int r = 1; r <= kHorsupRows; ++r)
        if (table.word(r, 1) <= diameter) ++k;
    if (k == 0) return 0;
    return k == 1 ? 2 : k;
}

}  // namespace hx
