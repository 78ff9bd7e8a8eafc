#include "material/fill_allowable.h"

#include <array>
#include <cmath>
#include <string>

#include "data/access.h"
#include "material/material_data.h"
#include "material/material_prompt.h"
#include "util/float_to_int.h"
#include "util/line_format.h"
#include "util/vocabulary.h"

namespace hx {

namespace {

constexpr int64_t kSubstituteMaterial = 1107;

bool in(int64_t c, int64_t lo, int64_t hi) {
    return c >= lo && c <= hi;
}

// Value of one property at a temperature through the material data router.
float fetch(float property, float units, float currency, int64_t code, float t,
            std::span<float, 30> block) {
    int64_t status = 0;
    FixedText<80> scratch;
    MATERIAL_DATA(property, 0.0f, units, RC(28), currency, code, t, block, status, scratch);
    return block[0];
}

// The code and temperature slots of the answer memory (0: no place).
struct MemoryPlace {
    int code_slot = 0;
    int temperature_slot = 0;
    bool code_was_listed = false;
};

MemoryPlace find_place(FILL_ALLOWABLE_MEMORY& m, int64_t code, float t) {
    MemoryPlace p;
    for (int i = 1; i <= FILL_ALLOWABLE_MEMORY::kCodes && p.code_slot == 0; ++i) {
        if (m.code(i) == code) {
            p.code_slot = i;
            p.code_was_listed = true;
        } else if (m.code(i) == 0) {
            m.code(i) = code;
            p.code_slot = i;
        }
    }
    for (int i = 1; i <= FILL_ALLOWABLE_MEMORY::kTemperatures && p.temperature_slot == 0; ++i) {
        if (m.temperature(i) == t) {
            p.temperature_slot = i;
        } else if (m.temperature(i) == 0) {
            m.temperature(i) = t;
            p.temperature_slot = i;
        }
    }
    return p;
}

// The prompt lines from the calculation vocabulary: the material code and
// its short text, the temperature at which the allowable stress is missing,
// the strengths known and those missing, and the unit of the answer.
PromptLines prompt_lines(int64_t code, float t, float su_rt, float su_t, float sy_rt, float sy_t) {
    PromptLines lines;
    PUT_LINE_2(0, "5", lines.new_line(),
               {{"I02L", code}, {"W07L40", engine().material.result_name.view()}});
    PUT_LINE_5(0, "5", lines.new_line(),
               {{"W10L40", BVOC_ENTRY(2, 9)}, {"B01"}, {"E00L2200", t}, {"B01"}, {"D00L11"}});
    const struct {
        int entry;
        float value;
    } strengths[4] = {{10, su_rt}, {11, su_t}, {12, sy_rt}, {13, sy_t}};
    for (const auto& s : strengths)
        if (s.value > 0.0f)
            PUT_LINE_5(0, "5", lines.new_line(),
                       {{"W10L40", BVOC_ENTRY(2, s.entry)},
                        {"B01"},
                        {"E00L0200", s.value},
                        {"B01"},
                        {"D00L28"}});
    for (const auto& s : strengths)
        if (!(s.value > 0.0f))
            PUT_LINE_3(
                0, "5", lines.new_line(),
                {{"W10L40", BVOC_ENTRY(2, s.entry)}, {"B01"}, {"W00L40", BVOC_ENTRY(2, 14)}});
    PUT_LINE_3(0, "5", lines.new_line(), {{"W01L80", BVOC_ENTRY(1, 29)}, {"B01"}, {"D00L28"}});
    return lines;
}

}  // namespace

bool B_FILL_ALLOWABLE(float unit_system, float currency, int64_t code, float temperature,
                      float code_option, std::span<float, 30> block) {
    const auto opt = trunc_to_int64(code_option);
    // 1. ASME codes under the ASME code option keep their table value.
    if (opt == 1 && (in(code, 1001, 1999) || in(code, 4001, 8999))) return true;

    // 3.-4. The strengths at room and at design temperature.
    const float room = unit_system >= 2 ? 20.0f : 70.0f;
    fetch(1, unit_system, currency, code, temperature, block);
    const float yield_fallback = block[19], tensile_fallback = block[20], last_yield = block[21];
    float su_rt = fetch(281, unit_system, currency, code, room, block);
    if (!(su_rt > 0.0f)) su_rt = tensile_fallback;
    const float su_t = fetch(281, unit_system, currency, code, temperature, block);
    float sy_rt = fetch(181, unit_system, currency, code, room, block);
    if (!(sy_rt > 0.0f)) sy_rt = yield_fallback;
    if (!(sy_rt > 0.0f)) sy_rt = last_yield;
    const float sy_t = fetch(181, unit_system, currency, code, temperature, block);

    // 5. The least candidate among the strengths that are known.
    float s = 0.0f;
    if (su_t / 3.5f > 0.0f || 2.0f / 3.0f * sy_t > 0.0f) {
        const float candidates[4] = {su_rt / 3.5f, su_t / 3.5f, 2.0f / 3.0f * sy_rt,
                                     2.0f / 3.0f * sy_t};
        for (float c : candidates)
            if (c > 0.0f && (s == 0.0f || c < s)) s = c;
    }
    // 6. EN materials under code option 3: the yield strength at temperature.
    if (opt == 3 && in(code, 24000, 27000)) s = sy_t;
    if (s > 0.0f) {
        block[0] = s;
        return true;
    }

    // 8. This run's answer for the material at the temperature.
    FILL_ALLOWABLE_MEMORY& mem = engine().fill_memory;
    const MemoryPlace place = find_place(mem, code, temperature);
    const bool has_place = place.code_slot > 0 && place.temperature_slot > 0;
    if (has_place && place.code_was_listed) {
        const float v = mem.at(place.temperature_slot, place.code_slot);
        if (v > 0.0f) {
            block[0] = v;
            return false;
        }
    }

    // 9. Ask, with the material's first short text shown.
    {
        int64_t status = 0;
        std::array<float, 30> scratch{};
        MATERIAL_DATA(81, 0.0f, unit_system, RC(28), currency, code, temperature, scratch, status,
                      engine().material.result_name);
    }
    float value = 0.0f;
    bool answered = false;
    if (!material_prompts_cancelled()) {
        const PromptLines lines = prompt_lines(code, temperature, su_rt, su_t, sy_rt, sy_t);
        for (int round = 0; round < kMaterialPromptRounds && !answered; ++round) {
            FixedText<80> reply;
            const int64_t r = ask_material_prompt(lines, reply);
            if (r == -1) break;
            if (r == 0 && read_reply_number(reply, value) && value > 0.0f) answered = true;
        }
        if (!answered) note_cancelled_prompt(static_cast<float>(code), temperature);
    }
    // 10. The substitute: the allowable stress of material 1107.
    if (!answered) {
        std::array<float, 30> sub{};
        value = fetch(146, unit_system, currency, kSubstituteMaterial, temperature, sub);
    }
    block[0] = value;
    if (has_place) mem.at(place.temperature_slot, place.code_slot) = value;
    return false;
}

}  // namespace hx
