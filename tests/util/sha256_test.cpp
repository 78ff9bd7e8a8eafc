// SHA-256 against the examples of FIPS 180-2 (Appendix B) and the
// processor's SHA instructions against the portable computation.
#include "util/sha256.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace hx {
namespace {

TEST(Sha256, PublishedExamples) {
    const struct {
        std::string message;
        const char* digest;
    } cases[] = {
        // FIPS 180-2 B.1: one block.
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        // FIPS 180-2 B.2: 448 bits, so the length takes a second block.
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        // FIPS 180-2 B.3: one million 'a'.
        {std::string(1000000, 'a'),
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
        // The empty message (NIST's example value).
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.substr(0, 20));
        EXPECT_EQ(sha256_hex(c.message), c.digest);
    }
}

// Every length from 0 to 300 bytes (each position of the padding and the
// length field) and a few long ones: the digest used (the processor's SHA
// instructions where it has them) equals the portable one.
TEST(Sha256, EveryLengthAgreesWithThePortableComputation) {
    std::mt19937 random(7);
    std::string bytes;
    for (std::size_t n = 0; n <= 300; ++n) {
        bytes.push_back(static_cast<char>(random()));
        ASSERT_EQ(sha256(bytes.substr(0, n)), sha256_portable(bytes.substr(0, n))) << n;
    }
    for (std::size_t n : {4095u, 4096u, 65537u}) {
        bytes.resize(n, 'x');
        EXPECT_EQ(sha256(bytes), sha256_portable(bytes)) << n;
    }
}

}  // namespace
}  // namespace hx
