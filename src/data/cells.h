// One-based cell arrays of the engine's data areas.
//
// The system numbers every cell from 1 (item n, cell n of the run control,
// word n of a record). Cells<T, N> keeps that numbering: c(n) is cell n. In
// builds with index checks on (debug and sanitizer builds) a cell number
// outside 1..N raises an engine fault, which the C exports turn into an error
// line of the results file; optimised builds read the cell directly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace hx {

// A fault inside the engine that must end the current export call cleanly.
class EngineFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void index_fault(const char* what, long long n, long long size);

template <typename T, std::size_t N>
struct Cells {
    T v[N]{};

    static constexpr std::size_t size() { return N; }

    T& operator()(long long n) {
#if HX_INDEX_CHECKS
        if (n < 1 || n > static_cast<long long>(N)) index_fault("cell", n, N);
#endif
        return v[n - 1];
    }
    const T& operator()(long long n) const {
#if HX_INDEX_CHECKS
        if (n < 1 || n > static_cast<long long>(N)) index_fault("cell", n, N);
#endif
        return v[n - 1];
    }
    // Always range-checked: for cell numbers that come from outside input.
    bool has(long long n) const { return n >= 1 && n <= static_cast<long long>(N); }

    T* data() { return v; }
    const T* data() const { return v; }
    void fill(const T& x) {
        for (auto& e : v) e = x;
    }
};

}  // namespace hx
