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
// An entry's parts are all written before it is held, so it is made
// without clearing its 5 KB first.
struct Kept {
    Kept() {}
    bool held = false;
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

// The last kJointMemoEntries analyses in a ring: `next` is the place of the
// oldest, which the next new analysis takes.
struct JointMemo {
    std::vector<Kept> kept;
    std::size_t next = 0;
    std::size_t served = 0;
};

JointMemo& memo() {
    static JointMemo m;
    return m;
}

// A sum and an exclusive or of 8-byte words of each part (of the record
// every `stride`th), mixed at the end: cheap, and enough that entries of
// unlike keys seldom share it. The hash only passes over entries: every
// key is compared whole, and a shared hash only costs that comparison.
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
    if (m.kept.empty()) m.kept.resize(kJointMemoEntries);
    Fold fold;
    fold.add(&in, sizeof in);
    fold.add(&w, sizeof w, 5);
    fold.add(&flags, sizeof flags);
    const uint64_t hash = fold.value();
    // Newest first: most repeats follow the analysis they repeat closely.
    for (std::size_t i = 1; i <= kJointMemoEntries; ++i) {
        const Kept& k = m.kept[(m.next + kJointMemoEntries - i) % kJointMemoEntries];
        if (k.held && k.hash == hash && same_bytes(&k.flags_before, &flags, sizeof flags) &&
            same_bytes(&k.in, &in, sizeof in) && same_bytes(&k.before, &w, sizeof w)) {
            std::memcpy(static_cast<void*>(&w), &k.after, sizeof w);
            flags = k.flags_after;
            f = k.f;
            ++m.served;
            return k.answer;
        }
    }
    Kept& k = m.kept[m.next];
    k.held = false;  // the oldest analysis gives up its place
    k.hash = hash;
    std::memcpy(static_cast<void*>(&k.in), &in, sizeof in);
    std::memcpy(static_cast<void*>(&k.before), &w, sizeof w);
    k.flags_before = flags;
    k.answer = joint_analysis(in, w, flags, f);  // an analysis that does not end is not held
    std::memcpy(static_cast<void*>(&k.after), &w, sizeof w);
    k.flags_after = flags;
    k.f = f;
    k.held = true;
    m.next = (m.next + 1) % kJointMemoEntries;
    return k.answer;
}

void forget_joint_analyses() {
    JointMemo& m = memo();
    for (Kept& k : m.kept) k.held = false;  // the room stays for the next run
    m.next = 0;
    m.served = 0;
}

std::size_t joint_analyses_kept() {
    const std::vector<Kept>& kept = memo().kept;
    return static_cast<std::size_t>(
        std::count_if(kept.begin(), kept.end(), [](const Kept& k) { return k.held; }));
}

std::size_t joint_analyses_served() {
    return memo().served;
}

}  // namespace hx
