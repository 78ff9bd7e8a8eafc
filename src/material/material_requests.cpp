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
    std::fill(slots_.begin(), slots_.end(), 0u);
}

void RunMaterialRequests::grow() {
    bits_ = slots_.empty() ? kFirstBits : bits_ + 1;
    slots_.assign(std::size_t{1} << bits_, 0u);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = 0; i < kept_.size(); ++i) {
        std::size_t s = slot_of(kept_[i].key);
        while (slots_[s] != 0) s = (s + 1) & mask;
        slots_[s] = static_cast<uint32_t>(i + 1);
    }
}

void RunMaterialRequests::keep(const MaterialRequestKey& q, const MaterialAnswer& a) {
    forget_if_new_run();
    if (kept_.size() >= kMostKept) return;
    // Slots are taken from a table at most half full.
    if (2 * (kept_.size() + 1) > slots_.size()) grow();
    kept_.push_back(Kept{q, a});
    const std::size_t mask = slots_.size() - 1;
    std::size_t s = slot_of(q);
    while (slots_[s] != 0) s = (s + 1) & mask;
    slots_[s] = static_cast<uint32_t>(kept_.size());
}

std::size_t RunMaterialRequests::size() {
    forget_if_new_run();
    return kept_.size();
}

}  // namespace hx
