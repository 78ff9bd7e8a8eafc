// Local shell stresses from external nozzle loads by fitted factors.
#pragma once

namespace hx {

void B_NZL_FIT_STRESS();

}  // namespace hx
