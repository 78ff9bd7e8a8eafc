#include "input/user_materials.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "data/access.h"
#include "input/user_material_words.h"
#include "material/mat_prop.h"
#include "material/material_data.h"
#include "material/material_header_words.h"
#include "material/material_prompt.h"
#include "platform/prompt/askbox.h"
#include "run/messages.h"
#include "run/run_services.h"
#include "util/float_to_int.h"
#include "util/free_format.h"
#include "util/line_format.h"
#include "util/vocabulary.h"

namespace hx {

namespace {

constexpr float kSubstituteMaterial = 1107.0f;
constexpr int kLineLength = 80;

USER_MATERIALS& user_materials() {
    return engine().user_materials;
}

bool is_user_code(float code) {
    return code >= kFirstUserMaterialCode && code <= kLastUserMaterialCode;
}

// Material number n = code - 479 (1 to 20).
int64_t material_number(float code) {
    return trunc_to_int64(code - (kFirstUserMaterialCode - 1.0f));
}

bool listed(int64_t n) {
    const USER_MATERIALS& m = user_materials();
    for (int i = 1; i <= kUserMaterials; ++i)
        if (m.list(i) == n) return true;
    return false;
}

void add_to_list(int64_t n) {
    USER_MATERIALS& m = user_materials();
    for (int i = 1; i <= kUserMaterials; ++i)
        if (m.list(i) == 0) {
            m.list(i) = n;
            return;
        }
}

int64_t code_option() {
    return trunc_to_int64(RC(rc::CODE_OPTION));
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.remove_suffix(1);
    return s;
}

// ---------------------------------------------------------------------------
// Definition: the material dialog.

void define_material(int64_t n, float code, float unit_system) {
    // Labels: the price unit (currency per mass unit), the density's volume
    // unit and a third text, by the job's unit system.
    const int p = static_cast<int>(trunc_to_int64(RC(102) + 1.0f));
    const bool us = unit_system < 2;
    const int q = us ? 9 : 10, s = us ? 11 : 12, e = us ? 7 : 8;
    const std::string label1 =
        std::string(trimmed(BVOC_ENTRY(4, p))) + "/" + std::string(trimmed(BVOC_ENTRY(4, q)));
    const std::string label2 = "/" + std::string(trimmed(BVOC_ENTRY(4, s)));
    const std::string label3(trimmed(BVOC_ENTRY(3, e)));

    FixedText<80> name;
    int64_t v1 = 0, v2 = 0, v5 = 0;
    float v3 = 0.0f, v4 = 0.0f;
    askbox_material_dialog(name, trunc_to_int64(code), label1, label2, label3, v1, v2, v3, v4, v5);

    // Density in kg/mm3 in the metric unit systems (the dialog takes kg/m3).
    const float scale = us ? 1.0f : 1000000000.0f;
    USER_MATERIAL_RECORD& r = user_materials().record(n);
    r = USER_MATERIAL_RECORD{};
    r.name = name.view().substr(0, 24);
    r.word(umw::CATEGORY) = static_cast<float>(v2);
    r.word(umw::PRODUCT_FORM) = user_material_class_word(v1);
    r.word(umw::PRICE) = v3;
    r.word(umw::DENSITY) = v4 / scale;
    r.word(umw::CHART) = static_cast<float>(v5);
    r.word(umw::CODE) = code;
}

void define_used_materials(float unit_system) {
    if (RC(79) > 0) return;
    for (int k = 1; k <= kComponents; ++k) {
        if ((k >= 121 && k <= 125) || k == 129 || k == 130) continue;
        const float code = ZMAT(k);
        if (!is_user_code(code)) continue;
        const int64_t n = material_number(code);
        if (listed(n)) continue;
        add_to_list(n);
        define_material(n, code, unit_system);
    }
}

// ---------------------------------------------------------------------------
// The property tables of a record.

bool table_kind(int64_t kind) {
    return kind == 5 || kind == 6 || kind == 7 || kind == 8 || kind == 10;
}

// The record word before the first value of a kind's table.
int table_base(int64_t kind) {
    switch (kind) {
        case 5:
            return umw::ALLOWABLE_BASE;
        case 7:
            return umw::EXPANSION_BASE;
        case 6:
            return umw::YIELD_BASE;
        case 8:
            return umw::MODULUS_BASE;
        default:
            return umw::TENSILE_BASE;  // kind 10
    }
}

// The slot of a temperature: the slot that holds it, else the next free
// slot, else slot 10, whose values of the old temperature are cleared so
// that no kind answers with a value of another temperature.
int64_t temperature_slot(USER_MATERIAL_RECORD& r, float temperature, bool& found) {
    found = false;
    for (int64_t s = 1; s <= r.slots_used; ++s)
        if (r.word(s) == temperature) {
            found = true;
            return s;
        }
    int64_t s = kUserMaterialSlots;
    if (r.slots_used < kUserMaterialSlots) {
        s = ++r.slots_used;
    } else {
        for (int64_t kind : {5, 6, 7, 8, 10}) r.word(table_base(kind) + s) = 0.0f;
    }
    r.word(s) = temperature;
    return s;
}

// ---------------------------------------------------------------------------
// The prompt.

struct PromptText {
    std::array<char, 4 * kLineLength> text{};
    int64_t lines = 0;

