#include "parts/expansion/joint_memo.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

namespace hx {

namespace {

// The record, input and flags are compared as their bytes; the input and
// flags are hashed as their 8-byte words.
static_assert(std::is_trivially_copyable_v<JointRecord>);
static_assert(std::is_trivially_copyable_v<JointAnalysisInput>);
static_assert(std::is_trivially_copyable_v<ChartFlags>);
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
// oldest, which the next new analysis takes. The hash of each place's key
// and whether it holds an analysis are kept apart from the entries, so that
// a look-up passes over 16 hashes and touches an entry's 5 KB only where
// the hash is the one sought.
struct JointMemo {
    std::array<uint64_t, kJointMemoEntries> hash{};
    std::array<bool, kJointMemoEntries> held{};
    std::vector<Kept> kept;
    std::size_t next = 0;
    std::size_t served = 0;
};

JointMemo& memo() {
    static JointMemo m;
    return m;
}

// A sum and an exclusive or of the 8-byte words of each part, mixed at the
// end.
struct Fold {
    uint64_t sum = 0, bits = 0;
    void add(const void* p, std::size_t bytes) {
        const auto* b = static_cast<const unsigned char*>(p);
        uint64_t s = 0, x = 0;
        for (std::size_t i = 0; i < bytes; i += sizeof(uint64_t)) {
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

// The answers of the last N inputs of one kind worked in this run, in a
// ring like the analyses': `next` is the place of the oldest, which the
// next new input takes. `same(a, b)` tells two inputs alike, bit for bit;
// `work(in, answer)` works an input's answer.
template <class In, class Answer, std::size_t N>
class Ring {
  public:
    template <class Same, class Work>
    const Answer& kept(const In& in, Same same, Work work) {
        for (std::size_t i = 1; i <= N; ++i) {
            const std::size_t at = (next_ + N - i) % N;
            if (held_[at] && same(kept_[at].in, in)) {
                ++served_;
                return kept_[at].answer;
            }
        }
        Entry& e = kept_[next_];
        held_[next_] = false;  // the oldest gives up its place
        e.in = in;
        work(in, e.answer);
        held_[next_] = true;
        next_ = (next_ + 1) % N;
        return e.answer;
    }
    void forget() {
        held_.fill(false);
        next_ = 0;
        served_ = 0;
    }
    std::size_t served() const { return served_; }

  private:
    struct Entry {
        In in;
        Answer answer;
    };
    std::array<Entry, N> kept_;
    std::array<bool, N> held_{};
    std::size_t next_ = 0;
    std::size_t served_ = 0;
};

// The geometry parts of the last kJointGeometryEntries analyses worked. The
// key is compared as its bytes, which are its fields alone.
static_assert(std::is_trivially_copyable_v<JointGeometryKey>);
static_assert(sizeof(JointGeometryKey) ==
              sizeof(int64_t) + 18 * sizeof(float) + 2 * sizeof(int32_t) + sizeof(ChartFlags));
using GeometryRing = Ring<JointGeometryKey, JointGeometry, kJointGeometryEntries>;
GeometryRing& geometries() {
    static GeometryRing m;
    return m;
}

const JointGeometry& kept_geometry(const JointGeometryKey& key) {
    return geometries().kept(
        key,
        [](const JointGeometryKey& a, const JointGeometryKey& b) {
            return same_bytes(&a, &b, sizeof a);
        },
        joint_geometry);
}

// The fatigue lives of the last kJointFatigueEntries inputs; an input is
// compared field by field.
using LivesRing = Ring<JointFatigueInput, JointFatigueLives, kJointFatigueEntries>;
LivesRing& fatigue_lives() {
    static LivesRing m;
    return m;
}

bool same_input(const JointFatigueInput& a, const JointFatigueInput& b) {
    return a.material_class == b.material_class && same_bytes(a.range, b.range, sizeof a.range) &&
           same_bytes(a.modulus, b.modulus, sizeof a.modulus) &&
           same_bytes(&a.k, &b.k, sizeof a.k) && a.elements == b.elements &&
           a.us_units == b.us_units;
}

// joint_analysis, its geometry part taken from the kept ones.
bool analysis_of_kept_geometry(const JointAnalysisInput& in, JointRecord& w, ChartFlags& flags,
                               float& f) {
    JointGeometryKey key;
    if (!joint_analysis_start(in, w, flags, f, key)) return false;
    joint_analysis_finish(in, kept_geometry(key), w, flags, f);
    return true;
}

}  // namespace

uint64_t joint_memo_hash(const JointAnalysisInput& in, const ChartFlags& flags) {
    Fold fold;
    fold.add(&in, sizeof in);
    fold.add(&flags, sizeof flags);
    return fold.value();
}

bool joint_analysis_kept(const JointAnalysisInput& in, JointRecord& w, ChartFlags& flags,
                         float& f) {
    JointMemo& m = memo();
    if (m.kept.empty()) m.kept.resize(kJointMemoEntries);
    const uint64_t hash = joint_memo_hash(in, flags);
    // Newest first: most repeats follow the analysis they repeat closely.
    for (std::size_t i = 1; i <= kJointMemoEntries; ++i) {
        const std::size_t at = (m.next + kJointMemoEntries - i) % kJointMemoEntries;
        if (m.hash[at] != hash || !m.held[at]) continue;
        const Kept& k = m.kept[at];
        if (same_bytes(&k.flags_before, &flags, sizeof flags) &&
            same_bytes(&k.in, &in, sizeof in) && same_bytes(&k.before, &w, sizeof w)) {
            std::memcpy(static_cast<void*>(&w), &k.after, sizeof w);
            flags = k.flags_after;
            f = k.f;
            ++m.served;
            return k.answer;
        }
    }
    Kept& k = m.kept[m.next];
    m.held[m.next] = false;  // the oldest analysis gives up its place
    m.hash[m.next] = hash;
    std::memcpy(static_cast<void*>(&k.in), &in, sizeof in);
    std::memcpy(static_cast<void*>(&k.before), &w, sizeof w);
    k.flags_before = flags;
    // An analysis that does not end is not held.
    k.answer = analysis_of_kept_geometry(in, w, flags, f);
    std::memcpy(static_cast<void*>(&k.after), &w, sizeof w);
    k.flags_after = flags;
    k.f = f;
    m.held[m.next] = true;
    m.next = (m.next + 1) % kJointMemoEntries;
    return k.answer;
}

void forget_joint_analyses() {
    JointMemo& m = memo();
    m.held.fill(false);  // the room stays for the next run
    m.next = 0;
    m.served = 0;
    geometries().forget();
    fatigue_lives().forget();
}

std::size_t joint_analyses_kept() {
    const JointMemo& m = memo();
    return static_cast<std::size_t>(std::count(m.held.begin(), m.held.end(), true));
}

std::size_t joint_analyses_served() {
    return memo().served;
}

std::size_t joint_geometries_served() {
    return geometries().served();
}

const JointFatigueLives& joint_fatigue_lives_kept(const JointFatigueInput& in) {
    return fatigue_lives().kept(in, same_input,
                                [](const JointFatigueInput& i, JointFatigueLives& lives) {
                                    lives = joint_fatigue_lives(i);
                                });
}

std::size_t joint_fatigue_lives_served() {
    return fatigue_lives().served();
}

}  // namespace hx
