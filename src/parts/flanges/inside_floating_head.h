// The inside floating head (B_IFHFL): dished cover 6, floating-head flange
// 18, gasket 32, bolting 102, backing ring 25 and the shell cover cylinder 4.
#pragma once

namespace hx {

void B_IFHFL();

}  // namespace hx
