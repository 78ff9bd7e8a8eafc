// Saddle stresses by the Division 2 rules (ASME VIII-2 4.15).
#pragma once

namespace hx {

void B_DIV2_SADDLE();

}  // namespace hx
