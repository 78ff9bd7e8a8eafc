// High-pressure closure of the front end (front head type 34).
#pragma once

namespace hx {

void B_DCLOSE();

}  // namespace hx
