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

// The key word of two 32-bit bit patterns: `high` in the upper half.
inline uint64_t request_word(uint32_t high, uint32_t low) {
    return (static_cast<uint64_t>(high) << 32) | low;
}

// The values of the run that a request is made under and that seldom change
// within a run, as words of two bit patterns (the first named in the high
// half): one of these is the context of many requests.
struct MaterialRequestContext {
    // The code option and the unit system; the text selector and the
    // currency; the host's code-year setting (runhost_code_year_setting).
    uint64_t option_units = 0, selector_currency = 0;
    int64_t code_year = 0;
    bool operator==(const MaterialRequestContext&) const = default;
};

// A request as three 64-bit words, compared and hashed a word at a time.
struct MaterialRequestKey {
    // The material code (high half) and the temperature.
    uint64_t material = 0;
    // From the high end: item 1105 (allowable stress only) in bits 32-63,
    // the number of the request's context in this run from bit 12 on
    // (RunMaterialRequests::context_number), the group of the router's
    // previous request (0x200: the 3000 group, 0x100: the 2000 group) and
    // the property kind in bits 0-7.
    uint64_t kind = 0;
    // The thickness and the diameter of kinds 11 and 12; the component and
    // item 1106 of the allowable stress (kind 5) under its rule A.
    uint64_t extra = 0;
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
    // The requests of an earlier run are forgotten when a new run has begun.
    void forget_if_new_run() {
        if (of_earlier_run()) forget();
    }
    // True when the table still holds the requests of an earlier run (or
    // none yet): forget_if_new_run, find, keep and size forget them.
    bool of_earlier_run() const { return run_ != matlib_run(); }

    // The number of a context among the contexts of this run's requests
    // (given one at its first request), for the key's kind word: at most
    // kMostContexts numbers a run; a request of a further context gets
    // kMostContexts and is not kept. The run's requests were forgotten first
    // (forget_if_new_run).
    uint32_t context_number(const MaterialRequestContext& c);
    // Is the context that of the last context_number (the current one)?
    bool is_current(const MaterialRequestContext& c) const { return c == current_; }
    // The current context's number where the key's kind word holds it.
    uint64_t current_kind_bits() const { return current_kind_bits_; }
    static constexpr uint32_t kMostContexts = 64;
    // Where the context number lies in the key's kind word (bits 12-31).
    static constexpr unsigned kContextShift = 12;

    // The answer kept in this design run for the request, or null. The
    // pointer holds until the next keep().
    const MaterialAnswer* find(const MaterialRequestKey& q) {
        forget_if_new_run();
        return find_in_run(q);
    }
    // find() of a table that holds this run's requests (not of_earlier_run).
    const MaterialAnswer* find_in_run(const MaterialRequestKey& q) const {
        // The table has its slots from the run's start on; at most half of
        // the slots a key can start at are taken, so a probe ends at an
        // empty slot before the table's end.
        for (const uint32_t* s = slots_.data() + slot_of(q);; ++s) {
            if (*s == 0) return nullptr;
            const Kept& kept = kept_[*s - 1];
            if (kept.key == q) return &kept.answer;
        }
    }
    // Keep the answer of a request not yet kept in this run (not when its
    // context has no number, or the run keeps kMostKept requests).
    void keep(const MaterialRequestKey& q, const MaterialAnswer& a);
    // The count of requests kept in this run.
    std::size_t size();
    // The slot a key's probe starts at, and the count of such slots (the
    // table's edge, for tests); the run's requests were forgotten first.
    std::size_t first_slot(const MaterialRequestKey& q) const { return slot_of(q); }
    std::size_t first_slots() const { return std::size_t{1} << bits_; }

  private:
    struct Kept {
        MaterialRequestKey key;
        MaterialAnswer answer;
    };
    void forget();
    // The first slot to probe: the key's words folded into one and mixed by
    // multiplicative hashing, whose top bits pick the slot.
    std::size_t slot_of(const MaterialRequestKey& q) const {
        const uint64_t h = q.material ^ q.kind ^ q.extra;
        return static_cast<std::size_t>((h * 0x9E3779B97F4A7C15ull) >> shift_);
    }
    void grow();
    // Put the place of kept_[i] into the first free slot of its key.
    void place(const MaterialRequestKey& q, std::size_t i);

    uint64_t run_ = 0;
    // The context of the last request and its number; the contexts of this
    // run by number (the current one among them).
    MaterialRequestContext current_;
    uint32_t current_number_ = 0;
    uint64_t current_kind_bits_ = 0;  // current_number_ << kContextShift
    std::vector<MaterialRequestContext> contexts_{MaterialRequestContext{}};
    // An open-addressed table: per slot 0 (empty) or the place in `kept_`
    // plus 1. A key starts at one of the first 1 << bits_ slots, at least
    // twice the requests kept; a probe goes on to the next slot, into the
    // same count of slots again past those (a run of taken slots is no
    // longer than the requests kept), so that it never wraps around.
    unsigned bits_ = 0;    // from the first find or keep on
    unsigned shift_ = 64;  // 64 - bits_
    std::vector<uint32_t> slots_;
    std::vector<Kept> kept_;
};

}  // namespace hx
