// Post-weld heat treatment requirement of carbon and low-alloy steel
// pressure parts (UCS-56).
#pragma once

#include <cstdint>

namespace hx {

// The P-number and its letter index from the material record's coded
// P-number (header word 16): below 9999 it is 100 a + c, from 9999 on
// 10000 a + 100 c. Letter index 1 is A, 2 B, and so on; 0 is no letter.
struct PNumber {
    int64_t number = 0;
    int64_t letter = 0;
};
PNumber decode_p_number(float coded);

// Whether UCS-56 requires heat treatment of a part of P-number p, group
// `group`, material code `material` and nominal thickness t_in (inches).
bool pwht_required(PNumber p, int64_t group, int64_t material, float t_in);

// Examines the main pressure parts 1-7, 117, 126 and 127: marks the side
// (ZDIME(124) shell, ZDIME(125) tube), emits suggestion 83 per part that
// needs treatment, and writes the heat-treatment list to the results file.
void B_PWHT();

}  // namespace hx
