#include "util/memory_pages.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <vector>

namespace {

// Which pages of [p, p + pages * page) are present.
std::vector<bool> present(char* p, std::size_t pages, std::size_t page) {
    std::vector<unsigned char> v(pages);
    EXPECT_EQ(::mincore(p, pages * page, v.data()), 0);
    std::vector<bool> out;
    for (unsigned char c : v) out.push_back((c & 1) != 0);
    return out;
}

// Fresh pages of the process's own, given back at the end of the test.
struct FreshPages {
    explicit FreshPages(std::size_t pages)
        : page(static_cast<std::size_t>(::sysconf(_SC_PAGESIZE))), bytes(pages * page),
          m(::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)),
          p(m == MAP_FAILED ? nullptr : static_cast<char*>(m)) {}
    ~FreshPages() {
        if (p) ::munmap(m, bytes);
    }
    FreshPages(const FreshPages&) = delete;
    FreshPages& operator=(const FreshPages&) = delete;
    const std::size_t page;
    const std::size_t bytes;
    void* const m;
    char* const p;
};

// Eight fresh pages, one of them (page 3) written; the range asked for
// starts 100 bytes into page 0 and ends 100 bytes before the end of page 7:
// pages 1 to 6 lie whole inside and become present, pages 0 and 7 only
// partly and stay as they were (absent), and no byte changes.
TEST(MemoryPages, WholePagesInsideBecomePresentAndNothingIsWritten) {
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    constexpr std::size_t kPages = 8;
    void* m =
        ::mmap(nullptr, kPages * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(m, MAP_FAILED);
    char* p = static_cast<char*>(m);
    p[3 * page + 5] = 'A';
    if (present(p, kPages, page) !=
        std::vector<bool>{false, false, false, true, false, false, false, false}) {
        ::munmap(m, kPages * page);
        GTEST_SKIP() << "this system makes pages beside a written one present too";
    }

    if (!hx::prefault_for_writing(p + 100, kPages * page - 200)) {
        ::munmap(m, kPages * page);
        GTEST_SKIP() << "this system does not make pages present on request";
    }
    EXPECT_EQ(present(p, kPages, page),
              (std::vector<bool>{false, true, true, true, true, true, true, false}));
    std::size_t written = 0;
    for (std::size_t i = page; i < 7 * page; ++i)
        if (p[i] != (i == 3 * page + 5 ? 'A' : '\0')) ++written;
    EXPECT_EQ(written, 0u);

    // A range inside one page holds no whole page: nothing to do.
    EXPECT_FALSE(hx::prefault_for_writing(p + 7 * page + 10, page - 20));
    EXPECT_FALSE(present(p, kPages, page)[7]);
    ::munmap(m, kPages * page);
}

// Zero bytes back without touching the absent pages. Five fresh pages:
// pages 1 and 3 never written and made read-only (a write there would end
// the test program), page 0 written at bytes 50 and 200, page 2 at its 6th
// and its last byte, page 4 at byte 50 and at 10 bytes before its end. The
// range runs from byte 100 of page 0 to byte 100 of page 4: bytes 200 of
// page 0, the two of page 2 and byte 50 of page 4 come back to zero; the
// bytes outside the range ('X' and 'D') stay.
TEST(MemoryPages, ZeroingLeavesAbsentPagesUntouched) {
    constexpr std::size_t kPages = 5;
    FreshPages fresh(kPages);
    ASSERT_NE(fresh.p, nullptr);
    char* p = fresh.p;
    const std::size_t page = fresh.page;
    p[50] = 'X';
    p[200] = 'A';
    p[2 * page + 5] = 'B';
    p[3 * page - 1] = 'B';
    p[4 * page + 50] = 'C';
    p[5 * page - 10] = 'D';
    ASSERT_EQ(::mprotect(p + page, page, PROT_READ), 0);
    ASSERT_EQ(::mprotect(p + 3 * page, page, PROT_READ), 0);

    hx::zero_area_pages(p + 100, 4 * page);

    std::size_t nonzero = 0;
    for (std::size_t i = 0; i < kPages * page; ++i) nonzero += p[i] != '\0';
    EXPECT_EQ(nonzero, 2u);
    EXPECT_EQ(p[50], 'X');
    EXPECT_EQ(p[5 * page - 10], 'D');
    // A range inside one page is written as it is.
    p[4 * page + 60] = 'E';
    hx::zero_area_pages(p + 4 * page + 55, 10);
    EXPECT_EQ(p[4 * page + 60], '\0');
    EXPECT_EQ(p[5 * page - 10], 'D');
}

}  // namespace
