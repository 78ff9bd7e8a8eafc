/*
 * Bundle values from the layout input, the state words and the scalars are copied to fixed
 * positions in the records held in shared memory, with lengths scaled to metres. Filling comes
 * first and the unset step second, since filling again would put zeros back over the markers.
 * Words with no assignment keep what they held until the unset step looks at them.
 */
#include "parts/bundle/layout_records.h"

#include <cstring>

#include "data/access.h"
#include "data/engine_state.h"
#include "data/input_vector.h"

namespace hx {

namespace {

// A float holds whole numbers exactly up to 16777216, which bounds the codes and counts that pass
// through unchanged.
float real(int64_t v) {
    return static_cast<float>(v);
}

}  // namespace

void B_LAYOUT_RECORDS(const LayoutScalars& sc) {
    BUNDLE_MEMORY& m = engine().bundle_memory;
    const LAYOUT_INPUT& in = engine().layout_input;
    const TUBLAY_STATE& s = engine().tublay;
    const float c = sc.unit_system <= 1 ? 0.0254f : 0.001f;
    m.layout_unit = c;

    m.record1(1) = real(in.baffle_kind);
    m.record1(2) = s.word(tl::TubePassLoutType);
    m.record1(3) = real(in.centring);
    m.record1(4) = real(in.item_1150);
    m.record1(5) = real(in.u_tube);
    m.record1(6) = real(in.spare);
    m.record1(7) = s.word(tl::RowPasses);
    m.record1(8) = real(sc.tube_count);
    m.record1(9) = real(sc.seal_pairs);
    m.record1(10) = real(sc.tie_rod_count);
    m.record1(11) = sc.item_136 * c;
    m.record1(12) = sc.item_250 * c;
    m.record1(13) = sc.item_135 * c;
    m.record1(14) = sc.tie_rod_diameter * c;
    m.record1(15) = sc.spacer_diameter * c;
    m.record1(16) = real(in.item_1171);

    m.record2(1) = in.top_limit * c;
    m.record2(2) = in.side_limit1 * c;
    m.record2(3) = in.bottom_limit * c;
    m.record2(4) = in.side_limit2 * c;
    m.record2(5) = in.shell_otl_gap * c;
    m.record2(6) = in.lane_or_bend_diam * c;
    m.record2(7) = in.lane_width * c;
    m.record2(8) = in.lane_or_bend_diam * c;
    m.record2(9) = real(in.item_1173);

    m.record3(1) = s.word(tl::BaffleType);
    m.record3(2) = in.cut_orient;
    m.record3(3) = in.baffle_thick * c;
    m.record3(4) = in.baffle_spacing * c;
    m.record3(5) = in.baffle_clearance * c;
    m.record3(6) = in.baffle_hole_allow * c;
    // The two cut values go in without the factor c, unlike the lengths just before them.
    m.record3(7) = in.cut_value1;
    m.record3(8) = in.cut_value2;
    m.record3(9) = real(in.item_1172);

    m.record4(1) = in.general_class;
    m.record4(2) = in.item_201;
    m.record4(3) = s.word(tl::FrontClass);
    m.record4(4) = in.bundle_type;
    m.record4(5) = s.word(tl::ShellID) * c;
    m.record4(6) = in.shell_wall * c;
    m.record4(7) = in.kettle_id * c;
    m.record4(8) = in.kettle_od * c;

    // This reads the stored impingement type, so B_IMP_PLATE must have run for the same case. A
    // type such as 2.5 equals neither value and gives 0.
    const float protection =
        engine().layout_export.impingement_type == 2 || engine().layout_export.impingement_type == 4
            ? 2.0f
            : 0.0f;
    // Each nozzle owns a block of ten words and fills the first five: 1 to 5, 11 to 15 and 21 to
    // 25. The unset step uses the same stride.
    for (int j = 0; j < 3; ++j) {
        m.record5(10 * j + 1) = real(in.nozzle_side(j + 1));
        m.record5(10 * j + 2) = protection;
        m.record5(10 * j + 3) = real(in.nozzle_orient(j + 1));
        m.record5(10 * j + 4) = in.nozzle_id(j + 1) * c;
        m.record5(10 * j + 5) = in.nozzle_wall(j + 1) * c;
    }

    m.record6(1) = s.word(tl::TubeOD) * c;
    m.record6(2) = s.word(tl::TubePitch) * c;
    // A pattern that matches no branch leaves the layout angle at the value it already had.
    const float pattern = s.word(tl::PatternIn);
    if (pattern <= 1)
        m.layout_angle = 30;
    else if (pattern == 2)
        m.layout_angle = 60;
    else if (pattern == 3)
        m.layout_angle = 90;
    else if (pattern == 4)
        m.layout_angle = 45;
    m.record6(3) = m.layout_angle;
    m.record6(4) = real(in.tube_type);

    // The mode is at least 2: an item of 0 or 1 gives 2, while 3 stays 3.
    const int64_t mode = in.item_1170 > 1 ? in.item_1170 : 2;
    // Clearing first makes the bytes after the integer zero; memcpy stores its 8 bytes without
    // relying on the record's own element type.
    std::memset(m.record8, 0, sizeof m.record8);
    std::memcpy(m.record8, &mode, sizeof mode);
}

void unset_empty_record_words() {
    BUNDLE_MEMORY& m = engine().bundle_memory;
    // A code or count that is really 0 is marked too. The marker is positive, so a second run
    // changes nothing.
    auto unset = [](float& v) {
        if (v <= 0) v = kUnset;
    };
    for (int n = 1; n <= 20; ++n) unset(m.record1(n));
    for (int n = 1; n <= 10; ++n) {
        unset(m.record2(n));
        unset(m.record3(n));
        unset(m.record4(n));
        unset(m.record6(n));
    }
    for (int j = 0; j < 3; ++j)
        for (int n = 1; n <= 5; ++n) unset(m.record5(10 * j + n));
}

}  // namespace hx
