/*
 * Decides which main pressure parts need post-weld heat treatment and reports them. B_PWHT walks
 * the part list, fetches the material record, decodes its P-number and asks pwht_required for a
 * verdict from P-number, group, material and thickness in inches. A positive verdict adds a row to
 * a list local to the call, emits a suggestion and may mark the part's side. Material lookups
 * leave their results in shared engine state, so these have to be read before the next lookup. The
 * result arrays are written after the walk, and an empty list writes none.
 */
#include "parts/assembly/pwht.h"

#include <array>
#include <span>
#include <string>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "data/run_control.h"
#include "entry/results_writer.h"
#include "material/mat_prop_hook.h"
#include "run/messages.h"
#include "util/float_to_int.h"
#include "util/line_format.h"
#include "util/vocabulary.h"

namespace hx {

namespace {

constexpr int64_t kMessagePwht = 83;
// Leaves spare rows: a part is appended at most once per call and kParts holds ten.
constexpr int kListMax = 12;
constexpr int kNameWidth = 24;
constexpr int kSectionWidth = 6;
constexpr int kPNumberWidth = 3;

// Shell, channel and cover cylinders, the three heads, the belt cylinder and
// the two kettle parts, in the order they are examined.
constexpr std::array<int64_t, 10> kParts = {1, 2, 3, 4, 5, 6, 7, 117, 126, 127};

// This set and the one in is_tube_side split kParts without overlap. A part number added there
// needs a place in one of them, or its side stays unmarked.
bool is_shell_side(int64_t k) {
    return k == 1 || k == 4 || k == 7 || k == 117 || k == 126 || k == 127;
}

bool is_tube_side(int64_t k) {
    return k == 2 || k == 3 || k == 5 || k == 6;
}

// The heat-treatment list of this call.
struct PwhtList {
    int count = 0;
    std::string names = std::string(kListMax * kNameWidth, ' ');
    std::string materials = std::string(kListMax * kNameWidth, ' ');
    std::string sections = std::string(kListMax * kSectionWidth, ' ');
    std::string p_numbers = std::string(kListMax * kPNumberWidth, ' ');
    std::array<float, kListMax> thickness{};
    std::array<int64_t, kListMax> group{};
};

// The lists are flat, blank-filled strings in which row i starts at i * width, so row 2 of width 6
// starts at character 12. Text is cut to the width and replaces as many characters as it has,
// which keeps the later rows aligned.
void put_text(std::string& list, int index, int width, std::string_view text) {
    const std::string_view cut = text.substr(0, std::min<std::size_t>(text.size(), width));
    list.replace(static_cast<std::size_t>(index * width), cut.size(), cut);
}

// "1 A", "10B", "3  ": the P-number in two characters and its letter.
std::string p_number_text(PNumber p) {
    std::string text = std::to_string(p.number);
    if (text.size() < 2) text += ' ';
    text += (p.letter >= 1 && p.letter <= 26) ? static_cast<char>('A' + p.letter - 1) : ' ';
    return text;
}

void append(PwhtList& list, int64_t k, float material, PNumber p, int64_t group) {
    if (list.count >= kListMax) return;
    const int i = list.count++;
    std::array<char, 80> line{};
    PUT_LINE_1(0, "5", std::span<char>(line), {{"W01L24", BVOC_ENTRY(6, static_cast<int>(k))}});
    put_text(list.names, i, kNameWidth, std::string_view(line.data(), kNameWidth));
    float temperature = 0.0f;
    // Has to run before result_name is read, because the name is taken from the shared material
    // state.
    fetch_mat_prop(3, material, temperature);
    put_text(list.materials, i, kNameWidth, engine().material.result_name.view());
    put_text(list.sections, i, kSectionWidth, "UCS-56");
    put_text(list.p_numbers, i, kPNumberWidth, p_number_text(p));
    list.thickness[static_cast<std::size_t>(i)] = ZTKS(k);
    list.group[static_cast<std::size_t>(i)] = group;
}

}  // namespace

// For example, 502 gives number 5 and letter 2 (5B), while 100200 gives 10 and 2 (10B); the long
// form drops its last two digits.
PNumber decode_p_number(float coded) {
    const int64_t x = trunc_to_int64(coded);
    if (coded < 9999.0f) return {x / 100, x % 100};
    return {x / 10000, (x % 10000) / 100};
}

// The thickness limits are strict: P-No. 1 at exactly 1.5 in needs no treatment. Numbers, groups
// or letters without a rule give false.
bool pwht_required(PNumber p, int64_t group, int64_t material, float t_in) {
    const int64_t c = p.letter;
    switch (p.number) {
        case 1:  // UCS-56 Table, P-No. 1: above 1-1/2 in
            return group >= 1 && group <= 4 && t_in > 1.5f;
        case 3:  // P-No. 3: Gr. 3 always, Gr. 1 and 2 above 5/8 in
            if (group == 3) return true;
            return (group == 1 || group == 2) && t_in > 0.625f;
        case 4:  // P-No. 4: SA-387 Gr. 11/12 class materials 1535, 1536 above 5/8 in
            if (group != 1 && group != 2) return false;
            if (material == 1535 || material == 1536) return t_in > 0.625f;
            return true;
        case 5:  // P-No. 5A/5B/5C
            if (c < 1 || c > 3) return false;
            if (group == 1) return true;
            return group == 2 && c == 2;
        case 9:  // P-No. 9A/9B, Gr. 1
            return group == 1 && (c == 1 || c == 2) && t_in > 0.625f;
        case 10:  // P-No. 10A, 10B, 10C, 10F, Gr. 1
            if (group != 1) return false;
            if (c == 1) return t_in > 0.625f;
            if (c == 2 || c == 6) return true;
            if (c == 3) return t_in > 1.5f;
            return false;
        default:
            return false;
    }
}

void B_PWHT() {
    PwhtList list;
    // Brings thicknesses to inches for the limits; the list keeps them undivided, as ZTKS holds
    // them.
    const float lf = RC(rc::LENGTH_FACTOR) > 0 ? RC(rc::LENGTH_FACTOR) : 1.0f;
    for (const int64_t k : kParts) {
        if ((k == 5 || k == 6 || k == 7) && ZTYP(k) == 1) continue;
        const float material = ZMAT(k);
        if (material < 100 || material > 10000) continue;
        float temperature = 0.0f;
        fetch_mat_prop(1, material, temperature);
        const PNumber p = decode_p_number(engine().material.result(16));
        const int64_t group = trunc_to_int64(engine().material.result(17));
        if (p.number == 1 && group == 4) ZDIME(comp::SHELL_SIDE) = 1;
        if (!pwht_required(p, group, trunc_to_int64(material), ZTKS(k) / lf)) continue;
        // A nonzero X(17) or X(18) leaves that side's mark as it stands, but the part is still
        // listed and reported.
        if (is_shell_side(k) && X(17) == 0) ZDIME(comp::SHELL_SIDE) = 2;
        if (is_tube_side(k) && X(18) == 0) ZDIME(comp::TUBE_SIDE) = 2;
        append(list, k, material, p, group);
        RC(rc::ICOMP) = static_cast<float>(k);
        B_EMIT_MESSAGE(kMessagePwht, msg::SUGGESTION, 0.0f, 0.0f);
        cell::pwht_required() = 1;
    }
    if (list.count == 0) return;
    write_result_text_array("ArPWHTCompName", list.names, kNameWidth, list.count);
    write_result_text_array("ArPWHTMtlName", list.materials, kNameWidth, list.count);
    write_result_text_array("ArPWHTCodeSection", list.sections, kSectionWidth, list.count);
    write_result_text_array("ArPWHT-P-No", list.p_numbers, kPNumberWidth, list.count);
    write_result_real_list("ArPWHTThk", list.thickness, list.count);
    write_result_int_array("ArPWHT-Gr-No", list.group, list.count);
}

}  // namespace hx
