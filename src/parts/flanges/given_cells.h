// Keeping and restoring the given cells of a bolted joint's components.
#pragma once

#include <initializer_list>

#include "data/given_cells.h"

namespace hx {

// At the first call of a run the Master Array columns 1 to 15 of each listed
// component (1..200; others are skipped) are taken into `given`; at every
// later call they are put back, so that allowances, depths and layouts that
// one pass wrote back are not read as given by the next.
void keep_given_cells(GIVEN_CELLS& given, std::initializer_list<int> components);

}  // namespace hx
