#pragma once
// A small, seeded input mutator for the test suite's short fuzz runs (libFuzzer does the long
// ones with coverage feedback). It starts from a corpus of seed inputs and a dictionary of tokens
// and makes each new input from an earlier one by a few random edits: bit flips, byte changes,
// insertions, deletions, repeated chunks (some repeated up to the size limit), dictionary tokens
// and splices with another input. The
// same seed gives the same inputs on every machine.
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace fuzz {

class Mutator {
public:
    /// `maxSize` bounds every input made; an empty corpus starts from the empty input.
    Mutator(std::vector<std::string> corpus, std::vector<std::string> dictionary, std::uint32_t seed,
            std::size_t maxSize = 4096);

    /// The next input: the seeds first, each as it is, then mutations.
    std::string Next();

    /// The tokens of a libFuzzer dictionary text: one `"token"` or `name="token"` per line,
    /// with \\, \" and \xNN escapes; '#' starts a comment line.
    static std::vector<std::string> ParseDictionary(const std::string& text);

private:
    std::size_t Below(std::size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }
    void Mutate(std::string& input);

    std::vector<std::string> pool_;
    std::vector<std::string> dictionary_;
    std::mt19937 random_;
    std::size_t maxSize_;
    std::size_t seeds_ = 0;  // the corpus at the front of pool_, never replaced
    std::size_t seedsHandedOut_ = 0;
};

}  // namespace fuzz
