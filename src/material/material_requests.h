// The material requests of one design run that the material-property
// libraries answered whole, with what they answered: the property fetch
// serves a repeated request from here instead of asking the libraries again.
//
// A request is matched exactly: every field is compared, the real numbers by
// their bit patterns (so 0 and -0, or two temperatures that differ in the
// last bit, are two requests). What a request holds, and which requests may
// be kept at all, is the fetch's business (B_GET_MAT_PROP); this table only
// keeps and finds them. The requests are forgotten when the next design run
// begins (the material libraries' run count changes), so a run never sees
// an answer of an earlier run.
#pragma once

#include <cstdint>
#include <vector>

#include "data/cells.h"
#include "platform/matlib/matlib.h"
#include "util/fixed_text.h"

namespace hx {

struct MaterialRequestKey {
    int64_t code_year = 0;
    // Bit patterns of the code option, the material code, the temperature,
    // the sizes of kinds 11 and 12, the unit system, the text selector, the
    // currency and, for the allowable stress, item 1105 and under its rule A
    // the component and item 1106.
    uint32_t code_option = 0, code = 0, temperature = 0, size_a = 0, size_b = 0;
    uint32_t units = 0, selector = 0, currency = 0, icomp = 0, x1105 = 0, x1106 = 0;
    // The property kind, with the group of the router's previous request
    // (0x100: the 2000 group, 0x200: the 3000 group).
    uint32_t kind = 0;
    bool operator==(const MaterialRequestKey&) const = default;
};

// What the fetch left: the result words, the name (text kinds), the
// temperature argument as it came back and the router's group.
struct MaterialAnswer {
    Cells<float, 30> result;
    FixedText<80> name;
    float temperature = 0;
    bool group_2000 = false, group_3000 = false;
};

class RunMaterialRequests {
  public:
    // The answer kept in this design run for the request, or null. The
    // pointer holds until the next keep().
    const MaterialAnswer* find(const MaterialRequestKey& q) {
        forget_if_new_run();
        if (kept_.empty()) return nullptr;
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t s = slot_of(q); slots_[s] != 0; s = (s + 1) & mask) {
            const Kept& k = kept_[slots_[s] - 1];
            if (k.key == q) return &k.answer;
        }
        return nullptr;
    }
    // Keep the answer of a request not yet kept in this run.
    void keep(const MaterialRequestKey& q, const MaterialAnswer& a);
    // The count of requests kept in this run.
    std::size_t size();

  private:
    struct Kept {
        MaterialRequestKey key;
        MaterialAnswer answer;
    };
    // An open-addressed table: per slot 0 (empty) or the place in `kept_`
    // plus 1; its size a power of two, at least twice the requests kept.
    void forget_if_new_run() {
        if (run_ != matlib_run()) forget();
    }
    void forget();
    // The first slot to probe: the fields in which a run's requests differ
    // (the material code, temperature, sizes, component and kind) mixed by
    // multiplicative hashing, whose top bits pick the slot.
    std::size_t slot_of(const MaterialRequestKey& q) const {
        const auto pair = [](uint32_t hi, uint32_t lo) {
            return (static_cast<uint64_t>(hi) << 32) | lo;
        };
        uint64_t h = pair(q.code, q.temperature) * 0x9E3779B97F4A7C15ull;
        h ^= pair(q.size_a, q.size_b) * 0xC2B2AE3D27D4EB4Full;
        h ^= pair(q.icomp, q.kind) * 0x165667B19E3779F9ull;
        h ^= h >> 32;
        return static_cast<std::size_t>((h * 0x9E3779B97F4A7C15ull) >> (64 - bits_));
    }
    void grow();

    uint64_t run_ = 0;
    unsigned bits_ = 0;  // slots_.size() == 1 << bits_ once a request is kept
    std::vector<uint32_t> slots_;
    std::vector<Kept> kept_;
};

}  // namespace hx
