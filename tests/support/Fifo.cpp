#include "support/Fifo.hpp"

#include <chrono>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testing_support {

Fifo::Fifo(std::filesystem::path path) : path_(std::move(path)) {
    if (::mkfifo(path_.c_str(), 0644) != 0) throw std::runtime_error("mkfifo " + path_.string());
    guard_ = std::jthread([this](std::stop_token stop) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!stop.stop_requested() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (stop.stop_requested()) return;
        blocked_ = true;
        // Read and write: never blocks itself, and counts as the writer a blocked open waits for;
        // closing it at once gives a blocked read its end of file.
        const int fd = ::open(path_.c_str(), O_RDWR | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
    });
}

Fifo::~Fifo() {
    guard_.request_stop();
    guard_.join();
    std::error_code ec;
    std::filesystem::remove(path_, ec);
}

}  // namespace testing_support
