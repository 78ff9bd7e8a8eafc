// A readable listing of the design model: one line per component that exists
// (ZMAT above 0) and per general-data pseudo-component that holds a value,
// with the component number, its short name and every non-zero cell of the
// 31 columns. Used to compare a job's assigned model with a checked listing.
#pragma once

#include <string>

namespace hx {

std::string dump_design_model();

}  // namespace hx
