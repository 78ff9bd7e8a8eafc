// RunArea<T>: a run-scoped area of the engine state that only some designs
// use (the fixed-tubesheet snapshots and result blocks, the external-
// pressure chart memory). It holds no memory until a run first reaches it,
// so loading the library and a run that never needs it neither clear nor
// touch its pages; a run that wrote to it leaves it to be cleared at the
// next run's start. Every run sees it in its default state at first,
// as it sees every other run-scoped area.
//
// An area whose default state is all zero bytes says so with
// `static constexpr bool kDefaultIsZeroBytes = true;`: it is then taken
// from a mapping of zeroed pages of its own, so that a run touches only the
// pages it writes or reads (the fixed-tubesheet snapshots hold 416 kB, of
// which a run fills some tens; of the external-pressure chart memory's
// 92 kB a run unpacks the few charts its materials name). A block of the
// heap would not do for the smaller areas: one taken from the heap's top is
// cleared byte by byte, and every page of it made present. Such an area
// must be an aggregate with a trivial destructor (its object begins with
// the zeroed memory) whose default member values are all zero; a test
// checks the last for each.
#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>

#include "util/memory_pages.h"

namespace hx {

template <typename T>
concept ZeroBytesArea = T::kDefaultIsZeroBytes;

// A new area of type T in its default state.
template <typename T>
T* new_run_area() {
    if constexpr (ZeroBytesArea<T>) {
        static_assert(std::is_aggregate_v<T> && std::is_trivially_destructible_v<T>,
                      "a zero-bytes area begins its life with the zeroed memory");
        static_assert(alignof(T) <= 4096, "a mapping begins on a page");
        void* p = ::mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS,
                         -1, 0);
        if (p == MAP_FAILED) throw std::bad_alloc();
        return std::launder(static_cast<T*>(p));
    } else {
        return new T();
    }
}

template <typename T>
struct RunAreaDelete {
    void operator()(T* p) const {
        if constexpr (ZeroBytesArea<T>) {
            ::munmap(p, sizeof(T));
        } else {
            delete p;
        }
    }
};

template <typename T>
class RunArea {
public:
    // Writing access: the area, allocated in its default state at the
    // first access of the library's life, and marked as used by this run.
    T& operator*() {
        used_ = true;
        return area();
    }
    T* operator->() { return &**this; }
    // Reading access: the area as it stands (allocated alike, so that a
    // reference read before a write sees that write).
    const T& operator*() const { return area(); }
    const T* operator->() const { return &**this; }

    // Back to the default state at the start of a run: only when a run
    // wrote to it since it was last cleared. A zero-bytes area gets its zero
    // bytes back without touching the pages that are not present (no run
    // wrote them): writing the whole area made every page of it resident in
    // the second run of a process.
    void clear() {
        if (!used_) return;
        if constexpr (ZeroBytesArea<T>) {
            static_assert(std::is_trivially_copyable_v<T>,
                          "a zero-bytes area is set to its default state byte by byte");
            zero_area_pages(area_.get(), sizeof(T));
        } else {
            area_->~T();
            new (area_.get()) T();
        }
        used_ = false;
    }

private:
    T& area() const {
        if (!area_) area_.reset(new_run_area<T>());
        return *area_;
    }
    mutable std::unique_ptr<T, RunAreaDelete<T>> area_;
    bool used_ = false;
};

}  // namespace hx
