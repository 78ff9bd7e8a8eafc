// Memory that is about to be written in full, faulted in by one call.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>

namespace hx {

// Make the whole pages inside [p, p + n) present and writable in one system
// call, where the system offers it (Linux 5.14 on), before they are written
// in full: a fresh page otherwise costs a page fault of its own at its first
// write, and on a virtual machine a fault costs some microseconds. Nothing
// is written; the first and last page, when only partly inside, fault as
// usual. True when the pages were made present; false (and nothing changed)
// where the call is not offered or fails.
inline bool prefault_for_writing(void* p, std::size_t n) noexcept {
#if defined(MADV_POPULATE_WRITE)
    static const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto at = reinterpret_cast<std::uintptr_t>(p);
    const std::uintptr_t first = (at + page - 1) / page * page;
    const std::uintptr_t end = (at + n) / page * page;
    if (end <= first) return false;
    return ::madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE) == 0;
#else
    (void)p;
    (void)n;
    return false;
#endif
}

// Set [p, p + n) to zero bytes without making resident the whole pages
// inside that are not: such a page of memory taken from the system is
// either one no one wrote (zero already) or one the system moved out, and
// both read zero after the system is told their content is not needed.
// Clearing them with a write, or even reading them, would take a page of
// memory each that the process then keeps. For the process's own anonymous
// memory only (the heap and the C library's large blocks).
void zero_area_pages(void* p, std::size_t n) noexcept;

// A string or vector resized to n elements that are about to be written in
// full: its room is taken first and made present in one call.
template <typename Buffer>
void resize_prefaulted(Buffer& b, std::size_t n) {
    b.reserve(n);
    prefault_for_writing(b.data(), b.capacity() * sizeof(*b.data()));
    b.resize(n);
}

}  // namespace hx
