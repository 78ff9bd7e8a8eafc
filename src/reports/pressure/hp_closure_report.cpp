// B_HP_CLOSURE_REPORT: the high-pressure closure of the front end
// (component 200) from the record of its calculation: the cylinder under
// the end force F = 0.7854 P D^2 with its wall under the ring groove and
// that wall's hoop stress against S E, the cover t = D sqrt(0.3 P / S),
// the shear ring carrying F into the cylinder (its height against the
// ring-height rule, which holds its bending to 0.5333 Sy, and the combined
// stress 1.5 sqrt(s1^2 + s2^2) against the yield strength), the MAWPs of
// what is built by each check, and the gasket and bolting that seat it;
// every check with its verdict and every value with its unit.
#include "reports/pressure/hp_closure_report.h"

#include <array>
#include <string>

#include "data/access.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "output/report_marks.h"
#include "parts/shells/high_pressure_closure.h"
#include "reports/page/page_texts.h"
#include "reports/pressure/maincomp_section.h"
#include "run/record_store.h"
#include "util/vocabulary.h"

namespace hx {

namespace {

constexpr std::string_view kIn = "D00L01";
constexpr std::string_view kStress = "D00L28";
constexpr std::string_view kArea = "D00L03";

enum : int {
    kCylinder,
    kCover,
    kGasket,
    kBolting,
    kGrooveVerdict,
    kRingVerdict,
    kBoltVerdict,
    kGasketVerdict,
    kGrooveBase,
    kHeightVerdict
};

// Record words of the closure's ratings (B_DCLOSE).
constexpr PageField mawp(int w) {
    return rec(1, w, "E00A2300", kStress);
}

constexpr std::array<PageField, 23> kCylinderPage{
    txt(kCylinder, "W00L60"),
    txt(kCover, "W00L60"),
    rec(1, hpc::PRESSURE, "E00A2400", kStress),
    rec(1, hpc::SEAT_DIAMETER_COPY, "E00A8100", kIn),
    rec(1, hpc::TEMPERATURE, "E00A2200", "D00L11"),
    rec(1, hpc::JOINT_EFFICIENCY, "E00L2200"),
    rec(1, hpc::CYLINDER_S, "E00A0200", kStress),
    rec(1, hpc::CYLINDER_SY, "E00A0200", kStress),
    rec(1, hpc::CYLINDER_GIVEN_THICKNESS, "E00A8100", kIn),
    rec(1, hpc::CYLINDER_OD, "E00A8100", kIn),
    rec(1, hpc::GROOVE_GAP, "E00A8100", kIn),
    txt(kGrooveBase, "W00L18"),
    rec(1, hpc::GROOVE_SEAT, "E00A8100", kIn),
    rec(1, hpc::RING_DIAMETER, "E00A8100", kIn),
    rec(1, hpc::COVER_SHEAR_ROUNDED, "E00A8100", kIn),
    rec(1, hpc::COVER_FACTOR, "E00L2200"),
    rec(1, hpc::ALLOWANCE, "E00A8100", kIn),
    rec(1, hpc::GROOVE_WALL, "E00A8200", kIn),
    rec(1, hpc::GROOVE_HOOP_STRESS, "E00A0200", kStress),
    rec(1, hpc::GROOVE_ALLOWABLE, "E00A0200", kStress),
    txt(kGrooveVerdict, "W00L05"),
    rec(1, hpc::END_FORCE, "E00A0000", "D00L33"),
    rec(1, hpc::COVER_SHEAR_THICKNESS, "E00A8100", kIn),
};
constexpr std::array<PageField, 27> kRingPage{
    rec(1, hpc::RING_HEIGHT, "E00A8100", kIn),
    rec(1, hpc::LEVER_ARM, "E00A8100", kIn),
    rec(1, hpc::SEAT_CHAMFER, "E00A8100", kIn),
    rec(1, hpc::BOLT_COUNT, "E00L0000"),
    rec(1, hpc::BOLT_ROOT_AREA, "E00A8100", kArea),
    rec(1, hpc::BOLT_S, "E00A0200", kStress),
    rec(1, hpc::RING_HEIGHT_NEEDED, "E00A8100", kIn),
    txt(kHeightVerdict, "W00L05"),
    rec(1, hpc::RING_BENDING, "E00A0200", kStress),
    rec(1, hpc::RING_BENDING_LIMIT, "E00A0200", kStress),
    rec(1, hpc::COMBINED_STRESS, "E00A0200", kStress),
    rec(1, hpc::CYLINDER_SY, "E00A0200", kStress),
    txt(kRingVerdict, "W00L05"),
    rec(1, hpc::COVER_THICKNESS_NEEDED, "E00A8100", kIn),
    rec(1, hpc::COVER_THICKNESS, "E00A8100", kIn),
    mawp(hpc::COVER_MAWP),
    mawp(hpc::COVER_MAWP_COLD),
    mawp(hpc::GROOVE_MAWP),
    mawp(hpc::GROOVE_MAWP_COLD),
    mawp(hpc::COMBINED_MAWP),
    mawp(hpc::COMBINED_MAWP_COLD),
    mawp(hpc::HEIGHT_MAWP),
    mawp(hpc::HEIGHT_MAWP_COLD),
    mawp(hpc::RING_MAWP),
    mawp(hpc::RING_MAWP_COLD),
    mawp(hpc::GASKET_MAWP),
    mawp(hpc::GASKET_MAWP_COLD),
};
constexpr std::array<PageField, 13> kGasketPage{
    txt(kGasket, "W00L60"),
    txt(kBolting, "W00L60"),
    rec(1, hpc::GASKET_Y, "E00A0200", kStress),
    rec(1, hpc::GASKET_WIDTH, "E00A8100", kIn),
    rec(1, hpc::GASKET_HALF_WIDTH, "E00A8100", kIn),
    rec(1, hpc::SEATING_LOAD, "E00A0000", "D00L33"),
    rec(1, hpc::BOLT_AREA_NEEDED, "E00A0000", kArea),
    rec(1, hpc::BOLT_AREA, "E00A0000", kArea),
    txt(kBoltVerdict, "W00L05"),
    rec(1, hpc::GASKET_WIDTH_NEEDED, "E00A8100", kIn),
    txt(kGasketVerdict, "W00L05"),
    rec(1, hpc::GASKET_OD, "E00A8100", kIn),
    rec(1, hpc::GASKET_ID, "E00A8200", kIn),
};

constexpr std::array<FieldBlock, 1> kCylinderBlocks{kCylinderPage};
constexpr std::array<FieldBlock, 1> kRingBlocks{kRingPage};
constexpr std::array<FieldBlock, 1> kGasketBlocks{kGasketPage};
constexpr std::array<std::string_view, 1> kCylinderKeys{"B_MB0059"};
constexpr std::array<std::string_view, 1> kRingKeys{"B_MB0060"};
constexpr std::array<std::string_view, 1> kGasketKeys{"B_MB0061"};

// A verdict word of the report vocabulary (block 4: 25 "ok", 26 "fails").
std::string verdict_text(int entry) {
    return trimmed_text(bvos_text(4, entry));
}

}  // namespace

const PageTable kHpClosureTable{kCylinderKeys, kCylinderBlocks};
const PageTable kHpClosureRingTable{kRingKeys, kRingBlocks};
const PageTable kHpClosureGasketTable{kGasketKeys, kGasketBlocks};

void B_HP_CLOSURE_REPORT(std::string_view mode) {
    int64_t not_stored = 0;
    DSKIO(1, 1, 1, 200, not_stored);
    const bool design = mode == "DO ";
    if (not_stored != 0) {
        // A closure never calculated: its page says so, no page of zeros.
        if (design) B_PAGE_HEADING(1, -2);
        send_not_calculated_page(mode, FixedText<24>(BVOS_ENTRY(6, 200)),
                                 "High-pressure closure: not calculated");
        return;
    }
    if (design) B_PAGE_HEADING(1, -2);
    const auto& r = engine().records.read;
    const auto name = [](float code) { return code > 0 ? material_text(3, code) : std::string(); };
    const std::string gasket = name(r.word(hpc::GASKET_MATERIAL));
    const std::string bolting = name(r.word(hpc::BOLT_MATERIAL));
    const std::string cylinder = name(ZMAT(comp::FRONT_HEAD_CYLINDER));
    const std::string cover = name(ZMAT(comp::FRONT_COVER));
    PageValues v;
    v.text[kCylinder] = cylinder;
    v.text[kCover] = cover;
    v.text[kGasket] = gasket;
    v.text[kBolting] = bolting;
    // The base of the groove diameter, D + 5/8 in: in a job in millimetres
    // the constant as the calculation adds it, 15.875 mm.
    v.text[kGrooveBase] = RC(rc::REPORT_UNITS) >= 2 ? "D + 15.875 mm ...." : "D + 5/8 in .......";
    // The verdicts: the wall under the groove and its hoop stress against
    // S E, the ring's height against the height needed, the combined stress
    // of ring and groove against Sy, the bolt area
    // provided against the area needed, the gasket width needed against N.
    const std::string ok = verdict_text(25), fails = verdict_text(26);
    const auto verdict = [&](bool pass) -> std::string_view { return pass ? ok : fails; };
    const auto w = [&](int n) { return r.word(n); };
    v.text[kGrooveVerdict] =
        verdict(w(hpc::GROOVE_WALL) > 0 && w(hpc::GROOVE_HOOP_STRESS) <= w(hpc::GROOVE_ALLOWABLE));
    v.text[kHeightVerdict] = verdict(w(hpc::RING_HEIGHT) >= w(hpc::RING_HEIGHT_NEEDED));
    v.text[kRingVerdict] = verdict(w(hpc::COMBINED_STRESS) <= w(hpc::CYLINDER_SY));
    v.text[kBoltVerdict] = verdict(w(hpc::BOLT_AREA) >= w(hpc::BOLT_AREA_NEEDED));
    v.text[kGasketVerdict] = verdict(w(hpc::GASKET_WIDTH_NEEDED) <= w(hpc::GASKET_WIDTH));

    // The page loop: the reply after each page chooses the next one; a
    // design run's blank reply sends pages 1, 2 and 3 once.
    int page = 1;
    for (int sent = 0; page != 0 && sent < 64; ++sent) {
        if (page == 3 && design) B_PAGE_HEADING(1, -2);
        if (page == 1) send_table_page(mode, "B_MB0059", kHpClosureTable, v);
        if (page == 2) send_table_page(mode, "B_MB0060", kHpClosureRingTable, v);
        if (page == 3) send_table_page(mode, "B_MB0061", kHpClosureGasketTable, v);
        const char reply = engine().page_control.reply.view().empty()
                               ? ' '
                               : engine().page_control.reply.view().front();
        constexpr int kNext[3][4] = {{0, 3, 2, 2}, {0, 1, 3, 3}, {0, 2, 1, 0}};
        const int column = reply == '3' ? 0 : reply == '7' ? 1 : reply == '8' ? 2 : 3;
        page = kNext[page - 1][column];
    }
}

}  // namespace hx
