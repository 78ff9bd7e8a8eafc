// A value that a record word or an input cell may or may not give. Many
// words of the component records and of the Master Array hold 0 (or 0 or
// less) for "not given" or "not applicable": a given convolution length, a
// collar material, the cycle life of a joint the analysis could not take.
// Read as a plain float, such a 0 passes for a length, a material code or a
// life of zero. Read through Given, the absence is a state the reader has
// to ask for: value() is there only when the word gives one, value_or()
// says what stands in for a word that gives none.
#pragma once

#include <cassert>

namespace hx {

template <class T>
class Given {
  public:
    // Not given.
    constexpr Given() = default;
    // A value that is given.
    static constexpr Given of(T value) { return Given(value); }
    // A word whose 0 means "not given"; any other value is given.
    static constexpr Given unless_zero(T word) { return word != T{} ? Given(word) : Given(); }
    // A word that gives a value only above 0 (0, a negative flag and a NaN
    // give none).
    static constexpr Given if_positive(T word) { return word > T{} ? Given(word) : Given(); }

    constexpr bool given() const { return given_; }
    explicit constexpr operator bool() const { return given_; }
    // The value; ask given() first.
    constexpr T value() const {
        assert(given_);
        return value_;
    }
    constexpr T value_or(T fallback) const { return given_ ? value_ : fallback; }

  private:
    constexpr explicit Given(T value) : value_(value), given_(true) {}
    T value_{};
    bool given_ = false;
};

}  // namespace hx
