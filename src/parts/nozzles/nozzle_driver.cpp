#include "parts/nozzles/nozzle_driver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "data/access.h"
#include "entry/results_writer.h"
#include "parts/nozzles/nozzle_flange.h"
#include "parts/nozzles/nozzle_placement.h"
#include "parts/nozzles/opening_reinforcement.h"
#include "parts/shells/cylinder_driver.h"
#include "parts/shells/heads.h"
#include "run/messages.h"
#include "run/record_store.h"
#include "run/run_services.h"
#include "util/float_to_int.h"
#include "util/round_to_step.h"

namespace hx {
namespace {

constexpr int kBlock = 120;  // the record words a nozzle calculation reads

std::vector<float> read_block(int64_t k) {
    int64_t flag = 0;
    DSKIO(1, 0, 0, k, flag);
    std::vector<float> b(kBlock);
    for (int n = 1; n <= kBlock; ++n)
        b[static_cast<std::size_t>(n - 1)] = engine().records.read.word(n);
    return b;
}

std::vector<float> write_block() {
    std::vector<float> b(kBlock);
    for (int n = 1; n <= kBlock; ++n)
        b[static_cast<std::size_t>(n - 1)] = engine().records.write.word(n);
    return b;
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

// The dome of nozzle i: its cylinder 150 + i as an opening in the host, its
// head 70 + i, which becomes the host of the neck (`hr` on return), and the
// cylinder's length from the host's curvature.
void design_dome(int64_t i, std::vector<float>& hr, int64_t& side) {
    const int64_t j = 60 + i, cylinder = 150 + i, head = 70 + i;
    if (ZTYP(head) == 6) ZDIMC(head) = ZOD(j);
    const float host_thickness = hr[9];
    B_CYLNDR(cylinder, side, host_thickness);
    const std::vector<float> cr = write_block();
    const float r = hr[4] / 2;
    const float q = std::sqrt(std::max(r * r - (cr[4] / 2) * (cr[4] / 2), 0.0f));
    B_NOZ_REINF_DRIVER(cylinder, 160 + i, side, hr, cr);
    RC(rc::ICOMP) = static_cast<float>(j);
    if (ZNO(j) == 9 && ZDIMB(j) == 360 && ZTKS(125) >= 3 && ZDIMC(125) == 1 && ZTYP(29) == 2)
        side = 1;
    B_HEAD_COMPONENT(head, side);
    hr = write_block();
    ZDIME(cylinder) = r - q;
    if (ZDIMG(cylinder) <= 0) {
        ZDIMG(cylinder) = B_ROUND_TO_STEP(r - q, 1.0f, RC(1)) + RC(14);
        B_CYLNDR(cylinder, side, host_thickness);
    }
}

void design_nozzle(int64_t i, float& sign, NozzleExports& exports) {
    const int64_t j = 60 + i;
    RC(rc::ICOMP) = static_cast<float>(j);
    int64_t h = trunc_to_int64(ZDIMF(j));
    if (h == 117 && ZMAT(117) <= 0) {
        h = 1;
        ZDIMF(j) = 1;
    }
    if (h < 1) return;  // no host: set-up gave message 101
    std::vector<float> hr = read_block(h);
    const float angle = ZDIMB(j), v = ZNO(j);
    const float passes = ZDIMC(125), kind = ZTKS(125);

    // Channel nozzles beside a pass-partition plate move off it.
    if ((h == 2 || h == 3) && (v == 2 || v == 8) && ZDIMC(j) <= 2 && passes >= 4 && ZTYP(44) == 1) {
        const int n = static_cast<int>(passes);
        sign = (n % 4 == 0 && n <= 16 && angle == 180) ? -1.0f : 1.0f;
        if (angle == 0 || angle == 90 || angle == 180 || angle == 270) B_NOZ_ANGLE_SHIFT(j);
    }
    A(21, 50 + i) = angle;
    int64_t side = (h == 2 || h == 3 || h == 5 || h == 6) && kind != 5 ? 1 : 0;
    const float sagitta = nozzle_offset(i, hr[4], hr[14], hr[17], sign);
    hr = read_block(h);
    if ((h == 5 || h == 6 || h == 7) && ZTYP(h) == 1) hr[4] = ZOD(h - 3);
    if (ZMAT(70 + i) > 0) design_dome(i, hr, side);
    nozzle_standout(i, sagitta);

    const bool cover_nozzle = (v == 1 && ZTYP(2) == 26) || (v == 9 && ZTYP(3) == 26);
    B_CYLNDR(j, side, hr[9]);
    const std::vector<float> nr = write_block();

    if (!cover_nozzle) {
        const int64_t pad = 90 + i;
        bool skip = false;
        const float type = hr[14];
        if (type == 4 || type == 1) {
            RC(rc::ICOMP) = static_cast<float>(pad);
            if (nr[0] > flat_host_diameter(hr, v) / 2) {
                B_EMIT_MESSAGE(kMsgFlatOpeningWide, msg::WARNING, 0, 0);
                skip = true;
            }
        }
        if (!skip) B_NOZ_REINF_DRIVER(j, pad, side, hr, nr);
    }
    RC(rc::ICOMP) = 0;
    if (ZMAT(80 + i) > 0) B_NOZFLG(80 + i, 124 + side, nr);
    RC(rc::ICOMP) = 0;
    if (cover_nozzle) ZMAT(j) = ZMAT(90 + i) = 0;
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
        if (ZMAT(60 + i) <= 0) continue;
        design_nozzle(i, sign, exports);
        any = true;
    }
    RC(rc::ICOMP) = 0;
    if (any) exports.write();
    for (int64_t p = 91; p <= 100; ++p)
        if (ZTKS(p) <= 0 && ZOD(p) <= 0) ZMAT(p) = 0;
}

}  // namespace hx
