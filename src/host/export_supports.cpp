/*
 * Writes the results of the supports and the lifting lugs by name, from component cells, saddle
 * record 47 and lug records 8 to 10. The support kind, ZDIMC of the general codes, steers both
 * support exports: kind 1 adds saddle positions and stress lines, kind 2 a wear plate thickness,
 * and another kind neither. A stress line is a pair of stresses with an allowable, flagged when a
 * stress exceeds it. The two support exports share several result names, so they are alternatives
 * for one job and not steps of a sequence.
 */
#include "host/export_supports.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/access.h"
#include "data/components.h"
#include "data/general_cells.h"
#include "entry/results_writer.h"
#include "host/export_common.h"
#include "parts/assembly/lug_record.h"
#include "parts/assembly/saddle_record.h"

namespace hx {

using xport::ComponentWords;

namespace xport {

// The three flag characters belong to x, y and z in that order, so the star sits at the allowable
// whichever stress is over. The caller decides `over`, because some lines compare magnitudes and
// others signed values.
void write_stress_line(std::string_view name, float x, float y, float z, bool over) {
    const std::array<float, 3> values{x, y, z};
    const char flags[3] = {' ', ' ', over ? '*' : ' '};
    // The flag array has no terminating null, so the view needs its explicit length of 3.
    write_result_real_flags(name, values, std::string_view(flags, 3), 3);
}

}  // namespace xport

namespace {

// Goes through the array writer with length 1, so these single values are written as arrays,
// unlike the moments, which use the scalar writer.
void write_one(std::string_view name, float value) {
    const std::array<float, 1> v{value};
    write_result_real_array(name, v, 1);
}

// Base plate, gussets and bolt holes of the supports.
void write_base_plate() {
    // The plate data reuse general-purpose cells: here ZNO is a depth and ZOD a width, while the
    // number of gussets is in ZDIMB.
    write_one("SupBasePltThkOut", ZTKS(comp::SUPPORT_FIRST));
    write_one("SupBasePltWidthOut", ZOD(comp::SUPPORT_DATA));
    write_one("SupBasePltDepthOut", ZNO(comp::SUPPORT_DATA));
    write_one("SupGusNumOut", ZDIMB(comp::SUPPORT_DATA));
    write_one("SupGusThkOut", ZDIMC(comp::SUPPORT_DATA));
    write_one("SupBoltHoleDiaOut", ZDIMD(comp::SUPPORT_DATA));
    write_one("SupBoltHoleToEdgeOut", ZDIMA(comp::SUPPORT_DATA));
}

// The wear plate thickness is a parameter because the two exports take it from different places:
// ZDIMF of the support data, or a word of the saddle record under the European rules.
void write_saddle_positions(float wear_plate) {
    write_one("SadShlAngContOut", gen::saddle_contact_angle());
    write_one("SupWearPltThkOut", wear_plate);
    write_one("WeightFullOut", ZDIMA(comp::GENERAL_CODES));
    write_one("SupADistFaceFrTshOut", ZDIMA(comp::SUPPORT_FIRST));
    write_one("SupBDistFaceFrTshOut", ZDIMA(comp::SUPPORT_FIRST + 1));
}

// Signed comparison: with an allowable of 500, a stress of -900 is not over, and neither is one of
// exactly 500.
bool over_plain(float x, float y, float z) {
    return x > z || y > z;
}

// A stress pair and its allowable as the saddle line takes them.
struct StressRow {
    float x, y, z;
};

// The eight saddle stress lines of the Zick analysis (Division 2 values when
// d is 2), with the horn and ring allowables signed like their stresses.
void write_saddle_stresses(const ComponentWords& r, int64_t division) {
    // Report units 2 and 3 convert the stresses from psi, so 10000 psi becomes 68.95 N/mm2 or
    // about 7.03 kg/mm2. Any other code leaves the factor at 1.
    const int64_t report_units = xport::int_part(RC(rc::REPORT_UNITS));
    // psi to N/mm2 or kg/mm2.
    const float f = report_units == 2 ? 0.006895f : report_units == 3 ? 0.00070307f : 1.0f;
    // Input item 1195 = 2 moves the shell shear line to the ring shear words, in the Zick record
    // and in the Division 2 data alike.
    const bool second_shear = xport::int_part(X(1195)) == 2;
    auto zick = [&](int wx, int wy, int wz) { return StressRow{r(wx) * f, r(wy) * f, r(wz)}; };

    using namespace sadrec;
    // The two stresses of a pair lie in consecutive words, so only the first index is passed; the
    // allowable has an index of its own.
    auto zick_pair = [&](int first, int wz) { return zick(first, first + 1, wz); };
    StressRow bend_sad = zick_pair(BEND_SADDLE_FIRST, BENDING_ALLOWABLE),
              bend_mid = zick_pair(BEND_MID_FIRST, BENDING_ALLOWABLE),
              shear = zick_pair(SHEAR_FIRST, SHEAR_ALLOWABLE),
              shear_shell =
                  zick_pair(second_shear ? RING_SHEAR_FIRST : SHEAR_SHELL_FIRST, SHEAR_ALLOWABLE),
              horn = zick_pair(HORN_FIRST, HORN_ALLOWABLE),
              ring = zick_pair(RING_COMPRESSION_FIRST, RING_COMPRESSION_ALLOWABLE),
              shear_head = zick_pair(SHEAR_HEAD_FIRST, SHEAR_ALLOWABLE),
              head = zick_pair(HEAD_STRESS_FIRST, HEAD_ALLOWABLE);
    // All eight rows are replaced here, so a row added to the Zick list needs a Division 2
    // counterpart or it keeps its Zick values. The two bending rows still take their allowable
    // from the saddle record.
    if (division == 2) {
        using D = DIV2_SADDLE_DATA;
        const DIV2_SADDLE_DATA& d = engine().div2_saddle;
        auto pair = [&](int first, float z) {
            return StressRow{d.word(first), d.word(first + 1), z};
        };
        // The larger of the two bending values at each saddle.
        bend_sad = {std::max(d.word(D::BEND_SADDLE_3), d.word(D::BEND_SADDLE_4)),
                    std::max(d.word(D::BEND_SADDLE_3 + 1), d.word(D::BEND_SADDLE_4 + 1)),
                    r(BENDING_ALLOWABLE)};
        bend_mid = {std::max(d.word(D::BEND_MID_TOP), d.word(D::BEND_MID_BOTTOM)),
                    std::max(d.word(D::BEND_MID_TOP + 1), d.word(D::BEND_MID_BOTTOM + 1)),
                    r(BENDING_ALLOWABLE)};
        const float shear_allowable = d.word(D::SHEAR_ALLOWABLE);
        shear = pair(D::SHEAR_USED, shear_allowable);
        shear_shell = pair(second_shear ? D::SHEAR_RINGS : D::SHEAR_HEAD_STIFF, shear_allowable);
        horn = pair(D::HORN, d.word(D::HORN_ALLOWABLE));
        ring = pair(D::RING_COMPRESSION, d.word(D::COMPRESSION_ALLOWABLE));
        shear_head = pair(D::HEAD_SHEAR, d.word(D::HEAD_SHEAR_ALLOWABLE));
        head = pair(D::HEAD_STRESS, d.word(D::HEAD_ALLOWABLE));
    }

    auto plain = [](std::string_view name, const StressRow& s) {
        xport::write_stress_line(name, s.x, s.y, s.z, over_plain(s.x, s.y, s.z));
    };
    plain("SadStressBendSad", bend_sad);
    plain("SadStressBendMid", bend_mid);
    plain("SadStressTanShear", shear);
    plain("SadStressTanShearSh", shear_shell);
    {
        const StressRow& s = horn;
        // Magnitudes are compared on both sides, so the sign of the allowable has no influence: x
        // = -130 against 120 is over and is shown against -120. The z > 0 test below keeps an
        // allowable that is already negative from turning positive.
        const bool over = std::fabs(s.x) > std::fabs(s.z) || std::fabs(s.y) > std::fabs(s.z);
        // A compressive horn stress is shown against a negative allowable.
        const float z = (s.x < 0 || s.y < 0) && s.z > 0 ? -s.z : s.z;
        xport::write_stress_line("SadStressCircumHorn", s.x, s.y, z, over);
    }
    {
        const StressRow& s = ring;
        // Settled before the allowable changes sign. With x = -50, y = -50 and z = 100, a
        // comparison with the -100 that is shown would flag stresses within their allowable.
        const bool over = over_plain(s.x, s.y, s.z);
        const float z = s.x < 0 || s.y < 0 ? -s.z : s.z;
        xport::write_stress_line("SadStressRingComp", s.x, s.y, z, over);
    }
    plain("SadStressTanShearHd", shear_head);
    plain("SadStressHeadSt", head);
}

}  // namespace

void B_EXPORT_SUPPORTS() {
    // A 2 in either input item selects Division 2, unless the other item is larger.
    const int64_t division = xport::int_part(std::max(X(243), X(1109)));
    const float kind = ZDIMC(comp::GENERAL_CODES);
    // For a support that is not a saddle the number 0 is passed, and no word of that object is
    // read, since its only use is in the kind 1 branch.
    const ComponentWords saddle(kind == 1.0f ? 47 : 0);
    write_base_plate();
    if (kind == 2.0f) {
        write_one("SupWearPltThkOut", ZDIMJ(comp::REAR_COVER));
    } else if (kind == 1.0f) {
        write_one("SupBoltHoleCCDistOut", ZTKS(comp::SUPPORT_DATA));
        write_saddle_positions(ZDIMF(comp::SUPPORT_DATA));
        write_saddle_stresses(saddle, division);
    }
    // Moments in inch units for US customary jobs.
    const float to_inch = RC(rc::UNIT_SYSTEM) <= 1.0f ? 12.0f : 1.0f;
    // With a unit system code of 1 or less, a stored moment of 1000 is written as 12000; otherwise
    // it goes out unchanged.
    write_result_real("WindMoment", ZDIMI(comp::GENERAL_LOADS) * to_inch);
    write_result_real("SeismicMoment", ZDIMJ(comp::GENERAL_LOADS) * to_inch);
}

void B_EXPORT_SUPPORTS_CO() {
    const float kind = ZDIMC(comp::GENERAL_CODES);
    const ComponentWords r(kind == 1.0f ? 47 : 0);
    // Returns before the first write, so in this case the base plate and the moments are missing
    // from the results too.
    if (kind == 1.0f && !r.stored()) return;
    write_base_plate();
    // Written for every support kind here, whereas B_EXPORT_SUPPORTS writes it for saddles only.
    write_one("SupBoltHoleCCDistOut", ZTKS(comp::SUPPORT_DATA));
    if (kind == 2.0f) {
        write_one("SupWearPltThkOut", ZDIMJ(comp::REAR_COVER));
    } else if (kind == 1.0f) {
        using namespace sadrec;
        write_saddle_positions(r(CO_WEAR_PLATE_THICKNESS));
        // With by_abs a compressive stress counts by its size: -130 against an allowable of 120 is
        // flagged, while the signed test used for the shear and head lines would pass it. The
        // allowable keeps its stored sign.
        auto line = [&](std::string_view name, int first, int wz, bool by_abs) {
            const float x = r(first), y = r(first + 1), z = r(wz);
            const bool over = by_abs ? std::fabs(x) > z || std::fabs(y) > z : over_plain(x, y, z);
            xport::write_stress_line(name, x, y, z, over);
        };
        line("SadStressBendMidCO", CO_BEND_MID_FIRST, CO_ALLOWABLE, true);
        line("SadStressBendSad", CO_BEND_SADDLE_FIRST, CO_ALLOWABLE, true);
        line("SadStressTanShearCO", CO_SHEAR_FIRST, CO_SHEAR_ALLOWABLE, false);
        line("SadStressTanShearShCO", CO_SHEAR_SHELL_FIRST, CO_SHEAR_ALLOWABLE, false);
        line("SadStressCircumHornCO", CO_HORN_FIRST, CO_ALLOWABLE, true);
        line("SadStressCircumHornS7CO", CO_HORN_S7_FIRST, CO_HORN_S7_ALLOWABLE, true);
        line("SadStressRingCompCO", CO_RING_COMPRESSION_FIRST, CO_ALLOWABLE, true);
        line("SadStressTanShearHdCO", CO_SHEAR_HEAD_FIRST, CO_HEAD_SHEAR_ALLOWABLE, false);
        line("SadStressHeadStCO", CO_HEAD_STRESS_FIRST, CO_HEAD_ALLOWABLE, false);
    }
    // The moments go out as stored, without the inch factor that B_EXPORT_SUPPORTS applies.
    write_result_real("WindMoment", ZDIMI(comp::GENERAL_LOADS));
    write_result_real("SeismicMoment", ZDIMJ(comp::GENERAL_LOADS));
}

void B_EXPORT_LIFT_LUGS() {
    const float f = RC(rc::LENGTH_FACTOR);
    std::array<float, 3> number{}, thk{}, len{}, weld{}, radius{}, hole{}, dist{}, pad_thk{},
        pad_len{}, pad_ht{};
    // Lug j is component 7 + j and fills slot j - 1. The arrays are written with all three slots,
    // so a lug without a record shows as zeros.
    for (int j = 1; j <= 3; ++j) {
        const ComponentWords r(7 + j);
        if (!r.stored()) continue;
        const auto i = static_cast<std::size_t>(j - 1);
        // The count is a plain number and must stay out of the length conversion that the other
        // values get.
        number[i] = r(lug::COUNT);
        thk[i] = r(lug::THICKNESS) * f;
        len[i] = r(lug::LENGTH) * f;
        weld[i] = r(lug::WELD_SIZE) * f;
        radius[i] = r(lug::END_RADIUS) * f;
        hole[i] = r(lug::HOLE_RADIUS) * f;
        dist[i] = r(lug::HOLE_DISTANCE) * f;
        pad_thk[i] = r(lug::PAD_THICKNESS) * f;
        pad_len[i] = r(lug::PAD_LENGTH) * f;
        pad_ht[i] = r(lug::PAD_HEIGHT) * f;
    }
    write_result_real_array("LiftLugsNumUnitOut", number, 3);
    write_result_real_array("LiftLugsThkOut", thk, 3);
    write_result_real_array("LiftLugsLenOut", len, 3);
    write_result_real_array("LiftLugsWeldSizeOut", weld, 3);
    write_result_real_array("LiftLugsRadOut", radius, 3);
    write_result_real_array("LiftLugsHoleRadOut", hole, 3);
    write_result_real_array("LiftLugsDistOut", dist, 3);
    write_result_real_array("LiftLugsRePadThkOut", pad_thk, 3);
    write_result_real_array("LiftLugsRePadLenOut", pad_len, 3);
    write_result_real_array("LiftLugsRePadHtOut", pad_ht, 3);
}

}  // namespace hx
