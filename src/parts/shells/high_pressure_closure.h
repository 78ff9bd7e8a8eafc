// High-pressure closure of the front end (front head type 34): a flat cover
// seated inside the front head cylinder (t = D sqrt(C P / S), C = 0.3), the
// cylinder ring that carries the cover's end force, the bolting and the
// gasket. Fills the closure record (component 200, two records).
#pragma once

namespace hx {

void B_DCLOSE();

}  // namespace hx
