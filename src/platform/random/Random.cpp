#include "platform/random/Random.hpp"

#include <cmath>
#include <sstream>

namespace host {

Random::Random(std::uint32_t seed) : seed_(seed), engine_(seed) {}

void Random::SetSeed(std::uint32_t seed) {
    seed_ = seed;
    engine_.seed(seed);
}

namespace {
void PutWord(std::string& out, std::uint32_t w) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((w >> (8 * i)) & 0xffu));
}
std::uint32_t WordAt(std::string_view bytes, std::size_t at) {
    std::uint32_t w = 0;
    for (int i = 0; i < 4; ++i) w |= std::uint32_t(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return w;
}
}  // namespace

// The standard fixes the generator's text form: its state words, then (in the libraries we
// build with) the position within them; both go out and come back as words.
std::string Random::State() const {
    std::ostringstream text;
    text << engine_;
    std::istringstream words(text.str());
    std::string out;
    out.reserve(kStateBytes);
    PutWord(out, seed_);
    std::uint64_t w = 0;
    while (words >> w) PutWord(out, static_cast<std::uint32_t>(w));
    out.resize(kStateBytes, '\0');
    return out;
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
