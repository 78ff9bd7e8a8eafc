#include "parts/expansion/joint_memo.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

namespace hx {

namespace {

// The record, input and flags are compared and hashed as their bytes.
static_assert(std::is_trivially_copyable_v<JointRecord>);
static_assert(std::is_trivially_copyable_v<JointAnalysisInput>);
static_assert(std::is_trivially_copyable_v<ChartFlags>);
static_assert(sizeof(JointRecord) % sizeof(uint64_t) == 0);
static_assert(sizeof(JointAnalysisInput) % sizeof(uint64_t) == 0);
static_assert(sizeof(ChartFlags) == sizeof(uint64_t));

// One analysis: its key (the input's bytes, the record and flags on entry)
// and its answers (the record and flags after it, f and its answer). The
// input is kept as its whole object, padding included: two inputs equal in
// every field but unlike in a byte of padding are two analyses, worked each
// on its own, never one served for the other.
// A new entry's parts are all written before it is read, so it is made
// without clearing its 5 KB first.
struct Kept {
    Kept() {}
    uint64_t hash;
    union {
        JointAnalysisInput in;
    };
    union {
        JointRecord before;
    };
    union {
        JointRecord after;
    };
    ChartFlags flags_before, flags_after;
    float f;
    bool answer;
};

// Up to kJointMemoEntries analyses; an open-addressed table of twice as
// many slots, each 0 (empty) or the place in `kept` plus 1.
constexpr std::size_t kSlots = 2 * kJointMemoEntries;
static_assert((kSlots & (kSlots - 1)) == 0);

struct JointMemo {
    std::vector<Kept> kept;
    std::vector<uint16_t> slots;
    std::size_t served = 0;
};

JointMemo& memo() {
    static JointMemo m;
    return m;
}

// A sum and an exclusive or of 8-byte words of each part (of the record
// every `stride`th), mixed at the end: cheap and enough to spread the keys
// over the slots. The hash only picks the slot: every key is compared whole,
// and a collision only costs that comparison.
struct Fold {
    uint64_t sum = 0, bits = 0;
    void add(const void* p, std::size_t bytes, std::size_t stride = 1) {
        const auto* b = static_cast<const unsigned char*>(p);
        uint64_t s = 0, x = 0;
        for (std::size_t i = 0; i < bytes; i += stride * sizeof(uint64_t)) {
            uint64_t word;
            std::memcpy(&word, b + i, sizeof word);
            s += word;
            x ^= word;
        }
        sum = (sum + s) * 0x9E3779B97F4A7C15ull;
        bits = (bits ^ x) * 0xC2B2AE3D27D4EB4Full;
    }
    uint64_t value() const {
        const uint64_t h = (sum ^ (bits >> 29) ^ (bits << 35)) * 0x165667B19E3779F9ull;
        return h ^ (h >> 32);
    }
};

bool same_bytes(const void* a, const void* b, std::size_t n) {
    return std::memcmp(a, b, n) == 0;
}

}  // namespace

bool joint_analysis_kept(const JointAnalysisInput& in, JointRecord& w, ChartFlags& flags,
                         float& f) {
    JointMemo& m = memo();
    if (m.slots.empty()) {
        m.slots.assign(kSlots, 0);
        m.kept.reserve(kJointMemoEntries);
    }
    Fold fold;
    fold.add(&in, sizeof in);
    fold.add(&w, sizeof w, 5);
    fold.add(&flags, sizeof flags);
    const uint64_t hash = fold.value();
    std::size_t s = static_cast<std::size_t>(hash) & (kSlots - 1);
    for (; m.slots[s] != 0; s = (s + 1) & (kSlots - 1)) {
        const Kept& k = m.kept[m.slots[s] - 1u];
        if (k.hash == hash && same_bytes(&k.flags_before, &flags, sizeof flags) &&
            same_bytes(&k.in, &in, sizeof in) && same_bytes(&k.before, &w, sizeof w)) {
            std::memcpy(static_cast<void*>(&w), &k.after, sizeof w);
            flags = k.flags_after;
            f = k.f;
            ++m.served;
            return k.answer;
        }
    }
    if (m.kept.size() >= kJointMemoEntries) return joint_analysis(in, w, flags, f);
    Kept& k = m.kept.emplace_back();
    k.hash = hash;
    std::memcpy(static_cast<void*>(&k.in), &in, sizeof in);
    std::memcpy(static_cast<void*>(&k.before), &w, sizeof w);
    k.flags_before = flags;
    try {
        k.answer = joint_analysis(in, w, flags, f);
    } catch (...) {
        m.kept.pop_back();  // an analysis that did not end is not kept
        throw;
    }
    std::memcpy(static_cast<void*>(&k.after), &w, sizeof w);
    k.flags_after = flags;
    k.f = f;
    m.slots[s] = static_cast<uint16_t>(m.kept.size());
    return k.answer;
}

void forget_joint_analyses() {
    JointMemo& m = memo();
    m.kept.clear();  // the room stays for the next run
    std::fill(m.slots.begin(), m.slots.end(), uint16_t{0});
    m.served = 0;
}

std::size_t joint_analyses_kept() {
    return memo().kept.size();
}

std::size_t joint_analyses_served() {
    return memo().served;
}

}  // namespace hx
