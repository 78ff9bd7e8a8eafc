/*
 * Computes SHA-256 digests, through the processor's SHA instructions where CPUID reports them and
 * through plain integer code elsewhere. digest_with copies the starting state, runs the chosen
 * compression function over the whole 64-byte blocks of the input in place, then over a padded
 * tail, and writes the state out big-endian. Both compression functions share one signature and
 * must leave the same eight words in the same order, since digest_with cannot tell them apart. The
 * choice between them is made once, on first use, and kept.
 */
#include "util/sha256.h"

#include <cstring>

#if defined(__x86_64__)
#include <cpuid.h>
#include <immintrin.h>
#endif

namespace hx {

namespace {

// Indexed by round number; the SHA-instruction path loads entries 4g to 4g+3 in one go, so order
// and contiguity both matter.
constexpr std::uint32_t kRound[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

constexpr std::uint32_t kInitial[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                       0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

using Compress = void (*)(std::uint32_t state[8], const unsigned char* blocks, std::size_t count);

// n must lie in 1..31: with 0 the left shift would be by 32, which is undefined for a 32-bit word.
inline std::uint32_t rotr(std::uint32_t x, int n) {
    return (x >> n) | (x << (32 - n));
}

// Assembling the word from single bytes makes the result independent of host byte order and of the
// alignment of p.
inline std::uint32_t load_be32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

// Folds count consecutive 64-byte blocks into state, which carries over from call to call; a count
// of 0 leaves it unchanged.
void compress_portable(std::uint32_t state[8], const unsigned char* blocks, std::size_t count) {
    for (; count > 0; --count, blocks += 64) {
        std::uint32_t w[64];
        for (int t = 0; t < 16; ++t) w[t] = load_be32(blocks + 4 * t);
        for (int t = 16; t < 64; ++t) {
            const std::uint32_t s0 = rotr(w[t - 15], 7) ^ rotr(w[t - 15], 18) ^ (w[t - 15] >> 3);
            const std::uint32_t s1 = rotr(w[t - 2], 17) ^ rotr(w[t - 2], 19) ^ (w[t - 2] >> 10);
            w[t] = w[t - 16] + s0 + w[t - 7] + s1;
        }
        std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
        std::uint32_t e = state[4], f = state[5], g = state[6], h = state[7];
        for (int t = 0; t < 64; ++t) {
            const std::uint32_t s1 = rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25);
            const std::uint32_t ch = (e & f) ^ (~e & g);
            const std::uint32_t t1 = h + s1 + ch + kRound[t] + w[t];
            const std::uint32_t s0 = rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22);
            const std::uint32_t maj = (a & b) ^ (a & c) ^ (b & c);
            const std::uint32_t t2 = s0 + maj;
            // Order matters: each variable is handed on before it is overwritten, so e takes the
            // old d and a is set last.
            h = g;
            g = f;
            f = e;
            e = d + t1;
            d = c;
            c = b;
            b = a;
            a = t1 + t2;
        }
        state[0] += a;
        state[1] += b;
        state[2] += c;
        state[3] += d;
        state[4] += e;
        state[5] += f;
        state[6] += g;
        state[7] += h;
    }
}

#if defined(__x86_64__)
// The same compression with the processor's SHA instructions: the state is
// kept as the word pairs ABEF and CDGH that SHA256RNDS2 works on, four
// rounds at a time, and the message schedule is extended with SHA256MSG1/2.
__attribute__((target("sha,sse4.1,ssse3"))) void compress_sha_ni(std::uint32_t state[8],
                                                                 const unsigned char* blocks,
                                                                 std::size_t count) {
    // Reverses the bytes inside each 32-bit lane, the vector counterpart of load_be32.
    const __m128i byte_swap = _mm_set_epi64x(0x0c0d0e0f08090a0bULL, 0x0405060700010203ULL);
    __m128i tmp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&state[0]));
    __m128i state1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&state[4]));
    tmp = _mm_shuffle_epi32(tmp, 0xB1);                // C D A B
    state1 = _mm_shuffle_epi32(state1, 0x1B);          // H G F E
    __m128i state0 = _mm_alignr_epi8(tmp, state1, 8);  // A B E F
    state1 = _mm_blend_epi16(state1, tmp, 0xF0);       // C D G H

    for (; count > 0; --count, blocks += 64) {
        // Kept because the rounds overwrite both halves, and the block's starting state must be
        // added back after them.
        const __m128i abef = state0, cdgh = state1;
        __m128i m[4];
        for (int i = 0; i < 4; ++i)
            m[i] = _mm_shuffle_epi8(
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(blocks + 16 * i)), byte_swap);
        // Group g covers rounds 4g to 4g+3. m is a ring of four vectors, with m[g & 3] holding
        // schedule words W[4g] to W[4g+3] by the time group g starts.
        for (int g = 0; g < 16; ++g) {
            __m128i& cur = m[g & 3];
            __m128i msg = _mm_add_epi32(
                cur, _mm_loadu_si128(reinterpret_cast<const __m128i*>(&kRound[4 * g])));
            // Two rounds: the result is the new ABEF, while the old ABEF serves as the new CDGH.
            // The two variables thus swap roles here, and the second call below swaps them back.
            state1 = _mm_sha256rnds2_epu32(state1, state0, msg);
            if (g >= 3 && g <= 14) {
                // Words of the next group: W[t-7] and the sigma-1 terms.
                __m128i& next = m[(g + 1) & 3];
                // For g = 3 this adds W[9..12] towards W[16..19]. It must run before the sigma-0
                // step below, which overwrites the vector that W[9..11] are read from.
                next = _mm_add_epi32(next, _mm_alignr_epi8(cur, m[(g + 3) & 3], 4));
                next = _mm_sha256msg2_epu32(next, cur);
            }
            // The round instruction reads only the low two lanes, so the upper two words are moved
            // down for the second pair of rounds.
            msg = _mm_shuffle_epi32(msg, 0x0E);
            state0 = _mm_sha256rnds2_epu32(state0, state1, msg);
            if (g >= 1 && g <= 12) {
                // W[t-16] + sigma-0 of W[t-15] for the group three on.
                __m128i& previous = m[(g + 3) & 3];
                previous = _mm_sha256msg1_epu32(previous, cur);
            }
        }
        state0 = _mm_add_epi32(state0, abef);
        state1 = _mm_add_epi32(state1, cdgh);
    }

    tmp = _mm_shuffle_epi32(state0, 0x1B);        // F E B A
    state1 = _mm_shuffle_epi32(state1, 0xB1);     // D C H G
    state0 = _mm_blend_epi16(tmp, state1, 0xF0);  // D C B A
    state1 = _mm_alignr_epi8(state1, tmp, 8);     // H G F E
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&state[0]), state0);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&state[4]), state1);
}

