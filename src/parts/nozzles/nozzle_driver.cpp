#include "parts/nozzles/nozzle_driver.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/access.h"
#include "data/components.h"
#include "data/general_cells.h"
#include "entry/results_writer.h"
#include "parts/flanges/european_rules_units.h"
#include "parts/nozzles/nozzle_flange.h"
#include "parts/nozzles/nozzle_placement.h"
#include "parts/nozzles/opening_reinforcement.h"
#include "parts/nozzles/packed_joint.h"
#include "parts/nozzles/record_block.h"
#include "parts/shells/cones.h"
#include "parts/shells/cylinder_driver.h"
#include "parts/shells/cylinder_record.h"
#include "parts/shells/heads.h"
#include "parts/shells/stiff_ring_words.h"
#include "run/messages.h"
#include "run/record_store.h"
#include "run/run_services.h"
#include "util/float_to_int.h"
#include "util/round_to_step.h"

namespace hx {
namespace {

// Words 1 to 120 of host k's record, loaded from the store.
RecordBlock read_block(int64_t k) {
    int64_t flag = 0;
    DSKIO(1, 0, 0, k, flag);
    return block_from_read_buffer();
}

// The actual sizes of the nozzles of use code 1 and 2, per side.
struct NozzleExports {
    std::array<float, 4> od_ss{}, od_ts{}, wall_ss{}, wall_ts{}, id_ss{}, id_ts{};
    bool tube_use2 = false;

