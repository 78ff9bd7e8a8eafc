// SHA-256 (FIPS 180-4) of a byte string: the digest by which a run knows that
// a data file of the program folder is the one the build laid out.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace hx {

using Sha256Digest = std::array<std::uint8_t, 32>;

Sha256Digest sha256(std::string_view bytes);

// The digest as 64 lower-case hexadecimal digits.
std::string sha256_hex(std::string_view bytes);

// The portable computation, also where the processor has the SHA
// instructions (for the tests that hold the two against each other).
Sha256Digest sha256_portable(std::string_view bytes);

}  // namespace hx
