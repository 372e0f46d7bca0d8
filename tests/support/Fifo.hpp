#pragma once
// A named pipe for a test, with a guard: should anything block opening or reading it (a reader
// waits for a writer), the guard opens the other end after a few seconds, so the reader goes
// on, and `Blocked()` tells the test it happened.
#include <atomic>
#include <filesystem>
#include <thread>

namespace testing_support {

class Fifo {
public:
    explicit Fifo(std::filesystem::path path);
    ~Fifo();
    Fifo(const Fifo&) = delete;
    Fifo& operator=(const Fifo&) = delete;

    /// True once the guard had to open the other end.
    bool Blocked() const { return blocked_; }

private:
    std::filesystem::path path_;
    std::atomic<bool> blocked_{false};
    std::jthread guard_;
};

}  // namespace testing_support
