#include "util/memory_pages.h"

#include <algorithm>
#include <cstring>

namespace hx {

void zero_area_pages(void* p, std::size_t n) noexcept {
    static const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    auto* const begin = static_cast<unsigned char*>(p);
    unsigned char* const end = begin + n;
    const auto at = reinterpret_cast<std::uintptr_t>(p);
    auto* const first = begin + ((at + page - 1) / page * page - at);  // first whole page
    auto* const last = begin + ((at + n) / page * page - at);          // end of the last one
    if (last <= first) {
        std::memset(begin, 0, n);
        return;
    }
    // The parts of the first and last page outside the whole pages are
    // shared with other memory: written.
    std::memset(begin, 0, static_cast<std::size_t>(first - begin));
    std::memset(last, 0, static_cast<std::size_t>(end - last));
    // The whole pages, some hundred at a time: a present one is written, a
    // stretch of absent ones is given back to the system (it reads zero on
    // the next touch). Where the system cannot tell or refuses, written.
    constexpr std::size_t kBatch = 256;
    unsigned char present[kBatch];
    for (unsigned char* at_page = first; at_page < last;) {
        const std::size_t pages =
            std::min<std::size_t>(kBatch, static_cast<std::size_t>(last - at_page) / page);
        const std::size_t bytes = pages * page;
        if (::mincore(at_page, bytes, present) != 0) {
            std::memset(at_page, 0, bytes);
            at_page += bytes;
            continue;
        }
        for (std::size_t i = 0; i < pages;) {
            const bool in = (present[i] & 1) != 0;
            std::size_t j = i + 1;
            while (j < pages && ((present[j] & 1) != 0) == in) ++j;
            unsigned char* const from = at_page + i * page;
            const std::size_t len = (j - i) * page;
            if (in || ::madvise(from, len, MADV_DONTNEED) != 0) std::memset(from, 0, len);
            i = j;
        }
        at_page += bytes;
    }
}

}  // namespace hx
