// Allowable-stress table notes of ASME Section II Part D, Tables 1A and 1B:
// the "T" notes name the temperature above which the allowable stresses are
// governed by time-dependent properties; note G5 marks stresses above two
// thirds of the yield strength (which makes the yield estimate 1.1 S).
#include "material/stress_table_notes.h"

#include <cstdint>
#include <string_view>

#include "data/access.h"
#include "data/components.h"
#include "material/mat_prop.h"
#include "material/mat_prop_hook.h"
#include "material/material_header_words.h"
#include "util/float_to_int.h"
#include "util/text_helpers.h"

namespace hx {
namespace {

// Time-dependent temperatures (deg F) of the T notes, by stress table number
// (header word 29) and the number n after the "T".
// clang-format off
constexpr float kTable1[] = {700, 750, 850, 900, 950, 1000, 1050, 1100, 1150, 0};
constexpr float kTable2[] = {250, 300, 350, 400, 500,  550,  600,  750,  800,  850,
                             900, 950, 1000, 1050, 1100, 1150, 1200, 1250, 0, 0};
constexpr float kTable3[] = {300, 350, 450, 550, 850, 900, 950, 1000, 1050, 1100, 1150, 1200};

// clang-format on
float time_dependent_entry(int64_t table, int64_t n) {
    const auto pick = [n](const float* t, int64_t size) {
        return n >= 1 && n <= size ? t[n - 1] : 0.0f;
    };
    switch (table) {
        case 1:
            return pick(kTable1, std::size(kTable1));
        case 2:
            return pick(kTable2, std::size(kTable2));
        case 3:
            return pick(kTable3, std::size(kTable3));
        default:
            return 0.0f;
    }
}

// The number written after the "T": up to two digits, a blank before a
// single digit allowed; anything else gives 0.
int64_t note_number(char c1, char c2) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (digit(c1)) return digit(c2) ? 10 * (c1 - '0') + (c2 - '0') : c1 - '0';
    if (c1 == ' ' && digit(c2)) return c2 - '0';
    return 0;
}

// The G notes a text carries among those that count: each G of the text
// is looked at once, for the note it begins.
struct GeneralNotes {
    bool any = false;  // a G anywhere
    bool g5 = false, g9 = false, g14 = false, g24 = false;
};

GeneralNotes general_notes(std::string_view text) {
    GeneralNotes g;
    for (std::size_t pos = text.find('G'); pos != std::string_view::npos;
         pos = text.find('G', pos + 1)) {
        const std::string_view note = text.substr(pos);
        g.any = true;
        g.g5 = g.g5 || note.starts_with("G5");
        g.g9 = g.g9 || note.starts_with("G9");
        g.g14 = g.g14 || note.starts_with("G14");
        g.g24 = g.g24 || note.starts_with("G24");
    }
    return g;
}

bool skipped_code(int64_t code) {
    return code == 0 || (code >= 2000 && code <= 2999) || (code >= 9000 && code <= 9999) ||
           (code >= 12000 && code <= 12999);
}

}  // namespace

void B_STRESS_TABLE_NOTES(float material, FixedText<3>& note_text, float& time_dependent_temp,
                          float thickness, float design_temp, float& twice_thickness,
                          float& note_code) {
    if (skipped_code(trunc_to_int64(material))) return;

    MATERIAL_STATE& m = engine().material;
    float temperature = design_temp;
    fetch_mat_prop(1, material, temperature);
    const int64_t table = trunc_to_int64(m.result(mhw::STRESS_TABLE));
    const float sy = m.result(mhw::ROOM_YIELD);
    const float su = m.result(mhw::ROOM_TENSILE);
    YIELD_TENSILE_RATIO& ytr = engine().yield_tensile;
    ytr.cell(1) = sy;
    ytr.cell(2) = su;
    if (su > 0) ytr.cell(3) = sy / su;

    // The notes text. The fetch leaves the text untouched when the material
    // data carry no notes (no code edition): it is blanked first, so that
    // such a material has no notes rather than the text of another fetch.
    m.result_name.clear();
    temperature = design_temp;
    fetch_mat_prop(15, material, temperature);
    // Record characters 213-218 (positions 9-14 of this text) hold the
    // material's UNS number, whose letter (G for alloy steels) is no note.
    FixedText<80> notes = m.result_name;
    for (std::size_t pos = 9; pos <= 14; ++pos) notes.set(pos, ' ');
    const std::string_view text = notes.view();

    time_dependent_temp = 0.0f;
    twice_thickness = 0.0f;
    note_code = 0.0f;
    note_text.clear();

    const bool asme = ZDIMG(comp::GENERAL_CODES) <= 1;
    const std::size_t t_pos = text.find('T');
    // A T note counts only in a text that ends before column 50: columns
    // 50 to 80 blank.
    constexpr std::string_view kBlankTail = "                               ";
    static_assert(kBlankTail.size() == 80 - 49);
    if (asme && t_pos != std::string_view::npos && text.substr(49) == kBlankTail) {
        note_text = text.substr(t_pos, 3);
        const char c1 = t_pos + 1 < text.size() ? text[t_pos + 1] : ' ';
        const char c2 = t_pos + 2 < text.size() ? text[t_pos + 2] : ' ';
        time_dependent_temp = time_dependent_entry(table, note_number(c1, c2));
        if (RC(rc::UNIT_SYSTEM) >= 2) time_dependent_temp = B_CONV_TEMP(time_dependent_temp, 1);
        const int64_t icomp = trunc_to_int64(RC(rc::ICOMP));
        if (ytr.cell(3) <= 0.7f && thickness > 0 && design_temp < time_dependent_temp) {
            twice_thickness = 2.0f * thickness;
        } else if (design_temp > 0 && design_temp > time_dependent_temp &&
                   (icomp == 11 || icomp == 12)) {
            // Tubesheet in the time-dependent range: marked on the inner
            // tubesheet cell of the same side.
            A(27, icomp + 2) = 1.0f;
        }
    }

    bool g5 = false;
    const GeneralNotes g = asme ? general_notes(text) : GeneralNotes{};
    if (g.any) {
        switch (table) {
            case 1:
                if (g.g24) note_code = 1.0f;
                g5 = g.g5;
                break;
            case 2:
                if (g.g14) note_code = 1.0f;
                if (g.g9) note_code = 2.0f;
                g5 = g.g5;
                break;
            case 3:
                note_code = 1.0f;  // any G note
                g5 = g.g5;
                break;
            default:
                note_code = 1.0f;
                break;
        }
    }
    engine().stress_limits.flag = g5 ? 1 : 0;
    m.result_name.clear();
}

bool allowable_carries_weld_factor(float material, float temperature) {
    FixedText<3> note;
    float time_dependent = 0, twice = 0, code = 0;
    B_STRESS_TABLE_NOTES(material, note, time_dependent, 0.0f, temperature, twice, code);
    return code == 1.0f;
}

}  // namespace hx
