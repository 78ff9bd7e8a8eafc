/*
 * A taken flag per component chooses between saving and restoring, so a component first listed in
 * a later call is saved then, while those already held are restored.
 */
#include "parts/flanges/given_cells.h"

#include "data/access.h"

namespace hx {

void keep_given_cells(GIVEN_CELLS& given, std::initializer_list<int> components) {
    constexpr int n = GIVEN_CELLS::kColumns;
    for (int c : components) {
        if (c < 1 || c > kComponents) continue;
        if (given.taken(c) == 0) {
            given.taken(c) = 1;
            for (int k = 1; k <= n; ++k) given.value(n * (c - 1) + k) = A(k, c);
        } else {
            for (int k = 1; k <= n; ++k) A(k, c) = given.value(n * (c - 1) + k);
        }
    }
}

}  // namespace hx
