// The ring support of a vertical vessel (BDVSRING): ring sizing and its
// section checks.
#pragma once

namespace hx {

void BDVSRING();

}  // namespace hx
