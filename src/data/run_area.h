// RunArea<T>: a run-scoped area of the engine state that only some designs
// use (the fixed-tubesheet snapshots and result blocks, the external-
// pressure chart memory). It holds no memory until a run first reaches it,
// so loading the library and a run that never needs it neither clear nor
// touch its pages; a run that wrote to it leaves it to be cleared at the
// next run's start. Every run sees it in its default state at first,
// as it sees every other run-scoped area.
#pragma once

#include <memory>
#include <new>

namespace hx {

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
    // wrote to it since it was last cleared.
    void clear() {
        if (!used_) return;
        area_->~T();
        new (area_.get()) T();
        used_ = false;
    }

private:
    T& area() const {
        if (!area_) area_ = std::make_unique<T>();
        return *area_;
    }
    mutable std::unique_ptr<T> area_;
    bool used_ = false;
};

}  // namespace hx