// SSE4.1 and SSSE3 are tested as well because the blend, byte shuffle and align steps need them. A
// CPUID leaf that is not available counts as no support.
bool processor_has_sha() {
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid_count(7, 0, &a, &b, &c, &d)) return false;
    const bool sha = (b & (1u << 29)) != 0;
    if (!__get_cpuid(1, &a, &b, &c, &d)) return false;
    const bool sse41 = (c & (1u << 19)) != 0, ssse3 = (c & (1u << 9)) != 0;
    return sha && sse41 && ssse3;
}
#endif

Compress best_compress() {
#if defined(__x86_64__)
    // A function-local static, so CPUID is queried once and concurrent first calls are
    // synchronised by the language.
    static const Compress chosen = processor_has_sha() ? compress_sha_ni : compress_portable;
    return chosen;
#else
    return compress_portable;
#endif
}

Sha256Digest digest_with(Compress compress, std::string_view bytes) {
    std::uint32_t state[8];
    std::memcpy(state, kInitial, sizeof state);
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t whole = bytes.size() / 64;
    if (whole > 0) compress(state, data, whole);
    // The last part, the 0x80 byte, zeros and the length in bits: one or two
    // blocks.
    unsigned char tail[128] = {};
    const std::size_t rest = bytes.size() - 64 * whole;
    // The guard keeps memcpy from being given the null data pointer an empty string_view may have.
    if (rest > 0) std::memcpy(tail, data + 64 * whole, rest);
    tail[rest] = 0x80;
    // The 0x80 byte and the 8-byte length need 9 bytes: a rest of 55 fills one block exactly,
    // while 56 spills into a second.
    const std::size_t tail_blocks = rest < 56 ? 1 : 2;
    const std::uint64_t bits = static_cast<std::uint64_t>(bytes.size()) * 8;
    // Stored big-endian at the end of the last block: a 3-byte input has 24 bits, so tail[63]
    // becomes 0x18 and the seven bytes before it stay 0.
    for (int i = 0; i < 8; ++i)
        tail[64 * tail_blocks - 1 - i] = static_cast<unsigned char>(bits >> (8 * i));
    compress(state, tail, tail_blocks);
    Sha256Digest out{};
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 4; ++j)
            out[static_cast<std::size_t>(4 * i + j)] =
                static_cast<std::uint8_t>(state[i] >> (24 - 8 * j));
    return out;
}

}  // namespace

Sha256Digest sha256(std::string_view bytes) {
    return digest_with(best_compress(), bytes);
}

Sha256Digest sha256_portable(std::string_view bytes) {
    return digest_with(compress_portable, bytes);
}

std::string sha256_hex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    const Sha256Digest d = sha256(bytes);
    std::string hex(64, '0');
    for (std::size_t i = 0; i < d.size(); ++i) {
        // High nibble first, so byte 0x0a gives "0a".
        hex[2 * i] = kDigits[d[i] >> 4];
        hex[2 * i + 1] = kDigits[d[i] & 15];
    }
    return hex;
}

}  // namespace hx
