// A stand-in for the material property fetch: materials given by their
// header words (kind 1) and table notes (kind 15), installed through the
// fetch seam of the material helpers; and a look into the message
// emitter's memory.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>

#include "data/access.h"
#include "material/mat_prop_hook.h"

namespace hx::test {

struct FakeMaterial {
    std::array<float, 31> word{};  // header words 1..30 (index 0 unused)
    std::string notes;             // the table notes (record text from 220)
    std::string uns;               // the UNS number (record text 213..218)
    bool has_notes = false;
};

inline std::map<int64_t, FakeMaterial>& fake_materials() {
    static std::map<int64_t, FakeMaterial> m;
    return m;
}

// Header words of a material: {word, value} pairs.
inline void set_material(int64_t code, std::initializer_list<std::pair<int, float>> words) {
    FakeMaterial& m = fake_materials()[code];
    m.word.fill(0.0f);
    m.word[1] = static_cast<float>(code);
    for (const auto& [w, v] : words) m.word[static_cast<std::size_t>(w)] = v;
}

inline void set_notes(int64_t code, const std::string& notes, const std::string& uns = "") {
    FakeMaterial& m = fake_materials()[code];
    m.notes = notes;
    m.uns = uns.substr(0, 6);
    m.has_notes = true;
}

// A material of allowable-stress table `table` (header word 29) with its
// room-temperature yield and tensile strengths (words 20, 21) and its table
// notes.
inline void set_noted_material(int64_t code, float table, float sy, float su,
                               const std::string& notes) {
    set_material(code, {{29, table}, {20, sy}, {21, su}});
    set_notes(code, notes);
}

// As the fetch does: words 1..30 cleared, then kind 1 fills the header and
// kind 15 the notes text; an unknown code gives zero words.
inline void fake_fetch(int64_t kind, float code, float&, float, float) {
    MATERIAL_STATE& r = engine().material;
    r.result.fill(0.0f);
    const auto it = fake_materials().find(static_cast<int64_t>(code));
    if (it == fake_materials().end()) return;
    if (kind == 1)
        for (int w = 1; w <= 30; ++w) r.result(w) = it->second.word[static_cast<std::size_t>(w)];
    // Kind 15 is record text 205-240, laid out as the material data lay it
    // out: the UNS number at record 213-218 (positions 9-14), the notes
    // from record 220 (position 16).
    if (kind == 15 && it->second.has_notes)
        r.result_name = std::string(8, ' ') + it->second.uns +
                        std::string(7 - it->second.uns.size(), ' ') + it->second.notes;
}

// Was message `number` emitted for component `component` in this run?
inline bool emitted(int64_t component, int64_t number) {
    const MESSAGE_MEMORY& m = engine().messages;
    for (int i = 1; i <= 50; ++i)
        if (m.component(i) == component && m.number(i) == number) return true;
    return false;
}

// Any message of that number, whatever the component?
inline bool emitted_any(int64_t number) {
    const MESSAGE_MEMORY& m = engine().messages;
    for (int i = 1; i <= 50; ++i)
        if (m.component(i) != 0 && m.number(i) == number) return true;
    return false;
}

// The stand-in installed, with no materials, for the lifetime of the object
// (a member of a fixture whose other data come from the material files).
struct FakeMaterialFetch {
    FakeMaterialFetch() {
        fake_materials().clear();
        set_mat_prop_fetch(&fake_fetch);
    }
    ~FakeMaterialFetch() {
        set_mat_prop_fetch(nullptr);
        fake_materials().clear();
    }
    FakeMaterialFetch(const FakeMaterialFetch&) = delete;
    FakeMaterialFetch& operator=(const FakeMaterialFetch&) = delete;
};

class MaterialTest : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_run_state(engine());
        fake_materials().clear();
        set_mat_prop_fetch(&fake_fetch);
    }
    void TearDown() override {
        set_mat_prop_fetch(nullptr);
        fake_materials().clear();
        reset_run_state(engine());
    }
};

}  // namespace hx::test