    std::span<char> line(int64_t n) {
        return std::span<char>(text.data() + (n - 1) * kLineLength, kLineLength);
    }
};

PromptText build_prompt(int64_t kind, const USER_MATERIAL_RECORD& r, float temperature) {
    PromptText p;
    p.text.fill(' ');
    const std::string_view name = r.name.view();
    if (kind == 2) {
        p.lines = code_option() == 3 ? 4 : 2;
        PUT_LINE_4(0, "5", p.line(1), {{"W01L24", BVOC_ENTRY(3, 9)}, {"B01"}, {"W00L24", name}});
        if (p.lines == 2) {
            PUT_LINE_1(0, "5", p.line(2), {{"W01L79", BVOC_ENTRY(1, 8)}});
        } else {
            for (int i = 0; i < 3; ++i)
                PUT_LINE_1(0, "5", p.line(2 + i), {{"W01L79", BVOC_ENTRY(1, 11 + i)}});
        }
        return p;
    }
    p.lines = 2;
    const std::span<char> l1 = p.line(1), l2 = p.line(2);
    PUT_LINE_4(0, "5", l1, {{"W01L24", BVOC_ENTRY(3, 9)}, {"B01"}, {"W00L24", name}, {"B02"}});
    PUT_LINE_5(
        0, "6", l1,
        {{"W00L04", BVOC_ENTRY(5, 4)}, {"B02"}, {"E00L8200", temperature}, {"B01"}, {"D00L11"}});
    const Field head[4] = {{"W01L12", BVOC_ENTRY(4, 17)},
                           {"B01"},
                           {"W00L40", BVOC_ENTRY(2, material_prompt_index(kind))},
                           {"B01"}};
    PUT_LINE(0, "5", l2, std::span<const Field>(head));
    if (kind == 7) {
        PUT_LINE_2(0, "6", l2, {{"D00L01"}, {"B01"}});
        PUT_LINE_2(0, "6", l2, {{"W00L04", BVOC_ENTRY(5, 3)}, {"B01"}});
        PUT_LINE_5(0, "6", l2, {{"D00L01"}, {"B01"}, {"S00L01*"}, {"B01"}, {"W00L07", "1000000"}});
    } else if (kind == 8) {
        PUT_LINE_1(0, "6", l2, {{"D00L28"}});
        PUT_LINE_4(0, "6", l2, {{"B01"}, {"S00L01*"}, {"S00L01 "}, {"C00L08", "0.000001"}});
    } else {
        PUT_LINE_1(0, "6", l2, {{"D00L28"}});
    }
    return p;
}

// The reply's values: `count` numbers; false when one is missing or is not
// a number.
bool read_reply(FixedText<80>& reply, int count, std::array<float, 6>& values) {
    int64_t kind = 0;
    FreeItem item;
    READ_FREE_ITEM(0, 5, kind, item, std::span<char>(reply.data(), 80));
    std::array<char, 80> scratch{};
    for (int i = 0; i < count; ++i) {
        READ_FREE_ITEM(0, 1, kind, item, std::span<char>(scratch));
        if (kind != 1) return false;
        values[static_cast<std::size_t>(i)] = item.real;
    }
    return true;
}

// A cancelled prompt: the first of the run is error 922 (value 2 the
// temperature), and no further prompt is shown in this run.
void cancel_prompts(float temperature) {
    MATERIAL_STATE& m = engine().material;
    if (m.prompt_cell != 0) return;
    B_EMIT_MESSAGE(922, msg::ERROR, 0.0f, temperature);
    m.prompt_cell = 1;
}

int value_count(int64_t kind) {
    if (kind != 2) return 1;
    return code_option() == 3 ? 6 : 4;
}

// Ask for the value(s); false when the prompts are cancelled for this run
// (then the substitute material answers).
bool ask_values(int64_t kind, const USER_MATERIAL_RECORD& r, float temperature,
                std::array<float, 6>& values) {
    const int count = value_count(kind);
    for (int round = 0; round < kUserMaterialPromptRounds; ++round) {
        if (engine().material.prompt_cell == 1) return false;
        PromptText p = build_prompt(kind, r, temperature);
        FixedText<80> reply;
        const int64_t result = askbox_prompt(
            std::string_view(p.text.data(), static_cast<std::size_t>(p.lines * kLineLength)),
            kLineLength, p.lines, reply);
        if (result == -1) break;
        if (result != 0 || !read_reply(reply, count, values)) continue;
        // The facing column of the gasket data is 1 or 2.
        if (kind == 2 && count == 4 && values[3] != 1 && values[3] != 2) {
            B_EMIT_MESSAGE(327, msg::WARNING, values[3], 0.0f);
            continue;
        }
        return true;
    }
    // Cancelled, or no usable reply within the rounds: the cancel path.
    cancel_prompts(temperature);
    return false;
}

// The values of material 1107 in place of those not entered: only the value
// is taken over, the result of the fetch in progress is kept.
void substitute_values(int64_t kind, float temperature, float unit_system,
                       std::array<float, 6>& values) {
    values.fill(0.0f);
    MATERIAL_STATE& m = engine().material;
    if (kind == 2) {
        std::array<float, 30> block{};
        int64_t status = 0;
        FixedText<80> text;
        MATERIAL_DATA(31.0f, 0.0f, unit_system, RC(28), RC(102),
                      trunc_to_int64(kSubstituteMaterial), temperature, std::span<float, 30>(block),
                      status, text);
        for (std::size_t i = 0; i < values.size(); ++i) values[i] = block[i];
        return;
    }
    const Cells<float, 30> kept = m.result;
    const FixedText<80> kept_name = m.result_name;
    float t = temperature;
    B_GET_MAT_PROP(kind, kSubstituteMaterial, t, 0.0f, 0.0f);
    values[0] = m.result(1);
    m.result = kept;
    m.result_name = kept_name;
}

// Store what was entered or substituted. In the metric unit systems a stress
// above 5000 (or a gasket seating stress above 500) was typed in a unit a
// thousand times smaller than the fetch's, and so was a modulus above 10:
// they are kept a thousand times smaller.
void store_values(int64_t kind, USER_MATERIAL_RECORD& r, int64_t slot, float unit_system,
                  const std::array<float, 6>& values) {
    const bool metric = unit_system >= 2;
    if (kind == 2) {
        if (code_option() == 3) {
            for (int i = 0; i < 6; ++i)
                r.word(umw::SECOND_BLOCK_OPTION3 + i) = values[static_cast<std::size_t>(i)];
        } else {
            r.word(umw::GASKET_M) = values[0];
            r.word(umw::GASKET_Y) = metric && values[1] > 500 ? values[1] / 1000.0f : values[1];
            r.word(umw::GASKET_THICKNESS) = values[2];
            r.word(umw::FACING_COLUMN) = values[3];
        }
        return;
    }
    float v = values[0];
    if ((kind == 5 || kind == 6 || kind == 10) && metric && v > 5000) v /= 1000.0f;
    if (kind == 8 && metric && v > 10) v /= 1000.0f;
    r.word(table_base(kind) + slot) = v;
}

// ---------------------------------------------------------------------------
// The answer.

void answer_header(const USER_MATERIAL_RECORD& r, float code) {
    Cells<float, 30>& w = engine().material.result;
    w(mhw::CODE) = code;
    w(mhw::PRODUCT_FORM) = r.word(umw::PRODUCT_FORM);
    w(mhw::CATEGORY) = r.word(umw::CATEGORY);
    w(mhw::PRICE) = r.word(umw::PRICE);
    w(mhw::DENSITY) = r.word(umw::DENSITY);
    w(mhw::CHART) = r.word(umw::CHART);
    const float group = r.word(umw::CATEGORY);
    w(mhw::RADIOGRAPHY_LIMIT) = (group == 5 || group == 8) ? 0.0f : 1.25f * RC(rc::LENGTH_FACTOR);
    w(mhw::POISSON) = 0.3f;
}

// Kind 2: the second block (gasket m, y, thickness, facing column); under
// code option 3 the six values stand in words 7 to 12, the first also in
// word 1.
void answer_second_block(const USER_MATERIAL_RECORD& r) {
    Cells<float, 30>& w = engine().material.result;
    w(1) = r.word(umw::GASKET_M);
    w(2) = r.word(umw::GASKET_Y);
    w(3) = r.word(umw::GASKET_THICKNESS);
    w(4) = r.word(umw::FACING_COLUMN);
    if (code_option() == 3) {
        for (int i = 0; i < 6; ++i) w(7 + i) = r.word(umw::SECOND_BLOCK_OPTION3 + i);
        w(1) = r.word(umw::SECOND_BLOCK_OPTION3);
    }
}

bool second_block_complete(const USER_MATERIAL_RECORD& r) {
    return code_option() == 3 ? r.word(umw::SECOND_BLOCK_OPTION3) != 0 : r.word(umw::GASKET_M) != 0;
}

void answer_fetch(int64_t kind, float code, float temperature, float unit_system, int64_t n) {
    USER_MATERIAL_RECORD& r = user_materials().record(n);
    MATERIAL_STATE& m = engine().material;
    if (kind == 3 || kind == 4 || kind == 13) {
        m.result_name = r.name.view();
        return;
    }
    // Kind 9 has no table: nothing is fetched, as for every other material.
    if (kind == 9) return;
    if (kind == 11 || kind == 12) {
        m.result(1) = code;
        return;
    }
    if (kind != 2 && !table_kind(kind)) {
        answer_header(r, code);
        return;
    }

    int64_t slot = 0;
    if (kind == 2) {
        if (second_block_complete(r)) {
            answer_second_block(r);
            return;
        }
    } else {
        bool found = false;
        slot = temperature_slot(r, temperature, found);
        const float v = r.word(table_base(kind) + slot);
        if (found && v != 0) {
            m.result(1) = v;
            return;
        }
    }

    r.word(umw::CODE) = code;
    std::array<float, 6> values{};
    if (!ask_values(kind, r, temperature, values))
        substitute_values(kind, temperature, unit_system, values);
    store_values(kind, r, slot, unit_system, values);
    if (kind == 2)
        answer_second_block(r);
    else
        m.result(1) = r.word(table_base(kind) + slot);
}

}  // namespace

float user_material_class_word(int64_t dialog_value) {
    static constexpr float kClassWord[9] = {2, 26, 1, 25, 51, 165, 151, 101, 102};
    if (dialog_value < 1 || dialog_value > 9) return 0.0f;
    return kClassWord[dialog_value - 1];
}

void B_PROPDM(int64_t kind, float code, float temperature, float unit_system) {
    host_status_line(1, " B_PROPDM - Processing user-entered material data");
    if (kind < 1) {
        define_used_materials(unit_system);
        return;
    }
    if (RC(4) == 2 && code >= kFirstUserMaterialCode) B_EMIT_MESSAGE(12, msg::ERROR, 0.0f, 0.0f);
    if (!is_user_code(code)) return;
    const int64_t n = material_number(code);
    if (!listed(n)) {
        add_to_list(n);
        define_material(n, code, unit_system);
    }
    answer_fetch(kind, code, temperature, unit_system, n);
}

}  // namespace hx
