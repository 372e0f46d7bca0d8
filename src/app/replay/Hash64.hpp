#pragma once
// FNV-1a over 64 bits: the replay's content and state hashes (fast, and the same on every
// platform; not meant to stand against a forger, which the file's checksum is not either).
#include <cstdint>
#include <string_view>

class Hash64 {
public:
    void Add(std::string_view bytes) {
        for (unsigned char b : bytes) Byte(b);
    }
    /// Eight bytes, low first.
    void Add(std::uint64_t word) {
        for (int i = 0; i < 8; ++i) Byte(static_cast<unsigned char>(word >> (8 * i)));
    }
    std::uint64_t value() const { return value_; }

private:
    void Byte(unsigned char b) {
        value_ ^= b;
        value_ *= 0x100000001b3ull;
    }
    std::uint64_t value_ = 0xcbf29ce484222325ull;
};
