// The tube layout of the bundle cross-section: which positions of the
// tube-hole pattern lie inside the outer tube limit (OTL) once the pass
// lanes, baffle-cut rules, tie rods and clearances are applied; the baffle
// record words, the bundle outline and U-bend figures; the sealing strips,
// the impingement plate and the band counts of the finished layout.
//
// Angles of the layout are degrees clockwise from the top of the shell
// (0 top, 90 right, 180 bottom, 270 left); lengths are in the run's length
// unit (inches, or millimetres with the length factor 25.4).
#pragma once

#include <cstdint>

namespace hx {

// The arguments of B_TUBLAY as the bundle driver hands them over.
struct TubeLayoutArgs {
    int64_t mode = 3;
    float unit_system = 1;      // 1 US, 2 SI, 3 metric
    float front_class = 0;      // integer part of the shell type / 10
    float rear_class = 0;       // 7 = U-tube bundle
    float standard = 0;         // layout standard selector S (3: heavier defaults)
    float shell_id = 0;         // Ds
    float otl = 0;              // outer tube limit diameter
    float tube_od = 0;          // d
    float pitch = 0;            // p
    float pattern = 1;          // 1 = 30, 2 = 60, 3 = 90, 4 = 45 degrees
    float passes = 1;           // NP, at most 16
    float arrangement = 0;      // Z (0 = let the search choose); set to 3 in one case
    float baffle_type = 1;      // B
    float cut1 = 0;             // c1, fraction of Ds
    float cut2 = 0;             // c2 (0 = default)
    float cut3 = 0;             // c3 (0 = default)
    float cut_orientation = 1;  // C: 1 horizontal, 2 vertical, 3 rotated
    float baffle_od = 0;        // 0 = default
    float side_clearance = 0;   // shell wall to the tube field at the sides
    float top_clearance = 0;
    float bottom_clearance = 0;
    float ubend_diameter = 0;     // rear class 7 only; may be raised
    float baffle_clearance = 0;   // diametral (0 = default)
    float tie_rod_diameter = 0;   // 0 = default
    float spacer_diameter = 0;    // 0 = default
    float required_tubes = 0;     // 0 = as many as fit
    float lane_width = 0;         // 0 = default
    float balance_tolerance = 0;  // per cent (0 = default 5)
    float row_parity = 0;         // non-zero fixes the parity of the first row
    float centring = 0;           // 1 centres a pass lane on the centre line
    float tie_rod_count = 0;      // 0 = default
    float seal_pairs = 0;         // sealing-strip pairs asked for
    // Impingement inputs, handed to B_IMP_PLATE unchanged.
    float inlet_od_a = 0;
    float imp_spare = 0;
    float inlet_od_b = 0;
    float imp_type = 0;
    float imp_margin = 0;
    float imp_diameter = 0;
    float imp_length = 0;
    float imp_width = 0;
    float imp_thickness = 0;
    float imp_distance = 0;
    float alloy_lane_reduction = 0;  // 0 or 0.125 (in)
};

// Lay the tubes out (status line, set-up, candidate search, finishing).
void B_TUBLAY(TubeLayoutArgs& args);

// Copy the chosen layout into TUBE_LOC_EXPORT and LAYOUT_EXPORT.
void B_TUBLAY_SAVE();

// The tube grid of the finished layout, its counts, columns, OTL and the
// shell-to-tube gaps facing the shell nozzles.
void B_TUBE_ROWS();

// Sealing strips: angles, heights, thicknesses and orientations.
void B_SEAL_STRIPS(float unit_system, float requested_pairs);
// Move a strip angle clear of the tie rods and their spacers.
void B_STRIP_OFF_TIEROD(float& angle, float orientation_word);
// Height of a strip: shell wall to the nearest tube row or column, less
// half a tube and a ligament gap, at least the shell-to-OTL gap when positive.
void B_STRIP_NEAR_ROW(int64_t side_code, float orientation_word, float angle, float pitch,
                      float ligament, float& height);

// Impingement plate dimensions.
void B_IMP_PLATE(float shell_id, float inlet_od_a, float spare, float inlet_od_b, float type,
                 float margin, float diameter, float length, float width, float thickness,
                 float distance, float unit_system);

// Tubes and tube lines of the 2, 3 or 5 bands of the baffle cuts.
void B_LAYOUT_BANDS();
int64_t B_VALUE_LIST_RESET();
int64_t B_VALUE_LIST_ADD(float value);

}  // namespace hx
