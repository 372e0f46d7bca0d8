#pragma once
// The scrambling reveal shared by the intro's title and TextStyle: a text's characters (UTF-8
// aware, so Cyrillic scrambles by letter), the line with random characters past a point, and a
// wait for a due game time that never stretches the effect on long frames.
#include "platform/time/Clock.hpp"
#include "platform/time/Routine.hpp"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace host {
class Random;
}

namespace scramble {

/// The scramble characters, each picked uniformly and independently.
inline constexpr std::string_view Alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ./,:;?{}[]";
static_assert(Alphabet.size() == 62);

/// The characters of a UTF-8 text, each as its bytes; a byte that does not start a well-formed
/// sequence counts as one character.
std::vector<std::string_view> Characters(std::string_view s);
/// The same into `out` (cleared first), for a caller that keeps one buffer between texts.
void Characters(std::string_view s, std::vector<std::string_view>& out);

/// The first `real` characters of the line, then random ones up to `length` characters.
std::string Scrambled(const std::vector<std::string_view>& line, std::size_t real, std::size_t length,
                      host::Random& random);
/// The same into `out` (cleared first, its room kept), so that a reveal allocates nothing.
void Scramble(const std::vector<std::string_view>& line, std::size_t real, std::size_t length, host::Random& random,
              std::string& out);

/// Waits until the game time `due`, not at all when it has come already: a frame longer than a
/// step shows the latest step instead of stretching the effect.
struct WaitUntil {
    const host::Clock& clock;
    double due;
    bool await_ready() const noexcept { return clock.time + host::kTimeTolerance >= due; }
    void await_suspend(host::Routine::Handle waiting) const noexcept {
        host::WaitForSeconds{static_cast<float>(due - clock.time)}.await_suspend(waiting);
    }
    void await_resume() const noexcept {}
};

}  // namespace scramble
