#pragma once
// Test streams: the recorded vectors in tests/data/nrbf and a builder for hand-made
// MS-NRBF bytes.

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace nrbf_test {

// A file of tests/data/nrbf (see SOURCES.md there for what each holds).
inline std::string Vector(const std::string& name) {
    std::ifstream in(std::string(VELMOOR_SOURCE_DIR) + "/tests/data/nrbf/" + name + ".bin", std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Overwrites four bytes of a stream with a little-endian Int32.
inline void Put32(std::string& bytes, size_t at, int32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(static_cast<uint32_t>(v) >> (8 * i));
}

class StreamBuilder {
public:
    StreamBuilder& U8(uint8_t v) {
        bytes_.push_back(static_cast<char>(v));
        return *this;
    }
    StreamBuilder& I32(int32_t v) {
        for (int i = 0; i < 4; ++i) U8(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
        return *this;
    }
    StreamBuilder& String(std::string_view s) {
        uint32_t n = static_cast<uint32_t>(s.size());
        while (n >= 0x80) {
            U8(static_cast<uint8_t>(n | 0x80));
            n >>= 7;
        }
        U8(static_cast<uint8_t>(n));
        bytes_.append(s);
        return *this;
    }
    StreamBuilder& Header(int32_t root = 1) { return U8(0).I32(root).I32(-1).I32(1).I32(0); }
    StreamBuilder& Library(int32_t id, std::string_view name) { return U8(12).I32(id).String(name); }
    StreamBuilder& End() { return U8(11); }
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

}  // namespace nrbf_test
