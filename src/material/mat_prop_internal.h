// The parts of the material property fetch shared between its files.
#pragma once

#include <cstddef>
#include <cstdint>

namespace hx {

// The fetch; an inner fetch for the substitute material runs with
// may_substitute false, so that a value missing there comes back as 0.
void fetch_material_property(int64_t kind, float code, float& temperature, float size_a,
                             float size_b, bool may_substitute);

// The handling of a value still missing after the material data were asked
// (status: the router's status). Returns true when there was nothing to
// handle: no message, no answer of this run, prompt or substitute.
bool handle_missing_value(int64_t kind, float code, float& temperature, float size_a, float size_b,
                          int64_t status, bool may_substitute);

// The count of requests that this design run keeps with their answers (a
// repeat of one is served from what the fetch left).
std::size_t material_requests_kept();

}  // namespace hx
