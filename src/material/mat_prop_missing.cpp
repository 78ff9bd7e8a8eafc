// The handling of a property value that the material data lack: the
// yield-strength fall-backs of the main parts, this run's answered values,
// the prompt, and after a cancelled prompt the substitute material 1107.
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "data/access.h"
#include "data/components.h"
#include "material/mat_prop_internal.h"
#include "material/material_data.h"
#include "material/material_prompt.h"
#include "output/form_page.h"
#include "output/form_page_writer.h"
#include "run/messages.h"
#include "util/float_to_int.h"
#include "util/line_format.h"
#include "util/vocabulary.h"

namespace hx {

namespace {

constexpr float kSubstituteMaterial = 1107.0f;

int64_t to_int(float v) {
    return trunc_to_int64(v);
}

// Components whose yield strength taken from 1.5 S (or 1.1 S) is noted.
bool notes_stress_limit_yield(int64_t icomp) {
    for (int64_t k : {1, 2, 3, 8, 9, 10, 11, 12, 38, 47, 48, 49, 50, 117, 127})
        if (icomp == k) return true;
    return icomp >= 101 && icomp <= 106;
}

// The four prompt lines from the calculation vocabulary: the property (the
// 40-character entry of its prompt index) missing from the material data,
// the material at the temperature, the unit of the answer, and the
// component's name.
PromptLines prompt_lines(int64_t kind, float temperature) {
    PromptLines lines;
    PUT_LINE_3(0, "5", lines.new_line(),
               {{"W01L40", BVOC_ENTRY(2, material_prompt_index(kind))},
                {"B01"},
                {"W00L40", BVOC_ENTRY(2, 15)}});
    const std::string_view name = engine().material.result_name.view();
    PUT_LINE_6(0, "5", lines.new_line(),
               {{"W01L60", name},
                {"B01"},
                {"W00L04", BVOC_ENTRY(5, 4)},
                {"B01"},
                {"E00L2200", temperature},
                {"D00L11"}});
    const std::span<char> unit_line = lines.new_line();
    PUT_LINE_2(0, "5", unit_line, {{"W01L80", BVOC_ENTRY(1, 7)}, {"B01"}});
    if (kind == 7)
        PUT_LINE_2(0, "6", unit_line, {{"C00L05", "10-6/"}, {"D00L11"}});
    else if (kind == 8)
        PUT_LINE_2(0, "6", unit_line,
                   {{"C00L06", RC(rc::UNIT_SYSTEM) <= 1 ? "10**+6" : "10**+3"}, {"D00L28"}});
    else
        PUT_LINE_1(0, "6", unit_line, {{"D00L28"}});
    int64_t icomp = to_int(RC(rc::ICOMP));
    if (icomp < 1 || icomp > 210) icomp = 127;
    PUT_LINE_1(0, "5", lines.new_line(), {{"W01L24", BVOC_ENTRY(6, static_cast<int>(icomp))}});
    return lines;
}

// This run's answer of (code, prompt index, temperature), compared exactly.
bool remembered(float code, int index, float t, float& value) {
    const MAT_PROP_MEMORY& mem = engine().mat_memory;
    for (int i = 1; i <= MAT_PROP_MEMORY::kEntries; ++i)
        if (mem.code(i) != 0 && mem.code(i) == code && mem.prompt_index(i) == index &&
            mem.temperature(i) == t) {
            value = mem.value(i);
            return true;
        }
    return false;
}

void remember(float code, int index, float t, float value) {
    MAT_PROP_MEMORY& mem = engine().mat_memory;
    int slot = 0;
    for (int i = 1; i <= MAT_PROP_MEMORY::kEntries && slot == 0; ++i)
        if (mem.code(i) == 0) slot = i;
    if (slot == 0) {
        mem.replace_pointer = mem.replace_pointer % MAT_PROP_MEMORY::kEntries + 1;
        slot = static_cast<int>(mem.replace_pointer);
    }
    mem.code(slot) = code;
    mem.prompt_index(slot) = static_cast<float>(index);
    mem.temperature(slot) = t;
    mem.value(slot) = value;
}

// Error 757 once per material above its allowable-stress temperature.
void report_over_temperature(float code, float t, float tmax) {
    MAT_PROP_MEMORY& mem = engine().mat_memory;
    for (int i = 1; i <= MAT_PROP_MEMORY::kEntries; ++i)
        if (mem.over_temperature(i) == code) return;
    B_EMIT_MESSAGE(757, msg::ERROR, t, tmax);
    for (int i = 1; i <= MAT_PROP_MEMORY::kEntries; ++i)
        if (mem.over_temperature(i) == 0) {
            mem.over_temperature(i) = code;
            return;
        }
}

// Kind 6: the yield strengths given for the part, or the factor x allowable
// stress that the main-part material data kept for it.
bool yield_fallback(float temperature) {
    Cells<float, 30>& w = engine().material.result;
    const int64_t icomp = to_int(RC(rc::ICOMP));
    if (icomp >= 1 && icomp <= 4 && A(30, icomp) > 0) w(1) = A(30, icomp);
    if (icomp == 38) {
        if (A(27, comp::TUBES) > 0) w(1) = A(27, comp::TUBES);
        if (X(1493) > 0) w(1) = X(1493);
    }
    if (w(1) > 0) return true;
    const MATL_STRESS_LIMITS& lim = engine().stress_limits;
    if (icomp >= 1 && icomp <= kStressLimitComponents && lim.value(icomp) > 0) {
        w(1) = lim.value(icomp);
        if (notes_stress_limit_yield(icomp)) B_EMIT_MESSAGE(923, msg::NOTE, temperature, 0.0f);
        return true;
    }
    return false;
}

}  // namespace

bool handle_missing_value(int64_t kind, float code, float& temperature, float size_a, float size_b,
                          int64_t status, bool may_substitute) {
    MATERIAL_STATE& m = engine().material;
    Cells<float, 30>& w = m.result;
    const int64_t c = to_int(code);
    bool quiet = status != matdata::NOT_FOUND;
    if (!quiet) B_EMIT_MESSAGE(108, msg::ERROR, static_cast<float>(c), 0.0f);
    if (w(1) > 0) return quiet;
    if (kind == 11 && w(4) == 165 && size_b > w(13)) {
        B_EMIT_MESSAGE(778, msg::WARNING, w(13), 0.0f);
        quiet = false;
    }
    if (kind != 5 && kind != 6 && kind != 7 && kind != 8 && kind != 10) return quiet;
    if (kind == 6 && yield_fallback(temperature)) return false;

    const int index = material_prompt_index(kind);
    const float wc = static_cast<float>(c);
    float value = 0.0f;
    if (remembered(wc, index, temperature, value)) {
        w(1) = value;
        return false;
    }

    // The material's name for the prompt (its code when it has none; a
    // material that is not found never shows the name of an earlier fetch).
    {
        m.result_name.clear();
        std::array<float, 30> scratch{};
        int64_t st = 0;
        MATERIAL_DATA(61, 0.0f, RC(rc::UNIT_SYSTEM), RC(28), RC(102), c, temperature,
                      std::span<float, 30>(scratch), st, m.result_name);
        if (m.result_name.blank()) {
            char digits[16];
            std::snprintf(digits, sizeof digits,
                          c < 10000 ? "%4lld" : (c < 100000 ? "%5lld" : "%6lld"),
                          static_cast<long long>(c));
            m.result_name = digits;
        }
    }
    // An allowable stress above the material's temperature limit is not
    // asked for: error 757 once per material, and the value stays 0.
    if (kind == 5) {
        const float tmax = w(30);
        if (temperature > tmax && tmax > 0 && std::fabs(temperature) - std::fabs(tmax) > 0.00015f) {
            w(1) = 0.0f;
            report_over_temperature(wc, temperature, tmax);
            return false;
        }
        if (std::fabs(temperature) - std::fabs(tmax) < 0.00015f) return false;
    }

    if (!material_prompts_cancelled()) {
        const PromptLines lines = prompt_lines(kind, temperature);
        for (int round = 0; round < kMaterialPromptRounds; ++round) {
            // The prompt's form page (no report output), issued again with
            // every repeat of the prompt.
            char page_fields[1] = {kFieldEnd};
            FixedText<80> page_reply;
            FixedText<1> page_control;
            PUT_FORM_PAGE("PFU", "G_MA0023", std::span<char>(page_fields), page_reply,
                          page_control);
            FixedText<80> reply;
            const int64_t r = ask_material_prompt(lines, reply);
            if (r == -1) break;
            if (r != 0 || !read_reply_number(reply, value) || !(value > 0.0f)) continue;
            // The modulus is asked in 10^3 stress units outside US units;
            // the fetch answers in 10^6 stress units.
            if (kind == 8 && RC(rc::UNIT_SYSTEM) >= 2) value /= 1000.0f;
            w(1) = value;
            remember(wc, index, temperature, value);
            return false;
        }
        // Cancelled, or no usable reply within the rounds.
        note_cancelled_prompt(wc, temperature);
    }
    if (!may_substitute) {
        w(1) = 0.0f;
        return false;
    }
    // The substitute material: only its value is taken over.
    const Cells<float, 30> kept = w;
    const FixedText<80> kept_name = m.result_name;
    float t = temperature;
    fetch_material_property(kind, kSubstituteMaterial, t, size_a, size_b, false);
    const float substitute = w(1);
    w = kept;
    w(1) = substitute;
    m.result_name = kept_name;
    remember(wc, index, temperature, substitute);
    return false;
}

}  // namespace hx