    void put(int64_t side, int64_t use, float od, float wall, float id) {
        if (use != 1 && use != 2) return;
        std::size_t slot = static_cast<std::size_t>(use - 1);
        if (side == 1 && use == 2) {
            if (tube_use2) slot = 2;
            tube_use2 = true;
        }
        (side == 0 ? od_ss : od_ts)[slot] = od;
        (side == 0 ? wall_ss : wall_ts)[slot] = wall;
        (side == 0 ? id_ss : id_ts)[slot] = id;
    }
    void write() const {
        write_result_real_array("NozActualODSS", od_ss, 3);
        write_result_real_array("NozActualODTS", od_ts, 3);
        write_result_real_array("NozWallThkSS", wall_ss, 3);
        write_result_real_array("NozWallThkTS", wall_ts, 3);
        write_result_real_array("NozActualIDSS", id_ss, 3);
        write_result_real_array("NozActualIDTS", id_ts, 3);
    }
};

// The rings of a ring-type dome (head type 6, a cone of 30 degrees half-apex
// angle on the dome cylinder) as cone-to-cylinder junction rings (component
// 190 + i): the dome ring with the dome cylinder `cyl` and the dome head,
// then the nozzle ring with the neck. The work block carries from the first
// to the second; the nozzle ring keeps its eight ring values in `work`.
// Stores three records under the dome's junction entry and returns the
// thickened wall (0 when none).
struct DomeRings {
    Cells<float, 100> rw;
    std::array<float, 8> work{};
};

float junction_ring(int64_t i, int64_t side, const RecordBlock& cyl, const RecordBlock& head,
                    bool dome, DomeRings& ring) {
    const int64_t c = 190 + i;
    RC(rc::ICOMP) = static_cast<float>(c);
    CALC_ARGS& args = engine().calc_args;
    copy_block(args.word, 1, cyl);
    copy_block(args.word, kBlockWords + 1, head);
    // The side's design pressure in the stress unit (the run cell holds the
    // job's pressure unit under the European rules).
    const float p = RC(70 + side) * side_pressure_to_stress_unit();
    const float t = gen::design_temperature(comp::SHELL_SIDE + side);
    float thickened = 0;
    if (dome) {
        ring.rw.fill(0.0f);
        B_STIFF_RINGS(0, 1, p, t, 30, ZTYP(c), ZMAT(c), ZOD(c), ZTKS(c), ZDIMA(c), ZDIMB(c),
                      thickened, ZDIMC(c), ZDIMH(c), ring.rw, static_cast<float>(c));
    } else {
        engine().stiff_ring.word(srw::CONE_SMALL_END_REQUIRED) =
            block_word(head, cyl::REQUIRED_THICKNESS);
        auto& w = ring.work;
        B_STIFF_RINGS(0, 0, p, t, 30, w[0], w[1], w[2], w[3], w[4], w[5], thickened, w[6], w[7],
                      ring.rw, static_cast<float>(c));
    }
    auto& wb = engine().records.write.word;
    for (int n = 1; n <= 100; ++n) wb(n) = ring.rw(n);
    // STIFF_RING_DATA 1-200 follows the ring result as words 101-300.
    constexpr int kRingDataFirst = 101;
    for (int n = 1; n <= 200; ++n) wb(kRingDataFirst + n - 1) = engine().stiff_ring.word(n);
    int64_t flag = 0;
    // The junction's records go to the dome's own junction entry, where the
    // report reads them (190 + i would fall on other parts' records).
    DSKIO(2, 1, 3, comp::nozzle_dome_junction(static_cast<int>(i)), flag);
    if (dome && ZDIMG(comp::GENERAL_CODES) == 2) {
        copy_block(wb, 1, head);
        for (int n = 1; n <= 30; ++n) wb(kBlockWords + n) = ring.rw(n);
        DSKIO(2, 1, 3, 70 + i, flag);
    }
    return thickened;
}

// The dome of nozzle i: its cylinder 150 + i as an opening in the host, its
// head 70 + i, which becomes the host of the neck (`hr` on return), and the
// cylinder's length from the host's curvature.
void design_dome(int64_t i, RecordBlock& hr, int64_t& side, DomeRings& ring) {
    const int64_t j = 60 + i, cylinder = 150 + i, head = 70 + i;
    if (ZTYP(head) == 6) ZDIMC(head) = ZOD(j);
    const float host_thickness = block_word(hr, 10);
    B_CYLNDR(cylinder, side, host_thickness);
    RecordBlock cr = block_from_write_buffer(cylinder);
    const float r = block_word(hr, 5) / 2;
    const float q =
        std::sqrt(std::max(r * r - (block_word(cr, 5) / 2) * (block_word(cr, 5) / 2), 0.0f));
    B_NOZ_REINF_DRIVER(cylinder, 160 + i, side, hr, cr);
    RC(rc::ICOMP) = static_cast<float>(j);
    if (ZNO(j) == 9 && ZDIMB(j) == 360 && ZTKS(comp::TUBE_SIDE) >= 3 &&
        ZDIMC(comp::TUBE_SIDE) == 1 && ZTYP(comp::PACKING_GLAND) == 2)
        side = 1;
    B_HEAD_COMPONENT(head, side);
    hr = block_from_write_buffer(head);
    ZDIME(cylinder) = r - q;
    if (ZDIMG(cylinder) <= 0) {
        ZDIMG(cylinder) = B_ROUND_TO_STEP(r - q, 1.0f, RC(1)) + RC(14);
        B_CYLNDR(cylinder, side, host_thickness);
        cr = block_from_write_buffer(cylinder);
    }
    if (ZTYP(head) == 6) {
        const float thickened = junction_ring(i, side, cr, hr, true, ring);
        if (thickened > 0) {
            cr(4) = thickened;
            ZTKS(cylinder) = thickened;
        }
        cr(3) = std::max(ring.rw(29), block_word(cr, 3));
        copy_block(engine().records.write.word, 1, cr);
    }
}

// The seal of an axial rear nozzle through the cover of a one-pass unit:
// the standard packed joint (component 29 type 1) or a bellows (type 2).
void rear_axial_seal(int64_t i) {
    const int64_t j = 60 + i;
    const float kind = ZTKS(comp::TUBE_SIDE);
    if (kind == 5 || X(202) == 8 || ZNO(j) != 9 || ZDIMB(j) != 360 || kind < 3 ||
        ZDIMC(comp::TUBE_SIDE) != 1)
        return;
    const float units = RC(rc::UNIT_SYSTEM);
    if (ZTYP(comp::PACKING_GLAND) == 1) {
        std_flange_dims_in_job_units(ZOD(j), ZOD(j));
        const float plate = RC(rc::CODE_OPTION) == 3 ? 3021.0f : 1109.0f;
        if (!(ZMAT(comp::PACKING_BOX_FLANGE) > 0)) ZMAT(comp::PACKING_BOX_FLANGE) = plate;
        if (!(ZMAT(comp::PACKING_GLAND) > 0)) ZMAT(comp::PACKING_GLAND) = plate;
        ZDIMG(j) = ZOD(comp::REAR_COVER) / 4 + (units <= 1 ? 11.0f : 280.0f);
    } else if (ZTYP(comp::PACKING_GLAND) == 2) {
        float size = ZOD(comp::SHELL) / (units > 1 ? 25.4f : 1.0f);
        if (!(size > 0)) size = ZDIMH(comp::SHELL);
        B_STD_BELLOWS(size, ZTYP(comp::SHELL_SIDE), ZTYP(comp::TUBE_SIDE), ZOD(j), ZTKS(j));
    }
}

void design_nozzle(int64_t i, float& sign, NozzleExports& exports) {
    const int64_t j = 60 + i;
    RC(rc::ICOMP) = static_cast<float>(j);
    int64_t h = trunc_to_int64(ZDIMF(j));
    if (h == 117 && ZMAT(comp::EXP_JOINT) <= 0) {
        h = 1;
        ZDIMF(j) = 1;
    }
    if (h < 1) return;  // no host: set-up gave message 101
    RecordBlock hr = read_block(h);
    const float angle = ZDIMB(j), v = ZNO(j);
    const float passes = ZDIMC(comp::TUBE_SIDE), kind = ZTKS(comp::TUBE_SIDE);

    // Channel nozzles beside a pass-partition plate move off it.
    if ((h == 2 || h == 3) && (v == 2 || v == 8) && ZDIMC(j) <= 2 && passes >= 4 &&
        ZTYP(comp::FRONT_PASS_PLATE) == 1) {
        const int n = trunc_to_int(passes);
        sign = (n % 4 == 0 && n <= 16 && angle == 180) ? -1.0f : 1.0f;
        if (angle == 0 || angle == 90 || angle == 180 || angle == 270) B_NOZ_ANGLE_SHIFT(j);
    }
    A(21, 50 + i) = angle;
    int64_t side = (h == 2 || h == 3 || h == 5 || h == 6) && kind != 5 ? 1 : 0;
    const float sagitta =
        nozzle_offset(i, block_word(hr, 5), block_word(hr, 15), block_word(hr, 18), sign);
    hr = read_block(h);
    if ((h == 5 || h == 6 || h == 7) && ZTYP(h) == 1) hr(5) = ZOD(h - 3);
    DomeRings ring;
    if (ZMAT(comp::nozzle_dome_head(i)) > 0) design_dome(i, hr, side, ring);
    nozzle_standout(i, sagitta);

    const bool cover_nozzle = (v == 1 && ZTYP(comp::FRONT_HEAD_CYLINDER) == 26) ||
                              (v == 9 && ZTYP(comp::REAR_HEAD_CYLINDER) == 26);
    B_CYLNDR(j, side, block_word(hr, 10));
    RecordBlock nr = block_from_write_buffer(j);

    if (!cover_nozzle && ZMAT(comp::nozzle_dome_head(i)) > 0 &&
        ZTYP(comp::nozzle_dome_head(i)) == 6) {
        // A ring-type dome: the nozzle ring in place of the reinforcement.
        RC(rc::ICOMP) = static_cast<float>(90 + i);
        const float thickened = junction_ring(i, side, nr, hr, false, ring);
        if (thickened > 0) {
            nr(4) = thickened;
            ZTKS(j) = thickened;
            copy_block(engine().records.write.word, 1, nr);
            int64_t flag = 0;
            DSKIO(2, 1, 3, j, flag);
        }
    } else if (!cover_nozzle) {
        const int64_t pad = 90 + i;
        bool skip = false;
        const float type = block_word(hr, 15);
        if (type == 4 || type == 1) {
            RC(rc::ICOMP) = static_cast<float>(pad);
            if (block_word(nr, 1) > flat_host_diameter(hr, v) / 2) {
                B_EMIT_MESSAGE(kMsgFlatOpeningWide, msg::WARNING, 0, 0);
                skip = true;
            }
        }
        // A neck raised by the reinforcement is computed again, and the
        // reinforcement repeated once with it.
        A(20, j) = 0;
        if (!skip) B_NOZ_REINF_DRIVER(j, pad, side, hr, nr);
        if (!skip && A(20, j) == 1) {
            B_CYLNDR(j, side, block_word(hr, 10));
            nr = block_from_write_buffer(j);
            B_NOZ_REINF_DRIVER(j, pad, side, hr, nr);
        }
    }
    RC(rc::ICOMP) = 0;
    if (ZMAT(comp::nozzle_flange(i)) > 0) B_NOZFLG(80 + i, 124 + side, nr);
    RC(rc::ICOMP) = 0;
    if (cover_nozzle) ZMAT(j) = ZMAT(comp::nozzle_pad(i)) = 0;
    rear_axial_seal(i);
    A(18, j) = ZOD(j) - 2 * ZTKS(j);
    exports.put(side, trunc_to_int64(ZDIMC(j)), ZOD(j), ZTKS(j), A(18, j));
}

}  // namespace

void B_NOZZLS() {
    host_status_line(1, " B_NOZZLS - Nozzles");
    float sign = 1.0f;
    NozzleExports exports;
    bool any = false;
    for (int64_t i = 1; i <= 10; ++i) {
        if (ZMAT(comp::nozzle(i)) <= 0) continue;
        design_nozzle(i, sign, exports);
        any = true;
    }
    RC(rc::ICOMP) = 0;
    if (any) exports.write();
    for (int64_t p = 91; p <= 100; ++p)
        if (ZTKS(p) <= 0 && ZOD(p) <= 0) ZMAT(p) = 0;
}

}  // namespace hx
