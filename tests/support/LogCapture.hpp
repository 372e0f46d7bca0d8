#pragma once
// Captures the host log for the lifetime of the object, then restores the previous sink.
#include "platform/log/Log.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

class LogCapture {
public:
    struct Line {
        host::LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines_; }
    /// Warning and error lines only.
    std::vector<std::string> Problems() const;
    /// Lines of `level` that contain every one of `parts`.
    int Count(host::LogLevel level, std::initializer_list<std::string_view> parts) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    host::Log::Sink previous_;
};

}  // namespace testing_support
