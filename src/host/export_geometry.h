// The geometry half of the named-results export, written as the very last
// step of a design run: body flanges, shell and head cylinder diameters,
// baffles, tube rows, tie rods, sealing strips, shell nozzles, impingement
// plate and pass ribs.
#pragma once

#include <cstdint>

namespace hx {

// Body-flange results (ArFlg..., with BundleRemSpace).
void B_EXPORT_FLANGE_GEOM();
// Cylinder diameters, baffles and the tube layout (the tube rows are
// compacted in place first, see compact_tube_rows).
void B_EXPORT_BAFFLE_GEOM();

namespace xport {

// The flange, bolting and gasket components of body-flange position p (1..7)
// for the run's rear head cylinder type ZTYP(3) and equipment kind.
struct FlangePosition {
    int64_t flange;
    int64_t bolting;
    int64_t gasket;
};
FlangePosition body_flange_position(int p, float rear_cylinder_type, float equipment_kind);

// The two integer codes of a body flange of type code t (0 for no flange):
// ArFlgType and ArFlgDesStd.
int64_t flange_type_code(float t);
int64_t flange_standard_code(float t);

// Drop the empty rows of TUBE_LOC_EXPORT: the z rows without tubes among the
// row count n are taken to lie half before and half after the rows with
// tubes, so rows m + 1 .. m + n - z (m = z / 2) become rows 1 .. n - z and the
// row count becomes n - z. A row count outside 0..400 is first held to it.
void compact_tube_rows();

}  // namespace xport
}  // namespace hx
