// Little-endian records of explicit widths, packed and unpacked field by
// field: the layout of the engine's direct-access and scratch files.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace hx {

static_assert(std::endian::native == std::endian::little,
              "record files are little-endian; this build packs them natively");

namespace detail {
// The bytes of the record being built, kept for the thread's life and lent
// to one writer at a time: the engine builds its scratch images and stored
// records again in every run, and a buffer grown anew for each (doubling
// from a few bytes to some hundred kilobytes) churned the heap run after
// run. A writer clears the bytes when it takes them, so no record carries
// bytes of an earlier one.
struct KeptRecordBytes {
    std::vector<unsigned char> bytes;
    bool lent = false;
};
inline thread_local KeptRecordBytes kept_record_bytes;
}  // namespace detail

// A record built field by field. It writes into the kept bytes when no
// other writer holds them, else into bytes of its own.
class ByteWriter {
public:
    ByteWriter() {
        detail::KeptRecordBytes& kept = detail::kept_record_bytes;
        if (kept.lent) return;
        kept.lent = true;
        kept.bytes.clear();
        bytes_ = &kept.bytes;
    }
    ~ByteWriter() {
        if (bytes_ != &own_) detail::kept_record_bytes.lent = false;
    }
    ByteWriter(const ByteWriter&) = delete;
    ByteWriter& operator=(const ByteWriter&) = delete;

    void f32(float v) { put(&v, 4); }
    void i32(int32_t v) { put(&v, 4); }
    void i64(int64_t v) { put(&v, 8); }
    // A text of exactly `width` characters, cut or blank-padded.
    void text(std::string_view s, std::size_t width) {
        for (std::size_t i = 0; i < width; ++i) bytes_->push_back(i < s.size() ? s[i] : ' ');
    }
    void raw(const void* p, std::size_t n) { put(p, n); }
    void zeros(std::size_t n) { bytes_->insert(bytes_->end(), n, 0); }

    const std::vector<unsigned char>& bytes() const { return *bytes_; }
    std::size_t size() const { return bytes_->size(); }

private:
    void put(const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        bytes_->insert(bytes_->end(), b, b + n);
    }
    std::vector<unsigned char> own_;
    std::vector<unsigned char>* bytes_ = &own_;
};

// Reads fields in order from a byte block; a read past the end leaves the
// destination unchanged and marks the reader as short.
class ByteReader {
public:
    ByteReader(const void* data, std::size_t size)
        : p_(static_cast<const unsigned char*>(data)), n_(size) {}

    bool f32(float& v) { return get(&v, 4); }
    bool i32(int32_t& v) { return get(&v, 4); }
    bool i64(int64_t& v) { return get(&v, 8); }
    bool raw(void* dst, std::size_t n) { return get(dst, n); }
    bool skip(std::size_t n) {
        if (pos_ + n > n_) return fail();
        pos_ += n;
        return true;
    }
    bool ok() const { return ok_; }
    std::size_t position() const { return pos_; }

private:
    bool fail() {
        ok_ = false;
        return false;
    }
    bool get(void* dst, std::size_t n) {
        if (pos_ + n > n_) return fail();
        std::memcpy(dst, p_ + pos_, n);
        pos_ += n;
        return true;
    }
    const unsigned char* p_;
    std::size_t n_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

}  // namespace hx
