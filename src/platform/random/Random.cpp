#include "platform/random/Random.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <streambuf>
#include <sstream>

namespace host {

Random::Random(std::uint32_t seed) : seed_(seed), engine_(seed) {}

void Random::SetSeed(std::uint32_t seed) {
    seed_ = seed;
    engine_.seed(seed);
}

namespace {
void PutWordAt(std::span<char> out, std::size_t at, std::uint32_t w) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<char>((w >> (8 * i)) & 0xffu);
}
std::uint32_t WordAt(std::string_view bytes, std::size_t at) {
    std::uint32_t w = 0;
    for (int i = 0; i < 4; ++i) w |= std::uint32_t(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return w;
}

// Keeps the numbers of a text as it is written, as little-endian words, from the first byte
// of `out` on; words beyond its end are dropped, and the bytes not written stay as they were.
class WordSink : public std::streambuf {
public:
    explicit WordSink(std::span<char> out) : out_(out) {}
    void Finish() { EndWord(); }

protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        const char ch = traits_type::to_char_type(c);
        if (ch >= '0' && ch <= '9') {
            word_ = word_ * 10 + static_cast<std::uint64_t>(ch - '0');
            inWord_ = true;
        } else {
            EndWord();
        }
        return c;
    }

private:
    void EndWord() {
        if (inWord_ && at_ + 4 <= out_.size()) PutWordAt(out_, at_, static_cast<std::uint32_t>(word_));
        if (inWord_) at_ += 4;
        word_ = 0;
        inWord_ = false;
    }
    std::span<char> out_;
    std::size_t at_ = 0;
    std::uint64_t word_ = 0;
    bool inWord_ = false;
};
}  // namespace

// The standard fixes the generator's text form: its state words, then (in the libraries we
// build with) the position within them; both go out and come back as words. The text is read
// as it is written, so a state hashed every second costs no allocation.
void Random::StateInto(std::span<char, kStateBytes> out) const {
    std::fill(out.begin(), out.end(), '\0');
    PutWordAt(out, 0, seed_);
    WordSink sink(out.subspan(4));
    std::ostream text(&sink);
    text << engine_;
    sink.Finish();
}

std::string Random::State() const {
    std::array<char, kStateBytes> bytes;
    StateInto(bytes);
    return std::string(bytes.data(), bytes.size());
}

bool Random::Restore(std::string_view bytes) {
    if (bytes.size() != kStateBytes) return false;
    // The last word is the position within the state words: no more than their number.
    if (WordAt(bytes, kStateBytes - 4) > std::mt19937::state_size) return false;
    std::ostringstream text;
    for (std::size_t at = 4; at < kStateBytes; at += 4) text << WordAt(bytes, at) << ' ';
    std::istringstream in(text.str());
    std::mt19937 restored;
    if (!(in >> restored)) return false;
    engine_ = restored;
    seed_ = WordAt(bytes, 0);
    return true;
}

std::uint32_t Random::Below(std::uint32_t bound) {
    if (bound == 0) return 0;
    // Multiply-and-shift maps 32 random bits onto [0, bound); draws that land in the short
    // leftover band are redrawn so every result is equally likely (Lemire's method).
    std::uint64_t product = std::uint64_t(Bits()) * bound;
    auto low = static_cast<std::uint32_t>(product);
    if (low < bound) {
        const std::uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            product = std::uint64_t(Bits()) * bound;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::uint32_t>(product >> 32);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint32_t>(std::int64_t(max) - min);
    return static_cast<int>(std::int64_t(min) + Below(span));
}

float Random::Range(float min, float max) {
    constexpr std::uint32_t steps = 1u << 24;  // a float holds every multiple of 2^-24 in [0, 1]
    const float t = static_cast<float>(Below(steps + 1)) / static_cast<float>(steps);
    // lerp gives exactly `min` at 0 and exactly `max` at 1.
    return std::lerp(min, max, t);
}

}  // namespace host
