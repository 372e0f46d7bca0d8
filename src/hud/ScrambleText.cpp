/*
 * Splits text into views of its characters and builds lines that are part real, part random. The
 * views point into the caller's text, which must outlive them unchanged.
 */
#include "hud/ScrambleText.hpp"

#include "platform/random/Random.hpp"

#include <cstdint>

namespace scramble {

std::vector<std::string_view> Characters(std::string_view s) {
    std::vector<std::string_view> out;
    Characters(s, out);
    return out;
}

void Characters(std::string_view s, std::vector<std::string_view>& out) {
    out.clear();
    for (std::size_t i = 0; i < s.size();) {
        const auto lead = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the length: 0xD0 >> 5 is 6, so two bytes. A stray
        // continuation byte falls through to 1.
        std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        if (i + n > s.size()) n = 1;
        // Setting n to 1 also ends this loop.
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) n = 1;
        out.push_back(s.substr(i, n));
        i += n;
    }
}

std::string Scrambled(const std::vector<std::string_view>& line, std::size_t real, std::size_t length,
                      host::Random& random) {
    std::string out;
    Scramble(line, real, length, random, out);
    return out;
}

void Scramble(const std::vector<std::string_view>& line, std::size_t real, std::size_t length, host::Random& random,
              std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < length; ++i) {
        // The caller must keep the smaller of real and length within line.size(), as line[i] is
        // not checked.
        if (i < real)
            out += line[i];
        else
            out += Alphabet[random.Below(static_cast<std::uint32_t>(Alphabet.size()))];
    }
}

}  // namespace scramble
