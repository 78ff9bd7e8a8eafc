// The dimensions of the standard body flanges (types 50 to 54): an ASME
// B16.5 flange of the class the section chose, for the cylinder it is
// welded to.
#pragma once

namespace hx {

// For each body flange 17 to 23 with a material and a type code from 50 to
// 54, with its class in further column 17 of component f + 14 (the B16.5
// rating step leaves it there): the flange's outside diameter, thickness,
// bore and hub from the B16.5 table for the cylinder's outside diameter
// (its head's where the cylinder has no material); the bolt count, bolt
// circle, hole and bolt diameter of its bolting; the thickness, width,
// outside and reaction diameters of its gasket; the stub ring of a
// lap-joint flange (type 53).
//  - The bore is the table's; where the table gives none it is the inside
//    diameter of the cylinder, else of the head, else the nominal pipe
//    size.
//  - A gasket width or outside diameter that the table does not carry (0)
//    leaves the gasket's given value.
// `written[f - 17]` is set for each flange dimensioned here.
void standard_body_flange_dimensions(bool written[7]);

}  // namespace hx
