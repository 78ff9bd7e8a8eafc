#include "material/material_requests.h"

#include <algorithm>

namespace hx {

namespace {

// A run keeps at most this many requests (some 2 MB); a run that asks for
// more distinct ones has the rest fetched each time.
constexpr std::size_t kMostKept = 8192;
constexpr unsigned kFirstBits = 8;

}  // namespace

void RunMaterialRequests::forget() {
    run_ = matlib_run();
    kept_.clear();
    // The contexts are numbered afresh, the last one first.
    contexts_.assign(1, current_);
    current_number_ = 0;
    current_kind_bits_ = 0;
    if (slots_.empty())
        grow();
    else
        std::fill(slots_.begin(), slots_.end(), 0u);
}

uint32_t RunMaterialRequests::context_number(const MaterialRequestContext& c) {
    if (c == current_) return current_number_;
    const auto n = static_cast<std::size_t>(std::find(contexts_.begin(), contexts_.end(), c) -
                                            contexts_.begin());
    if (n == contexts_.size()) {
        if (n >= kMostContexts) return kMostContexts;
        contexts_.push_back(c);
    }
    current_ = c;
    current_number_ = static_cast<uint32_t>(n);
    current_kind_bits_ = uint64_t{current_number_} << kContextShift;
    return current_number_;
}

void RunMaterialRequests::grow() {
    bits_ = slots_.empty() ? kFirstBits : bits_ + 1;
    slots_.assign(std::size_t{2} << bits_, 0u);
    shift_ = 64 - bits_;
    for (std::size_t i = 0; i < kept_.size(); ++i) place(kept_[i].key, i);
}

void RunMaterialRequests::place(const MaterialRequestKey& q, std::size_t i) {
    std::size_t s = slot_of(q);
    while (slots_[s] != 0) ++s;
    slots_[s] = static_cast<uint32_t>(i + 1);
}

void RunMaterialRequests::keep(const MaterialRequestKey& q, const MaterialAnswer& a) {
    forget_if_new_run();
    if (kept_.size() >= kMostKept) return;
    if (((q.kind & 0xFFFFFFFFu) >> kContextShift) >= kMostContexts) return;
    // Room for every request a run may keep, taken at the first keep of the
    // process and kept: only the pages the kept answers reach are touched,
    // where a table grown by doubling copied its answers into ever larger
    // blocks, each one fresh memory.
    if (kept_.capacity() < kMostKept) kept_.reserve(kMostKept);
    // Keys start at slots of which at most half are taken.
    if (2 * (kept_.size() + 1) > (std::size_t{1} << bits_)) grow();
    kept_.push_back(Kept{q, a});
    place(q, kept_.size() - 1);
}

std::size_t RunMaterialRequests::size() {
    forget_if_new_run();
    return kept_.size();
}

}  // namespace hx
