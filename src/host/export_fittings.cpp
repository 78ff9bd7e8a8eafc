/*
 * Produces two separate groups of named results from the component arrays. The first collects
 * nozzles, supports, weir, belts or joints and the centre of gravity, in that order, into one
 * fixed-size list and writes it as parallel arrays. The second adds up the lengths of heads,
 * tubesheets, shell and whole unit, with gasket thicknesses staying 0 in the sums unless they are
 * asked for. Neither group needs the other, but the second also stores its overall length back
 * into the component arrays when gaskets are counted.
 */
#include "host/export_fittings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "data/access.h"
#include "data/components.h"
#include "entry/results_writer.h"
#include "host/export_common.h"
#include "util/vocabulary.h"

namespace hx {

namespace {

// Ten nozzles, four supports, the weir, three belts or joints and the centre of gravity make 19
// rows at most, so the full-list exits below are only a guard.
constexpr int kFittingRows = 20;

// Parallel columns that share one row index. The names form one flat string in which row i starts
// at character 24 * i.
struct FittingList {
    std::string names = std::string(kFittingRows * 24, ' ');
    std::array<int64_t, kFittingRows> side{};
    std::array<float, kFittingRows> od{}, offset{}, elevation{}, position{}, distance{};
    int rows = 0;

    // The next row, or none when the list is full.
    int add(std::string_view name) {
        if (rows >= kFittingRows) return -1;
        const int i = rows++;
        // Cut and pad to exactly 24 characters: a replacement of another length would shift the
        // names of the rows after it.
        std::string n(name.substr(0, std::min<std::size_t>(name.size(), 24)));
        n.resize(24, ' ');
        names.replace(static_cast<std::size_t>(i) * 24, 24, n);
        return i;
    }
};

}  // namespace

void B_EXPORT_FITTINGS() {
    const float kind = ZTKS(comp::TUBE_SIDE);
    // Reference distance: the farthest nozzle on the front head or front
    // end (location code below 2.5).
    float w = 0.0f;
    for (int i = 1; i <= 10; ++i) {
        const int64_t k = 60 + i;
        if (ZMAT(k) == 0.0f || !(ZNO(k) < 2.5f)) continue;
        const float v = ZNO(k) == 1.0f ? ZDIMD(k) + ZDIMA(comp::FRONT_COVER) : ZDIMA(k);
        // Starting from 0 means w is never negative, and it stays 0 when no front nozzle exists.
        w = std::max(w, v);
    }
    // A front part is measured back from w, any other part has w added. With w = 30, a front part
    // at 12 gives 18 and a shell part at 50 gives 80.
    auto distance = [&](float p, float location) {
        return location < 2.5f ? std::fabs(p - w) : p + w;
    };

    FittingList list;
    auto place = [&](int row, float p, float location) {
        list.position[static_cast<std::size_t>(row)] = p;
        list.distance[static_cast<std::size_t>(row)] = distance(p, location);
    };

    const std::string_view nozzle_word = BVOS_ENTRY(3, 17);
    // A blank or short vocabulary entry suppresses the nozzle rows, yet the nozzles have already
    // counted towards w, so the other rows keep their distances.
    const bool nozzle_rows = nozzle_word.size() >= 3 && nozzle_word.substr(0, 3) != "   ";
    for (int i = 1; i <= 10 && nozzle_rows; ++i) {
        const int64_t k = 60 + i;
        if (ZMAT(k) == 0.0f) continue;
        const std::string id(engine().job.nozzle_texts[i - 1].view().substr(0, 3));
        const int row = list.add("Nozzle+' " + id + "'");
        if (row < 0) break;
        const auto j = static_cast<std::size_t>(row);
        const int64_t host = xport::int_part(ZDIMF(k));
        // Hosts 2, 3, 5 and 6 report side 2 and the others side 1. Equipment kind 5 has no tube
        // side, so there the host does not matter and the side is 1.
        list.side[j] = (host == 2 || host == 3 || host == 5 || host == 6) && kind != 5.0f ? 2 : 1;
        list.od[j] = ZOD(k);
        list.offset[j] = ZDIMH(comp::fitting(i));
        list.elevation[j] = ZDIMD(k);
        const float location = ZNO(k);
        // A location 1 nozzle takes w itself as its position, so its distance comes out as 0.
        // Location 9 is built up from the rear tubesheet and the rear cover.
        const float p = location == 1.0f ? w
                        : location == 9.0f
                            ? ZDIMA(comp::REAR_TUBESHEET) + ZDIMA(comp::REAR_COVER) + ZDIMD(k)
                            : ZDIMA(k);
        place(row, p, location);
    }
    for (int64_t s = 47; s <= 50; ++s) {
        if (ZMAT(s) == 0.0f) continue;
        // The letter follows the component, not the row: 48 is B even when 47 is absent.
        const std::string name =
            std::string("ShellSupport+' ") + static_cast<char>('A' + (s - 47)) + "'";
        const int row = list.add(name);
        if (row < 0) break;
        list.elevation[static_cast<std::size_t>(row)] = ZDIME(s);
        place(row, ZDIMA(s), ZNO(s));
    }
    if (ZTYP(comp::KETTLE_WEIR) != -1.0f && ZMAT(comp::KETTLE_WEIR) != 0.0f) {
        const int row = list.add("Weir");
        if (row >= 0) {
            list.od[static_cast<std::size_t>(row)] = ZOD(comp::KETTLE_WEIR);
            place(row, ZDIMA(comp::KETTLE_WEIR), ZNO(comp::KETTLE_WEIR));
        }
    }
    for (int64_t k = 115; k <= 117; ++k) {
        if (ZMAT(k) == 0.0f) continue;
        const float t = ZTYP(k);
        // The component number gives a default name, which the type code may then replace:
        // component 115 with type 94 is listed as VaporBelt, not DistBeltA.
        std::string_view name = k == 115 ? "DistBeltA" : k == 116 ? "DistBeltB" : "ExpansionJoint";
        if (t >= 91.0f && t <= 93.0f) name = "ExpansionJoint";
        if (t >= 94.0f && t <= 95.0f) name = "VaporBelt";
        const int row = list.add(name);
        if (row < 0) break;
        list.od[static_cast<std::size_t>(row)] = ZOD(k);
        place(row, ZDIMA(k), ZNO(k));
    }
    if (ZDIMH(comp::SHELL_SIDE_2) > 0) {
        const int row = list.add("CenterGravity");
        if (row >= 0) {
            list.position[static_cast<std::size_t>(row)] = ZDIMH(comp::SHELL_SIDE_2);
            list.distance[static_cast<std::size_t>(row)] = w + ZDIMH(comp::SHELL_SIDE_2);
        }
    }

    // The arrays go out at full length, so rows past the last part found carry blank names and
    // zeros.
    write_result_text_array("ArCompFittings", list.names, 24, kFittingRows);
    write_result_int_array("ArFitSide", list.side, kFittingRows);
    write_result_real_array("ArFitOD", list.od, kFittingRows);
    write_result_real_array("ArFitOffSet", list.offset, kFittingRows);
    write_result_real_array("ArFitElevSh", list.elevation, kFittingRows);
    write_result_real_array("ArFitDistFrTubSh", list.position, kFittingRows);
    write_result_real_array("ArFitDistFrHeadNoz", list.distance, kFittingRows);
}

namespace {

// A gasket's thickness, when the gasket exists.
float gasket(int64_t k) {
    return ZMAT(k) > 0 ? ZTKS(k) : 0.0f;
}

// A recess that is 0 or more; a negative one is a stub and is not written
// as a recess.
void write_recess(std::string_view name, float value) {
    if (value >= 0) write_result_real(name, value);
}

// The stub of a tubesheet from its shell-side and tube-side recesses.
float stub(float shell_side, float tube_side) {
    // Recesses of -3 and -2 give a stub of 5, and -3 with 4 gives 3. A negative tube-side value
    // counts only together with a negative shell-side one.
    if (shell_side < 0 && tube_side < 0) return std::fabs(shell_side) + std::fabs(tube_side);
    if (shell_side < 0) return std::fabs(shell_side);
    return 0.0f;
}

}  // namespace

void B_EXPORT_LENGTHS() {
    const bool gaskets = RC(258) == 2.0f;
    const float e = ZTKS(comp::TUBE_SIDE);

    // The gasket thicknesses are kept in variables that start at 0 because the overall length at
    // the end needs them again.
    float gc = 0.0f, gt = 0.0f;
    if (gaskets) {
        gc = gasket(33);
        write_result_real("FrHdGaskCov", gc);
        gt = gasket(31);
        write_result_real("FrHdGaskTS", gt);
    }
    write_result_real("HdFrLenAssOut", gc + ZDIMH(comp::FRONT_COVER) + gt);

    // Thickness between the two recesses. A negative recess lengthens it: 50 with recesses of 5
    // and -3 gives 48.
    const float a =
        ZTKS(comp::FRONT_TUBESHEET) - ZDIMC(comp::FRONT_TUBESHEET) - ZDIMF(comp::FRONT_TUBESHEET);
    const bool front_recess =
        ZDIMG(comp::FRONT_TUBESHEET) > 0 && e != 5.0f &&
        !(ZMAT(comp::BODY_FLANGE_FIRST) > 0 && ZMAT(comp::BODY_FLANGE_FIRST + 4) > 0);
    write_result_real("TubShFrLenOut", front_recess ? (a - ZDIMG(comp::FRONT_TUBESHEET)) +
                                                          ZTKS(comp::FRONT_TUBESHEET_VALUES)
                                                    : a + ZTKS(comp::FRONT_TUBESHEET_VALUES));
    write_result_real("TubShFrThkOut",
                      ZTKS(comp::FRONT_TUBESHEET) + ZTKS(comp::FRONT_TUBESHEET_VALUES));
    write_recess("TubShFrTSRecOut", ZDIMC(comp::FRONT_TUBESHEET));
    if (X(201) == 4.0f) write_recess("TubShFrTSRecOut", ZDIMG(comp::FRONT_TUBESHEET));
    write_recess("TubShFrSSRecOut", ZDIMF(comp::FRONT_TUBESHEET));
    write_result_real("TubShFrStubOut",
                      stub(ZDIMF(comp::FRONT_TUBESHEET), ZDIMG(comp::FRONT_TUBESHEET)));
    write_result_real("TubShFrCladOut", ZTKS(comp::FRONT_TUBESHEET_VALUES));

    // The cell that holds the shell length depends on the equipment kind. Kind 1 reads the kettle
    // cylinder only for shell type 60; kinds without a branch here keep the shell's own value.
    float shell = ZDIMA(comp::SHELL);
    if (e == 1.0f && ZTYP(comp::SHELL) == 60.0f)
        shell = ZNO(comp::KETTLE_CYLINDER);
    else if (e == 2.0f)
        shell = ZDIMA(comp::REAR_TUBESHEET) - ZDIMA(comp::SHELL_COVER);
    else if (e == 3.0f)
        shell = ZDIMA(comp::REAR_TUBESHEET);
    else if (e == 4.0f)
        shell = ZNO(comp::KETTLE_CYLINDER);
    float sf = 0.0f, sr = 0.0f;
    if (gaskets) {
        sf = gasket(35);
        write_result_real("ShGaskFr", sf);
        if (ZMAT(comp::BODY_GASKET_FIRST + 4) > 0) sr = gasket(36);
        write_result_real("ShGaskRe", sr);
    }
    write_result_real("ShellLenOut", shell + sf + sr);

    const float b =
        ZTKS(comp::REAR_TUBESHEET) - ZDIMC(comp::REAR_TUBESHEET) - ZDIMF(comp::REAR_TUBESHEET);
    float rear = ZDIMG(comp::REAR_TUBESHEET) > 0
                     ? (b - ZDIMG(comp::REAR_TUBESHEET)) + ZTKS(comp::REAR_TUBESHEET_VALUES)
                     : b + ZTKS(comp::REAR_TUBESHEET_VALUES);
    // Kind 3 reports no rear tubesheet length, but its thickness, recesses and stub are still
    // written below.
    if (e == 3.0f) rear = 0.0f;
    write_result_real("TubShReLenOut", std::max(rear, 0.0f));
    write_result_real(
        "TubShReThkOut",
        std::max(ZTKS(comp::REAR_TUBESHEET) + ZTKS(comp::REAR_TUBESHEET_VALUES), 0.0f));
    write_recess("TubShReTSRecOut", ZDIMC(comp::REAR_TUBESHEET));
    if (X(202) == 3.0f) write_recess("TubShReTSRecOut", ZDIMG(comp::REAR_TUBESHEET));
    write_recess("TubShReSSRecOut", ZDIMF(comp::REAR_TUBESHEET));
    write_result_real("TubShReStubOut",
                      stub(ZDIMF(comp::REAR_TUBESHEET), ZDIMG(comp::REAR_TUBESHEET)));
    write_result_real("TubShReCladOut", ZTKS(comp::REAR_TUBESHEET_VALUES));

    const float rear_type = ZTYP(comp::REAR_HEAD_CYLINDER);
    // Kind 3 has a rear head length only for rear types between 80 and 84 or between 40 and 49,
    // limits excluded. Without one, h stays 0 and the rear gaskets are left out of this length and
    // of the overall length.
    const bool rear_head =
        ZDIMH(comp::REAR_COVER) > 0 && (e != 3.0f || (rear_type > 80.0f && rear_type < 84.0f) ||
                                        (rear_type > 40.0f && rear_type < 49.0f));
    const float h = rear_head ? ZDIMH(comp::REAR_COVER) : 0.0f;
    float rc = 0.0f, rt = 0.0f;
    if (gaskets && h != 0.0f) {
        rc = gasket(34);
        write_result_real("ReHdGaskCov", rc);
        rt = gasket(32);
        write_result_real("ReHdGaskTS", rt);
    }
    write_result_real("HdReLenAssOut", h + rc + rt);

    float cc = 0.0f;
    // Gasket 36 may already be counted as the rear shell gasket in sr. Requiring sr to be 0 keeps
    // it from entering the overall length twice.
    if (gaskets && ZDIMH(comp::SHELL_COVER) != 0.0f && ZMAT(comp::BODY_GASKET_LAST) > 0 &&
        sr == 0.0f) {
        cc = gasket(36);
        write_result_real("ShCovGaskCov", cc);
    }
    write_result_real("ShlCovReLenAssOut", cc + ZDIMH(comp::SHELL_COVER));

    float overall =
        std::max(ZDIMA(comp::REAR_INNER_TUBESHEET), ZDIMA(comp::FRONT_TUBESHEET_VALUES));
    if (gaskets) {
        // The sum starts from the ZDIMA cells and not from the ZNO cell it is stored in, so a
        // repeated call does not add the gaskets again.
        overall = overall + gc + gt + sf + sr + rc + rt + cc;
        ZNO(comp::FRONT_TUBESHEET_VALUES) = overall;
    }
    write_result_real("OverAllLen", overall);
}

}  // namespace hx
