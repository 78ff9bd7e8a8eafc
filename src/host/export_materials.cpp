/*
 * Writes the material lists and numbers, the kettle sizes and tube surfaces, and the design
 * conditions, codes and weights of the unit. The material half walks the components, fetches a
 * name for each usable material code, and joins the names into fixed-width text arrays. The design
 * half builds the type designation from the head and shell type codes and writes shell-side values
 * with their tube-side partners, most of which are dropped when there is no tube side. Material
 * names arrive through shared engine state, so they are copied right after each fetch.
 */
#include "host/export_materials.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "data/general_cells.h"
#include "entry/results_writer.h"
#include "host/export_common.h"
#include "material/mat_prop.h"
#include "util/line_format.h"
#include "util/pi.h"
#include "util/round_to_step.h"
#include "util/vocabulary.h"

namespace hx {

namespace {

// Trailing NULs are removed as well as blanks, since either may fill the end of a fixed-width
// text.
std::string_view trim_right(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.remove_suffix(1);
    return s;
}

// The 80-character name of a material (property kind 3 of the fetch).
std::string material_name(float code) {
    float temperature = 0.0f;
    B_GET_MAT_PROP(3, code, temperature, 0.0f, 0.0f);
    // The fetch leaves its answer in engine().material. Returning a copy keeps a base material's
    // name intact while the cladding's name is fetched.
    return std::string(engine().material.result_name.view());
}

// A text cut or blank-padded to the width.
std::string padded(std::string_view s, std::size_t width) {
    std::string t(s.substr(0, std::min(s.size(), width)));
    t.resize(width, ' ');
    return t;
}

// The component's name as the report shows it: block 6 of B_BVOS set by the
// line formatter into a line ("W01L70"), its first 24 characters.
std::string component_name(int64_t k) {
    // The buffer is blanked first so that characters the formatter does not set come out as
    // blanks.
    std::array<char, 80> line{};
    line.fill(' ');
    PUT_LINE_1(0, "5", line, {Field("W01L70", BVOS_FROM(6, static_cast<int>(k)))});
    return std::string(line.data(), 24);
}

// The widths are part of the contract: the texts are later joined without separators, and a
// shorter one would shift the entries after it.
struct MaterialEntry {
    std::string component;  // 24 characters
    std::string material;   // 60 characters
};

}  // namespace

// Entries are collected first and joined afterwards, because pads add rows and the count is known
// only at the end. The single names for shell, channel, tubesheet and tubes are picked up on the
// same walk and stay empty when the component has no usable material.
void B_EXPORT_MATERIALS() {
    std::vector<MaterialEntry> entries;
    std::string shell_name, channel_name, tubesheet_name, tubes_name;

    for (int64_t k = 1; k <= kComponents; ++k) {
        if ((k >= 121 && k <= 125) || (k >= 128 && k <= 130)) continue;
        const float m = ZMAT(k);
        // Written as a negated range so that a NaN is skipped too. A material of 0, the mark of an
        // absent part, also falls outside.
        if (!(m >= 100.0f && m <= 30000.0f)) continue;
        std::string name = material_name(m);
        // A clad part names its cladding after the base material.
        float cladding = 0.0f;
        // Components 1 to 7 hold their cladding material in A(25, k). Components 11 and 12 have it
        // as the material of a separate component four places on, so 11 looks at 15.
        if (k <= 7 && A(25, k) > 0)
            cladding = A(25, k);
        else if ((k == 11 || k == 12) && ZMAT(k + 4) > 0)
            cladding = ZMAT(k + 4);
        if (cladding > 0) {
            const std::string clad_name = material_name(cladding);
            // The base name is trimmed first; otherwise its padding would push the cladding past
            // the cut at 80 characters.
            name = padded(
                std::string(trim_right(name)) + " / " + std::string(trim_right(clad_name)), 80);
        }
        // The list keeps 60 characters while the single names below keep up to 80, so a long clad
        // name can be shortened in the list only.
        const MaterialEntry entry{component_name(k), padded(name, 60)};
        entries.push_back(entry);
        if (k == 1) shell_name = name;
        if (k == 2) channel_name = name;
        if (k == 11) tubesheet_name = name;
        if (k == 38) tubes_name = name;

        // A lifting lug's or a support's pad adds an entry of its own.
        float pad = 0.0f;
        // Components 8 to 10 give the pad's material directly. Supports 47 to 50 count their pad
        // only when a further value is above 0, and which value that is depends on whether the
        // unit is vertical.
        if (k >= 8 && k <= 10) {
            pad = A(22, k);
        } else if (k >= 47 && k <= 50) {
            const bool vertical = ZDIMC(comp::GENERAL_CODES) == 2.0f;
            if ((vertical && ZDIMJ(comp::REAR_COVER) > 0) ||
                (!vertical && ZDIMF(comp::SUPPORT_DATA) > 0))
                pad = ZDIMD(k);
        }
        if (pad > 0) {
            // The component name already fills 24 characters, so without the trim the suffix would
            // be cut off again. A name longer than 20 characters still loses part of it.
            const std::string pad_component =
                padded(std::string(trim_right(entry.component)) + " Pad", 24);
            entries.push_back({pad_component, padded(material_name(pad), 60)});
        }
    }

    std::string components, materials;
    for (const MaterialEntry& e : entries) {
        components += e.component;
        materials += e.material;
    }
    // One count describes both joined texts, which works because each entry adds exactly one item
    // to each.
    const auto n = static_cast<int32_t>(entries.size());
    write_result_text_array("ArMatsCompName", components, 24, n);
    write_result_text_array("ArMatsMatName", materials, 60, n);
    write_result_text("ShellMtl", shell_name);
    write_result_text("ChannelMtl", channel_name);
    write_result_text("TubesheetMtl", tubesheet_name);
    write_result_text("TubesMtl", tubes_name);
    write_result_real("TubShMtl", ZMAT(comp::FRONT_TUBESHEET));
    write_result_real("TubesMtlNum", ZMAT(comp::TUBES));
    write_result_real("BaffleMtl", ZMAT(comp::BAFFLES));
    write_result_real("ShellMtlNum", ZMAT(comp::SHELL));
    write_result_real("FrontHeadCylMtlNum", ZMAT(comp::FRONT_HEAD_CYLINDER));
    write_result_real("RearHeadCylMtlNum", ZMAT(comp::REAR_HEAD_CYLINDER));
    write_result_real("ShellCovCylMtlNum", ZMAT(comp::SHELL_COVER_CYLINDER));
    write_result_real("FrontHeadCovMtlNum", ZMAT(comp::FRONT_COVER));
    write_result_real("RearHeadCovMtlNum", ZMAT(comp::REAR_COVER));
    write_result_real("ShellCovMtlNum", ZMAT(comp::SHELL_COVER));
    write_result_real("KettleShellCylMtlNum", ZMAT(comp::KETTLE_CYLINDER));
    write_result_real("KettleReducerMtlNum", ZMAT(comp::KETTLE_REDUCER));
    write_result_real("ShellCladMtlNum", A(25, comp::SHELL));
    write_result_real("FrontHeadCylCladMtlNum", A(25, comp::FRONT_HEAD_CYLINDER));
    write_result_real("KettleCylinderOD", ZOD(comp::KETTLE_CYLINDER));
    write_result_real("KettleCylinderThk", ZTKS(comp::KETTLE_CYLINDER));
    write_result_real("KettleReducerOD", ZOD(comp::KETTLE_REDUCER));
    write_result_real("KettleReducerThk", ZTKS(comp::KETTLE_REDUCER));
    // Outside surface of the tubes over their whole length and between the
    // tubesheets, plus the extra surface of finned tubes.
    const float per_length = kPi * ZOD(comp::TUBES) * ZNO(comp::TUBES);
    write_result_real("AreaTubes", per_length * ZDIMB(comp::TUBES) + ZDIME(comp::TUBES));
    // Both tubesheet thicknesses come off the tube length: 6000 with two sheets of 50 leaves 5900.
    // The extra finned surface is added in full in both results.
    write_result_real("AreaTubesEff",
                      per_length * (ZDIMB(comp::TUBES) - ZTKS(comp::FRONT_TUBESHEET) -
                                    ZTKS(comp::REAR_TUBESHEET)) +
                          ZDIME(comp::TUBES));
}

namespace xport {

namespace {

// Letters count from 1, and a number outside the list gives a blank instead of reading past its
// end.
char letter_of(int64_t n, std::string_view letters) {
    if (n < 1 || n > static_cast<int64_t>(letters.size())) return ' ';
    return letters[static_cast<std::size_t>(n - 1)];
}

// A whole number: a fraction above 0.5 rounds up, exactly 0.5 rounds down.
float round_half_down(float x) {
    const float whole = std::floor(x);
    return x - whole > 0.5f ? whole + 1.0f : whole;
}

}  // namespace

// Builds a 24-character text from the class letter, the rounded inside diameter and tube length,
// and the front, shell and rear letters. Each letter comes from the tens of a type code, after
// which certain exact codes override it.
std::string tema_designation() {
    const float shell_type = ZTYP(comp::SHELL);
    char shell = letter_of(int_part(shell_type / 10.0f), "EFGHJKXV");
    // Type 53 would give J by its tens digit, so it is corrected after the lookup. Type 60 gives
    // K, which selects the kettle layout below.
    if (shell_type == 53.0f) shell = 'V';

    int64_t f = int_part(ZTYP(comp::FRONT_HEAD_CYLINDER) / 10.0f);
    // A head of the twenties with no body flange at this end is not a bolted bonnet, so it moves
    // to the third letter, N. The exact codes 31, 33 and 34 then replace that N.
    if (f == 2 && ZMAT(comp::BODY_FLANGE_FIRST) == 0.0f) f = 3;
    char front = letter_of(f, "ABN");
    if (ZTYP(comp::FRONT_HEAD_CYLINDER) == 31.0f) front = 'C';
    if (ZTYP(comp::FRONT_HEAD_CYLINDER) == 33.0f) front = 'H';
    if (ZTYP(comp::FRONT_HEAD_CYLINDER) == 34.0f) front = 'D';

    int64_t r = int_part(ZTYP(comp::REAR_HEAD_CYLINDER) / 10.0f);
    if (r == 2 && ZMAT(comp::BODY_FLANGE_FIRST + 1) == 0.0f) r = 3;
    // Without a rear cylinder type the letter number comes directly from X(202). This follows the
    // change from 2 to 3, so a 2 from X(202) stays M.
    if (r <= 0) r = int_part(X(202));
    char rear = letter_of(r, "LMNPSTUW");
    if (ZTYP(comp::REAR_HEAD_CYLINDER) == 31.0f) rear = 'C';
    if (ZTYP(comp::REAR_HEAD_CYLINDER) == 33.0f) rear = 'H';

    const char tema_class = ZMAT(comp::GENERAL_CODES) == 1.0f   ? 'B'
                            : ZMAT(comp::GENERAL_CODES) == 2.0f ? 'C'
                            : ZMAT(comp::GENERAL_CODES) == 3.0f ? 'R'
                                                                : ' ';

    // Inside diameter from the outside one: 610 with a wall of 10 gives 590. An exact half goes
    // down, so 590.5 also gives 590.
    const float shell_id = round_half_down(ZOD(comp::SHELL) - 2.0f * ZTKS(comp::SHELL));
    const std::string_view cls(&tema_class, 1), fr(&front, 1), sh(&shell, 1), re(&rear, 1);
    std::array<char, 80> line{};
    line.fill(' ');
    if (shell != 'K') {
        const float length = B_ROUND_TO_STEP(ZDIMB(comp::TUBES), -1.0f, 1.0f);
        PUT_LINE_9(0, "5", line,
                   {Field("C00L01", cls), Field("B02"), Field("E00L9900", shell_id),
                    Field("S00L01-"), Field("E00L9900", length), Field("B02"), Field("C00L01", fr),
                    Field("C00L01", sh), Field("C00L01", re)});
    } else {
        // A kettle gives the port and kettle diameters and the tube length as
        // it stands.
        const float kettle_id =
            round_half_down(ZOD(comp::KETTLE_CYLINDER) - 2.0f * ZTKS(comp::KETTLE_CYLINDER));
        PUT_LINE_7(0, "5", line,
                   {Field("C00L01", cls), Field("B02"), Field("E00L9900", shell_id),
                    Field("S00L01/"), Field("E00L9900", kettle_id), Field("S00L01-"),
                    Field("E00L9900", ZDIMB(comp::TUBES))});
        // A kettle needs eleven fields, split over two calls on the same line buffer, with the
        // type letters in the second.
        PUT_LINE_4(0, "6", line,
                   {Field("B02"), Field("C00L01", fr), Field("C00L01", sh), Field("C00L01", re)});
    }
    return std::string(line.data(), 24);
}

int32_t nozzle_rating_code(float rating) {
    struct Row {
        float value;
        int32_t code;
    };
    // ASME B16.5 classes, then PN ratings.
    static constexpr Row kRatings[] = {
        {150, 1}, {300, 2},  {400, 25}, {600, 4},  {900, 5},  {1500, 6}, {2500, 7},
        {20, 10}, {50, 13},  {6, 15},   {10, 16},  {16, 17},  {25, 18},  {40, 19},
        {64, 20}, {100, 21}, {160, 22}, {250, 23}, {320, 24},
    };
    // Exact comparison works because the table holds whole numbers that a float stores exactly. No
    // value occurs twice, so the order of rows does not affect the result; a rating not listed,
    // such as 155, gives 0.
    for (const Row& r : kRatings)
        if (rating == r.value) return r.code;
    return 0;
}

}  // namespace xport

void B_EXPORT_DESIGN_DATA() {
    // Equipment kind 5 has no tube side. The flag also steers the helper below, so a new pair of
    // values should go through it to be left out in the same way.
    const bool tube_side = ZTKS(comp::TUBE_SIDE) != 5.0f;
    write_result_text("TemaDesign", xport::tema_designation());

    // Shell side, then tube side (left out without a tube side).
    auto pair = [&](std::string_view ss, float ss_value, std::string_view ts, float ts_value) {
        write_result_real(ss, ss_value);
        if (tube_side) write_result_real(ts, ts_value);
    };
    write_result_real("DesPressSS", gen::design_pressure_as_entered(gen::kShellSide));
    write_result_real("DesPressSS_StaticHd", gen::static_head(gen::kShellSide));
    if (tube_side) {
        write_result_real("DesPressTS", gen::design_pressure_as_entered(gen::kTubeSide));
        write_result_real("DesPressTS_StaticHd", gen::static_head(gen::kTubeSide));
    }
    pair("DesPressVacSS", ZMAT(comp::SHELL_SIDE_2), "DesPressVacTS", ZMAT(comp::TUBE_SIDE_2));
    pair("TestPressSS", ZMAT(comp::SHELL_SIDE), "TestPressTS", ZMAT(comp::TUBE_SIDE));
    pair("DesTempSS", ZNO(comp::SHELL_SIDE), "DesTempTS", ZNO(comp::TUBE_SIDE));
    write_result_real("TshDesTemp", ZTYP(comp::SHELL_SIDE_2));
    pair("VacDesTempSS", A(22, comp::SHELL_SIDE), "VacDesTempTS", A(22, comp::TUBE_SIDE));
    write_result_real("VacTshDesTemp", gen::vacuum_tubesheet_design_temperature());
    // Mean metal temperatures are written for equipment kind 1 alone.
    if (ZTKS(comp::TUBE_SIDE) == 1.0f) {
        write_result_real("ShlMeanMetalTemp", ZDIMD(comp::SHELL_SIDE));
        write_result_real("TubeMeanMetalTemp", ZDIMD(comp::TUBE_SIDE));
        write_result_real("TshMeanMetalTemp", ZTYP(comp::TUBE_SIDE_2));
    }
    pair("CorAllowSS", ZDIMA(comp::SHELL_SIDE), "CorAllowTS", ZDIMA(comp::TUBE_SIDE));
    pair("FrTshCorAllowSS", ZDIMA(comp::SHELL_SIDE_2), "FrTshCorAllowTS", ZDIMA(comp::TUBE_SIDE_2));
    pair("ReTshCorAllowSS", ZDIMB(comp::SHELL_SIDE_2), "ReTshCorAllowTS", ZDIMB(comp::TUBE_SIDE_2));
    pair("RadgrSS", ZDIMB(comp::SHELL_SIDE), "RadgrTS", ZDIMB(comp::TUBE_SIDE));
    pair("PassNumSS", ZDIMC(comp::SHELL_SIDE), "PassNumTS", ZDIMC(comp::TUBE_SIDE));
    pair("SSNozRatingNum", ZOD(comp::SHELL_SIDE), "TSNozRatingNum", ZOD(comp::TUBE_SIDE));
    write_result_real_always("PostWldHtTrSS", ZDIME(comp::SHELL_SIDE));
    if (tube_side) write_result_real_always("PostWldHtTrTS", ZDIME(comp::TUBE_SIDE));

    write_result_real("DesignCodeSpec", ZDIMG(comp::GENERAL_CODES));
    // Division 2 (and the later divisions) as a second code line.
    const int64_t division = xport::round_half_away(X(1998));
    // Divisions 2, 3 and 4 become codes 7, 8 and 9 under the name already used above. Rounding
    // X(1998) first lets a stored 1.9999 still count as 2.
    if (division >= 2 && division <= 4)
        write_result_int("DesignCodeSpec", static_cast<int32_t>(division + 5));

    float standard = ZDIMG(comp::GENERAL_LOADS);
    // The default has to be set before the next test, so that an unset standard can also become 6
    // when the second host value is 2.
    if (standard <= 0) standard = 1;
    if (standard == 1.0f && xport::int_part(gen::second_host_value()) == 2) standard = 6;
    write_result_real("DesignMatStd", standard);
    // Standards 2 to 5 report year 0; only 1 and 6 carry the code edition year.
    write_result_real("CodeYear", standard >= 2 && standard <= 5 ? 0.0f : gen::code_edition_year());
    if (ZMAT(comp::GENERAL_CODES) <= 3) write_result_int("DesignTEMASpec", 5);
    if (X(333) == 2.0f) write_result_int("DesignAPI660Spec", 6);

    write_result_real("WeightEmpty", ZNO(comp::GENERAL_CODES));
    write_result_real("WeightFull", ZDIMA(comp::GENERAL_CODES));
    write_result_real("WeightBund", ZDIMB(comp::GENERAL_CODES));
    // Without an operating weight above 0 the full weight stands in, the same cell that WeightFull
    // reports.
    write_result_real("WeightOperating", cell::operating_weight() > 0 ? cell::operating_weight()
                                                                      : ZDIMA(comp::GENERAL_CODES));
    write_result_int("NozFlgRatSS", xport::nozzle_rating_code(ZOD(comp::SHELL_SIDE)));
    write_result_int("NozFlgRatTS", xport::nozzle_rating_code(ZOD(comp::TUBE_SIDE)));
}

}  // namespace hx
