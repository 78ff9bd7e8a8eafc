// Default type codes, tube pitch and default materials (B_PLSET): the
// material class numbers (1 to 100) that the input leaves in material cells
// become the material codes of the default-material file of the job's
// material standard.
#pragma once

#include <cstdint>
#include <string_view>

namespace hx {

// The default-value step of the calculation section: the type codes and the
// tube pitch (default_type_codes.h), then the default materials.
void B_PLSET();

// The default-material file of a material standard (ZDIMG(122)): "N_MTLCDP"
// (2), "N_MTLDIN" (3), "N_MTLJIS" (4), "N_MTLEN" (5), else "N_MTLDEF".
std::string_view default_material_file(float material_standard);

// DEFAULT_MATERIAL_COLUMNS: the column of the default-material record that
// serves component k (0: none, the pseudo-components).
int default_material_column(int64_t k);

// The fall-back material of component k under design-code selector d (1 to
// 4) when the record gives none: 0 for components without one.
float fallback_material(int64_t k, int64_t d);

// The code of gasket class b (51 to 60; 81 to 89 count as 51 to 59) under
// code option `option`; 0 for any other class.
float gasket_class_code(float b, int64_t option);

}  // namespace hx
