#include "util/text_helpers.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "run/run_services.h"

namespace hx {

namespace {

// The first member of the progression start, start + inc, ... that lies in
// [lo, hi] and satisfies pred; the walk runs in the direction of inc and ends
// when it leaves the window on that side. Members outside the window before
// it are stepped over without visiting them, so the walk is bounded by the
// window's width.
template <typename Pred>
std::optional<int64_t> first_in_progression(int64_t start, int64_t inc, int64_t lo, int64_t hi,
                                            Pred pred) {
    if (inc == 0 || lo > hi) return std::nullopt;
    __int128 p = start;
    const __int128 step = inc;
    if (step > 0) {
        if (p < lo) p += ((lo - p + step - 1) / step) * step;
        for (; p <= hi; p += step) {
            if (pred(static_cast<int64_t>(p))) return static_cast<int64_t>(p);
        }
    } else {
        const __int128 down = -step;
        if (p > hi) p -= ((p - hi + down - 1) / down) * down;
        for (; p >= lo; p += step) {
            if (pred(static_cast<int64_t>(p))) return static_cast<int64_t>(p);
        }
    }
    return std::nullopt;
}

}  // namespace

void FILL_REAL(std::span<float> a, int64_t count, float value) {
    const int64_t n = std::min<int64_t>(count, static_cast<int64_t>(a.size()));
    for (int64_t i = 0; i < n; ++i) a[i] = value;
}

void FILL_INT(std::span<int32_t> a, int32_t count, int32_t value) {
    const int64_t n = std::min<int64_t>(count, static_cast<int64_t>(a.size()));
    for (int64_t i = 0; i < n; ++i) a[i] = value;
}

void UPCASE(std::span<char> text, int64_t count) {
    const int64_t n = std::min<int64_t>(count, static_cast<int64_t>(text.size()));
    for (int64_t i = 0; i < n; ++i) {
        if (text[i] >= 'a' && text[i] <= 'z') text[i] = static_cast<char>(text[i] - 'a' + 'A');
    }
}

void MOVE_WORDS(int64_t byte_count, std::span<const std::byte> source, int64_t source_offset,
                std::span<std::byte> dest, int64_t dest_offset) {
    const int64_t words = byte_count / 4;
    const int64_t src_word = source_offset / 4;
    const int64_t dst_word = dest_offset / 4;
    if (words < 1 || src_word < 0 || dst_word < 0) return;
    const int64_t src_room = static_cast<int64_t>(source.size() / 4) - src_word;
    const int64_t dst_room = static_cast<int64_t>(dest.size() / 4) - dst_word;
    const int64_t n = std::min({words, src_room, dst_room});
    // Word by word in ascending order: where source and destination overlap,
    // a word moved forward is seen again by the later words, as the system's
    // loop saw it.
    for (int64_t k = 0; k < n; ++k) {
        std::memmove(dest.data() + 4 * (dst_word + k), source.data() + 4 * (src_word + k), 4);
    }
}

void MOVEC(int64_t n, std::span<const char> source, int64_t source_start, std::span<char> dest,
           int64_t dest_start, MovecTwin twin) {
    if (n < 1) return;
    if (n > 2000) SEND_HOST_LINE(twin == MovecTwin::Count4 ? kMovec4Message : kMovecMessage);
    if (source_start < 1 || dest_start < 1) return;
    const int64_t src_room = static_cast<int64_t>(source.size()) - (source_start - 1);
    const int64_t dst_room = static_cast<int64_t>(dest.size()) - (dest_start - 1);
    const int64_t count = std::min({n, src_room, dst_room});
    const char* from = source.data() + (source_start - 1);
    char* to = dest.data() + (dest_start - 1);
    for (int64_t i = 0; i < count; ++i) to[i] = from[i];
}

int64_t TRIM_LENGTH(int64_t n, std::string_view text) {
    int64_t k = std::min<int64_t>(n, static_cast<int64_t>(text.size()));
    while (k > 0 && text[k - 1] == ' ') --k;
    return std::max<int64_t>(k, 0);
}

int64_t FIND_SUBSTRING(std::string_view text, int64_t first, int64_t last, std::string_view pattern,
                       int64_t m, int64_t step) {
    const int64_t size = static_cast<int64_t>(text.size());
    if (m < 1 || m > size || last < m) return 0;
    const int64_t hi = std::min(last, size) - m + 1;  // the last start that fits
    const int64_t longer = std::max<int64_t>(m, static_cast<int64_t>(pattern.size()));
    auto matches = [&](int64_t p) {
        for (int64_t i = 0; i < longer; ++i) {
            const char t = i < m ? text[p - 1 + i] : ' ';
            const char q = i < static_cast<int64_t>(pattern.size()) ? pattern[i] : ' ';
            if (t != q) return false;
        }
        return true;
    };
    if (step == 0) return first >= 1 && first <= hi && matches(first) ? first : 0;
    return first_in_progression(first, step, 1, hi, matches).value_or(0);
}

int64_t SSCANH(std::span<const int16_t> array, int64_t first, int64_t last, int16_t target,
               int64_t width, int64_t step) {
    if (width != 2 || step == -1 || step == 0 || step == 1) {
        SEND_HOST_LINE(kSscanhMessage);
        return 0;
    }
    const int64_t start = first / 2 + 1;
    const int64_t end = last / 2;
    const int64_t inc = step / 2;
    const int64_t size = static_cast<int64_t>(array.size());
    auto found = [&](int64_t e) { return array[e - 1] == target; };
    // Elements start, start + inc, ... up to end (down to end for a negative
    // step), those inside the array.
    const std::optional<int64_t> e =
        inc > 0 ? first_in_progression(start, inc, 1, std::min(end, size), found)
                : first_in_progression(start, inc, std::max<int64_t>(end, 1), size, found);
    return e ? 2 * *e - 1 : 0;
}

}  // namespace hx
