#pragma once
// What every fuzz target shares: a property check that stops the run where it fails (libFuzzer
// then keeps the input as a crash file), and a log that stays quiet, since bad input is what the
// parsers are fed and they are meant to report it.
#include "platform/log/Log.hpp"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#define FUZZ_CHECK(condition)                                                                         \
    do {                                                                                              \
        if (!(condition)) {                                                                           \
            std::fprintf(stderr, "%s:%d: fuzz check failed: %s\n", __FILE__, __LINE__, #condition);  \
            std::abort();                                                                             \
        }                                                                                             \
    } while (false)

namespace fuzz {

/// Drops every log line from now on (once per process is enough).
inline void SilenceLog() {
    static const bool silenced = [] {
        host::Log::SetSink([](host::LogLevel, std::string_view) {});
        return true;
    }();
    (void)silenced;
}

}  // namespace fuzz
