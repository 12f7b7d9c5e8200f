// StreamBytes: writes save-format byte streams by hand for the codec tests.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

// Appends to one growing buffer, each writer returning the object so that a stream reads as a
// chain of calls in file order. Numbers are copied in the host's own byte order, and the record
// helpers put one tag byte before their fields. Nothing checks that the records make a valid
// stream, so a test can also write a broken one.
class StreamBytes {
public:
    StreamBytes& U8(std::uint8_t v) { b_.push_back(v); return *this; }
    StreamBytes& I32(std::int32_t v) { return Raw(&v, 4); }
    StreamBytes& I64(std::int64_t v) { return Raw(&v, 8); }
    StreamBytes& F32(float v) { return Raw(&v, 4); }
    // The length counts bytes, not characters, and goes first, seven bits at a time from the low
    // end, with the high bit set while more follow: 200 gives C8 01. An empty string is a single
    // 0.
    StreamBytes& Str(std::string_view s) {
        auto n = static_cast<std::uint32_t>(s.size());
        while (n >= 0x80) { U8(static_cast<std::uint8_t>(n | 0x80)); n >>= 7; }
        U8(static_cast<std::uint8_t>(n));
        return Raw(s.data(), s.size());
    }
    StreamBytes& Raw(const void* p, std::size_t n) {
        const auto* c = static_cast<const std::uint8_t*>(p);
        b_.insert(b_.end(), c, c + n);
        return *this;
    }
    StreamBytes& Append(const std::vector<std::uint8_t>& more) { b_.insert(b_.end(), more.begin(), more.end()); return *this; }

    // Record helpers in the format's own terms.
    StreamBytes& Header(std::int32_t root = 1) { return U8(0).I32(root).I32(-1).I32(1).I32(0); }
    StreamBytes& Library(std::int32_t id, std::string_view name) { return U8(12).I32(id).Str(name); }
    StreamBytes& String(std::int32_t id, std::string_view s) { return U8(6).I32(id).Str(s); }
    StreamBytes& Ref(std::int32_t id) { return U8(9).I32(id); }
    StreamBytes& Null() { return U8(10); }
    StreamBytes& End() { return U8(11); }

    const std::vector<std::uint8_t>& bytes() const { return b_; }
    operator const std::vector<std::uint8_t>&() const { return b_; }

private:
    std::vector<std::uint8_t> b_;
};
