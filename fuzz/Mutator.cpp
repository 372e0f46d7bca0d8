#include "Mutator.hpp"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace fuzz {
namespace {

constexpr std::size_t kPoolSize = 256;  // inputs kept to mutate further

// Values that parsers of numbers and lengths get wrong most often.
const char* const kInteresting[] = {"0", "-1", "1", "2147483647", "2147483648", "-2147483648", "4294967296",
                                    "18446744073709551616", "nan", "inf", "1e30", "00", "+1", " "};

}  // namespace

Mutator::Mutator(std::vector<std::string> corpus, std::vector<std::string> dictionary, std::uint32_t seed,
                 std::size_t maxSize)
    : pool_(std::move(corpus)), dictionary_(std::move(dictionary)), random_(seed), maxSize_(maxSize) {
    // Next indexes the pool at random, so it must hold at least one entry.
    if (pool_.empty()) pool_.emplace_back();
    seeds_ = pool_.size();
    for (const char* token : kInteresting) dictionary_.emplace_back(token);
}

std::string Mutator::Next() {
    if (seedsHandedOut_ < pool_.size()) return pool_[seedsHandedOut_++];
    std::string input = pool_[Below(pool_.size())];
    const std::size_t edits = 1 + Below(4);
    for (std::size_t i = 0; i < edits; ++i) Mutate(input);
    // Cut only after the last edit: one repeated chunk alone can add 16 * 64 = 1024 bytes.
    if (input.size() > maxSize_) input.resize(maxSize_);
    // Keep some results to build on, so that edits accumulate over the run.
    if (Below(4) == 0) {
        // Grows until 256 mutants are kept, then overwrites a random one; the index starts at
        // seeds_, so seeds survive.
        if (pool_.size() < seeds_ + kPoolSize) pool_.push_back(input);
        else pool_[seeds_ + Below(kPoolSize)] = input;
    }
    return input;
}

void Mutator::Mutate(std::string& input) {
    const std::size_t size = input.size();
    switch (Below(9)) {
    case 0:  // flip a bit
        if (size) input[Below(size)] ^= static_cast<char>(1u << Below(8));
        break;
    case 1:  // change a byte
        if (size) input[Below(size)] = static_cast<char>(Below(256));
        break;
    case 2:  // insert random bytes
        input.insert(Below(size + 1), std::string(1 + Below(8), static_cast<char>(Below(256))));
        break;
    case 3:  // delete a range
        if (size) {
            const std::size_t at = Below(size);
            input.erase(at, 1 + Below(std::min<std::size_t>(size - at, 32)));
        }
        break;
    case 4:  // repeat a chunk
        if (size) {
            const std::size_t at = Below(size);
            const std::string chunk = input.substr(at, 1 + Below(std::min<std::size_t>(size - at, 64)));
            std::string repeated;
            for (std::size_t n = 1 + Below(16); n > 0; --n) repeated += chunk;
            input.insert(Below(input.size() + 1), repeated);
        }
        break;
    case 8:  // repeat a chunk up to the size limit (a long run of one construct)
        if (size) {
            const std::size_t at = Below(size);
            const std::string chunk = input.substr(at, 1 + Below(std::min<std::size_t>(size - at, 16)));
            std::string repeated;
            for (std::size_t n = 1 + Below(maxSize_ / chunk.size()); n > 0; --n) repeated += chunk;
            input.insert(at, repeated);  // where the chunk stands, so a run of it stays well formed
        }
        break;
    case 5:  // insert a token
    case 6:  // or write one over the bytes there
        if (!dictionary_.empty()) {
            const std::string& token = dictionary_[Below(dictionary_.size())];
            const std::size_t at = Below(size + 1);
            if (Below(2)) input.insert(at, token);
            else input.replace(at, std::min(token.size(), size - at), token);
        }
        break;
    default: {  // splice with another input
        const std::string& other = pool_[Below(pool_.size())];
        const std::size_t cut = Below(size + 1);
        const std::size_t from = Below(other.size() + 1);
        input = input.substr(0, cut) + other.substr(from);
        break;
    }
    }
}

std::vector<std::string> Mutator::ParseDictionary(const std::string& text) {
    std::vector<std::string> tokens;
    std::size_t lineStart = 0;
    while (lineStart < text.size()) {
        std::size_t lineEnd = text.find('\n', lineStart);
        if (lineEnd == std::string::npos) lineEnd = text.size();
        const std::string line = text.substr(lineStart, lineEnd - lineStart);
        lineStart = lineEnd + 1;
        // The first and last quotes bound the token, so a name before it is skipped and escaped
        // quotes inside stay.
        const std::size_t open = line.find('"');
        const std::size_t close = line.rfind('"');
        if (line.empty() || line[0] == '#' || open == std::string::npos || close <= open) continue;
        std::string token;
        for (std::size_t i = open + 1; i < close; ++i) {
            if (line[i] != '\\' || i + 1 >= close) {
                token += line[i];
            } else if (line[i + 1] == 'x' && i + 3 < close) {
                token += static_cast<char>(std::strtol(line.substr(i + 2, 2).c_str(), nullptr, 16));
                // Skips the x and two digits, the loop's own step the backslash: \x41 gives the
                // byte 0x41.
                i += 3;
            } else {
                // Any other escaped character stands for itself, as does an x without two
                // characters before the closing quote.
                token += line[++i];
            }
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

}  // namespace fuzz
